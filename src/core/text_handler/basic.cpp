/*
 * Line-oriented text operations: wrapping, filtering, deduplicating, sorting, shuffling, splitting
 * and replacing, with adapters that read the options and call them. Several of them cut the input
 * into views of the caller's text, reorder or filter those views, and copy the bytes only when the
 * result is joined. Sorting has two routes: byte order packs the start of each line into an
 * integer for a radix sort, while natural order builds keys of text pieces and digit runs for a
 * stable comparison sort. Long loops report their position or look at a stop flag as they go.
 */
#include "core/text_handler/basic.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <unordered_set>
#include <vector>

#include "core/failure.hpp"
#include "core/integer.hpp"
#include "core/job.hpp"
#include "core/pattern.hpp"
#include "core/text.hpp"
#include "core/unicode.hpp"

namespace gw::basic {

namespace {

// Lines that are not blank, stripped, joined with `separator`.
std::string join_stripped_lines(std::string_view text, std::string_view separator) {
  std::string out;
  out.reserve(text.size());
  bool first = true;
  for_each_line(text, [&](std::string_view line) {
    std::string_view stripped = strip_ws(line);
    if (stripped.empty()) return;
    if (!first) out.append(separator);
    first = false;
    out.append(stripped);
  });
  return out;
}

// Natural-order key: text pieces (lower-cased) alternating with runs of ASCII
// digits, compared by value. A run's value is compared as its digits without
// leading zeros: first by length, then digit by digit.
struct NaturalKey {
  std::vector<std::string_view> elements;  // even: text piece, odd: digit run
};

// Builds keys whose views point either into the line itself or into `store_`, so both this object
// and the text must outlive the keys.
class NaturalKeys {
 public:
  // Splits at each change between digits and other bytes. The loop pushes a text piece first and
  // ends after one, even an empty one, so digit runs sit at odd indexes: "a10" gives "a", "10", ""
  // and "7b" gives "", "7", "b".
  NaturalKey make(std::string_view line) {
    NaturalKey key;
    std::size_t i = 0, piece_start = 0;
    while (true) {
      while (i < line.size() && !(line[i] >= '0' && line[i] <= '9')) ++i;
      key.elements.push_back(lowered(line.substr(piece_start, i - piece_start)));
      if (i == line.size()) break;
      std::size_t run_start = i;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
      std::string_view run = line.substr(run_start, i - run_start);
      if (run.size() > kMaxDecimalDigits) throw DigitLimitExceeded();
      std::size_t z = run.find_first_not_of('0');
      // A run of zeros alone becomes an empty view, which is shorter than any other value and so
      // sorts first; "0" and "000" are equal.
      key.elements.push_back(z == std::string_view::npos ? std::string_view() : run.substr(z));
      piece_start = i;
    }
    return key;
  }

