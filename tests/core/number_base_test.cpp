/*
 * Checks the conversions between decimal and hexadecimal or octal text, in both directions. Each
 * converter works line by line: a line that is no numeral becomes a marker with its trimmed text,
 * and the other lines still convert. A numeral beyond the 4300-digit limit instead refuses the
 * whole input, which result_or_refusal turns into a string that can be compared. GMP values supply
 * the expected results where the numbers are too long to write out.
 */
#include "core/operations/encoding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats/integer.hpp"
#include "refusal_support.hpp"

namespace {

using namespace gw::encoding;
using gw::test::result_or_refusal;

struct Case {
  std::string input;
  std::string expected;
};

// Digits of several scripts are read, but the only sign taken is a leading ASCII minus, and zero
// drops it. 18446744073709551616 is 2 to the power 64, so results must not be held in 64 bits.
// Some literals are split because a hex escape would otherwise swallow the digits after it.
TEST(DecimalToHex, ConvertsLineByLineAndMarksTheRest) {
  const std::vector<Case> cases = {
      {"255\n-1\nabc\n\n0", "0xff\n-0x1\nInvalid number: abc\nInvalid number: \n0x0"},
      {" \t42 \t", "0x2a"},
      {"+5\n1,000\n0xFF\n1.5", "Invalid number: +5\nInvalid number: 1,000\nInvalid number: 0xFF\nInvalid number: 1.5"},
      {"\xD9\xA4\xD9\xA2", "0x2a"},                  // Arabic-Indic 42
      {"-\xEF\xBC\x94\xEF\xBC\x92", "-0x2a"},        // fullwidth, negative
      {"\xE0\xA5\xAA\xE0\xA5\xA8", "0x2a"},          // Devanagari 42
      {"007\n-0\n-000", "0x7\n0x0\n0x0"},
      {"42\n", "0x2a\nInvalid number: "},
      {"  abc  \n \n- 5\n--5\n-\n5-\n1_000\n\xC2\xB2", "Invalid number: abc\nInvalid number: \nInvalid number: - 5\n"
       "Invalid number: --5\nInvalid number: -\nInvalid number: 5-\nInvalid number: 1_000\nInvalid number: \xC2\xB2"},
      {"\xE3\x80\x80" "255\xC2\xA0\r\n16", "0xff\n0x10"},  // every whitespace character is trimmed
      {"9999999999999999999", "0x8ac7230489e7ffff"},
      {"18446744073709551615", "0xffffffffffffffff"},
      {"18446744073709551616\n-18446744073709551616", "0x10000000000000000\n-0x10000000000000000"},
      {"000000000000000000000000255", "0xff"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_to_hex(c.input), c.expected) << c.input;
}

// The sign goes before the prefix: -8 gives -0o10.
TEST(DecimalToOctal, WritesPrefixAndSign) {
  const std::vector<Case> cases = {
      {"8\n-8\n0", "0o10\n-0o10\n0o0"},
      {"abc\n", "Invalid number: abc\nInvalid number: "},
      {"18446744073709551615", "0o1777777777777777777777"},
      {"-18446744073709551616", "-0o2000000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(decimal_to_octal(c.input), c.expected) << c.input;
}

// One prefix is dropped before the digits are checked, and the marker shows what is left: "0x0x1"
// reports "0x1". A leading minus hides the prefix, so "-0x1F" is reported whole.
TEST(HexToDecimal, TakesOnePrefixAndAsciiHexDigits) {
  const std::vector<Case> cases = {
      {"ff\n0XfF\n0x00ff", "255\n255\n255"},
      {"0x0x1\nFF FF\n-ff\n0x", "Invalid hex: 0x1\nInvalid hex: FF FF\nInvalid hex: -ff\nInvalid hex: "},
      {"-0x1F", "Invalid hex: -0x1F"},
      {"0xZZ", "Invalid hex: ZZ"},
      {" 0x1A \n\n", "26\nInvalid hex: \nInvalid hex: "},
      {"\xEF\xBC\x91", "Invalid hex: \xEF\xBC\x91"},  // fullwidth 1 is no hex digit
      {"0", "0"},
      {"ffffffffffffffff", "18446744073709551615"},
      {"10000000000000000", "18446744073709551616"},
      {"0000000000000000000000001", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(hex_to_decimal(c.input), c.expected) << c.input;
}

// "0x7" is reported whole because just the octal prefix is stripped. 0o17 is 8 + 7 = 15.
TEST(OctalToDecimal, TakesOnePrefixAndOctalDigits) {
  const std::vector<Case> cases = {
      {"0o17\n17\n0O7", "15\n15\n7"},
      {"8\n0x7", "Invalid octal: 8\nInvalid octal: 0x7"},
      {"0o\n", "Invalid octal: \nInvalid octal: "},
      {"1777777777777777777777", "18446744073709551615"},
      {"2000000000000000000000", "18446744073709551616"},
  };
  for (const auto& c : cases) EXPECT_EQ(octal_to_decimal(c.input), c.expected) << c.input;
}

TEST(NumberBases, ConvertDecimalNumeralsUpTo4300Digits) {
  const std::string digits4300(4300, '9');
  gw::Integer value(digits4300, 10);
  EXPECT_EQ(decimal_to_hex(digits4300), "0x" + value.get_str(16));
  EXPECT_EQ(decimal_to_octal("-" + digits4300), "-0o" + value.get_str(8));
  EXPECT_EQ(result_or_refusal([&] { return decimal_to_hex("1\n" + digits4300 + "9\nabc"); }),
            "Error: Invalid decimal input");
  // The decimal limit counts digits as written, so 4301 zeros are refused although their value is
  // 0.
  EXPECT_EQ(result_or_refusal([] { return decimal_to_octal(std::string(4301, '0')); }),
            "Error: Invalid decimal input");
  // Only numbers count: a long line that is no number gets its marker.
  EXPECT_EQ(decimal_to_hex(digits4300 + "9x"), "Invalid number: " + digits4300 + "9x");
}

// For hexadecimal and octal input the limit applies to the decimal result. 10 to the power 4300 is
// the smallest value with 4301 digits, and one less is 4300 nines, so the two values sit on either
// side of the limit.
TEST(NumberBases, WriteDecimalFormsUpTo4300Digits) {
  gw::Integer largest, too_large;
  mpz_ui_pow_ui(too_large.get_mpz_t(), 10, 4300);
  largest = too_large - 1;
  EXPECT_EQ(hex_to_decimal("0x" + largest.get_str(16)), std::string(4300, '9'));
  EXPECT_EQ(result_or_refusal([&] { return hex_to_decimal("ff\n" + too_large.get_str(16)); }),
            "Error: Invalid hexadecimal input");
  EXPECT_EQ(octal_to_decimal(largest.get_str(8)), std::string(4300, '9'));
  EXPECT_EQ(result_or_refusal([&] { return octal_to_decimal("0o" + too_large.get_str(8) + "\n7"); }),
            "Error: Invalid octal input");
  // Hexadecimal numerals have no limit of their own: leading zeros are free.
  EXPECT_EQ(hex_to_decimal(std::string(10000, '0') + "ff"), "255");
}

// 7 to the power 3000 has 2536 decimal digits, far beyond machine integers yet within the limit.
TEST(NumberBases, RoundTripLargeValues) {
  gw::Integer v;
  mpz_ui_pow_ui(v.get_mpz_t(), 7, 3000);
  const std::string decimal = v.get_str(10);
  EXPECT_EQ(hex_to_decimal(decimal_to_hex(decimal)), decimal);
  EXPECT_EQ(octal_to_decimal(decimal_to_octal(decimal)), decimal);
}

}  // namespace
