/*
 * Checks four text operations against fixed inputs and expected outputs: removing diacritics,
 * checking bracket balance, comparing two texts line by line and keeping palindromic lines. Tests
 * either call the gw::special functions directly or go through run(), which selects an operation
 * by its display name and so covers the report wording too. remove_diacritics is also compared
 * with reference(), a second implementation built on ICU, over nearly the whole code point range
 * and over long random texts. The tests share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <random>
#include <string>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/text/text.hpp"
#include "core/operations/special.hpp"

namespace {

namespace s = gw::special;
using Lines = std::vector<std::string>;

// Passes an empty option set and keeps just the output field, so a renamed operation shows up here
// as a wrong output.
std::string run(const std::string& operation, const std::string& input) {
  return gw::run_cycle(operation, {}, input).output;
}

std::string lone(char32_t surrogate) {
  std::string out;
  gw::append_utf8(out, surrogate);
  return out;
}

// --- Remove Diacritics ------------------------------------------------------

TEST(RemoveDiacritics, Examples) {
  // Each output is the canonical decomposition with the nonspacing marks (Mn) taken out. What
  // decomposes without such marks therefore still changes: U+212B ends as plain A, and a Hangul
  // syllable ends as its separate jamo.
  struct Case { std::string input, output; };
  const std::vector<Case> cases = {
      {"\u00C5str\u00F6m, caf\u00E9, S\u00E3o Paulo", "Astrom, cafe, Sao Paulo"},
      {"\u00C9\u00F1\u1EBF", "Ene"},                                 // É ñ ế (two marks)
      {"\u00F8\u0142\u00DF\u0111", "\u00F8\u0142\u00DF\u0111"},      // no decomposition
      {"\uFB01\u00BD", "\uFB01\u00BD"},                              // compatibility only
      {"\uD55C", "\u1112\u1161\u11AB"},                              // Hangul: conjoining jamo
      {"\u212B\u2126", "A\u03A9"},
      {"\u05E9\u05B8\u05C1", "\u05E9"},                              // Hebrew points go
      {"\u0915\u094D", "\u0915"},                                    // Devanagari virama goes
      {"\u0915\u093E", "\u0915\u093E"},                              // spacing mark (Mc) stays
      {"\u2764\uFE0F", "\u2764"},                                    // variation selector goes
      {"a\u20DD", "a\u20DD"},                                        // enclosing mark (Me) stays
      {"e\u0301\u0316x", "ex"},
      // Canonical reordering applies to the marks that stay: stem (216) before dot (226).
      {"x\U0001D16D\U0001D165", "x\U0001D165\U0001D16D"},
      {"a\r\nb\n\t\u00A0\u2028", "a\r\nb\n\t\u00A0\u2028"},
      {"\u0301", ""},
  };
  // Streaming the input into the assertion tells which row of the table failed.
  for (const Case& c : cases) EXPECT_EQ(s::remove_diacritics(c.input), c.output) << c.input;
}

TEST(RemoveDiacritics, LoneSurrogatesStayApart) {
  // A high and a low surrogate side by side must not merge into one character.
  const std::string pair = lone(0xD800) + lone(0xDC00);
  // Around the surrogates ordinary work goes on: U+00E9 becomes e plus a mark that is dropped, and
  // the U+0301 after the last surrogate is dropped as well, while the surrogate itself stays.
  EXPECT_EQ(s::remove_diacritics(pair + "\u00E9" + lone(0xDFFF) + "\u0301"),
            pair + "e" + lone(0xDFFF));
}

// Whole-text NFD by the platform's normalizer, then every Mn character dropped.
std::string reference(const std::u32string& text) {
  // The ICU calls share one error code, and each returns early if an earlier one has already set a
  // failure in it.
  UErrorCode err = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(err);
  icu::UnicodeString source;
  // UnicodeString holds UTF-16, so a code point above U+FFFF takes two units here.
  for (char32_t c : text) source.append(static_cast<UChar32>(c));
  icu::UnicodeString result = nfd->normalize(source, err);
  std::string out;
  for (int32_t i = 0; i < result.length();) {
    UChar32 c = result.char32At(i);
    // Steps by one or two units, to match what char32At has just read; a fixed step of one would
    // read the second half of a pair again as a lone surrogate.
    i += U16_LENGTH(c);
    if (u_charType(c) != U_NON_SPACING_MARK) gw::append_utf8(out, static_cast<char32_t>(c));
  }
  return out;
}

TEST(RemoveDiacritics, AgreesWithWholeTextNormalization) {
  // Every code point, each followed by two marks out of canonical order.
  std::u32string all;
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    // Surrogates are left to the test above: in the reference's UTF-16 a high one directly before
    // a low one reads as a single character.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    all += c;
    // U+0301 has combining class 230 and U+0316 has 220, so the normalizer must swap them. For
    // example, U+00C0 is 192, a multiple of three, and is followed by both marks; U+00C1 is not.
    if (c % 3 == 0) all += U"\u0301\u0316";
  }
  EXPECT_EQ(s::remove_diacritics(gw::from_code_points(all)), reference(all));

  // Long runs of characters that all need the normalizer, mixed with a few
  // that don't, so that runs are cut at boundaries.
  const std::u32string normalized = U"\u00E9\u0301\u0316\u05B0\u0F71\u0F73\u0344\uAC00\uD55C"
                                    U"\u1E69\u212B\U0001D165\U0001D16D";
  const std::u32string mixed = normalized + U"\u0903\u20DD\u1100\u1161\u11AB\u0436\u4E00a ";
  // The fixed seed repeats the same texts on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(42);
  for (const std::u32string& pool : {normalized, mixed}) {
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::u32string text;
    for (int i = 0; i < 30000; ++i) text += pool[pick(random)];
    EXPECT_EQ(s::remove_diacritics(gw::from_code_points(text)), reference(text));
  }
}

// --- Check Bracket Balance --------------------------------------------------

TEST(CheckBracketBalance, ErrorListsInOrder) {
  // A closing bracket of the wrong kind still uses up the innermost open one. In "a(b]\n)" the ']'
  // at 3 takes the '(' at 1, which leaves the ')' at 5 without a partner. Brackets still open at
  // the end are listed last, in text order, so "((]" reports the mismatch at 1 and 2 before the
  // '(' at 0. Quotes hide nothing: the '}' inside quotes closes the '{'.
  struct Case { std::string input; Lines errors; };
  const std::vector<Case> cases = {
      {"a(b]\n)",
       {"Mismatched brackets: '(' at 1 and ']' at 3", "Unmatched closing bracket ')' at position 5"}},
      {"((]", {"Mismatched brackets: '(' at 1 and ']' at 2", "Unmatched opening bracket '(' at position 0"}},
      {"{[(",
       {"Unmatched opening bracket '{' at position 0", "Unmatched opening bracket '[' at position 1",
        "Unmatched opening bracket '(' at position 2"}},
      {")(", {"Unmatched closing bracket ')' at position 0", "Unmatched opening bracket '(' at position 1"}},
      {"([)]", {"Mismatched brackets: '[' at 1 and ')' at 2", "Mismatched brackets: '(' at 0 and ']' at 3"}},
      // Positions count code points, line feeds included.
      {"\u00E9\U0001F600\n}", {"Unmatched closing bracket '}' at position 3"}},
      {"\u20AC{\"}\"", {}},
      {"<a> 'x' \"(y)\" [z] {w}", {}},
      {"no brackets", {}},
      {"}])", {"Unmatched closing bracket '}' at position 0", "Unmatched closing bracket ']' at position 1",
               "Unmatched closing bracket ')' at position 2"}},
  };
  for (const Case& c : cases) {
    s::BracketReport report = s::check_bracket_balance(c.input);
    EXPECT_EQ(report.errors, c.errors) << c.input;
    // The flag and the list must agree: balanced is true exactly when there are no errors.
    EXPECT_EQ(report.balanced, c.errors.empty()) << c.input;
  }
}

// The report is either the single success line, which text without brackets also gets, or a
// heading with one error per line and no line feed at the end.
TEST(CheckBracketBalance, CycleReport) {
  EXPECT_EQ(run("Check Bracket Balance", "plain text"), "\u2705 All brackets are properly balanced!");
  EXPECT_EQ(run("Check Bracket Balance", "f(x) = [y]"), "\u2705 All brackets are properly balanced!");
  EXPECT_EQ(run("Check Bracket Balance", ")("),
            "\u274C Bracket balance issues found:\n"
            "Unmatched closing bracket ')' at position 0\n"
            "Unmatched opening bracket '(' at position 1");
}

TEST(CheckBracketBalance, DeepNesting) {
  // Nesting this deep would strain a matcher that recursed once per bracket.
  const std::string deep = std::string(100000, '(') + std::string(100000, ')');
  EXPECT_TRUE(s::check_bracket_balance(deep).balanced);
  s::BracketReport report = s::check_bracket_balance(std::string(3, '[') + std::string(100000, '{'));
  // Three '[' and 100000 '{' stay open, at positions 0 to 100002. The size is asserted first
  // because the next lines index into the list.
  ASSERT_EQ(report.errors.size(), 100003u);
  EXPECT_EQ(report.errors[2], "Unmatched opening bracket '[' at position 2");
  EXPECT_EQ(report.errors.back(), "Unmatched opening bracket '{' at position 100002");
}

// --- Text Diff Compare ------------------------------------------------------

TEST(TextDiffCompare, SplittingAndLineFormats) {
  struct Case { std::string input, output; };
  const std::vector<Case> cases = {
      {"a\nb\nc\n--- SEPARATOR ---\na\nB\nc\nd", "  1: a\n- 2: b\n+ 2: B\n  3: c\n+ 4: d"},
      {"--- SEPARATOR ---", "  1: "},
      {"a\n\nb\n--- SEPARATOR ---\na\nz", "  1: a\n+ 2: z\n- 3: b"},
      {"x\ny\n--- SEPARATOR ---\n", "- 1: x\n- 2: y"},
      {"p--- SEPARATOR ---q--- SEPARATOR ---r", "- 1: p\n+ 1: q--- SEPARATOR ---r"},
      {" \t a b \n--- SEPARATOR ---\n\n a b\n\n", "  1: a b"},
      {"a\n\n\nb\n--- SEPARATOR ---\na\n\n\nb", "  1: a\n  2: \n  3: \n  4: b"},
      {"same--- separator ---text", "Error: Please separate two texts with '--- SEPARATOR ---'"},
      {"no separator", "Error: Please separate two texts with '--- SEPARATOR ---'"},
  };
  for (const Case& c : cases) EXPECT_EQ(run("Text Diff Compare", c.input), c.output) << c.input;
}

// Called directly, the diff does not trim, so a trailing carriage return is enough to make two
// lines differ.
TEST(TextDiffCompare, DiffTextDirectly) {
  EXPECT_EQ(s::diff_text("", ""), "  1: ");
  EXPECT_EQ(s::diff_text("a\r", "a"), "- 1: a\r\n+ 1: a");
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += "l\n";
  const std::string out = s::diff_text(twelve, "");
  EXPECT_NE(out.find("\n- 11: l\n- 12: l\n  13: "), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 6), "  13: ");
}

// --- Filter Palindromes -----------------------------------------------------

TEST(FilterPalindromes, KeysAndSurvivors) {
  // A line is judged by its key, its ASCII letters and digits after lower-casing, but is output as
  // it was written. "Racecar!" has the key "racecar" and keeps its exclamation mark. A line with
  // an empty key, such as "...", is dropped, and a fixed message stands in when no line is left.
  struct Case { std::string input, output; };
  const std::vector<Case> cases = {
      {"A man, a plan, a canal: Panama\nhello\nRacecar!\n12321\n...",
       "A man, a plan, a canal: Panama\nRacecar!\n12321"},
      {"hello\n...\n!?", "No palindromic lines found"},
      {"x\n7\n\n", "x\n7"},
      {"\u00C9t\u00E9", "\u00C9t\u00E9"},                       // key "t"
      {"\u0130x\u0130", "\u0130x\u0130"},                       // key "ixi"
      {"\u212Aak", "\u212Aak"},                                 // Kelvin sign lower-cases to k
      {"\u212Aab", "No palindromic lines found"},
      {"\u00E9\u00E8", "No palindromic lines found"},           // empty key
      {"Ab1bA\r", "Ab1bA\r"},
      {"ab\u0301a", "ab\u0301a"},                             // the mark is not in the key
  };
  for (const Case& c : cases) EXPECT_EQ(s::filter_palindromic_lines(c.input), c.output) << c.input;
}

TEST(FilterPalindromes, OnlyTwoNonAsciiCharactersLowerCaseToAscii) {
  EXPECT_EQ(s::lower_with_ascii(0x0130), std::optional<std::string_view>("i\u0307"));
  EXPECT_EQ(s::lower_with_ascii(0x212A), std::optional<std::string_view>("k"));
  std::size_t found = 0;
  // Each has_value() adds 0 or 1, so the sum counts the characters with a result. A third one
  // would mean that the palindrome key can gain letters from a character not covered above.
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) found += s::lower_with_ascii(c).has_value();
  EXPECT_EQ(found, 2u);
}

}  // namespace
