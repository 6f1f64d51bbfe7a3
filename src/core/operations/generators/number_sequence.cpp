#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation number_sequence() {
  return {
      .name = "Number Sequence",
      .keywords = "range seq count numbers",
      .description = "Generates the numbers from a start to an end by a step.",
      .widgets = {
          label("Start:"),
          signed_number_entry("start_entry", "1"),
          label("End:"),
          signed_number_entry("end_entry", "100"),
          label("Step:"),
          signed_number_entry("step_entry", "1"),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        return generators::generate_number_sequence(o.signed_digits("start_entry", 1), o.signed_digits("end_entry", 100),
                                        o.signed_digits("step_entry", 1));
      },
  };
}

}  // namespace gw::operations
