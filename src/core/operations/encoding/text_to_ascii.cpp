/*
 * Builds the entry that writes characters as decimal codes, A as 65; run and streaming share one
 * Streamed form and must change together.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_to_ascii() {
  return {
      .name = "Text to ASCII",
      .keywords = "codes code points ord",
      .description = "Writes each character's code in decimal.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::TextToAscii>,
      .streaming = &encoding::streaming(encoding::Streamed::TextToAscii),
  };
}

}  // namespace gw::operations
