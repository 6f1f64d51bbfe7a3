#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr NumberOption kStartNum{"start_num_entry", "1"};

}  // namespace

Operation add_line_numbers() {
  return {
      .name = "Add Line Numbers",
      .keywords = "number lines enumerate nl",
      .description = "Numbers the lines, from a start number.",
      .widgets = {
          label("Start number:"),
          kStartNum.widget(),
      },
      .run = run_streamed<lines::kAddLineNumbers>,
      .streaming = &lines::kAddLineNumbers,
  };
}

}  // namespace gw::operations
