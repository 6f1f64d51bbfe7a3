// Small helpers about files by their names: what a name looks like, the
// record of a file, a size told, a free name beside a taken one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/whole_file.hpp"

namespace gw::file_utils {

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

}  // namespace gw::file_utils
