#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation add_line_numbers() {
  return {
      .name = "Add Line Numbers",
      .keywords = "number lines enumerate nl",
      .description = "Numbers the lines, from a start number.",
      .widgets = {
          label("Start number:"),
          number_entry("start_num_entry", "1"),
      },
      .run = run_streamed<lines::kAddLineNumbers>,
      .streaming = &lines::kAddLineNumbers,
  };
}

}  // namespace gw::operations
