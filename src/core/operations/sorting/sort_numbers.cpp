#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation sort_numbers() {
  return {
      .name = "Sort Numbers",
      .keywords = "numeric order numbers",
      .description = "Sorts the lines by their numeric value.",
      .widgets = {check("reverse_var", "Reverse order (descending)", false)},
      .run = [](std::string_view input, const Options& o) -> std::string {
        return sorting::sort_numbers(input, o.flag("reverse_var", false));
      },
      .streaming = &sorting::kSortNumbers,
  };
}

}  // namespace gw::operations
