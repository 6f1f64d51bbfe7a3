// What became of a run, in fields: the window tells it in its language from
// them, the command line prints status_text() of them, and neither reads
// the other's wording back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/text/text_position.hpp"

namespace gw {

struct Status {
  enum class Kind {
    Cancelled,        // the job was asked to stop; nothing to tell
    NoInput,          // the input is blank
    Completed,        // `operation` ran
    Refused,          // `operation` refused: `reason`, and `position` when in the input
    Failed,           // the run took the failure path: `reason` is what went wrong
    RecipeCompleted,  // a recipe ran its `steps` steps
    StepFailed,       // `step` (`operation`) of a recipe refused or failed: `reason` is its text
    StepLeftNoText,   // `step` (`operation`) left no text for the next one
  };
  Kind kind = Kind::Cancelled;
  std::string operation{};
  std::size_t step = 0;   // from 1, the step that stopped a recipe
  std::size_t steps = 0;  // the steps a recipe ran
  std::string reason{};
  std::optional<TextPosition> position{};  // where in the input; told at the end of the text
};

// The status in English, as the command line prints it and the window
// shows it untranslated.
std::string status_text(const Status& status);

// A recipe's step as statuses and messages name it: "Step 3 (Sort Numbers)".
std::string step_label(std::size_t step, std::string_view operation);

// Gives a result (a run's, a cycle's, a recipe's) its status and that
// status's text, which are never set apart.
template <typename Result>
void set_status(Result& result, Status status) {
  result.status = status_text(status);
  result.state = std::move(status);
}

}  // namespace gw
