// Recipes: an ordered list of steps, each an operation with its option
// values, run one after the other, the output of a step the input of the
// next. The window and the command-line filter read and write the same
// files:
//
//   {"recipe": 1, "steps": [{"operation": "Trim Lines", "options": {"trim_mode": "left"}},
//                           {"operation": "Sort Lines", "enabled": false}]}
//
// Options take the attribute names of the operation's panel: entries and
// radio groups a JSON string, check boxes true or false. Options not given
// keep the panel's initial state.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/operations/options.hpp"

namespace gw {

class Job;

struct RecipeStep {
  std::string operation;
  OptionValues options;  // only those given; the panel's initial state fills the rest
  bool enabled = true;
};

struct Recipe {
  std::vector<RecipeStep> steps;
};

// A recipe file or step that can't be used; the message names the step
// ("step 2: operation 'Sort Lnes' does not exist").
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a recipe file's text. Throws RecipeError for text that is not JSON,
// a version other than 1, a member it doesn't know, an unknown operation,
// an option its operation doesn't have, or a value of the wrong kind.
Recipe read_recipe(std::string_view text);

// The file's text, with a final line feed.
std::string write_recipe(const Recipe& recipe);

// Throws RecipeError when step `index` (from 0) can't run as it stands.
void check_step(const RecipeStep& step, std::size_t index);

// A recipe's run: `status` is "Recipe completed: 3 steps", or the step that
// stopped the chain, named by `stopped_at`; a fault in an option entry is
// of that step, one in the input only when the step was the first (a later
// step's input is no text the user has).
using RecipeResult = RunResult;

// Runs the enabled steps in turn. The first step that refuses or takes the
// cycle's failure path stops the chain; its text is the output and the
// status names the step ("Step 3 (Sort Numbers): Error: ..."). A step that leaves no
// text stops the chain the same way, as "No input text to process". With
// a job, each step runs under it and the progress covers the whole chain.
RecipeResult run_recipe(const Recipe& recipe, std::string_view input, Job* job = nullptr);

}  // namespace gw
