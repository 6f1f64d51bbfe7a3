#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation random_string() {
  return {
      .name = "Random String",
      .keywords = "password token random",
      .description = "Generates a random string of the character types chosen.",
      .widgets = {
          label("Length:"),
          number_entry("length_entry", "10"),
          check("uppercase_var", "Uppercase letters", true),
          check("lowercase_var", "Lowercase letters", true),
          check("numbers_var", "Numbers", true),
          check("symbols_var", "Symbols", false),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        return generators::generate_random_string(o.digits("length_entry", 10), o.flag("uppercase_var", true),
                                      o.flag("lowercase_var", true), o.flag("numbers_var", true),
                                      o.flag("symbols_var", false));
      },
  };
}

}  // namespace gw::operations
