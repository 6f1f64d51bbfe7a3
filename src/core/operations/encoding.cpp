#include "core/operations/encoding.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <immintrin.h>
#include <optional>

#include "core/failure.hpp"
#include "core/formats/integer.hpp"
#include "core/operations/refusal.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::encoding {

namespace {

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::uint64_t load_big_endian64(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w;
}

void store_big_endian64(unsigned char* p, std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  std::memcpy(p, &w, 8);
}

// The two characters of every 12-bit value.
constexpr std::array<char, 8192> make_base64_pairs() {
  std::array<char, 8192> t{};
  for (int v = 0; v < 4096; ++v) {
    t[2 * v] = kBase64Alphabet[v >> 6];
    t[2 * v + 1] = kBase64Alphabet[v & 63];
  }
  return t;
}
constexpr auto kBase64Pairs = make_base64_pairs();

// Decoding classes of a byte: 0..63 a data character's value, then these.
// All three have bit 6 set, so one mask tells four data characters from the rest.
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kSkip = 65;
constexpr std::uint8_t kSurrogateLead = 66;  // 0xED: the byte after it tells

constexpr std::array<std::uint8_t, 256> make_base64_classes() {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = kSkip;
  for (int k = 0; k < 64; ++k) t[static_cast<unsigned char>(kBase64Alphabet[k])] = static_cast<std::uint8_t>(k);
  t['='] = kPad;
  t[0xED] = kSurrogateLead;
  return t;
}
constexpr auto kBase64Classes = make_base64_classes();

// Percent-encoding keeps RFC 3986's unreserved characters and the slash.
constexpr std::array<bool, 256> make_url_kept() {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '.' || c == '-' || c == '~' || c == '/';
  return t;
}
constexpr auto kUrlKept = make_url_kept();

constexpr int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::array<char, 256> make_rot13() {
  std::array<char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    int r = c;
    if (c >= 'A' && c <= 'Z') r = 'A' + (c - 'A' + 13) % 26;
    if (c >= 'a' && c <= 'z') r = 'a' + (c - 'a' + 13) % 26;
    t[c] = static_cast<char>(r);
  }
  return t;
}
constexpr auto kRot13 = make_rot13();

// ROT13 of n bytes into `out`, sixteen at a time where it can: a byte's
// letter case is bit 0x20, so one range test covers both cases.
void rot13_into(const char* in, std::size_t n, char* out) {
  std::size_t i = 0;
#if defined(__x86_64__)
  const __m128i case_bit = _mm_set1_epi8(0x20), a = _mm_set1_epi8('a'), last = _mm_set1_epi8(25),
                middle = _mm_set1_epi8(12), forward = _mm_set1_epi8(13), back = _mm_set1_epi8(-13);
  for (; i + 16 <= n; i += 16) {
    if ((i & 63) == 0) _mm_prefetch(in + i + kPrefetchAhead, _MM_HINT_T0);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i from_a = _mm_sub_epi8(_mm_or_si128(bytes, case_bit), a);
    const __m128i letter = _mm_cmpeq_epi8(_mm_min_epu8(from_a, last), from_a);
    const __m128i first_half = _mm_cmpeq_epi8(_mm_min_epu8(from_a, middle), from_a);
    const __m128i shift = _mm_or_si128(_mm_and_si128(first_half, forward), _mm_andnot_si128(first_half, back));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(bytes, _mm_and_si128(letter, shift)));
  }
#endif
  for (; i < n; ++i) out[i] = kRot13[static_cast<unsigned char>(in[i])];
}

// The UTF-8 decoder of the WHATWG Encoding Standard in replacement mode: one
// U+FFFD per maximal subpart, a byte that breaks a sequence being read again.
// Its state carries from one call to the next.
class Utf8Replacer {
 public:
  bool idle() const { return needed_ == 0; }

