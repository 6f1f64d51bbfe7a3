/*
 * Changes letter case, writes and reads HTML character references, and reports repeated lines.
 * convert_case picks a mode by name; title and sentence case find the word or sentence starts here
 * and leave non-ASCII mapping to the Unicode helpers. Unescaping copies text up to each "&" and
 * hands over to decode_reference, which appends the decoded characters and returns where to go on.
 * Named references are looked up in a sorted table, through an index by first byte that is built
 * on first use.
 */
#include "core/text_handler/case_markup.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/html_entities.hpp"
#include "core/integer.hpp"
#include "core/job.hpp"
#include "core/text.hpp"
#include "core/unicode.hpp"

namespace gw::case_markup {

namespace {

constexpr char32_t kCapitalSigma = 0x03A3;

// Setting bit 0x20 folds capitals onto small letters; a byte below "a" then gives a negative
// difference that wraps to a large unsigned value, so one comparison tests both ends.
inline bool is_ascii_letter(unsigned char b) { return static_cast<unsigned>((b | 0x20) - 'a') < 26u; }

// Leaves a sixteenth and 16 bytes of room, since a mapped character can take more bytes than the
// one it replaces; the string still grows if that is not enough.
std::size_t output_reserve(std::string_view text) { return text.size() + text.size() / 16 + 16; }

// A letter gets its capital or title form when the character before it is not cased, and is
// lower-cased otherwise. Digits and apostrophes therefore start a new word: "it's 3RD" becomes
// "It'S 3Rd".
std::string title_case(std::string_view text) {
  std::string out;
  out.reserve(output_reserve(text));
  bool previous_cased = false;
  const std::size_t n = text.size();
  Pass pass(n);
  std::size_t i = 0;
  while (i < n) {
    const std::size_t block_end = std::min(n, i + kCheckBlock);
    while (i < block_end) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (b < 0x80) {
        const bool letter = is_ascii_letter(b);
        out.push_back(static_cast<char>(letter ? (previous_cased ? (b | 0x20) : (b & ~0x20)) : b));
        previous_cased = letter;
        ++i;
        continue;
      }
      const std::size_t at = i;
      const char32_t c = next_code_point(text, i);
      // Values beyond the Unicode range skip the case mappings and count as uncased, so a letter
      // after one is a capital.
      if (c > 0x10FFFF) {
        append_utf8(out, c);
        previous_cased = false;
        continue;
      }
      if (!previous_cased) {
        unicode::append_title(out, c);
      } else if (c == kCapitalSigma) {
        // The small sigma has a separate form at the end of a word, which depends on its
        // neighbours; hence the whole text and the position are passed, not just the character.
        append_utf8(out, unicode::is_final_sigma(text, at) ? 0x03C2 : 0x03C3);
      } else {
        unicode::append_lower(out, c);
      }
      previous_cased = unicode::is_cased(c);
    }
    pass.at(i);
  }
  return out;
}

inline bool ends_sentence(char c) { return c == '.' || c == '!' || c == '?'; }

// One piece between punctuation runs: its first non-whitespace character
// upper-cased, the rest lower-cased on its own; whitespace kept as it is.
// The piece starts at byte `base` of the text that `pass` goes over.
void append_sentence_piece(std::string& out, std::string_view piece, Pass& pass, std::size_t base) {
  // Whitespace is skipped, and the first other character uses up the capital even if it has none:
  // "3 Cats" becomes "3 cats".
  for (std::size_t k = 0; k < piece.size();) {
    pass.at(base + k);
    std::size_t next = k;
    const char32_t c = next_code_point(piece, next);
    if (!is_space(c)) {
      out.append(piece.substr(0, k));
      unicode::append_upper(out, c);
      unicode::append_lower_text(out, piece.substr(next), &pass, base + next);
      return;
    }
    k = next;
  }
  out.append(piece);
}

// Alternates between a piece and the run of marks that ends it, copying the marks as they are. No
// space is needed after a mark: "v1.x" becomes "V1.X".
std::string sentence_case(std::string_view text) {
  std::string out;
  out.reserve(output_reserve(text));
  const std::size_t n = text.size();
  Pass pass(n);
  std::size_t i = 0;
  while (true) {
    pass.at(i);
    std::size_t run = i;
    while (run < n && !ends_sentence(text[run])) ++run;
    append_sentence_piece(out, text.substr(i, run - i), pass, i);
    if (run == n) break;
    std::size_t end = run;
    while (end < n && ends_sentence(text[end])) ++end;
    out.append(text.substr(run, end - run));
    i = end;
  }
  return out;
}

// ------------------------------------------------------- character references

// Windows-1252 for 0x80..0x9F; its five undefined bytes stand for themselves.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::uint32_t kOutOfRange = 0x110000;

// The mask ignores the bits above the low sixteen, so the last test catches the final two code
// points of each plane, such as 0xFFFE and 0x1FFFF. Tab, line feed, form feed and carriage return
// are left out of the ranges.
bool is_dropped(std::uint32_t v) {
  return (v >= 0x01 && v <= 0x08) || v == 0x0B || (v >= 0x0E && v <= 0x1F) || v == 0x7F ||
         (v >= 0xFDD0 && v <= 0xFDEF) || (v & 0xFFFEu) == 0xFFFEu;
}

// Zero, surrogates and values out of range become U+FFFD; kOutOfRange lands in that branch too. A
// value from 0x80 to 0x9F is taken as a Windows-1252 byte: "&#128;" gives 0x80 and so U+20AC, the
// euro sign.
void append_numeric_reference(std::string& out, std::uint32_t v) {
  if (v == 0) {
    append_utf8(out, 0xFFFD);
  } else if (v >= 0x80 && v <= 0x9F) {
    append_utf8(out, kWindows1252[v - 0x80]);
  } else if ((v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) {
    append_utf8(out, 0xFFFD);
  } else if (!is_dropped(v)) {
    append_utf8(out, v);  // CR, TAB, LF and FF included
  }
}

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

inline int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of a run of digits, or kOutOfRange when it is above U+10FFFF.
std::uint32_t reference_value(std::string_view digits, int base) {
  // Leading zeros do not count towards the length. With at most 6 or 7 digits left the value stays
  // below 2^24, so `v` cannot overflow.
  std::size_t k = 0;
  while (k < digits.size() && digits[k] == '0') ++k;
  // 0x10FFFF has 6 hexadecimal and 7 decimal digits.
  if (digits.size() - k > (base == 16 ? 6u : 7u)) return kOutOfRange;
  std::uint32_t v = 0;
  for (; k < digits.size(); ++k) v = v * base + static_cast<std::uint32_t>(hex_value(digits[k]));
  return v > 0x10FFFF ? kOutOfRange : v;
}

// The table's rows for each first letter, so that a search starts from a
// few dozen names instead of two thousand.
struct FirstLetterIndex {
  std::uint16_t begin[128] = {};
  std::uint16_t end[128] = {};
  // Rows with the same first byte must be adjacent, as each letter has a single range, and names
  // must start with an ASCII byte to stay inside the arrays. Equal `begin` and `end` mark a letter
  // not met yet.
  FirstLetterIndex() {
    const auto table = html::named_references();
    for (std::size_t k = 0; k < table.size(); ++k) {
      const auto first = static_cast<unsigned char>(table[k].name[0]);
      if (begin[first] == end[first]) begin[first] = static_cast<std::uint16_t>(k);
      end[first] = static_cast<std::uint16_t>(k + 1);
    }
  }
};

// `name` must not be empty. A first letter without rows has an empty range, so the search finds
// nothing. The table keeps the ";" as part of a name, so "amp;" and "amp" are different keys.
const html::NamedReference* find_reference(std::string_view name) {
  static const FirstLetterIndex index;
  const auto first = static_cast<unsigned char>(name[0]);
  if (first >= 128) return nullptr;
  const auto table = html::named_references();
  const auto* begin = table.data() + index.begin[first];
  const auto* end = table.data() + index.end[first];
  const auto* it = std::lower_bound(begin, end, name, [](const html::NamedReference& r, std::string_view n) {
    return r.name < n;
  });
  return (it != end && it->name == name) ? it : nullptr;
}

// The longest name that stands without ";".
std::size_t longest_legacy_name() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const auto& r : html::named_references())
      if (r.name.back() != ';') n = std::max(n, r.name.size());
    return n;
  }();
  return longest;
}

