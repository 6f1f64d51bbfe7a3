// Refusals through the processing cycle and recipes: every kind of refusal,
// reached from an operation as the window or the command line runs it.
#include "core/operations/refusal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/flow.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/recipe.hpp"
#include "core/text/text_position.hpp"
#include "core/text/text_store.hpp"
#include "../refusal_cases.hpp"

namespace {

using namespace std::string_literals;
using gw::OptionValues;
using gw::RefusalKind;
using gw::test::input_note;
using gw::test::pointing_cases;
using gw::test::RefusalCase;
using gw::test::refusal_cases;
using gw::test::Spot;

std::string expected_status(std::string_view operation, std::string_view text, const Spot& at = {}) {
  if (text.starts_with("Error: ")) text.remove_prefix(7);
  return "Operation '" + std::string(operation) + "' failed: " + std::string(text) + input_note(at);
}

// The fault a result tells, as a case writes it.
Spot spot_of(const std::optional<gw::Fault>& fault) {
  if (!fault) return {};
  return {fault->position.line, fault->position.column, fault->option};
}

void expect_spot(const std::optional<gw::Fault>& fault, const Spot& at) {
  const Spot got = spot_of(fault);
  EXPECT_EQ(got.line, at.line);
  EXPECT_EQ(got.column, at.column);
  EXPECT_EQ(got.option, at.option);
}

// Guards the table the other tests loop over: a form added to kRefusalForms without a case for its
// kind fails here, instead of going untested unnoticed.
TEST(Refusals, EveryKindHasACase) {
  std::set<RefusalKind> covered;
  for (const RefusalCase& c : refusal_cases()) covered.insert(c.kind);
  for (const gw::RefusalForm& form : gw::kRefusalForms)
    EXPECT_TRUE(covered.count(form.kind)) << "no case gives \"" << form.text << "\"";
}

TEST(Refusals, OperationsRefuseByKindAndTheCycleReportsIt) {
  for (const RefusalCase& c : refusal_cases()) {
    SCOPED_TRACE(std::string(c.operation) + ": " + c.text);
    const gw::Operation* op = gw::find_operation(c.operation);
    ASSERT_NE(op, nullptr);
    try {
      op->run(c.input, gw::Options(c.options));
      ADD_FAILURE() << "no refusal";
    } catch (const gw::Refusal& refusal) {
      EXPECT_EQ(refusal.kind(), c.kind);
      EXPECT_EQ(refusal.text(), c.text);
    }
    const gw::CycleResult r = gw::run_cycle(*op, c.options, c.input);
    EXPECT_EQ(r.output, c.text);
    EXPECT_EQ(r.status, expected_status(c.operation, c.text, c.at));
    expect_spot(r.fault, c.at);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
    // Run in pieces, the refusal comes before any output and its text stays in the result.
    gw::OptionValues values = gw::initial_option_values(*op);
    for (const auto& [attribute, value] : c.options) values[attribute] = value;
    if (!gw::Flow::can_stream(*op, values)) continue;
    std::string handed;
    gw::Flow flow({{op, values}}, false, false, {}, [&](std::string_view piece) { handed += piece; });
    // One character a piece: pieces are cut between code points.
    for (std::size_t i = 0, next; i < c.input.size(); i = next) {
      next = i + 1;
      while (next < c.input.size() && (static_cast<unsigned char>(c.input[next]) & 0xC0) == 0x80) ++next;
      flow.feed(std::string_view(c.input).substr(i, next - i));
    }
    flow.end();
    EXPECT_EQ(handed, "");
    EXPECT_EQ(flow.result().output, c.text);
    EXPECT_EQ(flow.result().status, r.status);
    expect_spot(flow.result().fault, c.at);
    EXPECT_TRUE(flow.result().refused);
  }
}

TEST(Refusals, StopARecipeAtTheirStep) {
  for (const RefusalCase& c : refusal_cases()) {
    if (!c.in_recipe) continue;
    SCOPED_TRACE(std::string(c.operation) + ": " + c.text);
    gw::Recipe recipe;
    recipe.steps.push_back({std::string(c.operation), c.options});
    recipe.steps.push_back({"Uppercase", {}});
    const gw::RecipeResult r = gw::run_recipe(recipe, c.input);
    EXPECT_EQ(r.output, c.text);
    EXPECT_EQ(r.status, "Step 1 (" + std::string(c.operation) + "): " + c.text + input_note(c.at));
    expect_spot(r.fault, c.at);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
  }
}

// A later step's input is no text the user has: a spot in it is not told,
// while one in the step's own option entry is.
TEST(Refusals, ALaterStepTellsOnlyASpotInItsOptions) {
  gw::Recipe recipe;
  recipe.steps.push_back({"Trim Lines", {}});
  recipe.steps.push_back({"JSON Minify", {}});
  const gw::RecipeResult json = gw::run_recipe(recipe, " [1,] ");
  EXPECT_EQ(json.status, "Step 2 (JSON Minify): Error: Invalid JSON");
  EXPECT_FALSE(json.fault);

  recipe.steps.back() = {"Search & Replace", {{"search_entry", "a("s}, {"regex_var", true}}};
  const gw::RecipeResult pattern = gw::run_recipe(recipe, " abc ");
  expect_spot(pattern.fault, {1, 2, "search_entry"});
}

// Through the cycle, on the whole text and on a text held in pieces (as an
// edited text box holds it), and in a recipe's first step.
TEST(Refusals, PointAtTheFaultByLineAndCharacter) {
  for (const RefusalCase& c : pointing_cases()) {
    SCOPED_TRACE(std::string(c.operation) + ": " + c.input.substr(0, 60));
    const gw::Operation* op = gw::find_operation(c.operation);
    ASSERT_NE(op, nullptr);
    const gw::CycleResult r = gw::run_cycle(*op, c.options, c.input);
    EXPECT_EQ(r.output, c.text);
    EXPECT_EQ(r.status, expected_status(c.operation, c.text, c.at));
    expect_spot(r.fault, c.at);

    // Two pieces, cut between characters.
    std::size_t half = c.input.size() / 2;
    while (half > 0 && (static_cast<unsigned char>(c.input[half]) & 0xC0) == 0x80) --half;
    gw::TextStore pieces(c.input.substr(0, half));
    pieces.replace(pieces.size(), pieces.size(), std::string_view(c.input).substr(half));
    ASSERT_EQ(pieces.text(0, pieces.size()), c.input);
    const gw::CycleResult in_pieces = gw::run_cycle(*op, c.options, pieces);
    EXPECT_EQ(in_pieces.status, r.status);
    expect_spot(in_pieces.fault, c.at);

    gw::Recipe recipe;
    recipe.steps.push_back({std::string(c.operation), c.options});
    expect_spot(gw::run_recipe(recipe, c.input).fault, c.at);
  }
}

TEST(TextPositions, CountLinesAsEditorsAndColumnsInCharacters) {
  struct Case {
    std::string_view text;
    std::size_t offset, line, column;
  };
  const Case cases[] = {
      {"", 0, 1, 1},
      {"abc", 0, 1, 1},
      {"abc", 2, 1, 3},
      {"abc", 3, 1, 4},  // the end of the text
      {"abc", 99, 1, 4},
      {"a\nb", 2, 2, 1},
      {"a\r\nb", 3, 2, 1},
      {"a\r\nb", 1, 1, 2},  // the CR of a CR LF
      {"a\r\nb", 2, 1, 3},  // its LF, on the same line
      {"a\rb", 2, 2, 1},
      {"a\r\rb", 3, 3, 1},
      {"\n\r\n\r", 4, 4, 1},
      {"\u00e9\u20ac\U0001F600x", 9, 1, 4},  // two, three and four bytes: one character each
      {"x\n\u00e9\u00e9y", 6, 2, 3},
      {"e\u0301x", 3, 1, 3},  // a combining mark is a character of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " at " + std::to_string(c.offset));
    const gw::TextPosition p = gw::text_position(c.text, c.offset);
    EXPECT_EQ(p.offset, std::min(c.offset, c.text.size()));
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.column, c.column);
  }
  EXPECT_EQ(gw::position_note({12, 3, 14}), " (line 3, column 14)");
}