  void feed(std::string& out, unsigned char b) {
    if (needed_ == 0) {
      if (b < 0x80) {
        out.push_back(static_cast<char>(b));
      } else if (b >= 0xC2 && b <= 0xDF) {
        needed_ = 1;
        code_point_ = b & 0x1Fu;
      } else if (b >= 0xE0 && b <= 0xEF) {
        if (b == 0xE0) lower_ = 0xA0;
        if (b == 0xED) upper_ = 0x9F;
        needed_ = 2;
        code_point_ = b & 0x0Fu;
      } else if (b >= 0xF0 && b <= 0xF4) {
        if (b == 0xF0) lower_ = 0x90;
        if (b == 0xF4) upper_ = 0x8F;
        needed_ = 3;
        code_point_ = b & 0x07u;
      } else {
        replacement(out);
      }
      return;
    }
    if (b < lower_ || b > upper_) {
      reset();
      replacement(out);
      feed(out, b);
      return;
    }
    lower_ = 0x80;
    upper_ = 0xBF;
    code_point_ = (code_point_ << 6) | (b & 0x3Fu);
    if (++seen_ == needed_) {
      append_utf8(out, code_point_);
      reset();
    }
  }

  // The end of the bytes: an unfinished sequence is one ill-formed subpart.
  void finish(std::string& out) {
    if (needed_ == 0) return;
    reset();
    replacement(out);
  }

 private:
  void reset() {
    needed_ = seen_ = 0;
    code_point_ = 0;
    lower_ = 0x80;
    upper_ = 0xBF;
  }
  static void replacement(std::string& out) { out.append("\xEF\xBF\xBD"); }

  int needed_ = 0, seen_ = 0;
  char32_t code_point_ = 0;
  unsigned char lower_ = 0x80, upper_ = 0xBF;
};

bool is_ascii_hex(char c) { return hex_value(c) >= 0; }

// Walks the maximal runs of decimal digits (Nd, any script). For each run,
// `on_run(start, digit_count, significant)` gets the byte the run starts at, the number of digits, leading zeros
// counted, and the ASCII digits after the leading zeros (empty for zero; not
// kept in full once the run is past the decimal limit). `on_run` ends the
// walk by throwing.
template <typename OnRun>
void for_each_digit_run(std::string_view text, OnRun on_run) {
  std::string significant;
  std::size_t count = 0, start = 0;
  auto end_run = [&] {
    if (count == 0) return;
    on_run(start, count, std::string_view(significant));
    count = 0;
    significant.clear();
  };
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size();) {
    pass.at(i);
    const std::size_t at = i;
    const auto b = static_cast<unsigned char>(text[i]);
    int digit;
    if (b < 0x80) {
      digit = (b >= '0' && b <= '9') ? b - '0' : -1;
      ++i;
    } else {
      digit = unicode::decimal_digit_value(next_code_point(text, i));
    }
    if (digit < 0) {
      end_run();
      continue;
    }
    if (count++ == 0) start = at;
    if ((digit != 0 || !significant.empty()) && within_decimal_limit(significant.size()))
      significant.push_back(static_cast<char>('0' + digit));
  }
  end_run();
}

// The value of at most `max_digits` ASCII digits in `base`; nothing when there are more.
std::optional<std::uint32_t> small_value(std::string_view digits, int base, std::size_t max_digits) {
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > max_digits) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : digits) v = v * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(hex_value(c));
  return v;
}

void append_decimal(std::string& out, std::uint32_t v) {
  char buffer[16];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out.append(buffer, r.ptr);
}

#if defined(__x86_64__)
// Twelve bytes to sixteen characters at a time: a shuffle puts each group's
// three bytes in a 32-bit lane, two multiplications move its four 6-bit
// values into bytes, and a shuffle adds the offset of each value's range of
// the alphabet (A-Z, a-z, 0-9, +, /). Returns the bytes encoded, a multiple of
// twelve, leaving at least four of `size` unread.
__attribute__((target("ssse3"))) std::size_t encode_base64_blocks(const unsigned char* in, std::size_t size,
                                                                 char* o) {
  const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
  const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                        '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
  std::size_t i = 0;
  for (; i + 16 <= size; i += 12, o += 16) {
    const __m128i bytes = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), spread);
    const __m128i high = _mm_mulhi_epu16(_mm_and_si128(bytes, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
    const __m128i low = _mm_mullo_epi16(_mm_and_si128(bytes, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
    const __m128i values = _mm_or_si128(high, low);
    // 0..25 -> 13, 26..51 -> 0, 52..63 -> 1..12: the entry of `offsets`.
    __m128i range = _mm_subs_epu8(values, _mm_set1_epi8(51));
    range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_add_epi8(_mm_shuffle_epi8(offsets, range), values));
  }
  return i;
}
#endif

// Encodes whole groups of three bytes; `size` is a multiple of three.
void encode_base64_groups(const unsigned char* in, std::size_t size, char* o) {
  std::size_t i = 0;
#if defined(__x86_64__)
  static const bool by_blocks = __builtin_cpu_supports("ssse3");
  if (by_blocks) {
    i = encode_base64_blocks(in, size, o);
    o += i / 3 * 4;
  }
#endif
  // Six bytes, read as one big-endian word, give eight characters by four
  // lookups of two characters each.
  for (; i + 8 <= size; i += 6, o += 8) {
    const std::uint64_t w = load_big_endian64(in + i) >> 16;
    std::memcpy(o, &kBase64Pairs[2 * (w >> 36)], 2);
    std::memcpy(o + 2, &kBase64Pairs[2 * ((w >> 24) & 0xFFF)], 2);
    std::memcpy(o + 4, &kBase64Pairs[2 * ((w >> 12) & 0xFFF)], 2);
    std::memcpy(o + 6, &kBase64Pairs[2 * (w & 0xFFF)], 2);
  }
  for (; i < size; i += 3, o += 4) {
    const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    std::memcpy(o, &kBase64Pairs[2 * (v >> 12)], 2);
    std::memcpy(o + 2, &kBase64Pairs[2 * (v & 0xFFF)], 2);
  }
}

}  // namespace

