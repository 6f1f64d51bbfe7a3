/*
 * Runs glyphwise-cli through run_cli with arguments and standard input, then checks the exit code,
 * standard output and standard error separately. The tests pin 0 for a completed run, even on
 * blank input, 1 when the input or the operation fails, and 2 for bad arguments or a file that
 * can't be read. Status lines, warnings and errors are expected on standard error, so that
 * standard output holds just the result. Reverse Lines is the usual probe, since it moves lines
 * but leaves their bytes alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/operations/cycle.hpp"
#include "run_cli.hpp"

namespace {

TEST(Cli, ListPrintsEveryOperationInSidebarAndMenuOrder) {
  CliRun r = run_cli({"--list"});
  EXPECT_EQ(r.exit_code, 0);
  std::vector<std::string> lines;
  std::istringstream s(r.out);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  // The count and the fixed places below move when an operation is added, so update them together.
  // Indexes start at 0: lines[11] is the twelfth line printed.
  ASSERT_EQ(lines.size(), 68u);
  EXPECT_EQ(lines.front(), "basic\tAdd Prefix/Suffix");
  EXPECT_EQ(lines[11], "stats\tLine Count");
  EXPECT_EQ(lines[30], "encoding\tDecimal to Hex");
  EXPECT_EQ(lines.back(), "special\tFilter Palindromes");
}

TEST(Cli, SuccessIsSilentUnlessVerbose) {
  CliRun quiet = run_cli({"Reverse Lines"}, "a\nb\n");
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.out, "b\na\n");
  EXPECT_EQ(quiet.err, "");
  for (const char* flag : {"-v", "--verbose"}) {
    CliRun told = run_cli({flag, "Reverse Lines"}, "a\nb\n");
    EXPECT_EQ(told.out, "b\na\n");
    EXPECT_EQ(told.err, "Operation 'Reverse Lines' completed successfully\n");
  }
  // A chain gives one summary for the whole recipe, not a line for each step.
  EXPECT_EQ(run_cli({"-v", "Trim Lines", "--then", "Sort Lines"}, "b\na").err, "Recipe completed: 2 steps\n");
}

TEST(Cli, OptionsTakeTheirPanelInitialStateUnlessGiven) {
  // The initial sort goes by character code, so B (0x42) comes before a (0x61).
  EXPECT_EQ(run_cli({"Sort Lines"}, "b\na\nB").out, "B\na\nb");
  EXPECT_EQ(run_cli({"-o", "reverse_var=true", "Sort Lines"}, "b\na\nB").out, "b\na\nB");
  EXPECT_EQ(run_cli({"-o", "prefix_entry=- ", "-o", "suffix_entry=;", "Add Prefix/Suffix"}, "a\n\nb").out,
            "- a;\n- ;\n- b;");
  // An empty entry is the empty text: words joined with nothing between them.
  EXPECT_EQ(run_cli({"Word List to Phrase"}, "apple\n banana \n\ncherry").out, "applebananacherry");
  EXPECT_EQ(run_cli({"-o", "separator_entry=, ", "Word List to Phrase"}, "apple\nbanana").out,
            "apple, banana");
}

TEST(Cli, InputBytesAreReadByTheirEncodingAndKeepTheirLineEnds) {
  const std::string latin1 = "caf\xE9\r\nx";
  const std::string utf8 = "caf\xC3\xA9\r\nx";
  // The length is given because the text holds zero bytes, which would end a plain C string: 2
  // bytes of byte order mark and 5 characters of 2 bytes make 12. The literal is split before c
  // because c is a hex digit and would be taken into the \xFE escape.
  const std::string utf16le("\xFF\xFE" "c\0\xE9\0\r\0\n\0x\0", 12);
  // D8 3D DE 00 is a surrogate pair for U+1F600, so the 14 bytes are the mark, four characters of
  // 2 bytes and one of 4.
  const std::string utf16be("\xFE\xFF" "\0c\0\xE9\0\r\0\n\xD8\x3D\xDE\x00", 14);
  const std::string warning = "glyphwise-cli: warning: standard input read as Latin-1: ";
  // Reversing shows how the input was split: just \n ends a line, so the \r stays with café and
  // moves with it. A UTF-8 byte order mark is kept as a character of its line too. Naming latin-1
  // turns off detection by mark, so FF FE comes out as the two characters ÿþ.
  struct Case {
    std::string encoding;  // empty: not given
    std::string input;
    int exit_code;
    std::string out, err;
  } cases[] = {
      {"", utf8, 0, "x\ncaf\xC3\xA9\r", ""},
      {"", "\xEF\xBB\xBF" + utf8, 0, "x\n\xEF\xBB\xBF" "caf\xC3\xA9\r", ""},
      {"", latin1, 0, "x\ncaf\xC3\xA9\r", warning + "byte 0xE9 on line 1 (offset 3) is not UTF-8\n"},
      {"", "\xC3\xA9\n\xFF", 0, "\xC3\xBF\n\xC3\x83\xC2\xA9",
       warning + "byte 0xFF on line 2 (offset 3) is not UTF-8; its UTF-8 characters show as two or more "
                 "characters each\n"},
      {"", utf16le, 0, "x\nc\xC3\xA9\r", ""},
      {"", utf16be, 0, "\xF0\x9F\x98\x80\nc\xC3\xA9\r", ""},
      {"auto", latin1, 0, "x\ncaf\xC3\xA9\r", warning + "byte 0xE9 on line 1 (offset 3) is not UTF-8\n"},
      {"utf-8", utf8, 0, "x\ncaf\xC3\xA9\r", ""},
      {"utf-8", latin1, 1, "", "glyphwise-cli: standard input is not UTF-8: byte 0xE9 on line 1 (offset 3)\n"},
      {"utf-8", utf16le, 1, "", "glyphwise-cli: standard input is not UTF-8: byte 0xFF on line 1 (offset 0)\n"},
      {"latin-1", latin1, 0, "x\ncaf\xC3\xA9\r", ""},
      {"latin-1", utf8, 0, "x\ncaf\xC3\x83\xC2\xA9\r", ""},
      {"latin-1", utf16le.substr(0, 4), 0, std::string("\xC3\xBF\xC3\xBE" "c\0", 6), ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"Reverse Lines"};
    if (!c.encoding.empty()) args.insert(args.begin(), {"--encoding", c.encoding});
    CliRun r = run_cli(args, c.input);
    SCOPED_TRACE(c.encoding + " " + c.input);
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  // UTF-16 is recognised by its mark but can't be asked for by name. That is a usage error, hence
  // 2, where input that isn't valid in the encoding named gives 1.
  CliRun bad = run_cli({"--encoding", "utf-16", "Reverse Lines"}, "x");
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_EQ(bad.err, "glyphwise-cli: --encoding takes auto, utf-8 or latin-1, not 'utf-16'\n");
}

TEST(Cli, BigInputsAreUtf8ElseLatin1WhereverTheBytesSit) {
  // Big inputs are read and checked a mebibyte at a time: characters and
  // faults on either side of the seams, and at the very end.
  const std::size_t seam = std::size_t{1} << 20;
  const std::string emoji = "\xF0\x9F\x98\x80";
  // The emoji has 4 bytes: after seam - 1 characters one byte falls before the seam and three
  // after, after seam - 3 it is three and one. After seam - 4 it ends exactly at the seam, so the
  // stray 0x80 opens the next piece. The last case ends in a lead byte with nothing to follow it.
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
      // The input has no newline, so Reverse Lines must give it back unchanged.
      EXPECT_EQ(r.out, c.input);
    } else {
      // Read as Latin-1: each byte above 7F becomes two.
      const auto high = std::count_if(c.input.begin(), c.input.end(), [](char b) { return b & 0x80; });
      EXPECT_EQ(r.out.size(), c.input.size() + static_cast<std::size_t>(high));
    }
  }
}

TEST(Cli, BlankInputCompletesWithItsStatus) {
  // Input of nothing but whitespace counts as no input: even its newline isn't echoed, and just -v
  // tells of it.
  for (const std::string blank : {"", "\n", "   \n", " \r\n"}) {
    CliRun r = run_cli({"Sort Lines"}, blank);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(run_cli({"-v", "Sort Lines"}, blank).err, "No input text to process\n");
  }
}

TEST(Cli, FailurePathExitsWithOneAndWritesNothing) {
  // Natural sorting reads the digits as a number, and 4301 of them pass the limit of 4300.
  std::string line = "x" + std::string(4301, '1');
  CliRun r = run_cli({"-o", "natural_var=true", "Sort Lines"}, line + "\nb");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  const gw::CycleResult cycle =
      gw::run_cycle("Sort Lines", {{"natural_var", true}}, line + "\nb");
  // The expected text comes from running the same operation in-process, so the wording isn't
  // repeated here. The first 7 characters of that output are dropped, as the command puts its own
  // name in front instead.
  EXPECT_EQ(r.err, "glyphwise-cli: " + cycle.output.substr(7) + "\n");
}

TEST(Cli, UsageErrorsExitWithTwoAndPrintNothingOnStandardOutput) {
  // hint is a piece of text that standard error must contain, not the whole message. For a
  // misspelt or wrongly cased operation it is the proper name, which shows that names are matched
  // exactly and a near one is suggested.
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

TEST(Cli, ReadsAFileGivenWithDashIAndStandardInputForADash) {
  // mkstemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char name[] = "/tmp/glyphwise-in-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  std::string bytes = "one\ntwo";
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  // Standard input is filled as well, to show that the file given with -i wins.
  CliRun r = run_cli({"-i", name, "Reverse Lines"}, "ignored");
  std::remove(name);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "two\none");
  EXPECT_EQ(run_cli({"-i", "-", "Reverse Lines"}, "a\nb").out, "b\na");
  // A folder is no input: a usage error, as a missing file is.
  CliRun folder = run_cli({"-i", "/tmp", "Reverse Lines"});
  EXPECT_EQ(folder.exit_code, 2);
  EXPECT_EQ(folder.err, "glyphwise-cli: cannot read '/tmp': Is a directory\n");
}

TEST(Cli, SeedMakesRandomOperationsReproducible) {
  std::string input;
  for (int i = 0; i < 50; ++i) input += std::to_string(i) + "\n";
  CliRun a = run_cli({"--seed", "7", "Randomize Lines"}, input);
  CliRun b = run_cli({"--seed", "7", "Randomize Lines"}, input);
  EXPECT_EQ(a.out, b.out);
  // Without this, an operation that left the lines in place would pass too. The seed is fixed, so
  // the check can't fail by a chance shuffle.
  EXPECT_NE(a.out, input);
}

// The progress shown on a terminal follows the run; it must not change what
// a seed makes, whichever way the input is read.
TEST(Cli, ASeedMakesTheSameOutputWithProgressShown) {
  std::string input;
  for (int i = 0; i < 50; ++i) input += std::to_string(i) + "\n";
  // The three ways are a plain run, a diff and a chain of two steps.
  for (const std::vector<std::string>& way :
       {std::vector<std::string>{"Randomize Lines"}, std::vector<std::string>{"--diff", "Randomize Lines"},
        std::vector<std::string>{"Randomize Lines", "--then", "Uppercase"}}) {
    std::vector<std::string> quiet = {"--seed", "7", "--no-progress"}, shown = {"--seed", "7", "--progress"};
    quiet.insert(quiet.end(), way.begin(), way.end());
    shown.insert(shown.end(), way.begin(), way.end());
    const CliRun expected = run_cli(quiet, input);
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    // Each shown run is made twice against the quiet one, so a result that varies between runs has
    // a second chance to show.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(run_cli(shown, input).out, expected.out) << way.back();
  }
}

TEST(Cli, RadioGroupsAcceptTheirValues) {
  // The accepted side of the trim_mode=middle case among the usage errors: just acceptance is
  // checked, not the trimmed text.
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
