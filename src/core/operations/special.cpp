#include "core/operations/special.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::special {

namespace {

// Bracket walk. Byte classes: a UTF-8 continuation byte starts no character;
// the six brackets are ASCII, so a byte test finds them.
enum : std::uint8_t { kPlain, kContinuation, kOpen0, kOpen1, kOpen2, kClose0, kClose1, kClose2 };
// Index k means the same kind in both arrays and in the kOpen and kClose enumerators, so all three
// must keep one order. The walk compares kinds by that index.
constexpr std::array<char, 3> kOpening = {'(', '[', '{'};
constexpr std::array<char, 3> kClosing = {')', ']', '}'};

// Bytes not set here stay 0, which is kPlain. That includes UTF-8 lead bytes, so a multi-byte
// character advances the position once, at its lead.
constexpr std::array<std::uint8_t, 256> kByteClass = [] {
  std::array<std::uint8_t, 256> t{};
  for (int b = 0x80; b < 0xC0; ++b) t[b] = kContinuation;
  for (int k = 0; k < 3; ++k) {
    t[static_cast<unsigned char>(kOpening[k])] = static_cast<std::uint8_t>(kOpen0 + k);
    t[static_cast<unsigned char>(kClosing[k])] = static_cast<std::uint8_t>(kClose0 + k);
  }
  return t;
}();

// The largest 64-bit value has 20 digits, so to_chars always fits in the buffer and its error code
// needs no check.
void append_number(std::string& out, std::uint64_t n) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// Appends each finding's text through `emit(std::string&)` calls: the caller
// either keeps the texts apart or writes them straight into one output.
class BracketWalker {
 public:
  // Positions are zero-based and count characters, not bytes: in "a(é]" the mismatch is reported
  // at 1 and 3. The stack is not cleared on entry, so use a fresh walker for each text. The string
  // given to `emit` is reused for the next finding, so a callback that keeps it must copy it.
  template <typename Emit>
  void walk(std::string_view text, Emit emit) {
    std::string line;
    std::uint64_t position = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Every byte may be a finding: a look at the stop flag every 64 KiB.
    Pass pass(n, kCheckBlock);
    for (std::size_t b = 0; b < n; b += kCheckBlock) {
      pass.at(b);
      for (std::size_t i = b, end = std::min(n, b + kCheckBlock); i < end; ++i) {
        const std::uint8_t k = kByteClass[bytes[i]];
        // Relies on the enumerator order: both non-bracket classes come first, then the openings,
        // then the closings.
        if (k >= kOpen0) {
          if (k <= kOpen2) {
            // Position and bracket kind in one word keeps a deep stack small.
            stack_.push_back(position << 2 | (k - kOpen0));
          } else if (stack_.empty()) {
            line.assign("Unmatched closing bracket '");
            line.push_back(kClosing[k - kClose0]);
            line.append("' at position ");
            append_number(line, position);
            emit(line);
          } else {
            const std::uint64_t top = stack_.back();
            stack_.pop_back();
            // A mismatch uses up both brackets. "([)]" therefore gives two findings: '[' at 1 with
            // ')' at 2, then '(' at 0 with ']' at 3.
            if ((top & 3u) != static_cast<std::uint64_t>(k - kClose0)) {
              line.assign("Mismatched brackets: '");
              line.push_back(kOpening[top & 3u]);
              line.append("' at ");
              append_number(line, top >> 2);
              line.append(" and '");
              line.push_back(kClosing[k - kClose0]);
              line.append("' at ");
              append_number(line, position);
              emit(line);
            }
          }
        }
        position += k != kContinuation;
      }
    }
    Pass rest = Pass::quiet(1u << 16);
    // Read from the bottom of the stack, so the leftover openings come out in text order.
    for (std::size_t k = 0; k < stack_.size(); ++k) {
      rest.at(k);
      const std::uint64_t open = stack_[k];
      line.assign("Unmatched opening bracket '");
      line.push_back(kOpening[open & 3u]);
      line.append("' at position ");
      append_number(line, open >> 2);
      emit(line);
    }
  }

 private:
  std::vector<std::uint64_t> stack_;
};

// `j` is one past the right-hand character, which avoids unsigned wrap-around on an empty key. The
// middle of an odd-length key is never compared, and an empty key counts as a palindrome.
bool is_palindrome(std::string_view key) {
  for (std::size_t i = 0, j = key.size(); i + 1 < j; ++i, --j)
    if (key[i] != key[j - 1]) return false;
  return true;
}

// The palindrome key: the line lower-cased with the full mappings, with every
// character but ASCII letters and digits taken out.
void palindrome_key(std::string_view line, std::string& key) {
  key.clear();
  auto keep = [&](char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key.push_back(c);
  };
  for (std::size_t i = 0; i < line.size();) {
    if (static_cast<unsigned char>(line[i]) < 0x80) {
      keep(line[i++]);
      continue;
    }
    // U+212A adds 'k' to the key, while a character with no ASCII in its mapping, such as é, adds
    // nothing: "abéa" gives "aba".
    if (auto lowered = lower_with_ascii(next_code_point(line, i)))
      for (char c : *lowered)
        if (static_cast<unsigned char>(c) < 0x80) keep(c);
  }
}

}  // namespace

