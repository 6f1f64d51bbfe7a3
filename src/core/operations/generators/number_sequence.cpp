/*
 * Describes the operation that writes a run of integers; its three entries alone decide the
 * result, and the input text is ignored.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr SignedNumberOption kStart{"start_entry", "1"};
constexpr SignedNumberOption kEnd{"end_entry", "100"};
// Signed, so a sequence can count down, as from 5 to 1 by -1. The generator refuses a step that
// never reaches the end, such as -1 from 1 to 100.
constexpr SignedNumberOption kStep{"step_entry", "1"};

}  // namespace

Operation number_sequence() {
  return {
      .name = "Number Sequence",
      .keywords = "range seq count numbers",
      .description = "Generates the numbers from a start to an end by a step.",
      .widgets = {
          label("Start:"),
          kStart.widget(),
          label("End:"),
          kEnd.widget(),
          label("Step:"),
          kStep.widget(),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        return generators::generate_number_sequence(kStart(o), kEnd(o),
                                        kStep(o));
      },
  };
}

}  // namespace gw::operations