namespace {

// Groups of three bytes to four characters; the one or two bytes of a
// group that a piece ends in wait for the next.
class Base64Encoder final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput& out) override {
    if (find_lone_surrogate(piece) != std::string_view::npos) throw refusal<RefusalKind::UnencodableBase64>();
    out.text.reserve(out.text.size() + (held_ + piece.size()) / 3 * 4 + 4);
    std::size_t i = 0;
    while (held_ > 0 && held_ < 3 && i < piece.size()) group_[held_++] = static_cast<unsigned char>(piece[i++]);
    if (held_ == 3) {
      char four[4];
      encode_base64_groups(group_, 3, four);
      out.text.append(four, 4);
      held_ = 0;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t n = piece.size();
    // Encoded in blocks that stay in the cache: a result kept whole has its
    // fresh memory written once.
    char block[16384];
    constexpr std::size_t kBlockInput = sizeof block / 4 * 3;
    Pass pass(n);
    while (n - i >= 3) {
      pass.at(i);
      const std::size_t take = std::min((n - i) / 3 * 3, kBlockInput);
      encode_base64_groups(in + i, take, block);
      out.text.append(block, take / 3 * 4);
      i += take;
    }
    while (i < n) group_[held_++] = in[i++];
  }

  void finish(PieceOutput& out) override {
    if (held_ == 0) return;
    const std::uint32_t v = (std::uint32_t{group_[0]} << 16) | (held_ == 2 ? std::uint32_t{group_[1]} << 8 : 0);
    const char last[4] = {kBase64Alphabet[v >> 18], kBase64Alphabet[(v >> 12) & 63],
                          held_ == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=', '='};
    out.text.append(last, 4);
  }

 private:
  unsigned char group_[3] = {};
  std::size_t held_ = 0;
};

std::size_t url_encoded_size(std::string_view text) {
  std::size_t size = 0;
  Pass measure = Pass::quiet();
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (unsigned char c : text.substr(i, kCheckBlock)) size += kUrlKept[c] ? 1 : 3;
    measure.at(i);
  }
  return size;
}

void append_url_encoded(std::string& out, std::string_view text) {
  if (std::size_t at = find_lone_surrogate(text); at != std::string_view::npos) {
    std::size_t i = at;
    char32_t cp = next_code_point(text, i);
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    throw Failure("cannot URL-encode the lone surrogate " + std::string(name) + " at position " +
                  std::to_string(count_code_points(text.substr(0, at))) + ": it has no UTF-8 form");
  }
  // The measure only checks for a stop; the writing shows the progress.
  const std::size_t at = out.size();
  out.resize(at + url_encoded_size(text));
  char* o = out.data() + at;
  static constexpr char kHex[] = "0123456789ABCDEF";
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (unsigned char c : text.substr(i, kCheckBlock)) {
      if (kUrlKept[c]) {
        *o++ = static_cast<char>(c);
      } else {
        o[0] = '%';
        o[1] = kHex[c >> 4];
        o[2] = kHex[c & 15];
        o += 3;
      }
    }
    pass.at(i);
  }
}

