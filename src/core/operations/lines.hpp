// Line tools: numbering lines, removing such numbers, keeping every n-th
// line, and removing a range of lines by position (positions count from 1).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/formats/integer.hpp"
#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::lines {

// "{i:3d}. {line}" from i = start; numbers of any size. Throws
// DigitLimitExceeded when a number would pass 4300 digits.
std::string add_line_numbers(std::string_view text, const Integer& start = 1);

// Removes a leading ^\s*\d+\.\s* from each line; big texts on several
// threads, as the operation runs it.
std::string remove_line_numbers(std::string_view text);

// Lines 1, 1+n, 1+2n, ...; throws gw::Failure when n is 0.
std::string extract_nth_lines(std::string_view text, const Integer& n = 2);

// Removes lines start_line..end_line, clamped to the text. A reversed range
// (start_line after end_line) removes nothing.
std::string remove_specific_line_ranges(std::string_view text, const Integer& start_line,
                                        const Integer& end_line);

// How each runs, line by line.
std::unique_ptr<PieceWork> line_numbers_work(const Integer& start);
// Whether numbering from `start` may pass the decimal limit on a later line.
bool line_numbers_need_whole_input(const Integer& start);
// Throw gw::Failure for a step that isn't positive.
std::unique_ptr<PieceWork> every_nth(const Integer& n);
std::unique_ptr<PieceWork> without_range(const Integer& start_line, const Integer& end_line);
std::unique_ptr<PieceWork> without_line_numbers_work();

}  // namespace gw::lines
