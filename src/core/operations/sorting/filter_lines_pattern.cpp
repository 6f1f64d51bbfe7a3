/*
 * Defines the operation that filters lines by where they hold a pattern. The options are read when
 * the work is created, and both the plain run and the streamed one go through kStreaming. The text
 * overload of filter_lines_by_pattern shares the same table of match names.
 */
#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {
namespace {

using sorting::Match;

constexpr TextOption kPattern{"pattern_entry", "search pattern"};
constexpr CheckOption kKeepMatching{"keep_matching", "Keep matching lines (uncheck to remove)", true};
constexpr Choice<Match, 3> kFilterType{
    {"filter_type", "contains"},
    {{{"contains", Match::Contains}, {"starts_with", Match::StartsWith}, {"ends_with", Match::EndsWith}}},
    Match::Nothing};

const Streaming kStreaming{Pieces::Lines, [](const Options& o, const WorkLimits&) {
  const auto pattern = kPattern(o);
  // Without a pattern the lines pass unchanged, whatever the other options say.
  if (!pattern) return unchanged_lines();
  return sorting::pattern_filter(*pattern, kFilterType(o), kKeepMatching(o));
}};

}  // namespace

Operation filter_lines_pattern() {
  return {
      .name = "Filter Lines (Pattern)",
      .keywords = "grep keep matching contains starts ends",
      .description = "Keeps or drops the lines that contain, start or end with a text.",
      .widgets = {
          label("Pattern:"),
          kPattern.widget(),
          kFilterType.button("Contains", Match::Contains),
          kFilterType.button("Starts with", Match::StartsWith),
          kFilterType.button("Ends with", Match::EndsWith),
          kKeepMatching.widget(),
      },
      .run = run_streamed<kStreaming>,
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations

// Defined here because kFilterType has internal linkage and can't be reached from sorting.cpp.
std::string gw::sorting::filter_lines_by_pattern(std::string_view text, std::string_view pattern,
                                             std::string_view filter_type, bool keep_matching) {
  // The converted Match picks the other overload, so this doesn't call itself.
  return filter_lines_by_pattern(text, pattern, gw::operations::kFilterType.of(filter_type), keep_matching);
}