// Percent escapes decoded as UTF-8 bytes; an escape that a piece cuts
// waits for the rest, and a byte sequence may run on into the next piece.
class UrlDecoder final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput& out) override {
    if (held_.empty()) {
      decode(piece, out.text, false);
      return;
    }
    held_.append(piece);
    const std::string joined = std::move(held_);
    held_.clear();
    decode(joined, out.text, false);
  }

  void finish(PieceOutput& out) override {
    const std::string rest = std::move(held_);
    held_.clear();
    decode(rest, out.text, true);
    decoder_.finish(out.text);
  }

 private:
  void decode(std::string_view text, std::string& out, bool at_end) {
    out.reserve(out.size() + text.size());
    const std::size_t n = text.size();
    Pass pass(n);
    std::size_t i = 0;
    while (i < n) {
      pass.at(i);
      const auto c = static_cast<unsigned char>(text[i]);
      if (c == '%' && i + 2 >= n && !at_end) {
        held_.assign(text.substr(i));
        return;
      }
      if (c >= 0x80) {
        // A run of other characters is copied; it also ends the ASCII run
        // before it, whose bytes are decoded by themselves.
        decoder_.finish(out);
        std::size_t j = i + 1;
        while (j < n && static_cast<unsigned char>(text[j]) >= 0x80) ++j;
        out.append(text.substr(i, j - i));
        i = j;
      } else if (c == '%' && i + 2 < n && is_ascii_hex(text[i + 1]) && is_ascii_hex(text[i + 2])) {
        decoder_.feed(out, static_cast<unsigned char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
        i += 3;
      } else if (decoder_.idle()) {
        std::size_t j = i + 1;
        while (j < n && text[j] != '%' && static_cast<unsigned char>(text[j]) < 0x80) ++j;
        out.append(text.substr(i, j - i));
        i = j;
      } else {
        decoder_.feed(out, c);
        ++i;
      }
    }
  }

  Utf8Replacer decoder_;
  std::string held_;  // an escape cut short by the end of a piece
};

// Each code point written by `append` after a space, but the first.
template <typename Append>
class SpacedCodes final : public PieceWork {
 public:
  SpacedCodes(Append append, std::size_t bytes_per_code) : append_(append), bytes_per_code_(bytes_per_code) {}
  void take(std::string_view piece, PieceOutput& out) override {
    std::string& o = out.text;
    o.reserve(o.size() + piece.size() * bytes_per_code_);
    Pass pass(piece.size(), kLineStride);  // several bytes of output for each
    for (std::size_t i = 0; i < piece.size();) {
      const std::size_t block_end = std::min(piece.size(), i + kCheckBlock);
      while (i < block_end) {
        const char32_t cp = next_code_point(piece, i);
        if (!first_) o.push_back(' ');
        first_ = false;
        append_(o, cp);
      }
      pass.at(i);
    }
  }

 private:
  Append append_;
  std::size_t bytes_per_code_;
  bool first_ = true;
};

template <typename Append>
std::unique_ptr<PieceWork> spaced_codes(Append append, std::size_t bytes_per_code) {
  return std::make_unique<SpacedCodes<Append>>(append, bytes_per_code);
}

void append_binary(std::string& out, char32_t cp) {
  const int width = cp < 256 ? 8 : std::bit_width(static_cast<std::uint32_t>(cp));
  for (int bit = width - 1; bit >= 0; --bit) out.push_back(((cp >> bit) & 1u) ? '1' : '0');
}

void append_ascii_code(std::string& out, char32_t cp) {
  if (cp > 127) out.append("Non-ASCII: ");
  append_decimal(out, cp);
}

void append_unicode_code(std::string& out, char32_t cp) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.append("U+");
  const int width = cp > 0xFFFF ? (cp > 0xFFFFF ? 6 : 5) : 4;
  for (int k = width - 1; k >= 0; --k) out.push_back(kHex[(cp >> (4 * k)) & 15u]);
}

}  // namespace

const Streaming kBase64Encode{Pieces::Blocks, [](const Options&, const WorkLimits&) -> std::unique_ptr<PieceWork> {
  return std::make_unique<Base64Encoder>();
}};

const Streaming kUrlEncode{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block(append_url_encoded);
}};

const Streaming kUrlDecode{Pieces::Blocks, [](const Options&, const WorkLimits&) -> std::unique_ptr<PieceWork> {
  return std::make_unique<UrlDecoder>();
}};

