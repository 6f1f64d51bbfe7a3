#include "core/operations/basic.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

#include "core/failure.hpp"
#include "core/formats/integer.hpp"
#include "core/job.hpp"
#include "core/formats/pattern.hpp"
#include "core/operations/external_sort.hpp"
#include "core/operations/refusal.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::basic {

namespace {

// Lines are slices of one text, so their addresses give their input order:
// breaking ties by address makes an unstable sort stable.
struct PrefixedLine {
  std::uint64_t prefix;
  std::string_view line;
};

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
// then each run of equal prefixes ordered by the rest of the line; equal
// lines keep their input order, which `earlier` tells.
template <typename Earlier>
void sort_prefixed(std::vector<PrefixedLine>& items, bool reverse, Earlier earlier) {
  const std::size_t n = items.size();
  std::vector<std::array<std::size_t, 256>> counts(8);
  for (auto& c : counts) c.fill(0);
  const std::uint64_t flip = reverse ? ~std::uint64_t{0} : 0;
  each_in_blocks(items, [&](const PrefixedLine& item) {
    std::uint64_t key = item.prefix ^ flip;
    for (int d = 0; d < 8; ++d) ++counts[d][(key >> (8 * d)) & 0xFF];
  });
  std::vector<PrefixedLine> buffer(n);
  for (int d = 0; d < 8; ++d) {
    auto& count = counts[d];
    if (std::find(count.begin(), count.end(), n) != count.end()) continue;  // one bucket: nothing moves
    std::size_t sum = 0;
    for (auto& c : count) sum += std::exchange(c, sum);
    each_in_blocks(items, [&](const PrefixedLine& item) {
      buffer[count[((item.prefix ^ flip) >> (8 * d)) & 0xFF]++] = item;
    });
    items.swap(buffer);
  }
  const auto less = [reverse, &earlier](const PrefixedLine& a, const PrefixedLine& b) {
    int c = compare_prefixed(a, b);
    if (c != 0) return reverse ? c > 0 : c < 0;
    return earlier(a, b);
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

std::uint64_t prefix_key(std::string_view line) {
  std::uint64_t key = 0;
  std::size_t n = std::min<std::size_t>(line.size(), 8);
  for (std::size_t k = 0; k < n; ++k) key |= std::uint64_t(static_cast<unsigned char>(line[k])) << (56 - 8 * k);
  return key;
}

void append_escaped(std::string& key, char c) {
  if (c == '\0' || c == '\1') {
    key.push_back('\1');
    c = static_cast<char>(c + 1);
  }
  key.push_back(c);
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Natural order compares keys that alternate text pieces (lower-cased, by
// code point) and runs of ASCII digits (by value). Each line's key is written
// out as bytes whose plain byte order is that order, so natural sorting is
// the plain sort over the keys:
// - a text piece is its lower-cased bytes, with 00 and 01 written as 01 01
//   and 01 02, then a 00: of two pieces, one a prefix of the other, the
//   shorter ends first;
// - a digit run is the count of its digits without leading zeros (two bytes,
//   big-endian: at most 4300) and then those digits, so a longer value is
//   larger and equal lengths compare digit by digit.
void append_natural_piece(std::string& key, std::string_view piece) {
  bool ascii = true, low_bytes = false;
  for (char c : piece) {
    ascii = ascii && !(c & 0x80);
    low_bytes = low_bytes || c == '\0' || c == '\1';
  }
  if (ascii) {
    for (char c : piece) append_escaped(key, c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  } else if (!low_bytes) {
    unicode::append_lower_text(key, piece);  // lower-casing never makes a 00 or 01
  } else {
    for (char c : unicode::to_lower(piece)) append_escaped(key, c);
  }
  key.push_back('\0');
}

// Appends the natural key of `line` to `key`.
void append_natural_key(std::string& key, std::string_view line) {
  std::size_t i = 0;
  while (true) {
    const std::size_t piece_start = i;
    while (i < line.size() && !is_ascii_digit(line[i])) ++i;
    append_natural_piece(key, line.substr(piece_start, i - piece_start));
    if (i == line.size()) break;
    const std::size_t run_start = i;
    while (i < line.size() && is_ascii_digit(line[i])) ++i;
    std::string_view run = line.substr(run_start, i - run_start);
    if (run.size() > kMaxDecimalDigits) throw DigitLimitExceeded();
    run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));  // leading zeros don't count
    key.push_back(static_cast<char>(run.size() >> 8));
    key.push_back(static_cast<char>(run.size() & 0xFF));
    key.append(run);
  }
}

// The natural keys of a text's lines. Each key sits in an arena of blocks
// after the offset of its line in the text, which tells the line and breaks
// ties by input order.
class NaturalKeys {
 public:
  explicit NaturalKeys(std::string_view text) : text_(text) {}

  // Adds the key of `line` (a slice of the text) to `items`.
  void add(std::string_view line, std::vector<PrefixedLine>& items) {
    scratch_.clear();
    const auto offset = static_cast<std::uint64_t>(line.data() - text_.data());
    scratch_.append(reinterpret_cast<const char*>(&offset), sizeof offset);
    append_natural_key(scratch_, line);
    const std::string_view key = place(scratch_).substr(sizeof offset);
    items.push_back({prefix_key(key), key});
  }

  // Whether a's line comes before b's in the text.
  static bool earlier(const PrefixedLine& a, const PrefixedLine& b) { return offset_of(a) < offset_of(b); }

  std::string_view line_of(const PrefixedLine& item) const {
    const std::size_t start = offset_of(item);
    const std::size_t end = text_.find('\n', start);
    return text_.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  }

 private:
  static std::size_t offset_of(const PrefixedLine& item) {
    std::uint64_t offset;
    std::memcpy(&offset, item.line.data() - sizeof offset, sizeof offset);
    return static_cast<std::size_t>(offset);
  }

  // A copy of `bytes` that stays where it is until the keys go.
  std::string_view place(std::string_view bytes) {
    if (blocks_.empty() || block_size_ - used_ < bytes.size()) {
      block_size_ = std::max(kBlockSize, bytes.size());
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(block_size_));
      used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::memcpy(at, bytes.data(), bytes.size());
    used_ += bytes.size();
    return {at, bytes.size()};
  }

  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  std::string_view text_;
  std::string scratch_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_size_ = 0, used_ = 0;
};

// A pattern that doesn't compile is refused rather than matching nothing:
// passing the text through unchanged would look like a run that found nothing.
// The refusal points at `offset` of `entry`, where the caller names one.
[[noreturn]] void refuse_in(Refusal refused, std::string_view entry, std::size_t offset) {
  if (entry.empty()) throw refused;
  throw std::move(refused).in_option(entry, offset);
}

// `entry` names the entry the pattern comes from.
Regex compile_or_refuse(std::string_view pattern, std::string_view entry) {
  try {
    return Regex(pattern);
  } catch (const PatternError& e) {
    refuse_in(refusal<RefusalKind::InvalidPattern>(e.what()), entry, e.offset());
  }
}

// Lines that are not blank, stripped, joined with `separator`.
class StrippedLines final : public PieceWork {
 public:
  explicit StrippedLines(std::string_view separator) : separator_(separator) {}
  void take(std::string_view piece, PieceOutput& out) override {
    out.text.reserve(out.text.size() + piece.size());
    // The separator may be long and the lines short.
    for_each_line_while_room(piece, out, [&](std::string_view line) {
      const std::string_view stripped = strip_ws(line);
      if (stripped.empty()) return;
      if (!first_) out.text.append(separator_);
      first_ = false;
      out.text.append(stripped);
    });
  }

 private:
  std::string_view separator_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<PieceWork> stripped_lines_work(std::string_view separator) {
  return std::make_unique<StrippedLines>(separator);
}

std::unique_ptr<PieceWork> prefix_suffix_work(std::string_view prefix, std::string_view suffix) {
  return each_line([prefix, suffix](std::string& out, std::string_view line) {
    out.append(prefix);
    out.append(line);
    out.append(suffix);
  });
}

std::unique_ptr<PieceWork> lines_without_work(std::string_view pattern, bool use_regex, PatternEntries entries) {
  if (!use_regex)
    return kept_lines([pattern = std::string(pattern)](std::string_view line) {
      return line.find(pattern) == std::string_view::npos;
    });
  return kept_lines([regex = compile_or_refuse(pattern, entries.pattern)](std::string_view line) {
    return !regex.search(line);
  });
}

const Streaming kRemoveEmptyLines{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return kept_lines([](std::string_view line) { return !is_blank(line); });
}};

const Streaming kMergeLines{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return stripped_lines_work(" ");
}};

std::string add_prefix_suffix(std::string_view text, std::string_view prefix,
                              std::string_view suffix) {
  return run_in_one_piece(*prefix_suffix_work(prefix, suffix), text);
}

std::string remove_empty_lines(std::string_view text) {
  return run_in_one_piece(*kept_lines([](std::string_view line) { return !is_blank(line); }), text);
}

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
  // A sort's progress can't be told: every step only checks for a stop.
  std::vector<PrefixedLine> keyed;
  keyed.reserve(lines.size());
  if (!natural) {
    // Byte order is code point order in UTF-8. The first eight bytes, packed
    // big-endian, decide most comparisons without touching the lines.
    // Lines are slices of one text, so their addresses give their order.
    each_in_blocks(lines, [&](std::string_view line) { keyed.push_back({prefix_key(line), line}); });
    sort_prefixed(keyed, reverse, [](const PrefixedLine& a, const PrefixedLine& b) {
      return a.line.data() < b.line.data();
    });
    for (std::size_t k = 0; k < keyed.size(); ++k) lines[k] = keyed[k].line;
    return join_lines(lines);
  }
  {
    NaturalKeys keys(text);
    each_in_blocks(lines, [&](std::string_view line) { keys.add(line, keyed); });
    sort_prefixed(keyed, reverse, NaturalKeys::earlier);
    for (std::size_t k = 0; k < keyed.size(); ++k) lines[k] = keys.line_of(keyed[k]);
  }
  std::vector<PrefixedLine>().swap(keyed);  // the keys go before the output comes
  return join_lines(lines);
}

namespace {

// The tag of a line for removing duplicates beyond memory: its index in the
// input as hexadecimal digits of a fixed count, whose byte order is the
// input order.
constexpr std::size_t kTagSize = 16;

void append_tag(std::string& out, std::uint64_t index) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int shift = 60; shift >= 0; shift -= 4) out.push_back(kDigits[(index >> shift) & 0xF]);
}

// Remove Duplicate Lines over pieces. Within the memory limit it is the
// whole-text removal. Past it, each share of lines becomes a run of its first
// occurrences, tagged and sorted by line; the merge keeps the first of each
// group of equal lines (from the earliest run, so the earliest in the input),
// and a second sort, on the tags, brings the kept lines back to input order.
class UniqueLines final : public PieceWork {
 public:
  explicit UniqueLines(const WorkLimits& limits)
      : limits_(limits),
        held_(limits.memory),
        by_line_(limits, [](std::string_view record, std::string&) { return record.substr(kTagSize); }, false) {}