 private:
  std::string_view lowered(std::string_view piece) {
    bool plain = true;
    // Pieces without capitals or non-ASCII bytes are returned as they are, without a copy; the
    // others go through the Unicode conversion.
    for (char c : piece)
      if ((c >= 'A' && c <= 'Z') || (c & 0x80)) {
        plain = false;
        break;
      }
    if (plain) return piece;
    store_.push_back(unicode::to_lower(piece));
    return store_.back();
  }
  // A deque, since push_back leaves its earlier strings where they are; a vector would move them
  // when it grows and break the views already handed out.
  std::deque<std::string> store_;
};

// Lines are slices of one text, so their addresses give their input order:
// breaking ties by address makes an unstable sort stable.
struct PrefixedLine {
  std::uint64_t prefix;
  std::string_view line;
};

// With equal prefixes, two lines longer than eight bytes differ only from the ninth byte on. A
// shorter line has zeros as padding in its prefix, so "a" and "a" followed by a zero byte share
// one; the full comparison tells them apart, and substr(8) on a line under eight bytes would
// throw.
int compare_prefixed(const PrefixedLine& a, const PrefixedLine& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  if (a.line.size() <= 8 || b.line.size() <= 8) return a.line.compare(b.line);
  return a.line.substr(8).compare(b.line.substr(8));
}

// Items between two looks at the stop flag in the passes of the radix sort.
constexpr std::size_t kSortBlock = std::size_t{1} << 16;

// Calls visit(item) for each item, checking for a stop between blocks.
template <typename Item, typename Visit>
void each_in_blocks(const std::vector<Item>& items, Visit visit) {
  for (std::size_t start = 0; start < items.size(); start += kSortBlock) {
    check_stop();
    const std::size_t end = std::min(items.size(), start + kSortBlock);
    for (std::size_t k = start; k < end; ++k) visit(items[k]);
  }
}

// Stable LSD radix sort on the prefixes (descending: on their complements),
// then each run of equal prefixes ordered by the rest of the line.
void sort_prefixed(std::vector<PrefixedLine>& items, bool reverse) {
  const std::size_t n = items.size();
  // One table per byte of the key, all filled in a single pass; the counts do not depend on the
  // order of the items, so they still hold after earlier digits have moved them.
  std::vector<std::array<std::size_t, 256>> counts(8);
  for (auto& c : counts) c.fill(0);
  // Complementing the key turns ascending into descending while the passes stay stable; reversing
  // the finished list would also reverse equal items.
  const std::uint64_t flip = reverse ? ~std::uint64_t{0} : 0;
  each_in_blocks(items, [&](const PrefixedLine& item) {
    std::uint64_t key = item.prefix ^ flip;
    for (int d = 0; d < 8; ++d) ++counts[d][(key >> (8 * d)) & 0xFF];
  });
  std::vector<PrefixedLine> buffer(n);
  for (int d = 0; d < 8; ++d) {
    auto& count = counts[d];
    // An empty list stops here as well: n is 0 and so is each count.
    if (std::find(count.begin(), count.end(), n) != count.end()) continue;  // one bucket: nothing moves
    std::size_t sum = 0;
    // Turns counts into start positions: 2, 0, 3 become 0, 2, 2, and each item placed then moves
    // its bucket's position on by one.
    for (auto& c : count) sum += std::exchange(c, sum);
    each_in_blocks(items, [&](const PrefixedLine& item) {
      buffer[count[((item.prefix ^ flip) >> (8 * d)) & 0xFF]++] = item;
    });
    items.swap(buffer);
  }
  const auto less = [reverse](const PrefixedLine& a, const PrefixedLine& b) {
    int c = compare_prefixed(a, b);
    if (c != 0) return reverse ? c > 0 : c < 0;
    return a.line.data() < b.line.data();
  };
  with_stop_checks(less, [&](auto compare) {
    Pass pass = Pass::quiet(kSortBlock);
    for (std::size_t start = 0; start < n;) {
      pass.at(start);
      std::size_t end = start + 1;
      while (end < n && items[end].prefix == items[start].prefix) ++end;
      if (end - start > 1) std::sort(items.begin() + start, items.begin() + end, compare);
      start = end;
    }
  });
}

// Packs up to eight bytes with the first one in the top position, so integer order follows byte
// order: "ab" becomes 0x6162000000000000. The cast to unsigned char keeps bytes from 0x80 up from
// being sign-extended over their neighbours.
std::uint64_t prefix_key(std::string_view line) {
  std::uint64_t key = 0;
  std::size_t n = std::min<std::size_t>(line.size(), 8);
  for (std::size_t k = 0; k < n; ++k) key |= std::uint64_t(static_cast<unsigned char>(line[k])) << (56 - 8 * k);
  return key;
}

// Digit runs of different length are decided by length, as leading zeros are already gone:
// "file10" follows "file9" because "10" is longer than "9". If the shared elements are all equal,
// the key with fewer elements comes first.
int compare_natural(const NaturalKey& a, const NaturalKey& b) {
  std::size_t n = std::min(a.elements.size(), b.elements.size());
  for (std::size_t k = 0; k < n; ++k) {
    std::string_view x = a.elements[k], y = b.elements[k];
    int c;
    if (k % 2 == 1 && x.size() != y.size()) {
      c = x.size() < y.size() ? -1 : 1;
    } else {
      c = x.compare(y);
    }
    if (c != 0) return c;
  }
  if (a.elements.size() == b.elements.size()) return 0;
  return a.elements.size() < b.elements.size() ? -1 : 1;
}

}  // namespace

std::string add_prefix_suffix(std::string_view text, std::string_view prefix,
                              std::string_view suffix) {
  auto lines = split_lines(text);
  std::string out;
  out.reserve(text.size() + lines.size() * (prefix.size() + suffix.size()));
  Pass pass(text.size(), kLineStride);
  bool first = true;
  for (std::string_view line : lines) {
    pass.at(static_cast<std::size_t>(line.data() - text.data()));
    if (!first) out.push_back('\n');
    first = false;
    out.append(prefix);
    out.append(line);
    out.append(suffix);
  }
  return out;
}

std::string remove_empty_lines(std::string_view text) {
  return filter_lines(text, [](std::string_view line) { return !is_blank(line); });
}

// Keeps the first occurrence of each line in its own spelling; the lower-cased copy serves only as
// the key in `seen`.
std::string remove_duplicate_lines(std::string_view text, bool case_sensitive) {
  auto lines = split_lines(text);
  std::unordered_set<std::string_view> seen;
  seen.reserve(lines.size());
  std::deque<std::string> lowered;
  std::vector<std::string_view> kept;
  kept.reserve(lines.size());
  Pass pass(text.size(), kLineStride);
  for (std::string_view line : lines) {
    pass.at(static_cast<std::size_t>(line.data() - text.data()));
    std::string_view value = line;
    if (!case_sensitive) {
      lowered.push_back(unicode::to_lower(line));
      value = lowered.back();
    }
    if (seen.insert(value).second) kept.push_back(line);
  }
  return join_lines(kept);
}

std::string sort_lines(std::string_view text, bool reverse, bool natural) {
  auto lines = split_lines(text);
  if (!natural) {
    // Byte order is code point order in UTF-8. The first eight bytes, packed
    // big-endian, decide most comparisons without touching the lines.
    // A sort's progress can't be told: every step only checks for a stop.
    std::vector<PrefixedLine> keyed;
    keyed.reserve(lines.size());
    each_in_blocks(lines, [&](std::string_view line) { keyed.push_back({prefix_key(line), line}); });
    sort_prefixed(keyed, reverse);
    for (std::size_t k = 0; k < keyed.size(); ++k) lines[k] = keyed[k].line;
    return join_lines(lines);
  }
  NaturalKeys maker;
  std::vector<std::pair<NaturalKey, std::string_view>> keyed;
  keyed.reserve(lines.size());
  Pass pass = Pass::quiet(kLineStride);
  for (std::string_view line : lines) {
    pass.at(static_cast<std::size_t>(line.data() - text.data()));
    keyed.emplace_back(maker.make(line), line);
  }
  // Lines such as "a01" and "a1" have equal keys, so the stable sort is what keeps them in input
  // order, reversed or not.
  with_stop_checks(
      [reverse](const auto& a, const auto& b) {
        int c = compare_natural(a.first, b.first);
        return reverse ? c > 0 : c < 0;
      },
      [&](auto compare) { std::stable_sort(keyed.begin(), keyed.end(), compare); });
  for (std::size_t k = 0; k < keyed.size(); ++k) lines[k] = keyed[k].second;
  return join_lines(lines);
}

std::string randomize_lines(std::string_view text) {
  auto lines = split_lines(text);
  auto& gen = random_generator();
  // Fisher-Yates, drawing each position uniformly; each swap may touch
  // memory far away, so a look at the stop flag every few thousand.
  StopPoll poll;
  for (std::size_t i = lines.size(); i > 1; --i) {
    poll.tick();
    // The range includes i - 1, so a line may stay where it is; leaving it out would make some
    // orders impossible.
    std::uniform_int_distribution<std::size_t> pick(0, i - 1);
    std::swap(lines[i - 1], lines[pick(gen)]);
  }
  return join_lines(lines);
}

std::string reverse_lines(std::string_view text) {
  auto lines = split_lines(text);
  std::reverse(lines.begin(), lines.end());
  return join_lines(lines);
}

std::string merge_lines(std::string_view text, std::string_view separator) {
  return join_stripped_lines(text, separator);
}

std::string word_list_to_phrase(std::string_view text, std::string_view separator) {
  return join_stripped_lines(text, separator);
}

std::string split_text(std::string_view text, std::string_view delimiter) {
  // An empty delimiter would be found at `start` each time and never move it on, so the loop below
  // would not end.
  if (delimiter.empty()) throw Failure("Empty delimiter");
  std::string out;
  out.reserve(text.size());
  Pass pass(text.size());
  std::size_t start = 0;
  while (true) {
    pass.at(start);
    std::size_t hit = text.find(delimiter, start);
    // Each piece is stripped, but empty ones stay as empty lines: "a, b,,c" at "," gives "a", "b",
    // "" and "c" on four lines.
    std::string_view piece = text.substr(start, hit == std::string_view::npos ? hit : hit - start);
    out.append(strip_ws(piece));
    if (hit == std::string_view::npos) break;
    out.push_back('\n');
    start = hit + delimiter.size();
  }
  return out;
}

std::string search_replace(std::string_view text, std::string_view search,
                           std::string_view replace, bool use_regex) {
  if (use_regex) {
    try {
      return Regex(search).replace_all(text, replace);
    } catch (const PatternError&) {
      return std::string(text);
    }
  }
  std::string out;
  if (search.empty()) {
    // An empty search matches before every character and at the end.
    std::size_t n = count_code_points(text);
    out.reserve(text.size() + (n + 1) * replace.size());
    out.append(replace);
    Pass pass(text.size(), 64u << 10);  // the output may be far larger than the text
    // "ab" with "-" gives "-a-b-"; stepping by code point keeps the replacement from landing
    // inside a multi-byte character.
    for (std::size_t i = 0; i < text.size();) {
      pass.at(i);
      std::size_t start = i;
      next_code_point(text, i);
      out.append(text.substr(start, i - start));
      out.append(replace);
    }
    return out;
  }
  out.reserve(text.size());
  Pass pass(text.size());
  std::size_t start = 0;
  while (true) {
    pass.at(start);
    std::size_t hit = text.find(search, start);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(start, hit - start));
    out.append(replace);
    // Goes on behind the match in the input, so matches do not overlap and inserted text is not
    // searched again: "aa" to "b" in "aaa" gives "ba".
    start = hit + search.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string remove_lines_containing(std::string_view text, std::string_view pattern,
                                    bool use_regex) {
  if (!use_regex) {
    return filter_lines(text, [&](std::string_view line) {
      // An empty pattern is found in each line and would remove them all;
      // run_remove_lines_containing returns before that.
      return line.find(pattern) == std::string_view::npos;
    });
  }
  std::optional<Regex> regex;
  try {
    regex.emplace(pattern);
  } catch (const PatternError&) {
    return std::string(text);
  }
  return filter_lines(text, [&](std::string_view line) { return !regex->search(line); });
}

std::string run_add_prefix_suffix(std::string_view input, const Options& o) {
  return add_prefix_suffix(input, o.text_or("prefix_entry", ""), o.text_or("suffix_entry", ""));
}

std::string run_remove_empty_lines(std::string_view input, const Options&) {
  return remove_empty_lines(input);
}

std::string run_remove_duplicate_lines(std::string_view input, const Options&) {
  return remove_duplicate_lines(input, true);
}

std::string run_sort_lines(std::string_view input, const Options& o) {
  return sort_lines(input, o.flag("reverse_var", false), o.flag("natural_var", false));
}

std::string run_randomize_lines(std::string_view input, const Options&) {
  return randomize_lines(input);
}

std::string run_reverse_lines(std::string_view input, const Options&) {
  return reverse_lines(input);
}

std::string run_merge_lines(std::string_view input, const Options&) { return merge_lines(input, " "); }

std::string run_split_text(std::string_view input, const Options& o) {
  std::string_view delimiter = o.text_or("delimiter_entry", "");
  return split_text(input, delimiter.empty() ? std::string_view(",") : delimiter);
}

std::string run_search_replace(std::string_view input, const Options& o) {
  auto search = o.text("search_entry");
  auto replace = o.text("replace_entry");
  // Only a missing entry returns the input as it is; an empty search without regex goes on and
  // inserts the replacement between characters.
  if (!search || !replace) return std::string(input);
  return search_replace(input, *search, *replace, o.flag("regex_var", false));
}

std::string run_remove_lines_containing(std::string_view input, const Options& o) {
  std::string_view pattern = o.text_or("remove_pattern_entry", "");
  if (pattern.empty()) return std::string(input);
  return remove_lines_containing(input, pattern, o.flag("remove_regex_var", false));
}

std::string run_word_list_to_phrase(std::string_view input, const Options& o) {
  return word_list_to_phrase(input, o.text_or("separator_entry", " "));
}

}  // namespace gw::basic
