/*
 * Builds the entry for tag removal, which offers no `streaming` form: its function needs the whole
 * text, as a tag may cross lines.
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation strip_html_tags() {
  return {
      .name = "Strip HTML Tags",
      .keywords = "html markup tags",
      .description = "Removes HTML tags and keeps the text between them.",
      .run = [](std::string_view input, const Options&) -> std::string {
        return cleaning::strip_html_tags(input);
      },
  };
}

}  // namespace gw::operations
