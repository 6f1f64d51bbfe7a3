#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation all_permutations() {
  return {
      .name = "All Permutations",
      .keywords = "permutations orders",
      .description = "Lists every order of the items of a list, one a line.",
      .widgets = {
          label("Max permutations:"),
          number_entry("max_permutations_entry", "100"),
      },
      .follows_typing = false,
      .run = [](std::string_view input, const Options& o) -> std::string {
        return generators::generate_permutations(input, o.digits("max_permutations_entry", 100));
      },
  };
}

}  // namespace gw::operations
