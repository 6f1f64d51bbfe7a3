// glyphwise-cli at any size: lines written while the input is still open,
// the reading of bytes decided as the whole-text run decides it wherever a
// read cuts them, and a whole-text operation that refuses an input past the
// memory limit before it writes anything.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/file_test_support.hpp"
#include "run_cli.hpp"

namespace {

// Runs glyphwise-cli (or `filter`, a shell command) with the file at
// `path` coming through a pipe.
CliRun run_piped(const std::vector<std::string>& args, const std::string& path,
                 const std::string& filter = "'" GLYPHWISE_CLI "'") {
  std::string command = "cat '" + path + "' | " + filter;
  for (const std::string& a : args) command += " '" + a + "'";
  command += " > '" + path + ".out' 2> '" + path + ".err'";
  const int status = std::system(command.c_str());
  CliRun r{WEXITSTATUS(status), slurp(path + ".out"), slurp(path + ".err")};
  std::filesystem::remove(path + ".out");
  std::filesystem::remove(path + ".err");
  return r;
}

TEST(CliStreaming, EachLineComesOutBeforeTheNextArrives) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> exchanges;  // input given, output then expected
    std::string rest;                                            // output after the input ends
  };
  const Case cases[] = {
      // A line's LF goes with it where whatever follows gives one.
      {{"Uppercase"}, {{"a\n", "A\n"}, {"b\n", "B\n"}}, ""},
      {{"Add Line Numbers"}, {{"a\n", "  1. a\n"}, {"b\n", "  2. b\n"}}, ""},
      // A filter may drop every line after it, and the last line may have no
      // LF: the LF comes with the next line it keeps, or at the end.
      {{"Remove Empty Lines"}, {{"a\n", "a"}, {"\n\n", ""}, {"b\n", "\nb"}}, "\n"},
      {{"Trim Lines", "--then", "Remove Empty Lines"}, {{"  x  \n", "x"}, {"\n", ""}, {"y\n", "\ny"}}, "\n"},
      // A line that ends in CR LF shows once more comes: its CR LF may be the
      // input's last.
      {{"Lowercase"}, {{"A\r\n", ""}, {"B", "a\r\n"}}, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    PipedCli cli(c.args);
    for (const auto& [given, expected] : c.exchanges) {
      cli.write_input(given);
      if (!expected.empty()) {
        EXPECT_EQ(cli.read_output(expected.size()), expected);
      }
    }
    cli.close_input();
    EXPECT_EQ(cli.read_output(SIZE_MAX), c.rest);
    EXPECT_EQ(cli.exit_code(), 0);
  }
}

// A file with a character across each place where a read of the input
// ends, read as a file and as standard input.
TEST(CliStreaming, ReadsCutInsideACharacterGiveTheWholeTextOutput) {
  constexpr std::size_t kRead = std::size_t{1} << 20;
  std::string text;
  while (text.size() < 3 * kRead) text += "ab\u00e9\u20ac\U0001F600 x\r\n";
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "stream-cut.txt";
  for (std::size_t shift = 0; shift < 4; ++shift) {
    std::string input = std::string(shift, 'q') + text;
    std::ofstream(path, std::ios::binary) << input;
    for (const bool as_file : {true, false}) {
      SCOPED_TRACE(std::to_string(shift) + (as_file ? " file" : " stdin"));
      const std::vector<std::string> upper = as_file ? std::vector<std::string>{"Uppercase", "-i", path}
                                                     : std::vector<std::string>{"Uppercase"};
      const CliRun streamed = run_cli(upper, as_file ? "" : input);
      // The same text in a recipe with a step that needs the whole input.
      std::vector<std::string> whole = upper;
      whole.insert(whole.end(), {"--then", "Reverse Lines", "--then", "Reverse Lines"});
      const CliRun reference = run_cli(whole, as_file ? "" : input);
      EXPECT_EQ(streamed.exit_code, 0);
      EXPECT_EQ(streamed.err, "");
      EXPECT_TRUE(streamed.out == reference.out) << "outputs differ";
    }
  }
}

