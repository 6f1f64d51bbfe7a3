/*
 * Builds the entry that turns JSON into CSV, passing the whole array to case_format in one call
 * instead of through Flow.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation json_to_csv() {
  return {
      .name = "JSON to CSV",
      .keywords = "convert table",
      .description = "Turns a JSON array of objects into CSV with a header row.",
      .run = [](std::string_view input, const Options&) -> std::string {
       return case_format::json_to_csv(input); 
      },
  };
}

}  // namespace gw::operations
