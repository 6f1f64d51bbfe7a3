/*
 * Converts between numerals and integers, in two tiers. The general parsers check each character
 * themselves before GMP sees the text, so signs, spaces and stray letters give nothing instead of
 * reaching GMP's own syntax. The word functions do the same work in plain 64-bit arithmetic, and a
 * caller falls back to the general parsers when the word parser returns nothing.
 */
#include "core/formats/integer.hpp"

#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw {

namespace {

// ASCII only, whatever the C locale says (a window toolkit may set it).
int ascii_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Above any base used here, so the single test against the base refuses both non-digits and
  // digits too large for it, such as '8' in octal.
  return 99;
}
}  // namespace

std::string digit_limit_message() {
  return "Integer has more than 4300 decimal digits (the limit is 4300)";
}

std::optional<Integer> parse_ascii_decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  // Tested after the characters, so an over-long text with a bad character returns nothing rather
  // than throwing.
  if (text.size() > kMaxDecimalDigits) throw DigitLimitExceeded();
  return Integer(std::string(text), 10);
}

std::optional<Integer> parse_decimal_digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = next_code_point(text, i);
    int d = unicode::decimal_digit_value(c);
    if (d < 0) return std::nullopt;
    ascii.push_back(static_cast<char>('0' + d));
  }
  // Counts digits, not bytes of `text`: a digit outside ASCII takes several bytes there but one
  // here.
  if (ascii.size() > kMaxDecimalDigits) throw DigitLimitExceeded();
  return Integer(ascii, 10);
}

std::optional<Integer> parse_ascii_base(std::string_view text, int base) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (ascii_digit_value(c) >= base) return std::nullopt;
  return Integer(std::string(text), base);
}

bool exceeds_decimal_limit(const Integer& value) {
  // mpz_sizeinbase may overstate by one: confirm near the boundary.
  std::size_t estimate = mpz_sizeinbase(value.get_mpz_t(), 10);
  if (estimate <= kMaxDecimalDigits) return false;
  // An estimate of 4302 means at least 4301 digits; only 4301 is ambiguous and worth the full
  // conversion.
  if (estimate > kMaxDecimalDigits + 1) return true;
  // Drops the sign, which would otherwise count as a digit.
  Integer magnitude = abs(value);
  return magnitude.get_str(10).size() > kMaxDecimalDigits;
}

std::string to_decimal(const Integer& value) {
  if (exceeds_decimal_limit(value)) throw DigitLimitExceeded();
  return value.get_str(10);
}

std::string to_base(const Integer& value, int base) { return value.get_str(base); }

std::optional<std::uint64_t> parse_ascii_word(std::string_view text, int base) {
  // The largest counts that cannot overflow: 19 nines stay below 2^64, 16 hex digits fill 64 bits,
  // 21 octal digits take 63.
  const std::size_t max_digits = base == 10 ? 19 : base == 16 ? 16 : 21;
  // A decimal numeral past the limit is refused by the general path, however
  // small the value its leading zeros hide.
  if (text.empty() || (base == 10 && !within_decimal_limit(text.size()))) return std::nullopt;
  // The last digit is kept, so "000" reads as 0.
  std::size_t i = 0;
  while (i + 1 < text.size() && text[i] == '0') ++i;
  if (text.size() - i > max_digits) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    int d = ascii_digit_value(text[i]);
    if (d >= base) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
  }
  return value;
}

void append_in_base(std::string& out, std::uint64_t value, int base) {
  // The longest form is 22 octal digits.
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  if (base == 16) {
    do {
      *--p = "0123456789abcdef"[value & 15u];
      value >>= 4;
    } while (value != 0);
  } else if (base == 8) {
    do {
      *--p = static_cast<char>('0' + (value & 7u));
      value >>= 3;
    } while (value != 0);
  } else {
    do {
      *--p = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
  }
  out.append(p, end);
}

}  // namespace gw
