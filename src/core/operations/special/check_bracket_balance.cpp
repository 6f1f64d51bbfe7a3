#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// The report, line by line.
std::string report_of(std::string_view input, const Options&) {
  std::string out;
  special::for_each_bracket_finding(input, [&](const std::string& line) {
    if (out.empty()) out.assign("\u274C Bracket balance issues found:");
    out.push_back('\n');
    out.append(line);
  });
  return out.empty() ? std::string("\u2705 All brackets are properly balanced!") : out;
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
