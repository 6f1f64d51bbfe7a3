// glyphwise-cli on pipes and terminals: nothing of a line goes out before
// the line is whole, the reading of the bytes is the one a file gets while
// nothing that depends on it has gone out, a line's end shows with its line,
// and the line of progress shows only while there is work, on a terminal
// that can redraw it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "run_cli.hpp"

namespace {

// Lines of UTF-8 over several reads of a pipe (a read takes 256 KB).
std::string utf8_lines() {
  std::string text;
  for (int i = 0; text.size() < (600u << 10); ++i) text += "caf\u00e9 \u20ac line " + std::to_string(i) + "\n";
  return text;
}

TEST(CliPipes, NothingOfALineComesOutBeforeItIsWhole) {
  struct Case {
    std::vector<std::string> args;
    std::string first;  // written, and read by the program, before...
    std::string shown;  // ...what is out once it waits for more
    std::string second;
    // The rest of the output, the exit status and what standard error holds;
    // nothing: what the same bytes give from a file.
    std::optional<CliRun> then;
  };
  const CliRun not_utf8_after_all{1, "", "is not UTF-8 after all: byte 0xFF on line 2 (offset 3)"};
  const Case cases[] = {
      {{"Uppercase"}, "ab", "", "c\n", {}},
      {{"--exact", "Uppercase"}, "ab", "", "c\n", {}},
      {{"Trim Lines"}, "  ab", "", "c  \n", {}},
      {{"Add Line Numbers"}, "a\nb", "  1. a\n", "\n", {}},
      // The line of a bad byte is not whole before it: the input is Latin-1.
      {{"--exact", "Uppercase"}, "\xc3\xa9", "", "\xc3", {}},
      // A count writes nothing before the end: its lines wait as they are.
      {{"Character Count"}, "\xc3\xa9\n", "", "\xc3", {}},
      // What went out before the first byte past ASCII reads the same as
      // Latin-1.
      {{"Uppercase"}, "abc\n", "ABC\n", "caf\xc3\xa9\nna\xefve\n", {}},
      // A line read as UTF-8 went out: too late to read it otherwise.
      {{"Uppercase"}, "\xc3\xa9\n", "\xc3\x89\n", "\xff\n", not_utf8_after_all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + testing::PrintToString(c.first + c.second));
    PipedCli cli(c.args);
    cli.write_input(c.first);
    ASSERT_TRUE(cli.waits_for_input());
    EXPECT_EQ(cli.output_waiting(), c.shown.size());
    EXPECT_EQ(cli.read_output(c.shown.size()), c.shown);
    cli.write_input(c.second);
    cli.close_input();
    const std::string rest = cli.read_output(SIZE_MAX);
    const int exit_code = cli.exit_code();
    if (c.then) {
      EXPECT_EQ(exit_code, c.then->exit_code);
      EXPECT_EQ(rest, c.then->out);
      EXPECT_NE(cli.errors().find(c.then->err), std::string::npos) << cli.errors();
    } else {
      const CliRun file = run_cli(c.args, c.first + c.second);
      EXPECT_EQ(exit_code, file.exit_code);
      EXPECT_EQ(c.shown + rest, file.out);
      EXPECT_EQ(cli.errors(), file.err);
    }
  }
}

// Bytes that turn out not to be UTF-8, reads after the first character past
// ASCII, from a pipe that never pauses: nothing has gone out, so they read
// as the same bytes from a file do, whatever the operation.
TEST(CliPipes, BytesThatAreNotUtf8BeforeAnyOutputReadAsFromAFile) {
  const std::string lines = utf8_lines();
  struct Case {
    std::vector<std::string> args;
    std::string input;
  };
  const Case cases[] = {
      {{"Character Count"}, "\xc3\xa9\xc3"},
      {{"--exact", "Uppercase"}, "\xc3\xa9\xc3"},
      // A non-breaking space is white space in both readings, C2 A0 and A0.
      {{"Word Count"}, "\xc2\xa0x\n" + lines + "y\xa0z\n"},
      {{"-o", "reverse_var=true", "Sort Lines"}, lines + "\xff\n"},
      {{"Uppercase"}, lines + "na\xefve\n"},
      {{"Trim Lines", "--then", "Remove Empty Lines", "--then", "Line Count"}, lines + "\n\xe9\n"},
      {{"--exact", "Remove Diacritics"}, lines + "\xe9"},
      // Asked for, UTF-8 is still refused.
      {{"--encoding", "utf-8", "Uppercase"}, "\xc3\xa9\n\xff\n"},
  };
  CliSetup pipe;
  pipe.stdin_pipe = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + std::to_string(c.input.size()) + " bytes");
    const CliRun piped = run_cli(c.args, c.input, pipe);
    const CliRun file = run_cli(c.args, c.input);
    EXPECT_EQ(piped.exit_code, file.exit_code);
    EXPECT_TRUE(piped.out == file.out) << piped.out.size() << " bytes, not " << file.out.size();
    EXPECT_EQ(piped.err, file.err);
  }
}

