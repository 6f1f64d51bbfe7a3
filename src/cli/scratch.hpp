// Scratch room on disk for work past its memory limit: a temporary file in
// $TMPDIR (else /tmp) that has no name, so that it goes with the process on
// every way out, a signal or a crash included.
#pragma once

#include <memory>
#include <string>

#include "core/operations/streaming.hpp"

namespace gw::cli {

// The folder scratch files go to.
std::string scratch_folder();

// Makes a scratch file in `folder`. Throws Failure when it can't, naming
// the folder; its writes throw Failure when the disk is full.
std::unique_ptr<Scratch> make_scratch(const std::string& folder);

}  // namespace gw::cli
