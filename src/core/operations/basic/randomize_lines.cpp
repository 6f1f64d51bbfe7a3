/*
 * Describes the line shuffle, which gives no streaming form: a line may land anywhere, so the
 * whole text is needed at once.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation randomize_lines() {
  return {
      .name = "Randomize Lines",
      .keywords = "shuffle random mix",
      .description = "Shuffles the lines into a random order.",
      .follows_typing = false,
      .run = [](std::string_view input, const Options&) -> std::string {
        return basic::randomize_lines(input);
      },
  };
}

}  // namespace gw::operations
