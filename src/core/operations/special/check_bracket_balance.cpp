/*
 * Defines the operation that reports a text's bracket faults, or says that there are none.
 */
#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// The report, line by line.
std::string report_of(std::string_view input, const Options&) {
  // The heading has no line feed of its own, since each finding brings one in front; without
  // findings it is thrown away.
  std::string out("\u274C Bracket balance issues found:");
  if (special::append_bracket_findings(out, input)) return out;
  return "\u2705 All brackets are properly balanced!";
}

}  // namespace

Operation check_bracket_balance() {
  return {
      .name = "Check Bracket Balance",
      .keywords = "parentheses braces matching",
      .description = "Checks that every bracket is closed in the right order.",
      .run = report_of,
  };
}

}  // namespace gw::operations
