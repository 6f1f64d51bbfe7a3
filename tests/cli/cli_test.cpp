#include <gtest/gtest.h>

#include <algorithm>

#include "run_cli.hpp"

namespace {

TEST(Cli, ListPrintsEveryOperationInSidebarAndMenuOrder) {
  CliRun r = run_cli({"--list"});
  EXPECT_EQ(r.exit_code, 0);
  std::vector<std::string> lines;
  std::istringstream s(r.out);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 68u);
  EXPECT_EQ(lines.front(), "basic\tAdd Prefix/Suffix");
  EXPECT_EQ(lines[11], "stats\tLine Count");
  EXPECT_EQ(lines[30], "encoding\tDecimal to Hex");
  EXPECT_EQ(lines.back(), "special\tFilter Palindromes");
}

TEST(Cli, OutputIsExactWithNoLineEndAdded) {
  CliRun r = run_cli({"Reverse Lines"}, "a\nb\n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "\nb\na");
  EXPECT_EQ(r.err, "Operation 'Reverse Lines' completed successfully\n");
}

TEST(Cli, OptionsTakeTheirPanelInitialStateUnlessGiven) {
  EXPECT_EQ(run_cli({"Sort Lines"}, "b\na\nB").out, "B\na\nb");
  EXPECT_EQ(run_cli({"-o", "reverse_var=true", "Sort Lines"}, "b\na\nB").out, "b\na\nB");
  EXPECT_EQ(run_cli({"-o", "prefix_entry=- ", "-o", "suffix_entry=;", "Add Prefix/Suffix"}, "a\n\nb").out,
            "- a;\n- ;\n- b;");
  // An empty entry is the empty text: words joined with nothing between them.
  EXPECT_EQ(run_cli({"Word List to Phrase"}, "apple\n banana \n\ncherry").out, "applebananacherry");
  EXPECT_EQ(run_cli({"-o", "separator_entry=, ", "Word List to Phrase"}, "apple\nbanana").out,
            "apple, banana");
}

TEST(Cli, InputBytesAreUtf8ElseLatin1AndKeepLineEnds) {
  CliRun latin1 = run_cli({"Reverse Lines"}, "caf\xE9\r\nx");
  EXPECT_EQ(latin1.exit_code, 0);
  EXPECT_EQ(latin1.out, "x\ncaf\xC3\xA9\r");
  CliRun bom = run_cli({"Reverse Lines"}, "\xEF\xBB\xBF" "caf\xC3\xA9\r\nx");
  EXPECT_EQ(bom.out, "x\n\xEF\xBB\xBF" "caf\xC3\xA9\r");
}

TEST(Cli, BigInputsAreUtf8ElseLatin1WhereverTheBytesSit) {
  // Big inputs are read and checked a mebibyte at a time: characters and
  // faults on either side of the seams, and at the very end.
  const std::size_t seam = std::size_t{1} << 20;
  const std::string emoji = "\xF0\x9F\x98\x80";
  struct Case {
    std::string input;
    bool utf8;
  } cases[] = {
      {std::string(seam - 1, 'x') + emoji + "tail", true},
      {std::string(seam - 3, 'x') + emoji + "tail", true},
      {std::string(seam - 1, 'x') + "\xE9tail", false},
      {std::string(seam, 'x') + "\x80tail", false},
      {std::string(seam - 2, 'x') + "\x80\x80\x80\x80y", false},
      {std::string(seam - 4, 'x') + emoji + "\x80y", false},
      {std::string(2 * seam, 'x') + "\xC3", false},
  };
  for (const Case& c : cases) {
    CliRun r = run_cli({"Reverse Lines"}, c.input);
    ASSERT_EQ(r.exit_code, 0);
    if (c.utf8) {
      EXPECT_EQ(r.out, c.input);
    } else {
      // Read as Latin-1: each byte above 7F becomes two.
      const auto high = std::count_if(c.input.begin(), c.input.end(), [](char b) { return b & 0x80; });
      EXPECT_EQ(r.out.size(), c.input.size() + static_cast<std::size_t>(high));
    }
  }
}

TEST(Cli, BlankInputCompletesWithItsStatus) {
  CliRun r = run_cli({"Sort Lines"}, "   \n");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "No input text to process\n");
}

TEST(Cli, FailurePathExitsWithOne) {
  std::string line = "x" + std::string(4301, '1');
  CliRun r = run_cli({"-o", "natural_var=true", "Sort Lines"}, line + "\nb");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out.rfind("Error: ", 0), 0u) << r.out;
  EXPECT_EQ(r.err.rfind("Error processing text: ", 0), 0u) << r.err;
  EXPECT_EQ(r.out.substr(7) + "\n", r.err.substr(23));
}

TEST(Cli, UsageErrorsExitWithTwoAndPrintNothingOnStandardOutput) {
  struct Case {
    std::vector<std::string> args;
    std::string hint;
  };
  const Case cases[] = {
      {{"Sort Line"}, "Sort Lines"},
      {{"sort lines"}, "Sort Lines"},
      {{"-o", "prefix_entry=x", "Sort Lines"}, "prefix_entry"},
      {{"-o", "reverse_var=yes", "Sort Lines"}, "true or false"},
      {{"-o", "reverse_var", "Sort Lines"}, "ATTR=VALUE"},
      {{"-o", "trim_mode=middle", "Trim Lines"}, "both"},
      {{"-i", "/nonexistent/file", "Sort Lines"}, "/nonexistent/file"},
      {{"--seed", "x", "Randomize Lines"}, "--seed"},
      {{}, "operation"},
      {{"--bogus", "Sort Lines"}, "--bogus"},
  };
  for (const auto& c : cases) {
    CliRun r = run_cli(c.args, "b\na");
    EXPECT_EQ(r.exit_code, 2) << c.hint;
    EXPECT_EQ(r.out, "") << c.hint;
    EXPECT_NE(r.err.find(c.hint), std::string::npos) << r.err;
  }
}

TEST(Cli, ReadsAFileGivenWithDashI) {
  char name[] = "/tmp/glyphwise-in-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  std::string bytes = "one\ntwo";
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  CliRun r = run_cli({"-i", name, "Reverse Lines"}, "ignored");
  std::remove(name);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "two\none");
}

TEST(Cli, SeedMakesRandomOperationsReproducible) {
  std::string input;
  for (int i = 0; i < 50; ++i) input += std::to_string(i) + "\n";
  CliRun a = run_cli({"--seed", "7", "Randomize Lines"}, input);
  CliRun b = run_cli({"--seed", "7", "Randomize Lines"}, input);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, input);
}

TEST(Cli, RadioGroupsAcceptTheirValues) {
  CliRun r = run_cli({"-o", "trim_mode=left", "Trim Lines"}, " a ");
  EXPECT_EQ(r.exit_code, 0);
}

TEST(Cli, HelpDocumentsTheOptions) {
  CliRun r = run_cli({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* word : {"--list", "-o ATTR=VALUE", "-i FILE", "--seed"})
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
}

}  // namespace
