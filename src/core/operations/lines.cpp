#include "core/operations/lines.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "core/failure.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::lines {

namespace {

std::size_t line_count(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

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

}  // namespace

std::string add_line_numbers(std::string_view text, const Integer& start) {
  const std::size_t count = line_count(text);
  const Integer last = start + Integer(static_cast<unsigned long>(count - 1));
  std::string out;
  constexpr long kFast = std::numeric_limits<long>::max() / 2;
  if (start >= -kFast && last <= kFast) {
    char buf[24];
    const std::size_t widest =
        std::max<std::size_t>({3, static_cast<std::size_t>(std::to_chars(buf, buf + 24, last.get_si()).ptr - buf),
                               static_cast<std::size_t>(std::to_chars(buf, buf + 24, start.get_si()).ptr - buf)});
    out.reserve(text.size() + count * (widest + 2));
    long i = start.get_si();
    map_lines_into(out, text, [&](std::string_view line) {
      auto r = std::to_chars(buf, buf + sizeof buf, i++);
      const std::size_t len = static_cast<std::size_t>(r.ptr - buf);
      if (len < 3) out.append(3 - len, ' ');
      out.append(buf, len);
      out.append(". ");
      out.append(line);
    });
    return out;
  }
  // Numbers beyond the machine's integers: each is written in full, and the
  // first one past 4300 digits ends the operation.
  out.reserve(text.size());
  Integer i = start;
  map_lines_into(out, text, [&](std::string_view line) {
    std::string number = to_decimal(i);
    ++i;
    if (number.size() < 3) out.append(3 - number.size(), ' ');
    out.append(number);
    out.append(". ");
    out.append(line);
  });
  return out;
}

std::string remove_line_numbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  map_lines_into(out, text, [&](std::string_view line) {
    out.append(line.substr(number_prefix_length(line)));
  });
  return out;
}

std::string extract_nth_lines(std::string_view text, const Integer& n) {
  if (n == 0) throw Failure("Extract every: the step must not be zero");
  if (n < 0) throw Failure("Extract every: the step must be a positive number");
  // A step past the number of lines keeps the first line only, as any such step does.
  const auto step = static_cast<std::size_t>(
      clamp(n, 1, static_cast<long>(std::min<std::size_t>(line_count(text), 1ull << 62))));
  std::string out;
  out.reserve(text.size() / step + 64);
  std::size_t k = 0;
  bool first = true;
  for_each_line(text, [&](std::string_view line) {
    if (k++ % step != 0) return;
    if (!first) out.push_back('\n');
    first = false;
    out.append(line);
  });
  return out;
}

std::string remove_specific_line_ranges(std::string_view text, const Integer& start_line,
                                        const Integer& end_line) {
  if (start_line > end_line) return std::string(text);
  std::vector<std::string_view> lines = split_lines(text);
  const auto c = static_cast<long>(lines.size());
  // Clamped as the steps say; the outer bounds only keep the values in range.
  const long s = clamp(start_line, 1, c + 1);
  const long e = clamp(end_line, 0, c);
  std::vector<std::string_view> kept;
  kept.reserve(lines.size());
  kept.insert(kept.end(), lines.begin(), lines.begin() + (s - 1));
  kept.insert(kept.end(), lines.begin() + std::max(e, s - 1), lines.end());
  return join_lines(kept);
}

std::string run_add_line_numbers(std::string_view input, const Options& o) {
  return add_line_numbers(input, o.digits("start_num_entry", 1));
}
std::string run_remove_line_numbers(std::string_view input, const Options&) {
  return remove_line_numbers(input);
}
std::string run_extract_nth_lines(std::string_view input, const Options& o) {
  return extract_nth_lines(input, o.digits("nth_entry", 2));
}
std::string run_remove_line_ranges(std::string_view input, const Options& o) {
  return remove_specific_line_ranges(input, o.digits("start_line_entry", 1),
                                     o.digits("end_line_entry", 10));
}

}  // namespace gw::lines
