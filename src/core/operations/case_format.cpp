/*
 * Converts letter case, escapes and decodes HTML character references, reports duplicate lines,
 * and turns JSON and CSV into each other. The case conversions and the HTML escape are Streaming
 * values that work on pieces, and their whole-text functions run those same values through
 * run_whole. The other functions take the whole text at once. Long loops report to a Pass or poll
 * for a stop between stretches of work. Values read from JSON become text through
 * append_field_text, both for CSV fields and for field_text.
 */
#include "core/operations/case_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/formats/csv.hpp"
#include "core/formats/html_entities.hpp"
#include "core/formats/integer.hpp"
#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::case_format {

namespace {

constexpr char32_t kCapitalSigma = 0x03A3;

// Setting bit 0x20 folds capitals onto small letters, and the unsigned subtraction turns anything
// below 'a' into a huge number, so one comparison is enough. "[" is 0x5B, becomes 0x7B, and gives
// 26, just outside.
inline bool is_ascii_letter(unsigned char b) { return static_cast<unsigned>((b | 0x20) - 'a') < 26u; }

// Leaves room for mappings that take more bytes than the original: 1600 bytes reserve 1716. It is
// only an estimate, and the string still grows if the result is longer.
std::size_t output_reserve(std::string_view text) { return text.size() + text.size() / 16 + 16; }

// A cased character after another cased one is lowered, and one after anything else gets its title
// form. An apostrophe is not cased, so "don't" becomes "Don'T".
void append_title_case(std::string& out, std::string_view text) {
  out.reserve(out.size() + output_reserve(text));
  bool previous_cased = false;
  const std::size_t n = text.size();
  Pass pass(n);
  std::size_t i = 0;
  while (i < n) {
    // Progress is reported between blocks, to keep the inner loop short. A character of several
    // bytes may carry i past block_end, so the next block is measured from i.
    const std::size_t block_end = std::min(n, i + kCheckBlock);
    while (i < block_end) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (b < 0x80) {
        const bool letter = is_ascii_letter(b);
        // Bit 0x20 is the only difference between the two cases of an ASCII letter: setting it
        // lowers, clearing it raises.
        out.push_back(static_cast<char>(letter ? (previous_cased ? (b | 0x20) : (b & ~0x20)) : b));
        previous_cased = letter;
        ++i;
        continue;
      }
      const std::size_t at = i;
      const char32_t c = next_code_point(text, i);
      // Such a value is no Unicode code point, so it has no case to look up; it goes to
      // append_utf8 as it is and ends the word.
      if (c > 0x10FFFF) {
        append_utf8(out, c);
        previous_cased = false;
        continue;
      }
      if (!previous_cased) {
        // Title case is not always upper case: U+01C6 becomes U+01C5 here, where upper case would
        // be U+01C4.
        unicode::append_title(out, c);
      } else if (c == kCapitalSigma) {
        // Capital sigma lowers to a different letter at the end of a word. The test needs the
        // sigma's own position, and i has already moved past it, hence `at`.
        append_utf8(out, unicode::is_final_sigma(text, at) ? 0x03C2 : 0x03C3);
      } else {
        unicode::append_lower(out, c);
      }
      previous_cased = unicode::is_cased(c);
    }
    pass.at(i);
  }
}

inline bool ends_sentence(char c) { return c == '.' || c == '!' || c == '?'; }

// Sentences are the pieces between runs of . ! and ?: the first
// non-whitespace character of each upper-cased, the rest lower-cased on its
// own, whitespace kept as it is. A piece may run over many lines; its
// lower-casing needs no context past a line feed, so lines can come a few
// at a time, with `capital_due` carried from one to the next.
class SentenceCase final : public PieceWork {
 public:
  // Alternates between a stretch of text and a run of enders. In "hi. yo" the part "hi" becomes
  // "Hi", the "." is copied and makes a capital due, and " yo" becomes " Yo".
  void take(std::string_view piece, PieceOutput& out) override {
    std::string& o = out.text;
    // Pieces come without their line feed; it is written ahead of each piece but the first, so
    // none is added after the last.
    if (!first_) o.push_back('\n');
    first_ = false;
    o.reserve(o.size() + output_reserve(piece));
    const std::size_t n = piece.size();
    Pass pass(n);
    std::size_t i = 0;
    while (true) {
      pass.at(i);
      std::size_t run = i;
      while (run < n && !ends_sentence(piece[run])) ++run;
      append_part(o, piece.substr(i, run - i), pass, i);
      // The piece ended inside a sentence, so capital_due_ stays as it is and the next line
      // carries on from there.
      if (run == n) break;
      std::size_t end = run;
      while (end < n && ends_sentence(piece[end])) ++end;
      o.append(piece.substr(run, end - run));
      // The whole run of enders counts as one, so "?!" makes one capital due, not two.
      capital_due_ = true;
      i = end;
    }
  }

