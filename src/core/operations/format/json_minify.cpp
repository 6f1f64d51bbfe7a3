/*
 * Builds the entry that compacts JSON; run ignores its options, so the result depends on nothing
 * but the input text.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation json_minify() {
  return {
      .name = "JSON Minify",
      .keywords = "compact compress json",
      .description = "Writes JSON on one line, without spaces.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return case_format::json_minify(input); 
      },
  };
}

}  // namespace gw::operations
