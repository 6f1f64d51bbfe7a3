#include "core/text/text_counts.hpp"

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
}  // namespace

TextCounts count_text(std::string_view text) {
  TextCounts c;
  c.bytes = text.size();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  bool in_word = false;
  bool first = true;
  std::size_t chars = 0, units = 0, line_feeds = 0, words = 0;
  for (std::size_t i = 0; i < n;) {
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
    if (first) {
      c.starts_in_word = !space;
      first = false;
    }
    if (!space && !in_word) ++words;
    in_word = !space;
  }
  c.chars = chars;
  c.utf16_units = units;
  c.line_feeds = line_feeds;
  c.words = words;
  c.ends_in_word = in_word;
  return c;
}

}  // namespace gw
