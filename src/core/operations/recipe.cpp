/*
 * Reads, checks, writes and runs recipes, which are chains of operations. Reading turns JSON into
 * steps and passes each through check_step, so a bad name or option is refused before anything
 * runs. Running feeds each enabled step's output to the next and ends early on a cancel, a failure
 * or a blank text between steps. Writing leaves out what reading fills in by default.
 */
#include "core/operations/recipe.hpp"

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/job.hpp"
#include "core/formats/json.hpp"
#include "core/operations/operation_options.hpp"
#include "core/text/text.hpp"

namespace gw {

namespace {

constexpr std::int64_t kVersion = 1;

// Steps count from 0 in the code and from 1 in messages, so index 1 reads "step 2: ...". It never
// returns, so callers go on as if their check had passed.
[[noreturn]] void step_error(std::size_t index, const std::string& message) {
  throw RecipeError("step " + std::to_string(index + 1) + ": " + message);
}

std::string type_name(const json::Value& v) { return std::string(json::describe(v.type())); }

RecipeStep read_step(const json::Value& value, std::size_t index) {
  if (!value.is_object()) step_error(index, "a step is an object, not " + type_name(value));
  RecipeStep step;
  bool named = false;
  for (const auto& [key, member] : value.as_object()) {
    if (key == "operation") {
      if (!member.is_string()) step_error(index, "\"operation\" is a text, not " + type_name(member));
      step.operation = member.as_string();
      named = true;
    } else if (key == "enabled") {
      if (!member.is_bool()) step_error(index, "\"enabled\" is true or false, not " + type_name(member));
      step.enabled = member.as_bool();
    } else if (key == "options") {
      if (!member.is_object()) step_error(index, "\"options\" is an object, not " + type_name(member));
      for (const auto& [attribute, option] : member.as_object()) {
        if (option.is_string()) {
          step.options[attribute] = option.as_string();
        } else if (option.is_bool()) {
          step.options[attribute] = option.as_bool();
        } else {
          step_error(index, "option '" + attribute + "' is a text or true or false, not " + type_name(option));
        }
      }
    } else {
      step_error(index, "unknown member \"" + key + "\" (a step has \"operation\", \"options\" and \"enabled\")");
    }
  }
  if (!named) step_error(index, "the step names no \"operation\"");
  // Has to wait until the loop ends: "options" may come before "operation", and option values can
  // only be checked once the operation is known.
  check_step(step, index);
  return step;
}

}  // namespace

// Checks only the options that are given; those left out take the operation's initial values when
// the step runs.
void check_step(const RecipeStep& step, std::size_t index) {
  const Operation* op = find_operation(step.operation);
  if (op == nullptr) step_error(index, "operation '" + step.operation + "' does not exist");
  for (const auto& [attribute, value] : step.options)
    if (auto problem = option_error(*op, attribute, value)) step_error(index, *problem);
}

Recipe read_recipe(std::string_view text) {
  json::ReadResult read = json::read(text);
  if (!read) throw RecipeError("not a recipe: " + read.error().message());
  const json::Value& root = read.value();
  if (!root.is_object()) throw RecipeError("not a recipe: the file holds " + type_name(root) + ", not an object");
  Recipe recipe;
  // These tell a missing member from an empty one: "steps": [] is accepted and gives a recipe
  // without steps.
  bool versioned = false, listed = false;
  for (const auto& [key, member] : root.as_object()) {
    if (key == "recipe") {
      if (member.as_int64() != kVersion)
        throw RecipeError("this is recipe version " + json::write(member, json::kCompact) +
                          "; only version 1 can be read");
      versioned = true;
    } else if (key == "steps") {
      if (!member.is_array()) throw RecipeError("\"steps\" is a list, not " + type_name(member));
      // The number of steps read so far is the index of the one being read, so errors name the
      // right step.
      for (const json::Value& step : member.as_array()) recipe.steps.push_back(read_step(step, recipe.steps.size()));
      listed = true;
    } else {
      throw RecipeError("unknown member \"" + key + "\" (a recipe has \"recipe\" and \"steps\")");
    }
  }
  if (!versioned) throw RecipeError("not a recipe: \"recipe\": 1 is missing");
  if (!listed) throw RecipeError("not a recipe: \"steps\" is missing");
  return recipe;
}

std::string write_recipe(const Recipe& recipe) {
  json::Array steps;
  for (const RecipeStep& step : recipe.steps) {
    json::Object out;
    out.set("operation", json::Value(step.operation));
    // Left out when empty, as "enabled" is when true: read_step starts from the same defaults, so
    // the step reads back alike.
    if (!step.options.empty()) {
      json::Object options;
      for (const auto& [attribute, value] : step.options) {
        if (const auto* text = std::get_if<std::string>(&value)) {
          options.set(attribute, json::Value(*text));
        } else {
          options.set(attribute, json::Value(std::get<bool>(value)));
        }
      }
      out.set("options", json::Value(std::move(options)));
    }
    if (!step.enabled) out.set("enabled", json::Value(false));
    steps.push_back(json::Value(std::move(out)));
  }
  json::Object root;
  root.set("recipe", json::Value(kVersion));
  root.set("steps", json::Value(std::move(steps)));
  return json::write(json::Value(std::move(root)), json::kPretty2) + "\n";
}

RecipeResult run_recipe(const Recipe& recipe, std::string_view input, Job* job) {
  // Gathered first because step numbers and progress count enabled steps only: with the first of
  // three disabled, the second is reported as step 1 of two.
  std::vector<const RecipeStep*> enabled;
  for (const RecipeStep& step : recipe.steps)
    if (step.enabled) enabled.push_back(&step);
  RecipeResult result;
  // A blank input runs no step and is not marked as failed.
  if (is_blank(input)) {
    set_status(result, {.kind = Status::Kind::NoInput});
    return result;
  }
  std::string text(input);
  for (std::size_t k = 0; k < enabled.size(); ++k) {
    const RecipeStep& step = *enabled[k];
    const Operation* op = find_operation(step.operation);
    // Ends the chain at the current step. It reads result.fault for the status position, so the
    // fault must be stored before the call; a fault in an option entry gives no position.
    const auto stop = [&](std::string output, Status::Kind kind, std::string why = {}) {
      result.stopped_at = step_label(k + 1, step.operation);
      Status status{.kind = kind, .operation = step.operation, .step = k + 1, .reason = std::move(why)};
      if (result.fault && result.fault->option.empty()) status.position = result.fault->position;
      set_status(result, std::move(status));
      result.output = std::move(output);
      return result;
    };
    // read_recipe refuses such names, but a Recipe built in code can still hold one.
    if (op == nullptr) {
      result.failed = true;
      const std::string error = "Error: operation '" + step.operation + "' does not exist";
      return stop(error, Status::Kind::StepFailed, error);
    }
    if (job != nullptr) job->set_step(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(enabled.size()));
    // The initial values go in first, then the step's own replace them.
    OptionValues values = initial_option_values(*op);
    for (const auto& [attribute, value] : step.options) values[attribute] = value;
    CycleResult c = run_cycle(*op, values, text, job);
    if (c.cancelled) {
      result.cancelled = true;
      return result;
    }
    if (c.failed) {
      result.failed = true;
      result.refused = c.refused;
      if (c.fault && (k == 0 || !c.fault->option.empty())) result.fault = c.fault;
      // Copied before the output is moved, since the same text serves as both output and reason.
      std::string why = c.output;
      return stop(std::move(c.output), Status::Kind::StepFailed, std::move(why));
    }
    // A blank output stops the chain only when another step would have to work on it; from the
    // last step it is a result like others.
    if (is_blank(c.output) && k + 1 < enabled.size()) return stop(std::move(c.output), Status::Kind::StepLeftNoText);
    text = std::move(c.output);
  }
  // With no step enabled this is the input unchanged, completed with 0 steps.
  result.output = std::move(text);
  set_status(result, {.kind = Status::Kind::RecipeCompleted, .steps = enabled.size()});
  return result;
}

}  // namespace gw
