#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr RadioGroup kTrimMode{"trim_mode", "both"};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return cleaning::trim_work(kTrimMode(o));
}};

}  // namespace

Operation trim_lines() {
  return {
      .name = "Trim Lines",
      .keywords = "strip whitespace spaces",
      .description = "Removes whitespace from both ends, the start or the end of every line.",
      .widgets = {
          kTrimMode.button("Trim both sides", "both"),
          kTrimMode.button("Trim left only", "left"),
          kTrimMode.button("Trim right only", "right"),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
