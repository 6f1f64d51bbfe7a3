/*
 * Runs one operation on a text and turns whatever happens into a CycleResult. Text in one stretch
 * goes through a guard that skips blank input and sorts exceptions into cancelled, refused or
 * failed. Text held in pieces takes the first route that fits: directly if it is contiguous, in
 * parts worked on separately, as a stream through a Flow, or flattened into one stretch.
 */
#include "core/operations/cycle.hpp"

#include <new>

#include "core/operations/catalogue.hpp"
#include "core/operations/flow.hpp"
#include "core/operations/streaming.hpp"
#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw {

namespace {

CycleResult refused(std::string_view operation, const Refusal& refusal) {
  CycleResult r;
  r.output = refusal.text();
  r.status = "Operation '" + std::string(operation) + "' failed: " + std::string(refusal.reason());
  r.failed = true;
  r.refused = true;
  return r;
}

// Leaves `refused` false, which is how a caller tells a failure from a refusal.
CycleResult failure(std::string_view description) {
  CycleResult r;
  r.output = "Error: " + std::string(description);
  r.status = "Error processing text: " + std::string(description);
  r.failed = true;
  return r;
}

template <typename Run>
CycleResult guarded(std::string_view name, bool blank, Job* job, Run run) {
  // Blank input isn't a failure: the operation isn't run and all flags stay false.
  if (blank) return {std::string(), "No input text to process"};
  JobScope scope(job);
  try {
    CycleResult r;
    r.output = run();
    r.status = success_status(name);
    return r;
  } catch (...) {
    return result_of_exception(name);
  }
}
}  // namespace

std::string success_status(std::string_view operation) {
  return "Operation '" + std::string(operation) + "' completed successfully";
}

CycleResult result_of_exception(std::string_view operation) {
  try {
    // Throws the current exception again so that the handlers can sort it by type. Outside a catch
    // block this would end the program.
    throw;
  } catch (const Cancelled&) {
    CycleResult r;
    r.cancelled = true;
    return r;
  } catch (const Refusal& refusal) {
    return refused(operation, refusal);
  } catch (const std::bad_alloc&) {
    // Must stand before std::exception, its base class, which would otherwise take it and show the
    // library's own text.
    return failure("Not enough memory to complete the operation");
  } catch (const std::exception& e) {
    return failure(e.what());
  } catch (...) {
    return failure("Unknown failure");
  }
}

CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  return guarded(operation.name, is_blank(input), job, [&] {
    // The Options are built inside the guarded call, so an exception from that is turned into a
    // result too. An operation without a runner returns its input and reports success.
    return operation.run ? operation.run(input, Options(options)) : std::string(input);
  });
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
    if (apart)
      return guarded(operation.name, blank, job, [&] { return run_apart(*streaming, input, Options(options)); });
  }
  // Work whose output comes at the end (a sort) would hold a copy of the
  // lines besides the text: that goes the whole-text way.
  if (Flow::can_stream(operation, options) && !streaming->output_at_end) {
    JobScope scope(job);
    std::string output;
    output.reserve(input.size());
    // A flow of this single operation. What it makes is appended to `output`, which is declared
    // first and so outlives it.
    Flow flow({{&operation, options}}, false, false, {}, [&output](std::string_view made) { output.append(made); });
    try {
      Pass pass(input.size());
      std::size_t done = 0;
      input.visit(0, input.size(), [&](std::string_view piece) {
        flow.feed(piece);
        // Counts the bytes fed so far: pieces of 100 and 50 bytes report 100, then 150.
        pass.at(done += piece.size());
      });
      flow.end();
    } catch (const Cancelled&) {
    }
    CycleResult r;
    // The job is asked, rather than the handler above, so a stop counts however the loop ended.
    // One requested just after the last piece still discards the output.
    if (job && job->stop_requested()) {
      r.cancelled = true;
      return r;
    }
    const RecipeResult& result = flow.result();
    // After a failure the output made so far is dropped, and the flow's own text takes its place.
    r.output = result.failed ? result.output : std::move(output);
    r.status = result.status;
    r.failed = result.failed;
    r.refused = result.refused;
    return r;
  }
  // Must live until the run returns, since the operation reads through a view of it.
  const TextStore::Flat flat(input);
  return run_cycle(operation, options, flat.text(), job);
}

CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  if (const Operation* op = find_operation(operation)) return run_cycle(*op, options, input, job);
  // An unknown name still gives a success status, with that name in it, unless the input is blank.
  return guarded(operation, is_blank(input), job, [&] { return std::string(input); });
}

}  // namespace gw
