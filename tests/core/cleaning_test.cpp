/*
 * Runs the text-cleaning functions over tables of input and expected output, comparing exact
 * strings and streaming the input or the mode into a failure message. Most tests call a function
 * directly; the last one goes by entry name through gw::run_cycle and so ties each listed name to
 * its behaviour. Trimming is checked both ways in its own test, because there the cycle also has
 * to pass on an option. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/operations/cycle.hpp"
#include "core/operations/cleaning.hpp"

namespace {

namespace cl = gw::cleaning;

struct Case {
  std::string in, out;
};

// Nothing is collapsed: two line feeds give two spaces. A lone carriage return leaves no space
// behind, so "c\rd" joins up as "cd".
TEST(Cleaning, RemoveLineBreaksTurnsLineFeedsIntoSpacesAndDropsCarriageReturns) {
  Case cases[] = {
      {"a\r\nb\nc\rd", "a b cd"},
      {"a\n\nb", "a  b"},
      {"\na\n", " a "},                                     // not trimmed
      {"a\vb\fc\u0085d\u2028e\u2029f", "a\vb\fc\u0085d\u2028e\u2029f"},  // other separators stay
  };
  for (const auto& c : cases) EXPECT_EQ(cl::remove_line_breaks(c.in), c.out) << c.in;
}

// One table holds both functions to the same result, so a change to either must keep the other in
// step. No-break and ideographic spaces count as whitespace, and input made only of whitespace
// gives an empty string.
TEST(Cleaning, RemoveExtraSpacesAndNormalizeWhitespaceAgree) {
  Case cases[] = {
      {"  a \t\n b\n\n c \u00A0", "a b c"},
      {"one", "one"},
      {" \t\u3000\n ", ""},
      {"a\u200Bb  c", "a\u200Bb c"},  // zero-width space is not whitespace
      {"x\u2028\u2029y\r\nz", "x y z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cl::remove_extra_spaces(c.in), c.out) << c.in;
    EXPECT_EQ(cl::normalize_whitespace(c.in), c.out) << c.in;
  }
}

// The carriage return before a line feed counts as trailing whitespace: "right" and "both" drop
// it, "left" keeps it. An unknown mode acts as "both".
TEST(Cleaning, TrimLinesByMode) {
  const std::string in = "  a  \n\tb\t\nc \r\n\u3000d\n";
  struct ModeCase {
    std::string mode, out;
  } cases[] = {
      {"both", "a\nb\nc\nd\n"},
      {"left", "a  \nb\t\nc \r\nd\n"},
      {"right", "  a\n\tb\nc\n\u3000d\n"},
      {"anything else", "a\nb\nc\nd\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(cl::trim_lines(in, c.mode), c.out) << c.mode;
  EXPECT_EQ(cl::trim_lines("\n \n"), "\n\n");  // empty lines stay
  // The cycle uses "both" when the radio group is absent.
  EXPECT_EQ(gw::run_cycle("Trim Lines", {}, " x \n y ").output, "x\ny");
  EXPECT_EQ(gw::run_cycle("Trim Lines", {{"trim_mode", std::string("left")}}, " x \n y ").output,
            "x \ny ");
}

// Removed characters leave nothing in their place, so "1+1=2" becomes "112". The underscore counts
// as a word character and stays.
TEST(Cleaning, RemovePunctuationKeepsWordCharactersAndWhitespace) {
  Case cases[] = {
      {"Hello, world! (test_case) 100%", "Hello world test_case 100"},
      {"a - b", "a  b"},                                    // the spaces around stay
      {"e\u0301 \u00E9", "e \u00E9"},                       // combining mark goes, precomposed stays
      {"x\u00B2 \u2167 \u00BD \u0663", "x\u00B2 \u2167 \u00BD \u0663"},  // other numbers stay
      {"$5 \u20AC3 1+1=2 \U0001F600!", "5 3 112 "},          // symbols and emoji go
      {"a\u200Bb\u00ADc\uE000d", "abcd"},                    // format and private-use characters go
      {"\t\u00A0\u3000\n", "\t\u00A0\u3000\n"},
      {"\u4E2D\u6587\u3002\u300C\u5B57\u300D", "\u4E2D\u6587\u5B57"},
  };
  for (const auto& c : cases) EXPECT_EQ(cl::remove_punctuation(c.in), c.out) << c.in;
}

TEST(Cleaning, RemoveNonAsciiKeepsOnlyTheFirst128) {
  Case cases[] = {
      {"caf\u00E9 \u2013 ok", "caf  ok"},
      {"\x7f\x01\U0001F600z", "\x7f\x01z"},
      {"\u00A0", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cl::remove_non_ascii(c.in), c.out) << c.in;
}

TEST(Cleaning, RemoveNumbersRemovesDecimalDigitsOnly) {
  Case cases[] = {
      {"Room 101, x\u00B2", "Room , x\u00B2"},
      {"-3.14", "-."},
      {"\u0661\u0662 \uFF13 \u0967x", "  x"},            // Arabic-Indic, full-width, Devanagari
      {"\u00BD \u2167 \u2460 \U0001D7D8", "\u00BD \u2167 \u2460 "},  // mathematical digit is Nd
  };
  for (const auto& c : cases) EXPECT_EQ(cl::remove_numbers(c.in), c.out) << c.in;
}

// A tag runs from "<" to the next ">" with at least one character between. In "<<a>>" the match
// starts at the first "<" and takes "<<a>", leaving ">". Entities are not decoded, and script text
// stays.
TEST(Cleaning, StripHtmlTagsRemovesEveryAngleBracketRun) {
  Case cases[] = {
      {"a<b>c</b>d <> <unclosed", "acd <> <unclosed"},
      {"<p\nclass=\"x\">text</p\n>", "text"},              // a tag across lines goes whole
      {"1 < 2 and 3 > 2", "1  2"},
      {"<!-- a > b -->", " b -->"},
      {"a > b", "a > b"},
      {"&amp;<i>&lt;</i>", "&amp;&lt;"},
      {"<<a>>", ">"},
      {"<><b>", "<>"},
      {"<>>", "<>>"},
      {"<\u00E9\U0001F600>x", "x"},
      {"<script>var a = 1;</script>", "var a = 1;"},
  };
  for (const auto& c : cases) EXPECT_EQ(cl::strip_html_tags(c.in), c.out) << c.in;
}

TEST(Cleaning, EveryEntryRunsThroughTheCycle) {
  struct Entry {
    const char* name;
    std::string in, out;
  } entries[] = {
      {"Remove Line Breaks", "a\nb", "a b"},
      {"Remove Extra Spaces", " a  b ", "a b"},
      {"Remove Punctuation", "a, b", "a b"},
      {"Remove Non-ASCII", "\u00E9a", "a"},
      {"Remove Numbers", "a1", "a"},
      {"Strip HTML Tags", "<b>a</b>", "a"},
      {"Normalize Whitespace", " a \n b ", "a b"},
  };
  for (const auto& e : entries) {
    gw::CycleResult r = gw::run_cycle(e.name, {}, e.in);
    EXPECT_EQ(r.output, e.out) << e.name;
    // Checked beside the output, so an entry that returns the right text but reports failure is
    // still caught.
    EXPECT_FALSE(r.failed) << e.name;
  }
}

}  // namespace
