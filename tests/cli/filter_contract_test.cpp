// The promises of a Unix filter, each a table of real runs: a wrong option
// in any place is a usage error, output that can't be written is an error,
// a refusal writes nothing, the final line end is kept apart, a value an
// option doesn't take is refused, and running out of memory ends cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "../refusal_cases.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"
#include "run_cli.hpp"

namespace {

// Lines enough to pass the output's buffer several times over.
std::string big_input() {
  std::string text;
  for (int i = 0; text.size() < (3u << 20); ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST(CliContract, AnOptionTheOperationLacksIsAUsageErrorWhereverItStands) {
  const std::string expected =
      "glyphwise-cli: operation 'Add Prefix/Suffix' has no option 'column_entry' (its options: prefix_entry, "
      "suffix_entry)\n";
  std::vector<std::vector<std::string>> orders = {{"column_entry=x", "prefix_entry=p"},
                                                  {"prefix_entry=p", "column_entry=x"}};
  std::vector<std::string> three = {"column_entry=x", "prefix_entry=p", "suffix_entry=s"};
  std::sort(three.begin(), three.end());
  do orders.push_back(three);
  while (std::next_permutation(three.begin(), three.end()));
  for (const auto& order : orders) {
    std::vector<std::string> args;
    for (const std::string& assignment : order) args.insert(args.end(), {"-o", assignment});
    args.push_back("Add Prefix/Suffix");
    const CliRun r = run_cli(args, "abc\n");
    EXPECT_EQ(r.exit_code, 2) << testing::PrintToString(order);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, expected);
  }
  // Every operation with options, with the unknown option before one it has.
  for (const auto& category : gw::categories()) {
    for (const auto& op : category.operations) {
      const std::vector<gw::OperationOption> options = gw::options_of(op);
      if (options.empty()) continue;
      const gw::OperationOption& known = options.front();
      const std::string value = known.values.empty() ? "1" : std::string(known.values.front());
      const CliRun r = run_cli({"-o", "nope=1", "-o", std::string(known.attribute) + "=" + value, std::string(op.name)},
                               "abc\n");
      EXPECT_EQ(r.exit_code, 2) << op.name;
      EXPECT_NE(r.err.find("has no option 'nope'"), std::string::npos) << r.err;
    }
  }
}

TEST(CliContract, OutputThatCantBeWrittenIsAnErrorInEveryMode) {
  const std::string input = big_input();
  const std::vector<std::vector<std::string>> modes = {
      {"Uppercase"},     {"Trim Lines", "--then", "Uppercase"},  {"--help"},
      {"--version"},     {"--list"},                             {"--list-options", "Trim Lines"},
      {"--manpage"},     {"Trim Lines", "--print-recipe"},       {"--complete", "1", "glyphwise-cli", "So"},
  };
  const struct {
    CliSetup::Out out;
    std::string message;
  } targets[] = {
      {CliSetup::Out::DevFull, "glyphwise-cli: write error: No space left on device\n"},
      {CliSetup::Out::Closed, "glyphwise-cli: write error: Bad file descriptor\n"},
  };
  for (const auto& target : targets) {
    for (const auto& mode : modes) {
      CliSetup setup;
      setup.out = target.out;
      const CliRun r = run_cli(mode, input, setup);
      EXPECT_EQ(r.exit_code, 1) << mode.front();
      EXPECT_EQ(r.err, target.message) << mode.front();
    }
    // Nothing to write is nothing lost.
    CliSetup setup;
    setup.out = target.out;
    EXPECT_EQ(run_cli({"Uppercase"}, " \n", setup).exit_code, 0);
  }
}

TEST(CliContract, AFileSizeLimitCutsTheOutputAndSaysSo) {
  CliSetup setup;
  setup.file_size_limit = 1024000;
  const CliRun r = run_cli({"Uppercase"}, big_input(), setup);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out.size(), 1024000u);
  EXPECT_EQ(r.err, "glyphwise-cli: write error: File too large\n");
}

// A reader that stops reading (head, a pager quit) ends the run without a
// word: by the signal as any filter, or, where the signal is ignored, with
// the status of a run that did not finish.
TEST(CliContract, ABrokenPipeEndsTheRunQuietly) {
  for (const bool ignored : {false, true}) {
    CliSetup setup;
    setup.out = CliSetup::Out::BrokenPipe;
    setup.ignore_sigpipe = ignored;
    const CliRun r = run_cli({"Uppercase"}, big_input(), setup);
    EXPECT_EQ(r.exit_code, ignored ? 1 : 128 + SIGPIPE);
    EXPECT_EQ(r.err, "");
  }
}

// The arguments that run a case's operation with its options.
std::vector<std::string> case_args(const gw::test::RefusalCase& c) {
  std::vector<std::string> args;
  for (const auto& [attribute, value] : c.options) {
    const auto* text = std::get_if<std::string>(&value);
    args.insert(args.end(), {"-o", attribute + "=" + (text ? *text : std::get<bool>(value) ? "true" : "false")});
  }
  args.emplace_back(c.operation);
  return args;
}

// The message of a refusal: after the program's name, where in the input it
// is as compilers say it (NAME:LINE:COLUMN:), then its text. A spot in an
// option is told by the text itself.
std::string refusal_message(const gw::test::RefusalCase& c, const std::string& source) {
  std::string where;
  if (c.at.line != 0 && c.at.option.empty())
    where = source + ":" + std::to_string(c.at.line) + ":" + std::to_string(c.at.column) + ": ";
  return "glyphwise-cli: " + where + std::string(gw::without_error_prefix(c.text)) + "\n";
}

TEST(CliContract, EveryRefusalWritesNothingAndTellsItsTextWithExitOne) {
  std::size_t run = 0;
  for (const gw::test::RefusalCase& c : gw::test::refusal_cases()) {
    // The command line, like a recipe, fills in the options left out; and
    // its input is bytes, in which a lone surrogate can't be told.
    if (!c.in_recipe || !gw::is_valid_utf8(c.input)) continue;
    SCOPED_TRACE(std::string(c.operation) + ": " + c.text);
    const CliRun r = run_cli(case_args(c), c.input);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, refusal_message(c, "standard input"));
    ++run;
  }
  EXPECT_GE(run, 30u);
}

