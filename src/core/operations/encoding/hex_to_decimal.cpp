/*
 * Builds the entry that reads each line as a base 16 number, so 10 becomes 16; the input goes over
 * whole, not in pieces.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation hex_to_decimal() {
  return {
      .name = "Hex to Decimal",
      .keywords = "hexadecimal base convert",
      .description = "Converts hexadecimal numbers, one a line, to decimal.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::hex_to_decimal(input); 
      },
  };
}

}  // namespace gw::operations
