/*
 * Builds the title-casing entry; its streaming member points at what case_format::streaming
 * returns by reference, so that object must outlive the entry.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation title_case() {
  return {
      .name = "Title Case",
      .keywords = "capitalize words",
      .description = "Capitalises the first letter of every word.",
      .run = run_streamed<case_format::streaming, case_format::Streamed::TitleCase>,
      .streaming = &case_format::streaming(case_format::Streamed::TitleCase),
  };
}

}  // namespace gw::operations
