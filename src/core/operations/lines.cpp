#include "core/operations/lines.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "core/failure.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::lines {

namespace {

bool is_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return unicode::decimal_digit_value(c) >= 0;
}

// Where the line's text starts once a leading ^\s*\d+\.\s* is removed; 0 when
// the line does not start that way. Whitespace, digits and the full stop are
// disjoint classes, so greedy scanning finds what backtracking would.
std::size_t number_prefix_length(std::string_view line) {
  std::size_t i = 0;
  auto skip_spaces = [&] {
    while (i < line.size()) {
      std::size_t j = i;
      if (!is_space(next_code_point(line, j))) break;
      i = j;
    }
  };
  skip_spaces();
  const std::size_t digits_start = i;
  while (i < line.size()) {
    std::size_t j = i;
    if (!is_digit(next_code_point(line, j))) break;
    i = j;
  }
  if (i == digits_start || i == line.size() || line[i] != '.') return 0;
  ++i;
  skip_spaces();
  return i;
}

// `value` clamped into [lo, hi], as a machine integer.
long clamp(const Integer& value, long lo, long hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value.get_si();
}

// "{i:3d}. {line}" from i = start: machine integers while they hold the
// number, then numbers of any size, the first one past 4300 digits ending
// the operation.
class LineNumbers final : public PieceWork {
 public:
  explicit LineNumbers(const Integer& start) {
    if (start >= -kFast && start <= kFast) next_ = start.get_si();
    else big_ = start;
  }

  void take(std::string_view piece, PieceOutput& out) override {
    std::string& o = out.text;
    o.reserve(o.size() + piece.size() + piece.size() / 8 + 8);
    // A number may have thousands of digits, and the lines be empty.
    for_each_line_while_room(piece, out, [&](std::string_view line) {
      if (!first_) o.push_back('\n');
      first_ = false;
      if (!big_ && next_ > kFast) big_ = Integer(next_);
      if (big_) {
        const std::string number = to_decimal(*big_);
        ++*big_;
        append_number(o, number);
      } else {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, next_++);
        append_number(o, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
      }
      o.append(". ");
      o.append(line);
    });
  }
  bool line_feed_comes_next() const override { return true; }

 private:
  static constexpr long kFast = std::numeric_limits<long>::max() / 2;

  static void append_number(std::string& out, std::string_view number) {
    if (number.size() < 3) out.append(3 - number.size(), ' ');
    out.append(number);
  }

  long next_ = 0;
  std::optional<Integer> big_;
  bool first_ = true;
};

// Positions from 1, clamped into what a count of lines can reach.
std::uint64_t position(const Integer& value) { return static_cast<std::uint64_t>(clamp(value, 0, 1L << 62)); }

}  // namespace

std::unique_ptr<PieceWork> line_numbers_work(const Integer& start) { return std::make_unique<LineNumbers>(start); }

// Only a start of 4300 digits comes near the limit within any count of lines.
bool line_numbers_need_whole_input(const Integer& start) {
  return !within_decimal_limit(to_decimal(start).size() + 1);
}

// Lines 1, 1+n, 1+2n, ...
std::unique_ptr<PieceWork> every_nth(const Integer& n) {
  if (n == 0) throw Failure("Extract every: the step must not be zero");
  if (n < 0) throw Failure("Extract every: the step must be a positive number");
  // A step past the number of lines keeps the first line only, as any such step does.
  return kept_lines([step = static_cast<std::uint64_t>(clamp(n, 1, 1L << 62)), index = std::uint64_t{0}](
                        std::string_view) mutable { return index++ % step == 0; });
}

std::unique_ptr<PieceWork> without_range(const Integer& start_line, const Integer& end_line) {
  if (start_line > end_line) return unchanged_lines();
  return kept_lines([first = std::max<std::uint64_t>(position(start_line), 1), last = position(end_line),
                     index = std::uint64_t{0}](std::string_view) mutable {
    ++index;
    return index < first || index > last;
  });
}

std::unique_ptr<PieceWork> without_line_numbers_work() {
  return each_line([](std::string& out, std::string_view line) { out.append(line.substr(number_prefix_length(line))); });
}

std::string add_line_numbers(std::string_view text, const Integer& start) {
  LineNumbers work(start);
  return run_in_one_piece(work, text);
}

std::string extract_nth_lines(std::string_view text, const Integer& n) {
  return run_in_one_piece(*every_nth(n), text);
}

std::string remove_specific_line_ranges(std::string_view text, const Integer& start_line,
                                        const Integer& end_line) {
  return run_in_one_piece(*without_range(start_line, end_line), text);
}

}  // namespace gw::lines
