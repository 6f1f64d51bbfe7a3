#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gw {

std::u32string to_code_points(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t end = std::min(s.size(), i + kCheckBlock);
    while (i < end) out.push_back(next_code_point(s, i));
    pass.at(i);
  }
  return out;
}

std::string from_code_points(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < cps.size();) {
    const std::size_t end = std::min(cps.size(), i + kCheckBlock);
    for (; i < end; ++i) append_utf8(out, cps[i]);
    pass.at(i);
  }
  return out;
}

namespace {
std::size_t count_lead_bytes(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0u) != 0x80u;
  return n;
}
}  // namespace

std::size_t count_code_points(std::string_view s) {
  // Mostly called on one line or one field: a short text needs no check.
  if (s.size() <= kCheckBlock) return count_lead_bytes(s);
  std::size_t n = 0;
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < s.size(); i += kCheckBlock) {
    n += count_lead_bytes(s.substr(i, kCheckBlock));
    pass.at(i);
  }
  return n;
}

namespace {
#if defined(__x86_64__)
// Thirty-two bytes a compare; the counts of 255 blocks add up in byte lanes
// before they are summed.
__attribute__((target("avx2"))) std::size_t count_byte_wide(std::string_view s, char byte) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const __m256i wanted = _mm256_set1_epi8(byte), zero = _mm256_setzero_si256();
  std::size_t n = 0, i = 0;
  while (i + 32 <= s.size()) {
    const std::size_t end = i + 32 * std::min<std::size_t>(255, (s.size() - i) / 32);
    __m256i lanes = zero;
    for (; i < end; i += 32)
      lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), wanted));
    const __m256i sums = _mm256_sad_epu8(lanes, zero);
    n += static_cast<std::size_t>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                  _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
  }
  return n + static_cast<std::size_t>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), byte));
}
#endif

std::size_t count_byte(std::string_view s, char byte) {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return count_byte_wide(s, byte);
#endif
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), byte));
}
}  // namespace

std::size_t count_line_feeds(std::string_view s) {
  std::size_t n = 0;
  Pass pass(s.size());
  for (std::size_t i = 0; i < s.size(); i += kCheckBlock) {
    n += count_byte(s.substr(i, kCheckBlock), '\n');
    pass.at(i);
  }
  return n;
}

std::string_view lstrip_ws(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i;
    if (!is_space(next_code_point(s, j))) break;
    i = j;
  }
  return s.substr(i);
}

std::string_view rstrip_ws(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0) {
    std::size_t j = i;
    if (!is_space(prev_code_point(s, j))) break;
    i = j;
  }
  return s.substr(0, i);
}

std::string_view strip_ws(std::string_view s) { return rstrip_ws(lstrip_ws(s)); }

bool is_blank(std::string_view s) { return lstrip_ws(s).empty(); }

std::vector<std::string_view> split_lines(std::string_view s) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  const char* base = s.data();
  Pass pass = Pass::quiet();
  while (true) {
    pass.at(start);
    const void* hit = std::memchr(base + start, '\n', s.size() - start);
    if (!hit) break;
    std::size_t pos = static_cast<const char*>(hit) - base;
    lines.emplace_back(base + start, pos - start);
    start = pos + 1;
  }
  lines.emplace_back(base + start, s.size() - start);
  return lines;
}

std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0, word_start = std::string_view::npos;
  Pass pass = Pass::quiet();
  while (i < s.size()) {
    pass.at(i);
    std::size_t j = i;
    bool space = is_space(next_code_point(s, j));
    if (space && word_start != std::string_view::npos) {
      words.push_back(s.substr(word_start, i - word_start));
      word_start = std::string_view::npos;
    } else if (!space && word_start == std::string_view::npos) {
      word_start = i;
    }
    i = j;
  }
  if (word_start != std::string_view::npos) words.push_back(s.substr(word_start));
  return words;
}

