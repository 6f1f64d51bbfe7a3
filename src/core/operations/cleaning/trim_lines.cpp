/*
 * Ties the radio buttons, the piecewise form and the text overload of trim_lines to one Choice,
 * kTrim, so that they agree on what each side's name means.
 */
#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {
namespace {

using cleaning::Trim;

constexpr Choice<Trim, 3> kTrim{
    {"trim_mode", "both"}, {{{"both", Trim::Both}, {"left", Trim::Left}, {"right", Trim::Right}}}, Trim::Both};

// Pieces must be whole lines: a cut inside a line would make its inner spaces look like ends and
// trim them. The side is read once, when the work is made.
const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  return cleaning::trim_work(kTrim(o));
}};

}  // namespace

Operation trim_lines() {
  return {
      .name = "Trim Lines",
      .keywords = "strip whitespace spaces",
      .description = "Removes whitespace from both ends, the start or the end of every line.",
      .widgets = {
          kTrim.button("Trim both sides", Trim::Both),
          kTrim.button("Trim left only", Trim::Left),
          kTrim.button("Trim right only", Trim::Right),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations

// A side the group doesn't name trims both, as a fresh panel does.
std::string gw::cleaning::trim_lines(std::string_view text, std::string_view mode) {
  return trim_lines(text, gw::operations::kTrim.of(mode));
}