  void take(std::string_view piece, PieceOutput&) override {
    if (limits_.scratch) {
      held_.add(piece, [this] { spill(); });
    } else {
      held_.add(piece);
    }
  }
  std::uint64_t longest_line() const override { return limits_.longest_line(); }

  void finish(PieceOutput& out) override {
    if (by_line_.empty()) {
      if (!held_.empty()) out.text = remove_duplicate_lines(held_.text());
      return;
    }
    if (!held_.empty()) spill();
    held_.release();
    HeldLines kept(limits_.memory - SortedRuns::merge_memory(limits_.memory));
    SortedRuns by_tag(limits_, {}, false);
    std::string last;
    bool any = false;
    by_line_.merge([&](std::string_view record) {
      const std::string_view line = record.substr(kTagSize);
      if (any && line == last) return;
      any = true;
      last.assign(line);
      kept.add(record);
      if (kept.full()) {
        by_tag.add(sort_lines(kept.text()));
        kept.clear();
      }
    });
    bool first = true;
    const auto put = [&](std::string_view record) {
      if (!first) out.text.push_back('\n');
      first = false;
      out.text.append(record.substr(kTagSize));
      out.hand_on();
    };
    if (by_tag.empty()) {
      for_each_line(sort_lines(kept.text()), put);
      return;
    }
    if (!kept.empty()) by_tag.add(sort_lines(kept.text()));
    kept.release();
    by_tag.merge(put);
  }

