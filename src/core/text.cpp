/*
 * Works on UTF-8 text held as bytes: conversion to and from code points, counting, trimming,
 * splitting, validation and the shared random generator. Trimming and splitting return views into
 * the caller's bytes, so the source must outlive them. Incoming bytes go through the validator,
 * and those that fail are reread as Latin-1. Long loops report their position to a Pass as they
 * go.
 */
#include "core/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace gw {

std::u32string to_code_points(std::string_view s) {
  std::u32string out;
  // Enough for any text, as a code point takes at least one byte.
  out.reserve(s.size());
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < s.size();) {
    // A character that starts before `end` may carry i past it; the next block then starts from i,
    // so no character is split.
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
// Counts every byte except continuation bytes (10xxxxxx), so "é", C3 A9, counts once.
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
    // A block may cut a character in two without harm: only its lead byte counts, and that lies in
    // just one block.
    n += count_lead_bytes(s.substr(i, kCheckBlock));
    pass.at(i);
  }
  return n;
}

std::string_view lstrip_ws(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // j runs ahead over one character; i follows only if that was whitespace, so it stops at the
    // first character to keep.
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

// The empty text is blank too.
bool is_blank(std::string_view s) { return lstrip_ws(s).empty(); }

// Gives one line more than there are line feeds: "a\n" gives "a" and "", and the empty text one
// empty line. A CR before the LF stays in its line.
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
  // npos in word_start means that no word is open. In " ab c" it becomes 1 at "a", the space at 3
  // closes "ab", and "c" is still open at the end.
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
  // A word that runs to the end has no space after it to close it.
  if (word_start != std::string_view::npos) words.push_back(s.substr(word_start));
  return words;
}

namespace {

// Strict UTF-8 (no surrogates, no overlong forms, nothing past U+10FFFF) as a
// shift-based automaton: each byte's row holds, for every state, the next
// state's shift, so one table look-up and one shift advance it.
enum Utf8State { kAccept, kReject, kNeed1, kNeed2, kNeed3, kAfterE0, kAfterED, kAfterF0, kAfterF4, kStates };

// A state is stored as its shift, six times its number, so nine states take 54 of a row's 64 bits.
// For C3 A9, the row of C3 gives 12 (kNeed1) at shift 0, and the row of A9 gives 0 (kAccept) at
// shift 12.
constexpr std::array<std::uint64_t, 256> make_utf8_rows() {
  std::array<std::uint64_t, 256> rows{};
  auto set = [&](int from, int lo, int hi, int to) {
    for (int b = lo; b <= hi; ++b) {
      rows[b] &= ~(std::uint64_t{63} << (from * 6));
      rows[b] |= std::uint64_t(to * 6) << (from * 6);
    }
  };
  // Everything is rejected unless a later call allows it. kReject has no way out, so an error is
  // still there when the caller looks later.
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
    // The lowest high bit set marks the first non-ASCII byte, as the load is little-endian: at
    // byte 3 that is bit 31, and 31 / 8 = 3.
    if (w & 0x8080808080808080ull) return i + static_cast<std::size_t>(__builtin_ctzll(w & 0x8080808080808080ull) / 8);
    i += 8;
  }
  return i;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  std::uint64_t state = 0;
  Pass pass = Pass::quiet();
  while (i < n) {
    pass.at(i);
    // Skipping is allowed only between characters; inside one, an ASCII byte is an error that the
    // automaton must see.
    if ((state & 63) == kAccept) i = skip_ascii(p, i, n);
    const std::size_t end = std::min(n, i + 64);
    // The shift leaves other states' entries above the low six bits, hence the mask at each use.
    for (; i < end; ++i) state = kUtf8Rows[p[i]] >> (state & 63);
    if ((state & 63) == kReject * 6) return false;
  }
  // Text that ends inside a character stops in another state and fails.
  return (state & 63) == kAccept;
}

std::string decode_utf8_or_latin1(std::string bytes) {
  // One bad byte sends the whole text to Latin-1, its valid characters included: C3 A9 then
  // becomes two characters.
  if (is_valid_utf8(bytes)) return bytes;
  std::string out;
  // A Latin-1 byte takes at most two bytes in UTF-8.
  out.reserve(bytes.size() * 2);
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t end = std::min(bytes.size(), i + kCheckBlock);
    for (; i < end; ++i) append_utf8(out, static_cast<unsigned char>(bytes[i]));
    pass.at(i);
  }
  return out;
}

std::size_t find_lone_surrogate(std::string_view s, std::size_t from) {
  Pass pass = Pass::quiet();
  for (std::size_t i = from; i < s.size(); ++i) {
    const void* hit = std::memchr(s.data() + i, 0xED, s.size() - i);
    if (!hit) break;
    i = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
    pass.at(i);
    // Surrogates encode as ED A0..BF; ED 80..9F starts ordinary characters up to U+D7FF, so the
    // search goes on past those.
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

namespace {
std::mt19937_64 make_seeded() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  return std::mt19937_64(seq);
}
}  // namespace

std::mt19937_64& random_generator() {
  // Seeded on the first call and shared by the whole process. Only this initialisation is
  // synchronised, not the drawing of numbers.
  static std::mt19937_64 gen = make_seeded();
  return gen;
}

// Replaces the random seeding, so that the same seed repeats the same sequence.
void seed_random_generator(std::uint64_t seed) { random_generator().seed(seed); }

}  // namespace gw
