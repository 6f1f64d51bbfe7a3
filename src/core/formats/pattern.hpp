// Regular expressions in the application's pattern dialect, on PCRE2.
//
// The dialect: groups, named groups (?P<name>...) and (?P=name), numbered
// back-references \1..\99, look-around, alternation, greedy and lazy
// quantifiers including {,n}; inline flags (?i)(?m)(?s)(?x)(?a) only at the
// very start, scoped (?i:...); \d = Nd, \w = L, N or "_", \s = exactly
// is_space, \b \B by that \w; ^ start of text, $ end or before a final LF,
// . anything but LF; \A, \Z (very end only); escapes \xhh \uhhhh \Uhhhhhhhh
// \N{NAME} \0 \ooo \a \f \n \r \t \v and a backslash before punctuation.
// Any other backslash before an ASCII letter is an error. Also accepted,
// being common backtracking syntax: comments (?#...), conditionals
// (?(1)yes|no) and (?(name)yes|no), atomic groups (?>...) and possessive
// quantifiers. Replacement templates follow the rules of Search & Replace.
//
// A Regex may be used from several threads at once.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/failure.hpp"

namespace gw {

// The pattern or the replacement template is not valid. The message is one
// line: what is wrong, then " at position " and the code point it is at.
class PatternError : public std::runtime_error {
 public:
  PatternError(const std::string& message, std::size_t offset) : std::runtime_error(message), offset_(offset) {}
  // The byte of the pattern or template where it is wrong.
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

// Matching ran past the engine's match or depth limit. This is a Failure:
// it takes the processing cycle's failure path instead of hanging.
class PatternLimitExceeded : public Failure {
 public:
  using Failure::Failure;
};

class Regex {
 public:
  // Throws PatternError when the pattern is not valid in the dialect.
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Whether the pattern matches anywhere in `subject`. Matching throws
  // PatternLimitExceeded past the engine's limits, and Failure for a subject
  // that holds a lone surrogate (the engine cannot represent one).
  bool search(std::string_view subject) const;

  // Every match from left to right without overlap (empty matches as the
  // dialect says) replaced by the expansion of `replacement`. Throws
  // PatternError when the template is not valid for this pattern.
  std::string replace_all(std::string_view subject, std::string_view replacement) const;

  // Calls `on_match(begin, end)` with the byte offsets of every match, in the
  // order and by the empty-match rule of replace_all.
  void for_each_match(std::string_view subject,
                      const std::function<void(std::size_t, std::size_t)>& on_match) const;

  std::size_t group_count() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gw
