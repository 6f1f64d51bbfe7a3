/*
 * Builds the entry for joining lines; `streaming` points at a namespace-level constant, so copies
 * of the returned Operation can go on sharing it.
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_line_breaks() {
  return {
      .name = "Remove Line Breaks",
      .keywords = "unwrap join newlines",
      .description = "Turns every line break into a space: one line.",
      .run = run_streamed<cleaning::streaming, cleaning::Streamed::RemoveLineBreaks>,
      .streaming = &cleaning::streaming(cleaning::Streamed::RemoveLineBreaks),
  };
}

}  // namespace gw::operations