 private:
  // A part of a sentence, starting at byte `base` of the piece.
  void append_part(std::string& out, std::string_view part, Pass& pass, std::size_t base) {
    if (!capital_due_) {
      unicode::append_lower_text(out, part, &pass, base);
      return;
    }
    for (std::size_t k = 0; k < part.size();) {
      pass.at(base + k);
      std::size_t next = k;
      const char32_t c = next_code_point(part, next);
      if (!is_space(c)) {
        // The first character that is not whitespace uses up the capital even when it is no
        // letter: "(hello" stays "(hello".
        out.append(part.substr(0, k));
        unicode::append_upper(out, c);
        unicode::append_lower_text(out, part.substr(next), &pass, base + next);
        capital_due_ = false;
        return;
      }
      k = next;
    }
    // Only whitespace so far: it is copied, and the capital is still due for the next part, which
    // may be on a later line.
    out.append(part);
  }

  // Both start true: the text opens with a capital, and no line feed goes before its first piece.
  bool capital_due_ = true, first_ = true;
};

// ------------------------------------------------------- character references

// Windows-1252 for 0x80..0x9F; its five undefined bytes stand for themselves.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One past the last code point, so the range test in append_numeric_reference turns it into U+FFFD
// like any other value too large.
constexpr std::uint32_t kOutOfRange = 0x110000;

// Control characters and noncharacters, whose references write nothing. Tab, line feed, form feed
// and carriage return are left out of the ranges on purpose of being kept. The mask finds the last
// two code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
bool is_dropped(std::uint32_t v) {
  return (v >= 0x01 && v <= 0x08) || v == 0x0B || (v >= 0x0E && v <= 0x1F) || v == 0x7F ||
         (v >= 0xFDD0 && v <= 0xFDEF) || (v & 0xFFFEu) == 0xFFFEu;
}

// Zero, surrogates and values past U+10FFFF become U+FFFD. Values from 0x80 to 0x9F are read as
// Windows-1252: 150 is 0x96, index 22 of the table, which gives U+2013.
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

// Returns -1 for anything but a hexadecimal digit, so callers test for >= 0. It serves decimal
// digits as well, in reference_value.
inline int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of a run of digits, or kOutOfRange when it is above U+10FFFF.
std::uint32_t reference_value(std::string_view digits, int base) {
  // Leading zeros are skipped before the digits are counted, or "0000000065" would be taken for a
  // ten-digit number instead of 65.
  std::size_t k = 0;
  while (k < digits.size() && digits[k] == '0') ++k;
  // 0x10FFFF has 6 hexadecimal and 7 decimal digits.
  if (digits.size() - k > (base == 16 ? 6u : 7u)) return kOutOfRange;
  std::uint32_t v = 0;
  // At most 7 decimal or 6 hexadecimal digits are left here, so v stays below 2^24 and cannot
  // overflow.
  for (; k < digits.size(); ++k) v = v * base + static_cast<std::uint32_t>(hex_value(digits[k]));
  // The digit count alone does not settle the range: 1114112 has seven digits and is already
  // 0x110000.
  return v > 0x10FFFF ? kOutOfRange : v;
}

// The table's rows for each first letter, so that a search starts from a
// few dozen names instead of two thousand.
struct FirstLetterIndex {
  std::uint16_t begin[128] = {};
  std::uint16_t end[128] = {};
  // The rows of one first letter must lie together in the table, since each letter keeps a single
  // range. The row numbers must fit in 16 bits, and the first byte of a name must be below 128.
  FirstLetterIndex() {
    const auto table = html::named_references();
    for (std::size_t k = 0; k < table.size(); ++k) {
      const auto first = static_cast<unsigned char>(table[k].name[0]);
      // Equal bounds mean that the letter has not been seen yet; after its first row, end is one
      // past begin.
      if (begin[first] == end[first]) begin[first] = static_cast<std::uint16_t>(k);
      end[first] = static_cast<std::uint16_t>(k + 1);
    }
  }
};

