// Basic Text: everyday line operations.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::basic {

std::string add_prefix_suffix(std::string_view text, std::string_view prefix = {},
                              std::string_view suffix = {});
std::string remove_empty_lines(std::string_view text);
std::string remove_duplicate_lines(std::string_view text, bool case_sensitive = true);
std::string sort_lines(std::string_view text, bool reverse = false, bool natural = false);
std::string randomize_lines(std::string_view text);
std::string reverse_lines(std::string_view text);
std::string merge_lines(std::string_view text, std::string_view separator = " ");
std::string split_text(std::string_view text, std::string_view delimiter = ",");
// The entries a pattern and a replacement template come from, where a
// refusal of either points; without them it points at no entry.
struct PatternEntries {
  std::string_view pattern;
  std::string_view replacement = {};
};
// With `use_regex`, these two refuse a pattern that doesn't compile
// (RefusalKind::InvalidPattern), and search_replace a replacement template
// that isn't valid for the pattern (InvalidReplacement).
std::string search_replace(std::string_view text, std::string_view search,
                           std::string_view replace, bool use_regex = false, PatternEntries entries = {});
std::string remove_lines_containing(std::string_view text, std::string_view pattern,
                                    bool use_regex = false);
std::string word_list_to_phrase(std::string_view text, std::string_view separator = " ");

// The work on pieces of lines, for the operations whose options choose it.
std::unique_ptr<PieceWork> prefix_suffix_work(std::string_view prefix, std::string_view suffix);
// Each non-blank line trimmed, joined by `separator`.
std::unique_ptr<PieceWork> stripped_lines_work(std::string_view separator);
// Refuses a regular expression that doesn't compile.
std::unique_ptr<PieceWork> lines_without_work(std::string_view pattern, bool use_regex, PatternEntries entries = {});
// Sorting past the memory limit, in runs merged at the end; the whole-text
// runner is sort_lines, the same work without runs.
std::unique_ptr<PieceWork> sort_lines_work(bool reverse, bool natural, const WorkLimits& limits);

// How the operations without options that run line by line do it, by kind.
// RemoveDuplicateLines sorts past the memory limit, as sort_lines_work does;
// its whole-text runner is remove_duplicate_lines, the same work without runs.
enum class Streamed { RemoveDuplicateLines, RemoveEmptyLines, MergeLines };
const Streaming& streaming(Streamed form);

}  // namespace gw::basic
