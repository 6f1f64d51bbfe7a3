/*
 * Finds and replaces a needle in a text, either as plain text or as a regular expression. Plain
 * searches go through the store chunk by chunk, folding the case of each chunk unless case must
 * match; patterns run over the flat copy in SearchedText. Each match goes to a callback by its
 * byte offsets in the original text, and the callback returns false to stop. replace_all() builds
 * on the same searches and gives back one edit that covers all the matches.
 */
#include "app/workspace/text_finder.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::app {

namespace {

bool is_mark(char32_t c) {
  using unicode::Category;
  const Category k = unicode::general_category(c);
  return k == Category::Mn || k == Category::Mc || k == Category::Me;
}

}  // namespace

// The loop has no step of its own: next_code_point() moves `i` past the character it reads. The
// result may differ in length from the text, so offsets in it are not offsets in the text.
std::string fold_case(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) unicode::append_fold(out, next_code_point(text, i));
  return out;
}

// The flat copy is made only on request, but the pattern searches read it unchecked: a text meant
// for a pattern needs `needs_flat` true.
SearchedText::SearchedText(TextStore text, bool needs_flat) : store(std::move(text)) {
  if (needs_flat) flat.emplace(store);
}

// A plain needle is folded once here, to be compared with folded text later. An empty pattern
// leaves `regex_` null, so whatever uses `regex_` has to rule out an empty needle first.
TextFinder::TextFinder(std::string needle, FindOptions options) : options_(options) {
  if (options_.pattern) {
    if (!needle.empty()) regex_ = std::make_unique<Regex>((options_.match_case ? "" : "(?i)") + needle);
    needle_ = std::move(needle);
  } else {
    needle_ = options_.match_case ? std::move(needle) : fold_case(needle);
  }
}

TextFinder::~TextFinder() = default;

// Looks outwards from both ends of the match. Combining marks are stepped over, as they belong to
// the character before them, and the first other character decides: "cat" is refused in "cats" but
// accepted in "cat,". The start or end of the text counts as a word's edge.
bool TextFinder::stands_as_word(const TextStore& store, std::size_t begin, std::size_t end) const {
  if (!options_.whole_word) return true;
  for (std::size_t p = begin; p > 0;) {
    p = store.prev_boundary(p);
    const char32_t c = store.code_point(p);
    if (is_mark(c)) continue;
    if (unicode::is_word_char(c)) return false;
    break;
  }
  for (std::size_t p = end; p < store.size(); p = store.next_boundary(p)) {
    const char32_t c = store.code_point(p);
    if (is_mark(c)) continue;
    if (unicode::is_word_char(c)) return false;
    break;
  }
  return true;
}

// A match that ends right before a combining mark would cut a character in two: "e" must not find
// the base letter of an "e" followed by a combining accent.
bool TextFinder::keeps_marks_whole(const TextStore& store, std::size_t end) const {
  return end >= store.size() || !is_mark(store.code_point(end));
}

void TextFinder::find(const SearchedText& text, const std::function<bool(std::size_t, std::size_t)>& on_match) const {
  if (needle_.empty()) return;
  if (options_.pattern) {
    find_pattern(text, on_match);
  } else {
    find_plain(text.store, on_match);
  }
}