// The returned view points into the static table, so it stays valid after the call. The table is
// short enough for a linear search.
std::optional<std::string_view> lower_with_ascii(char32_t c) {
  // Only cased characters change when lower-cased; the few whose mapping
  // holds ASCII are found once, from the platform's Unicode data.
  static const std::vector<std::pair<char32_t, std::string>> table = [] {
    std::vector<std::pair<char32_t, std::string>> t;
    for (char32_t cp = 0x80; cp <= 0x10FFFF; ++cp) {
      if ((cp >= 0xD800 && cp <= 0xDFFF) || !unicode::is_cased(cp)) continue;
      std::string lowered;
      unicode::append_lower(lowered, cp);
      for (char b : lowered)
        if (static_cast<unsigned char>(b) < 0x80) {
          t.emplace_back(cp, std::move(lowered));
          // The loop must end here, because the string it walks has just been moved from.
          break;
        }
    }
    return t;
  }();
  for (const auto& [cp, lowered] : table)
    if (cp == c) return std::string_view(lowered);
  return std::nullopt;
}

namespace {

// Canonical decomposition without its nonspacing marks. A line feed
// neither combines nor reorders: lines can come a few at a time.
void append_without_diacritics(std::string& out, std::string_view text) {
  // Text already in `out` belongs to earlier calls and is left alone; work starts at this offset.
  const std::size_t at = out.size();
  if (at == 0) out = unicode::nfd(text);
  else out.append(unicode::nfd(text));
  // Drop the nonspacing marks in place: the kept bytes only move forward.
  std::size_t write = at;
  Pass pass = Pass::quiet();
  for (std::size_t read = at; read < out.size();) {
    const std::size_t block_end = std::min(out.size(), read + kCheckBlock);
    while (read < block_end) {
      if (static_cast<unsigned char>(out[read]) < 0x80) {
        out[write++] = out[read++];
        continue;
      }
      std::size_t start = read;
      char32_t c = next_code_point(out, read);
      // `read` has already moved past the mark, so skipping the copy is enough to drop it.
      if (unicode::general_category(c) == unicode::Category::Mn) continue;
      // Source and destination can overlap once a mark has been dropped, hence memmove.
      std::memmove(out.data() + write, out.data() + start, read - start);
      write += read - start;
    }
    pass.at(read);
  }
  out.resize(write);
}

// The lines whose key reads the same both ways, or a sentence saying there
// were none.
class PalindromeLines final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput& out) override { lines_.take(piece, out); }
  void finish(PieceOutput& out) override {
    if (!lines_.kept_any()) out.text.append("No palindromic lines found");
  }

 private:
  static bool palindromic(std::string_view line) {
    // The buffer keeps its capacity from line to line; palindrome_key clears it first.
    thread_local std::string key;
    palindrome_key(line, key);
    // A line without ASCII letters or digits has an empty key, which would pass the test, so it is
    // rejected here.
    return !key.empty() && is_palindrome(key);
  }
  KeptLines<bool (*)(std::string_view)> lines_{palindromic};
};

}  // namespace

const Streaming kRemoveDiacritics{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return lines_as_text(append_without_diacritics);
}};

const Streaming kFilterPalindromes{Pieces::Lines, [](const Options&, const WorkLimits&) -> std::unique_ptr<PieceWork> {
  return std::make_unique<PalindromeLines>();
}};

std::string remove_diacritics(std::string_view text) { return run_whole(kRemoveDiacritics, text); }

bool append_bracket_findings(std::string& out, std::string_view text) {
  bool any = false;
  BracketWalker().walk(text, [&](const std::string& line) {
    out.push_back('\n');
    out.append(line);
    any = true;
  });
  return any;
}

BracketReport check_bracket_balance(std::string_view text) {
  BracketReport report;
  BracketWalker().walk(text, [&](const std::string& line) { report.errors.push_back(line); });
  report.balanced = report.errors.empty();
  return report;
}

// Lines are paired by number, with no search for moved or inserted ones. "a, b" against "a, x, b"
// gives "  1: a", "- 2: b", "+ 2: x" and "+ 3: b".
std::string diff_text(std::string_view text1, std::string_view text2) {
  const std::vector<std::string_view> lines1 = split_lines(text1);
  const std::vector<std::string_view> lines2 = split_lines(text2);
  const std::size_t count = std::max(lines1.size(), lines2.size());
  std::string out;
  // Leaves 16 bytes for the mark, number, colon and line break of up to two output lines per pair.
  out.reserve(text1.size() + text2.size() + count * 2 * 16);
  auto emit = [&](std::string_view mark, std::size_t number, std::string_view line) {
    if (!out.empty()) out.push_back('\n');
    out.append(mark);
    append_number(out, number);
    out.append(": ");
    out.append(line);
  };
  Pass pass(count, 1u << 16);
  for (std::size_t i = 0; i < count; ++i) {
    pass.at(i);
    // Past the end of the shorter text a line reads as empty, and the empty side of a differing
    // pair prints nothing.
    std::string_view line1 = i < lines1.size() ? lines1[i] : std::string_view();
    std::string_view line2 = i < lines2.size() ? lines2[i] : std::string_view();
    if (line1 == line2) {
      emit("  ", i + 1, line1);
    } else {
      if (!line1.empty()) emit("- ", i + 1, line1);
      if (!line2.empty()) emit("+ ", i + 1, line2);
    }
  }
  return out;
}

std::string filter_palindromic_lines(std::string_view text) { return run_whole(kFilterPalindromes, text); }

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::RemoveDiacritics: return kRemoveDiacritics;
    case Streamed::FilterPalindromes: return kFilterPalindromes;
  }
  __builtin_unreachable();
}

}  // namespace gw::special
