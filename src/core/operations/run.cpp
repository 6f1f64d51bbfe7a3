#include "core/operations/run.hpp"

#include "core/job.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw {

namespace {

RunResult run_on(const RunRequest& request, const Operation* operation, std::string_view text, Job* job) {
  if (request.recipe != nullptr) return run_recipe(*request.recipe, text, job);
  if (operation != nullptr) return run_cycle(*operation, request.options, text, job);
  return run_cycle(request.operation, request.options, text, job);
}

bool made(const RunResult& result) { return !result.failed && !result.cancelled; }

}  // namespace

Run run(const RunRequest& request, Job* job) {
  // A job draws from its own generator while it is current: that one takes
  // the seed, else a run shown with its progress would not be the run again.
  if (request.seed) {
    if (job != nullptr) {
      job->random_generator().seed(*request.seed);
    } else {
      seed_random_generator(*request.seed);
    }
  }
  const Operation* operation = request.recipe ? nullptr : find_operation(request.operation);
  const TextStore* store = request.store;
  Run done;
  RunResult& result = done.result;
  if (request.part.whole) {
    std::string_view line_end;
    if (store != nullptr && operation != nullptr && !request.tell_position && !store->contiguous()) {
      // Cutting the line end off counts the last piece again, one that an
      // edit made; a text in one piece is not cut.
      if (request.final_line_end_apart) line_end = final_line_end(*store);
      result = run_cycle(*operation, request.options, store->sub(0, store->size() - line_end.size()), job);
    } else {
      std::optional<TextStore::Flat> flat;
      std::string_view lines = store != nullptr ? flat.emplace(*store).text() : request.text;
      if (request.final_line_end_apart) line_end = take_final_line_end(lines);
      result = run_on(request, operation, lines, job);
    }
    if (made(result)) result.output.append(line_end_given_back(result.output, line_end));
    return done;
  }
  // The flat copy goes before the output is made.
  std::optional<TextStore::Flat> flat;
  const std::string_view whole = store != nullptr ? flat.emplace(*store).text() : request.text;
  const std::size_t start = request.part.start;
  std::string_view selected = whole.substr(start, request.part.end - start);
  done.part_characters = count_code_points(selected);
  const std::string_view line_end = take_final_line_end(selected);
  result = run_on(request, operation, selected, job);
  if (std::optional<Fault>& fault = result.fault; fault && fault->option.empty()) {
    fault->position = text_position(whole, start + fault->position.offset);
    if (result.state.position) {
      Status status = result.state;
      status.position = fault->position;
      set_status(result, std::move(status));
    }
  }
  if (made(result)) {
    std::string& output = result.output;
    output.append(line_end_given_back(output, line_end));
    output.insert(0, whole.substr(0, start));
    output.append(whole.substr(request.part.end));
  }
  return done;
}

}  // namespace gw