void append_named(std::string& out, const html::NamedReference& r) {
  append_utf8(out, r.first);
  // Some names stand for two code points; a zero `second` means there is only one.
  if (r.second) append_utf8(out, r.second);
}

inline bool ends_name(char32_t c) {
  return c == '\t' || c == '\n' || c == '\f' || c == ' ' || c == '<' || c == '&' || c == '#' ||
         c == ';';
}

constexpr std::size_t kMaxNameCharacters = 32;

// Decodes the reference that may start at the "&" at byte `amp`; returns the
// byte after what was consumed (amp + 1 when the "&" is an ordinary
// character, which the caller then copies).
std::size_t decode_reference(std::string& out, std::string_view text, std::size_t amp) {
  const std::size_t n = text.size();
  std::size_t i = amp + 1;
  if (i < n && text[i] == '#') {
    std::size_t start = i + 1;
    int base = 10;
    // The "x" marks a hexadecimal number only if a hexadecimal digit follows; otherwise the
    // decimal scan finds no digit and the "&" stays as text.
    if (start + 1 < n && (text[start] == 'x' || text[start] == 'X') && hex_value(text[start + 1]) >= 0) {
      base = 16;
      ++start;
    }
    std::size_t end = start;
    if (base == 16) {
      while (end < n && hex_value(text[end]) >= 0) ++end;
    } else {
      while (end < n && is_ascii_digit(text[end])) ++end;
    }
    if (end == start) {
      out.push_back('&');
      return amp + 1;
    }
    if (base == 10 && !within_decimal_limit(end - start)) throw DigitLimitExceeded();
    append_numeric_reference(out, reference_value(text.substr(start, end - start), base));
    return end < n && text[end] == ';' ? end + 1 : end;
  }

  // Named: up to 32 characters that cannot end a name.
  std::size_t end = i;
  for (std::size_t count = 0; count < kMaxNameCharacters && end < n; ++count) {
    std::size_t next = end;
    if (ends_name(next_code_point(text, next))) break;
    end = next;
  }
  if (end == i) {
    out.push_back('&');
    return amp + 1;
  }
  const bool semicolon = end < n && text[end] == ';';
  if (const auto* r = find_reference(text.substr(i, end - i + (semicolon ? 1 : 0)))) {
    append_named(out, *r);
    return end + (semicolon ? 1 : 0);
  }
  // The longest legacy name that the text begins with, of at least two
  // characters; the rest of the text stays as it is.
  for (std::size_t len = std::min(end - i, longest_legacy_name()); len >= 2; --len) {
    // "&notit;" has no row of its own, so after "notit" and "noti" the search drops to "not";
    // "it;" is then copied as ordinary text.
    if (const auto* r = find_reference(text.substr(i, len))) {
      append_named(out, *r);
      return i + len;
    }
  }
  out.push_back('&');
  return amp + 1;
}

}  // namespace

