/*
 * Builds the menu entry that hands the whole input to encoding::ascii_to_text in one call; a
 * refusal thrown there passes through uncaught.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation ascii_to_text() {
  return {
      .name = "ASCII to Text",
      .keywords = "codes code points chr",
      .description = "Reads decimal character codes from 0 to 127 back into text.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::ascii_to_text(input); 
      },
  };
}

}  // namespace gw::operations
