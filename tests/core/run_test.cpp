// The one door into the operations: a request of each shape (whole text,
// a selection, a recipe; one stretch or pieces) and the result with its
// status in fields, whose English text is what the command line prints.
#include "core/operations/run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/operations/status.hpp"
#include "core/text/text_store.hpp"

namespace {

using gw::Status;
using Kind = gw::Status::Kind;

// Invalid JSON whose fault is the "]" on its second line.
constexpr std::string_view kBadJson = "[1,\n2,]";

TEST(StatusText, EachKindInEnglish) {
  const gw::TextPosition at{.offset = 6, .line = 2, .column = 3};
  const struct {
    Status status;
    std::string text;
  } cases[] = {
      {{.kind = Kind::Cancelled}, ""},
      {{.kind = Kind::NoInput, .operation = "Uppercase"}, "No input text to process"},
      {{.kind = Kind::Completed, .operation = "Sort Lines"}, "Operation 'Sort Lines' completed successfully"},
      {{.kind = Kind::Refused, .operation = "JSON Minify", .reason = "Invalid JSON"},
       "Operation 'JSON Minify' failed: Invalid JSON"},
      {{.kind = Kind::Refused, .operation = "JSON Minify", .reason = "Invalid JSON", .position = at},
       "Operation 'JSON Minify' failed: Invalid JSON (line 2, column 3)"},
      {{.kind = Kind::Failed, .operation = "Sort Lines", .reason = "Unknown failure"},
       "Error processing text: Unknown failure"},
      {{.kind = Kind::RecipeCompleted, .steps = 0}, "Recipe completed: 0 steps"},
      {{.kind = Kind::RecipeCompleted, .steps = 1}, "Recipe completed: 1 step"},
      {{.kind = Kind::RecipeCompleted, .steps = 12}, "Recipe completed: 12 steps"},
      {{.kind = Kind::StepFailed, .operation = "JSON Minify", .step = 2, .reason = "Error: Invalid JSON"},
       "Step 2 (JSON Minify): Error: Invalid JSON"},
      {{.kind = Kind::StepFailed, .operation = "JSON Minify", .step = 1, .reason = "Error: Invalid JSON",
        .position = at},
       "Step 1 (JSON Minify): Error: Invalid JSON (line 2, column 3)"},
      {{.kind = Kind::StepLeftNoText, .operation = "Remove Numbers", .step = 3},
       "Step 3 (Remove Numbers): No input text to process for the next step"},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::status_text(c.status), c.text);
}

// An input held in pieces, the way an edited text box holds it: one
// character typed into its middle.
gw::TextStore in_pieces(std::string_view text) {
  const std::size_t middle = text.size() / 2;
  gw::TextStore store(std::string(text.substr(0, middle)) + std::string(text.substr(middle + 1)));
  store.replace(middle, middle, text.substr(middle, 1));
  return store;
}

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(Run, AWholeTextInOneStretchOrInPiecesGivesOneResult) {
  const std::string input = repeated("b\nc\na\n", 10'000);
  const gw::TextStore pieces = in_pieces(input);
  ASSERT_FALSE(pieces.contiguous());
  for (const bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "final line end apart" : "as typed");
    std::vector<gw::RunRequest> requests(2, {.operation = "Uppercase", .final_line_end_apart = apart});
    requests[0].text = input;
    requests[1].store = &pieces;
    for (const gw::RunRequest& request : requests) {
      const gw::RunResult r = gw::run(request).result;
      EXPECT_EQ(r.output, repeated("B\nC\nA\n", 10'000));
      EXPECT_EQ(r.state.kind, Kind::Completed);
      EXPECT_EQ(r.state.operation, "Uppercase");
      EXPECT_EQ(r.status, "Operation 'Uppercase' completed successfully");
      EXPECT_FALSE(r.failed);
    }
  }
  // A line end kept apart is not the operation's: a sort does not take it for an empty line.
  const gw::RunResult sorted =
      gw::run({.operation = "Sort Lines", .text = "b\nc\na\n", .final_line_end_apart = true}).result;
  EXPECT_EQ(sorted.output, "a\nb\nc\n");
  const gw::RunResult blank = gw::run({.operation = "Uppercase", .text = " \n"}).result;
  EXPECT_EQ(blank.state.kind, Kind::NoInput);
  EXPECT_EQ(blank.status, "No input text to process");
}

TEST(Run, ASelectionIsWorkedOnAloneAndItsFaultToldInTheWholeInput) {
  const std::string whole = "keep\n" + std::string(kBadJson) + "\nafter";
  const std::size_t start = 5, end = start + kBadJson.size() + 1;  // with its line end
  const gw::RunRequest::Part part{start, end, false};

  const gw::Run upper = gw::run({.operation = "Uppercase", .text = whole, .part = part});
  EXPECT_EQ(upper.result.output, "keep\n[1,\n2,]\nafter");
  EXPECT_EQ(upper.part_characters, kBadJson.size() + 1);

  const gw::TextStore pieces = in_pieces(whole);
  for (const gw::RunRequest& request :
       {gw::RunRequest{.operation = "JSON Minify", .text = whole, .part = part},
        gw::RunRequest{.operation = "JSON Minify", .store = &pieces, .part = part}}) {
    const gw::RunResult r = gw::run(request).result;
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.output, "Error: Invalid JSON");
    ASSERT_TRUE(r.fault.has_value());
    EXPECT_EQ(r.fault->option, "");
    EXPECT_EQ(r.fault->position.offset, start + 6);
    EXPECT_EQ(r.fault->position.line, 3u);
    EXPECT_EQ(r.fault->position.column, 3u);
    EXPECT_EQ(r.state.kind, Kind::Refused);
    EXPECT_EQ(r.state.reason, "Invalid JSON");
    ASSERT_TRUE(r.state.position.has_value());
    EXPECT_EQ(r.state.position->line, 3u);
    EXPECT_EQ(r.status, "Operation 'JSON Minify' failed: Invalid JSON (line 3, column 3)");
  }
}

TEST(Run, ARecipeStopsAtItsFailingStepWithThePosition) {
  gw::Recipe recipe;
  recipe.steps.push_back({"JSON Minify", {}});
  recipe.steps.push_back({"Uppercase", {}});
  const gw::RunResult failed = gw::run({.recipe = &recipe, .text = kBadJson}).result;
  EXPECT_TRUE(failed.failed);
  EXPECT_EQ(failed.output, "Error: Invalid JSON");
  EXPECT_EQ(failed.state.kind, Kind::StepFailed);
  EXPECT_EQ(failed.state.step, 1u);
  EXPECT_EQ(failed.state.operation, "JSON Minify");
  EXPECT_EQ(failed.state.reason, "Error: Invalid JSON");
  ASSERT_TRUE(failed.state.position.has_value());
  EXPECT_EQ(failed.state.position->line, 2u);
  EXPECT_EQ(failed.state.position->column, 3u);
  EXPECT_EQ(failed.stopped_at, "Step 1 (JSON Minify)");
  EXPECT_EQ(failed.status, "Step 1 (JSON Minify): Error: Invalid JSON (line 2, column 3)");

  // The same chain on a selection tells the step's fault in the whole input.
  const std::string whole = "x\n" + std::string(kBadJson);
  const gw::RunResult selected =
      gw::run({.recipe = &recipe, .text = whole, .part = {2, whole.size(), false}}).result;
  EXPECT_EQ(selected.status, "Step 1 (JSON Minify): Error: Invalid JSON (line 3, column 3)");

  // The operation named beside a recipe is not what runs.
  recipe.steps.erase(recipe.steps.begin());
  const gw::RunResult done = gw::run({.recipe = &recipe, .operation = "Sort Lines", .text = "b\na"}).result;
  EXPECT_EQ(done.output, "B\nA");
  EXPECT_EQ(done.state.kind, Kind::RecipeCompleted);
  EXPECT_EQ(done.state.steps, 1u);
  EXPECT_EQ(done.status, "Recipe completed: 1 step");
}

TEST(Run, ASeedMakesTheSameOutputAgain) {
  const std::string input = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
  const gw::RunRequest request{.operation = "Randomize Lines", .text = input, .seed = 42};
  const std::string first = gw::run(request).result.output;
  EXPECT_EQ(gw::run(request).result.output, first);
}

}  // namespace
