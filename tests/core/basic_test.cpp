/*
 * Calls the line and text operations of gw::basic directly and compares whole output strings, so
 * separators and final newlines count as much as the words. Multi-line text is mostly built with a
 * small joining helper, which keeps empty lines visible in the source. Sorting and search-replace
 * run from tables, and a refused pattern is turned into text so that successes and refusals can
 * share one expected column. Shuffling depends on shared random state, so its test seeds the
 * generator before each run it compares.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/operations/basic.hpp"
#include "refusal_support.hpp"

namespace {

using namespace gw::basic;
using gw::test::result_or_refusal;

// An empty last piece stands for a final newline: {"a", ""} gives "a\n".
std::string lines(std::initializer_list<std::string_view> ls) { return gw::join_lines(ls); }

TEST(AddPrefixSuffix, DecoratesEveryLineIncludingEmptyOnes) {
  EXPECT_EQ(add_prefix_suffix(lines({"a", "", "b"}), "- ", ";"), lines({"- a;", "- ;", "- b;"}));
  // What follows a final newline is a line too, so "a\n" is decorated twice.
  EXPECT_EQ(add_prefix_suffix("a\n", "[", "]"), "[a]\n[]");
  EXPECT_EQ(add_prefix_suffix("a\nb"), "a\nb");
}

TEST(RemoveEmptyLines, DropsBlankLinesAndKeepsOthersUntrimmed) {
  EXPECT_EQ(remove_empty_lines(lines({"a", "  ", "", "\tb"})), lines({"a", "\tb"}));
  // Blank covers Unicode whitespace and the lone \r left by a CRLF ending, as the split is at \n
  // only.
  EXPECT_EQ(remove_empty_lines(lines({"x", "\r", "\u00A0\u3000", "y"})), "x\ny");
  EXPECT_EQ(remove_empty_lines(" \n\n"), "");
  // A zero-width space is not whitespace, so this line is kept.
  EXPECT_EQ(remove_empty_lines("\u200B"), "\u200B");
}

TEST(RemoveDuplicateLines, KeepsFirstOccurrencesComparedExactly) {
  EXPECT_EQ(remove_duplicate_lines(lines({"b", "a", "b", "A", "a "})), lines({"b", "a", "A", "a "}));
  // The pieces are "a\r", "a", "a\r" and "". Only the third repeats an earlier one, and the empty
  // piece keeps the final newline.
  EXPECT_EQ(remove_duplicate_lines("a\r\na\na\r\n"), "a\r\na\n");
  // Ignoring case means comparing lower-case forms, not full case folding: "straße" differs from
  // "strasse", so only the third line is a duplicate.
  EXPECT_EQ(remove_duplicate_lines(lines({"Straße", "STRASSE", "strasse"}), false),
            lines({"Straße", "STRASSE"}));
}

struct SortCase {
  std::vector<std::string_view> input;
  bool reverse, natural;
  std::vector<std::string_view> expected;
};

TEST(SortLines, PlainAndNaturalInBothDirections) {
  // Plain order compares characters, so "10" precedes "9". Natural order compares digit runs by
  // value and ignores letter case. Lines that tie, such as "file9" and "File9" or "7" and "007",
  // keep their input order even when reversed, so a reversed sort is not the forward result read
  // backwards.
  const SortCase cases[] = {
      {{"b", "B", "a", "10", "9"}, false, false, {"10", "9", "B", "a", "b"}},
      {{"b", "B", "a", "10", "9"}, true, false, {"b", "a", "B", "9", "10"}},
      {{"a", "b", ""}, false, false, {"", "a", "b"}},
      {{"file10", "file9", "File9", "10", "9"}, false, true, {"9", "10", "file9", "File9", "file10"}},
      {{"file10", "file9", "File9", "10", "9"}, true, true, {"file10", "file9", "File9", "10", "9"}},
      {{"007", "7"}, false, true, {"007", "7"}},
      {{"7", "007"}, true, true, {"7", "007"}},
      {{"x0010", "x9"}, false, true, {"x9", "x0010"}},
      {{"x10y10", "x10y2", "x9", "x"}, false, true, {"x", "x9", "x10y2", "x10y10"}},
      {{"x", "7", ""}, false, true, {"", "7", "x"}},
      {{"\u0663", "\u00B2", "abc"}, false, true, {"abc", "\u00B2", "\u0663"}},
      // Code point order, not UTF-16 order: U+FFFD before an astral character.
      {{"\U0001F600", "\uFFFD", "\u00E9"}, false, false, {"\u00E9", "\uFFFD", "\U0001F600"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sort_lines(gw::join_lines(c.input), c.reverse, c.natural), gw::join_lines(c.expected))
        << gw::join_lines(c.input) << " reverse=" << c.reverse << " natural=" << c.natural;
  }
}

TEST(SortLines, NaturalDigitRunsObeyTheDigitLimit) {
  std::string ok = "a" + std::string(4300, '9');
  EXPECT_EQ(sort_lines(ok + "\nb", false, true), ok + "\nb");
  // The limit counts digits, not size: 4301 zeros are refused although their value is zero, while
  // 4300 nines pass. A plain sort reads no numbers and accepts both.
  std::string too_long = "a" + std::string(4301, '0');
  EXPECT_THROW(sort_lines(too_long + "\nb", false, true), gw::Failure);
  EXPECT_NO_THROW(sort_lines(too_long + "\nb", false, false));
}

TEST(RandomizeLines, PermutesTheLines) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += (i ? "\n" : "") + std::to_string(i);
  gw::seed_random_generator(1);
  std::string a = randomize_lines(input);
  auto got = gw::split_lines(a);
  EXPECT_EQ(std::multiset<std::string_view>(got.begin(), got.end()).size(), 100u);
  auto want = gw::split_lines(input);
  // This form reads as many elements from want as got holds, so it relies on both having 100
  // lines.
  EXPECT_TRUE(std::is_permutation(got.begin(), got.end(), want.begin()));
  EXPECT_NE(a, input);
  // The same seed must replay the same order, which makes a shuffle repeatable.
  gw::seed_random_generator(1);
  EXPECT_EQ(randomize_lines(input), a);
  EXPECT_EQ(randomize_lines("\n"), "\n");
}

TEST(ReverseLines, FinalEmptyLineComesFirst) {
  EXPECT_EQ(reverse_lines(lines({"a", "b", ""})), lines({"", "b", "a"}));
  // The \r belongs to its line and moves with it.
  EXPECT_EQ(reverse_lines("a\r\nb"), "b\na\r");
}

TEST(MergeAndPhrase, JoinStrippedNonBlankLines) {
  EXPECT_EQ(merge_lines(lines({"  a ", "", " b", ""})), "a b");
  const std::string words = lines({"apple", "  banana ", "", "cherry"});
  EXPECT_EQ(word_list_to_phrase(words, ", "), "apple, banana, cherry");
  EXPECT_EQ(word_list_to_phrase(words, ""), "applebananacherry");
  EXPECT_EQ(word_list_to_phrase(words, "\n"), "apple\nbanana\ncherry");
  EXPECT_EQ(merge_lines(" \n\t"), "");
}

TEST(SplitText, CutsAtTheDelimiterAndStripsPieces) {
  EXPECT_EQ(split_text("a, b,,c"), lines({"a", "b", "", "c"}));
  EXPECT_EQ(split_text(",a,"), lines({"", "a", ""}));
  // Stripping removes line breaks around a piece as well, so "a\n" and "\nb" become "a" and "b".
  EXPECT_EQ(split_text("a\n,\nb"), lines({"a", "b"}));
  EXPECT_EQ(split_text("x y;;z", ";;"), lines({"x y", "z"}));
  EXPECT_EQ(split_text("one\ntwo"), "one\ntwo");
  EXPECT_THROW(split_text("a", ""), gw::Failure);
}

struct ReplaceCase {
  std::string_view text, search, replace;
  bool regex;
  std::string_view expected;
};

TEST(SearchReplace, PlainAndPatternModes) {
  // Plain matches do not overlap: "aaa" gives "ba". An empty search matches around each code
  // point, not each byte. With x* on "abxd", the x is replaced and a further empty match follows
  // before d, hence two dashes. A group that took no part, as in "a|(b)" matching a, inserts
  // nothing.
  const ReplaceCase cases[] = {
      {"a.b.c", ".", "-", false, "a-b-c"},
      {"a.b.c", ".", "-", true, "-----"},
      {"aaa", "aa", "b", false, "ba"},
      {"abc", "", "-", false, "-a-b-c-"},
      {"\u00E9\U0001F600", "", "|", false, "|\u00E9|\U0001F600|"},
      {"abc", "", "-", true, "-a-b-c-"},
      {"a b a", "a", "", false, " b "},
      {"Abc", "a", "x", false, "Abc"},
      {"x=1, y=2", "(\\w+)=(\\w+)", "\\2=\\1", true, "1=x, 2=y"},
      {" a\n b", "^ ", "", true, "a\n b"},
      {" a\n b", "(?m)^ ", "", true, "a\nb"},
      {"abxd", "x*", "-", true, "-a-b--d-"},
      {"ab", "a|(b)", "[\\1]", true, "[][b]"},
      // An invalid pattern or template is refused, never passed over.
      {"abc", "(", "x", true, "Error: Invalid pattern: missing ), unterminated subpattern at position 0"},
      {"abc", "(b)", "\\2", true, "Error: Invalid replacement: invalid group reference 2 at position 0"},
      {"abc", "(b)", "\\g<name>", true, "Error: Invalid replacement: unknown group name 'name' at position 3"},
      {"abc", "b", "\\q", true, "Error: Invalid replacement: bad escape \\q at position 0"},
      // In plain mode nothing is a pattern.
      {"a(b", "(", "\\q", false, "a\\qb"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(result_or_refusal([&] { return search_replace(c.text, c.search, c.replace, c.regex); }), c.expected)
        << c.text << " / " << c.search << " / " << c.replace << " regex=" << c.regex;
  }
}

TEST(RemoveLinesContaining, PlainAndPatternModes) {
  const std::string fruit = lines({"apple", "banana", "cherry"});
  EXPECT_EQ(remove_lines_containing(fruit, "an"), lines({"apple", "cherry"}));
  // Every line contains the empty string, so nothing is left.
  EXPECT_EQ(remove_lines_containing(fruit, ""), "");
  // The pattern is tried on each line separately, so ^ and $ mean the ends of a line without (?m).
  EXPECT_EQ(remove_lines_containing(fruit, "^b", true), lines({"apple", "cherry"}));
  EXPECT_EQ(remove_lines_containing(fruit, "y$", true), lines({"apple", "banana"}));
  EXPECT_EQ(result_or_refusal([&] { return remove_lines_containing(fruit, "[", true); }),
            "Error: Invalid pattern: unterminated character set at position 0");
  EXPECT_EQ(remove_lines_containing(fruit + "\n[", "[", false), fruit);
  EXPECT_EQ(remove_lines_containing(fruit, "^b", false), fruit);
}

}  // namespace
