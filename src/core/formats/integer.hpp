// Integers of unlimited size, with the one limit on decimal numerals:
// no numeral of more than 4300 digits is read, and no number whose decimal
// form would have more than 4300 digits is written.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw {

using Integer = mpz_class;

inline constexpr std::size_t kMaxDecimalDigits = 4300;

// Thrown when a numeral or a result crosses the 4300-digit limit.
class DigitLimitExceeded;

// Reads a numeral made only of decimal digits (general category Nd, any
// script, each worth its digit value). Returns nothing when the text is empty
// or holds anything else. Throws DigitLimitExceeded past 4300 digits.
std::optional<Integer> parse_decimal_digits(std::string_view text);

// The same for a numeral of ASCII digits only.
std::optional<Integer> parse_ascii_decimal(std::string_view text);

// Numerals in base 16 or 8 (ASCII digits, either case for hex); no size limit.
std::optional<Integer> parse_ascii_base(std::string_view text, int base);

// Decimal form; throws DigitLimitExceeded when it would pass 4300 digits.
std::string to_decimal(const Integer& value);

// Form in base 16 (lower case) or 8, without prefix or sign handling beyond "-".
std::string to_base(const Integer& value, int base);

// Whether the decimal form of |value| has more than 4300 digits.
bool exceeds_decimal_limit(const Integer& value);

// The description of a 4300-digit failure, for operations that turn it into text.
std::string digit_limit_message();

// Whether a decimal numeral of `digit_count` digits, leading zeros counted,
// may be read. For code that scans digit runs itself.
constexpr bool within_decimal_limit(std::size_t digit_count) {
  return digit_count <= kMaxDecimalDigits;
}

// Machine-word fast paths: most numbers in a column fit in 64 bits, and
// going through GMP for each costs an allocation per number.
//
// The value of a numeral of ASCII digits in base 10, 16 (either case) or 8,
// when it is one and its digits after the leading zeros certainly fit in 64
// bits (at most 19, 16 or 21 of them), and, in base 10, when the numeral is
// within the decimal limit. Nothing otherwise: the caller then takes the
// general path, which tells a bad numeral from a big or over-long one.
std::optional<std::uint64_t> parse_ascii_word(std::string_view text, int base);

// Appends `value` in base 10, 16 (lower case) or 8, without leading zeros.
void append_in_base(std::string& out, std::uint64_t value, int base);

}  // namespace gw

#include "core/failure.hpp"

namespace gw {
class DigitLimitExceeded : public Failure {
 public:
  DigitLimitExceeded() : Failure(digit_limit_message()) {}
};
}  // namespace gw
