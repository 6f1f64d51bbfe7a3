/*
 * Sorts lines by numeric value or by length, and filters them by a literal pattern, each either
 * over a whole text or as piecewise work. A numeric sort reads every stripped line with
 * NumberReader, splits the lines into numbers, NaNs and the rest, and writes the three groups in
 * that order. The piecewise sorts hand sorted_lines_work the whole-text sort together with a key
 * function, and the two must agree on the order or the merged result would not be sorted. Lines
 * are held as views into the input text, which has to outlive each sort.
 */
#include "core/operations/sorting.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "core/job.hpp"
#include "core/operations/external_sort.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::sorting {

namespace {

// Gives the digit's value, or a negative number for anything else; run() tests only the sign.
// ASCII is settled here without a Unicode lookup.
int digit_value(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') ? static_cast<int>(c - '0') : -1;
  return unicode::decimal_digit_value(c);
}

// Only `s` is folded, so `lower_word` must already be in lower case.
bool equals_ignoring_ascii_case(std::string_view s, std::string_view lower_word) {
  if (s.size() != lower_word.size()) return false;
  for (std::size_t k = 0; k < s.size(); ++k) {
    char c = s[k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != lower_word[k]) return false;
  }
  return true;
}

// Reads number lines into ASCII for std::from_chars, reusing one buffer.
class NumberReader {
 public:
  // Expects a stripped line: a blank at either end makes it no number. The numeral is rewritten
  // into buf_ as plain ASCII, because std::from_chars knows neither other scripts' digits nor
  // underscores.
  std::optional<double> read(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::string_view rest = s.substr(i);
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (equals_ignoring_ascii_case(rest, "inf") || equals_ignoring_ascii_case(rest, "infinity"))
      return negative ? -kInf : kInf;
    // A sign before nan is accepted and dropped.
    if (equals_ignoring_ascii_case(rest, "nan")) return std::numeric_limits<double>::quiet_NaN();

    buf_.clear();
    // std::from_chars takes a leading minus but no plus, so a plus is left out of the buffer.
    if (negative) buf_.push_back('-');
    s_ = s;
    i_ = i;
    // The decimal exponent of the leading non-zero digit, for values out of range.
    long long lead = 0;
    bool nonzero = false;
    std::size_t integer_digits = 0, fraction_digits = 0;
    if (!run(integer_digits)) return std::nullopt;
    // The run just read is the tail of buf_. Each digit after the first non-zero one raises the
    // exponent: "00123" gives lead 2.
    for (std::size_t k = buf_.size() - integer_digits; k < buf_.size(); ++k) {
      if (nonzero) ++lead;
      else if (buf_[k] != '0') nonzero = true;
    }
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      buf_.push_back('.');
      if (!run(fraction_digits)) return std::nullopt;
      // Without a non-zero integer digit, each place down to the first non-zero one lowers the
      // exponent: "0.001" gives lead -3.
      for (std::size_t k = buf_.size() - fraction_digits; !nonzero && k < buf_.size(); ++k) {
        --lead;
        if (buf_[k] != '0') nonzero = true;
      }
    }
    // Turns down an empty line and a lone point, while "5." and ".5" pass.
    if (integer_digits == 0 && fraction_digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      buf_.push_back('e');
      bool exponent_negative = false;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) {
        exponent_negative = s_[i_] == '-';
        buf_.push_back(s_[i_++]);
      }
      const std::size_t first = buf_.size();
      std::size_t exponent_digits = 0;
      if (!run(exponent_digits) || exponent_digits == 0) return std::nullopt;
      // The cap keeps a very long exponent from overflowing, and is still far beyond the range of
      // a double.
      for (std::size_t k = first; k < buf_.size(); ++k)
        exponent = std::min(exponent * 10 + (buf_[k] - '0'), 1'000'000'000'000LL);
      if (exponent_negative) exponent = -exponent;
    }
    // Anything left over, as in "12 kg", means the line is not a number.
    if (i_ != s_.size()) return std::nullopt;