namespace {

// Strict UTF-8 (no surrogates, no overlong forms, nothing past U+10FFFF) as a
// shift-based automaton: each byte's row holds, for every state, the next
// state's shift, so one table look-up and one shift advance it.
enum Utf8State { kAccept, kReject, kNeed1, kNeed2, kNeed3, kAfterE0, kAfterED, kAfterF0, kAfterF4, kStates };

constexpr std::array<std::uint64_t, 256> make_utf8_rows() {
  std::array<std::uint64_t, 256> rows{};
  auto set = [&](int from, int lo, int hi, int to) {
    for (int b = lo; b <= hi; ++b) {
      rows[b] &= ~(std::uint64_t{63} << (from * 6));
      rows[b] |= std::uint64_t(to * 6) << (from * 6);
    }
  };
  for (int s = 0; s < kStates; ++s) set(s, 0, 255, kReject);
  set(kAccept, 0x00, 0x7F, kAccept);
  set(kAccept, 0xC2, 0xDF, kNeed1);
  set(kAccept, 0xE0, 0xE0, kAfterE0);
  set(kAccept, 0xE1, 0xEC, kNeed2);
  set(kAccept, 0xED, 0xED, kAfterED);
  set(kAccept, 0xEE, 0xEF, kNeed2);
  set(kAccept, 0xF0, 0xF0, kAfterF0);
  set(kAccept, 0xF1, 0xF3, kNeed3);
  set(kAccept, 0xF4, 0xF4, kAfterF4);
  set(kNeed1, 0x80, 0xBF, kAccept);
  set(kNeed2, 0x80, 0xBF, kNeed1);
  set(kNeed3, 0x80, 0xBF, kNeed2);
  set(kAfterE0, 0xA0, 0xBF, kNeed1);
  set(kAfterED, 0x80, 0x9F, kNeed1);
  set(kAfterF0, 0x90, 0xBF, kNeed2);
  set(kAfterF4, 0x80, 0x8F, kNeed2);
  return rows;
}
constexpr auto kUtf8Rows = make_utf8_rows();

// Bytes of pure ASCII from `i`, in steps of eight.
std::size_t skip_ascii(const unsigned char* p, std::size_t i, std::size_t n) {
  while (i + 8 <= n) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    if (w & 0x8080808080808080ull) return i + static_cast<std::size_t>(__builtin_ctzll(w & 0x8080808080808080ull) / 8);
    i += 8;
  }
  return i;
}

constexpr std::uint64_t kAcceptShift = kAccept * 6;

bool valid_utf8_by_automaton(const unsigned char* p, std::size_t n, Pass& pass) {
  std::size_t i = 0;
  std::uint64_t state = kAcceptShift;
  while (i < n) {
    pass.at(i);
    if ((state & 63) == kAcceptShift) i = skip_ascii(p, i, n);
    const std::size_t end = std::min(n, i + 64);
    for (; i < end; ++i) state = kUtf8Rows[p[i]] >> (state & 63);
    if ((state & 63) == kReject * 6) return false;
  }
  return (state & 63) == kAcceptShift;
}

#if defined(__x86_64__)
// Thirty-two bytes at a time, byte shuffles serving as table look-ups: every
// error shows in the first two bytes of a character (the lead byte's high and
// low nibbles, the next byte's high nibble) except a missing or an extra
// continuation byte after them, which the bytes two and three back tell.
namespace utf8_blocks {

constexpr std::uint8_t kTooShort = 1 << 0;      // ASCII or a lead byte where a continuation must be
constexpr std::uint8_t kTooLong = 1 << 1;       // a continuation byte after ASCII
constexpr std::uint8_t kOverlong3 = 1 << 2;     // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;      // F4 90..BF, F5..FF
constexpr std::uint8_t kSurrogate = 1 << 4;     // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;     // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5..FF 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;     // F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;      // a continuation byte after a continuation byte
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;
constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;

constexpr std::array<std::uint8_t, 16> kLeadHigh = {
    kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
    kTwoConts, kTwoConts, kTwoConts, kTwoConts,
    kTooShort | kOverlong2, kTooShort, kTooShort | kOverlong3 | kSurrogate,
    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
constexpr std::array<std::uint8_t, 16> kLeadLow = {
    kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry, kCarry,
    kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
    kLarge | kSurrogate, kLarge, kLarge};
constexpr std::array<std::uint8_t, 16> kNextHigh = {
    kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooShort, kTooShort, kTooShort, kTooShort};

__attribute__((target("avx2"))) __m256i table(const std::array<std::uint8_t, 16>& entries) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entries.data())));
}

