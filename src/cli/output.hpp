// What glyphwise-cli writes: its output, every byte of it checked, and its
// messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gw::cli {

// Standard output, through a buffer: outputs of tens of megabytes come in
// pieces of kilobytes, and a write a megabyte costs far less than one a
// piece. The first write that fails ends the writing, and its error is kept
// for the exit status: what follows it would land after a gap.
class Output {
 public:
  explicit Output(int fd);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void write(std::string_view bytes);
  // Internal text, written as UTF-8: a lone surrogate as U+FFFD.
  void write_text(std::string_view text);
  // Writes out what the buffer holds; false when any write has failed.
  bool flush();
  // The errno of the write that failed, 0 while none has.
  int error() const { return error_; }

 private:
  void write_through(std::string_view bytes);

  int fd_;
  bool terminal_;  // where the line of progress may be shown too
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

// Writes "glyphwise-cli: MESSAGE" and a line end to `fd`, standard error;
// the message is internal text.
// Nothing is left to tell of a failure to write there.
void tell(int fd, std::string_view message);

// Writes a status line (internal text) as it is, with a line end.
void tell_status(int fd, std::string_view status);

// A count of bytes in messages and the line of progress: whole bytes below
// a kilobyte ("512 B"), else one decimal of the largest unit of 1024 that
// fits ("1.5 KB", "3.2 GB"), at most TB.
std::string size_text(std::uint64_t bytes);

}  // namespace gw::cli
