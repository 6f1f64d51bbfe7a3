// The processing cycle without a window: (operation, option values, input)
// -> (output text, status message). It never throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/text/text_position.hpp"

namespace gw {

struct Operation;
class Job;
class TextStore;

// Where a refusal found the fault in what the run was given.
struct Fault {
  std::string_view option;  // the option entry's attribute, a name that lives for the program; empty: the input
  TextPosition position;    // in the input, or in that entry's text
};

struct CycleResult {
  std::string output;
  std::string status;
  // No result: the operation refused its input (`refused`), or took the
  // failure path ("Error: ..."). `output` holds the refusal's or failure's text.
  bool failed = false;
  // The operation refused: `output` is the refusal's text, and `status`
  // "Operation '{name}' failed: " with its reason.
  bool refused = false;
  // A refusal that knows where it failed; one in the input also ends `status`
  // with its position_note().
  std::optional<Fault> fault;
  bool cancelled = false;  // the job was asked to stop; output and status are empty
};

// Runs `operation` (a catalogue entry) on `input`. With a job, the job is
// current on this thread while the operation runs: its stop flag ends the
// run early with a cancelled result, and the operation reports its progress
// to it.
CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, Job* job = nullptr);

// The same on a text held in pieces (an edited text box's), without a copy
// of it in one stretch where the operation can take it piece by piece and
// give its output as it goes; a big text whose pieces stand apart for the
// operation is worked on by every core.
CycleResult run_cycle(const Operation& operation, const OptionValues& options, const TextStore& input,
                      Job* job = nullptr);

// The same by name; a name that selects no operation passes the input through.
CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input, Job* job = nullptr);

// "Operation '{name}' completed successfully".
std::string success_status(std::string_view operation);

// What a run of `operation` gives when it ends by the exception being
// handled (call it in a catch block): cancelled, refused, or failed. The
// fault of a refusal is told when the texts it is in are given: the options
// the run read, and the input when the run had it whole.
CycleResult result_of_exception(std::string_view operation, const OptionValues* options = nullptr,
                                std::optional<std::string_view> input = std::nullopt);

}  // namespace gw
