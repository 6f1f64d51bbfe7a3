// Finding an operation by what a user types: names, categories, keywords.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/operations/search.hpp"

namespace {

std::string first(std::string_view query) {
  const auto found = gw::search_operations(query);
  return found.empty() ? std::string("(none)") : std::string(found.front()->name);
}

TEST(SearchOperations, FindsByNameKeywordAndSubsequence) {
  const struct {
    const char* query;
    const char* first;
  } cases[] = {
      {"alph", "Sort Lines"},          // a keyword's start
      {"sort", "Sort Lines"},          // a name's start
      {"SORT NUM", "Sort Numbers"},    // every word, any case
      {"dedupe", "Remove Duplicate Lines"},
      {"unique", "Remove Duplicate Lines"},
      {"rmdup", "Remove Duplicate Lines"},  // letters in order
      {"base64 dec", "Base64 Decode"},
      {"percent", "URL Encode"},
      {"entities", "HTML Escape"},
      {"pretty", "JSON Pretty Print"},
  };
  for (const auto& c : cases) EXPECT_EQ(first(c.query), c.first) << c.query;
}

TEST(SearchOperations, CategoriesFindTheirOperationsAndNonsenseFindsNothing) {
  const auto generators = gw::search_operations("generators");
  EXPECT_EQ(generators.size(), gw::find_category("generators")->operations.size());
  EXPECT_TRUE(gw::search_operations("").empty());
  EXPECT_TRUE(gw::search_operations("   ").empty());
  EXPECT_TRUE(gw::search_operations("qqqzzz").empty());
}

// The palette and "did you mean" share the matcher: a swapped or missing
// letter still finds the name.
TEST(SearchOperations, OneSlipStillFindsAName) {
  EXPECT_EQ(first("sotr lines"), "Sort Lines");
  EXPECT_EQ(first("uppercse"), "Uppercase");
  const auto names = [](std::string_view typed) {
    std::string out;
    for (const gw::Operation* op : gw::suggest_operations(typed)) out += std::string(op->name) + ";";
    return out;
  };
  EXPECT_EQ(names("Sotr Lines"), "Sort Lines;");
  EXPECT_EQ(names("hex"), "Decimal to Hex;Hex to Decimal;");
  EXPECT_EQ(names("to"), "");
  EXPECT_EQ(names("qqqzzz"), "");
}

// A name typed whole or a name's words come before keywords and letters in
// order: "sort" lists the sorting operations before JSON Pretty Print.
TEST(SearchOperations, NamesRankAboveKeywords) {
  const auto found = gw::search_operations("sort");
  ASSERT_GE(found.size(), 4u);
  EXPECT_EQ(found[0]->name, "Sort Lines");
  EXPECT_EQ(found[1]->name, "Sort Numbers");
  EXPECT_EQ(found[2]->name, "Sort by Length");
  const auto at = [&](std::string_view name) {
    return std::find_if(found.begin(), found.end(), [&](const gw::Operation* op) { return op->name == name; }) -
           found.begin();
  };
  for (const gw::Operation& op : gw::find_category("sorting")->operations)
    EXPECT_LT(at(op.name), at("JSON Pretty Print")) << op.name;
  EXPECT_EQ(first("json minify"), "JSON Minify");
  EXPECT_EQ(first("csv to json"), "CSV to JSON");
}

TEST(SearchOperations, EveryOperationHasKeywordsAndADescription) {
  for (const gw::Category& c : gw::categories())
    for (const gw::Operation& op : c.operations) {
      EXPECT_FALSE(op.keywords.empty()) << op.name;
      // One line that fits under the menu.
      EXPECT_FALSE(op.description.empty()) << op.name;
      EXPECT_LE(op.description.size(), 80u) << op.name;
      EXPECT_EQ(op.description.find('\n'), std::string_view::npos) << op.name;
    }
}

}  // namespace
