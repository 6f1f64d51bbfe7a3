// The one way into the operations for a text at hand: what runs (an
// operation with its values, or a recipe), on what (a text held in pieces
// or one stretch, all of it or a part), and what came of it, with a status
// in fields. The run picks how the work goes: on the whole text, as the
// pieces stream through the operation, or on pieces that stand apart on
// every core. An input that arrives while the run goes (the command line's
// standard input) goes through a Flow, which gives the same result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"
#include "core/operations/run_result.hpp"

namespace gw {

class Job;
class TextStore;

struct RunRequest {
  // The recipe when there is one, else the operation named, with its option
  // values (all of them); a name that selects no operation passes the input
  // through.
  const Recipe* recipe = nullptr;
  std::string operation{};
  OptionValues options{};

  // The input: a text held in pieces, or one stretch when there is no store.
  const TextStore* store = nullptr;
  std::string_view text{};

  // The part worked on, as bytes of the input: all of it, or a selection,
  // the rest of the input going to the output as it is. Selected lines keep
  // their last line end apart, as a file's do, so that the text after them
  // stays on its own line.
  struct Part {
    std::size_t start = 0, end = 0;
    bool whole = true;
  };
  Part part{};

  // The whole input's one final line end is kept from the operation and
  // given back to its output, as the command line hands over a file's lines.
  bool final_line_end_apart = false;
  // A refusal in the input is to tell where: the text is worked on whole,
  // as one stretch, never streamed in pieces.
  bool tell_position = false;

  // Seeds the random generator the work draws from (the job's, else this
  // thread's), for outputs that can be made again.
  std::optional<std::uint64_t> seed{};
};

struct Run {
  RunResult result;
  // The characters of the part worked on when it was a selection.
  std::size_t part_characters = 0;
};

// Never throws. With a job, the job is current on this thread while the
// work runs: its stop flag ends the run early with a cancelled result, and
// the work reports its progress to it (for a recipe, over the whole chain).
// A fault in the input is told in the whole input, also for a selection.
Run run(const RunRequest& request, Job* job = nullptr);

}  // namespace gw
