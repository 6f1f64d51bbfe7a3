#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_line_numbers() {
  return {
      .name = "Remove Line Numbers",
      .keywords = "unnumber strip numbers",
      .description = "Removes a number and full stop at the start of each line.",
      .run = run_streamed<lines::kRemoveLineNumbers>,
      .streaming = &lines::kRemoveLineNumbers,
  };
}

}  // namespace gw::operations
