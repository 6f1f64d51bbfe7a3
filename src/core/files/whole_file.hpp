// Reading a whole file, and what a path holds when it is not one to read.
// Paths are UTF-8 texts.
//
// Reading may run on a worker thread with a job current (core/job.hpp): it
// goes in pieces of 1 MiB, publishes its progress to the job and throws
// gw::Cancelled, which passes through, once the job is asked to stop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw::file_utils {

// What a path holds when it is not a regular file. The readers refuse these
// rather than read them: a FIFO or a device can keep a read waiting for ever
// (or, like /dev/zero, never end), and a folder holds no text.
enum class NotRegular { Directory, Fifo, Device, Socket, Link, Other };

// "a directory", "a FIFO", "a device", "a socket", "a symbolic link",
// "a special file"
std::string_view describe(NotRegular kind);

// A success flag and a text: the content or a message.
struct Result {
  bool success = false;
  std::string text;
  // A read that failed because the path holds no regular file: what it holds.
  std::optional<NotRegular> not_regular = std::nullopt;
};

struct WholeFileRules {
  // A symbolic link is refused (as NotRegular::Link) rather than followed.
  bool refuse_links = false;
  // A file that belongs to another user than the effective one is refused.
  bool own_only = false;
};

// Why a whole file was not read.
struct WholeFileFailure {
  std::string reason;                      // "PATH: what is wrong"
  int error = 0;                           // the system's error number, when the system refused
  std::optional<NotRegular> not_regular;   // what the path holds, when that is why
  bool other_owner = false;                // the file is another user's (own_only)
};

// Reads the whole of the regular file at `path` into `bytes`, in place of
// what they held. Anything else is refused before a byte is read and is
// never waited on: it is told by its status, opened without blocking and
// checked again on the open file, so that a FIFO swapped in meanwhile is
// refused too. With a job current the reading is its progress, and a stop
// throws gw::Cancelled. Nothing on success.
std::optional<WholeFileFailure> read_whole_file(const std::string& path, std::string& bytes,
                                                WholeFileRules rules = {});

}  // namespace gw::file_utils
