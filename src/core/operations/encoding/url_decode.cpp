/*
 * Builds the percent-decoding entry, the one decoder here with a streaming form; run is
 * instantiated from the same form that streaming points to.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation url_decode() {
  return {
      .name = "URL Decode",
      .keywords = "percent unescape decode uri",
      .description = "Decodes percent-encoded text.",
      .run = run_streamed<encoding::streaming, encoding::Streamed::UrlDecode>,
      .streaming = &encoding::streaming(encoding::Streamed::UrlDecode),
  };
}

}  // namespace gw::operations