void TextFinder::find_plain(const TextStore& store,
                            const std::function<bool(std::size_t, std::size_t)>& on_match) const {
  const std::size_t n = store.size();
  // A match that starts in one chunk may end in the next: each chunk is
  // searched with as much of the next as the longest match can take (a
  // character folds to one byte at least and is four at most).
  const std::size_t overlap = (options_.match_case ? needle_.size() : 4 * needle_.size()) + 8;
  Pass pass(n);
  std::string subject;
  std::string folded;
  std::vector<std::uint32_t> origin;  // the subject offset each folded byte comes from
  std::size_t own = 0;                // matches starting in [own, own_end) are this chunk's
  std::size_t resume = 0;             // the end of the last match: matches do not overlap
  const auto accept = [&](std::size_t begin, std::size_t end) {
    if (!keeps_marks_whole(store, end) || !stands_as_word(store, begin, end)) return false;
    resume = end;
    return true;
  };
  while (own < n) {
    std::size_t own_end = store.floor_boundary(std::min(n, own + kChunkBytes));
    // A chunk always takes in at least one character, or the loop would not move on.
    if (own_end <= own) own_end = store.next_boundary(own);
    // The last match may reach into this chunk, or even past it, in which case nothing is left to
    // search here.
    const std::size_t from = std::max(own, resume);
    const std::size_t to = std::min(n, own_end + overlap) < n ? store.floor_boundary(own_end + overlap) : n;
    if (from < own_end) {
      // Into the same buffer each time: fresh memory is slow to touch.
      subject.clear();
      store.visit(from, to, [&](std::string_view bytes) { subject.append(bytes); });
      if (options_.match_case) {
        for (std::size_t k = subject.find(needle_); k != std::string::npos; k = subject.find(needle_, k)) {
          const std::size_t begin = from + k, end = begin + needle_.size();
          // It starts in the next chunk, which will find it itself; reporting it here too would
          // give it twice.
          if (begin >= own_end) break;
          if (accept(begin, end)) {
            if (!on_match(begin, end)) return;
            k += needle_.size();
          } else {
            // A refused match moves on by one byte only, since a good one may overlap it.
            k += 1;
          }
        }
      } else {
        folded.clear();
        origin.clear();
        for (std::size_t i = 0; i < subject.size();) {
          const std::size_t at = i;
          const auto b = static_cast<unsigned char>(subject[i]);
          if (b < 0x80) {
            folded.push_back(static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b));
            ++i;
          } else {
            unicode::append_fold(folded, next_code_point(subject, i));
          }
          // Fills in the offset for just the bytes this character added. With "aß" folded to
          // "ass", `origin` becomes 0, 1, 1.
          origin.resize(folded.size(), static_cast<std::uint32_t>(at));
        }
        // Whether a folded offset lies between two characters of the subject. In "ass" from "aß",
        // offset 2 does not, as both its neighbours come from offset 1, so "s" is refused there
        // while "ss" is found.
        const auto starts_character = [&](std::size_t f) { return f == 0 || f == folded.size() || origin[f] != origin[f - 1]; };
        for (std::size_t f = folded.find(needle_); f != std::string::npos; f = folded.find(needle_, f)) {
          const std::size_t fe = f + needle_.size();
          const std::size_t begin = from + origin[f];
          if (begin >= own_end) break;
          // Only whole characters: "s" does not find half of "ß".
          if (starts_character(f) && starts_character(fe)) {
            // A match at the very end of the folded text has no `origin` entry after it; it ends
            // where the subject does.
            const std::size_t end = fe == folded.size() ? to : from + origin[fe];
            if (accept(begin, end)) {
              if (!on_match(begin, end)) return;
              f = fe;
              continue;
            }
          }
          f += 1;
        }
      }
    }
    own = own_end;
    pass.at(own);
  }
}

void TextFinder::find_pattern(const SearchedText& text,
                              const std::function<bool(std::size_t, std::size_t)>& on_match) const {
  const std::string_view subject = text.flat->text();
  regex_->for_each_replacement(subject, {}, 0, [&](std::size_t begin, std::size_t end, std::string_view) {
    // Returning true passes over this match and goes on with the next; an empty one has nothing to
    // show or select.
    if (begin == end || !stands_as_word(text.store, begin, end)) return true;
    return on_match(begin, end);
  });
}

// Expands the replacement for the match at [begin, end) by running the pattern again from `begin`.
// The first match that isn't empty settles it: if its range is a different one, the result is
// nothing.
std::optional<std::string> TextFinder::replacement_of(const SearchedText& text, std::size_t begin, std::size_t end,
                                                      std::string_view replacement) const {
  if (!options_.pattern) return std::string(replacement);
  std::optional<std::string> found;
  // The search went over the text whole: it is valid for the engine.
  regex_->for_each_replacement(
      text.flat->text(), replacement, begin,
      [&](std::size_t b, std::size_t e, std::string_view expansion) {
        if (b == e) return true;
        if (b == begin && e == end) found = std::string(expansion);
        return false;
      },
      true);
  return found;
}

// Builds a single replacement running from the start of the first match to the end of the last,
// with the text between matches copied over. Replacing "-" by "+" in "a-b-c" gives the range 1 to
// 4, a count of 2 and the text "+b+". Nothing is returned when there is no match.
std::optional<TextFinder::Replaced> TextFinder::replace_all(const SearchedText& text,
                                                            std::string_view replacement) const {
  std::string out;
  std::optional<std::size_t> first;
  std::size_t copied = 0;
  std::size_t count = 0;
  const auto take = [&](std::size_t begin, std::size_t end, std::string_view expansion) {
    if (!first) {
      first = begin;
    } else {
      text.store.visit(copied, begin, [&](std::string_view bytes) { out.append(bytes); });
    }
    out.append(expansion);
    copied = end;
    ++count;
  };
  if (options_.pattern) {
    // `regex_` is null for an empty pattern. The plain branch needs no such test, as find() makes
    // its own.
    if (needle_.empty()) return std::nullopt;
    regex_->for_each_replacement(text.flat->text(), replacement, 0,
                                 [&](std::size_t begin, std::size_t end, std::string_view expansion) {
                                   if (begin != end && stands_as_word(text.store, begin, end))
                                     take(begin, end, expansion);
                                   return true;
                                 });
  } else {
    find(text, [&](std::size_t begin, std::size_t end) {
      take(begin, end, replacement);
      return true;
    });
  }
  if (!first) return std::nullopt;
  return Replaced{*first, copied, count, TextStore(std::move(out))};
}

}  // namespace gw::app
