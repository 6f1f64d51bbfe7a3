/*
 * Tests line sorting and filtering at two levels: the functions in gw::sorting called directly,
 * then the same work through run_cycle with option values as a panel would give them. The number
 * parser is pinned first, because its verdict decides which lines sort_numbers treats as numbers
 * and which it moves behind them. Equal keys must keep their input order whichever way a sort
 * runs, and several tables repeat the same input in both directions to show it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/operations/cycle.hpp"
#include "core/operations/sorting.hpp"

namespace {

namespace so = gw::sorting;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Besides the accepted shapes, the table pins rounding and range. Exponents of twenty digits don't
// fit a 64-bit integer, yet must still end in infinity or zero. The two values near 2.47e-324 lie
// on either side of half the smallest subnormal, so one becomes 0 and the other 5e-324.
TEST(Sorting, NumberSyntaxAcceptsTheDocumentedShapes) {
  struct Case {
    std::string line;
    double value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"+3.50", 3.5},
      {"-7", -7},
      {"1_000", 1000},
      {"1_000.000_1", 1000.0001},
      {"\u0661\u0662\u0663", 123},           // Arabic-Indic digits
      {"1\u0662\uFF13", 123},                // scripts mixed freely
      {"\u0967_\u0966", 10},                 // underscores between any digits
      {".5", 0.5},
      {"5.", 5},
      {"-.5e-3", -0.0005},
      {"1e1_0", 1e10},
      {"2E+2", 200},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"1e-320", 1e-320},                    // subnormal, not zero
      {"0.000000001e99999999999999999999", kInf},
      {"100000000000e-99999999999999999999", 0},
      {"1.7976931348623159e308", kInf},
      {"2.4703282292062327e-324", 0},
      {"2.4703282292062328e-324", 5e-324},
      {"inf", kInf},
      {"-Infinity", -kInf},
      {"+INF", kInf},
      {"iNfInItY", kInf},
      {"0.1", 0.1},
      {std::string(400, '9'), kInf},
  };
  for (const auto& c : cases) {
    std::optional<double> v = so::parse_number(c.line);
    // The value is dereferenced next, which is undefined for an empty optional, so a refused line
    // ends the test here.
    ASSERT_TRUE(v.has_value()) << c.line;
    // Compared exactly, with no tolerance: the parser has to reach the nearest double, not one
    // close to it.
    EXPECT_EQ(*v, c.value) << c.line;
  }
  // -0 == 0 is true, so a lost sign would slip through the table above; signbit sees it. The
  // second line checks that a negative number too small for a double keeps its sign as well.
  EXPECT_TRUE(std::signbit(*so::parse_number("-0")));
  EXPECT_TRUE(std::signbit(*so::parse_number("-1e-400")));
  // NaN is unequal even to itself, so these can't be table rows compared by value.
  for (std::string nan : {"NaN", "nan", "-nan", "+NAN"}) {
    std::optional<double> v = so::parse_number(nan);
    ASSERT_TRUE(v.has_value()) << nan;
    EXPECT_TRUE(std::isnan(*v)) << nan;
  }
}

// Digits of other scripts are accepted, but signs must be ASCII: the minus U+2212 and the
// full-width plus are refused. So are superscript, Roman and circled numerals. An underscore needs
// a digit on both sides. Spaces are refused too ("1 "), so whoever calls the parser has to trim
// first.
TEST(Sorting, NumberSyntaxRefusesEverythingElse) {
  const std::string refused[] = {
      "", "+", "-", ".", "e5", "1e", "1e+", "0x10", "0X1F", "1,000", "\u22123", "\u00B2",
      "1 000", "1 ", "_1", "1_", "1__0", "1_.5", "1._5", "1_e5", "1e_5", "1e5_", "++1", "+-1",
      "1.2.3", "1e2e3", "1e2.5", "infinit", "infinityy", "nan(1)", "in f", "\uFF0B1", "1d",
      "1f", "1.5L", "\u2167", "\u2460", "0b101", "--5", "1e\u22121", "\u00B7" "5",
  };
  for (const auto& line : refused) EXPECT_FALSE(so::parse_number(line).has_value()) << line;
}

// Joins the parts with line breaks and adds none at the end. The flag, rather than a test for out
// being empty, keeps a leading empty line: {"", "a"} gives "\na".
std::string lines(std::initializer_list<const char*> parts) {
  std::string out;
  bool first = true;
  for (const char* p : parts) {
    if (!first) out += "\n";
    first = false;
    out += p;
  }
  return out;
}

// The result has three groups: numbers by value, then NaN lines, then everything else; only the
// first is affected by reverse. Of 10, x, " 2 ", an empty line and -1.5e1, the numbers are -15, 2
// and 10, followed by x and the empty line. Number lines keep their spelling but lose the spaces
// around them, so " 2 " comes out as "2".
TEST(Sorting, SortNumbersPutsSortedNumberLinesFirst) {
  struct Case {
    std::string in;
    bool reverse;
    std::string out;
  } cases[] = {
      {lines({"10", "x", " 2 ", "", "-1.5e1"}), false, lines({"-1.5e1", "2", "10", "x", ""})},
      {lines({"10", "x", " 2 ", "", "-1.5e1"}), true, lines({"10", "2", "-1.5e1", "x", ""})},
      {lines({"2.0", "2"}), false, lines({"2.0", "2"})},
      {lines({"2.0", "2"}), true, lines({"2.0", "2"})},
      {lines({"-inf", "1e400", "0", "-0"}), false, lines({"-inf", "0", "-0", "1e400"})},
      {lines({"-inf", "1e400", "0", "-0"}), true, lines({"1e400", "0", "-0", "-inf"})},
      // Other lines stay in input order in both directions, stripped.
      {lines({" b ", "3", "\ta", "1"}), true, lines({"3", "1", "b", "a"})},
      {lines({" b ", "3", "\ta", "1"}), false, lines({"1", "3", "b", "a"})},
      {lines({"+3.50", "1_0", "\u0662"}), false, lines({"\u0662", "+3.50", "1_0"})},
      {"x", false, "x"},
      // NaN lines follow the other numbers, in input order, in both directions.
      {lines({"nan", "2", "x", "-NaN", "1", "inf"}), false, lines({"1", "2", "inf", "nan", "-NaN", "x"})},
      {lines({"nan", "2", "x", "-NaN", "1", "inf"}), true, lines({"inf", "2", "1", "nan", "-NaN", "x"})},
  };
  for (const auto& c : cases) EXPECT_EQ(so::sort_numbers(c.in, c.reverse), c.out) << c.in;
}

// Turning the ascending result round would not do for descending order: it would give 3.0 before 3
// and 1e0 before 1.0. Equal values have to stay as they came, so 3, 3.0, 2, 1.0, 1, 1e0 is
// expected.
TEST(Sorting, SortNumbersDescendingKeepsEqualValuesInInputOrder) {
  EXPECT_EQ(so::sort_numbers(lines({"1.0", "3", "1", "3.0", "1e0", "2"}), true),
            lines({"3", "3.0", "2", "1.0", "1", "1e0"}));
  EXPECT_EQ(so::sort_numbers(lines({"1.0", "3", "1", "3.0", "1e0", "2"}), false),
            lines({"1.0", "1", "1e0", "2", "3", "3.0"}));
}

// Two emoji are 2 code points but 8 bytes, so they belong between the one-letter line and "abc";
// counting bytes would put them last. A line of three spaces has length 3 but no words, so it
// moves ahead of "x" only when words are counted. Such lines aren't trimmed.
TEST(Sorting, SortByLengthCountsCodePointsOrWords) {
  struct Case {
    std::string in;
    bool by_words, reverse;
    std::string out;
  } cases[] = {
      {lines({"ccc", "a", "bb", ""}), false, false, lines({"", "a", "bb", "ccc"})},
      {lines({"ccc", "a", "bb", ""}), false, true, lines({"ccc", "bb", "a", ""})},
      {lines({"\U0001F600\U0001F600", "abc", "\u00E9"}), false, false,
       lines({"\u00E9", "\U0001F600\U0001F600", "abc"})},
      {lines({"a b", "extraordinary"}), true, false, lines({"extraordinary", "a b"})},
      {lines({"   ", "x"}), true, false, lines({"   ", "x"})},
      {lines({"x", "   "}), false, false, lines({"x", "   "})},
      {lines({"x", "   "}), true, false, lines({"   ", "x"})},
      // Equal keys keep input order in both directions.
      {lines({"ab", "cd", "ef"}), false, true, lines({"ab", "cd", "ef"})},
      {lines({"a b", "c d", "e"}), true, true, lines({"a b", "c d", "e"})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(so::sort_by_length(c.in, c.by_words, c.reverse), c.out) << c.in;
}

// keep chooses between the matching lines and all the others, so the two outputs for one pattern
// split the text between them. Matching respects case, which leaves "Apple" out for "apple". An
// empty pattern matches every line: with keep on the whole text stays, with keep off nothing does.
TEST(Sorting, FilterLinesMatchesLiterally) {
  const std::string text = lines({"apple pie", "Apple", "pineapple", "grape ", "a.*"});
  struct Case {
    std::string pattern, type;
    bool keep;
    std::string out;
  } cases[] = {
      {"apple", "contains", true, lines({"apple pie", "pineapple"})},
      {"apple", "contains", false, lines({"Apple", "grape ", "a.*"})},
      {"apple", "starts_with", true, "apple pie"},
      {"apple", "ends_with", true, "pineapple"},
      {"e", "ends_with", true, lines({"apple pie", "Apple", "pineapple"})},  // not "grape "
      {"e", "ends_with", false, lines({"grape ", "a.*"})},
      {".*", "contains", true, "a.*"},        // no pattern syntax
      {"", "contains", true, text},
      {"", "starts_with", false, ""},
      {"", "ends_with", true, text},
      {"apple", "regex", true, ""},           // an unknown mode matches nothing
      {"apple", "regex", false, text},
  };
  for (const auto& c : cases)
    EXPECT_EQ(so::filter_lines_by_pattern(text, c.pattern, c.type, c.keep), c.out)
        << c.pattern << " " << c.type << " " << c.keep;
}

// Goes through run_cycle to check that the option names reach the right arguments, and what
// happens when some are left out: without reverse_var, Sort Numbers goes upwards.
TEST(Sorting, RunnersReadTheirPanels) {
  const std::string text = lines({"b1", "a2", "b3"});
  EXPECT_EQ(gw::run_cycle("Sort Numbers", {{"reverse_var", true}}, "1\n3\n2").output, "3\n2\n1");
  EXPECT_EQ(gw::run_cycle("Sort Numbers", {}, "1\n3\n2").output, "1\n2\n3");
  // "b c" has two words and comes first; "a" and "d" tie on one word and keep their order even
  // though the sort is reversed.
  EXPECT_EQ(gw::run_cycle("Sort by Length", {{"sort_by_words", true}, {"reverse_var", true}},
                          "a\nb c\nd")
                .output,
            "b c\na\nd");
  // The text options are wrapped in std::string because a bare literal is a pointer, which may
  // convert to bool where an option can hold either type.
  EXPECT_EQ(gw::run_cycle("Filter Lines (Pattern)",
                          {{"pattern_entry", std::string("b")},
                           {"filter_type", std::string("starts_with")},
                           {"keep_matching", false}},
                          text)
                .output,
            "a2");
  // With filter_type and keep_matching left out, "3" still finds "b3", so by default a match
  // needn't be at the start of the line and matching lines are kept.
  EXPECT_EQ(gw::run_cycle("Filter Lines (Pattern)", {{"pattern_entry", std::string("3")}}, text)
                .output,
            "b3");
  EXPECT_EQ(gw::run_cycle("Keep/Remove Matching Lines",
                          {{"pattern_entry", std::string("b")}, {"keep_matching", false}}, text)
                .output,
            "a2");
  // An empty pattern with the box off removes every line.
  gw::CycleResult r = gw::run_cycle(
      "Keep/Remove Matching Lines", {{"pattern_entry", std::string()}, {"keep_matching", false}},
      text);
  // An empty output is a valid result here, so it must not be reported as a failure.
  EXPECT_EQ(r.output, "");
  EXPECT_FALSE(r.failed);
  // Without a pattern entry both filters pass the input through.
  EXPECT_EQ(gw::run_cycle("Filter Lines (Pattern)", {}, text).output, text);
  EXPECT_EQ(gw::run_cycle("Keep/Remove Matching Lines", {}, text).output, text);
}

}  // namespace
