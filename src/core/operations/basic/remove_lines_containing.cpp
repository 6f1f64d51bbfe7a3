/*
 * Describes the removal of lines by text or regular expression; kStreaming picks the work from the
 * options, and the whole-text run goes through it too.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kRemovePattern{"remove_pattern_entry", "text to match"};
constexpr CheckOption kRemoveRegex{"remove_regex_var", "Use regular expressions", false};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  const std::string_view pattern = kRemovePattern(o, "");
  // An empty text is found in every line, so matching by it would drop them all; the lines pass
  // through unchanged instead.
  if (pattern.empty()) return unchanged_lines();
  return basic::lines_without_work(pattern, kRemoveRegex(o), {kRemovePattern.attribute});
}};

}  // namespace

Operation remove_lines_containing() {
  return {
      .name = "Remove Lines Containing",
      .keywords = "delete grep exclude filter",
      .description = "Drops the lines that contain a text or match a pattern.",
      .widgets = {
          label("Remove lines containing:"),
          kRemovePattern.widget(),
          kRemoveRegex.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
