/*
 * Describes the removal of blank lines; the run and the streaming entry name the same
 * RemoveEmptyLines form, so a change there reaches both.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_empty_lines() {
  return {
      .name = "Remove Empty Lines",
      .keywords = "blank delete strip squeeze",
      .description = "Drops the lines that are empty or only whitespace.",
      .run = run_streamed<basic::streaming, basic::Streamed::RemoveEmptyLines>,
      .streaming = &basic::streaming(basic::Streamed::RemoveEmptyLines),
  };
}

}  // namespace gw::operations