const Streaming kRot13Cipher{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view text) {
    // Grown in blocks that stay in the cache between their clearing and
    // their writing, so that fresh memory is written once.
    constexpr std::size_t kBlock = 16384;
    out.reserve(out.size() + text.size());
    Pass pass(text.size());
    for (std::size_t start = 0; start < text.size(); start += kBlock) {
      const std::size_t n = std::min(kBlock, text.size() - start), at = out.size();
      out.resize(at + n);
      rot13_into(text.data() + start, n, out.data() + at);
      pass.at(start + n);
    }
  });
}};

const Streaming kTextToBinary{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return spaced_codes(append_binary, 9);
}};

const Streaming kTextToAscii{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return spaced_codes(append_ascii_code, 4);
}};

const Streaming kTextToUnicode{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return spaced_codes(append_unicode_code, 7);
}};

std::string base64_encode(std::string_view text) { return run_whole(kBase64Encode, text); }

namespace {

// The first byte of `bytes` where well-formed UTF-8 breaks (an overlong
// form, a surrogate, a code above U+10FFFF, a cut sequence), or npos.
std::size_t first_bad_utf8(std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = b[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > n) return i;
    // The second byte's range, which rules out overlong forms, surrogates and codes past U+10FFFF.
    const unsigned low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    const unsigned high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (b[i + 1] < low || b[i + 1] > high) return i;
    for (int k = 2; k < length; ++k)
      if ((b[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) return i;
    i += static_cast<std::size_t>(length);
  }
  return std::string_view::npos;
}

// Decodes `text` as base64_decode() tells, refusing it at the data character
// that starts the group it can't use. With `traced` it instead stops at the
// group that writes output byte *traced and gives where that group starts
// (in `traced`): the way back from a decoded byte that is not UTF-8.
std::string decode_base64(std::string_view text, std::size_t* traced) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  // Room for every data character's bits plus the slack of one wide store.
  std::string out(n / 4 * 3 + 8, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  std::size_t written = 0;
  std::uint32_t bits = 0;   // the data characters of the current group, 6 bits each
  int held = 0;             // how many data characters the group holds
  bool first_pad = false;   // a group of two has seen one "=" and waits for the second
  std::size_t group_start = 0;  // the current group's first data character
  Pass pass(n);
  std::size_t i = 0;
  while (i < n) {
    pass.at(i);
    if (traced && written > *traced) {
      *traced = group_start;
      return out;
    }
    // A trace goes one character at a time, to see where each group starts.
    if (held == 0 && !traced) {
      // Whole groups of data characters, the bulk of any real input: eight
      // characters give six bytes, stored as one big-endian word. A block
      // at a time, between two looks at the stop flag; the characters left
      // before the block's end go one by one below, as after any other.
      const std::size_t limit = std::min(n, i + kCheckBlock);
      while (i + 8 <= limit) {
        std::uint64_t v = 0, classes = 0;
        for (int k = 0; k < 8; ++k) {
          const std::uint64_t c = kBase64Classes[in[i + k]];
          classes |= c;
          v = (v << 6) | c;
        }
        if (classes & 0xC0u) break;
        store_big_endian64(o + written, v << 16);
        written += 6;
        i += 8;
      }
      while (i + 4 <= limit) {
        const std::uint32_t a = kBase64Classes[in[i]], b = kBase64Classes[in[i + 1]],
                            c = kBase64Classes[in[i + 2]], d = kBase64Classes[in[i + 3]];
        if ((a | b | c | d) & 0xC0u) break;
        const std::uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
        o[written] = static_cast<unsigned char>(v >> 16);
        o[written + 1] = static_cast<unsigned char>(v >> 8);
        o[written + 2] = static_cast<unsigned char>(v);
        written += 3;
        i += 4;
      }
      if (i >= n) break;
    }
    const std::uint8_t cls = kBase64Classes[in[i]];
    if (cls < 64) {
      if (held == 0) group_start = i;
      // A single "=" after two data characters and before a third does not count.
      first_pad = false;
      bits = (bits << 6) | cls;
      if (++held == 4) {
        o[written] = static_cast<unsigned char>(bits >> 16);
        o[written + 1] = static_cast<unsigned char>(bits >> 8);
        o[written + 2] = static_cast<unsigned char>(bits);
        written += 3;
        held = 0;
        bits = 0;
      }
    } else if (cls == kPad) {
      // A finished group starts a new one: decoding goes on after its padding,
      // and further "=" find a group of none and are skipped.
      if (held == 3) {
        o[written] = static_cast<unsigned char>(bits >> 10);
        o[written + 1] = static_cast<unsigned char>(bits >> 2);
        written += 2;
        held = 0;
        bits = 0;
      } else if (held == 2) {
        if (first_pad) {
          o[written++] = static_cast<unsigned char>(bits >> 4);
          held = 0;
          bits = 0;
          first_pad = false;
        } else {
          first_pad = true;
        }
      }
    } else if (cls == kSurrogateLead) {
      if (i + 1 < n && in[i + 1] >= 0xA0) throw refusal<RefusalKind::InvalidBase64>().at(i);
    }
    ++i;
  }
  if (traced) {
    *traced = group_start;
    return out;
  }
  if (held != 0) throw refusal<RefusalKind::InvalidBase64>().at(group_start);
  out.resize(written);
  return out;
}

}  // namespace

std::string base64_decode(std::string_view text) {
  std::string out = decode_base64(text, nullptr);
  if (!is_valid_utf8(out)) {
    std::size_t at = first_bad_utf8(out);
    decode_base64(text, &at);
    throw refusal<RefusalKind::InvalidBase64>().at(at);
  }
  return out;
}

std::string url_encode(std::string_view text) { return run_whole(kUrlEncode, text); }
std::string url_decode(std::string_view text) { return run_whole(kUrlDecode, text); }

void append_utf8_replacing_errors(std::string& out, std::string_view bytes) {
  Utf8Replacer decoder;
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < bytes.size(); i += kCheckBlock) {
    for (char b : bytes.substr(i, kCheckBlock)) decoder.feed(out, static_cast<unsigned char>(b));
    pass.at(i);
  }
  decoder.finish(out);
}

