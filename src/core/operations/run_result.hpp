// What a run gives, whatever ran (one operation, a recipe) and however (on
// the whole text, in pieces, as the input arrives).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/operations/status.hpp"
#include "core/text/text_position.hpp"

namespace gw {

// Where a refusal found the fault in what the run was given.
struct Fault {
  std::string_view option;  // the option entry's attribute, a name that lives for the program; empty: the input
  TextPosition position;    // in the input, or in that entry's text
};

struct RunResult {
  std::string output;
  std::string status;  // status_text(state), set with it by set_status()
  Status state;
  // A recipe's step that stopped the chain: "Step 3 (Sort Numbers)"; empty when none did.
  std::string stopped_at;
  // No result: the run refused its input (`refused`), or took the failure
  // path ("Error: ..."). `output` holds the refusal's or failure's text.
  bool failed = false;
  bool refused = false;
  // A refusal that knows where it failed; one in the input also ends
  // `status` with its position_note().
  std::optional<Fault> fault;
  bool cancelled = false;  // the job was asked to stop; output and status are empty
};

}  // namespace gw
