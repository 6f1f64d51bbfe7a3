#include "core/text/text_counts.hpp"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/text/text.hpp"

namespace gw {

namespace {
struct AsciiSpace {
  bool space[128] = {};
  constexpr AsciiSpace() {
    for (int b = 0; b < 128; ++b) space[b] = is_space(static_cast<char32_t>(b));
  }
};
constexpr AsciiSpace kAsciiSpace;

struct Tally {
  std::size_t chars = 0, units = 0, line_feeds = 0, words = 0;
  bool in_word = false;

  // Counts code point by code point from `i` until `stop` is passed. Any
  // bytes at all are taken the way next_code_point reads them.
  void code_points(std::string_view text, std::size_t& i, std::size_t stop) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    while (i < stop) {
      bool space;
      if (p[i] < 0x80) {
        space = kAsciiSpace.space[p[i]];
        line_feeds += p[i] == '\n';
        ++units;
        ++i;
      } else {
        const char32_t cp = next_code_point(text, i);
        space = is_space(cp);
        units += cp >= 0x10000 ? 2 : 1;
      }
      ++chars;
      if (!space && !in_word) ++words;
      in_word = !space;
    }
  }

#if defined(__SSE2__)
  // Counts the 16 bytes at `i` at once, or fewer so that a character cut
  // at their end is left whole for the next block, and moves `i` past
  // them. It declines (false, `i` unmoved) a block with anything the plain
  // count reads otherwise than well-formed UTF-8 would, or with a
  // character that might be a space outside ASCII: those go code point by
  // code point. Needs a 17th byte to look at.
  [[gnu::always_inline]] bool block(const unsigned char* p, std::size_t& i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const auto eq = [&v](int b) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(b))); };
    const auto at_most = [](__m128i x, int b) {  // unsigned x <= b in each byte
      return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(static_cast<char>(b))), x);
    };
    const auto at_least = [](__m128i x, int b) {
      return _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(static_cast<char>(b))), x);
    };
    const auto bits = [](__m128i x) { return static_cast<std::uint32_t>(_mm_movemask_epi8(x)); };
    // ASCII spaces are 09..0D and 1C..20.
    const __m128i space =
        _mm_or_si128(at_most(_mm_sub_epi8(v, _mm_set1_epi8(0x09)), 4), at_most(_mm_sub_epi8(v, _mm_set1_epi8(0x1C)), 4));
    const std::uint32_t space_bits = bits(space);
    const std::uint32_t lf_bits = bits(eq('\n'));
    const std::uint32_t high = bits(v);
    std::uint32_t held = 0xFFFF;  // the bytes this block counts
    std::uint32_t cont = 0, four = 0;
    if (high != 0) {
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));  // each byte's next
      const auto next_is = [&w](int b) { return _mm_cmpeq_epi8(w, _mm_set1_epi8(static_cast<char>(b))); };
      const std::uint32_t from_c0 = bits(at_least(v, 0xC0)), from_e0 = bits(at_least(v, 0xE0));
      four = bits(at_least(v, 0xF0));
      cont = high & ~from_c0;
      const std::uint32_t leads = from_c0;
      const auto expected_after = [&](std::uint32_t kept) {  // the bytes that must follow the leads kept
        return ((leads & kept) << 1) | ((from_e0 & kept) << 2) | ((four & kept) << 3);
      };
      // A character cut at the end of the block waits for the next one.
      if (expected_after(held) >> 16) held = (1u << (31 - std::countl_zero(leads))) - 1;
      const std::uint32_t expected = expected_after(held);
      // Overlong forms and bytes that never start a character (C0, C1,
      // F5..FF) decode to other values than their bytes suggest; the rest
      // are the leads of the spaces U+0085, U+00A0, U+1680, U+2000..U+200A,
      // U+2028, U+2029, U+202F, U+205F and U+3000.
      const __m128i odd = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(static_cast<char>(0xFE))),
                                      _mm_set1_epi8(static_cast<char>(0xC0))),
                       at_least(v, 0xF5)),
          _mm_or_si128(_mm_and_si128(eq(0xE0), at_most(w, 0x9F)), _mm_and_si128(eq(0xF0), at_most(w, 0x8F))));
      const __m128i maybe_space = _mm_or_si128(
          _mm_or_si128(_mm_and_si128(eq(0xC2), _mm_or_si128(next_is(0x85), next_is(0xA0))),
                       _mm_and_si128(eq(0xE1), next_is(0x9A))),
          _mm_or_si128(_mm_and_si128(eq(0xE2), _mm_or_si128(next_is(0x80), next_is(0x81))),
                       _mm_and_si128(eq(0xE3), next_is(0x80))));
      if ((cont & held) != expected || (bits(_mm_or_si128(odd, maybe_space)) & held) != 0) return false;
    }
    const std::uint32_t firsts = ~cont & held;  // each character's first byte
    const std::size_t block_chars = static_cast<std::size_t>(std::popcount(firsts));
    chars += block_chars;
    units += block_chars + static_cast<std::size_t>(std::popcount(four & held));
    line_feeds += static_cast<std::size_t>(std::popcount(lf_bits & held));
    // The bytes after a first byte outside ASCII share its class: not space.
    const std::uint32_t word = ~space_bits & held;
    words += static_cast<std::size_t>(std::popcount(word & ~((word << 1) | (in_word ? 1u : 0u))));
    const int taken = std::popcount(held);
    in_word = (word >> (taken - 1)) & 1u;
    i += static_cast<std::size_t>(taken);
    return true;
  }
#endif
};
}  // namespace

// Machines without the population-count instruction (older than the
// x86-64 most run) get a copy that counts bits without it. The copy is
// chosen as the program loads, before a sanitizer's runtime is ready: the
// sanitized builds keep the one plain copy.
#if defined(__SSE2__) && defined(__GNUC__) && !defined(__POPCNT__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("popcnt", "default")))
#endif
TextCounts count_text(std::string_view text) {
  TextCounts c;
  c.bytes = text.size();
  if (text.empty()) return c;
  std::size_t i = 0;
  c.starts_in_word = !is_space(next_code_point(text, i));
  i = 0;
  Tally t;
  const std::size_t n = text.size();
#if defined(__SSE2__)
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  while (i + 17 <= n)
    if (!t.block(p, i)) t.code_points(text, i, i + 16);
#endif
  t.code_points(text, i, n);
  c.chars = t.chars;
  c.utf16_units = t.units;
  c.line_feeds = t.line_feeds;
  c.words = t.words;
  c.ends_in_word = t.in_word;
  return c;
}

}  // namespace gw
