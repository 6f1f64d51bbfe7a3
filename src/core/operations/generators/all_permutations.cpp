/*
 * Describes the operation that lists the orders of a list's items, joining its one entry to the
 * generator.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// Builds the widget and reads its value back, so both share one key. Five distinct items already
// have 120 orders, past this default.
constexpr NumberOption kMaxPermutations{"max_permutations_entry", "100"};

}  // namespace

Operation all_permutations() {
  return {
      .name = "All Permutations",
      .keywords = "permutations orders",
      .description = "Lists every order of the items of a list, one a line.",
      .widgets = {
          label("Max permutations:"),
          kMaxPermutations.widget(),
      },
      .follows_typing = false,
      .run = [](std::string_view input, const Options& o) -> std::string {
        return generators::generate_permutations(input, kMaxPermutations(o));
      },
  };
}

}  // namespace gw::operations
