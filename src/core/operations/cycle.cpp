#include "core/operations/cycle.hpp"

#include <new>

#include "core/operations/catalogue.hpp"
#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"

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

CycleResult failure(std::string_view description) {
  CycleResult r;
  r.output = "Error: " + std::string(description);
  r.status = "Error processing text: " + std::string(description);
  r.failed = true;
  return r;
}

template <typename Run>
CycleResult guarded(std::string_view name, std::string_view input, Job* job, Run run) {
  if (is_blank(input)) return {std::string(), "No input text to process"};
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
    throw;
  } catch (const Cancelled&) {
    CycleResult r;
    r.cancelled = true;
    return r;
  } catch (const Refusal& refusal) {
    return refused(operation, refusal);
  } catch (const std::bad_alloc&) {
    return failure("Not enough memory to complete the operation");
  } catch (const std::exception& e) {
    return failure(e.what());
  } catch (...) {
    return failure("Unknown failure");
  }
}

CycleResult run_cycle(const Operation& operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  return guarded(operation.name, input, job, [&] {
    return operation.run ? operation.run(input, Options(options)) : std::string(input);
  });
}

CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input, Job* job) {
  if (const Operation* op = find_operation(operation)) return run_cycle(*op, options, input, job);
  return guarded(operation, input, job, [&] { return std::string(input); });
}

}  // namespace gw
