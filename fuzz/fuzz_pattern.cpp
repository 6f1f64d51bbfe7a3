// The pattern dialect: translation of a pattern, parsing of a replacement
// template, and matching, with the engine's limits in force.
//
// Input: the pattern up to the first LF, the template up to the second, and
// the subject after it (entries hold one line; a subject holds any text).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/failure.hpp"
#include "core/formats/pattern.hpp"
#include "fuzz_support.hpp"

namespace {

std::string_view take_line(std::string_view& rest) {
  const std::size_t lf = rest.find('\n');
  const std::string_view line = rest.substr(0, lf);
  rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
  return line;
}

// A pattern's or template's error is shown on one line, whatever it quotes.
void require_one_line(const gw::PatternError& e) {
  const std::string_view message = e.what();
  fuzz::require(message.find_first_of("\r\n") == std::string_view::npos &&
                    message.find("\u2028") == std::string_view::npos &&
                    message.find("\u2029") == std::string_view::npos,
                "a pattern error of more than one line");
}

bool at_boundary(std::string_view s, std::size_t i) {
  return i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::program_text(data, size);
  std::string_view rest = text;
  const std::string_view pattern = take_line(rest);
  const std::string_view replacement = take_line(rest);
  const std::string_view subject = rest;

  std::optional<gw::Regex> regex;
  try {
    regex.emplace(pattern);
  } catch (const gw::PatternError& e) {
    require_one_line(e);
    return 0;
  }
  // PatternLimitExceeded, and a subject with a lone surrogate, are Failures:
  // the cycle's failure path, not a fault.
  try {
    const bool found = regex->search(subject);
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    regex->for_each_match(subject, [&](std::size_t begin, std::size_t end) {
      fuzz::require(begin <= end && end <= subject.size(), "a match outside the subject");
      fuzz::require(matches.empty() || begin >= matches.back().second, "matches overlap or go back");
      fuzz::require(at_boundary(subject, begin) && at_boundary(subject, end),
                    "a match that cuts a character");
      matches.emplace_back(begin, end);
    });
    fuzz::require(found == !matches.empty(), "search and the list of matches disagree");

    std::size_t matched = 0;
    for (const auto& [begin, end] : matches) matched += end - begin;
    fuzz::require(regex->replace_all(subject, "").size() == subject.size() - matched,
                  "removing the matches removed something else");
    fuzz::require(regex->replace_all(subject, "\\g<0>") == subject,
                  "replacing each match by itself changed the text");
    try {
      fuzz::require(fuzz::is_program_text(regex->replace_all(subject, replacement)),
                    "a replacement that is not well-formed text");
    } catch (const gw::PatternError& e) {
      // An invalid template for this pattern.
      require_one_line(e);
    }
  } catch (const gw::Failure&) {
  }
  return 0;
}