// `line_feeds`: where to add the count of LF bytes, in the same pass.
__attribute__((target("avx2,popcnt"))) bool valid(const unsigned char* p, std::size_t n, Pass& pass,
                                                  std::size_t* line_feeds) {
  const __m256i lead_high = table(kLeadHigh), lead_low = table(kLeadLow), next_high = table(kNextHigh);
  const __m256i low_nibble = _mm256_set1_epi8(0x0F), high_bit = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i third_from = _mm256_set1_epi8(0xE0 - 0x80), fourth_from = _mm256_set1_epi8(0xF0 - 0x80);
  // Bits set where `in`, after the block `prev`, breaks the rules.
  const auto errors = [&](__m256i in, __m256i prev) __attribute__((target("avx2"))) {
    // The bytes before each: the last half of `prev`, then `in`.
    const __m256i before = _mm256_permute2x128_si256(prev, in, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(in, before, 15);
    const __m256i special = _mm256_and_si256(
        _mm256_and_si256(_mm256_shuffle_epi8(lead_high, _mm256_and_si256(_mm256_srli_epi16(prev1, 4), low_nibble)),
                         _mm256_shuffle_epi8(lead_low, _mm256_and_si256(prev1, low_nibble))),
        _mm256_shuffle_epi8(next_high, _mm256_and_si256(_mm256_srli_epi16(in, 4), low_nibble)));
    // The third and fourth bytes of a character: two back a lead byte of
    // three or four (E0..FF), three back one of four (F0..FF); the high bit tells.
    const __m256i third = _mm256_subs_epu8(_mm256_alignr_epi8(in, before, 14), third_from);
    const __m256i fourth = _mm256_subs_epu8(_mm256_alignr_epi8(in, before, 13), fourth_from);
    return _mm256_xor_si256(_mm256_and_si256(_mm256_or_si256(third, fourth), high_bit), special);
  };
  const __m256i line_feed = _mm256_set1_epi8('\n');
  __m256i prev = _mm256_setzero_si256(), error = _mm256_setzero_si256();
  std::size_t i = 0, feeds = 0;
  while (i + 32 <= n) {
    pass.at(i);
    if (!_mm256_testz_si256(error, error)) return false;
    const std::size_t end = std::min(n, i + (std::size_t{1} << 16));
    for (; i + 32 <= end; i += 32) {
      if ((i & 63) == 0) _mm_prefetch(reinterpret_cast<const char*>(p + i + kPrefetchAhead), _MM_HINT_T0);
      const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      // ASCII after ASCII breaks no rule: a block of it costs one test.
      if (!_mm256_testz_si256(_mm256_or_si256(in, prev), high_bit)) error = _mm256_or_si256(error, errors(in, prev));
      if (line_feeds)
        feeds += static_cast<std::size_t>(
            _mm_popcnt_u32(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(in, line_feed)))));
      prev = in;
    }
  }
  // The rest, padded with NULs, which also end any character left open.
  alignas(32) unsigned char rest[32] = {};
  if (i < n) std::memcpy(rest, p + i, n - i);  // an empty view may hold no pointer
  error = _mm256_or_si256(error, errors(_mm256_load_si256(reinterpret_cast<const __m256i*>(rest)), prev));
  if (line_feeds) *line_feeds += feeds + static_cast<std::size_t>(std::count(rest, rest + (n - i), '\n'));
  return _mm256_testz_si256(error, error);
}

// The same rules sixty-four bytes at a time: the shuffles work within each
// sixteen bytes as above, and the bytes before each sixteen come from the
// sixteen before them, the last of `prev` before the first of `in`.
__attribute__((target("avx512f,avx512bw"))) __m512i wide_table(const std::array<std::uint8_t, 16>& entries) {
  // The zero-masked forms: the plain ones start from an undefined value that
  // GCC 12 warns about.
  return _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(entries.data())));
}

__attribute__((target("avx512f,avx512bw,popcnt"))) bool valid_wide(const unsigned char* p, std::size_t n, Pass& pass,
                                                                  std::size_t* line_feeds) {
  const __m512i lead_high = wide_table(kLeadHigh), lead_low = wide_table(kLeadLow), next_high = wide_table(kNextHigh);
  const __m512i low_nibble = _mm512_set1_epi8(0x0F), high_bit = _mm512_set1_epi8(static_cast<char>(0x80));
  const __m512i third_from = _mm512_set1_epi8(0xE0 - 0x80), fourth_from = _mm512_set1_epi8(0xF0 - 0x80);
  const auto errors = [&](__m512i in, __m512i prev) __attribute__((target("avx512f,avx512bw"))) {
    const __m512i before = _mm512_maskz_alignr_epi64(0xFF, in, prev, 6);
    const __m512i prev1 = _mm512_alignr_epi8(in, before, 15);
    const __m512i special = _mm512_and_si512(
        _mm512_and_si512(_mm512_shuffle_epi8(lead_high, _mm512_and_si512(_mm512_srli_epi16(prev1, 4), low_nibble)),
                         _mm512_shuffle_epi8(lead_low, _mm512_and_si512(prev1, low_nibble))),
        _mm512_shuffle_epi8(next_high, _mm512_and_si512(_mm512_srli_epi16(in, 4), low_nibble)));
    const __m512i third = _mm512_subs_epu8(_mm512_alignr_epi8(in, before, 14), third_from);
    const __m512i fourth = _mm512_subs_epu8(_mm512_alignr_epi8(in, before, 13), fourth_from);
    return _mm512_xor_si512(_mm512_and_si512(_mm512_or_si512(third, fourth), high_bit), special);
  };
  const __m512i line_feed = _mm512_set1_epi8('\n');
  __m512i prev = _mm512_setzero_si512(), error = _mm512_setzero_si512();
  std::size_t i = 0, feeds = 0;
  while (i + 64 <= n) {
    pass.at(i);
    if (_mm512_test_epi8_mask(error, error) != 0) return false;
    const std::size_t end = std::min(n, i + (std::size_t{1} << 16));
    for (; i + 64 <= end; i += 64) {
      _mm_prefetch(reinterpret_cast<const char*>(p + i + kPrefetchAhead), _MM_HINT_T0);
      const __m512i in = _mm512_loadu_si512(p + i);
      if (_mm512_test_epi8_mask(_mm512_or_si512(in, prev), high_bit) != 0)
        error = _mm512_or_si512(error, errors(in, prev));
      if (line_feeds) feeds += static_cast<std::size_t>(_mm_popcnt_u64(_mm512_cmpeq_epi8_mask(in, line_feed)));
      prev = in;
    }
  }
  alignas(64) unsigned char rest[64] = {};
  if (i < n) std::memcpy(rest, p + i, n - i);
  error = _mm512_or_si512(error, errors(_mm512_load_si512(rest), prev));
  if (line_feeds) *line_feeds += feeds + static_cast<std::size_t>(std::count(rest, rest + (n - i), '\n'));
  return _mm512_test_epi8_mask(error, error) == 0;
}

}  // namespace utf8_blocks
#endif

}  // namespace