 private:
  void spill() {
    std::vector<std::pair<std::string_view, std::uint64_t>> lines;
    lines.reserve(static_cast<std::size_t>(held_.lines()));
    for_each_line(held_.text(), [&](std::string_view line) { lines.emplace_back(line, next_index_++); });
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string run;
    run.reserve(held_.text().size() + lines.size() * kTagSize);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (k > 0 && lines[k].first == lines[k - 1].first) continue;  // the first of equal lines stays
      if (!run.empty()) run.push_back('\n');
      append_tag(run, lines[k].second);
      run.append(lines[k].first);
    }
    by_line_.add(run);
    held_.clear();
  }

  WorkLimits limits_;
  HeldLines held_;
  SortedRuns by_line_;
  std::uint64_t next_index_ = 0;
};

}  // namespace

std::unique_ptr<PieceWork> sort_lines_work(bool reverse, bool natural, const WorkLimits& limits) {
  MergeKey key;
  if (natural) {
    key = [](std::string_view line, std::string& room) {
      room.clear();
      append_natural_key(room, line);
      return std::string_view(room);
    };
  }
  return sorted_lines_work([=](std::string_view lines) { return sort_lines(lines, reverse, natural); }, std::move(key),
                           reverse, limits);
}

const Streaming kRemoveDuplicateLines{
    Pieces::Lines,
    [](const Options&, const WorkLimits& limits) -> std::unique_ptr<PieceWork> {
      return std::make_unique<UniqueLines>(limits);
    },
    true,
};

