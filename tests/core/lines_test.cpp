/*
 * Checks line numbering, number removal, nth-line extraction and range removal, partly by direct
 * calls into ln and partly through gw::run_cycle. The direct calls pin the text handling; the
 * cycle calls add how entry fields are read, which defaults apply and how a failure reaches output
 * and status. Most tests loop over a local table and stream the input, so a failing row can be
 * found.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/operations/cycle.hpp"
#include "core/failure.hpp"
#include "core/operations/lines.hpp"

namespace {

namespace ln = gw::lines;

gw::OptionValues entry(const std::string& attribute, const std::string& text) {
  return {{attribute, text}};
}

// Three columns are a minimum: 1000 widens only its own line. A minus sign takes a column, so -5
// gets one space and -100 none. A final LF opens another empty line, which is numbered too.
TEST(Lines, AddLineNumbersRightAlignsInThreeColumns) {
  struct Case {
    std::string text;
    long start;
    std::string out;
  } cases[] = {
      {"a\n\nb", 1, "  1. a\n  2. \n  3. b"},
      {"x\ny", 998, "998. x\n999. y"},
      {"x\ny\nz", 999, "999. x\n1000. y\n1001. z"},
      {"a\nb", 0, "  0. a\n  1. b"},
      {"a\nb\nc\nd\ne\nf\ng", -5, " -5. a\n -4. b\n -3. c\n -2. d\n -1. e\n  0. f\n  1. g"},
      {"x\n", 1, "  1. x\n  2. "},
      {"", 1, "  1. "},
      {"a", -100, "-100. a"},
  };
  for (const auto& c : cases) EXPECT_EQ(ln::add_line_numbers(c.text, c.start), c.out) << c.text;
}

// A field that is not all digits falls back to 1, so "-1" starts at 1 and not at -1.
TEST(Lines, AddLineNumbersReadsTheStartWithDigitField) {
  struct Case {
    std::string entry, out;
  } cases[] = {
      {"", "  1. a"}, {"0", "  0. a"}, {"007", "  7. a"}, {"-1", "  1. a"}, {" 1", "  1. a"},
      {"\u0663", "  3. a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gw::run_cycle("Add Line Numbers", entry("start_num_entry", c.entry), "a").output,
              c.out)
        << c.entry;
  EXPECT_EQ(gw::run_cycle("Add Line Numbers", {}, "a\nb").output, "  1. a\n  2. b");
}

TEST(Lines, AddLineNumbersWritesNumbersOfAnySize) {
  const std::string big = "123456789012345678901234567890";
  EXPECT_EQ(ln::add_line_numbers("a\nb", gw::Integer(big)),
            big + ". a\n123456789012345678901234567891. b");
  // Crossing a machine-integer boundary changes nothing.
  EXPECT_EQ(ln::add_line_numbers("a\nb", gw::Integer("9223372036854775807")),
            "9223372036854775807. a\n9223372036854775808. b");
  // 4300 nines on the first line; the second line's number would have 4301 digits.
  const std::string nines(4300, '9');
  EXPECT_EQ(ln::add_line_numbers("a", gw::Integer(nines)), nines + ". a");
  // The second number would be 10 to the power 4300, which has 4301 digits, so the whole call
  // throws. Through run_cycle the same failure becomes a failed result.
  EXPECT_THROW(ln::add_line_numbers("a\nb", gw::Integer(nines)), gw::Failure);
  gw::CycleResult r = gw::run_cycle("Add Line Numbers", entry("start_num_entry", nines), "a\nb");
  EXPECT_TRUE(r.failed);
  EXPECT_NE(r.output.find("4300"), std::string::npos) << r.output;
}

// No space is needed after the dot, so "1.5 kg" loses "1.", but one before it, as in "1 . x",
// blocks the match.
TEST(Lines, RemoveLineNumbersRemovesOneLeadingNumberPrefix) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"  1. abc\n12. 3. x\n1.5 kg\n  7.   \nabc 1. x", "abc\n3. x\n5 kg\n\nabc 1. x"},
      {"42. Answer", "Answer"},
      {"12 apples\n.5\n1 . x", "12 apples\n.5\n1 . x"},
      {"\u0661\u0662. Arabic-Indic\n\uFF11.\u3000x", "Arabic-Indic\nx"},  // any script, any space
      {"\u00B2. x", "\u00B2. x"},                                         // not a decimal digit
      {"1.\u00A0\t x\n1.", "x\n"},
      {"\t 3.\r", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ln::remove_line_numbers(c.in), c.out) << c.in;
}

// The round trip loses indentation, because removal takes all whitespace after the dot. "3. kept"
// survives because one prefix is removed per line.
TEST(Lines, RemoveLineNumbersUndoesAddLineNumbers) {
  const std::string text = "alpha\n  indented\n\n3. kept\nend";
  EXPECT_EQ(ln::remove_line_numbers(ln::add_line_numbers(text, 995)),
            "alpha\nindented\n\n3. kept\nend");
}

TEST(Lines, ExtractEveryNthLineStartsWithTheFirst) {
  const std::string seven = "1\n2\n3\n4\n5\n6\n7";
  struct Case {
    std::string entry, out;
  } cases[] = {
      {"", "1\n3\n5\n7"}, {"3", "1\n4\n7"}, {"10", "1"}, {"1", seven}, {"7", "1"}, {"6", "1\n7"},
      {"x", "1\n3\n5\n7"}, {std::string(4000, '9'), "1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gw::run_cycle("Extract Every Nth Line", entry("nth_entry", c.entry), seven).output,
              c.out)
        << c.entry;
  EXPECT_EQ(ln::extract_nth_lines("a\n", 1), "a\n");
  // The final LF makes an empty fourth line, which step 3 selects after "a".
  EXPECT_EQ(ln::extract_nth_lines("a\nb\nc\n", 3), "a\n");
}

TEST(Lines, ExtractEveryNthLineRejectsAStepOfZero) {
  EXPECT_THROW(ln::extract_nth_lines("a\nb", 0), gw::Failure);
  for (std::string zero : {"0", "00"}) {
    gw::CycleResult r = gw::run_cycle("Extract Every Nth Line", entry("nth_entry", zero), "a\nb");
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.output, "Error: Extract every: the step must not be zero");
    EXPECT_EQ(r.status, "Error processing text: Extract every: the step must not be zero");
  }
}

// Both bounds are inclusive and count from 1. Blank fields mean 1 and 10, so "3" with a blank end
// removes 3 to 5 here.
TEST(Lines, RemoveLineRangesClampsToTheText) {
  const std::string five = "1\n2\n3\n4\n5";
  struct Case {
    std::string start, end, out;
  } cases[] = {
      {"2", "3", "1\n4\n5"},
      {"0", "2", "3\n4\n5"},
      {"4", "4", "1\n2\n3\n5"},
      {"5", "9", "1\n2\n3\n4"},
      {"6", "9", five},
      {"0", "0", five},
      {"1", "5", ""},
      {"", "", ""},  // 1 to 10
      {"", "2", "3\n4\n5"},
      {"3", "", "1\n2"},
      // A reversed range removes nothing, however wide the gap.
      {"3", "2", five},
      {"5", "2", five},
      {"9", "1", five},
  };
  for (const auto& c : cases) {
    gw::OptionValues options{{"start_line_entry", c.start}, {"end_line_entry", c.end}};
    EXPECT_EQ(gw::run_cycle("Remove Line Ranges", options, five).output, c.out)
        << c.start << ".." << c.end;
  }
  EXPECT_EQ(ln::remove_specific_line_ranges("a\nb\n", 3, 3), "a\nb");
  EXPECT_EQ(ln::remove_specific_line_ranges("a\nb\n", 1, 1), "b\n");
  EXPECT_EQ(ln::remove_specific_line_ranges("a", gw::Integer(std::string(50, '9')),
                                            gw::Integer(std::string(60, '9'))),
            "a");
}

}  // namespace