    double value = 0;
    auto r = std::from_chars(buf_.data(), buf_.data() + buf_.size(), value,
                             std::chars_format::general);
    // from_chars reports too large and too small alike and leaves `value` unset, so the decimal
    // exponent tells them apart: "1e400" gives 0 + 400 and becomes infinite, "0.001e-400" gives -3
    // - 400 and becomes zero.
    if (r.ec == std::errc::result_out_of_range) {
      const bool overflow = nonzero && lead + exponent > 0;
      value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
      if (negative) value = -value;
    } else if (r.ec != std::errc() || r.ptr != buf_.data() + buf_.size()) {
      return std::nullopt;
    }
    return value;
  }

 private:
  // A digit run at the cursor, copied as ASCII digits: Nd digits of any script
  // with single underscores between two digits. False for a misplaced
  // underscore; an empty run is not an error here.
  bool run(std::size_t& digits) {
    digits = 0;
    while (i_ < s_.size()) {
      // Decoding moves `j` ahead; i_ follows only once the character is accepted, so the cursor
      // stops right at the first character that is not part of the run.
      std::size_t j = i_;
      const char32_t c = next_code_point(s_, j);
      const int d = digit_value(c);
      if (d >= 0) {
        buf_.push_back(static_cast<char>('0' + d));
        ++digits;
        i_ = j;
        continue;
      }
      // "1_000" reads as 1000, while "1__0" and "1_" fail here. A leading underscore ends an empty
      // run instead, and read() then turns the line down.
      if (c == '_' && digits > 0) {
        std::size_t k = j;
        if (k < s_.size() && digit_value(next_code_point(s_, k)) >= 0) {
          // Steps over the underscore only; the next round reads the digit after it.
          i_ = j;
          continue;
        }
        return false;
      }
      break;
    }
    return true;
  }

  // Kept between calls so that its capacity is reused; s_ and i_ are set afresh by each read that
  // gets as far as the digits.
  std::string buf_;
  std::string_view s_;
  std::size_t i_ = 0;
};


// Counts the steps from space to non-space, so runs of spaces and spaces at the ends add nothing:
// " a  b " has 2 words.
std::size_t count_words(std::string_view line) {
  std::size_t words = 0;
  bool in_word = false;
  for (std::size_t i = 0; i < line.size();) {
    const bool space = is_space(next_code_point(line, i));
    if (!space && !in_word) ++words;
    in_word = !space;
  }
  return words;
}

}  // namespace

std::optional<double> parse_number(std::string_view line) { return NumberReader().read(line); }

// NaN compares false with everything, which would break the ordering std::stable_sort relies on,
// so those lines are kept out of `numbers`.
std::string sort_numbers(std::string_view text, bool reverse) {
  std::vector<std::string_view> lines = split_lines(text);
  struct Number {
    double value;
    std::string_view line;
  };
  std::vector<Number> numbers;
  numbers.reserve(lines.size());
  std::vector<std::string_view> nans, others;
  NumberReader reader;
  // A sort's progress can't be told: every step only checks for a stop.
  Pass pass = Pass::quiet(kLineStride);
  for (std::string_view line : lines) {
    pass.at(static_cast<std::size_t>(line.data() - text.data()));
    const std::string_view stripped = strip_ws(line);
    const std::optional<double> value = reader.read(stripped);
    if (!value) others.push_back(stripped);
    else if (std::isnan(*value)) nans.push_back(stripped);
    else numbers.push_back({*value, stripped});
  }
  // Frees the line table before the sort, which may allocate a buffer of its own.
  lines.clear();
  lines.shrink_to_fit();
  // Both directions use a strict comparison, so equal values stay in input order; sorting upwards
  // and then turning the result round would flip them.
  auto sort = [&](auto compare) { std::stable_sort(numbers.begin(), numbers.end(), compare); };
  if (reverse) {
    with_stop_checks([](const Number& a, const Number& b) { return a.value > b.value; }, sort);
  } else {
    with_stop_checks([](const Number& a, const Number& b) { return a.value < b.value; }, sort);
  }
  std::string out;
  out.reserve(text.size());
  bool first = true;
  Pass put_pass = Pass::quiet(64u << 10);
  auto put = [&](std::string_view line) {
    put_pass.at(out.size());
    // A flag rather than a test for empty output: if the first line written is empty, the next one
    // still needs its line feed.
    if (!first) out.push_back('\n');
    first = false;
    out.append(line);
  };
  for (const Number& n : numbers) put(n.line);
  for (std::string_view line : nans) put(line);
  for (std::string_view line : others) put(line);
  return out;
}

