/*
 * Builds the entry that turns binary digits into characters, passing the complete input on at once
 * and ignoring the options it receives.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation binary_to_text() {
  return {
      .name = "Binary to Text",
      .keywords = "bits binary decode",
      .description = "Reads groups of binary digits back into characters.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::binary_to_text(input); 
      },
  };
}

}  // namespace gw::operations