// From a file named on the line, by that name, and from standard input, as
// read (line ends made LF) and with --exact; a file that ends in CR LF
// points the same.
TEST(CliContract, ARefusalTellsTheLineAndColumnOfItsFault) {
  char folder[] = "/tmp/glyphwise-spot-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/bad input.txt";
  for (const gw::test::RefusalCase& c : gw::test::pointing_cases()) {
    SCOPED_TRACE(std::string(c.operation) + ": " + c.input.substr(0, 60));
    const std::vector<std::string> args = case_args(c);
    const CliRun piped = run_cli(args, c.input);
    EXPECT_EQ(piped.exit_code, 1);
    EXPECT_EQ(piped.out, "");
    EXPECT_EQ(piped.err, refusal_message(c, "standard input"));

    std::vector<std::string> exact = args;
    exact.insert(exact.begin(), "--exact");
    EXPECT_EQ(run_cli(exact, c.input).err, refusal_message(c, "standard input"));

    {
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file << c.input << "\r\n";
      ASSERT_TRUE(file.good());
    }
    std::vector<std::string> from_file = args;
    from_file.insert(from_file.begin(), {"-i", path});
    const CliRun named = run_cli(from_file);
    EXPECT_EQ(named.exit_code, 1);
    EXPECT_EQ(named.err, refusal_message(c, path));
  }
  std::filesystem::remove_all(folder);
}

TEST(CliContract, AChainOrRecipeStopsAtTheStepThatRefusesAndWritesNothing) {
  const std::vector<std::string> chain = {"JSON Pretty Print", "--then", "Base64 Encode"};
  const std::string message = "glyphwise-cli: standard input:1:2: Step 1 (JSON Pretty Print): Invalid JSON\n";
  const CliRun direct = run_cli(chain, "{bad\n");
  EXPECT_EQ(direct.exit_code, 1);
  EXPECT_EQ(direct.out, "");
  EXPECT_EQ(direct.err, message);

  std::vector<std::string> print = chain;
  print.push_back("--print-recipe");
  char name[] = "/tmp/glyphwise-recipe-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  const std::string recipe = run_cli(print).out;
  ASSERT_EQ(write(fd, recipe.data(), recipe.size()), static_cast<ssize_t>(recipe.size()));
  close(fd);
  const CliRun from_file = run_cli({"--recipe", name}, "{bad\n");
  std::remove(name);
  EXPECT_EQ(from_file.exit_code, 1);
  EXPECT_EQ(from_file.out, "");
  EXPECT_EQ(from_file.err, message);
}

