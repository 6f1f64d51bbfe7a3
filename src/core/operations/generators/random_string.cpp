/*
 * Describes the random string operation, passing a length and four character type choices to the
 * generator and ignoring the input text.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// These defaults repeat those of generate_random_string, which run never relies on because it
// passes all five arguments; change both together.
constexpr NumberOption kLength{"length_entry", "10"};
constexpr CheckOption kUppercase{"uppercase_var", "Uppercase letters", true};
constexpr CheckOption kLowercase{"lowercase_var", "Lowercase letters", true};
constexpr CheckOption kNumbers{"numbers_var", "Numbers", true};
constexpr CheckOption kSymbols{"symbols_var", "Symbols", false};

}  // namespace

Operation random_string() {
  return {
      .name = "Random String",
      .keywords = "password token random",
      .description = "Generates a random string of the character types chosen.",
      .widgets = {
          label("Length:"),
          kLength.widget(),
          kUppercase.widget(),
          kLowercase.widget(),
          kNumbers.widget(),
          kSymbols.widget(),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        // The four flags are plain bools matched by position, so a swapped pair would compile
        // unnoticed. With all of them off the generator refuses.
        return generators::generate_random_string(kLength(o), kUppercase(o), kLowercase(o), kNumbers(o), kSymbols(o));
      },
  };
}

}  // namespace gw::operations