// Looks for an exact name, with its ";" where the row has one, and returns null when there is
// none. The name must not be empty, as its first byte is read at once. The binary search needs the
// rows in byte order.
const html::NamedReference* find_reference(std::string_view name) {
  static const FirstLetterIndex index;
  const auto first = static_cast<unsigned char>(name[0]);
  if (first >= 128) return nullptr;
  const auto table = html::named_references();
  // A letter without rows has both bounds at 0, so the range is empty and the search finds
  // nothing.
  const auto* begin = table.data() + index.begin[first];
  const auto* end = table.data() + index.end[first];
  const auto* it = std::lower_bound(begin, end, name, [](const html::NamedReference& r, std::string_view n) {
    return r.name < n;
  });
  return (it != end && it->name == name) ? it : nullptr;
}

// The longest name that stands without ";".
std::size_t longest_legacy_name() {
  // Worked out once, on the first call, and kept for later ones.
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
  // Some references stand for two characters; a zero second one means there is just the first.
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
    // The "x" counts only with a hexadecimal digit after it. In "&#x;" the base stays 10, no digit
    // is found at the "x", and the "&" is kept as text.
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
    // The length is that of the whole run, leading zeros included, and is checked before the value
    // is worked out. Hexadecimal runs have no such limit.
    if (base == 10 && !within_decimal_limit(end - start)) throw DigitLimitExceeded();
    append_numeric_reference(out, reference_value(text.substr(start, end - start), base));
    // The ";" is consumed when it is there but is not required: "&#65 b" gives "A b".
    return end < n && text[end] == ';' ? end + 1 : end;
  }

  // Named: up to 32 characters that cannot end a name.
  std::size_t end = i;
  // The limit counts characters, not bytes, and end moves only over whole characters, so a name
  // never stops inside a UTF-8 sequence.
  for (std::size_t count = 0; count < kMaxNameCharacters && end < n; ++count) {
    std::size_t next = end;
    // Decoding moves a copy of the position, so the character that ends the name is left
    // unconsumed.
    if (ends_name(next_code_point(text, next))) break;
    end = next;
  }
  if (end == i) {
    out.push_back('&');
    return amp + 1;
  }
  const bool semicolon = end < n && text[end] == ';';
  // The ";" is part of the name looked up, since the table has rows both with and without it.
  if (const auto* r = find_reference(text.substr(i, end - i + (semicolon ? 1 : 0)))) {
    append_named(out, *r);
    return end + (semicolon ? 1 : 0);
  }
  // The longest legacy name that the text begins with, of at least two
  // characters; the rest of the text stays as it is.
  for (std::size_t len = std::min(end - i, longest_legacy_name()); len >= 2; --len) {
    // Tries shorter and shorter beginnings, without the ";". For "&notit;" neither "notit;" nor
    // "notit" nor "noti" is a name, but "not" is, so the result is the not sign followed by "it;".
    if (const auto* r = find_reference(text.substr(i, len))) {
      append_named(out, *r);
      return i + len;
    }
  }
  out.push_back('&');
  return amp + 1;
}

}  // namespace

// Upper-casing by the default Unicode mappings does not depend on neighbouring characters, so
// blocks will do where lower-casing needs whole lines.
const Streaming kUppercase{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view block) {
    out.reserve(out.size() + output_reserve(block));
    Pass pass(block.size());
    unicode::append_upper_text(out, block, &pass);
  });
}};

// Final_Sigma looks no further than the line: lines can come a few at a time.
const Streaming kLowercase{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return lines_as_text([](std::string& out, std::string_view lines) {
    out.reserve(out.size() + output_reserve(lines));
    Pass pass(lines.size());
    unicode::append_lower_text(out, lines, &pass);
  });
}};

