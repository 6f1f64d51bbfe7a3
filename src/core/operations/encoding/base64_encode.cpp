/*
 * Builds the Base64 encoding entry, which can run in pieces; run and streaming must name the same
 * Streamed value, or their results would differ.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation base64_encode() {
  return {
      .name = "Base64 Encode",
      .keywords = "encode base64",
      .description = "Encodes the text's UTF-8 bytes as Base64.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::Base64Encode>,
      .streaming = &encoding::streaming(encoding::Streamed::Base64Encode),
  };
}

}  // namespace gw::operations
