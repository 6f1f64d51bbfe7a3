/*
 * Builds the entry that drops characters which are neither word characters nor spaces: "a_b, c+d"
 * becomes "a_b cd".
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_punctuation() {
  return {
      .name = "Remove Punctuation",
      .keywords = "strip symbols",
      .description = "Removes punctuation marks.",
      .run = run_streamed<cleaning::streaming, cleaning::Streamed::RemovePunctuation>,
      .streaming = &cleaning::streaming(cleaning::Streamed::RemovePunctuation),
  };
}

}  // namespace gw::operations