// A line feed is not cased: every line starts a word.
const Streaming kTitleCase{Pieces::Lines, [](const Options&, const WorkLimits&) {
  return lines_as_text(append_title_case);
}};

// SentenceCase carries state from line to line, so every call makes a new one. The return type is
// spelled out because make_unique gives a pointer to the derived class.
const Streaming kSentenceCase{Pieces::Lines, [](const Options&, const WorkLimits&) -> std::unique_ptr<PieceWork> {
  return std::make_unique<SentenceCase>();
}};

// The names are matched exactly; any other, "Upper" included, gives the text back unchanged.
std::string convert_case(std::string_view text, std::string_view case_type) {
  if (case_type == "upper") return run_whole(kUppercase, text);
  if (case_type == "lower") return run_whole(kLowercase, text);
  if (case_type == "title") return run_whole(kTitleCase, text);
  if (case_type == "sentence") return run_whole(kSentenceCase, text);
  return std::string(text);
}

namespace {

// Works in two passes: the first measures how much the text will grow, so that the output is
// reserved once, and the second writes it.
void append_html_escaped(std::string& out, std::string_view text) {
  std::size_t extra = 0;
  Pass measure = Pass::quiet();
  for (std::size_t b = 0; b < text.size(); b += kCheckBlock) {
    for (char c : text.substr(b, kCheckBlock)) {
      // Each amount is the length of the replacement less the one byte it replaces: "&amp;" has 5
      // bytes and adds 4, "&#x27;" has 6 and adds 5. A change to a replacement below has to be
      // made here too.
      switch (c) {
        case '&': extra += 4; break;
        case '<': case '>': extra += 3; break;
        case '"': case '\'': extra += 5; break;
        default: break;
      }
    }
    measure.at(b);
  }
  out.reserve(out.size() + text.size() + extra);
  Pass pass(text.size());
  // Start of the stretch not yet copied. It outlives the blocks, so unchanged text is appended in
  // long runs: "a<b" appends "a", then "&lt;", and the "b" after the loop.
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
        // Continues the loop over the bytes, not just the switch, so ordinary bytes skip the
        // appending below.
        default: continue;
      }
      out.append(text.substr(start, i - start));
      out.append(replacement);
      start = i + 1;
    }
    pass.at(end);
  }
  out.append(text.substr(start));
}

}  // namespace

// The five escaped characters are ASCII and never occur inside a UTF-8 sequence, so each byte can
// be judged alone, wherever a block ends.
const Streaming kHtmlEscape{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block(append_html_escaped);
}};

std::string html_escape(std::string_view text) { return run_whole(kHtmlEscape, text); }

// Jumps from one "&" to the next and copies what lies between. Decoded output is not read again,
// so "&amp;lt;" gives "&lt;" and not "<".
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
    // The returned position is always past the "&", even when that is kept as text, so the loop
    // moves on each time.
    i = decode_reference(out, text, amp);
  }
  out.append(text.substr(i));
  return out;
}

// Reports lines in the order of their first appearance, with positions counted from 1: the lines
// a, b, a give "Line 'a' appears 2 times at positions: 1, 3".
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
  // SIZE_MAX marks the end of a chain, and every line starts as the end of its own.
  std::vector<std::size_t> next_same(lines.size(), SIZE_MAX);
  std::unordered_map<std::string_view, std::size_t> group_of;
  group_of.reserve(lines.size());
  Pass pass(text.size(), kLineStride);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The lines are views into the text, so the distance between the pointers is the byte position
    // of the line.
    pass.at(static_cast<std::size_t>(lines[k].data() - text.data()));
    // A new line is given the index that its group will have, so the group must be pushed before
    // the next line is looked up.
    auto [it, added] = group_of.try_emplace(lines[k], groups.size());
    if (added) {
      groups.push_back({k, k, 1});
    } else {
      Group& g = groups[it->second];
      // The link is set from the old last line before g.last moves on; the other way round, the
      // line would point to itself and the report would not end.
      next_same[g.last] = k;
      g.last = k;
      ++g.count;
    }
  }
  std::string out;
  Pass report = Pass::quiet(64u << 10);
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




