// Refusals through the processing cycle and recipes: every kind of refusal,
// reached from an operation as the window or the command line runs it.
#include "core/refusal.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/catalogue.hpp"
#include "core/cycle.hpp"
#include "core/recipe.hpp"

namespace {

using namespace std::string_literals;
using gw::OptionValues;
using gw::RefusalKind;

struct RefusalCase {
  RefusalKind kind;
  std::string_view operation;
  OptionValues options;  // as given: absent options stay absent
  std::string input;
  std::string text;
  bool in_recipe = true;  // a recipe step fills in every option the case leaves absent
};

const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {RefusalKind::InvalidBase64, "Base64 Decode", {}, "Zg=", "Error: Invalid base64 input"},
      {RefusalKind::UnencodableBase64, "Base64 Encode", {}, "a\xED\xA0\x80",
       "Error: Invalid input for base64 encoding"},
      {RefusalKind::InvalidBinary, "Binary to Text", {}, "0100 0102", "Error: Invalid binary input"},
      {RefusalKind::InvalidAscii, "ASCII to Text", {}, std::string(4299, '0') + "65", "Error: Invalid ASCII input"},
      {RefusalKind::InvalidAsciiCode, "ASCII to Text", {}, "72 200 300", "Error: Invalid ASCII code 200"},
      {RefusalKind::InvalidUnicode, "Unicode to Text", {}, "U+48 U+110000", "Error: Invalid Unicode input"},
      {RefusalKind::InvalidDecimal, "Decimal to Hex", {}, "1\n" + std::string(4301, '9'),
       "Error: Invalid decimal input"},
      {RefusalKind::InvalidDecimal, "Decimal to Octal", {}, std::string(4301, '9'), "Error: Invalid decimal input"},
      // 16^3600 and 8^4800 have more than 4300 decimal digits.
      {RefusalKind::InvalidHexadecimal, "Hex to Decimal", {}, "ff\n" + std::string(3600, 'f'),
       "Error: Invalid hexadecimal input"},
      {RefusalKind::InvalidOctal, "Octal to Decimal", {}, std::string(4800, '7'), "Error: Invalid octal input"},
      {RefusalKind::InvalidPattern, "Search & Replace",
       {{"search_entry", "("s}, {"replace_entry", "x"s}, {"regex_var", true}}, "abc",
       "Error: Invalid pattern: missing ), unterminated subpattern at position 0"},
      {RefusalKind::InvalidPattern, "Remove Lines Containing",
       {{"remove_pattern_entry", "[a"s}, {"remove_regex_var", true}}, "abc",
       "Error: Invalid pattern: unterminated character set at position 0"},
      {RefusalKind::InvalidReplacement, "Search & Replace",
       {{"search_entry", "(b)"s}, {"replace_entry", "\\9"s}, {"regex_var", true}}, "abc",
       "Error: Invalid replacement: invalid group reference 9 at position 0"},
      {RefusalKind::InvalidJson, "JSON Minify", {}, "[1,]", "Error: Invalid JSON"},
      {RefusalKind::InvalidJson, "JSON Pretty Print", {}, "{'a': 1}", "Error: Invalid JSON"},
      {RefusalKind::InvalidJsonFormat, "JSON to CSV", {}, "not json", "Error: Invalid JSON format"},
      {RefusalKind::NotAnArrayOfObjects, "JSON to CSV", {}, "[]", "Error: JSON must be a non-empty array of objects"},
      {RefusalKind::ArrayWithoutObjects, "JSON to CSV", {}, "[1, {}]", "Error: JSON array must contain objects"},
      {RefusalKind::JsonToCsv, "JSON to CSV", {}, R"([{"a": 1}, 2])",
       "Error converting JSON to CSV: element 2 is an integer, not an object"},
      {RefusalKind::TooFewCsvRows, "CSV to JSON", {}, "a,b\n\n", "Error: Need at least header and one data row"},
      {RefusalKind::CsvToJson, "CSV to JSON", {}, "h\na\rb",
       "Error converting CSV to JSON: carriage return inside an unquoted field in record 2"},
      {RefusalKind::NoColumnName, "Extract CSV Column", {}, "a,b\n1,2", "Error: No column name specified",
       false},
      {RefusalKind::ColumnNotFound, "Extract CSV Column", {{"column_entry", "Age"s}}, "name,age\nAlice,30",
       "Error: Column 'Age' not found"},
      {RefusalKind::ExtractCsvColumn, "Extract CSV Column", {{"column_entry", "b"s}}, "a,b\n1,2\n3",
       "Error extracting CSV column: data row 2 is too short to have a value in the column"},
      {RefusalKind::OutputTooLarge, "Random String", {{"length_entry", "268435457"s}}, "x",
       "Error: Output too large (268435457 characters requested; the limit is 268435456)"},
      {RefusalKind::OutputTooLarge, "Lorem Ipsum", {{"paragraphs_entry", "1"s}, {"words_entry", "100000000"s}}, "x",
       "Error: Output too large (at least 300000000 characters requested; the limit is 268435456)"},
      {RefusalKind::NoCharacterTypes, "Random String",
       {{"uppercase_var", false}, {"lowercase_var", false}, {"numbers_var", false}, {"symbols_var", false}}, "x",
       "Error: No character types selected"},
      {RefusalKind::TooFewWords, "Word Combinations", {}, " one \n\n", "Error: Need at least 2 words"},
      {RefusalKind::TooFewWords, "All Permutations", {}, "one", "Error: Need at least 2 words"},
      {RefusalKind::ZeroStep, "Number Sequence", {{"step_entry", "0"s}}, "x", "Error: Step cannot be zero"},
      {RefusalKind::StartAboveEnd, "Number Sequence", {{"start_entry", "10"s}, {"end_entry", "1"s}}, "x",
       "Error: Start must be less than end for positive step"},
      {RefusalKind::StartBelowEnd, "Number Sequence", {{"step_entry", "-1"s}}, "x",
       "Error: Start must be greater than end for negative step"},
      {RefusalKind::NoSeparator, "Text Diff Compare", {}, "a\n--- separator ---\nb",
       "Error: Please separate two texts with '--- SEPARATOR ---'"},
  };
  return cases;
}

std::string expected_status(std::string_view operation, std::string_view text) {
  if (text.starts_with("Error: ")) text.remove_prefix(7);
  return "Operation '" + std::string(operation) + "' failed: " + std::string(text);
}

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
    EXPECT_EQ(r.status, expected_status(c.operation, c.text));
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
    // Handed to a sink, the text stays in the result.
    std::string handed;
    const gw::CycleResult s = gw::run_cycle(*op, c.options, c.input, [&](std::string_view piece) { handed += piece; });
    EXPECT_EQ(handed, "");
    EXPECT_EQ(s.output, c.text);
    EXPECT_TRUE(s.refused);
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
    EXPECT_EQ(r.status, "Step 1 (" + std::string(c.operation) + "): " + c.text);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.failed);
  }
}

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
    const bool replace = c.operation == "Search & Replace";
    const OptionValues options =
        replace ? OptionValues{{"search_entry", c.pattern}, {"replace_entry", c.replacement}, {"regex_var", true}}
                : OptionValues{{"remove_pattern_entry", c.pattern}, {"remove_regex_var", true}};
    const gw::CycleResult r = gw::run_cycle(c.operation, options, "abc\naa");
    EXPECT_EQ(r.output, c.text);
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.status, expected_status(c.operation, c.text));
    EXPECT_EQ(r.output.find_first_of("\r\n"), std::string::npos);
  }
}

}  // namespace
