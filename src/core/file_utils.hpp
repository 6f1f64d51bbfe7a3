// Text files and small file-name helpers. Paths are UTF-8 texts.
//
// None of these throws for a failure of the file system: each reports by its
// result (a success flag with a message, an empty record, a fallback value).
//
// Reading and writing a text file may run on a worker thread with a job
// current (core/job.hpp): they go in pieces of 1 MiB, publish their progress
// to the job and throw gw::Cancelled, which passes through, once the job is
// asked to stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw::file_utils {

// A success flag and a text: the content or a message.
struct Result {
  bool success = false;
  std::string text;
};

// Reads the whole file, decoded with `encoding` (UTF-8 by default); bytes not
// valid in it are read as UTF-8, else the whole file as Latin-1. CR LF and a
// lone CR become LF; a byte-order mark stays. A failure gives (false,
// "Error reading file: " and the reason). With a job current, reading shows
// as the first half of its progress and decoding as the second.
Result read_text_file(std::string_view filepath, std::string_view encoding = "utf-8");

// Creates the missing directories, then replaces the file with `content`
// encoded with `encoding` (no byte-order mark), each LF written as the
// platform's line end. The old file stays whole when the write fails: the
// text goes to a temporary file in the same directory first. Symbolic links
// are followed; the target keeps its permissions. Gives (true, "File saved
// successfully") or (false, "Error writing file: " and the reason). A stop
// of the current job throws gw::Cancelled; the temporary file is removed
// and the target left as it was (directories made for it stay).
Result write_text_file(std::string_view filepath, std::string_view content,
                       std::string_view encoding = "utf-8");

// Whether the name looks like a text file (by MIME type or one of the known
// extensions). The file is not opened.
bool is_text_file(std::string_view filepath);

struct FileInfo {
  std::uintmax_t size = 0;
  double modified = 0;  // seconds since the epoch (UTC)
  double created = 0;   // the last status change outside Windows
  std::string extension;
  std::string name;
  std::string directory;
};

// The record for the path (links followed), or nothing when the file system
// can't tell.
std::optional<FileInfo> get_file_info(std::string_view filepath);

// "0 B", "1.5 KB", "1024.0 KB", "9.77 KB", ...
std::string format_file_size(std::uint64_t size_bytes);

// (true, "Valid regex pattern") or (false, "Invalid regex: " and the reason).
Result validate_regex(std::string_view pattern);

// Unsafe characters replaced by "_", spaces and dots trimmed; "untitled" when
// nothing is left.
std::string sanitize_filename(std::string_view filename);

// `base_path` when nothing exists there, else the first free
// "{stem}_{n}{extension}" beside it.
std::string get_available_filename(std::string_view base_path);

// The extension of the last component: from its last dot, when something
// other than a dot stands before that dot; empty otherwise.
std::string_view path_extension(std::string_view path);

// Replaces `path` (or, for a symbolic link, the file it leads to) with
// `bytes`: written to a temporary file in the same directory, flushed to the
// disk, then renamed over the target, keeping the target's permissions.
// Returns the reason on failure, nothing on success. Publishes the bytes
// written to the current job; when it is asked to stop before the rename,
// the temporary file is removed, the target stays and gw::Cancelled is
// thrown.
std::optional<std::string> replace_file_atomically(std::string_view path, std::string_view bytes);

}  // namespace gw::file_utils
