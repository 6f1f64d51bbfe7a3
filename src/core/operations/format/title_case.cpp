#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation title_case() {
  return {
      .name = "Title Case",
      .keywords = "capitalize words",
      .description = "Capitalises the first letter of every word.",
      .run = run_streamed<case_format::kTitleCase>,
      .streaming = &case_format::kTitleCase,
  };
}

}  // namespace gw::operations
