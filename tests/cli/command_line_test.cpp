// --version, --list-options, the help's flags and the hint for unknown names.
#include <gtest/gtest.h>

#include "run_cli.hpp"

namespace {

// Splits at LF and drops it. A final LF adds no empty last line, so "a\nb\n" gives two lines, and
// an empty text gives none, which makes a loop over the result run zero times.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream s(text);
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

// Empty fields are kept, since an option's initial value may be empty: "prefix_entry\tentry (any
// text)\t\tPrefix" gives four fields, the third of them "". The result has at least one field,
// even for an empty line.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  // What follows the last tab has no tab to end it, so the loop leaves it over; without a tab this
  // is the whole line.
  fields.push_back(line.substr(start));
  return fields;
}

TEST(CliCommandLine, VersionIsTheProjectVersion) {
  CliRun r = run_cli({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, std::string("glyphwise-cli ") + GLYPHWISE_VERSION + "\n");
}

TEST(CliCommandLine, ListOptionsShowsAttributeKindInitialValueAndLabel) {
  struct Case {
    std::string operation;
    std::string expected;
  };
  // The expected text is the whole output, tabs and line ends included. Two tabs in a row mean an
  // empty initial value, and a radio group's labels stand in the order of its values.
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
    // An operation without options must succeed with empty output, so the status is checked apart
    // from the text.
    EXPECT_EQ(r.exit_code, 0) << c.operation << ": " << r.err;
    EXPECT_EQ(r.out, c.expected) << c.operation;
  }
}

// What --list-options offers, -o takes: each listed value of each option of
// every operation runs.
TEST(CliCommandLine, EveryListedOptionValueIsAcceptedByDashO) {
  std::size_t options = 0;
  for (const std::string& listed : lines_of(run_cli({"--list"}).out)) {
    // The operation's name is the second field of a --list line; at() throws on a line without a
    // tab, which fails the test instead of reading past the end.
    std::string operation = fields_of(listed).at(1);
    for (const std::string& line : lines_of(run_cli({"--list-options", operation}).out)) {
      std::vector<std::string> f = fields_of(line);
      // An assertion that ends the test, because the code below indexes the fields up to f[2].
      ASSERT_EQ(f.size(), 4u) << operation << ": " << line;
      // A text entry is tried with its initial value only, which may be empty and then gives "-o
      // prefix_entry=". Check boxes and radio groups replace this list.
      std::vector<std::string> values = {f[2]};
      if (f[1] == "check box") values = {"true", "false"};
      if (f[1].starts_with("radio group (")) {
        values.clear();
        // "radio group (" is 13 characters, and 14 also takes off the closing parenthesis: "radio
        // group (both, left, right)" has 31, so 17 remain, "both, left, right".
        std::istringstream s(f[1].substr(13, f[1].size() - 14));
        // std::ws skips the space after each comma; without it the second value would be " left".
        for (std::string v; std::getline(s >> std::ws, v, ',');) values.push_back(v);
        EXPECT_NE(std::find(values.begin(), values.end(), f[2]), values.end()) << line;
      }
      for (const std::string& value : values) {
        CliRun r = run_cli({"-o", f[0] + "=" + value, operation}, "x");
        // Only status 2, a usage error, counts against the value: an operation may still refuse
        // the input "x" itself with status 1.
        EXPECT_NE(r.exit_code, 2) << operation << " -o " << f[0] << "=" << value << ": " << r.err;
      }
      ++options;
    }
  }
  // Keeps the test from passing on an empty or shortened listing, where the loops would check
  // little or nothing.
  EXPECT_GT(options, 30u);
}

