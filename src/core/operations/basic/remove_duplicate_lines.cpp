/*
 * Describes the removal of repeated lines; the run compares case-sensitively through the
 * whole-text function, and the streaming entry has to give the same lines by its own route.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_duplicate_lines() {
  return {
      .name = "Remove Duplicate Lines",
      .keywords = "unique dedupe dedup distinct uniq",
      .description = "Keeps the first of each repeated line, in order.",
      .run = [](std::string_view input, const Options&) -> std::string {
        return basic::remove_duplicate_lines(input, true);
      },
      .streaming = &basic::streaming(basic::Streamed::RemoveDuplicateLines),
  };
}

}  // namespace gw::operations
