/*
 * Describes the joining of lines into one; the run and the streaming entry both use the shared
 * MergeLines form, so they can't drift apart.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation merge_lines() {
  return {
      .name = "Merge Lines",
      .keywords = "join unwrap one line",
      .description = "Joins the non-blank lines, trimmed, into one line with spaces.",
      .run = run_streamed<basic::streaming, basic::Streamed::MergeLines>,
      .streaming = &basic::streaming(basic::Streamed::MergeLines),
  };
}

}  // namespace gw::operations