TEST(CliCommandLine, UnknownNamesSuggestOnlyNearOrRelatedOperations) {
  struct Case {
    std::string typed;
    std::string hint;  // empty: no suggestion at all
  };
  // Hints are matched as parts of standard error. One that ends in a comma leaves the further
  // suggestions open, while the one for "hex" fixes both names and their order.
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
    // An unknown name must get the same treatment as the operation to run and as the operand of
    // --list-options. The vector type is spelled out because nested bare braces give the loop no
    // type to deduce.
    for (const std::vector<std::string>& args : {std::vector<std::string>{c.typed},
                                                 std::vector<std::string>{"--list-options", c.typed}}) {
      CliRun r = run_cli(args, "x");
      EXPECT_EQ(r.exit_code, 2) << c.typed;
      EXPECT_NE(r.err.find("unknown operation '" + c.typed + "'"), std::string::npos) << r.err;
      if (c.hint.empty()) {
        EXPECT_EQ(r.err.find("did you mean"), std::string::npos) << r.err;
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
  const Case cases[] = {
      {{"--list-options"}, "--list-options needs OPERATION"},
      {{"--list-options", "Trim Lines", "Sort Lines"}, "no other arguments"},
      {{"--list", "--list-options", "Trim Lines"}, "no other arguments"},
      {{"-o", "trim_mode=left", "--list-options", "Trim Lines"}, "no other arguments"},
  };
  for (const auto& c : cases) {
    CliRun r = run_cli(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.hint;
    // The refusal must come before anything is listed, even when a valid listing flag stands
    // first.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.hint), std::string::npos) << r.err;
  }
}

// A long flag's value may follow an equals sign instead of coming as the
// next argument: both spellings give the same run, refusals included.
TEST(CliCommandLine, LongFlagsTakeTheirValueAfterAnEqualsSign) {
  struct Case {
    std::string flag, value;
    std::vector<std::string> rest;
    std::string input;
    int status;
  };
  const std::string big_json = "[" + std::string(3000, ' ') + "1]";
  // The value "4=2" shows that the joined form splits at the first equals sign only, and the empty
  // one that "--encoding=" equals an empty next argument. The byte E9 is a letter in Latin-1 but
  // ill-formed as UTF-8 before a line end, hence statuses 0 and 1.
  const Case cases[] = {
      {"--seed", "42", {"Randomize Lines"}, "1\n2\n3\n4\n5\n6\n7\n8\n9\n", 0},
      {"--encoding", "latin-1", {"Uppercase"}, "caf\xE9\n", 0},
      {"--encoding", "utf-8", {"Uppercase"}, "caf\xE9\n", 1},
      {"--memory-limit", "1K", {"JSON Pretty Print"}, big_json, 1},
      {"--list-options", "Trim Lines", {}, "", 0},
      {"--encoding", "", {"Uppercase"}, "x", 2},
      {"--seed", "4=2", {"Randomize Lines"}, "x", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag + "=" + c.value);
    std::vector<std::string> apart = {c.flag, c.value}, joined = {c.flag + "=" + c.value};
    apart.insert(apart.end(), c.rest.begin(), c.rest.end());
    joined.insert(joined.end(), c.rest.begin(), c.rest.end());
    const CliRun a = run_cli(apart, c.input), j = run_cli(joined, c.input);
    EXPECT_EQ(j.exit_code, c.status) << j.err;
    EXPECT_EQ(j.exit_code, a.exit_code);
    EXPECT_EQ(j.out, a.out);
    EXPECT_EQ(j.err, a.err);
    // Two empty outputs would also be equal, so a successful run must have written something.
    if (c.status == 0) {
      EXPECT_NE(j.out, "");
    }
  }
  const CliRun recipe = run_cli({"--print-recipe", "Trim Lines"});
  ASSERT_EQ(recipe.exit_code, 0);
  // mkstemp replaces the X's in place, so this must be a writable array, and path holds the real
  // name only after the call.
  char path[] = "/tmp/glyphwise-recipe-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, recipe.out.data(), recipe.out.size()), static_cast<ssize_t>(recipe.out.size()));
  close(fd);
  EXPECT_EQ(run_cli({std::string("--recipe=") + path}, "  a  \n").out, "a\n");
  unlink(path);
}

// After "--" every argument is an operation name, whatever it starts with;
// a flag that takes no value refuses one.
TEST(CliCommandLine, DashesEndTheFlags) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;  // err: a part of standard error
  };
  const Case cases[] = {
      {{"--", "Uppercase"}, 0, "AB\n", ""},
      {{"-v", "--", "Uppercase"}, 0, "AB\n", "completed successfully"},
      {{"Uppercase", "--"}, 0, "AB\n", ""},
      {{"--", "-v"}, 2, "", "unknown operation '-v'"},
      {{"--", "--then"}, 2, "", "unknown operation '--then'"},
      {{"--", "Uppercase", "-i", "in.txt"}, 2, "", "only one operation may be given (got 'Uppercase' and '-i')"},
      {{"--", "--", "Uppercase"}, 2, "", "only one operation may be given (got '--' and 'Uppercase')"},
      {{"--exact=yes", "Uppercase"}, 2, "", "--exact takes no value"},
      {{"--bogus=1", "Uppercase"}, 2, "", "unknown flag '--bogus'"},
      {{"--seed"}, 2, "", "--seed needs N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun r = run_cli(c.args, "ab\n");
    EXPECT_EQ(r.exit_code, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    // An empty err is found at position 0 of any text, so those cases check nothing about standard
    // error.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST(CliCommandLine, HelpShowsEveryFlagButThoseForTools) {
  CliRun r = run_cli({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* shown : {"--list-options OPERATION", "--version", "-h, --help", "Exit status"})
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
  // Both flags are accepted by the program; only the help leaves them out.
  for (const char* hidden : {"--complete", "--manpage"})
    EXPECT_EQ(r.out.find(hidden), std::string::npos) << hidden;
}

}  // namespace
