// Where an operation can hand its output as it makes it, so that a caller
// writing the output on (the command line to standard output) need not hold
// all of it at once.
#pragma once

#include <functional>
#include <string_view>

namespace gw {

// Receives the output piece by piece, in order; pieces end between characters.
using OutputSink = std::function<void(std::string_view piece)>;

}  // namespace gw
