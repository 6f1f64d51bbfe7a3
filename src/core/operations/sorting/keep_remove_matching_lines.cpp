/*
 * Defines the operation that keeps or drops the lines containing a literal text, using the same
 * filter as the pattern operation with the match fixed to Contains.
 */
#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kPattern{"pattern_entry", "search pattern"};
constexpr CheckOption kKeepMatching{"keep_matching", "Keep matching lines", true};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  const auto pattern = kPattern(o);
  // Without a pattern the lines pass unchanged, even when matching lines are to be removed.
  if (!pattern) return unchanged_lines();
  return sorting::pattern_filter(*pattern, sorting::Match::Contains, kKeepMatching(o));
}};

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
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
