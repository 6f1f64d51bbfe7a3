#include "app/workspace/processor.hpp"

#include <algorithm>

#include "app/panels/error_spot.hpp"
#include "app/shell/translation.hpp"
#include "app/workspace/task_controller.hpp"
#include "core/operations/catalogue.hpp"
#include "core/text/text.hpp"

namespace gw::app {

Processor::Processor(TaskController& tasks, const TextDocument& input, std::function<void(Made)> made, QObject* parent)
    : QObject(parent), tasks_(tasks), input_(input), made_(std::move(made)) {}

void Processor::process(const std::string& operation, const OptionValues& values, Part part) {
  std::function<Outcome(const TextStore&, Job&)> in_pieces;
  if (const Operation* op = find_operation(operation))
    in_pieces = [op, values](const TextStore& text, Job& job) {
      CycleResult c = run_cycle(*op, values, text, &job);
      return Outcome{std::move(c.output), std::move(c.status), c.failed, c.cancelled, c.fault};
    };
  run_on_input(
      tr("Running '%1'").arg(operation_title(operation)), part,
      [operation, values](std::string_view text, Job& job) {
        CycleResult c = run_cycle(operation, values, text, &job);
        return Outcome{std::move(c.output), std::move(c.status), c.failed, c.cancelled, c.fault};
      },
      std::move(in_pieces));
}

void Processor::run_recipe(const Recipe& recipe, Part part) {
  // A missing selection is told first, by run_on_input.
  const bool nothing_selected = !part.whole && part.start == part.end;
  if (!nothing_selected && std::ranges::none_of(recipe.steps, &RecipeStep::enabled)) {
    emit message(tr("The recipe has no ticked step to run: add a step, or tick one"));
    return;
  }
  run_on_input(tr("Running the recipe"), part, [recipe](std::string_view text, Job& job) {
    RecipeResult r = gw::run_recipe(recipe, text, &job);
    // A step's entries are the recipe's, not the panel's: only a spot in the input leads somewhere.
    if (r.fault && !r.fault->option.empty()) r.fault.reset();
    return Outcome{std::move(r.output), std::move(r.status), r.failed, r.cancelled, r.fault};
  });
}

void Processor::run_on_input(const QString& label, Part part, std::function<Outcome(std::string_view, Job&)> run,
                             std::function<Outcome(const TextStore&, Job&)> run_in_pieces) {
  emit starting();
  if (tasks_.busy()) {
    emit message(tr("%1 is still running: press Cancel or Esc to stop it").arg(tasks_.label()));
    return;
  }
  if (!part.whole && part.start == part.end) {
    emit message(tr("Nothing is selected in the input: select the text to run on first"));
    return;
  }
  const TextStore input = input_.store();
  if (part.whole) part = {0, input.size(), true};
  struct Shown {
    TextStore output;
    Outcome outcome;
    std::size_t selected_characters = 0;
  };
  const TextDocument::Origin origin{input_.generation(), input_.revision(), false};
  // An opened file's lines reach the operation as the command line hands
  // them over, without an empty line after the last; typed text as typed.
  const std::string_view file_line_end = input_.is_file_text() ? final_line_end(input) : "";
  tasks_.start<Shown>(
      TaskController::Kind::Process, label,
      [input, part, file_line_end, run, run_in_pieces](Job& job) {
        Shown shown;
        if (part.whole) {
          if (run_in_pieces && !input.contiguous()) {
            // Cutting the line end off counts the last piece again, one
            // that an edit made; an opened file in one piece is not cut.
            shown.outcome = run_in_pieces(input.sub(0, input.size() - file_line_end.size()), job);
          } else {
            const TextStore::Flat flat(input);
            std::string_view lines = flat.text();
            lines.remove_suffix(file_line_end.size());
            shown.outcome = run(lines, job);
          }
          std::string& result = shown.outcome.output;
          if (!shown.outcome.failed && !shown.outcome.cancelled) result.append(line_end_given_back(result, file_line_end));
        } else {
          // The flat copy goes before the output's pieces are made.
          const TextStore::Flat flat(input);
          const std::string_view whole = flat.text();
          // Selected lines keep their last line end: the operation sees
          // them as it would see a file, and the text after the selection
          // stays on its own line.
          std::string_view selected = whole.substr(part.start, part.end - part.start);
          shown.selected_characters = count_code_points(selected);
          const std::string_view line_end = take_final_line_end(selected);
          shown.outcome = run(selected, job);
          if (std::optional<Fault>& fault = shown.outcome.fault; fault && fault->option.empty())
            point_into_whole(shown.outcome.status, *fault, whole, part.start);
          if (!shown.outcome.failed && !shown.outcome.cancelled) {
            std::string& result = shown.outcome.output;
            result.append(line_end_given_back(result, line_end));
            result.insert(0, whole.substr(0, part.start));
            result.append(whole.substr(part.end));
          }
        }
        if (!shown.outcome.cancelled) shown.output = TextStore(std::move(shown.outcome.output));
        return shown;
      },
      [this, origin, part](Shown shown) {
        if (shown.outcome.cancelled) return;
        QString status = cycle_status(shown.outcome.status);
        if (!part.whole && !shown.outcome.failed)
          status += tr(" on the selection (%1 characters); the rest of the input is unchanged")
                        .arg(shown.selected_characters);
        made_({std::move(shown.output), status, shown.outcome.failed, shown.outcome.fault, origin});
      });
}

}  // namespace gw::app
