/*
 * Runs one operation over an input and reports how it ended, with text, a refusal, a failure or a
 * cancellation, as a CycleResult. Contiguous text goes straight to the operation. A TextStore held
 * in pieces is tried with run_apart, then as a stream through Flow, and is flattened into one text
 * when neither fits. Exceptions from the guarded runs are sorted in result_of_exception.
 */
#include "core/operations/cycle.hpp"

#include <new>
#include <variant>

#include "core/operations/catalogue.hpp"
#include "core/operations/flow.hpp"
#include "core/operations/streaming.hpp"
#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw {

namespace {

// The refusal's spot as a position in the text it is in, when that text is at hand.
std::optional<Fault> fault_of(const Refusal& refusal, const OptionValues* options,
                              std::optional<std::string_view> input) {
  const std::optional<RefusalSpot>& spot = refusal.spot();
  if (!spot) return std::nullopt;
  // An empty option name puts the spot in the input text; otherwise it lies in the entry of that
  // name.
  if (spot->option.empty()) {
    if (!input) return std::nullopt;
    return Fault{{}, text_position(*input, spot->offset)};
  }
  if (options == nullptr) return std::nullopt;
  const auto it = options->find(spot->option);
  // Only a text option can hold a position; a check box's bool has none.
  if (it == options->end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return Fault{spot->option, text_position(std::get<std::string>(it->second), spot->offset)};
}

CycleResult refused(std::string_view operation, const Refusal& refusal, std::optional<Fault> fault) {
  CycleResult r;
  r.output = refusal.text();
  Status status{.kind = Status::Kind::Refused, .operation = std::string(operation), .reason = std::string(refusal.reason())};
  // A spot in an entry is told by the reason itself ("at position 3").
  if (fault && fault->option.empty()) status.position = fault->position;
  set_status(r, std::move(status));
  r.failed = true;
  r.refused = true;
  // Moved last, since its position is read for the status above.
  r.fault = std::move(fault);
  return r;
}

CycleResult failure(std::string_view operation, std::string_view description) {
  CycleResult r;
  r.output = "Error: " + std::string(description);
  set_status(r, {.kind = Status::Kind::Failed, .operation = std::string(operation), .reason = std::string(description)});
  r.failed = true;
  return r;
}

template <typename Run>
CycleResult guarded(std::string_view name, bool blank, Job* job, Run run, const OptionValues* options = nullptr,
                    std::optional<std::string_view> input = std::nullopt) {
  // Blank input ends here without calling `run`: the output stays empty and the result counts as
  // neither failed nor cancelled.
  if (blank) {
    CycleResult r;
    set_status(r, {.kind = Status::Kind::NoInput, .operation = std::string(name)});
    return r;
  }
  JobScope scope(job);
  try {
    CycleResult r;
    r.output = run();
    set_status(r, {.kind = Status::Kind::Completed, .operation = std::string(name)});
    return r;
  } catch (...) {
    return result_of_exception(name, options, input);
  }
}
}  // namespace

// Call this only from inside a catch block: it rethrows the exception in flight to sort it by
// type, and `throw;` with none in flight ends the program.
CycleResult result_of_exception(std::string_view operation, const OptionValues* options,
                                std::optional<std::string_view> input) {
  try {
    // The order of the handlers matters: std::bad_alloc derives from std::exception, so behind it
    // the memory message would never be used.
    throw;
  } catch (const Cancelled&) {
    CycleResult r;
    r.cancelled = true;
    return r;
  } catch (const Refusal& refusal) {
    return refused(operation, refusal, fault_of(refusal, options, input));
  } catch (const std::bad_alloc&) {
    return failure(operation, "Not enough memory to complete the operation");
  } catch (const std::exception& e) {
    return failure(operation, e.what());
  } catch (...) {
    return failure(operation, "Unknown failure");
  }
}

CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  // An operation without a `run` function hands its input back unchanged.
  return guarded(
      operation.name, is_blank(input), job,
      [&] { return operation.run ? operation.run(input, Options(options)) : std::string(input); }, &options, input);
}

CycleResult run_cycle(const Operation& operation, const OptionValues& options, const TextStore& input, Job* job) {
  if (const std::optional<std::string_view> whole = input.contiguous()) return run_cycle(operation, options, *whole, job);
  // Blank: nothing but white space, so no word.
  const bool blank = input.counts().words == 0;
  const Streaming* streaming = operation.streaming;
  if (streaming && !blank) {
    bool apart = false;
    try {
      apart = worth_apart(*streaming, Options(options), input.size());
    } catch (...) {
      // A refusal of the options: the run below tells it.
    }
    // No input view is passed on, as the text isn't in one stretch. A refusal that points into the
    // input therefore carries no fault position, while one that points into an option still does.
    if (apart)
      return guarded(
          operation.name, blank, job, [&] { return run_apart(*streaming, input, Options(options)); }, &options);
  }
  // Work whose output comes at the end (a sort) would hold a copy of the
  // lines besides the text: that goes the whole-text way.
  if (Flow::can_stream(operation, options) && !streaming->output_at_end) {
    JobScope scope(job);
    std::string output;
    output.reserve(input.size());
    // The sink appends to `output` by reference, so `output` must be declared before the flow and
    // outlive it.
    Flow flow({{&operation, options}}, false, false, {}, [&output](std::string_view made) { output.append(made); });
    try {
      Pass pass(input.size());
      std::size_t done = 0;
      input.visit(0, input.size(), [&](std::string_view piece) {
        flow.feed(piece);
        // Reports the running total, not the piece: pieces of 100 and 50 bytes report 100 and 150.
        pass.at(done += piece.size());
      });
      flow.end();
    } catch (const Cancelled&) {
    }
    CycleResult r;
    // Cancellation is read from the job and not from the handler above, so a stop requested after
    // the last piece also discards the output.
    if (job && job->stop_requested()) {
      r.cancelled = true;
      return r;
    }
    r = flow.result();
    // On failure the flow's own result stands, and the text made before it is dropped.
    if (!r.failed) r.output = std::move(output);
    return r;
  }
  // Must stay alive through the call below, which works on a view of its text.
  const TextStore::Flat flat(input);
  return run_cycle(operation, options, flat.text(), job);
}

CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  if (const Operation* op = find_operation(operation)) return run_cycle(*op, options, input, job);
  // A name the catalogue doesn't know gives the text back unchanged and counts as completed,
  // unless the input is blank.
  return guarded(operation, is_blank(input), job, [&] { return std::string(input); });
}

}  // namespace gw
