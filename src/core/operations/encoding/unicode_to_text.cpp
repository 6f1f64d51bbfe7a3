/*
 * Builds the entry that reads code-point notation back; unlike the opposite direction it sets no
 * streaming form and converts the input whole.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation unicode_to_text() {
  return {
      .name = "Unicode to Text",
      .keywords = "unescape code points",
      .description = "Reads code points (U+0041) back into characters.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::unicode_to_text(input); 
      },
  };
}

}  // namespace gw::operations
