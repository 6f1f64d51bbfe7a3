#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_line_ranges() {
  return {
      .name = "Remove Line Ranges",
      .keywords = "delete lines range",
      .description = "Deletes the lines from one line number to another.",
      .widgets = {
          label("Start line:"),
          number_entry("start_line_entry", "1"),
          label("End line:"),
          number_entry("end_line_entry", "10"),
      },
      .run = run_streamed<lines::kRemoveLineRanges>,
      .streaming = &lines::kRemoveLineRanges,
  };
}

}  // namespace gw::operations
