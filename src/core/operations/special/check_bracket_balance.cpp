#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation check_bracket_balance() {
  return {
      .name = "Check Bracket Balance",
      .keywords = "parentheses braces matching",
      .description = "Checks that every bracket is closed in the right order.",
      .run = special::run_check_bracket_balance,
  };
}

}  // namespace gw::operations
