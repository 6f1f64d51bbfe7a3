/*
 * Builds the catalogue entry whose whole-text run and piecewise form both come from SingleSpaces,
 * so a change to that form reaches both.
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_extra_spaces() {
  return {
      .name = "Remove Extra Spaces",
      .keywords = "collapse whitespace squeeze",
      .description = "Collapses each run of whitespace into one space and trims the ends.",
      .run = run_streamed<cleaning::streaming, cleaning::Streamed::SingleSpaces>,
      .streaming = &cleaning::streaming(cleaning::Streamed::SingleSpaces),
  };
}

}  // namespace gw::operations