namespace {

// A reader error other than syntax is the 4300-digit limit; it is the
// cycle's to report.
[[noreturn]] void throw_read_failure(const json::ReadError& error) {
  if (error.kind == json::ReadErrorKind::DigitLimit) throw DigitLimitExceeded();
  throw Failure(error.message());
}

// ----------------------------------------------------------- field texts

void append_integer(std::string& out, const json::Value& v) {
  // Values that fit 64 bits skip the arbitrary-size conversion. The longest, -9223372036854775808,
  // has 20 characters, so the buffer always holds the result.
  if (auto small = v.as_int64()) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, *small);
    out.append(buf, r.ptr);
  } else {
    out.append(to_decimal(v.as_integer()));
  }
}

// Not-a-number and the infinities are spelled out here, so json::append_double gets finite values
// only.
void append_number_text(std::string& out, double d) {
  if (std::isnan(d)) {
    out.append("nan");
  } else if (std::isinf(d)) {
    out.append(d < 0 ? "-inf" : "inf");
  } else {
    json::append_double(out, d);
  }
}

// Separators count as unprintable, so U+00A0 gets escaped. The plain space does not come here, as
// append_quoted_string copies printable ASCII before asking.
bool is_printable(char32_t c) {
  using unicode::Category;
  switch (unicode::general_category(c)) {
    case Category::Cc: case Category::Cf: case Category::Cs: case Category::Co:
    case Category::Cn: case Category::Zl: case Category::Zp: case Category::Zs:
      return false;
    default:
      return true;
  }
}

void append_hex_escape(std::string& out, char prefix, char32_t c, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('\\');
  out.push_back(prefix);
  // Writes the highest digit first and keeps leading zeros: U+00A0 with two digits takes the
  // shifts 4 and 0 and gives \xa0.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 0xF]);
}

// A string inside the nested notation: in single quotes, or in double quotes
// when it holds a single quote and no double quote.
void append_quoted_string(std::string& out, std::string_view s) {
  const char quote =
      (s.find('\'') != std::string_view::npos && s.find('"') == std::string_view::npos) ? '"' : '\'';
  out.push_back(quote);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const char32_t c = next_code_point(s, i);
    // Only the quote in use needs a backslash. A string with both kinds is put in single quotes,
    // so its single quotes are escaped and its double quotes are not.
    if (c == '\\' || c == static_cast<unsigned char>(quote)) {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c == '\t') {
      out.append("\\t");
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else if (c >= 0x80 && is_printable(c)) {
      // Copies the bytes of the character from the source, from `at` to where decoding stopped,
      // instead of encoding it again.
      out.append(s.substr(at, i - at));
    } else if (c <= 0xFF) {
      append_hex_escape(out, 'x', c, 2);
    } else if (c <= 0xFFFF) {
      append_hex_escape(out, 'u', c, 4);
    } else {
      append_hex_escape(out, 'U', c, 8);
    }
  }
  out.push_back(quote);
}

// Writes a scalar inside an array or object, where null is None and strings are quoted, unlike in
// append_field_text. Containers write nothing here; append_nested opens them itself.
void append_nested_scalar(std::string& out, const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: out.append("None"); break;
    case json::Type::Bool: out.append(v.as_bool() ? "True" : "False"); break;
    case json::Type::Integer: append_integer(out, v); break;
    case json::Type::Double: append_number_text(out, v.as_double()); break;
    case json::Type::String: append_quoted_string(out, v.as_string()); break;
    default: break;
  }
}

// Arrays and objects on one line, walked with a stack of our own so that no
// depth of nesting can exhaust the call stack.
void append_nested(std::string& out, const json::Value& root) {
  // An open container and the index of its next child. The pointers lead into the value tree,
  // which must stay unchanged during the walk.
  struct Frame {
    const json::Value* container;
    std::size_t index;
  };
  std::vector<Frame> stack;
  auto open = [&](const json::Value& v) {
    out.push_back(v.is_array() ? '[' : '{');
    stack.push_back({&v, 0});
  };
  StopPoll poll(1u << 14);
  open(root);
  while (!stack.empty()) {
    poll.tick();
    Frame& top = stack.back();
    const json::Value& container = *top.container;
    const std::size_t size =
        container.is_array() ? container.as_array().size() : container.as_object().size();
    // All children are written: the container is closed, and the one around it goes on at the
    // index it had reached.
    if (top.index == size) {
      out.push_back(container.is_array() ? ']' : '}');
      stack.pop_back();
      continue;
    }
    if (top.index > 0) out.append(", ");
    const json::Value* child;
    if (container.is_array()) {
      child = &container.as_array()[top.index];
    } else {
      const json::Object& object = container.as_object();
      append_quoted_string(out, object.key_at(top.index));
      out.append(": ");
      child = &object.value_at(top.index);
    }
    // Has to come before open, whose push_back may move the frames and leave `top` dangling.
    ++top.index;
    if (child->is_array() || child->is_object()) {
      open(*child);
    } else {
      append_nested_scalar(out, *child);
    }
  }
}

