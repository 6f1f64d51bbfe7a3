#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation sort_lines() {
  return {
      .name = "Sort Lines",
      .keywords = "alphabetize order arrange ascending descending natural",
      .description = "Sorts the lines alphabetically or naturally (2 before 10), up or down.",
      .widgets = {
          check("reverse_var", "Reverse order", false),
          check("natural_var", "Natural sorting", false),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        return basic::sort_lines(input, o.flag("reverse_var", false), o.flag("natural_var", false));
      },
      .streaming = &basic::kSortLines,
  };
}

}  // namespace gw::operations