// Line Count takes the count of line feeds that the UTF-8 check made on its
// way through each read; it must be the count of the whole-text run however
// the reads and the final line end fall: white space held before the first
// character, CR LF across a read's end, ASCII throughout, a final CR.
TEST(CliStreaming, LineCountsFromTheUtf8CheckAreTheWholeTextCounts) {
  constexpr std::size_t kSize = std::size_t{3} << 20;
  std::string mixed = " \n\t\n";
  while (mixed.size() < kSize) mixed += "ab\u00e9\u20ac x\r\n\n";
  std::string ascii;
  while (ascii.size() < kSize) ascii += "abc\r\n";
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "stream-count.txt";
  for (const std::string& text : {mixed, ascii, ascii + "\u00e9\n", mixed + "\r", mixed.substr(0, kSize / 2 + 1)}) {
    for (std::size_t shift = 0; shift < 3; ++shift) {
      const std::string input = std::string(shift, 'q') + text;
      std::ofstream(path, std::ios::binary) << input;
      SCOPED_TRACE(std::to_string(text.size()) + " bytes, shift " + std::to_string(shift));
      const CliRun whole = run_cli({"Line Count", "--then", "Reverse Lines", "--then", "Reverse Lines", "-i", path});
      ASSERT_EQ(whole.exit_code, 0);
      for (const CliRun& streamed : {run_cli({"Line Count", "-i", path}), run_cli({"Line Count"}, input),
                                     run_piped({"Line Count"}, path)}) {
        EXPECT_EQ(streamed.exit_code, 0);
        EXPECT_EQ(streamed.out, whole.out);
      }
    }
  }
}

TEST(CliStreaming, LatinOneAfterUtf8IsReadAsTheWholeTextRunReadsIt) {
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "stream-latin1.txt";
  std::string input;
  while (input.size() < (3u << 20)) input += "caf\u00e9 line\n";
  input += "na\xefve\n";
  std::ofstream(path, std::ios::binary) << input;
  // A file can be checked whole before any output: Latin-1 throughout, as
  // the whole-text run reads it. Counts come at the end and start over.
  for (const std::string op : {"Uppercase", "Character Count"}) {
    SCOPED_TRACE(op);
    const CliRun file = run_cli({op, "-i", path});
    const CliRun whole = run_cli({op, "--then", "Reverse Lines", "--then", "Reverse Lines", "-i", path});
    EXPECT_EQ(file.exit_code, 0);
    EXPECT_TRUE(file.out == whole.out);
    EXPECT_EQ(file.err, whole.err);
    EXPECT_NE(file.err.find("read as Latin-1"), std::string::npos);
  }
  // From a pipe, a count has written nothing when the byte comes: Latin-1
  // throughout too, with the same warning. (After lines already written as
  // UTF-8, the same byte is an error: tests/cli/pipe_terminal_test.cpp.)
  const CliRun piped = run_piped({"Character Count"}, path);
  const CliRun file = run_cli({"Character Count"}, input);
  EXPECT_EQ(piped.exit_code, 0);
  EXPECT_EQ(piped.out, file.out);
  EXPECT_EQ(piped.err, file.err);
}

TEST(CliStreaming, ReverseLinesOfAFileReadFromItsEndIsTheWholeTextOutput) {
  // From a pipe the input is read whole; from a file, from its end in
  // blocks of a megabyte: lines across blocks, one longer than a block.
  std::string big;
  for (int i = 0; big.size() < (3u << 20); ++i) big += "line " + std::to_string(i) + (i % 3 ? "\n" : "\r\n");
  big += std::string(1500000, 'L') + "\n\u00e9nd";
  const std::string inputs[] = {"", " \n\t\n", "a", "a\n", "a\r\n", "\n\nb", "a\nb\n\n", "a\r\nb\r\n", "x\r",
                                "\xe9t\xe9\nb\n", "\u00e9t\u00e9\n\U0001F600\n", big};
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "reverse.txt";
  for (const std::string& input : inputs)
    for (const std::vector<std::string>& flags :
         {std::vector<std::string>{"-v"}, std::vector<std::string>{"-v", "--exact"},
          std::vector<std::string>{"-v", "--encoding", "latin-1"}, std::vector<std::string>{"-v", "--encoding", "utf-8"}}) {
      SCOPED_TRACE(testing::PrintToString(flags) + " " + testing::PrintToString(input.substr(0, 20)));
      std::ofstream(path, std::ios::binary) << input;
      std::vector<std::string> args = flags;
      args.push_back("Reverse Lines");
      const CliRun whole = run_piped(args, path);
      args.insert(args.end(), {"-i", path});
      const CliRun from_end = run_cli(args);
      EXPECT_EQ(from_end.exit_code, whole.exit_code);
      EXPECT_TRUE(from_end.out == whole.out) << from_end.out.size() << " bytes, not " << whole.out.size();
      std::string err = whole.err;
      if (const std::size_t at = err.find("standard input"); at != std::string::npos)
        err.replace(at, 14, "'" + path + "'");
      EXPECT_EQ(from_end.err, err);
    }
}

