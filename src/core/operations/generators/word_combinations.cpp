/*
 * Describes the operation that lists small groups of a list's items, handing the input and one
 * limit to the generator.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// Groups of two to four grow quickly: seven items have 21 + 35 + 35 = 91, eight have 154, past
// this default.
constexpr NumberOption kMaxCombinations{"max_combinations_entry", "100"};

}  // namespace

Operation word_combinations() {
  return {
      .name = "Word Combinations",
      .keywords = "combinations pairs",
      .description = "Lists combinations of two to four items of a list, one a line.",
      .widgets = {
          label("Max combinations:"),
          kMaxCombinations.widget(),
      },
      .follows_typing = false,
      .run = [](std::string_view input, const Options& o) -> std::string {
        return generators::generate_word_combinations(input, kMaxCombinations(o));
      },
  };
}

}  // namespace gw::operations
