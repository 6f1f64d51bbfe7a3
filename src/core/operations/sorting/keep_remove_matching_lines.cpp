#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kPattern{"pattern_entry", "search pattern"};
constexpr CheckOption kKeepMatching{"keep_matching", "Keep matching lines", true};

}  // namespace

Operation keep_remove_matching_lines() {
  return {
      .name = "Keep/Remove Matching Lines",
      .keywords = "grep regex filter",
      .description = "Keeps or drops the lines that contain a text.",
      .widgets = {
          label("Pattern:"),
          kPattern.widget(),
          kKeepMatching.widget(),
      },
      .run = run_streamed<sorting::kKeepRemoveMatchingLines>,
      .streaming = &sorting::kKeepRemoveMatchingLines,
  };
}

}  // namespace gw::operations
