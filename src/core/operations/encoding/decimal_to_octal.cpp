/*
 * Builds the entry that rewrites a column of decimal numbers in base 8, so a line holding 8 comes
 * out as 10.
 */
#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation decimal_to_octal() {
  return {
      .name = "Decimal to Octal",
      .keywords = "octal base convert",
      .description = "Converts whole numbers, one a line, from decimal to octal.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return encoding::decimal_to_octal(input); 
      },
  };
}

}  // namespace gw::operations