// The text of a value as a whole field: null is empty and a string is bare, while inside a
// container the same values are None and quoted. An object with the key a and the array of 1 and
// null gives {'a': [1, None]}.
void append_field_text(std::string& out, const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: break;
    case json::Type::Bool: out.append(v.as_bool() ? "True" : "False"); break;
    case json::Type::Integer: append_integer(out, v); break;
    case json::Type::Double: append_number_text(out, v.as_double()); break;
    case json::Type::String: out.append(v.as_string()); break;
    case json::Type::Array:
    case json::Type::Object: append_nested(out, v); break;
  }
}


// ------------------------------------------------------------ CSV to JSON

// Writes one row of the indented array: the columns in header order, then
// the surplus fields under "null".
void append_row(std::string& out, const csv::Columns& columns,
                const std::vector<std::string>& quoted_keys,
                const std::vector<std::string_view>& fields) {
  out.append("  {");
  bool first = true;
  // A header may have millions of columns: a look at the stop flag every 64 Ki.
  for (std::size_t k = 0; k < columns.names.size(); ++k) {
    if ((k & 0xFFFF) == 0xFFFF) check_stop();
    out.append(first ? "\n    " : ",\n    ");
    first = false;
    out.append(quoted_keys[k]);
    const std::size_t at = columns.positions[k];
    // A row shorter than the header gets null for the columns it does not reach, which keeps them
    // apart from fields that are there but empty.
    if (at < fields.size()) {
      json::append_quoted(out, fields[at], true);
    } else {
      out.append("null");
    }
  }
  // With the header a,b the row 1,2,3 has one surplus field, and the object ends with "null"
  // holding an array of "3".
  if (fields.size() > columns.header_size) {
    out.append(first ? "\n    \"null\": [" : ",\n    \"null\": [");
    first = false;
    for (std::size_t k = columns.header_size; k < fields.size(); ++k) {
      if ((k & 0xFFFF) == 0xFFFF) check_stop();
      out.append(k == columns.header_size ? "\n      " : ",\n      ");
      json::append_quoted(out, fields[k], true);
    }
    out.append("\n    ]");
  }
  // An object without members closes on the same line, as "{}".
  out.append(first ? "}" : "\n  }");
}

// A close upper estimate of the output of CSV to JSON, so that the output
// is reserved once: the fields escaped (every byte of the text counted as a
// field byte), plus for each field its key and layout, and for each record
// its braces. Growing the output instead would touch up to twice its size
// in fresh memory.
std::size_t estimate_json_size(std::string_view text, const std::vector<std::string>& quoted_keys) {
  // The table is built once and gives the escaped size of each byte. A character's whole size is
  // counted at its lead byte, so continuation bytes add nothing.
  static const auto escaped_size = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      if (b < 0x20) t[b] = (b == '\b' || b == '\f' || b == '\n' || b == '\r' || b == '\t') ? 2 : 6;
      else if (b == '"' || b == '\\') t[b] = 2;
      else if (b < 0x7F) t[b] = 1;
      else if (b == 0x7F) t[b] = 6;
      else if (b < 0xC0) t[b] = 0;   // continuation bytes: counted with their lead
      else if (b < 0xF0) t[b] = 6;   // one \uXXXX
      else t[b] = 12;                // a surrogate pair
    }
    return t;
  }();
  std::size_t escaped = 0, separators = 0, lines = 0;
  Pass pass = Pass::quiet();  // the reading of the records shows the progress
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (unsigned char b : text.substr(i, kCheckBlock)) {
      escaped += escaped_size[b];
      separators += b == ',';
      lines += b == '\n';
    }
    pass.at(i);
  }
  std::size_t keys = 0;
  for (const auto& k : quoted_keys) keys += k.size();
  // The 8 bytes match the comma, line feed, four spaces and two quotes that append_row and the
  // quoting put around a field; the average key length is rounded up by one.
  const std::size_t per_field = 8 + (quoted_keys.empty() ? 0 : keys / quoted_keys.size() + 1);
  // For the lines "a,b" and "1,2" the keys take 5 bytes each, so a field costs 14. The sum is 8
  // escaped bytes, 4 times 14, 2 times 12, and 16, which makes 104.
  const std::size_t estimate = escaped + (separators + lines + 1) * per_field + (lines + 1) * 12 + 16;
  // Never more than a generous multiple of the text: past that, let it grow.
  return std::min(estimate, text.size() * 12 + 4096);
}

}  // namespace

