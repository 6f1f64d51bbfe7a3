// glyphwise-cli's whole run, from its arguments to its exit status, on the
// file descriptors it is given: main() hands it the standard ones, the
// fuzz target its own.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace gw::cli {

// Exit statuses.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;      // a refusal, a failure, a read or write error, memory
inline constexpr int kUsageError = 2;  // the command line can't be run as it stands

// Ends the run early, from wherever it is: `status` is the exit status and
// `message`, when not empty, goes to standard error.
struct Exit {
  int status;
  std::string message;
};

// `args` are the arguments after the program's name. Writes its output to
// `out_fd` and its messages to `err_fd`, and returns the exit status. It
// neither closes the descriptors nor leaves the process; a broken pipe ends
// it by SIGPIPE where that signal is not ignored.
int run(std::span<const std::string_view> args, int in_fd, int out_fd, int err_fd);

}  // namespace gw::cli
