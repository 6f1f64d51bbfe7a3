// Sorting and filtering: a numeric sort, a sort by line length, and line
// filters by a literal pattern.
#pragma once

#include <optional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::sorting {

// The value of a stripped line that reads as a number: an optional ASCII
// sign, then inf, infinity or nan in any case, or a decimal numeral of Nd
// digits (single underscores between digits) with optional point and
// exponent. Values past the double range become infinite, tiny ones zero.
std::optional<double> parse_number(std::string_view line);

// Number lines sorted by value (stably in both directions), then the other
// lines in input order; every line stripped. Lines reading as NaN follow the
// other number lines in input order.
std::string sort_numbers(std::string_view text, bool reverse = false);

// Stable sort by length in code points, or in words.
std::string sort_by_length(std::string_view text, bool by_words = false, bool reverse = false);

// Where a line holds the pattern for it to match; Nothing matches no line.
enum class Match : std::uint8_t { Contains, StartsWith, EndsWith, Nothing };
// Literal, case-sensitive.
std::string filter_lines_by_pattern(std::string_view text, std::string_view pattern, Match match = Match::Contains,
                                    bool keep_matching = true);
// The same with the match as Filter Lines (Pattern)'s radio group names it.
std::string filter_lines_by_pattern(std::string_view text, std::string_view pattern,
                                    std::string_view filter_type, bool keep_matching = true);

// How each runs, line by line. Both sorts go past the memory limit, in
// runs merged at the end.
std::unique_ptr<PieceWork> sort_numbers_work(bool reverse, const WorkLimits& limits);
std::unique_ptr<PieceWork> sort_by_length_work(bool by_words, bool reverse, const WorkLimits& limits);
std::unique_ptr<PieceWork> pattern_filter(std::string_view pattern, Match match, bool keep_matching);

}  // namespace gw::sorting