TEST(CliStreaming, AFileThatShrinksWhileReadIsACleanError) {
  // A log truncated by its rotation while it is read: what was cut is gone,
  // and the run says so rather than end as if the file ended there.
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "shrinking.txt";
  {
    std::ofstream out(path, std::ios::binary);
    const std::string line(90, 'x');
    for (int i = 0; i < 700000; ++i) out << line << '\n';
  }
  PipedCli cli({"Uppercase", "-i", path});
  EXPECT_EQ(cli.read_output(4096).size(), 4096u);  // under way, held by the full pipe
  std::filesystem::resize_file(path, 0);
  cli.read_output(std::size_t{1} << 40);
  EXPECT_EQ(cli.exit_code(), 1);
  EXPECT_EQ(cli.errors(), "glyphwise-cli: the input file shrank while it was read\n");
}

TEST(CliStreaming, AWholeTextOperationRefusesAnInputPastTheMemoryLimit) {
  const std::string input(5000, 'x');
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--memory-limit", "4K", "JSON Minify"},
        std::vector<std::string>{"--memory-limit", "4K", "Uppercase", "--then", "Reverse Lines"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun r = run_cli(args, input);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("input too large for memory"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("4.0 KB"), std::string::npos) << r.err;
  }
  // A streaming operation holds a few megabytes whatever the limit.
  EXPECT_EQ(run_cli({"--memory-limit", "4K", "Uppercase"}, input).out, std::string(5000, 'X'));
  for (const std::string bad : {"0", "12Q", "-1", "101%", "1KBB", ""})
    EXPECT_EQ(run_cli({"--memory-limit", bad, "Uppercase"}, "a").exit_code, 2) << bad;
}

