// End-to-end checks of Statistics, Cleaning, Line Tools and Sorting.
#include <gtest/gtest.h>

#include "run_cli.hpp"

namespace {

// Small texts go through one operation at a time and the output is compared byte for byte, so the
// expected strings also settle what becomes of line ends, blank lines and outer spaces. Runs share
// no state; where one builds on another, the first one's output is passed on as input.
TEST(CliFamily5, FullAnalysisReport) {
  CliRun r = run_cli({"Full Analysis"}, "a\n\n\nb");
  EXPECT_EQ(r.exit_code, 0);
  // The three line feeds count as characters but not as spaces, hence 5 both times. Two words over
  // four lines, empty ones included, make 0.50.
  EXPECT_EQ(r.out,
            "Text Analysis:\nLines: 4\nWords: 2\nCharacters: 5\nCharacters (no spaces): 5\n"
            "Paragraphs: 2\nAverage words per line: 0.50\n\nTop character frequencies:\n"
            "a: 1\nb: 1\n\nTop word frequencies:\na: 1\nb: 1");
  EXPECT_EQ(r.err, "");
}

TEST(CliFamily5, TrimLinesModes) {
  EXPECT_EQ(run_cli({"Trim Lines"}, " a \r\n\tb ").out, "a\nb");
  EXPECT_EQ(run_cli({"-o", "trim_mode=right", "Trim Lines"}, " a \r\n\tb ").out, " a\n\tb");
  // The CR counts as white space at the line's right end, so it stays only when the left side
  // alone is trimmed.
  EXPECT_EQ(run_cli({"-o", "trim_mode=left", "Trim Lines"}, " a \r\n\tb ").out, "a \r\nb ");
}

TEST(CliFamily5, LineNumbersRoundTrip) {
  // Starting at 998 takes the numbers from three digits to four, so the removal has to cope with
  // both widths.
  CliRun added = run_cli({"-o", "start_num_entry=998", "Add Line Numbers"}, "x\ny\nz\n");
  EXPECT_EQ(added.out, "998. x\n999. y\n1000. z\n");
  EXPECT_EQ(run_cli({"Remove Line Numbers"}, added.out).out, "x\ny\nz\n");
}

TEST(CliFamily5, ExtractEveryNthLineTakesAStepFromOne) {
  CliRun r = run_cli({"-o", "nth_entry=0", "Extract Every Nth Line"}, "a\nb");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "glyphwise-cli: option 'nth_entry' takes a whole number from 1 (not '0')\n");
  // The default step is 2, counted from the first line.
  EXPECT_EQ(run_cli({"Extract Every Nth Line"}, "1\n2\n3\n4\n5").out, "1\n3\n5");
  EXPECT_EQ(run_cli({"-o", "nth_entry=1", "Extract Every Nth Line"}, "1\n2\n3\n").out, "1\n2\n3\n");
}

TEST(CliFamily5, RemoveLineRanges) {
  EXPECT_EQ(run_cli({"-o", "start_line_entry=2", "-o", "end_line_entry=3", "Remove Line Ranges"},
                    "1\n2\n3\n4\n5")
                .out,
            "1\n4\n5");
  // Without options the range covers all three lines, and an empty result is still a success.
  CliRun all = run_cli({"Remove Line Ranges"}, "1\n2\n3");
  EXPECT_EQ(all.exit_code, 0);
  EXPECT_EQ(all.out, "");
}

TEST(CliFamily5, SortNumbersBothDirections) {
  const std::string in = "10\nx\n 2 \n\n-1.5e1\nNaN\n1_000";
  // Values decide the order (-15, 2, 10, 1000) while the spelling stays, apart from outer spaces.
  // NaN follows the numbers, then come lines that aren't numbers in input order: x, then the empty
  // line, which shows as the final line feed.
  EXPECT_EQ(run_cli({"Sort Numbers"}, in).out, "-1.5e1\n2\n10\n1_000\nNaN\nx\n");
  // Only the numbers turn round; NaN, x and the empty line stay at the end.
  EXPECT_EQ(run_cli({"-o", "reverse_var=true", "Sort Numbers"}, in).out,
            "1_000\n10\n2\n-1.5e1\nNaN\nx\n");
}

TEST(CliFamily5, FiltersKeepOrRemoveLiteralMatches) {
  const std::string in = "apple\nApple\npineapple\n";
  EXPECT_EQ(run_cli({"-o", "pattern_entry=apple", "-o", "filter_type=ends_with",
                     "Filter Lines (Pattern)"},
                    in)
                .out,
            "apple\npineapple\n");
  // "pineapple" goes too because it contains the pattern; "Apple" stays because case matters.
  EXPECT_EQ(run_cli({"-o", "pattern_entry=apple", "-o", "keep_matching=false",
                     "Keep/Remove Matching Lines"},
                    in)
                .out,
            "Apple\n");
}

}  // namespace
