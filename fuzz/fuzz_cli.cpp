// The whole command line, run in-process: any argument vector (flags, -o
// pairs in any order, chains, recipe files) must end with a status of 0, 1
// or 2 and keep the filter's promises: nothing on standard output but after
// a success, a message for every other end, each naming the program, and
// output that is well-formed UTF-8. A --diff is the exception: its removed
// and context lines are the input's bytes as they were read, whatever their
// encoding, for patch to find; applied to the input it must give what the
// same run without --diff writes.
//
// Input layout, front to back:
//   arguments      each ended by a NUL, up to an empty one (at most 64)
//   recipe file    up to the next NUL: the file that an argument after
//                  --recipe names
//   the rest       the input: standard input, and the file that an argument
//                  after -i names
// The argument after -i or --recipe always names one of these files (or is
// "-"), so that no run reads what the fuzzer can't see.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"
#include "fuzz_support.hpp"

namespace {

constexpr std::size_t kMaxArguments = 64;

// A scratch folder for the two files, made once for the process.
const std::string& scratch() {
  static const std::string dir = [] {
    char name[] = "/tmp/fuzz_cli-XXXXXX";
    fuzz::require(mkdtemp(name) != nullptr, "no scratch folder");
    return std::string(name);
  }();
  return dir;
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A descriptor of a file in memory holding `bytes`, read from its start.
int memory_file(std::string_view bytes) {
  const int fd = memfd_create("fuzz_cli", MFD_CLOEXEC);
  fuzz::require(fd >= 0, "no memory file");
  fuzz::require(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "memory file write");
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string contents(int fd) {
  std::string out;
  lseek(fd, 0, SEEK_SET);
  char buffer[1 << 16];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// Whether the text spells a number of more than three digits, in any
// script: an entry of such a number can ask an operation for hundreds of
// megabytes, which tells nothing about the command line and only slows the
// search down.
bool holds_a_long_number(std::string_view text) {
  int run = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = gw::next_code_point(text, i);
    run = gw::unicode::decimal_digit_value(c) >= 0 ? run + 1 : 0;
    if (run > 3) return true;
  }
  return false;
}

struct Run {
  int status;
  std::string output, messages;
};

Run run(const std::vector<std::string>& args, std::string_view input) {
  const int in = memory_file(input), out = memory_file(""), err = memory_file("");
  const std::vector<std::string_view> views(args.begin(), args.end());
  // Random String and Randomize Lines draw from the one generator: the
  // same input must give the same run.
  gw::seed_random_generator(1);
  const int status = gw::cli::run(views, in, out, err);
  Run r{status, contents(out), contents(err)};
  close(in);
  close(out);
  close(err);
  return r;
}

// The lines of `text`, each with its line feed where it has one.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

// "START[,COUNT]" of a block's header, taken off the front of `text`.
void read_range(std::string_view& text, std::size_t& start, std::size_t& count) {
  const auto number = [&text](std::size_t& n) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    fuzz::require(error == std::errc(), "a diff block's header without its numbers");
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  };
  number(start);
  count = 1;
  if (text.starts_with(",")) {
    text.remove_prefix(1);
    number(count);
  }
}

// `input` with the unified diff `diff` applied as patch applies it, each
// line the diff keeps or removes checked against the input's line there.
std::string patched(std::string_view input, std::string_view diff) {
  const std::vector<std::string_view> old_lines = lines_of(input), lines = lines_of(diff);
  std::string out;
  std::size_t next = 0;  // the first line of the input not yet taken
  if (!lines.empty())
    fuzz::require(lines.size() > 2 && lines[0].starts_with("--- ") && lines[1].starts_with("+++ "),
                  "a diff without its header");
  for (std::size_t k = 2; k < lines.size();) {
    std::string_view header = lines[k++];
    fuzz::require(header.starts_with("@@ -"), "a diff block without its header");
    header.remove_prefix(4);
    std::size_t old_start, old_count, new_start, new_count;
    read_range(header, old_start, old_count);
    fuzz::require(header.starts_with(" +"), "a diff block's header without its new range");
    header.remove_prefix(2);
    read_range(header, new_start, new_count);
    fuzz::require(header == " @@\n", "a diff block's header that doesn't end as diff -u ends it");
    // An empty range is named by the line before it.
    const std::size_t first = old_count == 0 ? old_start : old_start - 1;
    fuzz::require(first >= next && first <= old_lines.size(), "diff blocks out of order or past the input");
    for (; next < first; ++next) out.append(old_lines[next]);
    std::size_t old_seen = 0, new_seen = 0;
    while (old_seen < old_count || new_seen < new_count) {
      fuzz::require(k < lines.size(), "a diff block shorter than its header says");
      const std::string_view line = lines[k++];
      std::string_view body = line.substr(1);
      if (k < lines.size() && lines[k] == "\\ No newline at end of file\n") {
        body.remove_suffix(1);
        ++k;
      }
      fuzz::require(line[0] == ' ' || line[0] == '-' || line[0] == '+', "a diff line that is not ' ', '-' or '+'");
      if (line[0] != '+') {
        fuzz::require(next < old_lines.size() && old_lines[next] == body,
                      "a line the diff keeps or removes that is not the input's, byte for byte");
        ++next;
        ++old_seen;
      }
      if (line[0] != '-') {
        out.append(body);
        ++new_seen;
      }
    }
    fuzz::require(old_seen == old_count && new_seen == new_count, "a diff block longer than its header says");
  }
  for (; next < old_lines.size(); ++next) out.append(old_lines[next]);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  while (true) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos || end == 0 || args.size() == kMaxArguments) {
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      break;
    }
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  const std::size_t recipe_end = std::min(rest.find('\0'), rest.size());
  const std::string_view recipe = rest.substr(0, recipe_end);
  const std::string_view input = rest.substr(std::min(recipe_end + 1, rest.size()));

  const std::string input_path = scratch() + "/input", recipe_path = scratch() + "/recipe.json";
  bool verbose = false, diff = false, options_ended = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view before = k > 0 ? std::string_view(args[k - 1]) : std::string_view();
    const std::string_view arg = args[k];
    if ((before == "-i" || before == "--recipe") && arg != "-") {
      args[k] = before == "-i" ? input_path : recipe_path;
    } else if (arg.starts_with("--recipe=") && arg != "--recipe=-") {
      args[k] = "--recipe=" + recipe_path;
    } else if (before != "--seed" && before != "--complete" && !arg.starts_with("--seed=") &&
               !arg.starts_with("--complete=") && holds_a_long_number(arg)) {
      return 0;
    }
    verbose = verbose || args[k] == "-v" || args[k] == "--verbose";
    diff = diff || (!options_ended && args[k] == "--diff");
    options_ended = options_ended || args[k] == "--";
  }
  if (holds_a_long_number(recipe)) return 0;
  write_file(input_path, input);
  write_file(recipe_path, recipe);

