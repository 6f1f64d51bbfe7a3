/*
 * Describes the operation that suggests regular expressions; it has no widgets and ignores the
 * options, so the result depends on the input text alone.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation regex_patterns() {
  return {
      .name = "Regex Patterns",
      .keywords = "regular expressions cheat sheet",
      .description = "Suggests regular expressions for the text.",
      .follows_typing = false,
      .run = [](std::string_view input, const Options&) -> std::string {
        return generators::generate_regex_pattern(input);
      },
  };
}

}  // namespace gw::operations