std::string field_text(const json::Value& value) {
  std::string out;
  append_field_text(out, value);
  return out;
}

// Reads the text into a value and writes that out again, so the spacing of the input is lost. A
// syntax error is refused at its offset; other errors go to throw_read_failure.
std::string json_pretty_print(std::string_view text) {
  auto result = json::read(text);
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax)
      throw refusal<RefusalKind::InvalidJson>().at(result.error().offset);
    // Does not return, so the value below is only taken from a successful read.
    throw_read_failure(result.error());
  }
  return json::write(result.value(), json::kPretty4);
}

// Differs from json_pretty_print only in the layout it writes; errors are handled the same way,
// and a change to one belongs in both.
std::string json_minify(std::string_view text) {
  auto result = json::read(text);
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax)
      throw refusal<RefusalKind::InvalidJson>().at(result.error().offset);
    throw_read_failure(result.error());
  }
  return json::write(result.value(), json::kCompact);
}

std::string csv_to_json(std::string_view text) {
  // The test counts text lines, not records.
  if (strip_ws(text).find('\n') == std::string_view::npos)
    throw refusal<RefusalKind::TooFewCsvRows>();
  try {
    csv::Reader reader(text);
    std::vector<std::string_view> fields;
    reader.next(fields);
    const csv::Columns columns = csv::columns_of(fields);
    // Each key is quoted and escaped once, with its colon, and then copied into every object by
    // append_row.
    std::vector<std::string> quoted_keys;
    quoted_keys.reserve(columns.names.size());
    for (const auto& name : columns.names) {
      std::string key;
      json::append_quoted(key, name, true);
      key.append(": ");
      quoted_keys.push_back(std::move(key));
    }
    std::string out;
    out.reserve(estimate_json_size(text, quoted_keys));
    out.push_back('[');
    bool any = false;
    while (reader.next(fields)) {
      // A record without fields gives no object; it is skipped before the comma is written.
      if (fields.empty()) continue;
      out.append(any ? ",\n" : "\n");
      any = true;
      append_row(out, columns, quoted_keys, fields);
    }
    // No data record leaves "[]". That can happen despite the test above: a quoted header field
    // with a line feed inside makes two text lines but one record.
    out.append(any ? "\n]" : "]");
    return out;
  } catch (const csv::Error& e) {
    throw refusal<RefusalKind::CsvToJson>(e.what()).at(e.offset());
  }
}

