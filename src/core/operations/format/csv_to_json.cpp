/*
 * Builds the catalogue entry for turning CSV into JSON: the whole input goes to case_format in one
 * call, and no option is read.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation csv_to_json() {
  return {
      .name = "CSV to JSON",
      .keywords = "convert table",
      .description = "Turns CSV with a header row into a JSON array of objects.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return case_format::csv_to_json(input); 
      },
  };
}

}  // namespace gw::operations
