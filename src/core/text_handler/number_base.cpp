/*
 * Converts whole numbers line by line between decimal and hexadecimal or octal. Each direction
 * hands convert_lines a callback that appends one line's result, while convert_lines does the
 * splitting, the stripping and the turning of a digit-limit exception into a refusal. Both
 * callbacks try a machine-word parse first and fall back to larger integers; a line that neither
 * parse accepts is echoed behind a marker.
 */
#include "core/text_handler/number_base.hpp"

#include <algorithm>
#include <cstring>

#include "core/integer.hpp"
#include "core/refusal.hpp"
#include "core/text.hpp"

namespace gw::number_base {

namespace {

// Converts each line (as split_lines cuts them) with `convert`, which appends
// the line's result; joins the results with LF. A number past the decimal
// limit refuses the whole text with `Limit`.
template <RefusalKind Limit, typename Convert>
std::string convert_lines(std::string_view text, Convert convert) {
  // Reserved, not touched: the pages that stay unused cost nothing. Every
  // result line is at most a quarter longer than its input plus a marker.
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  std::string out;
  // Hexadecimal to decimal grows most, by about 1.204 digits per digit, which the added quarter
  // covers. The 24 per line leave room for a line break and the longest marker, the 16 characters
  // of "Invalid number: ".
  out.reserve(text.size() + text.size() / 4 + lines * 24);
  try {
    map_lines_into(out, text, [&](std::string_view line) {
      convert(out, strip_ws(line));
    });
  } catch (const DigitLimitExceeded&) {
    // Leaving by exception drops `out`, so lines already converted are never returned as a partial
    // result.
    throw refusal<Limit>();
  }
  return out;
}

std::string from_decimal(std::string_view text, int base, std::string_view prefix) {
  return convert_lines<RefusalKind::InvalidDecimal>(text, [&](std::string& out, std::string_view line) {
    std::string_view digits = line;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (auto word = parse_ascii_word(digits, 10)) {
      // The sign goes before the prefix and is dropped for zero: "-10" in octal becomes "-0o12",
      // while "-0" becomes "0o0".
      if (negative && *word != 0) out.push_back('-');
      out.append(prefix);
      append_in_base(out, *word, base);
      return;
    }
    // No word means either too large or not a number, so only this second parse can decide that
    // the line is invalid.
    auto value = parse_decimal_digits(digits);
    if (!value) {
      out.append("Invalid number: ").append(line);
      return;
    }
    if (negative && *value != 0) out.push_back('-');
    out.append(prefix).append(to_base(abs(*value), base));
  });
}

template <RefusalKind Limit>
std::string to_decimal_lines(std::string_view text, int base, char prefix_letter, std::string_view marker) {
  return convert_lines<Limit>(text, [&](std::string& out, std::string_view line) {
    // `| 0x20` folds an ASCII capital to lower case, so prefix_letter must be lower case: "0X1F"
    // is cut to "1F" and gives 31. The cut changes `line` itself, so the marker below echoes the
    // text without its prefix.
    if (line.size() >= 2 && line[0] == '0' && (line[1] | 0x20) == prefix_letter) line.remove_prefix(2);
    if (auto word = parse_ascii_word(line, base)) {
      append_in_base(out, *word, 10);
      return;
    }
    auto value = parse_ascii_base(line, base);
    if (!value) {
      out.append(marker).append(line);
      return;
    }
    out.append(to_decimal(*value));
  });
}

}  // namespace

std::string decimal_to_hex(std::string_view text) { return from_decimal(text, 16, "0x"); }
std::string decimal_to_octal(std::string_view text) { return from_decimal(text, 8, "0o"); }

std::string hex_to_decimal(std::string_view text) {
  return to_decimal_lines<RefusalKind::InvalidHexadecimal>(text, 16, 'x', "Invalid hex: ");
}

std::string octal_to_decimal(std::string_view text) {
  return to_decimal_lines<RefusalKind::InvalidOctal>(text, 8, 'o', "Invalid octal: ");
}

std::string run_decimal_to_hex(std::string_view input, const Options&) { return decimal_to_hex(input); }
std::string run_hex_to_decimal(std::string_view input, const Options&) { return hex_to_decimal(input); }
std::string run_decimal_to_octal(std::string_view input, const Options&) { return decimal_to_octal(input); }
std::string run_octal_to_decimal(std::string_view input, const Options&) { return octal_to_decimal(input); }

}  // namespace gw::number_base