std::string randomize_lines(std::string_view text) {
  auto lines = split_lines(text);
  auto& gen = random_generator();
  // Fisher-Yates, drawing each position uniformly; each swap may touch
  // memory far away, so a look at the stop flag every few thousand.
  StopPoll poll;
  for (std::size_t i = lines.size(); i > 1; --i) {
    poll.tick();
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
  return run_in_one_piece(*stripped_lines_work(separator), text);
}

std::string word_list_to_phrase(std::string_view text, std::string_view separator) {
  return run_in_one_piece(*stripped_lines_work(separator), text);
}

std::string split_text(std::string_view text, std::string_view delimiter) {
  if (delimiter.empty()) throw Failure("Empty delimiter");
  std::string out;
  out.reserve(text.size());
  Pass pass(text.size());
  std::size_t start = 0;
  while (true) {
    pass.at(start);
    std::size_t hit = text.find(delimiter, start);
    std::string_view piece = text.substr(start, hit == std::string_view::npos ? hit : hit - start);
    out.append(strip_ws(piece));
    if (hit == std::string_view::npos) break;
    out.push_back('\n');
    start = hit + delimiter.size();
  }
  return out;
}

std::string search_replace(std::string_view text, std::string_view search,
                           std::string_view replace, bool use_regex, PatternEntries entries) {
  if (use_regex) {
    const Regex regex = compile_or_refuse(search, entries.pattern);
    try {
      return regex.replace_all(text, replace);
    } catch (const PatternError& e) {
      refuse_in(refusal<RefusalKind::InvalidReplacement>(e.what()), entries.replacement, e.offset());
    }
  }
  std::string out;
  if (search.empty()) {
    // An empty search matches before every character and at the end.
    std::size_t n = count_code_points(text);
    out.reserve(text.size() + (n + 1) * replace.size());
    out.append(replace);
    Pass pass(text.size(), 64u << 10);  // the output may be far larger than the text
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
    start = hit + search.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string remove_lines_containing(std::string_view text, std::string_view pattern,
                                    bool use_regex) {
  return run_in_one_piece(*lines_without_work(pattern, use_regex), text);
}

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::RemoveDuplicateLines: return kRemoveDuplicateLines;
    case Streamed::RemoveEmptyLines: return kRemoveEmptyLines;
    case Streamed::MergeLines: return kMergeLines;
  }
  __builtin_unreachable();
}

}  // namespace gw::basic
