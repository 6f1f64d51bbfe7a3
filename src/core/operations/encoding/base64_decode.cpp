/*
 * Builds the entry that decodes Base64 in one whole-text call, with no streaming form set;
 * malformed input ends in a gw::Refusal.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation base64_decode() {
  return {
      .name = "Base64 Decode",
      .keywords = "decode base64",
      .description = "Decodes Base64 back into text.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::base64_decode(input); 
      },
  };
}

}  // namespace gw::operations
