#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kPattern{"pattern_entry", "search pattern"};
constexpr CheckOption kKeepMatching{"keep_matching", "Keep matching lines (uncheck to remove)", true};
constexpr RadioGroup kFilterType{"filter_type", "contains"};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  const auto pattern = kPattern(o);
  if (!pattern) return unchanged_lines();
  return sorting::pattern_filter(*pattern, kFilterType(o), kKeepMatching(o));
}};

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
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
