// Refusals through the processing cycle and recipes: every kind of refusal,
// reached from an operation as the window or the command line runs it.
#include "core/operations/refusal.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/flow.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/recipe.hpp"
#include "../refusal_cases.hpp"

namespace {

using namespace std::string_literals;
using gw::OptionValues;
using gw::RefusalKind;
using gw::test::RefusalCase;
using gw::test::refusal_cases;

// Builds the status run_cycle should give for a refusal's text. One leading "Error: " (7
// characters) is dropped: "Error: Invalid pattern: x" ends up as "... failed: Invalid pattern: x",
// while "Invalid JSON" is used as it is.
std::string expected_status(std::string_view operation, std::string_view text) {
  if (text.starts_with("Error: ")) text.remove_prefix(7);
  return "Operation '" + std::string(operation) + "' failed: " + std::string(text);
}

// Guards the table the other tests loop over: a form added to kRefusalForms without a case for its
// kind fails here, instead of going untested unnoticed.
TEST(Refusals, EveryKindHasACase) {
  std::set<RefusalKind> covered;
  for (const RefusalCase& c : refusal_cases()) covered.insert(c.kind);
  for (const gw::RefusalForm& form : gw::kRefusalForms)
    EXPECT_TRUE(covered.count(form.kind)) << "no case gives \"" << form.text << "\"";
}

// Takes each case along up to three routes: the operation called directly, which throws;
// run_cycle, which turns the exception into a result; and, where the operation can stream, a Flow
// fed in pieces. All of them must give the same text.
TEST(Refusals, OperationsRefuseByKindAndTheCycleReportsIt) {
  for (const RefusalCase& c : refusal_cases()) {
    SCOPED_TRACE(std::string(c.operation) + ": " + c.text);
    const gw::Operation* op = gw::find_operation(c.operation);
    // Stops the test on an unknown name, since op is dereferenced from here on.
    ASSERT_NE(op, nullptr);
    try {
      op->run(c.input, gw::Options(c.options));
      // Reached only when run returns normally. Without it, an operation that no longer refuses
      // would pass this block unnoticed.
      ADD_FAILURE() << "no refusal";
    } catch (const gw::Refusal& refusal) {
      EXPECT_EQ(refusal.kind(), c.kind);
      EXPECT_EQ(refusal.text(), c.text);
    }
    const gw::CycleResult r = gw::run_cycle(*op, c.options, c.input);
    EXPECT_EQ(r.output, c.text);
    EXPECT_EQ(r.status, expected_status(c.operation, c.text));
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
    // Run in pieces, the refusal comes before any output and its text stays in the result.
    gw::OptionValues values = gw::initial_option_values(*op);
    // The case lists only the options it cares about; they are laid over the operation's initial
    // values, and the merged set goes to both can_stream and the Flow.
    for (const auto& [attribute, value] : c.options) values[attribute] = value;
    // An operation that can't stream with these values has already had its direct and cycle
    // checks; only the piecewise part is skipped.
    if (!gw::Flow::can_stream(*op, values)) continue;
    std::string handed;
    // The callback holds a reference to handed, so handed is declared before flow and outlives it.
    gw::Flow flow({{op, values}}, false, false, {}, [&](std::string_view piece) { handed += piece; });
    // One character a piece: pieces are cut between code points.
    for (std::size_t i = 0, next; i < c.input.size(); i = next) {
      // Steps past the first byte, then past continuation bytes (10xxxxxx). For the two bytes C3
      // A9, next goes from i + 1 to i + 2, and both travel in one piece.
      next = i + 1;
      while (next < c.input.size() && (static_cast<unsigned char>(c.input[next]) & 0xC0) == 0x80) ++next;
      flow.feed(std::string_view(c.input).substr(i, next - i));
    }
    // The result is read only after end(), once the flow knows that no more input is coming.
    flow.end();
    EXPECT_EQ(handed, "");
    EXPECT_EQ(flow.result().output, c.text);
    EXPECT_EQ(flow.result().status, r.status);
    EXPECT_TRUE(flow.result().refused);
  }
}

// Puts Uppercase after the refusing step. If the chain went on, the refusal's text would come out
// in capitals and the output check would fail.
TEST(Refusals, StopARecipeAtTheirStep) {
  for (const RefusalCase& c : refusal_cases()) {
    if (!c.in_recipe) continue;
    SCOPED_TRACE(std::string(c.operation) + ": " + c.text);
    gw::Recipe recipe;
    recipe.steps.push_back({std::string(c.operation), c.options});
    recipe.steps.push_back({"Uppercase", {}});
    const gw::RecipeResult r = gw::run_recipe(recipe, c.input);
    EXPECT_EQ(r.output, c.text);
    // Unlike the cycle's status, a recipe's keeps the refusal's text whole, a leading "Error: "
    // included.
    EXPECT_EQ(r.status, "Step 1 (" + std::string(c.operation) + "): " + c.text);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
  }
}

// Only the exact prefix "Error: " is dropped. "Error converting JSON to CSV" starts with the same
// word but has no colon after it, so it stays.
TEST(Refusals, StatusGivesTheReasonWithoutALeadingError) {
  EXPECT_EQ(gw::run_cycle("JSON Minify", {}, "[1,]").status, "Operation 'JSON Minify' failed: Invalid JSON");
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
