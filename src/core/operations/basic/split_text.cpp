/*
 * Describes the cutting of a text at a delimiter, done by basic::split_text on the whole text.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kDelimiter{"delimiter_entry", ","};

}  // namespace

Operation split_text() {
  return {
      .name = "Split Text",
      .keywords = "explode delimiter separator break",
      .description = "Cuts the text at a delimiter, one trimmed piece a line.",
      .widgets = {
          label("Delimiter:"),
          kDelimiter.widget(),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        // An absent option reads as empty, and empty becomes a comma, so split_text never gets an
        // empty delimiter from here.
        std::string_view delimiter = kDelimiter(o, "");
        return basic::split_text(input, delimiter.empty() ? std::string_view(",") : delimiter);
      },
  };
}

}  // namespace gw::operations