std::string rot13_cipher(std::string_view text) { return run_whole(kRot13Cipher, text); }
std::string text_to_binary(std::string_view text) { return run_whole(kTextToBinary, text); }

std::string binary_to_text(std::string_view binary) {
  Pass check = Pass::quiet();
  for (std::size_t i = 0; i < binary.size(); i += kCheckBlock) {
    const std::string_view block = binary.substr(i, kCheckBlock);
    const std::size_t bad = block.find_first_not_of(" 01");
    if (bad != std::string_view::npos) throw refusal<RefusalKind::InvalidBinary>().at(i + bad);
    check.at(i);
  }
  std::string out;
  out.reserve(binary.size() / 8 * 2);
  unsigned value = 0;
  int digits = 0;
  Pass pass(binary.size());
  for (std::size_t i = 0; i < binary.size(); i += kCheckBlock) {
    for (char c : binary.substr(i, kCheckBlock)) {
      if (c == ' ') continue;
      value = (value << 1) | static_cast<unsigned>(c - '0');
      if (++digits == 8) {
        append_utf8(out, value);
        value = 0;
        digits = 0;
      }
    }
    pass.at(i);
  }
  return out;
}

std::string text_to_ascii(std::string_view text) { return run_whole(kTextToAscii, text); }

std::string ascii_to_text(std::string_view text) {
  std::string out;
  for_each_digit_run(text, [&](std::size_t start, std::size_t count, std::string_view significant) {
    if (!within_decimal_limit(count)) throw refusal<RefusalKind::InvalidAscii>().at(start);
    auto value = small_value(significant, 10, 3);
    if (!value || *value > 127) throw refusal<RefusalKind::InvalidAsciiCode>(significant).at(start);
    out.push_back(static_cast<char>(*value));
  });
  return out;
}

std::string text_to_unicode(std::string_view text) { return run_whole(kTextToUnicode, text); }

