/*
 * Builds the entry that rewrites a column of decimal numbers in base 16, so a line holding 16
 * comes out as 10.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation decimal_to_hex() {
  return {
      .name = "Decimal to Hex",
      .keywords = "hexadecimal base convert",
      .description = "Converts whole numbers, one a line, from decimal to hexadecimal.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::decimal_to_hex(input); 
      },
  };
}

}  // namespace gw::operations