TEST(Refusals, StatusGivesTheReasonWithoutALeadingError) {
  EXPECT_EQ(gw::run_cycle("JSON Minify", {}, "[1,]").status,
            "Operation 'JSON Minify' failed: Invalid JSON (line 1, column 4)");
  EXPECT_EQ(gw::run_cycle("JSON to CSV", {}, "[{\"a\": 1}, []]").status,
            "Operation 'JSON to CSV' failed: Error converting JSON to CSV: element 2 is an array, not an object");
}

// Regex mode refuses what doesn't compile; the description is the engine's,
// on one line even where it quotes a line break of the pattern.
TEST(Refusals, InvalidPatternsAndReplacements) {
  struct Case {
    std::string_view operation;
    std::string pattern, replacement;
    std::string text;
  };
  const Case cases[] = {
      {"Search & Replace", "(", "x", "Error: Invalid pattern: missing ), unterminated subpattern at position 0"},
      {"Search & Replace", "[a", "x", "Error: Invalid pattern: unterminated character set at position 0"},
      {"Search & Replace", "a{2,1}", "x", "Error: Invalid pattern: min repeat greater than max repeat at position 2"},
      {"Search & Replace", "(a)", "\\9", "Error: Invalid replacement: invalid group reference 9 at position 0"},
      // The template is checked even where nothing matches.
      {"Search & Replace", "(z)", "\\g<1", "Error: Invalid replacement: missing >, unterminated name at position 3"},
      {"Search & Replace", "(?P<a\nb>x)", "", "Error: Invalid pattern: bad character in group name 'a\\nb' at position 4"},
      {"Remove Lines Containing", "(", "", "Error: Invalid pattern: missing ), unterminated subpattern at position 0"},
      {"Remove Lines Containing", "a{2,1}", "",
       "Error: Invalid pattern: min repeat greater than max repeat at position 2"},
      {"Remove Lines Containing", "\\N{NO\rSUCH}", "",
       "Error: Invalid pattern: undefined character name 'NO\\rSUCH' at position 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The two operations name their options differently, and only Search & Replace has a
    // replacement, so the option set is chosen by operation. Both switch regex mode on.
    const bool replace = c.operation == "Search & Replace";
    const OptionValues options =
        replace ? OptionValues{{"search_entry", c.pattern}, {"replace_entry", c.replacement}, {"regex_var", true}}
                : OptionValues{{"remove_pattern_entry", c.pattern}, {"remove_regex_var", true}};
    const gw::CycleResult r = gw::run_cycle(c.operation, options, "abc\naa");
    EXPECT_EQ(r.output, c.text);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.status, expected_status(c.operation, c.text));
    // The group name and the character name in the cases hold real line breaks; they have to come
    // out escaped, as a backslash and a letter.
    EXPECT_EQ(r.output.find_first_of("\r\n"), std::string::npos);
  }
}

}  // namespace
