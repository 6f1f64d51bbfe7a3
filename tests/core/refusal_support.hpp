// For tables of cases that hold results and refusals side by side: what an
// operation's function gives, its result or the text of its refusal.
#pragma once

#include <string>

#include "core/operations/refusal.hpp"

namespace gw::test {

template <typename Run>
std::string result_or_refusal(Run run) {
  try {
    return run();
  } catch (const gw::Refusal& refusal) {
    return refusal.text();
  }
}

}  // namespace gw::test
