/*
 * Builds the entry that writes characters as binary codes, A being 65 or 1000001; both members
 * select the same form, Streamed::TextToBinary.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_to_binary() {
  return {
      .name = "Text to Binary",
      .keywords = "bits binary encode",
      .description = "Writes each character's code in binary digits.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::TextToBinary>,
      .streaming = &encoding::streaming(encoding::Streamed::TextToBinary),
  };
}

}  // namespace gw::operations
