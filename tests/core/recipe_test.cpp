// Recipes: reading and writing their files, and running their steps in turn.
#include <gtest/gtest.h>

#include <string>

#include "core/job.hpp"
#include "core/operations/recipe.hpp"

namespace {

using gw::Recipe;
using gw::RecipeError;

// Gives the message of the RecipeError that read_recipe throws, or "(read)" when the text is
// accepted, so a case that should have been refused shows up in the failure output as "gave:
// (read)". An exception of another type isn't caught here and fails the test that called it.
std::string error_of(std::string_view text) {
  try {
    gw::read_recipe(text);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(read)";
}

// Checks the parsed fields one by one, then sends the recipe through write_recipe and read_recipe
// again, so a writer that drops or changes a step's name, options or enabled flag is caught as
// well.
TEST(Recipe, ReadsStepsOptionsAndEnabled) {
  const Recipe r = gw::read_recipe(R"({"recipe": 1, "steps": [
      {"operation": "Trim Lines", "options": {"trim_mode": "left"}},
      {"operation": "Sort Lines", "options": {"reverse_var": true}, "enabled": false},
      {"operation": "Add Prefix/Suffix", "options": {"prefix_entry": "> "}}]})");
  // ASSERT rather than EXPECT, because the lines below index steps[0] to steps[2] and must not run
  // on a shorter vector.
  ASSERT_EQ(r.steps.size(), 3u);
  EXPECT_EQ(r.steps[0].operation, "Trim Lines");
  EXPECT_EQ(std::get<std::string>(r.steps[0].options.at("trim_mode")), "left");
  EXPECT_FALSE(r.steps[1].enabled);
  EXPECT_TRUE(std::get<bool>(r.steps[1].options.at("reverse_var")));
  // The third step leaves "enabled" out, and a step without it is read as enabled.
  EXPECT_TRUE(r.steps[2].enabled);
  // Written and read back, the same recipe.
  const Recipe again = gw::read_recipe(gw::write_recipe(r));
  ASSERT_EQ(again.steps.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(again.steps[k].operation, r.steps[k].operation);
    EXPECT_EQ(again.steps[k].options, r.steps[k].options);
    EXPECT_EQ(again.steps[k].enabled, r.steps[k].enabled);
  }
  // Pins the written text byte for byte: two spaces of indent, an empty list on one line and a
  // line break at the end.
  EXPECT_EQ(gw::write_recipe(Recipe{}), "{\n  \"recipe\": 1,\n  \"steps\": []\n}\n");
}

// Each case pairs a recipe with words its error has to contain. Steps are counted from 1, so the
// bad option in the second element of the list is reported as "step 2".
TEST(Recipe, RefusesWhatItCantUseNamingTheStep) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"not json", "not a recipe: "},
      {"[1]", "not a recipe: the file holds an array, not an object"},
      {R"({"recipe": 2, "steps": []})", "this is recipe version 2; only version 1 can be read"},
      {R"({"recipe": "1", "steps": []})", "this is recipe version \"1\"; only version 1 can be read"},
      {R"({"steps": []})", "not a recipe: \"recipe\": 1 is missing"},
      {R"({"recipe": 1})", "not a recipe: \"steps\" is missing"},
      {R"({"recipe": 1, "steps": [], "name": "x"})", "unknown member \"name\""},
      {R"({"recipe": 1, "steps": [{"operation": "Sort Lnes"}]})", "step 1: operation 'Sort Lnes' does not exist"},
      {R"({"recipe": 1, "steps": [{"operation": "Sort Lines"}, {"operation": "Trim Lines", "options": {"mode": "x"}}]})",
       "step 2: operation 'Trim Lines' has no option 'mode' (its options: trim_mode)"},
      {R"({"recipe": 1, "steps": [{"operation": "Trim Lines", "options": {"trim_mode": "middle"}}]})",
       "step 1: option 'trim_mode' takes one of: both, left, right (not 'middle')"},
      {R"({"recipe": 1, "steps": [{"operation": "Sort Lines", "options": {"reverse_var": "yes"}}]})",
       "step 1: option 'reverse_var' is a check box: use true or false, not 'yes'"},
      {R"({"recipe": 1, "steps": [{"operation": "Split Text", "options": {"delimiter_entry": true}}]})",
       "step 1: option 'delimiter_entry' is an entry: give it a text"},
      {R"({"recipe": 1, "steps": [{"operation": "Split Text", "options": {"delimiter_entry": 3}}]})",
       "step 1: option 'delimiter_entry' is a text or true or false, not an integer"},
      {R"({"recipe": 1, "steps": [{"operation": "Extract Every Nth Line", "options": {"nth_entry": "-1"}}]})",
       "step 1: option 'nth_entry' takes a whole number from 1 (not '-1')"},
      {R"({"recipe": 1, "steps": [{"operation": "Lorem Ipsum", "options": {"words_entry": "many"}}]})",
       "step 1: option 'words_entry' takes a whole number from 0 (not 'many')"},
      {R"({"recipe": 1, "steps": [{"options": {}}]})", "step 1: the step names no \"operation\""},
      {R"({"recipe": 1, "steps": [{"operation": "Sort Lines", "colour": "red"}]})", "step 1: unknown member \"colour\""},
      {R"({"recipe": 1, "steps": [{"operation": "Sort Lines", "enabled": 0}]})", "step 1: \"enabled\" is true or false"},
  };
  // The message is searched for the expected words, not compared whole, since some cases, such as
  // "not json", give only its start.
  for (const auto& c : cases) {
    const std::string error = error_of(c.text);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
  }
}

