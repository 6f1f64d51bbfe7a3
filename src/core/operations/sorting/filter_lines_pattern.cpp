#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation filter_lines_pattern() {
  return {
      .name = "Filter Lines (Pattern)",
      .keywords = "grep keep matching contains starts ends",
      .description = "Keeps or drops the lines that contain, start or end with a text.",
      .widgets = {
          label("Pattern:"),
          entry("pattern_entry", "search pattern"),
          radio("filter_type", "Contains", "contains", true),
          radio("filter_type", "Starts with", "starts_with", false),
          radio("filter_type", "Ends with", "ends_with", false),
          check("keep_matching", "Keep matching lines (uncheck to remove)", true),
      },
      .run = run_streamed<sorting::kFilterLines>,
      .streaming = &sorting::kFilterLines,
  };
}

}  // namespace gw::operations
