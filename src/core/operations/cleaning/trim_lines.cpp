#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation trim_lines() {
  return {
      .name = "Trim Lines",
      .keywords = "strip whitespace spaces",
      .description = "Removes whitespace from both ends, the start or the end of every line.",
      .widgets = {
          radio("trim_mode", "Trim both sides", "both", true),
          radio("trim_mode", "Trim left only", "left", false),
          radio("trim_mode", "Trim right only", "right", false),
      },
      .run = run_streamed<cleaning::kTrimLines>,
      .streaming = &cleaning::kTrimLines,
  };
}

}  // namespace gw::operations
