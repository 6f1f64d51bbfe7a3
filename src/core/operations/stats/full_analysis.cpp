/*
 * Builds the operation that gathers the statistics over the whole input, then formats them as one
 * report.
 */
#include "core/operations/stats.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation full_analysis() {
  return {
      .name = "Full Analysis",
      .keywords = "statistics frequency report",
      .description = "Reports counts, averages and the most frequent letters and words.",
      .run = [](std::string_view input, const Options&) -> std::string {
        // The analysis keeps up to ten entries per frequency list; the report prints the first
        // five.
        return stats::format_analysis(stats::text_analysis(input));
      },
  };
}

}  // namespace gw::operations
