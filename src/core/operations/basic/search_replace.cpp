/*
 * Describes search and replace over the whole text; the run reads three options and hands them to
 * basic::search_replace.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kSearch{"search_entry", "Text to find"};
constexpr TextOption kReplace{"replace_entry", "Replacement text"};
constexpr CheckOption kRegex{"regex_var", "Use regular expressions", false};

}  // namespace

Operation search_replace() {
  return {
      .name = "Search & Replace",
      .keywords = "find substitute regex sed",
      .description = "Replaces every occurrence of a text or a regular expression.",
      .widgets = {
          label("Search for:"),
          kSearch.widget(),
          label("Replace with:"),
          kReplace.widget(),
          kRegex.widget(),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        auto search = kSearch(o);
        auto replace = kReplace(o);
        // Without both texts there is no replacement to make, so the input comes back as a copy.
        if (!search || !replace) return std::string(input);
        // The two attributes name the entries, so that a refused pattern or replacement template
        // points at the one at fault.
        return basic::search_replace(input, *search, *replace, kRegex(o), {kSearch.attribute, kReplace.attribute});
      },
  };
}

}  // namespace gw::operations
