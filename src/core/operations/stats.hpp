// Statistics: counts of lines, words and characters, and the full analysis
// report with paragraphs and letter and word frequencies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::stats {

// split_lines' count: never 0 (the empty text is one line).
std::size_t count_lines(std::string_view text);
// split_words' count.
std::size_t count_words(std::string_view text);
// Code points; without spaces leaves out U+0020 only.
std::size_t count_characters(std::string_view text, bool include_spaces = true);

struct Analysis {
  std::size_t lines = 1;
  std::size_t words = 0;
  std::size_t characters = 0;
  std::size_t characters_no_spaces = 0;
  std::size_t paragraphs = 0;
  double average_words_per_line = 0.0;
  // At most ten entries each, most frequent first, ties in order of first
  // appearance.
  std::vector<std::pair<std::string, std::size_t>> char_frequency;
  std::vector<std::pair<std::string, std::size_t>> word_frequency;
};

Analysis text_analysis(std::string_view text);

// Pieces between pairs of line feeds that are not blank.
std::size_t count_paragraphs(std::string_view text);

// The exact double rounded to two decimals, halfway cases to even.
std::string two_decimals(double value);

// The report text that Full Analysis shows.
std::string format_analysis(const Analysis& analysis);

// The counts, a running total over the pieces of their input, by kind.
enum class Streamed { LineCount, WordCount, CharacterCount };
const Streaming& streaming(Streamed form);

}  // namespace gw::stats
