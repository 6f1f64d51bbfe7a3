/*
 * Describes the joining of a list into one line; the run and the streaming share kStreaming.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kSeparator{"separator_entry", " "};

// Blank lines add no separator: "a", an empty line and " b " give "a b" with the fallback of one
// space.
const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return basic::stripped_lines_work(kSeparator(o, " "));
}};

}  // namespace

Operation word_list_to_phrase() {
  return {
      .name = "Word List to Phrase",
      .keywords = "join words sentence",
      .description = "Joins a list, one item a line, into one line with a separator.",
      .widgets = {
          label("Separator:"),
          kSeparator.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
