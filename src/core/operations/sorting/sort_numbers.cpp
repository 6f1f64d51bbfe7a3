/*
 * Defines the numeric sort, with a whole-text run and a streamed form that both take their
 * direction from kReverse.
 */
#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr CheckOption kReverse{"reverse_var", "Reverse order (descending)", false};

const Streaming kStreaming{
    Pieces::Lines,
    [](const Options& o, const WorkLimits& limits) { return sorting::sort_numbers_work(kReverse(o), limits); },
    true,
};

}  // namespace

Operation sort_numbers() {
  return {
      .name = "Sort Numbers",
      .keywords = "numeric order numbers",
      .description = "Sorts the lines by their numeric value.",
      .widgets = {kReverse.widget()},
      .run = [](std::string_view input, const Options& o) -> std::string {
        // Lines that are not numbers are kept and come last in either direction; reversing turns
        // only the values round.
        return sorting::sort_numbers(input, kReverse(o));
      },
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
