/*
 * Builds the operation that counts line feeds plus one, so "a" followed by a line feed counts as 2
 * lines.
 */
#include "core/operations/stats.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation line_count() {
  return {
      .name = "Line Count",
      .keywords = "count lines wc",
      .description = "Counts the lines.",
      .run = run_streamed<stats::streaming, stats::Streamed::LineCount>,
      .streaming = &stats::streaming(stats::Streamed::LineCount),
  };
}

}  // namespace gw::operations
