// --version, --list-options, the help's flags and the hint for unknown names.
#include <gtest/gtest.h>

#include "run_cli.hpp"

namespace {

// A final LF adds no empty line, and empty text gives no lines at all, so an operation without
// options adds nothing to a loop over its listing.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Empty fields are kept, the last one too, so there is always one field more than there are tabs.
// An entry with no initial value, listed as "prefix_entry", its kind, nothing and "Prefix", still
// gives four.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

TEST(CliCommandLine, VersionIsTheProjectVersion) {
  CliRun r = run_cli({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  // The expected number comes from the build's own macro, so a new version needs no change here.
  EXPECT_EQ(r.out, std::string("glyphwise-cli ") + GLYPHWISE_VERSION + "\n");
}

TEST(CliCommandLine, ListOptionsShowsAttributeKindInitialValueAndLabel) {
  struct Case {
    std::string operation;
    std::string expected;
  };
  // An entry that starts empty shows as two tabs in a row, and what empty stands for is told in
  // its kind. An operation without options prints nothing and still succeeds.
  const Case cases[] = {
      {"Trim Lines",
       "trim_mode\tradio group (both, left, right)\tboth\tTrim both sides / Trim left only / Trim right only\n"},
      {"Add Prefix/Suffix", "prefix_entry\tentry (any text)\t\tPrefix\nsuffix_entry\tentry (any text)\t\tSuffix\n"},
      {"Remove Line Ranges",
       "start_line_entry\tentry (a whole number from 0; empty means 1)\t\tStart line\n"
       "end_line_entry\tentry (a whole number from 0; empty means 10)\t\tEnd line\n"},
      {"Filter Lines (Pattern)",
       "pattern_entry\tentry (any text)\t\tPattern\n"
       "filter_type\tradio group (contains, starts_with, ends_with)\tcontains\tContains / Starts with / Ends with\n"
       "keep_matching\tcheck box\ttrue\tKeep matching lines (uncheck to remove)\n"},
      {"Reverse Lines", ""},
      // Its panel holds only instructions.
      {"Text Diff Compare", ""},
  };
  for (const auto& c : cases) {
    CliRun r = run_cli({"--list-options", c.operation});
    EXPECT_EQ(r.exit_code, 0) << c.operation << ": " << r.err;
    EXPECT_EQ(r.out, c.expected) << c.operation;
  }
}

// What --list-options offers, -o takes: each listed value of each option of
// every operation runs.
TEST(CliCommandLine, EveryListedOptionValueIsAcceptedByDashO) {
  std::size_t options = 0;
  for (const std::string& listed : lines_of(run_cli({"--list"}).out)) {
    // Each line of --list is the category, a tab and the name; at() throws if the tab is missing.
    std::string operation = fields_of(listed).at(1);
    for (const std::string& line : lines_of(run_cli({"--list-options", operation}).out)) {
      std::vector<std::string> f = fields_of(line);
      ASSERT_EQ(f.size(), 4u) << operation << ": " << line;
      // An entry takes free text, so only its initial value is tried, which is often empty and
      // gives "-o prefix_entry=".
      std::vector<std::string> values = {f[2]};
      if (f[1] == "check box") values = {"true", "false"};
      if (f[1].starts_with("radio group (")) {
        values.clear();
        // Cuts out what stands between the brackets: "radio group (" is 13 characters, and the
        // closing bracket makes 14. For "radio group (both, left, right)", 31 characters long,
        // that leaves the 17 of "both, left, right".
        std::istringstream s(f[1].substr(13, f[1].size() - 14));
        // std::ws skips the space after each comma, which would otherwise become part of the
        // value.
        for (std::string v; std::getline(s >> std::ws, v, ',');) values.push_back(v);
        EXPECT_NE(std::find(values.begin(), values.end(), f[2]), values.end()) << line;
      }
      for (const std::string& value : values) {
        CliRun r = run_cli({"-o", f[0] + "=" + value, operation}, "x");
        // Status 1 is allowed, because an operation may refuse the input "x" whatever its options
        // are; only 2 means the option or its value was not taken.
        EXPECT_NE(r.exit_code, 2) << operation << " -o " << f[0] << "=" << value << ": " << r.err;
      }
      ++options;
    }
  }
  // Guards against an empty or misread listing, with which the loops above would check nothing and
  // pass.
  EXPECT_GT(options, 30u);
}

TEST(CliCommandLine, UnknownNamesSuggestOnlyNearOrRelatedOperations) {
  struct Case {
    std::string typed;
    std::string hint;  // empty: no suggestion at all
  };
  // A hint that ends in a comma and a space fixes only the first suggestion and that more follow.
  // "to" gets none, although it is a word in "Decimal to Hex".
  const Case cases[] = {
      {"xyz", ""},
      {"to", ""},
      {"Sort Line", "did you mean 'Sort Lines'?"},
      {"sortlines", "did you mean 'Sort Lines'?"},
      {"Uppercse", "did you mean 'Uppercase'?"},
      {"JSON pretty", "did you mean 'JSON Pretty Print', "},
      {"remove duplicates", "did you mean 'Remove Duplicate Lines', "},
      {"hex", "did you mean 'Decimal to Hex' or 'Hex to Decimal'?"},
  };
  for (const auto& c : cases) {
    // The name is looked up in the same way whether it is to be run or to have its options listed,
    // so both must give the same hint.
    for (const std::vector<std::string>& args : {std::vector<std::string>{c.typed},
                                                 std::vector<std::string>{"--list-options", c.typed}}) {
      CliRun r = run_cli(args, "x");
      EXPECT_EQ(r.exit_code, 2) << c.typed;
      EXPECT_NE(r.err.find("unknown operation '" + c.typed + "'"), std::string::npos) << r.err;
      if (c.hint.empty()) {
        EXPECT_EQ(r.err.find("did you mean"), std::string::npos) << r.err;
        // With nothing near enough to suggest, the message must still lead the user to the full
        // list.
        EXPECT_NE(r.err.find("--list"), std::string::npos) << r.err;
      } else {
        EXPECT_NE(r.err.find(c.hint), std::string::npos) << r.err;
      }
    }
  }
}

TEST(CliCommandLine, ListingModesTakeNoOtherArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string hint;
  };
  // The other arguments are valid in themselves, so it is the combination that is refused, whether
  // they stand before or after the listing flag.
  const Case cases[] = {
      {{"--list-options"}, "--list-options needs OPERATION"},
      {{"--list-options", "Trim Lines", "Sort Lines"}, "no other arguments"},
      {{"--list", "--list-options", "Trim Lines"}, "no other arguments"},
      {{"-o", "trim_mode=left", "--list-options", "Trim Lines"}, "no other arguments"},
  };
  for (const auto& c : cases) {
    CliRun r = run_cli(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.hint;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.hint), std::string::npos) << r.err;
  }
}

TEST(CliCommandLine, HelpShowsEveryFlagButThoseForTools) {
  CliRun r = run_cli({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* shown : {"--list-options OPERATION", "--version", "-h, --help", "Exit status"})
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
  // These two flags do work, but are meant for shell completion and for making the manual page, so
  // the help leaves them out.
  for (const char* hidden : {"--complete", "--manpage"})
    EXPECT_EQ(r.out.find(hidden), std::string::npos) << hidden;
}

}  // namespace
