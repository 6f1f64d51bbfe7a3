#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_lines_containing() {
  return {
      .name = "Remove Lines Containing",
      .keywords = "delete grep exclude filter",
      .description = "Drops the lines that contain a text or match a pattern.",
      .widgets = {
          label("Remove lines containing:"),
          entry("remove_pattern_entry", "text to match"),
          check("remove_regex_var", "Use regular expressions", false),
      },
      .run = run_streamed<basic::kRemoveLinesContaining>,
      .streaming = &basic::kRemoveLinesContaining,
  };
}

}  // namespace gw::operations
