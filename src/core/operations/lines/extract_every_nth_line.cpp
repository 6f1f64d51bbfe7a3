/*
 * Defines an operation that keeps every Nth line, reading N from its entry and passing it to
 * lines::every_nth.
 */
#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// An empty entry gives 2; the last argument is the lowest number accepted.
constexpr NumberOption kNth{"nth_entry", "2", 1};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return lines::every_nth(kNth(o));
}};

}  // namespace

Operation extract_every_nth_line() {
  return {
      .name = "Extract Every Nth Line",
      .keywords = "every nth sample",
      .description = "Keeps every Nth line.",
      .widgets = {
          label("Extract every:"),
          kNth.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