TEST(CliContract, OneFinalLineEndIsKeptApartFromTheOperation) {
  struct Case {
    std::vector<std::string> args;
    std::string input, out;
  };
  const Case cases[] = {
      {{"Sort Lines"}, "b\na\nc\n", "a\nb\nc\n"},
      {{"Sort Lines"}, "b\r\na\r\nc\r\n", "a\r\nb\r\nc\r\n"},
      {{"Sort Lines"}, "b\na\nc", "a\nb\nc"},
      {{"--exact", "Sort Lines"}, "b\na\nc\n", "\na\nb\nc"},
      // One line end only: an empty line before it is a line.
      {{"Sort Lines"}, "b\na\n\n", "\na\nb\n"},
      // A CR alone ends no line here.
      {{"Sort Lines"}, "b\na\r", "a\r\nb"},
      {{"Add Line Numbers"}, "x\ny\n", "  1. x\n  2. y\n"},
      {{"Add Line Numbers"}, "x\r\ny\r\n", "  1. x\r\n  2. y\r\n"},
      {{"Add Line Numbers"}, "x\ny", "  1. x\n  2. y"},
      {{"--exact", "Add Line Numbers"}, "x\ny\n", "  1. x\n  2. y\n  3. "},
      {{"Line Count"}, "x\ny\n", "Line count: 2\n"},
      {{"Line Count"}, "x\r\ny\r\n", "Line count: 2\r\n"},
      {{"Line Count"}, "x\ny", "Line count: 2"},
      {{"--exact", "Line Count"}, "x\ny\n", "Line count: 3"},
      // Written as it is made, in pieces.
      {{"Base64 Encode"}, "hi\n", "aGk=\n"},
      {{"Base64 Encode"}, "hi\r\n", "aGk=\r\n"},
      {{"Base64 Encode"}, "hi", "aGk="},
      {{"--exact", "Base64 Encode"}, "hi\n", "aGkK"},
      // Once around a chain; none after an empty output or a blank input.
      {{"Sort Lines", "--then", "Add Line Numbers"}, "b\na\n", "  1. a\n  2. b\n"},
      {{"Remove Numbers"}, "123\n", ""},
      {{"Sort Lines"}, "\n", ""},
      {{"--exact", "Sort Lines"}, " \n", ""},
  };
  for (const Case& c : cases) {
    const CliRun r = run_cli(c.args, c.input);
    SCOPED_TRACE(testing::PrintToString(c.args) + " on " + testing::PrintToString(c.input));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(CliContract, AValueTheOperationWouldNotUseAsGivenIsAUsageError) {
  struct Case {
    std::string operation, assignment, message;  // message empty: accepted
  };
  const Case cases[] = {
      {"Extract Every Nth Line", "nth_entry=-1", "option 'nth_entry' takes a whole number from 1 (not '-1')"},
      {"Extract Every Nth Line", "nth_entry=abc", "option 'nth_entry' takes a whole number from 1 (not 'abc')"},
      {"Extract Every Nth Line", "nth_entry=1e30", "option 'nth_entry' takes a whole number from 1 (not '1e30')"},
      {"Extract Every Nth Line", "nth_entry=0", "option 'nth_entry' takes a whole number from 1 (not '0')"},
      {"Random String", "length_entry=-5", "option 'length_entry' takes a whole number from 0 (not '-5')"},
      {"Remove Line Ranges", "start_line_entry=abc",
       "option 'start_line_entry' takes a whole number from 0 (not 'abc')"},
      {"Lorem Ipsum", "words_entry= 5", "option 'words_entry' takes a whole number from 0 (not ' 5')"},
      {"Number Sequence", "step_entry=1.5",
       "option 'step_entry' takes a whole number, which may be negative (not '1.5')"},
      // Empty is a fresh panel's entry: its default.
      {"Extract Every Nth Line", "nth_entry=", ""},
      {"Extract Every Nth Line", "nth_entry=\u0663", ""},
      {"Number Sequence", "start_entry=-3", ""},
      {"Add Prefix/Suffix", "prefix_entry=-1", ""},
  };
  for (const Case& c : cases) {
    const CliRun r = run_cli({"-o", c.assignment, c.operation}, "1\n2\n3\n4\n");
    SCOPED_TRACE(c.operation + " -o " + c.assignment);
    if (c.message.empty()) {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      continue;
    }
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "glyphwise-cli: " + c.message + "\n");
  }
}

TEST(CliContract, RunningOutOfMemoryIsACleanFailure) {
  if (kShadowMemory) GTEST_SKIP() << "address space limits and sanitizers don't mix";
  constexpr rlim_t kLimit = rlim_t{128} << 20;
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> stdin_path;
    std::string input, message_start, message_end;
  };
  const Case cases[] = {
      {{"Reverse Lines"}, "/dev/zero", "", "glyphwise-cli: input too large for memory (out of memory with ",
       " of standard input read)\n"},
      {{"JSON Minify", "-i", "/dev/zero"}, std::nullopt, "", "glyphwise-cli: input too large for memory (out of memory with ",
       " of '/dev/zero' read)\n"},
      {{"-o", "length_entry=200000000", "Random String"}, std::nullopt, "x",
       "glyphwise-cli: Not enough memory to complete the operation\n", ""},
  };
  for (const Case& c : cases) {
    CliSetup setup;
    setup.memory_limit = kLimit;
    setup.stdin_path = c.stdin_path;
    const CliRun r = run_cli(c.args, c.input, setup);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with(c.message_start) && r.err.ends_with(c.message_end)) << r.err;
  }
}

}  // namespace
