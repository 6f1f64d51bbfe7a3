/*
 * Builds the entry for keeping ASCII only, with `run` and `streaming` naming the same form, which
 * must stay so for their results to agree.
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_non_ascii() {
  return {
      .name = "Remove Non-ASCII",
      .keywords = "ascii strip unicode",
      .description = "Removes every character outside ASCII.",
      .run = run_streamed<cleaning::streaming, cleaning::Streamed::RemoveNonAscii>,
      .streaming = &cleaning::streaming(cleaning::Streamed::RemoveNonAscii),
  };
}

}  // namespace gw::operations
