// Finding a text in a box's text: the needle as typed, or a pattern in the
// application's dialect, with or without case, as a whole word or not.
// It knows no widget, so that it runs on a pool thread over a text of any
// size, and the find bar, the replace row and their tests share its rules.
//
// The rules, for a needle that is not a pattern:
// - Without "Match case", both sides are compared after full Unicode case
//   folding, without language-specific rules: "STRASSE" finds "straße",
//   "I" finds "i" but neither "ı" (dotless) nor "İ" (which folds to "i"
//   and a combining dot, so that only "i̇" finds it). A match covers whole
//   characters: "s" does not find half of "ß".
// - No normalisation: "é" (one code point) does not find "e" followed by a
//   combining acute, and a match never ends between a character and the
//   combining marks after it ("e" does not find the "e" of "é" written in
//   two code points).
// - "Whole word": the characters on either side of the match, combining
//   marks passed over, are not word characters (letters, digits, "_": the
//   patterns' \w).
// A pattern follows the dialect, its case too ("Match case" off adds the
// dialect's (?i), which folds one character to one); empty matches are
// passed over, since there is nothing to show or replace, and "Whole word"
// keeps the matches that stand as words by the rule above.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/formats/pattern.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

struct FindOptions {
  bool match_case = false;
  bool whole_word = false;
  bool pattern = false;
  friend bool operator==(const FindOptions&, const FindOptions&) = default;
};

// A text to search, with the one stretch a pattern needs (a view of the
// store while it is one already, else a copy).
struct SearchedText {
  explicit SearchedText(TextStore text, bool needs_flat);
  TextStore store;
  std::optional<TextStore::Flat> flat;
};

class TextFinder {
 public:
  // Throws PatternError for a pattern that is not valid in the dialect.
  TextFinder(std::string needle, FindOptions options);
  ~TextFinder();

  const FindOptions& options() const { return options_; }
  bool finds_nothing() const { return needle_.empty(); }

  // Calls on_match(begin, end) for the matches from left to right without
  // overlap, until it returns false. Sees the stop flag of the current job
  // and publishes its progress; Failure for a pattern past the engine's
  // limits or a text it can't take.
  void find(const SearchedText& text, const std::function<bool(std::size_t, std::size_t)>& on_match) const;

  // What replaces the match [begin, end): `replacement` itself, or for a
  // pattern the template expanded with the match's groups. Nothing when no
  // match starts at `begin` any more. `text` is one that find() went over
  // (the engine checked it then). Throws PatternError for a bad template.
  std::optional<std::string> replacement_of(const SearchedText& text, std::size_t begin, std::size_t end,
                                            std::string_view replacement) const;

  // The text from the first match to the end of the last with every match
  // replaced, as one store, and where it goes; nothing without matches.
  // At most `limit` matches are replaced, counted as find() counts them.
  struct Replaced {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t count = 0;
    TextStore text;
  };
  std::optional<Replaced> replace_all(const SearchedText& text, std::string_view replacement) const;

  // The bytes of the text around a match a plain search needs for its
  // whole-word and combining-mark checks are taken from the store.
  static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

 private:
  void find_plain(const TextStore& store, const std::function<bool(std::size_t, std::size_t)>& on_match) const;
  void find_pattern(const SearchedText& text, const std::function<bool(std::size_t, std::size_t)>& on_match) const;
  bool stands_as_word(const TextStore& store, std::size_t begin, std::size_t end) const;
  bool keeps_marks_whole(const TextStore& store, std::size_t end) const;

  std::string needle_;  // folded when the case does not matter
  FindOptions options_;
  std::unique_ptr<Regex> regex_;
};

// Full case folding of `text`, as the finder compares.
std::string fold_case(std::string_view text);

}  // namespace gw::app
