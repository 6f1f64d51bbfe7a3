// glyphwise-cli's streaming run: the input read as it arrives, decoded, and
// run through a flow of steps that all run in pieces, its output written as
// it is made, in a few megabytes whatever the input's size.
#pragma once

#include <optional>
#include <vector>

#include "cli/input.hpp"
#include "cli/output.hpp"
#include "core/codec/utf8.hpp"
#include "core/operations/flow.hpp"

namespace gw::cli {

class Progress;

struct StreamRequest {
  std::vector<Flow::Step> steps;
  bool as_recipe = false;
  bool exact = false;
  AskedEncoding encoding;
  WorkLimits limits;
};

// Checks a regular file whole, from where reading starts.
codec::Utf8Scan scan_file(Source& source);

// How a file checked whole by `scan` reads, where it is not read as
// Latin-1 by request: true for UTF-8; false for Latin-1, with the warning
// the whole-text run gives. Throws Exit when UTF-8 was asked for and the
// bytes are not.
bool reads_as_utf8(const codec::Utf8Scan& scan, const Source& source, AskedEncoding encoding, int err_fd);

// Whether the source's first byte may start UTF-16 (reading_policy.hpp),
// read and given back to it.
bool may_be_utf16(Source& source, AskedEncoding encoding);

// Runs the request over the source; writes the output, the final line end
// given back, and gives the flow's result (the caller tells a failure).
// Nothing when the input must be read whole instead (bytes that may be
// UTF-16): then it was not read. Throws Exit when the input can't be read
// or is not in the encoding asked for.
std::optional<RecipeResult> stream_input(Source& source, const StreamRequest& request, Output& out, int err_fd,
                                         Progress* progress);

}  // namespace gw::cli
