/*
 * Builds the entry that drops decimal digits, those outside ASCII included, but leaves signs and
 * points: "-1.5" becomes "-.".
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_numbers() {
  return {
      .name = "Remove Numbers",
      .keywords = "digits strip",
      .description = "Removes the digits.",
      .run = run_streamed<cleaning::streaming, cleaning::Streamed::RemoveNumbers>,
      .streaming = &cleaning::streaming(cleaning::Streamed::RemoveNumbers),
  };
}

}  // namespace gw::operations
