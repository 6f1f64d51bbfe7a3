// Special tools: stripping nonspacing marks, checking bracket balance,
// comparing two texts line by line, keeping palindromic lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::special {

struct BracketReport {
  bool balanced = true;             // no errors
  std::vector<std::string> errors;  // the walk's findings in text order, then unmatched openings
};

std::string remove_diacritics(std::string_view text);
BracketReport check_bracket_balance(std::string_view text);
std::string diff_text(std::string_view text1, std::string_view text2);
std::string filter_palindromic_lines(std::string_view text);

inline constexpr std::string_view kDiffSeparator = "--- SEPARATOR ---";

// The full lower-case mapping of a non-ASCII character when that mapping holds
// an ASCII character (U+0130 and U+212A), else nothing. Lets code that only
// cares about the ASCII part of a lower-cased text skip the case mapping.
std::optional<std::string_view> lower_with_ascii(char32_t c);

// How the operations that run line by line do it, by kind; the whole-text
// functions above run the same forms.
enum class Streamed { RemoveDiacritics, FilterPalindromes };
const Streaming& streaming(Streamed form);

// The findings of check_bracket_balance straight into one output, in its
// order, each after a line feed; whether there were any.
bool append_bracket_findings(std::string& out, std::string_view text);

}  // namespace gw::special