// The length is worked out once per line and stored beside it, not again at each comparison.
// Unlike in sort_numbers, the lines are not stripped.
std::string sort_by_length(std::string_view text, bool by_words, bool reverse) {
  std::vector<std::string_view> lines = split_lines(text);
  std::vector<std::pair<std::size_t, std::string_view>> keyed;
  keyed.reserve(lines.size());
  Pass pass = Pass::quiet(kLineStride);
  for (std::string_view line : lines) {
    pass.at(static_cast<std::size_t>(line.data() - text.data()));
    keyed.emplace_back(by_words ? count_words(line) : count_code_points(line), line);
  }
  auto sort = [&](auto compare) { std::stable_sort(keyed.begin(), keyed.end(), compare); };
  if (reverse) {
    with_stop_checks([](const auto& a, const auto& b) { return a.first > b.first; }, sort);
  } else {
    with_stop_checks([](const auto& a, const auto& b) { return a.first < b.first; }, sort);
  }
  // The line table is reused for the sorted order, as it has exactly one slot per key.
  for (std::size_t k = 0; k < keyed.size(); ++k) lines[k] = keyed[k].second;
  return join_lines(lines);
}

// Byte comparison is code point comparison: a UTF-8 pattern can only match
// at a code point boundary.
std::unique_ptr<PieceWork> pattern_filter(std::string_view pattern, Match match, bool keep_matching) {
  // The pattern is copied into the filter because the returned work can outlive the view passed
  // in.
  const auto keep = [pattern = std::string(pattern), keep_matching](auto matches) {
    return kept_lines([=](std::string_view line) { return matches(line, pattern) == keep_matching; });
  };
  // An empty pattern is found in every line by all three tests, so keeping matches then keeps
  // everything and removing them drops everything.
  switch (match) {
    case Match::StartsWith:
      return keep([](std::string_view line, std::string_view p) { return line.starts_with(p); });
    case Match::EndsWith:
      return keep([](std::string_view line, std::string_view p) { return line.ends_with(p); });
    case Match::Contains:
      return keep([](std::string_view line, std::string_view p) { return line.find(p) != std::string_view::npos; });
    case Match::Nothing: break;
  }
  // For Nothing, keeping matches drops every line and removing them keeps every line.
  return keep([](std::string_view, std::string_view) { return false; });
}

// Runs the same work as the piecewise form, so the two can't drift apart.
std::string filter_lines_by_pattern(std::string_view text, std::string_view pattern, Match match,
                                    bool keep_matching) {
  return run_in_one_piece(*pattern_filter(pattern, match, keep_matching), text);
}

namespace {

// The merge key of a line of sort_numbers' output (a stripped line, which
// reads as it did unstripped): numbers first, by value, then NaN, then the
// rest; only the values turn round in reverse, so the direction is in the key.
std::string_view number_key(std::string_view line, bool reverse, std::string& room) {
  const std::optional<double> value = parse_number(line);
  if (!value || std::isnan(*value)) {
    // '\1' for NaN and '\2' for the rest, without the line's text: lines within either group have
    // equal keys and no order among themselves.
    room.assign(1, value ? '\1' : '\2');
    return room;
  }
  // The bits of a double ordered as unsigned numbers: negatives turned
  // over, positives above them; zero has one sign, as it compares.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(*value == 0 ? 0.0 : *value);
  // As an example, -1.0 turns from BFF0... into 400F... and 1.0 from 3FF0... into BFF0..., so the
  // negative one comes first.
  bits = bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
  big_endian_key(reverse ? ~bits : bits, room);
  // The leading zero byte puts every number before the '\1' and '\2' groups, whatever its value
  // bits are, in reverse too.
  room.insert(room.begin(), '\0');
  return room;
}

}  // namespace

// The direction passed on is false even for a reverse sort, as number_key has already turned the
// values over; passing `reverse` would also move the NaN and other lines to the front.
std::unique_ptr<PieceWork> sort_numbers_work(bool reverse, const WorkLimits& limits) {
  return sorted_lines_work([=](std::string_view lines) { return sort_numbers(lines, reverse); },
                           [=](std::string_view line, std::string& room) { return number_key(line, reverse, room); },
                           false, limits);
}

// Here the key is the plain length, so the direction is passed on. The key must count just as
// sort_by_length does.
std::unique_ptr<PieceWork> sort_by_length_work(bool by_words, bool reverse, const WorkLimits& limits) {
  return sorted_lines_work(
      [=](std::string_view lines) { return sort_by_length(lines, by_words, reverse); },
      [=](std::string_view line, std::string& room) {
        return big_endian_key(by_words ? count_words(line) : count_code_points(line), room);
      },
      reverse, limits);
}

}  // namespace gw::sorting
