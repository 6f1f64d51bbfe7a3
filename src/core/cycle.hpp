// The processing cycle without a window: (operation name, option values,
// input) -> (output text, status message). It never throws.
#pragma once

#include <string>
#include <string_view>

#include "core/options.hpp"

namespace gw {

struct CycleResult {
  std::string output;
  std::string status;
  bool failed = false;  // took the failure path ("Error: ...")
};

CycleResult run_cycle(std::string_view operation, const OptionValues& options,
                      std::string_view input);

}  // namespace gw
