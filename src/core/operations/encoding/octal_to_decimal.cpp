/*
 * Builds the entry that reads each line as a base 8 number, so 17 becomes 1 * 8 + 7 = 15.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation octal_to_decimal() {
  return {
      .name = "Octal to Decimal",
      .keywords = "octal base convert",
      .description = "Converts octal numbers, one a line, to decimal.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::octal_to_decimal(input); 
      },
  };
}

}  // namespace gw::operations
