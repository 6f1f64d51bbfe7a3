/*
 * Defines an operation that numbers lines from a start number, with 1 as the entry's default; one
 * streaming description serves both its run function and its streaming field.
 */
#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr NumberOption kStartNum{"start_num_entry", "1"};

// Whether the whole input is needed depends on the start number.
const Streaming kStreaming{
    Pieces::Lines,
    [](const Options& o, const WorkLimits&) { return lines::line_numbers_work(kStartNum(o)); },
    false,
    [](const Options& o) { return lines::line_numbers_need_whole_input(kStartNum(o)); },
};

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
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
