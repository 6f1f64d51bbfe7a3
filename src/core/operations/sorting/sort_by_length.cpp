#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation sort_by_length() {
  return {
      .name = "Sort by Length",
      .keywords = "order length shortest longest",
      .description = "Sorts the lines by their length in characters or words.",
      .widgets = {
          check("sort_by_words", "Sort by word count (not character count)", false),
          check("reverse_var", "Reverse order", false),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        return sorting::sort_by_length(input, o.flag("sort_by_words", false), o.flag("reverse_var", false));
      },
      .streaming = &sorting::kSortByLength,
  };
}

}  // namespace gw::operations
