/*
 * Builds the ROT13 entry, which serves as its own inverse: A becomes N and N becomes A, as 13 is
 * half of 26 letters.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation rot13_cipher() {
  return {
      .name = "ROT13 Cipher",
      .keywords = "rot13 caesar obfuscate",
      .description = "Rotates Latin letters by 13 places; twice gives the text back.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::Rot13Cipher>,
      .streaming = &encoding::streaming(encoding::Streamed::Rot13Cipher),
  };
}

}  // namespace gw::operations