// The keys of the first element are the columns, in their order. A later element may lack some,
// which gives empty fields, but may not have others: after {"a":1,"b":2} the element {"b":3} gives
// an empty field and 3.
std::string json_to_csv(std::string_view text) {
  auto result = json::read(text);
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax)
      throw refusal<RefusalKind::InvalidJsonFormat>().at(result.error().offset);
    // Every error but syntax becomes a refusal here, the digit limit included, unlike in
    // json_pretty_print, which throws DigitLimitExceeded for it.
    throw refusal<RefusalKind::JsonToCsv>(result.error().message()).at(result.error().offset);
  }
  const json::Value& root = result.value();
  if (!root.is_array() || root.as_array().empty())
    throw refusal<RefusalKind::NotAnArrayOfObjects>();
  const json::Array& elements = root.as_array();
  // Only the first element is tested here, since the header comes from it; the loop tests each one
  // as it gets there.
  if (!elements.front().is_object()) throw refusal<RefusalKind::ArrayWithoutObjects>();
  const json::Object& first = elements.front().as_object();

  std::string out;
  out.reserve(text.size() + 16);
  // Views of the first element's keys, valid as long as `result` lives.
  std::vector<std::string_view> header;
  header.reserve(first.size());
  for (const auto& member : first) header.push_back(member.first);
  csv::append_record(out, header);

  std::vector<std::string> fields(first.size());
  // The reading showed the progress; the rows only check for a stop.
  Pass pass = Pass::quiet(64u << 10);
  for (std::size_t e = 0; e < elements.size(); ++e) {
    pass.at(out.size());
    const json::Value& element = elements[e];
    if (!element.is_object()) {
      throw refusal<RefusalKind::JsonToCsv>("element " + std::to_string(e + 1) + " is " +
                                            std::string(json::describe(element.type())) + ", not an object");
    }
    const json::Object& object = element.as_object();
    std::size_t found = 0;
    for (std::size_t k = 0; k < header.size(); ++k) {
      if ((k & 0xFFFF) == 0xFFFF) check_stop();
      // The strings are reused from row to row, so each is emptied first; otherwise a column
      // missing here would show the value of an earlier row.
      fields[k].clear();
      if (const json::Value* v = object.find(header[k])) {
        ++found;
        append_field_text(fields[k], *v);
      }
    }
    // Every key that has a column was counted, so a count below the object's size means that some
    // have none. Only then are the keys walked, to name them in the refusal.
    if (found < object.size()) {
      std::string reason = "element " + std::to_string(e + 1) + " has keys that are not columns: ";
      bool first_key = true;
      for (const auto& member : object) {
        if (first.contains(member.first)) continue;
        if (!first_key) reason.append(", ");
        first_key = false;
        append_quoted_string(reason, member.first);
      }
      throw refusal<RefusalKind::JsonToCsv>(reason);
    }
    csv::append_record(out, fields);
  }
  return out;
}

std::string extract_csv_column(std::string_view text, std::string_view column_name) {
  // The whole text is read before any row is looked at, so that an error of
  // the reader anywhere wins over what the rows would say.
  std::string out;
  // Holds the first refusal from the rows while the reading goes on; it is thrown after the loop,
  // once the reader has reached the end without an error.
  std::optional<Refusal> refused;
  try {
    csv::Reader reader(text);
    std::vector<std::string_view> fields;
    // A text without any record gives an empty result, not a refusal.
    if (!reader.next(fields)) return out;
    const csv::Columns columns = csv::columns_of(fields);
    const std::size_t column = columns.find(column_name);
    std::size_t row = 0;
    while (reader.next(fields)) {
      if (fields.empty()) continue;
      ++row;
      // After a refusal the rows are still read, for the reader's own errors, but nothing more is
      // written.
      if (refused) continue;
      // The missing column is noted at the first data row, so a header with no rows below it gives
      // an empty result whatever the name.
      if (column == std::string_view::npos) {
        refused = refusal<RefusalKind::ColumnNotFound>(column_name);
        continue;
      }
      const std::size_t at = columns.positions[column];
      if (at >= fields.size()) {
        refused = refusal<RefusalKind::ExtractCsvColumn>("data row " + std::to_string(row) +
                                                         " is too short to have a value in the column")
                      .at(reader.record_offset());
        continue;
      }
      // Goes by the row number and not by whether the output is empty, since the first value may
      // be empty: an empty value and then "x" give a line feed and "x".
      if (row > 1) out.push_back('\n');
      out.append(fields[at]);
    }
  } catch (const csv::Error& e) {
    throw refusal<RefusalKind::ExtractCsvColumn>(e.what()).at(e.offset());
  }
  if (refused) throw *refused;
  return out;
}

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::Uppercase: return kUppercase;
    case Streamed::Lowercase: return kLowercase;
    case Streamed::TitleCase: return kTitleCase;
    case Streamed::SentenceCase: return kSentenceCase;
    case Streamed::HtmlEscape: return kHtmlEscape;
  }
  // Reaching this point is undefined behaviour, so a new form needs its own case above.
  __builtin_unreachable();
}

}  // namespace gw::case_format
