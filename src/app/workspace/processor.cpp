/*
 * Runs one operation or a whole recipe on the input, or on a selected part of it, in a worker
 * task. Both entry points build a request and meet in run_on_input, which refuses a run while
 * another is going or when the selection is empty, and says so by message. A finished run, failed
 * or not, goes to the made callback with the input's origin; a cancelled one is dropped.
 */
#include "app/workspace/processor.hpp"

#include <algorithm>

#include "app/shell/translation.hpp"
#include "app/workspace/task_controller.hpp"

namespace gw::app {

Processor::Processor(TaskController& tasks, const TextDocument& input, std::function<void(Made)> made, QObject* parent)
    : QObject(parent), tasks_(tasks), input_(input), made_(std::move(made)) {}

void Processor::process(const std::string& operation, const OptionValues& values, Part part) {
  run_on_input(tr("Running '%1'").arg(operation_title(operation)), part,
               RunRequest{.operation = operation, .options = values});
}

void Processor::run_recipe(const Recipe& recipe, Part part) {
  // A missing selection is told first, by run_on_input.
  const bool nothing_selected = !part.whole && part.start == part.end;
  // none_of is true for an empty list, so a recipe without steps is refused here as well.
  if (!nothing_selected && std::ranges::none_of(recipe.steps, &RecipeStep::enabled)) {
    emit message(tr("The recipe has no ticked step to run: add a step, or tick one"));
    return;
  }
  // The run gets a copy of its own, so later edits to the caller's recipe don't reach the worker.
  run_on_input(tr("Running the recipe"), part, RunRequest{}, std::make_shared<const Recipe>(recipe));
}

void Processor::run_on_input(const QString& label, Part part, RunRequest request,
                             std::shared_ptr<const Recipe> recipe) {
  // Sent ahead of the checks, so listeners hear it even when the run is then refused.
  emit starting();
  if (tasks_.busy()) {
    emit message(tr("%1 is still running: press Cancel or Esc to stop it").arg(tasks_.label()));
    return;
  }
  if (!part.whole && part.start == part.end) {
    emit message(tr("Nothing is selected in the input: select the text to run on first"));
    return;
  }
  struct Shown {
    TextStore output;
    Run run;
  };
  // Taken at the start, together with the store handed to the job: if the input is edited during
  // the run, the result still names the revision it was made from.
  const TextDocument::Origin origin{input_.generation(), input_.revision(), false};
  // An opened file's lines reach the operation as the command line hands
  // them over, without an empty line after the last; typed text as typed.
  request.final_line_end_apart = input_.is_file_text();
  request.part = part;
  tasks_.start<Shown>(
      TaskController::Kind::Process, label,
      [input = input_.store(), request = std::move(request), recipe](Job& job) mutable {
        // The pointers are set inside the job because they must aim at its own captures, which can
        // still move before it runs. For a single operation the recipe pointer is null.
        request.store = &input;
        request.recipe = recipe.get();
        Shown shown;
        shown.run = gw::run(request, &job);
        RunResult& result = shown.run.result;
        // A step's entries are the recipe's, not the panel's: only a spot in the input leads somewhere.
        if (recipe && result.fault && !result.fault->option.empty()) result.fault.reset();
        if (!result.cancelled) shown.output = TextStore(std::move(result.output));
        return shown;
      },
      [this, origin, part](Shown shown) {
        const RunResult& result = shown.run.result;
        // Leaves without calling made_, so a cancelled run hands over no empty output.
        if (result.cancelled) return;
        QString status = cycle_status(result.state);
        // A run on 12 selected characters adds "on the selection (12 characters)" and so on; a
        // failure keeps its own status, as it has no result for the selection.
        if (!part.whole && !result.failed)
          status += tr(" on the selection (%1 characters); the rest of the input is unchanged")
                        .arg(shown.run.part_characters);
        made_({std::move(shown.output), status, result.failed, result.fault, origin});
      });
}

}  // namespace gw::app