namespace {

bool check_utf8(std::string_view bytes, Utf8Check check, std::size_t* line_feeds) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  Pass pass = Pass::quiet();
#if defined(__x86_64__)
  static const bool blocks = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  static const bool wide_blocks = blocks && __builtin_cpu_supports("avx512bw");
  if (wide_blocks && check == Utf8Check::WideBlocks) return utf8_blocks::valid_wide(p, bytes.size(), pass, line_feeds);
  if (blocks && check != Utf8Check::Automaton) return utf8_blocks::valid(p, bytes.size(), pass, line_feeds);
#endif
  if (!valid_utf8_by_automaton(p, bytes.size(), pass)) return false;
  if (line_feeds) *line_feeds += count_line_feeds(bytes);
  return true;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes, Utf8Check check) { return check_utf8(bytes, check, nullptr); }

std::optional<std::size_t> line_feeds_if_valid_utf8(std::string_view bytes, Utf8Check check) {
  std::size_t line_feeds = 0;
  if (!check_utf8(bytes, check, &line_feeds)) return std::nullopt;
  return line_feeds;
}

#if defined(__x86_64__)
// From `i`, past the blocks of 64 bytes that hold no ED byte, which most
// text has none of: the start of the first that holds one, or of the last
// bytes, fewer than 64.
__attribute__((target("avx2"))) std::size_t skip_without_ed(const unsigned char* p, std::size_t i, std::size_t n,
                                                            Pass& pass) {
  const __m256i lead = _mm256_set1_epi8(static_cast<char>(0xED));
  for (; i + 64 <= n; i += 64) {
    pass.at(i);
    _mm_prefetch(reinterpret_cast<const char*>(p + i + kPrefetchAhead), _MM_HINT_T0);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32));
    const __m256i hit = _mm256_or_si256(_mm256_cmpeq_epi8(a, lead), _mm256_cmpeq_epi8(b, lead));
    if (!_mm256_testz_si256(hit, hit)) break;
  }
  return i;
}
#endif

std::size_t find_lone_surrogate(std::string_view s, std::size_t from) {
  Pass pass = Pass::quiet();
  std::size_t i = from;
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) i = skip_without_ed(reinterpret_cast<const unsigned char*>(s.data()), i, s.size(), pass);
  // Sixteen bytes at a time, each beside the byte after it: scripts written
  // with ED as a lead byte (Hangul) would stop a search for ED at every
  // other character.
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const __m128i lead = _mm_set1_epi8(static_cast<char>(0xED)), surrogate = _mm_set1_epi8(static_cast<char>(0xA0));
  for (; i + 17 <= s.size(); i += 16) {
    pass.at(i);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(bytes, lead), _mm_cmpeq_epi8(_mm_max_epu8(next, surrogate), next));
    if (const int mask = _mm_movemask_epi8(hit)) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < s.size(); ++i) {
    const void* hit = std::memchr(s.data() + i, 0xED, s.size() - i);
    if (!hit) break;
    i = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
    pass.at(i);
    if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return i;
  }
  return std::string_view::npos;
}

std::string to_external_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for_each_external_run(s, [&out](std::string_view run) { out.append(run); });
  return out;
}

}  // namespace gw
