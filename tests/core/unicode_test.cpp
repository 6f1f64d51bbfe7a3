/*
 * Checks the Unicode character properties, case mappings, canonical decomposition and name lookup
 * against expected values written out here, and the decimal digit limit in integer parsing and
 * printing. The append functions add the mapping of one code point to a string the caller
 * supplies, whereas to_upper, to_lower and nfd take whole strings. One test reads its expected
 * values from the system's SpecialCasing.txt and is skipped when that file can't be opened. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/formats/integer.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace {

namespace u = gw::unicode;

TEST(Unicode, CategoriesAndDigits) {
  EXPECT_EQ(u::general_category(U'A'), u::Category::Lu);
  EXPECT_EQ(u::general_category(0x01C5), u::Category::Lt);
  EXPECT_EQ(u::general_category(0x0301), u::Category::Mn);
  EXPECT_EQ(u::general_category(0x2167), u::Category::Nl);
  EXPECT_EQ(u::general_category(0x1F600), u::Category::So);
  EXPECT_EQ(u::general_category(0xE000), u::Category::Co);
  // U+0378 is unassigned, so this holds only while the Unicode version behind the tables leaves it
  // so.
  EXPECT_EQ(u::general_category(0x0378), u::Category::Cn);
  EXPECT_TRUE(u::is_word_char(U'_'));
  EXPECT_TRUE(u::is_word_char(0x00B2));   // superscript two: No
  EXPECT_FALSE(u::is_word_char(0x0301));  // combining acute: Mn
  EXPECT_EQ(u::decimal_digit_value(0x0663), 3);
  EXPECT_EQ(u::decimal_digit_value(0xFF19), 9);
  EXPECT_EQ(u::decimal_digit_value(0x1D7D8), 0);  // mathematical double-struck zero
  // Superscript two and circled one carry a digit value but are not decimal digits (Nd), hence -1
  // rather than 2 or 1.
  EXPECT_EQ(u::decimal_digit_value(0x00B2), -1);
  EXPECT_EQ(u::decimal_digit_value(0x2460), -1);
  EXPECT_EQ(u::numeric_type(0x00B2), u::NumericType::Digit);
  EXPECT_EQ(u::numeric_type(0x2155), u::NumericType::Numeric);
  EXPECT_EQ(u::numeric_type(U'x'), u::NumericType::None);
  EXPECT_TRUE(u::is_cased(0x02B0));           // modifier letter small h: Other_Lowercase
  EXPECT_FALSE(u::is_cased(0x01BB));
  EXPECT_TRUE(u::is_case_ignorable(U'\''));
  EXPECT_TRUE(u::is_case_ignorable(0x0301));
  EXPECT_FALSE(u::is_case_ignorable(U'a'));
}

TEST(Unicode, FullCaseMappingsChangeLength) {
  EXPECT_EQ(u::to_upper("stra\u00DFe \uFB01"), "STRASSE FI");
  EXPECT_EQ(u::to_lower("\u0130"), "i\u0307");
  EXPECT_EQ(u::to_upper("\u0149"), "\u02BCN");
  std::string title;
  // Each call sees one character and no word around it, so even the letters in the middle come out
  // in title case: U+01C6 and U+01C4 both give U+01C5.
  for (char32_t c : {U'\u01C6', U'\u00DF', U'\uFB01', U'a', U'\u01C4'}) u::append_title(title, c);
  EXPECT_EQ(title, "\u01C5Ss" "Fi" "A\u01C5");
  // No language-specific rules: dotless and dotted i map as in the root locale.
  EXPECT_EQ(u::to_upper("i\u0131"), "II");
  EXPECT_EQ(u::to_lower("I"), "i");
}

// Full case folding, as a case-blind search compares: length-changing
// folds, no Turkic rule, and the forms that lower-casing leaves apart.
TEST(Unicode, FullCaseFolding) {
  const auto fold = [](char32_t c) {
    std::string out;
    u::append_fold(out, c);
    return out;
  };
  const struct {
    char32_t c;
    const char* folded;
  } cases[] = {
      {U'A', "a"},           {U'z', "z"},
      {0x00DF, "ss"},        // ß
      {0x1E9E, "ss"},        // capital sharp s
      {0x0130, "i\u0307"},   // İ: i and a combining dot above
      {0x0131, "\u0131"},    // dotless ı stays itself
      {0x03C2, "\u03C3"},    // final sigma folds with σ (lower-casing keeps it)
      {0x212A, "k"},         // the Kelvin sign
      {0xFB03, "ffi"},       // the ffi ligature
      {0x1F600, "\U0001F600"},
  };
  for (const auto& c : cases) EXPECT_EQ(fold(c.c), c.folded) << std::hex << static_cast<unsigned>(c.c);
}

TEST(Unicode, FinalSigma) {
  struct Case {
    std::string_view in, out;
  };
  // In the first word the sigmas are letters 4, 5 and 8. Only the eighth has a cased letter before
  // it and none after, so it alone becomes U+03C2.
  const Case cases[] = {
      {"\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3", "\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C2"},
      {"\u03A3", "\u03C3"},                       // nothing cased before
      {"A\u03A3 B", "a\u03C2 b"},
      {"A\u03A3B", "a\u03C3b"},                   // cased after
      {"A\u03A3'", "a\u03C2'"},                   // case-ignorable skipped after
      {"A'\u03A3", "a'\u03C2"},                   // and before
      {"A\u03A3'b", "a\u03C3'b"},
      {"1\u03A3", "1\u03C3"},
  };
  for (const auto& c : cases) EXPECT_EQ(u::to_lower(c.in), c.out) << c.in;
}

TEST(Unicode, CanonicalDecomposition) {
  EXPECT_EQ(u::nfd("\u00E9"), "e\u0301");
  // Decomposition repeats until nothing more splits: U+1E69 gives U+1E63 U+0307, then U+1E63 gives
  // s U+0323. The dot below stays ahead of the dot above, as canonical order demands.
  EXPECT_EQ(u::nfd("\u1E69"), "s\u0323\u0307");
  EXPECT_EQ(u::nfd("\uAC00"), "\u1100\u1161");
  EXPECT_EQ(u::nfd("\uFB01"), "\uFB01");  // compatibility only: unchanged
  std::string lone;
  gw::append_utf8(lone, 0xDC00);
  EXPECT_EQ(u::nfd("a" + lone + "\u00C5"), "a" + lone + "A\u030A");
}

TEST(Unicode, CharacterNames) {
  EXPECT_EQ(u::char_from_name("LATIN SMALL LETTER E WITH ACUTE"), 0xE9);
  EXPECT_EQ(u::char_from_name("GRINNING FACE"), 0x1F600);
  EXPECT_EQ(u::char_from_name("NOT A NAME"), -1);
}

// Cross-check of the unconditional special casings against the Unicode data files.
TEST(Unicode, SpecialCasingMatchesTheDataFile) {
  std::ifstream f("/usr/share/unicode/SpecialCasing.txt");
  if (!f) GTEST_SKIP() << "unicode-data is not installed";
  // Turns a field of hex code points separated by spaces into UTF-8: "0053 0073" becomes "Ss", and
  // a blank field becomes an empty string.
  auto parse = [](const std::string& field) {
    std::istringstream s(field);
    std::string out, hex;
    while (s >> hex) gw::append_utf8(out, static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
    return out;
  };
  int checked = 0;
  for (std::string line; std::getline(f, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream s(line);
    for (std::string field; std::getline(s, field, ';');) fields.push_back(field);
    if (fields.size() < 5) continue;
    // Without a condition the fifth field is just the start of the trailing comment, so cutting at
    // '#' leaves only spaces. For U+03A3 it holds Final_Sigma, and the line is skipped because a
    // single code point has no context to test.
    std::string condition = fields[4].substr(0, fields[4].find('#'));
    if (condition.find_first_not_of(' ') != std::string::npos) continue;  // conditional
    char32_t c = static_cast<char32_t>(std::stoul(fields[0], nullptr, 16));
    std::string lower, title, upper;
    u::append_lower(lower, c);
    u::append_title(title, c);
    u::append_upper(upper, c);
    EXPECT_EQ(lower, parse(fields[1])) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(title, parse(fields[2])) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(upper, parse(fields[3])) << std::hex << static_cast<unsigned>(c);
    ++checked;
  }
  // Keeps the test from passing emptily if the file's layout changes and every line is skipped.
  EXPECT_GT(checked, 100);
}

TEST(Integer, TheDigitLimitHasOneHome) {
  EXPECT_EQ(*gw::parse_decimal_digits("\u0661\u0662"), 12);
  EXPECT_FALSE(gw::parse_decimal_digits("").has_value());
  EXPECT_FALSE(gw::parse_decimal_digits("1a").has_value());
  // Too many digits throw, while empty or malformed text returns no value, so callers have two
  // kinds of failure to handle.
  EXPECT_THROW(gw::parse_decimal_digits(std::string(4301, '1')), gw::DigitLimitExceeded);
  gw::Integer big = *gw::parse_decimal_digits(std::string(4300, '9'));
  EXPECT_EQ(gw::to_decimal(big).size(), 4300u);
  EXPECT_EQ(gw::to_decimal(-big).size(), 4301u);  // the sign is not a digit
  // big is 10^4300 - 1, the largest value with 4300 digits; adding 1 makes it 4301 digits long.
  EXPECT_THROW(gw::to_decimal(big + 1), gw::DigitLimitExceeded);
  EXPECT_FALSE(gw::exceeds_decimal_limit(gw::Integer(0)));
  EXPECT_EQ(*gw::parse_ascii_base("fF", 16), 255);
  EXPECT_FALSE(gw::parse_ascii_base("8", 8).has_value());
  // 5000 hex digits make a number of about 6021 decimal digits, so it parses but is over the limit
  // for decimal output.
  gw::Integer huge = *gw::parse_ascii_base(std::string(5000, 'f'), 16);  // no limit on hex
  EXPECT_TRUE(gw::exceeds_decimal_limit(huge));
}

}  // namespace
