/*
 * Builds the upper-casing entry; setting streaming is what lets Flow::can_stream consider it,
 * while run serves callers that hold the whole text.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation uppercase() {
  return {
      .name = "Uppercase",
      .keywords = "capitals upper caps",
      .description = "Converts the letters to upper case.",
      .run = run_streamed<case_format::streaming, case_format::Streamed::Uppercase>,
      .streaming = &case_format::streaming(case_format::Streamed::Uppercase),
  };
}

}  // namespace gw::operations
