/*
 * Small pieces gather in a buffer and large ones go straight to the descriptor, both through one
 * loop that finishes partial writes. Messages use that loop without the buffer, so they can appear
 * ahead of output still held. Destroying an Output writes nothing: call flush() first, then read
 * error().
 */
#include "cli/output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "cli/progress.hpp"
#include "core/text/text.hpp"

namespace gw::cli {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;
constexpr std::size_t kWriteThroughSize = std::size_t{128} << 10;

// Writes all of `bytes` to `fd`; the errno of the failure, or 0.
int write_fully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

Output::Output(int fd) : fd_(fd), terminal_(isatty(fd) == 1) {}

void Output::write(std::string_view bytes) {
  if (error_ != 0 || bytes.empty()) return;
  // A piece this large goes out as it is, without a copy.
  if (bytes.size() >= kWriteThroughSize) {
    // What the buffer holds came earlier, so it must go out first.
    if (flush()) write_through(bytes);
    return;
  }
  // Pieces here are under 128 KB, so one always fits after a flush: 1,000,000 bytes held plus
  // 100,000 pass 1,048,576, and the new piece starts at 0.
  if (used_ + bytes.size() > kBufferSize && !flush()) return;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void Output::write_text(std::string_view text) {
  for_each_external_run(text, [this](std::string_view run) { write(run); });
}

bool Output::flush() {
  if (error_ == 0 && used_ > 0) write_through({buffer_.get(), used_});
  used_ = 0;
  return error_ == 0;
}

void Output::write_through(std::string_view bytes) {
  if (error_ != 0) return;
  // Lives until the write is over; its destructor then keeps progress off a line left without its
  // end.
  std::optional<Progress::TerminalOutput> below_progress;
  if (terminal_) below_progress.emplace(bytes.ends_with('\n'));
  error_ = write_fully(fd_, bytes);
}

void tell_status(int fd, std::string_view status) {
  std::string line = to_external_utf8(status);
  line += '\n';
  write_fully(fd, line);
}

void tell(int fd, std::string_view message) {
  Progress::clear_for_message();
  tell_status(fd, "glyphwise-cli: " + std::string(message));
}

std::string size_text(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " B";
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  double size = static_cast<double>(bytes) / 1024;
  std::size_t unit = 0;
  // A size that would round up to 1024.0 of a unit is shown in the next.
  while (size >= 1023.95 && unit + 1 < std::size(kUnits)) {
    // 1,048,550 bytes are 1023.97 KB, so they show as "1.0 MB"; TB has no next unit and may pass
    // 1024.
    size /= 1024;
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %s", size, kUnits[unit]);
  return text;
}

}  // namespace gw::cli
