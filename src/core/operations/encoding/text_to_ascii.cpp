#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_to_ascii() {
  return {
      .name = "Text to ASCII",
      .keywords = "codes code points ord",
      .description = "Writes each character's code in decimal.",
      .run = run_streamed<encoding::kTextToAscii>,
      .streaming = &encoding::kTextToAscii,
  };
}

}  // namespace gw::operations
