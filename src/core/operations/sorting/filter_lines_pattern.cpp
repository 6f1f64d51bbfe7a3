#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kPattern{"pattern_entry", "search pattern"};
constexpr CheckOption kKeepMatching{"keep_matching", "Keep matching lines (uncheck to remove)", true};
constexpr RadioGroup kFilterType{"filter_type", "contains"};

}  // namespace

Operation filter_lines_pattern() {
  return {
      .name = "Filter Lines (Pattern)",
      .keywords = "grep keep matching contains starts ends",
      .description = "Keeps or drops the lines that contain, start or end with a text.",
      .widgets = {
          label("Pattern:"),
          kPattern.widget(),
          kFilterType.button("Contains", "contains"),
          kFilterType.button("Starts with", "starts_with"),
          kFilterType.button("Ends with", "ends_with"),
          kKeepMatching.widget(),
      },
      .run = run_streamed<sorting::kFilterLines>,
      .streaming = &sorting::kFilterLines,
  };
}

}  // namespace gw::operations
