// glyphwise-cli at its limits: chains of any length, steps that make far
// more output than they are given, sorts of long lines and endless inputs
// within --memory-limit, and files that shrink while they are read.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "run_cli.hpp"

extern char** environ;

namespace {

// A recipe file of these steps.
std::string recipe_of(const std::vector<std::string>& operations) {
  std::string text = R"({"recipe": 1, "steps": [)";
  for (std::size_t k = 0; k < operations.size(); ++k)
    text += (k > 0 ? ", " : "") + std::string(R"({"operation": ")") + operations[k] + "\"}";
  return text + "]}";
}

// The most steps a --then chain of nine-letter names can have within the
// argument limit of execve, beside this environment.
std::size_t most_steps_on_a_command_line() {
  std::size_t environment = 0;
  for (char** e = environ; *e; ++e) environment += std::strlen(*e) + 1 + sizeof(char*);
  const std::size_t per_step = sizeof("--then") + sizeof("Uppercase") + 2 * sizeof(char*);
  const std::size_t room = static_cast<std::size_t>(sysconf(_SC_ARG_MAX)) - environment - (16u << 10);
  return std::min<std::size_t>(room / per_step, 100'000);
}

// A chain is as long as memory allows: it runs from one loop, without a
// call into each step from the one before (60,000 steps took all of the
// stack). From a recipe of 100,000 steps, and from as many --then as the
// command line takes; streamed by blocks and by lines, and on the whole text.
TEST(CliLimits, ChainsOfAnyLengthRun) {
  const std::string input = "Abc\nDEF\n";
  const std::size_t on_the_line = most_steps_on_a_command_line();
  ASSERT_GT(on_the_line, 50'000u);
  struct Case {
    std::string what;
    std::vector<std::string> steps;
    bool in_a_file;
    std::string out;
  };
  const auto then_reversed = [](std::vector<std::string> steps) {
    steps.back() = "Reverse Lines";
    return steps;
  };
  const std::vector<std::string> in_a_file(100'000, "Uppercase"), on_a_line(on_the_line, "Lowercase");
  const Case cases[] = {
      {"recipe, streamed", in_a_file, true, "ABC\nDEF\n"},
      {"recipe, whole text", then_reversed(in_a_file), true, "DEF\nABC\n"},
      {"--then, streamed", on_a_line, false, "abc\ndef\n"},
      {"--then, whole text", then_reversed(on_a_line), false, "def\nabc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + ", " + std::to_string(c.steps.size()) + " steps");
    std::vector<std::string> args;
    std::optional<TempFile> recipe;
    if (c.in_a_file) {
      recipe.emplace(recipe_of(c.steps));
      args = {"--recipe", recipe->path};
    } else {
      for (const std::string& step : c.steps) {
        if (!args.empty()) args.push_back("--then");
        args.push_back(step);
      }
    }
    const CliRun r = run_cli(args, input);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
  }
}

// glyphwise-cli on the file at `input` within `address_space` bytes of
// memory, its output read from a pipe as it comes and compared with what
// `expected` gives piece by piece (empty after the last), none of it kept.
struct Compared {
  int exit_code = -1;
  std::string err;
  std::uint64_t size = 0;  // of the output
  bool same = true;        // as far as it went
};

Compared run_comparing(const std::vector<std::string>& args, const std::string& input, rlim_t address_space,
                       const std::function<std::string()>& expected) {
  const TempFile err("");
  int out[2];
  if (pipe(out) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open(input.c_str(), O_RDONLY), 0);
    dup2(out[1], 1);
    dup2(open(err.path.c_str(), O_WRONLY | O_TRUNC), 2);
    close(out[0]);
    const rlimit limit{address_space, address_space};
    setrlimit(RLIMIT_AS, &limit);
    exec_cli(args);
  }
  close(out[1]);
  Compared c;
  std::string want;  // expected bytes not yet seen
  std::vector<char> buffer(1 << 20);
  bool expected_ended = false;
  while (true) {
    const ssize_t n = read(out[0], buffer.data(), buffer.size());
    if (n <= 0) break;
    std::string_view got(buffer.data(), static_cast<std::size_t>(n));
    c.size += got.size();
    while (!got.empty() && c.same) {
      while (want.empty() && !expected_ended) {
        want = expected();
        expected_ended = want.empty();
      }
      const std::size_t k = std::min(want.size(), got.size());
      c.same = k > 0 && std::string_view(want).substr(0, k) == got.substr(0, k);
      want.erase(0, k);
      got.remove_prefix(k);
    }
  }
  close(out[0]);
  if (c.same && want.empty() && !expected_ended) c.same = expected().empty();
  c.same = c.same && want.empty();
  int status = 0;
  waitpid(pid, &status, 0);
  c.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  c.err = slurp(err.path);
  return c;
}

// What a step makes from each line, given the lines of the input one by
// one: the expected output a line at a time, the final line end after it.
std::function<std::string()> each_line_made(std::vector<std::string> lines, std::function<std::string(std::size_t, const std::string&)> make) {
  return [lines = std::move(lines), make = std::move(make), k = std::size_t{0}]() mutable {
    if (k > lines.size()) return std::string();
    if (k == lines.size()) return std::string(k++ > 0 ? "\n" : "");
    std::string made = (k > 0 ? "\n" : "") + make(k, lines[k]);
    ++k;
    return made;
  };
}

// A step whose output is many times its input holds little more than one
// line's output at a time, as sed does: each case writes hundreds of
// megabytes within an address space of 256 MB, which holding one read's
// worth of output would pass many times over.
TEST(CliLimits, StepsThatMakeFarMoreThanTheyAreGivenHoldLittleOfIt) {
  if (kShadowMemory) GTEST_SKIP() << "address space limits and sanitizers don't mix";
  constexpr rlim_t kAddressSpace = rlim_t{256} << 20;
  const std::string prefix(100'000, '>'), suffix(100'000, '<'), huge(10'000'000, 'p');
  std::vector<std::string> short_lines, words, xs(100'000, "x");
  for (int i = 0; i < 3000; ++i) short_lines.push_back(i % 3 ? "l" + std::to_string(i) : "");
  for (int i = 0; i < 3000; ++i) words.push_back(" w" + std::to_string(i));
  const auto text_of = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  };
  const TempFile huge_prefix(R"({"recipe": 1, "steps": [{"operation": "Add Prefix/Suffix", "options": {"prefix_entry": ")" +
                             huge + R"("}}]})");
  const TempFile lines_file(text_of(short_lines)), words_file(text_of(words)), xs_file(text_of(xs));
  const std::vector<std::string> sixty(short_lines.begin(), short_lines.begin() + 60);
  const TempFile sixty_file(text_of(sixty));
  // Lines numbered from 10^3999: the number, then ". ".
  const std::string start = "1" + std::string(3999, '0');
  const auto numbered = [](std::size_t k, const std::string& line) {
    const std::string n = std::to_string(k);
    return "1" + std::string(3999 - n.size(), '0') + n + ". " + line;
  };
  struct Case {
    std::string what;
    std::vector<std::string> args;
    const TempFile& input;
    std::function<std::string()> expected;
  };
  const Case cases[] = {
      {"a 100 KB prefix and suffix on 3,000 short lines",
       {"-o", "prefix_entry=" + prefix, "-o", "suffix_entry=" + suffix, "Add Prefix/Suffix"}, lines_file,
       each_line_made(short_lines, [&](std::size_t, const std::string& l) { return prefix + l + suffix; })},
      {"a 10 MB prefix on 60 lines", {"--recipe", huge_prefix.path}, sixty_file,
       each_line_made(sixty, [&](std::size_t, const std::string& l) { return huge + l; })},
      {"a 100 KB prefix, then Uppercase and Trim Lines",
       {"-o", "prefix_entry=" + prefix, "Add Prefix/Suffix", "--then", "Uppercase", "--then", "Trim Lines"},
       lines_file, each_line_made(short_lines, [&](std::size_t, std::string l) {
         for (char& ch : l) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         return prefix + l;  // already upper case
       })},
      {"a 100 KB separator between 3,000 words", {"-o", "separator_entry=" + prefix, "Word List to Phrase"},
       words_file, [&, k = std::size_t{0}]() mutable {
         if (k > words.size()) return std::string();
         if (k == words.size()) return std::string(k++ > 0 ? "\n" : "");
         const std::string made = (k > 0 ? prefix : std::string()) + words[k].substr(1);
         ++k;
         return made;
       }},
      {"line numbers of 4,000 digits on 100,000 lines", {"-o", "start_num_entry=" + start, "Add Line Numbers"},
       xs_file, each_line_made(xs, numbered)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Compared r = run_comparing(c.args, c.input.path, kAddressSpace, c.expected);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.same) << r.size << " bytes";
    EXPECT_GT(r.size, std::uint64_t{250} << 20);
  }
}

