// The whole command line, run in-process: any argument vector (flags, -o
// pairs in any order, chains, recipe files) must end with a status of 0, 1
// or 2 and keep the filter's promises: nothing on standard output but after
// a success, a message for every other end, each naming the program, and
// output that is well-formed UTF-8.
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
  bool verbose = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view before = k > 0 ? std::string_view(args[k - 1]) : std::string_view();
    if ((before == "-i" || before == "--recipe") && args[k] != "-") {
      args[k] = before == "-i" ? input_path : recipe_path;
    } else if (before != "--seed" && before != "--complete" && holds_a_long_number(args[k])) {
      return 0;
    }
    verbose = verbose || args[k] == "-v" || args[k] == "--verbose";
  }
  if (holds_a_long_number(recipe)) return 0;
  write_file(input_path, input);
  write_file(recipe_path, recipe);

  const int in = memory_file(input), out = memory_file(""), err = memory_file("");
  const std::vector<std::string_view> views(args.begin(), args.end());
  // Random String and Randomize Lines draw from the one generator: the
  // same input must give the same run.
  gw::seed_random_generator(1);
  const int status = gw::cli::run(views, in, out, err);
  const std::string output = contents(out), messages = contents(err);
  close(in);
  close(out);
  close(err);

  fuzz::require(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2");
  fuzz::require(status == 0 || output.empty(), "output from a run that did not succeed");
  fuzz::require(gw::is_valid_utf8(output), "output that is not UTF-8");
  fuzz::require(status == 0 || !messages.empty(), "a run that did not succeed without a word");
  fuzz::require(messages.empty() || messages.back() == '\n', "a message without its line end");
  // Only the status line of -v, last, doesn't name the program. (A message
  // may quote an argument that holds a line end, so only where a message
  // starts is known.)
  fuzz::require(messages.empty() || messages.starts_with("glyphwise-cli: ") || (verbose && status == 0),
                "a message that doesn't name the program");
  return 0;
}
