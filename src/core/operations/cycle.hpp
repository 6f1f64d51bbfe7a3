// The processing cycle without a window: (operation, option values, input)
// -> (output text, status message). It never throws.
#pragma once

#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/output_sink.hpp"

namespace gw {

struct Operation;
class Job;

struct CycleResult {
  std::string output;
  std::string status;
  // No result: the operation refused its input (`refused`), or took the
  // failure path ("Error: ..."). `output` holds the refusal's or failure's text.
  bool failed = false;
  // The operation refused: `output` is the refusal's text, and `status`
  // "Operation '{name}' failed: " with its reason.
  bool refused = false;
  bool cancelled = false;  // the job was asked to stop; output and status are empty
};

// Runs `operation` (a catalogue entry) on `input`. With a job, the job is
// current on this thread while the operation runs: its stop flag ends the
// run early with a cancelled result, and the operation reports its progress
// to it.
CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, Job* job = nullptr);

// The same, with a result's output handed to `sink` rather than kept: in
// pieces as it is made where the operation can stream it, else whole at the
// end. A refusal's or failure's text is not a result and never reaches the
// sink: it stays in the returned `output`, for the caller to put where such
// texts go.
CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, const OutputSink& sink, Job* job = nullptr);

// The same by name; a name that selects no operation passes the input through.
CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input, Job* job = nullptr);

}  // namespace gw