// Lines of random letters and digits, some of them long.
std::string lines_of(std::size_t count, std::size_t longest, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::string text;
  const std::string chars = "abcXYZ0123456789 .-";
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t length = k % 4 == 0 ? longest - rng() % (longest / 3) : rng() % 40;
    for (std::size_t i = 0; i < length; ++i) text += chars[rng() % chars.size()];
    text += '\n';
  }
  return text;
}

// Within --memory-limit 1M a sort takes lines of up to 32 KB, the runs of
// long lines merged a few at a time, to the bytes of the sort in memory; a
// longer line is refused with the size and the limit, before anything is
// written.
TEST(CliLimits, SortsOfLongLinesKeepToTheMemoryLimit) {
  const std::string input = lines_of(800, 32u << 10, 5);
  ASSERT_GT(input.size(), 5u << 20);
  using Args = std::vector<std::string>;
  for (const Args& steps : {Args{"Sort Lines"}, Args{"-o", "natural_var=true", "-o", "reverse_var=true", "Sort Lines"},
                            Args{"Sort Numbers"}, Args{"-o", "reverse_var=true", "Sort by Length"},
                            Args{"Remove Duplicate Lines"}}) {
    SCOPED_TRACE(testing::PrintToString(steps));
    Args limited = {"--memory-limit", "1M"};
    limited.insert(limited.end(), steps.begin(), steps.end());
    const CliRun merged = run_cli(limited, input);
    Args whole = steps;
    whole.insert(whole.end(), {"--then", "Reverse Lines", "--then", "Reverse Lines"});
    const CliRun expected = run_cli(whole, input);
    EXPECT_EQ(merged.exit_code, 0) << merged.err;
    EXPECT_EQ(expected.exit_code, 0) << expected.err;
    EXPECT_TRUE(merged.out == expected.out) << merged.out.size() << " bytes, not " << expected.out.size();
  }

  const std::string longer = input + std::string((32u << 10) + 1, 'x') + "\n" + input;
  const TempFile file(longer);
  const std::string refusal = "input too large for memory: %s has a line longer than 32.0 KB, more than a sort can "
                              "hold within the memory limit of 1.0 MB (--memory-limit)\n";
  const auto message = [&refusal](const std::string& step, const std::string& source) {
    std::string m = refusal;
    m.replace(m.find("%s"), 2, source);
    return "glyphwise-cli: " + step + m;
  };
  struct Case {
    Args args;
    bool from_file;
    std::string err;
  };
  for (const Case& c : {Case{{"Sort Lines"}, false, message("", "standard input")},
                        Case{{"Remove Duplicate Lines", "-i", file.path}, true, message("", "'" + file.path.string() + "'")},
                        Case{{"Trim Lines", "--then", "Sort by Length"}, false,
                             message("Step 2 (Sort by Length): ", "standard input")}}) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    Args args = {"--memory-limit", "1M"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun r = run_cli(args, c.from_file ? "" : longer);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// An input without end meets the memory limit, whatever holds it: the
// lines of a sort, or the whole input of an operation that needs it.
TEST(CliLimits, AnEndlessInputEndsAtTheMemoryLimit) {
  for (const char* op : {"Sort Lines", "Remove Duplicate Lines", "Sort Numbers", "Sort by Length", "JSON Pretty Print",
                         "CSV to JSON", "Full Analysis", "Randomize Lines", "Reverse Lines"}) {
    for (const bool named : {true, false}) {
      SCOPED_TRACE(std::string(op) + (named ? " -i /dev/zero" : " < /dev/zero"));
      std::vector<std::string> args = {"--memory-limit", "64M", op};
      CliSetup setup;
      if (named) {
        args.insert(args.end(), {"-i", "/dev/zero"});
      } else {
        setup.stdin_path = "/dev/zero";
      }
      const CliRun r = run_cli(args, "", setup);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(r.err.starts_with("glyphwise-cli: input too large for memory: ")) << r.err;
      EXPECT_NE(r.err.find("64.0 MB (--memory-limit)"), std::string::npos) << r.err;
    }
  }
}

// The bytes a process has read, of any file.
std::uint64_t bytes_read(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// glyphwise-cli run under ptrace, stopped at each of its system calls until
// it has read `past` bytes (it reads no other file of any size); then the
// file at `path` is cut to `to` bytes, and the run goes on untraced to its
// end. The cut falls between two of its reads, wherever they are.
CliRun run_cut_while_read(const std::vector<std::string>& args, const std::string& path, std::uint64_t past,
                          std::uint64_t to) {
  const TempFile out(""), err("");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(open("/dev/null", O_RDONLY), 0);
    dup2(open(out.path.c_str(), O_WRONLY | O_TRUNC), 1);
    dup2(open(err.path.c_str(), O_WRONLY | O_TRUNC), 2);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    exec_cli(args);
  }
  int status = 0;
  waitpid(pid, &status, 0);  // stopped at its exec
  if (WIFSTOPPED(status)) {
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int signal = 0;
    while (true) {
      ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
      waitpid(pid, &status, 0);
      if (!WIFSTOPPED(status)) break;
      signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
      if (signal == 0 && bytes_read(pid) >= past) {
        std::filesystem::resize_file(path, to);
        ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
        waitpid(pid, &status, 0);
        break;
      }
    }
  }
  CliRun r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = slurp(out.path);
  r.err = slurp(err.path);
  return r;
}

// Every way of reading a file notices one that shrinks under it (a log
// cut by its rotation), the whole-input reads as the streaming ones, and
// ends with an error rather than with what it had.
TEST(CliLimits, EveryOperationNoticesAFileThatShrinksWhileItIsRead) {
  std::string text;
  for (int i = 0; text.size() < (8u << 20); ++i) text += "line " + std::to_string(i) + "\n";
  const TempFile file(text);
  using Args = std::vector<std::string>;
  for (const Args& op : {Args{"Full Analysis"}, Args{"JSON Minify"}, Args{"Randomize Lines"}, Args{"--diff", "Trim Lines"},
                         Args{"Sort Lines"}, Args{"Uppercase"}, Args{"Line Count"}, Args{"Reverse Lines"}}) {
    SCOPED_TRACE(testing::PrintToString(op));
    std::ofstream(file.path, std::ios::binary | std::ios::trunc) << text;
    Args args = op;
    args.insert(args.end(), {"-i", file.path});
    const CliRun r = run_cut_while_read(args, file.path, 3u << 20, 1u << 20);
    ASSERT_NE(r.exit_code, 126) << "ptrace is not permitted here";
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "glyphwise-cli: the input file shrank while it was read\n");
  }
}

}  // namespace
