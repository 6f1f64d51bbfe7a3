/*
 * Describes the operation that wraps each line in two texts; the whole-text run and the streaming
 * share kStreaming, so both build their work from the same options.
 */
#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kPrefix{"prefix_entry", "Text to add before each line"};
constexpr TextOption kSuffix{"suffix_entry", "Text to add after each line"};

// The work copies nothing by itself from the widgets: both texts are read from the options when a
// run starts, with an empty text as the fallback.
const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return basic::prefix_suffix_work(kPrefix(o, ""), kSuffix(o, ""));
}};

}  // namespace

Operation add_prefix_suffix() {
  return {
      .name = "Add Prefix/Suffix",
      .keywords = "prepend append wrap quote each line",
      .description = "Adds a text before and after every line.",
      .widgets = {
          label("Prefix:"),
          kPrefix.widget(),
          label("Suffix:"),
          kSuffix.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
