// Reverse Lines of a regular file, read from its end in blocks: the output
// of the whole-text run in a few megabytes however big the file, the way
// tac reads it.
#pragma once

#include <optional>

#include "cli/input.hpp"
#include "cli/output.hpp"
#include "core/operations/recipe.hpp"

namespace gw::cli {

class Progress;

// Writes the file's lines last first, the final line end given back, and
// gives the status run_cycle gives for `operation` (one whose
// reverses_lines holds). Nothing when the source is not a
// regular file or its bytes may be UTF-16: then it was not read. Throws Exit
// when the file can't be read or is not in the encoding asked for.
std::optional<RecipeResult> reverse_lines_from_end(const Operation& operation, Source& source, AskedEncoding encoding,
                                                   bool exact, Output& out, int err_fd, Progress* progress);

}  // namespace gw::cli
