/*
 * Builds an entry that reports repeated lines from the complete text; with no streaming member
 * set, Flow::can_stream does not accept it for piecewise runs.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation duplicate_line_detector() {
  return {
      .name = "Duplicate Line Detector",
      .keywords = "duplicates repeated find",
      .description = "Reports the lines that occur more than once.",
      .run = [](std::string_view input, const Options&) -> std::string {
        return case_format::detect_duplicate_lines(input);
      },
  };
}

}  // namespace gw::operations
