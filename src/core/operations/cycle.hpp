// The processing cycle without a window: (operation, option values, input)
// -> (output text, status message). It never throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/run_result.hpp"

namespace gw {

struct Operation;
class Job;
class TextStore;

// What a run of one operation gives; a recipe's run gives the same.
using CycleResult = RunResult;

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

// What a run of `operation` gives when it ends by the exception being
// handled (call it in a catch block): cancelled, refused, or failed. The
// fault of a refusal is told when the texts it is in are given: the options
// the run read, and the input when the run had it whole.
CycleResult result_of_exception(std::string_view operation, const OptionValues* options = nullptr,
                                std::optional<std::string_view> input = std::nullopt);

}  // namespace gw