  const auto [status, output, messages] = run(args, input);

  fuzz::require(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2");
  fuzz::require(status == 0 || output.empty(), "output from a run that did not succeed");
  // A --diff that ran wrote a diff, or nothing when nothing changed; the
  // same flag after --help or --complete left their text alone.
  if (diff && status == 0 && (output.empty() || output.starts_with("--- "))) {
    std::vector<std::string> plain_args;
    for (std::size_t k = 0; k < args.size(); ++k)
      if (args[k] != "--diff" || std::find(args.begin(), args.begin() + k, "--") != args.begin() + k)
        plain_args.push_back(args[k]);
    const Run plain = run(plain_args, input);
    fuzz::require(plain.status == 0, "a run that fails without --diff but succeeds with it");
    fuzz::require(gw::is_valid_utf8(plain.output), "output that is not UTF-8");
    fuzz::require(patched(input, output) == plain.output, "a diff that doesn't make the input the output");
  } else {
    fuzz::require(gw::is_valid_utf8(output), "output that is not UTF-8");
  }
  fuzz::require(status == 0 || !messages.empty(), "a run that did not succeed without a word");
  fuzz::require(messages.empty() || messages.back() == '\n', "a message without its line end");
  // Only the status line of -v, last, doesn't name the program. (A message
  // may quote an argument that holds a line end, so only where a message
  // starts is known.)
  fuzz::require(messages.empty() || messages.starts_with("glyphwise-cli: ") || (verbose && status == 0),
                "a message that doesn't name the program");
  return 0;
}
