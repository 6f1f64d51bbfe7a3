// What the file code shares inside core/files: the size of its pieces and
// the reading of a regular file whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/whole_file.hpp"
#include "core/job.hpp"

namespace gw::file_utils {

// Files are read, decoded and written in pieces of this many bytes, with a
// look at the current job's stop flag between two pieces.
inline constexpr std::size_t kPiece = std::size_t{1} << 20;

// "PATH: " and the system's words for the error number.
std::string describe_errno(int err, std::string_view path);

// Reads the whole of a regular file; why not on failure. Makes `pass` go
// over `passes` times the file's size (reading, then what the caller does
// with the bytes).
std::optional<WholeFileFailure> read_regular(const std::string& path, WholeFileRules rules, std::string& bytes,
                                             std::optional<Pass>& pass, std::uint64_t passes);

}  // namespace gw::file_utils
