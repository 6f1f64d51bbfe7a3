/*
 * Builds the operation that counts code points. Its second total leaves out U+0020 only, so "a b"
 * followed by a tab gives 4 and 3.
 */
#include "core/operations/stats.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation character_count() {
  return {
      .name = "Character Count",
      .keywords = "count characters length wc",
      .description = "Counts the characters, with and without spaces.",
      .run = run_streamed<stats::streaming, stats::Streamed::CharacterCount>,
      .streaming = &stats::streaming(stats::Streamed::CharacterCount),
  };
}

}  // namespace gw::operations