// The input's four lines are "  b ", "a", " b" and an empty one. Trimming makes the first and
// third both "b", so the duplicate goes only because trimming ran first; b, a and the empty line
// are then numbered 1 to 3.
TEST(Recipe, RunsStepsInTurn) {
  const Recipe r = gw::read_recipe(R"({"recipe": 1, "steps": [
      {"operation": "Trim Lines"},
      {"operation": "Remove Duplicate Lines"},
      {"operation": "Reverse Lines", "enabled": false},
      {"operation": "Add Line Numbers"}]})");
  const gw::RecipeResult result = gw::run_recipe(r, "  b \na\n b\n");
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(result.output, "  1. b\n  2. a\n  3. ");
  // The disabled Reverse Lines is neither run nor counted: four steps are listed, three are
  // reported.
  EXPECT_EQ(result.status, "Recipe completed: 3 steps");
}

// Step 1 succeeds, step 2 fails on an nth of 0, and step 3 must not run. This failure sets failed
// but not refused, so the two flags have to be told apart.
TEST(Recipe, TheFirstFailureStopsTheChain) {
  // A file can't hold this step, but the window's panel can.
  const Recipe r{{{"Reverse Lines", {}, true},
                  {"Extract Every Nth Line", {{"nth_entry", std::string("0")}}, true},
                  {"Uppercase", {}, true}}};
  const gw::RecipeResult result = gw::run_recipe(r, "a\nb");
  EXPECT_TRUE(result.failed);
  EXPECT_FALSE(result.refused);
  EXPECT_EQ(result.stopped_at, "Step 2 (Extract Every Nth Line)");
  // rfind with position 0 can match only at the very start, so a result of 0 means the text begins
  // with these words; what follows them is left open.
  EXPECT_EQ(result.status.rfind("Step 2 (Extract Every Nth Line): Error: ", 0), 0u) << result.status;
  // Also shows that Uppercase never saw the text, as it would have made this "ERROR: ".
  EXPECT_EQ(result.output.rfind("Error: ", 0), 0u);
}

// Covers three kinds of nothing: no steps, which hands the input back unchanged; input of white
// space alone, which is turned away before a step is named; and a step whose output is empty.
TEST(Recipe, BlankInputsAndEmptyRecipes) {
  const Recipe empty;
  EXPECT_EQ(gw::run_recipe(empty, "text").output, "text");
  EXPECT_EQ(gw::run_recipe(empty, "text").status, "Recipe completed: 0 steps");
  const Recipe r = gw::read_recipe(R"({"recipe": 1, "steps": [{"operation": "Remove Numbers"}, {"operation": "Uppercase"}]})");
  EXPECT_EQ(gw::run_recipe(r, "  \n").status, "No input text to process");
  // Remove Numbers turns "123" into an empty text, so Uppercase has nothing to work on. The status
  // names step 1, the one that emptied the text, not the step that was left waiting.
  const gw::RecipeResult emptied = gw::run_recipe(r, "123");
  EXPECT_EQ(emptied.output, "");
  EXPECT_EQ(emptied.status, "Step 1 (Remove Numbers): No input text to process for the next step");
}

TEST(Recipe, AStoppedJobCancelsTheChain) {
  const Recipe r = gw::read_recipe(R"({"recipe": 1, "steps": [{"operation": "Sort Lines"}, {"operation": "Uppercase"}]})");
  gw::Job job;
  // The stop is requested before the run starts, so the outcome doesn't depend on timing between
  // threads.
  job.request_stop();
  std::string big;
  // The LL matters: 299999 * 7919 is about 2.38 billion, more than a 32-bit int holds. The
  // remainder scatters the values between 0 and 100002, so the lines don't arrive in sorted order.
  for (int i = 0; i < 300000; ++i) big += std::to_string(i * 7919LL % 100003) + "\n";
  const gw::RecipeResult result = gw::run_recipe(r, big, &job);
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.output.empty());
}

}  // namespace
