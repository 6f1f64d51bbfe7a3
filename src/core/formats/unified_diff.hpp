// The unified format of `diff -u`, which patch reads: a header naming the
// two files, then each block of changed lines with the equal lines around
// it, blocks whose surroundings meet written as one.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "core/formats/diff.hpp"

namespace gw::diff {

// Writes `comparison` of old_text with new_text, made with LineModel::File,
// to `sink` in pieces: "--- a/OLD_NAME" and "+++ b/NEW_NAME" (names with
// spaces, quotes, backslashes or control characters quoted as C strings,
// as git and patch do), then each block with `context` equal lines either
// side, and "\ No newline at end of file" after a last line without one.
// The lines are written as their bytes are. Nothing at all when the
// comparison found no change.
void write_unified(std::string_view old_text, std::string_view new_text, const Comparison& comparison,
                   std::string_view old_name, std::string_view new_name,
                   const std::function<void(std::string_view)>& sink, std::size_t context = 3);

}  // namespace gw::diff