TEST(CliStreaming, ProgressIsClearedAtTheEndAndNeverShownWhenTurnedOff) {
  // A run that lasts over a second: one line redrawn in place and cleared
  // with --progress; nothing with --no-progress.
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    PipedCli cli({shown ? "--progress" : "--no-progress", "Uppercase"});
    cli.write_input("a\n");
    EXPECT_EQ(cli.read_output(2), "A\n");
    if (shown) {
      EXPECT_TRUE(cli.errors_show("\rglyphwise-cli: 2 B, ")) << cli.errors();
    } else {
      wait_a_second_of_progress();
    }
    cli.write_input("b\n");
    cli.close_input();
    EXPECT_EQ(cli.read_output(SIZE_MAX), "B\n");
    EXPECT_EQ(cli.exit_code(), 0);
    const std::string err = cli.errors();
    if (shown) {
      // Two bytes of a pipe, whose size is not known: whole bytes, no decimals.
      EXPECT_TRUE(err.starts_with("\rglyphwise-cli: 2 B, ")) << err;
      EXPECT_TRUE(err.ends_with("\r\033[K")) << err;
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

TEST(CliStreaming, ProgressIsClearedBeforeAnError) {
  // A byte that is not UTF-8 after a UTF-8 character already written.
  PipedCli cli({"--progress", "Uppercase"});
  cli.write_input("\u00e9\n");
  EXPECT_EQ(cli.read_output(3), "\u00c9\n");
  EXPECT_TRUE(cli.errors_show("\rglyphwise-cli: 3 B, ")) << cli.errors();
  cli.write_input("\xFF\n");
  cli.close_input();
  EXPECT_EQ(cli.exit_code(), 1);
  const std::string err = cli.errors();
  const std::size_t message = err.find("\r\033[Kglyphwise-cli: standard input is not UTF-8 after all");
  EXPECT_NE(message, std::string::npos) << err;
  EXPECT_TRUE(err.starts_with("\rglyphwise-cli: 3 B, ")) << err;
  // Nothing is drawn after the message.
  EXPECT_EQ(err.find('\r', message + 3), std::string::npos) << err;
}

TEST(CliStreaming, CtrlCTakesTheProgressLineWithIt) {
  PipedCli cli({"--progress", "Uppercase"});
  cli.write_input("a\n");
  EXPECT_EQ(cli.read_output(2), "A\n");
  EXPECT_TRUE(cli.errors_show("\rglyphwise-cli: 2 B, ")) << cli.errors();
  cli.interrupt();
  EXPECT_EQ(cli.exit_code(), 128 + SIGINT);
  const std::string err = cli.errors();
  EXPECT_TRUE(err.starts_with("\rglyphwise-cli: 2 B, ")) << err;
  EXPECT_TRUE(err.ends_with("\r\033[K")) << err;
}

TEST(CliStreaming, LineByLineStepsGiveTheSameBytesCutAtLineEndsByParallel) {
  // GNU parallel cuts the input at line ends into blocks, runs a filter on
  // each, and joins their outputs in order: for steps whose result for a
  // line depends on that line alone, the bytes of one run. Where a block
  // ends in CR LF, that CR LF is the block's final line end, which the
  // steps never see: a step that would change the CR (Trim Lines) needs LF
  // line ends. (A block of blank lines alone would be a blank input, which
  // gives nothing.)
  ASSERT_EQ(std::system("parallel --version > /dev/null 2>&1"), 0) << "GNU parallel is needed (scripts/setup)";
  const auto text = [](bool crlf) {
    std::string input;
    const char* words[] = {"  alpha ", "B\u00e9ta", "\t\u4e2d\u6587 ", "x&y<z>", "caf\u00e9 \u03a3", "", "e\u0301t\u00e9", "  "};
    for (int i = 0; input.size() < (4u << 20); ++i)
      input += std::string(words[i % 8]) + std::to_string(i) + words[(i * 7) % 8] + (crlf && i % 5 == 0 ? "\r\n" : "\n");
    return input;
  };
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "parallel.txt";
  struct Case {
    std::vector<std::string> steps;
    bool crlf;
  };
  for (const Case& c : {Case{{"Uppercase"}, true},
                        Case{{"Trim Lines", "--then", "HTML Escape", "--then", "Remove Diacritics", "--then", "-o",
                              "prefix_entry=> ", "Add Prefix/Suffix"},
                             false}}) {
    SCOPED_TRACE(testing::PrintToString(c.steps));
    const std::string input = text(c.crlf);
    std::ofstream(path, std::ios::binary) << input;
    const CliRun one = run_cli(c.steps, input);
    std::string command = "parallel --pipe -k --block 300k '" GLYPHWISE_CLI "'";
    for (const std::string& a : c.steps) command += " \\''" + a + "'\\'";
    const CliRun pieces = run_piped({}, path, command);
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_EQ(pieces.exit_code, 0) << pieces.err;
    EXPECT_TRUE(pieces.out == one.out) << pieces.out.size() << " bytes, not " << one.out.size();
  }
}

// Lines of a few megabytes with many equal ones, empty ones, CR LF ends,
// characters past ASCII and numbers of every kind, for sorts that must spill.
std::string lines_to_sort(bool final_line_end = true) {
  std::string text;
  const char* parts[] = {"a",  "b",  "Z",  "\u00e9", "\u4e2d", "  ",  "x1",  "x10", "x2",  "",  " ",
                         "\u00df", "\r", "7",  "-2.5",   "1e3",    "nan", "-0",  "0",   "inf", "09", "\u0663"};
  constexpr std::uint32_t kParts = sizeof parts / sizeof *parts;
  std::uint32_t state = 7;
  while (text.size() < (3u << 20)) {
    state = state * 1103515245u + 12345u;
    for (std::uint32_t k = (state >> 16) % 4; k > 0; --k) {
      state = state * 1103515245u + 12345u;
      text += parts[(state >> 16) % kParts];
    }
    text += '\n';
  }
  if (!final_line_end) text += "last";
  return text;
}

TEST(CliStreaming, SortLinesPastTheMemoryLimitMergesRunsToTheWholeTextOrder) {
  const std::string input = lines_to_sort();
  const gw::test::ScratchDir scratch;
  const std::string path = scratch / "sort.txt";
  std::ofstream(path, std::ios::binary) << input;
  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    const std::string option = reverse ? "reverse_var=true" : "reverse_var=false";
    // A limit of 64 KB makes runs of a few kilobytes: hundreds of them.
    const CliRun merged = run_cli({"--memory-limit", "64K", "-o", option, "Sort Lines", "-i", path});
    EXPECT_EQ(merged.exit_code, 0) << merged.err;
    // Byte order is what sort gives in the C locale.
    const CliRun sorted = run_piped({}, path, std::string("LC_ALL=C sort") + (reverse ? " -r" : ""));
    EXPECT_TRUE(merged.out == sorted.out);
  }
}

// Every sort past the memory limit gives the whole-text order, ties in input
// order, with each of its options, with and without a final line end. A
// limit of 64 KB makes hundreds of runs; at 4 MB the lines Remove Duplicate
// Lines keeps fit in memory, and only their first sort makes runs.
TEST(CliStreaming, EverySortPastTheMemoryLimitGivesTheWholeTextOrder) {
  using Args = std::vector<std::string>;
  struct Case {
    const char* limit;
    Args steps;
  };
  for (const Case& c : {Case{"64K", {"-o", "reverse_var=true", "Sort Lines"}},
                        Case{"64K", {"-o", "natural_var=true", "Sort Lines"}},
                        Case{"64K", {"-o", "natural_var=true", "-o", "reverse_var=true", "Sort Lines"}},
                        Case{"64K", {"Sort by Length"}},
                        Case{"64K", {"-o", "reverse_var=true", "Sort by Length"}},
                        Case{"64K", {"-o", "sort_by_words=true", "-o", "reverse_var=true", "Sort by Length"}},
                        Case{"64K", {"Sort Numbers"}},
                        Case{"64K", {"-o", "reverse_var=true", "Sort Numbers"}},
                        Case{"64K", {"Remove Duplicate Lines"}},
                        Case{"4M", {"Remove Duplicate Lines"}}}) {
    for (const bool final_line_end : {true, false}) {
      SCOPED_TRACE(testing::PrintToString(c.steps) + " within " + c.limit +
                   (final_line_end ? " with" : " without") + " a final line end");
      const std::string input = lines_to_sort(final_line_end);
      Args limited = {"--memory-limit", c.limit};
      limited.insert(limited.end(), c.steps.begin(), c.steps.end());
      const CliRun merged = run_cli(limited, input);
      // A step that needs the whole input makes the recipe a whole-text run.
      Args whole = c.steps;
      whole.insert(whole.end(), {"--then", "Reverse Lines", "--then", "Reverse Lines"});
      const CliRun expected = run_cli(whole, input);
      EXPECT_EQ(merged.exit_code, 0) << merged.err;
      EXPECT_EQ(expected.exit_code, 0) << expected.err;
      EXPECT_TRUE(merged.out == expected.out) << merged.out.size() << " bytes, not " << expected.out.size();
    }
  }
}

TEST(CliStreaming, SortRunsLeaveNoFileAndAFullDiskIsACleanError) {
  const std::string input = lines_to_sort();
  const gw::test::ScratchDir scratch;
  const std::string folder = scratch / "sort-runs";
  std::filesystem::create_directories(folder);
  setenv("TMPDIR", folder.c_str(), 1);
  // After success.
  EXPECT_EQ(run_cli({"--memory-limit", "64K", "Sort Lines"}, input).exit_code, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // After SIGINT in the middle of the input.
  {
    PipedCli cli({"--memory-limit", "64K", "Sort Lines"});
    cli.write_input(input.substr(0, 1u << 20));
    EXPECT_TRUE(cli.holds_a_file_in(folder));  // a run is out
    cli.interrupt();
    EXPECT_EQ(cli.exit_code(), 128 + SIGINT);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  // A disk that fills (ulimit -f): an error, nothing written, nothing left;
  // the same for Remove Duplicate Lines, whose runs carry their lines' places.
  CliSetup small_disk;
  for (const char* op : {"Sort Lines", "Remove Duplicate Lines"}) {
    SCOPED_TRACE(op);
    small_disk.file_size_limit = 100 << 10;
    const CliRun full = run_cli({"--memory-limit", "64K", op}, input, small_disk);
    EXPECT_EQ(full.exit_code, 1);
    EXPECT_EQ(full.out, "");
    EXPECT_NE(full.err.find("cannot write a temporary file in " + folder + ": File too large"), std::string::npos)
        << full.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
  // A folder that can't take one.
  setenv("TMPDIR", (folder + "/missing").c_str(), 1);
  const CliRun missing = run_cli({"--memory-limit", "64K", "Sort Lines"}, input);
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.err.find("cannot make a temporary file in " + folder + "/missing"), std::string::npos);
  unsetenv("TMPDIR");
}

}  // namespace
