/*
 * Builds the entry for code-point notation; it stores the address of what encoding::streaming
 * returns, so that object must outlive the operation.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_to_unicode() {
  return {
      .name = "Text to Unicode",
      .keywords = "escape code points",
      .description = "Writes each character as its code point (U+0041).",
      .run = run_streamed<encoding::streaming, encoding::Streamed::TextToUnicode>,
      .streaming = &encoding::streaming(encoding::Streamed::TextToUnicode),
  };
}

}  // namespace gw::operations