std::string convert_case(std::string_view text, std::string_view case_type) {
  if (case_type == "upper") {
    std::string out;
    out.reserve(output_reserve(text));
    Pass pass(text.size());
    unicode::append_upper_text(out, text, &pass);
    return out;
  }
  if (case_type == "lower") {
    std::string out;
    out.reserve(output_reserve(text));
    Pass pass(text.size());
    unicode::append_lower_text(out, text, &pass);
    return out;
  }
  if (case_type == "title") return title_case(text);
  if (case_type == "sentence") return sentence_case(text);
  return std::string(text);
}

std::string html_escape(std::string_view text) {
  // The first pass counts the bytes that the references add, so that the output is reserved at its
  // exact size: "&" grows from one byte to five, hence 4.
  std::size_t extra = 0;
  Pass measure = Pass::quiet();
  for (std::size_t b = 0; b < text.size(); b += kCheckBlock) {
    for (char c : text.substr(b, kCheckBlock)) {
      switch (c) {
        case '&': extra += 4; break;
        case '<': case '>': extra += 3; break;
        case '"': case '\'': extra += 5; break;
        default: break;
      }
    }
    measure.at(b);
  }
  std::string out;
  out.reserve(text.size() + extra);
  Pass pass(text.size());
  std::size_t start = 0;
  for (std::size_t b = 0; b < text.size(); b += kCheckBlock) {
    const std::size_t end = std::min(text.size(), b + kCheckBlock);
    for (std::size_t i = b; i < end; ++i) {
      std::string_view replacement;
      switch (text[i]) {
        case '&': replacement = "&amp;"; break;
        case '<': replacement = "&lt;"; break;
        case '>': replacement = "&gt;"; break;
        case '"': replacement = "&quot;"; break;
        case '\'': replacement = "&#x27;"; break;
        default: continue;
      }
      // Copies the untouched stretch since the last replacement in one go; it can reach back over
      // block borders, as `start` is not reset there.
      out.append(text.substr(start, i - start));
      out.append(replacement);
      start = i + 1;
    }
    pass.at(end);
  }
  out.append(text.substr(start));
  return out;
}

