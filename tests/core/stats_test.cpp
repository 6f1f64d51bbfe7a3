/*
 * Checks the text statistics: counts of lines, words, characters and paragraphs, the average of
 * words per line, and the most frequent letters and words. The small counting functions are tested
 * alone first, then through gw::run_cycle, which adds the report wording. The later tests look at
 * the record that text_analysis fills, and at the report that format_analysis makes from it.
 * Expected frequencies are ordered lists, so the ranking is checked along with the numbers. No
 * test depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/operations/stats.hpp"

namespace {

using Frequencies = std::vector<std::pair<std::string, std::size_t>>;

// Joins the two steps, measuring and formatting, that the "Full Analysis" operation is expected to
// match exactly.
std::string analysis_report(const std::string& text) {
  return gw::stats::format_analysis(gw::stats::text_analysis(text));
}

// A lone carriage return and the Unicode separators U+2028 and U+2029 end no line: "a\r\nb\rc" has
// one line feed and so two lines.
TEST(Stats, CountLinesCountsEveryLineFeedPlusOne) {
  struct Case {
    std::string text;
    std::size_t lines;
  } cases[] = {
      {"", 1}, {"a", 1}, {"a\nb\n", 3}, {"\n\n", 3}, {"a\r\nb\rc", 2}, {"a\u2028b\u2029c", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::stats::count_lines(c.text), c.lines) << c.text;
}

TEST(Stats, CountWordsCountsRunsOfNonWhitespace) {
  // In the last row the literal is split after \x1f because a hex escape takes in every hex digit
  // that follows, and the b would become part of it. That control character counts as whitespace,
  // so the row has two words.
  struct Case {
    std::string text;
    std::size_t words;
  } cases[] = {
      {"", 0},
      {" \u2003\n ", 0},
      {"one", 1},
      {"  one\u00A0two\tthree\n", 3},
      {"one\u200Btwo", 1},  // zero-width space is not whitespace
      {"\U0001F600 !!! \u00E9", 3},
      {"a\x1f" "b", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::stats::count_words(c.text), c.words) << c.text;
}

TEST(Stats, CountCharactersLeavesOutOnlyTheSpaceWhenAsked) {
  struct Case {
    std::string text;
    std::size_t with, without;
  } cases[] = {
      {"", 0, 0},
      {"a b\tc", 5, 4},
      {"a\u00A0b \r\n", 6, 5},
      {"\U0001F600e\u0301", 3, 3},  // astral character: one; decomposed e: two
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gw::stats::count_characters(c.text), c.with) << c.text;
    EXPECT_EQ(gw::stats::count_characters(c.text, false), c.without) << c.text;
  }
}

// An ideographic space, U+3000, separates words here just as an ASCII space does.
TEST(Stats, RunnersWriteTheirReportLines) {
  const gw::OptionValues none;
  EXPECT_EQ(gw::run_cycle("Line Count", none, "a\nb\n").output, "Line count: 3");
  EXPECT_EQ(gw::run_cycle("Word Count", none, " a  b\u3000c ").output, "Word count: 3");
  EXPECT_EQ(gw::run_cycle("Character Count", none, "a b\tc").output,
            "Character count (with spaces): 5\nCharacter count (without spaces): 4");
}

// The first paragraph has 20 characters, the second 17, and two line feeds join them, which makes
// 39; seven spaces less gives 32. Nine words over three lines average 3.00. The letters a, n and d
// all occur three times, but d appears last in the text and falls outside the five shown.
TEST(Stats, FullAnalysisOfTwoParagraphs) {
  EXPECT_EQ(analysis_report("The cat and the hat.\n\nThe END, the end!"),
            "Text Analysis:\n"
            "Lines: 3\n"
            "Words: 9\n"
            "Characters: 39\n"
            "Characters (no spaces): 32\n"
            "Paragraphs: 2\n"
            "Average words per line: 3.00\n"
            "\n"
            "Top character frequencies:\n"
            "t: 6\n"
            "e: 6\n"
            "h: 5\n"
            "a: 3\n"
            "n: 3\n"
            "\n"
            "Top word frequencies:\n"
            "the: 4\n"
            "end: 2\n"
            "cat: 1\n"
            "and: 1\n"
            "hat: 1");
  // The operation must give the same report as the two functions called by hand.
  EXPECT_EQ(gw::run_cycle("Full Analysis", {}, "The cat and the hat.\n\nThe END, the end!").output,
            analysis_report("The cat and the hat.\n\nThe END, the end!"));
}

// The report keeps its fixed parts when a list is empty. The heading's line feed and the blank
// line after the block then meet, which gives three line feeds in a row.
TEST(Stats, EmptyBlocksKeepTheirPlace) {
  // No letters: an empty character block between the two headings.
  EXPECT_EQ(analysis_report("123 !!!"),
            "Text Analysis:\nLines: 1\nWords: 2\nCharacters: 7\nCharacters (no spaces): 6\n"
            "Paragraphs: 1\nAverage words per line: 2.00\n\nTop character frequencies:\n\n\n"
            "Top word frequencies:\n123: 1");
  // No words at all: the report ends with the heading and a line feed.
  EXPECT_EQ(analysis_report(""),
            "Text Analysis:\nLines: 1\nWords: 0\nCharacters: 0\nCharacters (no spaces): 0\n"
            "Paragraphs: 0\nAverage words per line: 0.00\n\nTop character frequencies:\n\n\n"
            "Top word frequencies:\n");
}

// Empty text still has one line, so the average divides by one and comes out as exactly zero.
TEST(Stats, EmptyTextGivesTheDefinedRecord) {
  gw::stats::Analysis a = gw::stats::text_analysis("");
  EXPECT_EQ(a.lines, 1u);
  EXPECT_EQ(a.words, 0u);
  EXPECT_EQ(a.characters, 0u);
  EXPECT_EQ(a.characters_no_spaces, 0u);
  EXPECT_EQ(a.paragraphs, 0u);
  EXPECT_EQ(a.average_words_per_line, 0.0);
  EXPECT_TRUE(a.char_frequency.empty());
  EXPECT_TRUE(a.word_frequency.empty());
}

// Four line feeds are two pairs with an empty piece between them, and that piece adds nothing to
// the count.
TEST(Stats, ParagraphsArePiecesBetweenPairsOfLineFeeds) {
  struct Case {
    std::string text;
    std::size_t paragraphs;
  } cases[] = {
      {"", 0},
      {"\n\n", 0},
      {"a", 1},
      {"a\n\nb", 2},
      {"a\n\n\nb", 2},      // three line feeds separate like two
      {"a\n\n\n\nb", 2},
      {"a\n \nb", 1},       // a line of spaces does not separate
      {"a\r\n\r\nb", 1},    // nor do CR LF line ends
      {"a\n\n \n\nb", 2},   // a blank piece is not counted
      {"a\nb\n\nc\nd", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::stats::count_paragraphs(c.text), c.paragraphs) << c.text;
  // Lines and paragraphs part ways here: three line feeds make four lines but two paragraphs, and
  // two words over four lines give 0.50.
  gw::stats::Analysis a = gw::stats::text_analysis("a\n\n\nb");
  EXPECT_EQ(a.lines, 4u);
  EXPECT_EQ(a.paragraphs, 2u);
  EXPECT_EQ(gw::stats::two_decimals(a.average_words_per_line), "0.50");
}

// 0.125 and 0.375 are exact in binary and lie halfway, so each goes to the even digit: 0.12 and
// 0.38. The other fractions are not ties and go to the nearer value.
TEST(Stats, AverageIsTheExactDoubleRoundedHalfToEven) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.125, "0.12"}, {0.375, "0.38"}, {1.0 / 3, "0.33"}, {2.0 / 3, "0.67"},
      {0.005, "0.01"},  // the double is a little above 0.005
      {1.005, "1.00"},  // and this one a little below 1.005
      {2.5, "2.50"},    {0.0, "0.00"}, {123456789.0, "123456789.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::stats::two_decimals(c.value), c.text) << c.value;
  // One word over eight lines is exactly 0.125, so a plain equality check is enough.
  EXPECT_EQ(gw::stats::text_analysis("w\n\n\n\n\n\n\n").average_words_per_line, 0.125);
}

// Lower-casing looks at the whole word, so the two forms of small sigma are counted apart. A
// precomposed U+00E9 is a letter of its own and is not added to the count of e.
TEST(Stats, LetterFrequenciesCountLowerCasedLetters) {
  struct Case {
    std::string text;
    Frequencies expected;
  } cases[] = {
      {"AaBb a", {{"a", 3}, {"b", 2}}},
      // Ties keep the order of first appearance.
      {"zyx xyz", {{"z", 2}, {"y", 2}, {"x", 2}}},
      // Digits, punctuation, symbols and marks are not letters.
      {"1, 2; \U0001F600 _ e\u0301", {{"e", 1}}},
      // A capital sigma at the end of a word lower-cases to the final form.
      {"\u03A3\u0391\u03A3 \u03A3\u0391\u03A3",
       {{"\u03C3", 2}, {"\u03B1", 2}, {"\u03C2", 2}}},
      // Capital I with dot above: i plus a combining dot; only the i counts.
      {"\u0130\u0130i", {{"i", 3}}},
      // Letters of other scripts, astral ones included.
      {"\u0416\u0436 \u6F22 \U00010400", {{"\u0436", 2}, {"\u6F22", 1}, {"\U00010428", 1}}},
      {"\u00C9COLE \u00E9t\u00E9", {{"\u00E9", 3}, {"c", 1}, {"o", 1}, {"l", 1}, {"e", 1},
                                    {"t", 1}}},
  };
  for (const auto& c : cases) {
    Frequencies got = gw::stats::text_analysis(c.text).char_frequency;
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

// Cleaning lower-cases a word and takes out punctuation, symbols and combining marks, but keeps
// letters, digits, the underscore and other number characters such as U+00B2. Words are counted
// after that, so "3.14" and "314" are the same word. A decomposed accent is lost while a
// precomposed one stays, so the two spellings of one word are counted separately.
TEST(Stats, WordFrequenciesCountCleanedWords) {
  struct Case {
    std::string text;
    Frequencies expected;
  } cases[] = {
      {"Don't dont DONT", {{"dont", 3}}},
      {"end! end? (end)", {{"end", 3}}},
      {"3.14 314", {{"314", 2}}},
      {"caf\u00E9 cafe\u0301 CAF\u00C9", {{"caf\u00E9", 2}, {"cafe", 1}}},  // the mark goes
      {"!!! -- \U0001F600", {}},                                              // clean to nothing
      {"snake_case x\u00B2 \u00BD", {{"snake_case", 1}, {"x\u00B2", 1}, {"\u00BD", 1}}},
      {"\u039F\u0394\u03A5\u03A3\u03A3\u0395\u03A5\u03A3 \u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C2",
       {{"\u03BF\u03B4\u03C5\u03C3\u03C3\u03B5\u03C5\u03C2", 2}}},
      {"\u0130i", {{"ii", 1}}},
      {"b a b a c", {{"b", 2}, {"a", 2}, {"c", 1}}},
  };
  for (const auto& c : cases) {
    Frequencies got = gw::stats::text_analysis(c.text).word_frequency;
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(Stats, MappingsKeepTenAndTheReportShowsFive) {
  std::string text;
  // The letter c is written 'm' - c times: twelve for a, three for j, one for l. No two counts are
  // equal, so the ranking does not rest on the order of appearance.
  for (char c = 'a'; c <= 'l'; ++c) {  // twelve words and letters, fewer of each later one
    for (int k = 0; k < 'm' - c; ++k) text += std::string(1, c) + " ";
  }
  gw::stats::Analysis a = gw::stats::text_analysis(text);
  // Of twelve entries the last two, k and l, are cut. The sizes are asserted because front() and
  // back() need a filled list.
  ASSERT_EQ(a.char_frequency.size(), 10u);
  ASSERT_EQ(a.word_frequency.size(), 10u);
  // The extra parentheses keep the macro from taking the commas of the type and the braces as
  // argument separators.
  EXPECT_EQ(a.char_frequency.front(), (std::pair<std::string, std::size_t>{"a", 12}));
  EXPECT_EQ(a.word_frequency.back(), (std::pair<std::string, std::size_t>{"j", 3}));
  std::string report = gw::stats::format_analysis(a);
  // The blank line right after e shows that the sixth entry is left out of the report although the
  // record holds it.
  EXPECT_NE(report.find("Top character frequencies:\na: 12\nb: 11\nc: 10\nd: 9\ne: 8\n\n"),
            std::string::npos)
      << report;
  EXPECT_TRUE(report.ends_with("Top word frequencies:\na: 12\nb: 11\nc: 10\nd: 9\ne: 8")) << report;
}

TEST(Stats, WordFrequenciesHoldOnLargeVocabularies) {
  // Thousands of distinct words, short and long, clean and to be cleaned:
  // a few repeated ones must come out with exact counts in first-seen order.
  std::string text;
  for (int k = 0; k < 6000; ++k) {
    text += "w" + std::to_string(k) + " ";
    text += "Long-Word-Number-" + std::to_string(k) + "\n";
    // True for k = 999, 1999 and so on up to 5999, six times in all. Each of the three words also
    // occurs once in the regular sequence, which makes seven.
    if (k % 1000 == 999) text += "W999! w5999 longwordnumber77 ";
  }
  gw::stats::Analysis a = gw::stats::text_analysis(text);
  EXPECT_EQ(a.words, 12000u + 6u * 3u);
  // "longwordnumber77" was seen at k = 77, "w999" at k = 999, and "w5999" just after it in the
  // extra words, long before its regular turn. The seven places left go to the earliest words seen
  // once.
  Frequencies expected = {{"longwordnumber77", 7}, {"w999", 7}, {"w5999", 7}, {"w0", 1},
                          {"longwordnumber0", 1}, {"w1", 1}, {"longwordnumber1", 1},
                          {"w2", 1}, {"longwordnumber2", 1}, {"w3", 1}};
  EXPECT_EQ(a.word_frequency, expected);
}

// "--" and "..." count towards the five words but clean to nothing, so the frequencies add up to
// three.
TEST(Stats, WordsCountAllWhileFrequenciesCountCleanedOnes) {
  gw::stats::Analysis a = gw::stats::text_analysis("x -- x ... y");
  EXPECT_EQ(a.words, 5u);
  EXPECT_EQ(a.word_frequency, (Frequencies{{"x", 2}, {"y", 1}}));
}

}  // namespace
