/*
 * Builds the lower-casing entry; change the Streamed value in run and streaming together, or the
 * two paths would convert text differently.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation lowercase() {
  return {
      .name = "Lowercase",
      .keywords = "lower small letters",
      .description = "Converts the letters to lower case.",
      .run = run_streamed<case_format::streaming, case_format::Streamed::Lowercase>,
      .streaming = &case_format::streaming(case_format::Streamed::Lowercase),
  };
}

}  // namespace gw::operations