std::string html_unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const char* base = text.data();
  Pass pass(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const void* hit = std::memchr(base + i, '&', text.size() - i);
    if (!hit) break;
    const std::size_t amp = static_cast<const char*>(hit) - base;
    pass.at(amp);
    out.append(text.substr(i, amp - i));
    // The returned position is at least amp + 1, so the loop moves on each time, and decoded
    // output is not scanned again: "&amp;lt;" gives "&lt;".
    i = decode_reference(out, text, amp);
  }
  out.append(text.substr(i));
  return out;
}

std::string detect_duplicate_lines(std::string_view text) {
  const std::vector<std::string_view> lines = split_lines(text);
  // Each distinct line gets a group; the lines of a group are chained
  // through `next_same` in ascending order.
  struct Group {
    std::size_t first;
    std::size_t last;
    std::size_t count;
  };
  std::vector<Group> groups;
  // SIZE_MAX marks the end of a chain.
  std::vector<std::size_t> next_same(lines.size(), SIZE_MAX);
  std::unordered_map<std::string_view, std::size_t> group_of;
  group_of.reserve(lines.size());
  Pass pass(text.size(), kLineStride);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    pass.at(static_cast<std::size_t>(lines[k].data() - text.data()));
    // Offers the index that the next group would get; a line already in the map keeps its old
    // index instead.
    auto [it, added] = group_of.try_emplace(lines[k], groups.size());
    if (added) {
      groups.push_back({k, k, 1});
    } else {
      Group& g = groups[it->second];
      next_same[g.last] = k;
      g.last = k;
      ++g.count;
    }
  }
  std::string out;
  Pass report = Pass::quiet(64u << 10);
  // Groups come in order of first appearance. Lines "a", "b", "a" give "Line 'a' appears 2 times
  // at positions: 1, 3".
  for (const Group& g : groups) {
    report.at(out.size());
    if (g.count < 2) continue;
    if (!out.empty()) out.push_back('\n');  // report lines never are empty
    out.append("Line '");
    out.append(lines[g.first]);
    out.append("' appears ");
    out.append(std::to_string(g.count));
    out.append(" times at positions: ");
    for (std::size_t k = g.first; k != SIZE_MAX; k = next_same[k]) {
      report.at(out.size());
      if (k != g.first) out.append(", ");
      out.append(std::to_string(k + 1));
    }
  }
  if (out.empty()) return "No duplicate lines found";
  return out;
}

std::string run_uppercase(std::string_view input, const Options&) { return convert_case(input, "upper"); }
std::string run_lowercase(std::string_view input, const Options&) { return convert_case(input, "lower"); }
std::string run_title_case(std::string_view input, const Options&) { return convert_case(input, "title"); }
std::string run_sentence_case(std::string_view input, const Options&) {
  return convert_case(input, "sentence");
}
std::string run_html_escape(std::string_view input, const Options&) { return html_escape(input); }
std::string run_html_unescape(std::string_view input, const Options&) { return html_unescape(input); }
std::string run_detect_duplicate_lines(std::string_view input, const Options&) {
  return detect_duplicate_lines(input);
}

}  // namespace gw::case_markup
