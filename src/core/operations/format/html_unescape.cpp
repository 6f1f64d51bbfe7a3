/*
 * Builds the entry that decodes HTML character references, handing case_format the full text at
 * once, since it sets no streaming member for Flow.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation html_unescape() {
  return {
      .name = "HTML Unescape",
      .keywords = "unescape entities decode html",
      .description = "Decodes HTML character references (&amp;, &#233;, ...).",
      .run = [](std::string_view input, const Options&) -> std::string {
       return case_format::html_unescape(input); 
      },
  };
}

}  // namespace gw::operations
