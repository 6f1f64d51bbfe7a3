/*
 * Describes the reversal of line order; the last line has to be written first, so the run takes
 * the whole text and offers no streaming.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation reverse_lines() {
  return {
      .name = "Reverse Lines",
      .keywords = "flip upside down tac backwards",
      .description = "Puts the lines in reverse order, the last first.",
      .reverses_lines = true,
      .run = [](std::string_view input, const Options&) -> std::string {
        return basic::reverse_lines(input);
      },
  };
}

}  // namespace gw::operations