std::string unicode_to_text(std::string_view text) {
  std::string out;
  if (text.find("U+") != std::string_view::npos) {
    // Every "U+" followed by hexadecimal digits, each code taking all of them.
    Pass pass(text.size());
    std::size_t pos = 0;
    while ((pos = text.find("U+", pos)) != std::string_view::npos) {
      pass.at(pos);
      std::size_t start = pos + 2, end = start;
      while (end < text.size() && is_ascii_hex(text[end])) ++end;
      pos = end;
      if (end == start) continue;
      auto cp = small_value(text.substr(start, end - start), 16, 6);
      if (!cp || *cp > 0x10FFFF) throw refusal<RefusalKind::InvalidUnicode>().at(start - 2);
      append_utf8(out, *cp);
    }
    return out;
  }
  if (text.find("\\u") != std::string_view::npos) {
    // Exactly four digits; whatever follows them is ignored.
    Pass pass(text.size());
    std::size_t pos = 0;
    while ((pos = text.find("\\u", pos)) != std::string_view::npos) {
      pass.at(pos);
      std::size_t start = pos + 2;
      pos = start;
      if (start + 4 > text.size()) break;
      std::string_view code = text.substr(start, 4);
      bool hex = true;
      for (char c : code) hex = hex && is_ascii_hex(c);
      if (!hex) continue;
      append_utf8(out, *small_value(code, 16, 4));
      pos = start + 4;
    }
    return out;
  }
  for_each_digit_run(text, [&](std::size_t start, std::size_t count, std::string_view significant) {
    if (!within_decimal_limit(count)) throw refusal<RefusalKind::InvalidUnicode>().at(start);
    auto cp = small_value(significant, 10, 7);
    if (!cp || *cp > 0x10FFFF) throw refusal<RefusalKind::InvalidUnicode>().at(start);
    append_utf8(out, *cp);
  });
  return out;
}




namespace {

// Converts each line (as split_lines cuts them) with `convert`, which appends
// the line's result; joins the results with LF. A number past the decimal
// limit refuses the whole text with `Limit`, pointing at the number. The
// lines are views of `text`.
template <RefusalKind Limit, typename Convert>
std::string convert_lines(std::string_view text, Convert convert) {
  // Reserved, not touched: the pages that stay unused cost nothing. Every
  // result line is at most a quarter longer than its input plus a marker.
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::string out;
  out.reserve(text.size() + text.size() / 4 + lines * 24);
  std::size_t number_at = 0;  // the number being converted, where a refusal points
  try {
    map_lines_into(out, text, [&](std::string_view line) {
      const std::string_view number = strip_ws(line);
      if (!number.empty()) number_at = static_cast<std::size_t>(number.data() - text.data());
      convert(out, number);
    });
  } catch (const DigitLimitExceeded&) {
    throw refusal<Limit>().at(number_at);
  }
  return out;
}

std::string from_decimal(std::string_view text, int base, std::string_view prefix) {
  return convert_lines<RefusalKind::InvalidDecimal>(text, [&](std::string& out, std::string_view line) {
    std::string_view digits = line;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (auto word = parse_ascii_word(digits, 10)) {
      if (negative && *word != 0) out.push_back('-');
      out.append(prefix);
      append_in_base(out, *word, base);
      return;
    }
    auto value = parse_decimal_digits(digits);
    if (!value) {
      out.append("Invalid number: ").append(line);
      return;
    }
    if (negative && *value != 0) out.push_back('-');
    out.append(prefix).append(to_base(abs(*value), base));
  });
}

template <RefusalKind Limit>
std::string to_decimal_lines(std::string_view text, int base, char prefix_letter, std::string_view marker) {
  return convert_lines<Limit>(text, [&](std::string& out, std::string_view line) {
    if (line.size() >= 2 && line[0] == '0' && (line[1] | 0x20) == prefix_letter) line.remove_prefix(2);
    if (auto word = parse_ascii_word(line, base)) {
      append_in_base(out, *word, 10);
      return;
    }
    auto value = parse_ascii_base(line, base);
    if (!value) {
      out.append(marker).append(line);
      return;
    }
    out.append(to_decimal(*value));
  });
}

}  // namespace

std::string decimal_to_hex(std::string_view text) { return from_decimal(text, 16, "0x"); }
std::string decimal_to_octal(std::string_view text) { return from_decimal(text, 8, "0o"); }

std::string hex_to_decimal(std::string_view text) {
  return to_decimal_lines<RefusalKind::InvalidHexadecimal>(text, 16, 'x', "Invalid hex: ");
}

std::string octal_to_decimal(std::string_view text) {
  return to_decimal_lines<RefusalKind::InvalidOctal>(text, 8, 'o', "Invalid octal: ");
}

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::Base64Encode: return kBase64Encode;
    case Streamed::UrlEncode: return kUrlEncode;
    case Streamed::UrlDecode: return kUrlDecode;
    case Streamed::Rot13Cipher: return kRot13Cipher;
    case Streamed::TextToBinary: return kTextToBinary;
    case Streamed::TextToAscii: return kTextToAscii;
    case Streamed::TextToUnicode: return kTextToUnicode;
  }
  __builtin_unreachable();
}

}  // namespace gw::encoding
