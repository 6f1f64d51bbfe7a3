/*
 * Splits the input at the first separator, trims the whitespace around both halves and passes them
 * to the diff. Input without a separator is refused.
 */
#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_diff_compare() {
  return {
      .name = "Text Diff Compare",
      .keywords = "diff compare differences",
      .description = "Compares two texts separated by a '--- SEPARATOR ---' line.",
      .widgets = {
          label("Paste second text in the input area separated by '--- SEPARATOR ---'"),
          label("Format: text1\n--- SEPARATOR ---\ntext2"),
      },
      .opens_with_note = true,
      .run = [](std::string_view input, const Options&) -> std::string {
        std::size_t at = input.find(special::kDiffSeparator);
        if (at == std::string_view::npos) throw refusal<RefusalKind::NoSeparator>();
        // The second half runs to the end of the input, so a further separator stays in it as
        // ordinary text.
        return special::diff_text(strip_ws(input.substr(0, at)), strip_ws(input.substr(at + special::kDiffSeparator.size())));
      },
  };
}

}  // namespace gw::operations
