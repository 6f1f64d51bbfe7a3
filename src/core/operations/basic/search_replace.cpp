#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation search_replace() {
  return {
      .name = "Search & Replace",
      .keywords = "find substitute regex sed",
      .description = "Replaces every occurrence of a text or a regular expression.",
      .widgets = {
          label("Search for:"),
          entry("search_entry", "Text to find"),
          label("Replace with:"),
          entry("replace_entry", "Replacement text"),
          check("regex_var", "Use regular expressions", false),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        auto search = o.text("search_entry");
        auto replace = o.text("replace_entry");
        if (!search || !replace) return std::string(input);
        return basic::search_replace(input, *search, *replace, o.flag("regex_var", false));
      },
  };
}

}  // namespace gw::operations