// What the pipe holds back while the bytes may yet be Latin-1 is bounded:
// past 16 MB, or the memory limit, it is taken for UTF-8.
TEST(CliPipes, PastWhatIsHeldBackTheInputIsTakenForUtf8) {
  CliSetup pipe;
  pipe.stdin_pipe = true;
  const std::string input = utf8_lines() + "\xff\n";
  const CliRun held = run_cli({"--memory-limit", "1M", "Character Count"}, input, pipe);
  EXPECT_EQ(held.exit_code, 0);
  EXPECT_EQ(held.out, run_cli({"Character Count"}, input).out);
  const CliRun past = run_cli({"--memory-limit", "64K", "Character Count"}, input, pipe);
  EXPECT_EQ(past.exit_code, 1);
  EXPECT_EQ(past.out, "");
  EXPECT_NE(past.err.find("is not UTF-8 after all"), std::string::npos) << past.err;
}

// glyphwise-cli with its standard error, and its standard output, on a
// pseudo-terminal, and standard input there too or from a pipe.
class TerminalCli {
 public:
  // `term`: TERM's value; nothing for none.
  TerminalCli(std::vector<std::string> args, std::optional<std::string> term, bool input_from_terminal) {
    int terminal = -1, in[2] = {-1, -1};
    winsize size{24, 120, 0, 0};
    // Every end is closed on exec: a run started beside this one must not
    // keep this one's input open.
    if (openpty(&screen_, &terminal, nullptr, nullptr, &size) != 0) std::abort();
    fcntl(screen_, F_SETFD, FD_CLOEXEC);
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    if (!input_from_terminal && pipe2(in, O_CLOEXEC) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(terminal, TIOCSCTTY, 0);
      dup2(input_from_terminal ? terminal : in[0], 0);
      dup2(terminal, 1);
      dup2(terminal, 2);
      if (term) setenv("TERM", term->c_str(), 1);
      else unsetenv("TERM");
      exec_cli(args);
    }
    close(terminal);
    if (!input_from_terminal) close(in[0]);
    input_ = input_from_terminal ? screen_ : in[1];
  }
  ~TerminalCli() {
    if (input_ != screen_) close(input_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(screen_);
  }

  // Types at the terminal, or writes into the pipe.
  void give(std::string_view bytes) { ASSERT_EQ(::write(input_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // The end of the input: Ctrl+D at the start of a line, or the pipe closed.
  void end_input() {
    if (input_ == screen_) {
      give("\x04");
    } else {
      close(input_);
      input_ = -1;
    }
  }
  // What the terminal has shown, once it shows `text` (at most thirty
  // seconds of waiting for each piece, so that a missing text fails, not
  // hangs).
  const std::string& screen_once_it_shows(std::string_view text) {
    while (shown_.find(text) == std::string::npos && read_more()) {
    }
    EXPECT_NE(shown_.find(text), std::string::npos) << "the terminal shows " << testing::PrintToString(shown_);
    return shown_;
  }
  // Everything shown, once the program has ended; its exit status.
  int exit_code() {
    while (read_more()) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& shown() const { return shown_; }

 private:
  bool read_more() {
    pollfd p{screen_, POLLIN, 0};
    if (poll(&p, 1, 30000) != 1) return false;
    char buffer[4096];
    const ssize_t n = ::read(screen_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO: every end of the terminal has closed
    shown_.append(buffer, std::size_t(n));
    return true;
  }

  pid_t pid_ = -1;
  int screen_ = -1, input_ = -1;
  std::string shown_;
};

TEST(CliTerminal, TypedLinesShowWithTheirEndsAndNoProgressWhileWaiting) {
  TerminalCli cli({"Uppercase"}, "xterm", true);
  cli.give("hello\n");
  // The echo of what was typed, then the output with its line end.
  EXPECT_EQ(cli.screen_once_it_shows("HELLO\r\n"), "hello\r\nHELLO\r\n");
  wait_a_second_of_progress();
  cli.give("world\n");
  cli.screen_once_it_shows("WORLD\r\n");
  cli.end_input();
  EXPECT_EQ(cli.exit_code(), 0);
  EXPECT_EQ(cli.shown(), "hello\r\nHELLO\r\nworld\r\nWORLD\r\n");
}

TEST(CliTerminal, OutputGoesBelowTheLineOfProgress) {
  TerminalCli cli({"Uppercase"}, "xterm", false);
  cli.give("a\n");
  cli.screen_once_it_shows("A\r\n");
  cli.screen_once_it_shows("\rglyphwise-cli: 2 B, ");
  cli.give("b\n");
  // The line is cleared before the output, and drawn again after it.
  const std::string& shown = cli.screen_once_it_shows("B\r\n");
  EXPECT_NE(shown.find("\x1b[K\r\x1b[KB\r\n"), std::string::npos) << testing::PrintToString(shown);
  cli.end_input();
  EXPECT_EQ(cli.exit_code(), 0);
}

// A terminal that may not know ESC [K gets no line unless --progress asks
// for it, and then one drawn with CR and spaces alone.
TEST(CliTerminal, ATerminalThatCantClearALineGetsNoEscapes) {
  for (const std::optional<std::string>& term : {std::optional<std::string>("dumb"), std::optional<std::string>(""),
                                                std::optional<std::string>()}) {
    SCOPED_TRACE(term ? "TERM='" + *term + "'" : "no TERM");
    TerminalCli quiet({"Uppercase"}, term, false);
    TerminalCli asked({"--progress", "Uppercase"}, term, false);
    quiet.give("a\n");
    asked.give("a\n");
    quiet.screen_once_it_shows("A\r\n");
    asked.screen_once_it_shows("A\r\n\rglyphwise-cli: 2 B, ");
    quiet.end_input();
    asked.end_input();
    EXPECT_EQ(quiet.exit_code(), 0);
    EXPECT_EQ(asked.exit_code(), 0);
    EXPECT_EQ(quiet.shown(), "A\r\n");
    const std::string& drawn = asked.shown();
    EXPECT_EQ(drawn.find('\x1b'), std::string::npos) << testing::PrintToString(drawn);
    // Cleared at the end: spaces over the last line drawn, the cursor back
    // at its start.
    const std::size_t line = drawn.rfind("\rglyphwise-cli: ") + 1;
    const std::size_t cleared = drawn.find('\r', line);
    ASSERT_NE(cleared, std::string::npos) << testing::PrintToString(drawn);
    const std::string last = drawn.substr(line, cleared - line);
    const std::size_t width = last.find_last_not_of(' ') + 1;
    EXPECT_EQ(drawn.substr(cleared), "\r" + std::string(width, ' ') + "\r") << testing::PrintToString(drawn);
  }
}

}  // namespace
