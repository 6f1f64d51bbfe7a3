/*
 * Describes the sorting of lines by two routes: a whole-text run, and a streaming form that also
 * gets the memory limits.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr CheckOption kReverse{"reverse_var", "Reverse order", false};
constexpr CheckOption kNatural{"natural_var", "Natural sorting", false};

// Reads the same two options as the run function below; a new sorting option has to be passed on
// in both, or the two routes would order lines differently.
const Streaming kStreaming{
    Pieces::Lines,
    [](const Options& o, const WorkLimits& limits) { return basic::sort_lines_work(kReverse(o), kNatural(o), limits); },
    true,
};

}  // namespace

Operation sort_lines() {
  return {
      .name = "Sort Lines",
      .keywords = "alphabetize order arrange ascending descending natural",
      .description = "Sorts the lines alphabetically or naturally (2 before 10), up or down.",
      .widgets = {
          kReverse.widget(),
          kNatural.widget(),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        return basic::sort_lines(input, kReverse(o), kNatural(o));
      },
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
