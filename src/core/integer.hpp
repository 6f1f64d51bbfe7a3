// Integers of unlimited size, with the one limit on decimal numerals:
// no numeral of more than 4300 digits is read, and no number whose decimal
// form would have more than 4300 digits is written.
#pragma once

#include <gmpxx.h>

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

}  // namespace gw

#include "core/failure.hpp"

namespace gw {
class DigitLimitExceeded : public Failure {
 public:
  DigitLimitExceeded() : Failure(digit_limit_message()) {}
};
}  // namespace gw
