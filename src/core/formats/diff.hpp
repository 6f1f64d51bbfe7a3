// Comparing two texts line by line: the blocks of lines that differ, and
// inside a block the lines that correspond and the characters that differ
// between them.
//
// The lines are compared as bytes. A shortest edit script is searched for
// (Myers' O(ND) method, from both ends, in linear space), after the lines
// that have no equal on the other side are set aside as changed. The work is
// bounded: a search that runs long settles for a good split rather than the
// best one, as GNU diff and git do, and past a budget proportional to the
// texts the blocks still open are taken whole. A pair of 10 MB texts that
// share no structure ends in seconds; the result is still a correct diff
// (applying it gives the new text), only not the shortest, and says so.
//
// While a job is current (core/job.hpp), the comparison publishes its
// progress and throws gw::Cancelled when the job is asked to stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw::diff {

// How a text is cut into lines.
enum class LineModel {
  // As split_lines cuts it, at every LF: n LFs make n+1 lines, the last
  // without a line end (empty when the text ends with LF); the empty text is
  // one empty line. What a text box shows.
  Text,
  // As diff and patch count a file's lines: each ends with its LF but a
  // last one may have none, and such a line differs from the same line with
  // an LF; a text that ends with LF has no empty line after it, and the
  // empty text has no lines.
  File,
};

// How far the comparison goes.
enum class Detail {
  Lines,       // the blocks only
  Characters,  // the blocks, their corresponding lines and the characters that differ
};

struct Options {
  LineModel lines = LineModel::Text;
  Detail detail = Detail::Characters;
};

// Lines [start, start + count), numbered from 0 as the line model cuts the
// text. An empty range still has a place: the line before which it lies.
struct LineRange {
  std::size_t start = 0;
  std::size_t count = 0;
  bool operator==(const LineRange&) const = default;
};

// Bytes [start, start + size) of one line, from its first byte; both ends
// fall between code points.
struct ByteRange {
  std::size_t start = 0;
  std::size_t size = 0;
  bool operator==(const ByteRange&) const = default;
};

// A block of lines that differ, between lines that are equal on both sides:
// old lines removed, new lines added in their place, or both (a changed
// block). Its corresponding lines are Comparison::pairs_of(hunk).
struct Hunk {
  LineRange old_lines;
  LineRange new_lines;
  std::size_t first_pair = 0, pair_count = 0;  // into Comparison::pairs
};

// An old line and the new line that took its place, in a changed block,
// with the bytes of each that differ from the other
// (Comparison::old_ranges, new_ranges). Identical lines paired where the
// search was cut short have no ranges.
struct LinePair {
  std::size_t old_line = 0, new_line = 0;
  std::size_t first_range = 0;  // into Comparison::ranges: the old line's, then the new line's
  std::uint32_t old_range_count = 0, new_range_count = 0;
};

// Paired lines are changed; the other old lines of the blocks removed and
// the other new lines added. With Detail::Lines nothing is paired.
struct Summary {
  std::size_t changed = 0, added = 0, removed = 0;
  bool operator==(const Summary&) const = default;
};

struct Comparison {
  std::vector<Hunk> hunks;  // in order; none when the texts have the same lines
  std::vector<LinePair> pairs;
  std::vector<ByteRange> ranges;
  Summary summary;
  std::size_t old_line_count = 0, new_line_count = 0;
  // Whether the blocks and the ranges are as small as they can be. Past a
  // few hundred edits between two equal lines they seldom are, as the
  // search then settles for a good split (as GNU diff and git do); the
  // bigger the texts, the sooner it settles.
  bool minimal = true;
  // Whether the bound on the work left parts unsearched: the line search
  // ran out of steps and took the blocks still open whole, or the
  // characters of a pair of lines were not searched (too long, or out of
  // steps) and differ by the span between their common start and end. The
  // result is correct all the same; say that it may be much larger than
  // need be.
  bool cut_short = false;

  std::span<const LinePair> pairs_of(const Hunk& hunk) const {
    return std::span(pairs).subspan(hunk.first_pair, hunk.pair_count);
  }
  std::span<const ByteRange> old_ranges(const LinePair& pair) const {
    return std::span(ranges).subspan(pair.first_range, pair.old_range_count);
  }
  std::span<const ByteRange> new_ranges(const LinePair& pair) const {
    return std::span(ranges).subspan(pair.first_range + pair.old_range_count, pair.new_range_count);
  }
};

// Compares `old_text` with `new_text`. With Detail::Characters both must be
// internal text (core/text/text.hpp); lines alone compare any bytes.
Comparison compare(std::string_view old_text, std::string_view new_text, const Options& options = {});

// "12 lines changed, 3 added, 1 removed"; "No changes" when there are none.
std::string describe(const Summary& summary);

}  // namespace gw::diff
