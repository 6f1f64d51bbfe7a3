/*
 * Strips leading line numbers through one streaming description, shared by the operation and by
 * lines::remove_line_numbers, which runs it over a whole text.
 */
#include "core/operations/lines.hpp"
#include "core/operations/definition.hpp"

namespace gw {
namespace {

// Takes no options, which lets run_whole be given just the text.
const Streaming kStreamed{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return lines::without_line_numbers_work();
}};

}  // namespace

std::string lines::remove_line_numbers(std::string_view text) { return run_whole(kStreamed, text); }

namespace operations {

Operation remove_line_numbers() {
  return {
      .name = "Remove Line Numbers",
      .keywords = "unnumber strip numbers",
      .description = "Removes a number and full stop at the start of each line.",
      .run = run_streamed<kStreamed>,
      .streaming = &kStreamed,
  };
}

}  // namespace operations
}  // namespace gw
