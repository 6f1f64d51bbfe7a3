// The counts that describe a text at a glance: lines by split_lines, words
// by split_words, characters as code points. Counts of two texts combine
// into the counts of the two joined, so a text held in pieces is counted
// piece by piece and a change recounts only the pieces it touched.
#pragma once

#include <cstddef>
#include <string_view>

namespace gw {

struct TextCounts {
  std::size_t bytes = 0;
  std::size_t chars = 0;        // code points
  std::size_t utf16_units = 0;  // a lone surrogate is one unit, an astral character two
  std::size_t line_feeds = 0;
  std::size_t words = 0;        // maximal runs of non-whitespace
  bool starts_in_word = false;  // the first character is not whitespace
  bool ends_in_word = false;    // the last character is not whitespace

  std::size_t lines() const { return line_feeds + 1; }
  bool empty() const { return bytes == 0; }

  // The counts of `a` followed by `b`: a word cut in two is one word.
  friend TextCounts operator+(const TextCounts& a, const TextCounts& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    TextCounts c;
    c.bytes = a.bytes + b.bytes;
    c.chars = a.chars + b.chars;
    c.utf16_units = a.utf16_units + b.utf16_units;
    c.line_feeds = a.line_feeds + b.line_feeds;
    c.words = a.words + b.words - (a.ends_in_word && b.starts_in_word ? 1 : 0);
    c.starts_in_word = a.starts_in_word;
    c.ends_in_word = b.ends_in_word;
    return c;
  }
  TextCounts& operator+=(const TextCounts& b) { return *this = *this + b; }
  bool operator==(const TextCounts&) const = default;
};

// `text` must hold whole code points.
TextCounts count_text(std::string_view text);

}  // namespace gw
