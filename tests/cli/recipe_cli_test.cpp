// Chains on the command line, recipe files, and --print-recipe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "run_cli.hpp"

namespace {

// Each step works on the output of the one before: trimming gives b, a, b, removing duplicates
// keeps the first b and a, and numbering from 5 gives 5 and 6. Without the trim, "  b " and " b"
// would differ and both stay. The -o after the last --then belongs to that step alone.
TEST(RecipeCli, ChainsRunStepByStep) {
  const CliRun r = run_cli({"Trim Lines", "--then", "Remove Duplicate Lines", "--then", "-o", "start_num_entry=5",
                            "Add Line Numbers"},
                           "  b \na\n b");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "  5. b\n  6. a");
  EXPECT_EQ(r.err, "");
}

TEST(RecipeCli, PrintedRecipeRunsLikeTheChain) {
  // Left trim keeps the space after a, so the expected "a " at the end shows that the option took
  // effect.
  const std::vector<std::string> chain = {"-o", "trim_mode=left", "Trim Lines", "--then", "-o", "reverse_var=true",
                                          "Sort Lines"};
  std::vector<std::string> print = chain;
  print.push_back("--print-recipe");
  const CliRun printed = run_cli(print);
  // Fatal, because the output becomes the recipe file below.
  ASSERT_EQ(printed.exit_code, 0) << printed.err;
  // Option values keep their JSON types: text is quoted here, while the switch below is a bare
  // true.
  EXPECT_NE(printed.out.find("\"trim_mode\": \"left\""), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("\"reverse_var\": true"), std::string::npos) << printed.out;
  TempFile recipe(printed.out);
  const std::string input = " b\n a \nc";
  const CliRun direct = run_cli(chain, input);
  const CliRun from_file = run_cli({"--recipe", recipe.path.string()}, input);
  EXPECT_EQ(from_file.exit_code, 0) << from_file.err;
  EXPECT_EQ(from_file.out, direct.out);
  // The literal matters: two runs that went wrong in the same way would still equal each other.
  EXPECT_EQ(direct.out, "c\nb\na ");
}

// Steps count from 1. Exit code 2 goes with a command line or recipe that is refused, 1 with a
// step that fails on its input.
TEST(RecipeCli, ErrorsNameTheStep) {
  const struct {
    std::vector<std::string> args;
    std::string recipe;  // written to a file for --recipe when not empty
    int exit_code;
    std::string message;
  } cases[] = {
      {{"Trim Lines", "--then", "Sort Lnes"}, "", 2, "step 2: unknown operation 'Sort Lnes'"},
      {{"Trim Lines", "--then", "-o", "nope=1", "Sort Lines"}, "", 2, "step 2: operation 'Sort Lines' has no option 'nope'"},
      {{"Trim Lines", "--then"}, "", 2, "the last --then names no operation"},
      {{"--then", "Trim Lines"}, "", 2, "--then follows a step that names no operation"},
      {{}, R"({"recipe": 1, "steps": [{"operation": "Trim Lines"}, {"operation": "Nope"}]})", 2,
       "step 2: operation 'Nope' does not exist"},
      {{}, R"({"recipe": 3, "steps": []})", 2, "only version 1 can be read"},
      {{"Sort Lines"}, R"({"recipe": 1, "steps": []})", 2, "--recipe takes no operations"},
      {{}, R"({"recipe": 1, "steps": [{"operation": "Reverse Lines"},
           {"operation": "Extract Every Nth Line", "options": {"nth_entry": "0"}}]})",
       2, "step 2: option 'nth_entry' takes a whole number from 1 (not '0')"},
      {{"Reverse Lines", "--then", "-o", "nth_entry=x", "Extract Every Nth Line"}, "", 2,
       "step 2: option 'nth_entry' takes a whole number from 1 (not 'x')"},
      // A refusal stops a chain as a failure does.
      {{"Reverse Lines", "--then", "JSON Minify", "--then", "Uppercase"}, "", 1,
       "glyphwise-cli: Step 2 (JSON Minify): Invalid JSON\n"},
      {{}, R"({"recipe": 1, "steps": [{"operation": "Reverse Lines"},
           {"operation": "Sort Lines", "options": {"natural_var": true}}]})",
       1, "glyphwise-cli: Step 2 (Sort Lines): Integer has more than 4300 decimal digits (the limit is 4300)\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Declared outside the if so that the file outlives the run that reads it.
    std::unique_ptr<TempFile> file;
    if (!c.recipe.empty()) {
      file = std::make_unique<TempFile>(c.recipe);
      args.insert(args.begin(), {"--recipe", file->path.string()});
    }
    // The second line has 4301 digits, one past the limit that the natural sort row expects to
    // hit; the text is not JSON either, which fails JSON Minify.
    const CliRun r = run_cli(args, "a\nb" + std::string(4301, '1'));
    EXPECT_EQ(r.exit_code, c.exit_code) << c.message << "\n" << r.err;
    // Holds even where step 1 could run: no partial result comes out.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
