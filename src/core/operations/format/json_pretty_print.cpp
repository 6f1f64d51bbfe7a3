/*
 * Builds the entry that indents JSON; it declares no widgets, so the layout is fixed by
 * case_format and cannot be chosen here.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation json_pretty_print() {
  return {
      .name = "JSON Pretty Print",
      .keywords = "format beautify indent json",
      .description = "Lays JSON out with four-space indentation.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return case_format::json_pretty_print(input); 
      },
  };
}

}  // namespace gw::operations
