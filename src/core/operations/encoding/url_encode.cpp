/*
 * Builds the percent-encoding entry, run in pieces or whole through one form; a lone surrogate has
 * no UTF-8 bytes to encode and fails.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation url_encode() {
  return {
      .name = "URL Encode",
      .keywords = "percent escape encode uri",
      .description = "Percent-encodes the text for a URL.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::UrlEncode>,
      .streaming = &encoding::streaming(encoding::Streamed::UrlEncode),
  };
}

}  // namespace gw::operations
