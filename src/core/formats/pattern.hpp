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

  // Calls `on_match(begin, end, expansion)` for the matches from byte `from`
  // on, in the order and by the empty-match rule of replace_all, each with
  // what replace_all would put in its place, until it returns false. The
  // whole subject is the context, so that look-behind and anchors see what
  // stands before `from`. Throws PatternError as replace_all does. A subject
  // that a walk of this Regex has gone over whole before (`checked`) is not
  // checked for valid UTF-8 again, so that one replacement late in a big
  // text costs what its match costs.
  void for_each_replacement(std::string_view subject, std::string_view replacement, std::size_t from,
                            const std::function<bool(std::size_t, std::size_t, std::string_view)>& on_match,
                            bool checked = false) const;

  std::size_t group_count() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gw
