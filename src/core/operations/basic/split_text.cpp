#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation split_text() {
  return {
      .name = "Split Text",
      .keywords = "explode delimiter separator break",
      .description = "Cuts the text at a delimiter, one trimmed piece a line.",
      .widgets = {
          label("Delimiter:"),
          entry("delimiter_entry", ","),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        std::string_view delimiter = o.text_or("delimiter_entry", "");
        return basic::split_text(input, delimiter.empty() ? std::string_view(",") : delimiter);
      },
  };
}

}  // namespace gw::operations
