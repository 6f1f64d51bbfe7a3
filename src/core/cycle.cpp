/*
 * Runs one named operation over the input and turns either outcome, a normal return or an
 * exception, into output text, a status line and the failed flag.
 */
#include "core/cycle.hpp"

#include <new>

#include "core/catalogue.hpp"
#include "core/text.hpp"

namespace gw {

namespace {
std::string success_status(std::string_view operation) {
  return "Operation '" + std::string(operation) + "' completed successfully";
}

CycleResult failure(std::string_view description) {
  CycleResult r;
  r.output = "Error: " + std::string(description);
  r.status = "Error processing text: " + std::string(description);
  r.failed = true;
  return r;
}
}  // namespace

CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input) {
  // Tested before the lookup, so blank input gives this status even for an unknown name, and
  // failed stays false.
  if (is_blank(input)) return {std::string(), "No input text to process"};
  try {
    CycleResult r;
    const Operation* op = find_operation(operation);
    // An unknown name, or an entry without run, passes the input through unchanged and still
    // reports success.
    if (op && op->run) {
      r.output = op->run(input, Options(options));
    } else {
      r.output.assign(input);
    }
    r.status = success_status(operation);
    return r;
  } catch (const std::bad_alloc&) {
    // Caught ahead of its base std::exception, so this wording replaces what().
    return failure("Not enough memory to complete the operation");
  } catch (const std::exception& e) {
    return failure(e.what());
  } catch (...) {
    return failure("Unknown failure");
  }
}

}  // namespace gw
