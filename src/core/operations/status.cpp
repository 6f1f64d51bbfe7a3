/*
 * Turns the fields of a run's status into one English message, chosen by its kind. set_status
 * stores that text beside the fields it came from.
 */
#include "core/operations/status.hpp"

namespace gw {

std::string step_label(std::size_t step, std::string_view operation) {
  return "Step " + std::to_string(step) + " (" + std::string(operation) + ")";
}

std::string status_text(const Status& s) {
  // Empty when there is no position. Only the Refused and StepFailed messages append it.
  const std::string note = s.position ? position_note(*s.position) : std::string();
  switch (s.kind) {
    case Status::Kind::Cancelled:
      // Cancelled is also the default kind, so a status nobody filled in gives empty text too.
      return {};
    case Status::Kind::NoInput:
      return "No input text to process";
    case Status::Kind::Completed:
      return "Operation '" + s.operation + "' completed successfully";
    case Status::Kind::Refused:
      return "Operation '" + s.operation + "' failed: " + s.reason + note;
    case Status::Kind::Failed:
      return "Error processing text: " + s.reason;
    case Status::Kind::RecipeCompleted:
      return "Recipe completed: " + std::to_string(s.steps) + (s.steps == 1 ? " step" : " steps");
    case Status::Kind::StepFailed:
      return step_label(s.step, s.operation) + ": " + s.reason + note;
    case Status::Kind::StepLeftNoText:
      return step_label(s.step, s.operation) + ": No input text to process for the next step";
  }
  // Reached only when the kind holds a value outside the enumerators.
  return {};
}

}  // namespace gw
