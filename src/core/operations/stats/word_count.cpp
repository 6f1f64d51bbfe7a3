/*
 * Builds the operation that counts runs of non-space characters; a word cut by a piece border is
 * counted once.
 */
#include "core/operations/stats.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation word_count() {
  return {
      .name = "Word Count",
      .keywords = "count words wc",
      .description = "Counts the words.",
      .run = run_streamed<stats::streaming, stats::Streamed::WordCount>,
      .streaming = &stats::streaming(stats::Streamed::WordCount),
  };
}

}  // namespace gw::operations
