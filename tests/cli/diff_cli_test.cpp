// glyphwise-cli --diff: what a run would change, as a unified diff that the
// real patch applies to the input to give the run's output, with the
// filter's contract kept (refusals, usage errors, write errors).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_cli.hpp"

namespace {

namespace fs = std::filesystem;

struct DiffCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;
};

class CliDiff : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system("patch --version > /dev/null 2>&1"), 0) << "GNU patch is needed (scripts/setup installs it)";
    char dir_template[] = "/tmp/glyphwise-diff-XXXXXX";
    dir_ = mkdtemp(dir_template);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  // The input with `diff` applied by patch.
  std::string patched(const std::string& input, const std::string& diff) {
    write(dir_ / "in", input);
    write(dir_ / "diff", diff);
    // --binary: CRs are the lines' own, not line ends to translate.
    const std::string command = "patch --binary --quiet --force -o '" + (dir_ / "out").string() + "' '" +
                                (dir_ / "in").string() + "' < '" + (dir_ / "diff").string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << diff;
    return slurp(dir_ / "out");
  }

  fs::path dir_;
};

TEST_F(CliDiff, PatchMakesTheInputTheOutput) {
  const std::vector<DiffCase> cases = {
      {"one operation", {"Sort Lines"}, "pear\napple\nfig\nbanana\n"},
      {"input without a final line end", {"Trim Lines"}, "  a  \nb\n  c"},
      {"CR LF lines", {"Uppercase"}, "ab\r\ncd\r\nef\r\n"},
      {"--exact: the output loses the final LF", {"--exact", "Sort Lines"}, "b\na\nc\n"},
      {"a chain", {"Trim Lines", "--then", "Remove Duplicate Lines"}, " x\ny \nx\nz\n"},
      {"a blank input: nothing is written", {"Trim Lines"}, "  \n\t\n"},
      {"more lines than before", {"Base64 Encode"}, std::string(200, 'q') + "\n"},
      {"lines far apart", {"Uppercase"}, "A\nB\nC\nD\nE\nF\nG\nH\nI\nj\nK\nL\nM\nN\nO\nP\nQ\nr\nS\n"},
      // Read as Latin-1, written as UTF-8: the diff is of the bytes.
      {"Latin-1 input", {"Uppercase"}, "caf\xE9\nna\xEFve\nplain\n"},
      // Written as U+FFFD, which is what the diff must say too.
      {"a lone surrogate in the output", {"Unicode to Text"}, "U+48 U+D800\n"},
      {"astral characters", {"Remove Non-ASCII"}, "a\U0001F600b\nKEEP\n\U0001F600\n"},
  };
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun plain = run_cli(c.args, c.input);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--diff");
    const CliRun diff = run_cli(args, c.input);
    ASSERT_EQ(diff.exit_code, 0) << diff.err;
    ASSERT_NE(plain.out, c.input) << "a case that changes nothing tests nothing here";
    EXPECT_TRUE(diff.out.starts_with("--- a/-\n+++ b/-\n@@ -")) << diff.out;
    EXPECT_EQ(patched(c.input, diff.out), plain.out);
  }
}

TEST_F(CliDiff, NothingChangedWritesNothingAndSucceeds) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--diff", "Trim Lines"}, {"--diff", "--exact", "Sort Lines"}, {"--diff", "-v", "Trim Lines"}}) {
    // Sorted already; with --exact the final LF starts an empty line, first.
    const CliRun r = run_cli(args, args[1] == "--exact" ? "\na\nb" : "a\nb\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(run_cli({"--diff", "-v", "Trim Lines"}, "a\n").err, "Operation 'Trim Lines' completed successfully\n");
  EXPECT_EQ(run_cli({"--diff", "Trim Lines"}, "").out, "");
}

TEST_F(CliDiff, AFileIsNamedSoThatPatchFindsIt) {
  write(dir_ / "notes.txt", "b\na\n");
  // patch -p1 reads the name from the header and changes the file in place.
  const std::string command =
      "cd '" + dir_.string() + "' && '" GLYPHWISE_CLI "' --diff -i notes.txt 'Sort Lines' > d && patch -p1 --quiet < d";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(slurp(dir_ / "notes.txt"), "a\nb\n");
  EXPECT_EQ(slurp(dir_ / "d"), "--- a/notes.txt\n+++ b/notes.txt\n@@ -1,2 +1,2 @@\n-b\n a\n+b\n");
}

TEST_F(CliDiff, RefusalsUsageErrorsAndWriteErrorsAsWithoutIt) {
  const CliRun refused = run_cli({"--diff", "JSON Pretty Print"}, "{bad");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "glyphwise-cli: standard input:1:2: Invalid JSON\n");

  const CliRun chain = run_cli({"--diff", "Trim Lines", "--then", "JSON Pretty Print"}, "{bad");
  EXPECT_EQ(chain.exit_code, 1);
  EXPECT_EQ(chain.out, "");

  for (const auto& args : std::vector<std::vector<std::string>>{{"--diff", "--list"},
                                                                {"--diff", "Sort Lines", "--print-recipe"},
                                                                {"--diff", "--list-options", "Sort Lines"}}) {
    const CliRun r = run_cli(args);
    EXPECT_EQ(r.exit_code, 2) << testing::PrintToString(args);
    EXPECT_EQ(r.out, "");
  }

  CliSetup full;
  full.out = CliSetup::Out::DevFull;
  const CliRun unwritten = run_cli({"--diff", "Sort Lines"}, "b\na\n", full);
  EXPECT_EQ(unwritten.exit_code, 1);
  EXPECT_EQ(unwritten.err, "glyphwise-cli: write error: No space left on device\n");
}

}  // namespace
