// End-to-end checks of the Generators and Special Tools categories through glyphwise-cli.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_cli.hpp"

namespace {

// Each test starts the program afresh through run_cli with an operation name, its -o settings and
// some input, then compares what it wrote with exact text or with a shape the text must have. The
// generators get input too, as a blank one is refused even where its content is ignored. Splitting
// an output keeps empty pieces, so "a\n" gives "a" and "": a count of pieces also shows whether a
// final line feed was written.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    // After a final line feed start equals the text's size, which substr accepts, giving the last
    // empty piece.
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

TEST(CliGenerators, NumberSequenceDefaultsAndSignedEntries) {
  CliRun r = run_cli({"Number Sequence"}, "anything");
  EXPECT_EQ(r.exit_code, 0);
  auto out = lines(r.out);
  // A line feed after the last number would make this 101.
  ASSERT_EQ(out.size(), 100u);
  EXPECT_EQ(out.front(), "1");
  EXPECT_EQ(out.back(), "100");
  EXPECT_EQ(r.err, "");
  // A negative step counts down, and the end value itself is included when a step lands on it: 10,
  // 6, 2, -2.
  EXPECT_EQ(run_cli({"-o", "start_entry=10", "-o", "end_entry=-2", "-o", "step_entry=-4",
                     "Number Sequence"}, "x").out,
            "10\n6\n2\n-2");
}

TEST(CliGenerators, RandomOutputFollowsTheSeed) {
  const std::vector<std::string> args = {"--seed", "42", "-o", "length_entry=64", "-o",
                                         "uppercase_var=false", "-o", "symbols_var=true",
                                         "Random String"};
  CliRun a = run_cli(args, "x"), b = run_cli(args, "x");
  EXPECT_EQ(a.exit_code, 0);
  EXPECT_EQ(a.out, b.out);
  ASSERT_EQ(a.out.size(), 64u);
  // No capitals, since uppercase_var is false. The check finds a character from outside the pool;
  // it doesn't ask that each kind turns up.
  const std::string pool = "abcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()_+-=[]{}|;:,.<>?";
  for (char c : a.out) EXPECT_NE(pool.find(c), std::string::npos) << a.out;
  EXPECT_NE(run_cli({"--seed", "43", "Random String"}, "x").out,
            run_cli({"--seed", "44", "Random String"}, "x").out);
}

// Scripts keep their seeds: the text a seed gives must not change from one
// version to the next, a chain's steps going on drawing from the same
// sequence.
TEST(CliGenerators, ASeedGivesTheSameTextAsEver) {
  struct Case {
    std::vector<std::string> args;
    std::string input, output;
  };
  const std::string letters = "a\nb\nc\nd\ne\nf\ng\nh";
  // Were the second Randomize Lines to start over from the seed, it would apply the first order
  // again and give d b f a e c g h; the expected text shows it draws further on.
  const std::vector<Case> cases = {
      {{"--seed", "7", "Randomize Lines"}, letters, "c\nb\nd\nf\ne\na\nh\ng"},
      {{"--seed", "7", "Randomize Lines", "--then", "Randomize Lines"}, letters, "a\nc\nh\nd\nf\ne\nb\ng"},
      {{"--seed", "42", "-o", "length_entry=24", "Random String"}, "x", "unuI4FjXQYAgqnz6ubCEuJaG"},
      {{"--seed", "7", "-o", "paragraphs_entry=2", "-o", "words_entry=5", "Lorem Ipsum"}, "x",
       "Excepteur anim elit officia sed.\n\nSit proident officia et nulla."},
  };
  for (const Case& c : cases) {
    CliRun r = run_cli(c.args, c.input);
    EXPECT_EQ(r.exit_code, 0) << c.args.back();
    EXPECT_EQ(r.out, c.output) << c.args.back();
  }
}

TEST(CliGenerators, LoremIpsumShape) {
  CliRun r = run_cli({"--seed", "7", "-o", "paragraphs_entry=4", "-o", "words_entry=6", "Lorem Ipsum"}, "x");
  EXPECT_EQ(r.exit_code, 0);
  auto out = lines(r.out);
  // Stops the test on a wrong count, because the loop takes odd positions for the empty lines
  // between paragraphs.
  ASSERT_EQ(out.size(), 7u);  // four paragraphs, three empty lines between them
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 2 == 1) {
      EXPECT_EQ(out[i], "");
      continue;
    }
    EXPECT_TRUE(out[i][0] >= 'A' && out[i][0] <= 'Z');
    EXPECT_EQ(out[i].back(), '.');
    // Six words have five spaces between them.
    EXPECT_EQ(std::count(out[i].begin(), out[i].end(), ' '), 5);
  }
  // The input is ignored but must not be blank.
  EXPECT_EQ(run_cli({"-v", "Lorem Ipsum"}, " \n").err, "No input text to process\n");
}

TEST(CliGenerators, WordListsAndRegexPatterns) {
  // The lines' own CRs go with them; the final CR LF comes back at the end.
  EXPECT_EQ(run_cli({"All Permutations"}, "a\r\nb\r\n").out, "a b\nb a\r\n");
  EXPECT_EQ(run_cli({"Regex Patterns"}, "x_y/z@w").out,
            "Word pattern: r'[a-zA-Z]+'\nLiteral match: r'x_y/z@w'");
}

TEST(CliSpecial, FourTools) {
  // The byte E3 would open a three-byte character in UTF-8, which "o" can't continue, so this
  // input can't be UTF-8.
  EXPECT_EQ(run_cli({"Remove Diacritics"}, "S\xE3o Paulo").out, "Sao Paulo");  // Latin-1 input
  EXPECT_EQ(run_cli({"Check Bracket Balance"}, "(ok)").out,
            "\xE2\x9C\x85 All brackets are properly balanced!");
  // Positions count from 0. A mismatch still uses up its opening bracket: ')' at 2 takes '[' at 1,
  // which leaves '(' at 0 for ']' at 3.
  EXPECT_EQ(run_cli({"Check Bracket Balance"}, "([)]").out,
            "\xE2\x9D\x8C Bracket balance issues found:\n"
            "Mismatched brackets: '[' at 1 and ')' at 2\n"
            "Mismatched brackets: '(' at 0 and ']' at 3");
  EXPECT_EQ(run_cli({"Text Diff Compare"}, "a\nb\n--- SEPARATOR ---\na\nc\n").out,
            "  1: a\n- 2: b\n+ 2: c\n");
  // Case and punctuation don't count in the comparison, yet the line comes out as it was written.
  EXPECT_EQ(run_cli({"Filter Palindromes"}, "Racecar!\nhello\n").out, "Racecar!\n");
}

}  // namespace
