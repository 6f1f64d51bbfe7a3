/*
 * Defines an operation that deletes a range of lines, reading both bounds from its entries for
 * each run and passing them to lines::without_range.
 */
#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// With both entries left empty, the range runs from 1 to 10.
constexpr NumberOption kStartLine{"start_line_entry", "1"};
constexpr NumberOption kEndLine{"end_line_entry", "10"};

// The bounds go on as read; their order is not checked here.
const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return lines::without_range(kStartLine(o), kEndLine(o));
}};

}  // namespace

Operation remove_line_ranges() {
  return {
      .name = "Remove Line Ranges",
      .keywords = "delete lines range",
      .description = "Deletes the lines from one line number to another.",
      .widgets = {
          label("Start line:"),
          kStartLine.widget(),
          label("End line:"),
          kEndLine.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
