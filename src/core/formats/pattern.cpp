// Regular expressions in the application's pattern dialect, on PCRE2.
//
// The dialect is parsed here and rewritten into PCRE2 syntax, so that PCRE2
// never sees a construct whose meaning differs between the two: named groups
// become plain numbered groups, back-references become \g{n}, \s becomes an
// explicit class, \Z becomes \z, {,n} becomes {0,n}, literal characters are
// written as escapes, and verbose mode is resolved here (PCRE2's extended
// mode ignores more characters than the dialect does). Escapes that only
// PCRE2 knows (\p, \h, \K, \Q, \R, \X, ...) are rejected before compiling.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/formats/pattern.hpp"

#include <pcre2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

// The dialect's \d and \w are "Nd" and "L, N or underscore" by the same
// character database as the rest of the program (gw::unicode). With
// PCRE2_UCP, PCRE2 up to 10.42 gives exactly these categories, but from its
// own tables, which may be of an older Unicode version: the characters
// assigned since then are added to \d and \w explicitly (see
// unicode_additions), and \b \B are then written with look-arounds. PCRE2
// 10.43 widened its \w by Mn and Pc; a test that compares \w with
// is_word_char over all code points pins this.

namespace gw {
namespace {

constexpr std::uint32_t kMaxRepeat = 65535;  // PCRE2's largest repeat count
constexpr std::uint32_t kMaxGroupRef = 65535;

// Limits that make a runaway match fail instead of hang.
constexpr std::uint32_t kMatchLimit = 10'000'000;
constexpr std::uint32_t kDepthLimit = 10'000'000;
constexpr PCRE2_SIZE kHeapLimitKiB = 1024 * 1024;
// A small JIT stack serves nearly every match; a match that outgrows it is
// run again on a large one, freed afterwards so that its memory does not
// stay with the thread.
constexpr PCRE2_SIZE kJitStackStart = 32 * 1024;
constexpr PCRE2_SIZE kSmallJitStackMax = 1024 * 1024;
constexpr PCRE2_SIZE kLargeJitStackMax = 1024 * 1024 * 1024;

using Ranges = std::vector<std::pair<char32_t, char32_t>>;

// \s: exactly is_space.
const Ranges& unicode_space_ranges() {
  static const Ranges r = [] {
    Ranges out;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
      if (!is_space(c)) continue;
      if (!out.empty() && out.back().second + 1 == c) {
        out.back().second = c;
      } else {
        out.emplace_back(c, c);
      }
    }
    return out;
  }();
  return r;
}

// \s under (?a): the ASCII whitespace of C's isspace.
const Ranges& ascii_space_ranges() {
  static const Ranges r = {{0x09, 0x0D}, {0x20, 0x20}};
  return r;
}

// The code points not covered by `r`, which must be sorted and disjoint.
Ranges complement(const Ranges& r) {
  Ranges out;
  char32_t next = 0;
  for (const auto& [lo, hi] : r) {
    if (lo > next) out.emplace_back(next, lo - 1);
    next = hi + 1;
  }
  if (next <= 0x10FFFF) out.emplace_back(next, 0x10FFFF);
  return out;
}

// The characters that the program's Unicode database puts in \w (L or N)
// and in \d (Nd) but that PCRE2's older tables leave unassigned.
struct UnicodeAdditions {
  Ranges word;
  Ranges digit;
  // The same with the members below U+0100 in front: PCRE2 tests those
  // against a bitmap before anything else, which keeps the common case fast.
  Ranges word_class;
  Ranges digit_class;
};

Ranges ranges_of(const char16_t* set_pattern, const std::string& pcre2_version) {
  // Age=V holds every character assigned in Unicode V or earlier.
  icu::UnicodeString pattern(set_pattern);
  pattern.findAndReplace(u"VERSION", icu::UnicodeString::fromUTF8(pcre2_version));
  UErrorCode err = U_ZERO_ERROR;
  icu::UnicodeSet set(pattern, err);
  Ranges out;
  if (U_FAILURE(err)) return out;
  for (int32_t k = 0; k < set.getRangeCount(); ++k) {
    out.emplace_back(static_cast<char32_t>(set.getRangeStart(k)), static_cast<char32_t>(set.getRangeEnd(k)));
  }
  return out;
}

const UnicodeAdditions& unicode_additions() {
  static const UnicodeAdditions additions = [] {
    char buf[32] = {};
    pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, buf);
    std::string version(buf);  // "14.0.0"
    if (const std::size_t dot = version.find('.'); dot != std::string::npos) {
      const std::size_t dot2 = version.find('.', dot + 1);
      if (dot2 != std::string::npos) version.resize(dot2);
    }
    UnicodeAdditions a;
    a.word = ranges_of(u"[[[:L:][:N:]]-[:Age=VERSION:]]", version);
    a.digit = ranges_of(u"[[:Nd:]-[:Age=VERSION:]]", version);
    if (!a.word.empty()) {
      a.word_class = ranges_of(u"[[:L:][:N:]_]", "");
      a.word_class.erase(std::find_if(a.word_class.begin(), a.word_class.end(),
                                      [](const auto& r) { return r.first >= 0x100; }),
                         a.word_class.end());
      if (!a.word_class.empty() && a.word_class.back().second >= 0x100) a.word_class.back().second = 0xFF;
      a.word_class.insert(a.word_class.end(), a.word.begin(), a.word.end());
    }
    if (!a.digit.empty()) {
      a.digit_class = {{'0', '9'}};
      a.digit_class.insert(a.digit_class.end(), a.digit.begin(), a.digit.end());
    }
    return a;
  }();
  return additions;
}

bool in_ranges(const Ranges& sorted, char32_t c) {
  auto it = std::upper_bound(sorted.begin(), sorted.end(), c,
                             [](char32_t v, const std::pair<char32_t, char32_t>& r) { return v < r.first; });
  return it != sorted.begin() && c <= std::prev(it)->second;
}

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_octal_digit(char32_t c) { return c >= '0' && c <= '7'; }
bool is_hex_digit(char32_t c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hex_value(char32_t c) {
  if (is_ascii_digit(c)) return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return static_cast<int>(c - 'A' + 10);
}

void append_hex_escape(std::string& out, char32_t c) {
  static const char* digits = "0123456789abcdef";
  out += "\\x{";
  char buf[8];
  int n = 0;
  do {
    buf[n++] = digits[c & 0xF];
    c >>= 4;
  } while (c != 0);
  while (n > 0) out.push_back(buf[--n]);
  out.push_back('}');
}

// A group name: an identifier, as in most programming languages.
bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  std::size_t i = 0;
  bool first = true;
  while (i < s.size()) {
    const char32_t c = next_code_point(s, i);
    const bool ok = c == '_' || u_hasBinaryProperty(static_cast<UChar32>(c),
                                                    first ? UCHAR_XID_START : UCHAR_XID_CONTINUE);
    if (!ok) return false;
    first = false;
  }
  return true;
}

bool all_ascii_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a run of ASCII digits, saturated just above `cap`.
std::uint32_t digits_value(std::string_view s, std::uint32_t cap) {
  std::uint64_t v = 0;
  for (char c : s) {
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
    if (v > cap) return cap + 1;
  }
  return static_cast<std::uint32_t>(v);
}

// Throws "{message} at position {n}", n counting the code points of `text`
// before `byte_pos`. Messages quote pieces of the pattern or template, which
// may hold line breaks and other controls: those are written as escapes, so
// that the message stays one line wherever it is shown.
[[noreturn]] void throw_pattern_error(std::string_view message, std::string_view text, std::size_t byte_pos) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line;
  line.reserve(message.size() + 24);
  for (std::size_t i = 0; i < message.size();) {
    const std::size_t at = i;
    const char32_t c = next_code_point(message, i);
    if (c == '\n') {
      line.append("\\n");
    } else if (c == '\r') {
      line.append("\\r");
    } else if (c == '\t') {
      line.append("\\t");
    } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      line.append("\\x").push_back(kHex[c >> 4]);
      line.push_back(kHex[c & 15]);
    } else if (c == 0x2028 || c == 0x2029) {
      line.append(c == 0x2028 ? "\\u2028" : "\\u2029");
    } else {
      line.append(message.substr(at, i - at));
    }
  }
  throw PatternError(line + " at position " + std::to_string(count_code_points(text.substr(0, byte_pos))), byte_pos);
}

std::string quote_char(char32_t c) {
  std::string s;
  if (c == '\\') return "\\\\";
  append_utf8(s, c);
  return s;
}

// ---------------------------------------------------------------------------
// The syntax layer.

struct Translation {
  std::string pcre;          // the pattern in PCRE2 syntax
  std::uint32_t options = 0; // compile options from the leading inline flags
  bool ascii = false;
  std::uint32_t groups = 0;
  std::unordered_map<std::string, std::uint32_t> names;
  // (offset in `pcre`, byte offset in the dialect pattern) at token starts,
  // to place an error that PCRE2 reports.
  std::vector<std::pair<std::size_t, std::size_t>> origins;
};

class Translator {
 public:
  explicit Translator(std::string_view pattern) : p_(pattern) {}

  Translation run() {
    t_.pcre.reserve(p_.size() * 2 + 16);
    while (i_ < p_.size()) step();
    if (!stack_.empty()) fail("missing ), unterminated subpattern", stack_.back().start);
    for (const auto& [group, pos] : condition_refs_) {
      if (group > t_.groups) fail("invalid group reference " + std::to_string(group), pos);
    }
    return std::move(t_);
  }

 private:
  enum class Last { None, Anchor, Atom, Repeated };

  struct Open {
    std::size_t start;      // byte offset of "("
    std::uint32_t group;    // capture number, 0 for other kinds
    bool saved_verbose;
  };

  struct ClassAtom {
    enum Kind { Char, Native, Set } kind = Char;
    char32_t c = 0;  // the character, or the letter of a Native (d D w W)
    Ranges set;

    static ClassAtom of_char(char32_t ch) {
      ClassAtom a;
      a.c = ch;
      return a;
    }
    static ClassAtom of_native(char letter) {
      ClassAtom a;
      a.kind = Native;
      a.c = letter;
      return a;
    }
    static ClassAtom of_set(Ranges r) {
      ClassAtom a;
      a.kind = Set;
      a.set = std::move(r);
      return a;
    }
  };

  [[noreturn]] void fail(const std::string& message, std::size_t byte_pos) const {
    throw_pattern_error(message, p_, byte_pos);
  }

  bool at_end() const { return i_ >= p_.size(); }
  char32_t peek() const {
    std::size_t j = i_;
    return at_end() ? 0 : next_code_point(p_, j);
  }
  char32_t get() { return next_code_point(p_, i_); }
  bool match(char32_t c) {
    if (!at_end() && peek() == c) {
      get();
      return true;
    }
    return false;
  }

  // Reads up to `terminator`, which is consumed; `what` names the text for
  // messages.
  std::string_view get_until(char32_t terminator, const char* what) {
    const std::size_t start = i_;
    while (!at_end()) {
      const std::size_t here = i_;
      if (get() == terminator) {
        if (here == start) fail(std::string("missing ") + what, start);
        return p_.substr(start, here - start);
      }
    }
    fail(std::string("missing ") + (terminator == '>' ? ">" : ")") + ", unterminated name", start);
  }

  void mark() { t_.origins.emplace_back(t_.pcre.size(), tok_); }

  // One top-level token: an atom, an anchor, a quantifier, "|", "(" or ")".
  void step() {
    tok_ = i_;
    const char32_t c = get();
    if (verbose_) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return;
      if (c == '#') {
        while (!at_end() && get() != '\n') {
        }
        return;
      }
    }
    mark();
    switch (c) {
      case '|':
        t_.pcre.push_back('|');
        last_ = Last::None;
        break;
      case '(':
        open_group();
        return;  // open_group sets at_start_ itself
      case ')':
        close_group();
        break;
      case '[':
        parse_class();
        last_ = Last::Atom;
        break;
      case '.':
        t_.pcre.push_back('.');
        last_ = Last::Atom;
        break;
      case '^':
      case '$':
        t_.pcre.push_back(static_cast<char>(c));
        last_ = Last::Anchor;
        break;
      case '*':
      case '+':
      case '?':
        quantifier(std::string(1, static_cast<char>(c)));
        break;
      case '{': {
        std::string q;
        if (brace_quantifier(q)) {
          quantifier(q);
        } else {
          t_.pcre += "\\{";
          last_ = Last::Atom;
        }
        break;
      }
      case '\\':
        escape();
        break;
      default:
        literal(c);
        last_ = Last::Atom;
        break;
    }
    at_start_ = false;
  }

  void literal(char32_t c) {
    if (is_surrogate(c)) {
      // Text with a lone surrogate is refused before matching, so a
      // surrogate in the pattern can never match.
      t_.pcre += "(?:(?!))";
    } else if (c >= 0x80 || is_ascii_letter(c) || is_ascii_digit(c)) {
      append_utf8(t_.pcre, c);
    } else {
      append_hex_escape(t_.pcre, c);
    }
  }

  // After "{": a valid {m}, {m,}, {,n}, {m,n} or {,} becomes `q` and is
  // consumed; anything else leaves the "{" a literal.
  bool brace_quantifier(std::string& q) {
    const std::size_t here = i_;
    if (peek() == '}') return false;
    auto digits = [&] {
      const std::size_t s = i_;
      while (!at_end() && is_ascii_digit(peek())) get();
      return p_.substr(s, i_ - s);
    };
    const std::string_view lo = digits();
    std::string_view hi = lo;
    bool comma = false;
    if (match(',')) {
      comma = true;
      hi = digits();
    }
    if (!match('}')) {
      i_ = here;
      return false;
    }
    const std::uint32_t min = lo.empty() ? 0 : digits_value(lo, kMaxRepeat);
    if (min > kMaxRepeat) fail("the repetition number is too large", here);
    q = "{" + std::to_string(min);
    if (comma) {
      q.push_back(',');
      if (!hi.empty()) {
        const std::uint32_t max = digits_value(hi, kMaxRepeat);
        if (max > kMaxRepeat) fail("the repetition number is too large", here);
        if (max < min) fail("min repeat greater than max repeat", here);
        q += std::to_string(max);
      }
    }
    q.push_back('}');
    return true;
  }

  void quantifier(const std::string& q) {
    if (last_ == Last::None || last_ == Last::Anchor) fail("nothing to repeat", tok_);
    if (last_ == Last::Repeated) fail("multiple repeat", tok_);
    t_.pcre += q;
    if (match('?')) {
      t_.pcre.push_back('?');
    } else if (match('+')) {
      t_.pcre.push_back('+');
    }
    last_ = Last::Repeated;
  }

  std::uint32_t hex_digits(int count, char letter) {
    const std::size_t start = i_;
    std::uint32_t v = 0;
    for (int k = 0; k < count; ++k) {
      if (at_end() || !is_hex_digit(peek())) {
        fail(std::string("incomplete escape \\") + letter + std::string(p_.substr(start, i_ - start)),
             tok_);
      }
      v = v * 16 + static_cast<std::uint32_t>(hex_value(get()));
    }
    if (v > 0x10FFFF) fail("bad escape \\" + std::string(p_.substr(tok_ + 1, i_ - tok_ - 1)), tok_);
    return v;
  }

  char32_t named_char() {
    if (!match('{')) fail("missing {", i_);
    const std::size_t start = i_;
    while (!at_end() && peek() != '}') get();
    if (at_end()) fail("missing }, unterminated name", start);
    const std::string_view name = p_.substr(start, i_ - start);
    get();
    if (name.empty()) fail("missing character name", start);
    const long cp = unicode::char_from_name(name);
    if (cp < 0) fail("undefined character name '" + std::string(name) + "'", tok_);
    return static_cast<char32_t>(cp);
  }

  // Escapes that stand for one character inside and outside classes; false
  // when `c` is not one of them.
  bool simple_char_escape(char32_t c, char32_t& out) {
    switch (c) {
      case 'a': out = 0x07; return true;
      case 'f': out = 0x0C; return true;
      case 'n': out = 0x0A; return true;
      case 'r': out = 0x0D; return true;
      case 't': out = 0x09; return true;
      case 'v': out = 0x0B; return true;
      case 'x': out = hex_digits(2, 'x'); return true;
      case 'u': out = hex_digits(4, 'u'); return true;
      case 'U': out = hex_digits(8, 'U'); return true;
      case 'N': out = named_char(); return true;
      default: return false;
    }
  }

  // What \d ('d') or \w ('w') needs beyond PCRE2's own; nothing in ASCII
  // mode.
  const Ranges& additions(char kind) const {
    static const Ranges none;
    if (t_.ascii) return none;
    return kind == 'd' ? unicode_additions().digit_class : unicode_additions().word_class;
  }

  const Ranges& space_ranges() const { return t_.ascii ? ascii_space_ranges() : unicode_space_ranges(); }

  void escape() {
    if (at_end()) fail("bad escape (end of pattern)", tok_);
    const char32_t c = get();
    char32_t ch = 0;
    switch (c) {
      case 'A':
        t_.pcre += "\\A";
        last_ = Last::Anchor;
        return;
      case 'Z':
        t_.pcre += "\\z";
        last_ = Last::Anchor;
        return;
      case 'b':
      case 'B':
        if (additions('w').empty()) {
          t_.pcre.push_back('\\');
          t_.pcre.push_back(static_cast<char>(c));
        } else {
          // PCRE2's own \b or \B is right unless a neighbour is one of the
          // characters new to it.
          std::string w, n;
          w.swap(t_.pcre);
          emit_class(false, "\\w", additions('w'));
          w.swap(t_.pcre);
          n.swap(t_.pcre);
          emit_class(false, "", unicode_additions().word);
          n.swap(t_.pcre);
          const std::string full = c == 'b' ? "(?<=" + w + ")(?!" + w + ")|(?<!" + w + ")(?=" + w + ")"
                                            : "(?<=" + w + ")(?=" + w + ")|(?<!" + w + ")(?!" + w + ")";
          t_.pcre += "(?:(?<!" + n + ")(?!" + n + ")\\" + static_cast<char>(c) + "|(?:(?<=" + n + ")|(?=" + n +
                     "))(?:" + full + "))";
        }
        last_ = Last::Anchor;
        return;
      case 'd':
      case 'D':
      case 'w':
      case 'W': {
        const Ranges& more = additions(c == 'd' || c == 'D' ? 'd' : 'w');
        if (more.empty()) {
          t_.pcre.push_back('\\');
          t_.pcre.push_back(static_cast<char>(c));
        } else {
          emit_class(c == 'D' || c == 'W', c == 'd' || c == 'D' ? "\\d" : "\\w", more);
        }
        last_ = Last::Atom;
        return;
      }
      case 's':
      case 'S':
        emit_class(c == 'S', {}, space_ranges());
        last_ = Last::Atom;
        return;
      default:
        break;
    }
    last_ = Last::Atom;
    if (simple_char_escape(c, ch)) {
      literal(ch);
      return;
    }
    if (c == '0') {
      std::uint32_t v = 0;
      for (int k = 0; k < 2 && !at_end() && is_octal_digit(peek()); ++k) v = v * 8 + (get() - '0');
      literal(v);
      return;
    }
    if (c >= '1' && c <= '9') {
      std::uint32_t group = c - '0';
      if (!at_end() && is_ascii_digit(peek())) {
        const char32_t d2 = get();
        if (is_octal_digit(c) && is_octal_digit(d2) && !at_end() && is_octal_digit(peek())) {
          const char32_t d3 = get();
          const std::uint32_t v = (c - '0') * 64 + (d2 - '0') * 8 + (d3 - '0');
          if (v > 0377) {
            fail("octal escape value \\" + std::string(p_.substr(tok_ + 1, 3)) +
                     " outside of range 0-0o377",
                 tok_);
          }
          literal(v);
          return;
        }
        group = group * 10 + (d2 - '0');
      }
      back_reference(group, "invalid group reference " + std::to_string(group));
      return;
    }
    if (is_ascii_letter(c)) fail("bad escape \\" + quote_char(c), tok_);
    literal(c);
  }

  void back_reference(std::uint32_t group, const std::string& unknown_message) {
    if (group == 0 || group > t_.groups) fail(unknown_message, tok_);
    if (open_groups_[group]) fail("cannot refer to an open group", tok_);
    t_.pcre += "\\g{" + std::to_string(group) + "}";
    last_ = Last::Atom;
  }

  // One item inside "[...]" after its backslash.
  ClassAtom class_escape() {
    const std::size_t start = i_ - 1;
    if (at_end()) fail("bad escape (end of pattern)", start);
    const std::size_t saved_tok = tok_;
    tok_ = start;
    const char32_t c = get();
    ClassAtom a;
    char32_t ch = 0;
    switch (c) {
      case 'd': a = ClassAtom::of_native('d'); break;
      case 'D': a = ClassAtom::of_native('D'); break;
      case 'w': a = ClassAtom::of_native('w'); break;
      case 'W': a = ClassAtom::of_native('W'); break;
      case 's': a = ClassAtom::of_set(space_ranges()); break;
      case 'S': a = ClassAtom::of_set(complement(space_ranges())); break;
      case 'b': a.c = 0x08; break;
      default:
        if (simple_char_escape(c, ch)) {
          a.c = ch;
        } else if (is_octal_digit(c)) {
          std::uint32_t v = c - '0';
          for (int k = 0; k < 2 && !at_end() && is_octal_digit(peek()); ++k) v = v * 8 + (get() - '0');
          if (v > 0377) {
            fail("octal escape value \\" + std::string(p_.substr(start + 1, i_ - start - 1)) +
                     " outside of range 0-0o377",
                 start);
          }
          a.c = v;
        } else if (is_ascii_letter(c) || is_ascii_digit(c)) {
          fail("bad escape \\" + quote_char(c), start);
        } else {
          a.c = c;
        }
    }
    tok_ = saved_tok;
    return a;
  }

  void parse_class() {
    const std::size_t start = tok_;
    const bool negate = match('^');
    std::string natives;
    Ranges ranges;
    bool negated_d = false, negated_w = false;
    bool empty = true;
    auto add = [&](const ClassAtom& a) {
      if (a.kind == ClassAtom::Native) {
        natives.push_back('\\');
        natives.push_back(static_cast<char>(a.c));
        if (a.c == 'd' || a.c == 'w') {
          const Ranges& more = additions(static_cast<char>(a.c));
          ranges.insert(ranges.end(), more.begin(), more.end());
        }
        negated_d |= a.c == 'D';
        negated_w |= a.c == 'W';
      } else if (a.kind == ClassAtom::Set) {
        ranges.insert(ranges.end(), a.set.begin(), a.set.end());
      } else {
        ranges.emplace_back(a.c, a.c);
      }
    };
    for (;;) {
      if (at_end()) fail("unterminated character set", start);
      const std::size_t item = i_;
      const char32_t c = get();
      if (c == ']' && !empty) break;
      empty = false;
      const ClassAtom a = c == '\\' ? class_escape() : ClassAtom::of_char(c);
      if (match('-')) {
        if (at_end()) fail("unterminated character set", start);
        const char32_t c2 = get();
        if (c2 == ']') {
          add(a);
          ranges.emplace_back('-', '-');
          break;
        }
        const ClassAtom b = c2 == '\\' ? class_escape() : ClassAtom::of_char(c2);
        if (a.kind != ClassAtom::Char || b.kind != ClassAtom::Char || b.c < a.c) {
          fail("bad character range " + std::string(p_.substr(item, i_ - item)), item);
        }
        ranges.emplace_back(a.c, b.c);
      } else {
        add(a);
      }
    }
    emit_class(negate, natives, ranges, negated_d, negated_w);
  }

  // Writes a class of PCRE2 escapes `natives` plus `ranges`, surrogates
  // left out (text with a lone surrogate is refused before matching).
  // `negated_d` and `negated_w` say that `natives` holds \D or \W: PCRE2's
  // own take in the characters of unicode_additions, which may not belong.
  void emit_class(bool negate, const std::string& natives, Ranges ranges, bool negated_d = false,
                  bool negated_w = false) {
    Ranges wrong;
    if ((negated_d || negated_w) && !additions('w').empty()) {
      std::sort(ranges.begin(), ranges.end());
      Ranges merged;
      for (const auto& r : ranges) {
        if (!merged.empty() && r.first <= merged.back().second + 1) {
          merged.back().second = std::max(merged.back().second, r.second);
        } else {
          merged.push_back(r);
        }
      }
      ranges = merged;
      // A character new to PCRE2 is in \D unless it is a digit; it is in no
      // \W. Those the class takes in by no other item are wrongly in it.
      for (const auto& [lo, hi] : unicode_additions().word) {
        for (char32_t c = lo; c <= hi; ++c) {
          const bool belongs = in_ranges(ranges, c) || (negated_d && !in_ranges(unicode_additions().digit, c));
          if (belongs) continue;
          if (!wrong.empty() && wrong.back().second + 1 == c) {
            wrong.back().second = c;
          } else {
            wrong.emplace_back(c, c);
          }
        }
      }
    }
    std::string body = natives;
    for (auto [lo, hi] : ranges) {
      auto put = [&](char32_t a, char32_t b) {
        if (a > b) return;
        append_hex_escape(body, a);
        if (b != a) {
          body.push_back('-');
          append_hex_escape(body, b);
        }
      };
      if (hi < 0xD800 || lo > 0xDFFF) {
        put(lo, hi);
      } else {
        if (lo < 0xD800) put(lo, 0xD7FF);
        if (hi > 0xDFFF) put(0xE000, hi);
      }
    }
    if (body.empty()) {
      t_.pcre += negate ? "(?s:.)" : "(?:(?!))";
      return;
    }
    if (wrong.empty()) {
      t_.pcre += negate ? "[^" : "[";
      t_.pcre += body;
      t_.pcre.push_back(']');
      return;
    }
    std::string fix;
    fix.swap(t_.pcre);
    emit_class(false, "", wrong);
    fix.swap(t_.pcre);  // `fix` now holds the class of the wrong characters
    t_.pcre += negate ? "(?:[^" + body + "]|" + fix + ")" : "(?:(?!" + fix + ")[" + body + "])";
  }

  void open_group() {
    const std::size_t start = tok_;
    if (!match('?')) {
      const std::uint32_t n = ++t_.groups;
      open_groups_.resize(n + 1, false);
      open_groups_[n] = true;
      push(start, n, verbose_);
      t_.pcre.push_back('(');
      return;
    }
    if (at_end()) fail("unexpected end of pattern", i_);
    const std::size_t ext = i_;
    const char32_t c = get();
    switch (c) {
      case 'P': {
        if (match('<')) {
          const std::size_t name_pos = i_;
          const std::string_view name = get_until('>', "group name");
          if (!is_identifier(name)) fail("bad character in group name '" + std::string(name) + "'", name_pos);
          const std::uint32_t n = ++t_.groups;
          const auto [it, inserted] = t_.names.emplace(std::string(name), n);
          if (!inserted) {
            fail("redefinition of group name '" + std::string(name) + "' as group " + std::to_string(n) +
                     "; was group " + std::to_string(it->second),
                 name_pos);
          }
          open_groups_.resize(n + 1, false);
          open_groups_[n] = true;
          push(start, n, verbose_);
          t_.pcre.push_back('(');
          return;
        }
        if (match('=')) {
          const std::size_t name_pos = i_;
          const std::string_view name = get_until(')', "group name");
          if (!is_identifier(name)) fail("bad character in group name '" + std::string(name) + "'", name_pos);
          const auto it = t_.names.find(std::string(name));
          if (it == t_.names.end()) fail("unknown group name '" + std::string(name) + "'", name_pos);
          tok_ = name_pos;
          back_reference(it->second, "unknown group name '" + std::string(name) + "'");
          at_start_ = false;
          return;
        }
        if (at_end()) fail("unexpected end of pattern", i_);
        fail("unknown extension ?P" + quote_char(peek()), ext - 1);
      }
      case ':':
        open_other(start, "(?:");
        return;
      case '=':
        open_other(start, "(?=");
        return;
      case '!':
        open_other(start, "(?!");
        return;
      case '>':
        open_other(start, "(?>");
        return;
      case '<': {
        if (at_end()) fail("unexpected end of pattern", i_);
        const char32_t d = get();
        if (d == '=') {
          open_other(start, "(?<=");
        } else if (d == '!') {
          open_other(start, "(?<!");
        } else {
          fail("unknown extension ?<" + quote_char(d), ext - 1);
        }
        return;
      }
      case '#':
        while (!at_end()) {
          if (get() == ')') {
            t_.origins.pop_back();
            return;
          }
        }
        fail("missing ), unterminated comment", start);
      case '(': {
        const std::size_t cond_pos = i_;
        const std::string_view cond = get_until(')', "group name");
        std::uint32_t n = 0;
        if (is_identifier(cond)) {
          const auto it = t_.names.find(std::string(cond));
          if (it == t_.names.end()) fail("unknown group name '" + std::string(cond) + "'", cond_pos);
          n = it->second;
        } else if (all_ascii_digits(cond)) {
          n = digits_value(cond, kMaxGroupRef);
          if (n == 0) fail("bad group number", cond_pos);
          if (n > kMaxGroupRef) fail("invalid group reference " + std::string(cond), cond_pos);
          condition_refs_.emplace_back(n, cond_pos);
        } else {
          fail("bad character in group name '" + std::string(cond) + "'", cond_pos);
        }
        open_other(start, "(?(" + std::to_string(n) + ")");
        return;
      }
      default:
        break;
    }
    if (c == '-' || c == 'a' || c == 'i' || c == 'L' || c == 'm' || c == 's' || c == 'u' || c == 'x') {
      i_ = ext;
      inline_flags(start);
      return;
    }
    fail("unknown extension ?" + quote_char(c), ext - 1);
  }

  void open_other(std::size_t start, const std::string& opener) {
    push(start, 0, verbose_);
    t_.pcre += opener;
  }

  void push(std::size_t start, std::uint32_t group, bool saved_verbose) {
    stack_.push_back({start, group, saved_verbose});
    last_ = Last::None;
    at_start_ = false;
  }

  void close_group() {
    if (stack_.empty()) fail("unbalanced parenthesis", tok_);
    const Open o = stack_.back();
    stack_.pop_back();
    if (o.group != 0) open_groups_[o.group] = false;
    verbose_ = o.saved_verbose;
    t_.pcre.push_back(')');
    last_ = Last::Atom;
  }

  // "(?" followed by flags: global flags "(?aimsux)" at the very start, or
  // scoped "(?ims-imsx:...)".
  void inline_flags(std::size_t start) {
    std::uint32_t on = 0, off = 0;  // bit per letter: i m s x a u
    auto bit = [](char32_t f) -> std::uint32_t {
      switch (f) {
        case 'i': return 1;
        case 'm': return 2;
        case 's': return 4;
        case 'x': return 8;
        case 'a': return 16;
        case 'u': return 32;
        default: return 0;
      }
    };
    for (;;) {
      if (at_end()) fail("missing -, : or )", i_);
      const std::size_t fpos = i_;
      const char32_t f = get();
      if (f == ')' || f == ':' || f == '-') {
        i_ = fpos;
        break;
      }
      if (f == 'L') fail("bad inline flags: cannot use 'L' flag with a str pattern", fpos);
      if (bit(f) == 0) fail(is_ascii_letter(f) ? "unknown flag" : "missing -, : or )", fpos);
      on |= bit(f);
      if ((on & 48) == 48) fail("bad inline flags: flags 'a', 'u' and 'L' are incompatible", fpos);
    }
    if (match(')')) {
      if (!(at_start_ && stack_.empty())) fail("global flags not at the start of the expression", start);
      if (on & 1) t_.options |= PCRE2_CASELESS;
      if (on & 2) t_.options |= PCRE2_MULTILINE;
      if (on & 4) t_.options |= PCRE2_DOTALL;
      if (on & 8) verbose_ = true;
      if (on & 16) t_.ascii = true;
      t_.origins.pop_back();
      return;  // no item: the start of the pattern is still the start
    }
    if (match('-')) {
      for (;;) {
        if (at_end()) fail("missing flag", i_);
        const std::size_t fpos = i_;
        const char32_t f = get();
        if (f == ':' || f == ')') {
          i_ = fpos;
          break;
        }
        if (f == 'a' || f == 'u' || f == 'L') fail("bad inline flags: cannot turn off flags 'a', 'u' and 'L'", fpos);
        if (bit(f) == 0) fail(is_ascii_letter(f) ? "unknown flag" : "missing :", fpos);
        off |= bit(f);
      }
      if (off == 0) fail("missing flag", i_);
      if (!match(':')) fail("missing :", i_);
    } else if (!match(':')) {
      fail("missing -, : or )", i_);
    }
    if (on & off) fail("bad inline flags: flag turned on and off", start);
    if (on & 16) fail("the flag 'a' is allowed only at the start of the pattern, as (?a)", start);
    std::string opener = "(?";
    for (auto [f, b] : {std::pair{'i', 1u}, {'m', 2u}, {'s', 4u}}) {
      if (on & b) opener.push_back(f);
    }
    std::string minus;
    for (auto [f, b] : {std::pair{'i', 1u}, {'m', 2u}, {'s', 4u}}) {
      if (off & b) minus.push_back(f);
    }
    if (!minus.empty()) opener += "-" + minus;
    opener.push_back(':');
    const bool saved = verbose_;
    push(start, 0, saved);
    if (on & 8) verbose_ = true;
    if (off & 8) verbose_ = false;
    t_.pcre += opener;
  }

  std::string_view p_;
  std::size_t i_ = 0;
  std::size_t tok_ = 0;
  bool verbose_ = false;
  bool at_start_ = true;
  Last last_ = Last::None;
  std::vector<Open> stack_;
  std::vector<bool> open_groups_{false};
  std::vector<std::pair<std::uint32_t, std::size_t>> condition_refs_;
  Translation t_;
};

// ---------------------------------------------------------------------------
// Replacement templates.

struct Template {
  static constexpr std::uint32_t kLiteral = UINT32_MAX;
  struct Piece {
    std::uint32_t group;       // kLiteral for text
    std::uint32_t begin, end;  // the text's bytes in `text`
  };
  std::string text;
  std::vector<Piece> pieces;
};

[[noreturn]] void template_error(std::string_view repl, std::size_t byte_pos, const std::string& message) {
  throw_pattern_error(message, repl, byte_pos);
}

Template parse_template(std::string_view repl, std::uint32_t group_count,
                        const std::unordered_map<std::string, std::uint32_t>& names) {
  Template t;
  t.text.reserve(repl.size());
  std::size_t literal_start = 0;
  auto flush = [&] {
    if (t.text.size() > literal_start) {
      t.pieces.push_back({Template::kLiteral, static_cast<std::uint32_t>(literal_start),
                          static_cast<std::uint32_t>(t.text.size())});
    }
    literal_start = t.text.size();
  };
  auto add_group = [&](std::uint32_t g, std::size_t pos) {
    if (g > group_count) template_error(repl, pos, "invalid group reference " + std::to_string(g));
    flush();
    t.pieces.push_back({g, 0, 0});
  };
  const std::size_t n = repl.size();
  auto octal = [&](std::size_t k) { return k < n && repl[k] >= '0' && repl[k] <= '7'; };
  auto digit = [&](std::size_t k) { return k < n && repl[k] >= '0' && repl[k] <= '9'; };
  std::size_t i = 0;
  while (i < n) {
    // A backslash byte never occurs inside a multi-byte sequence.
    const std::size_t next_bs = repl.find('\\', i);
    if (next_bs == std::string_view::npos) {
      t.text.append(repl.substr(i));
      break;
    }
    t.text.append(repl.substr(i, next_bs - i));
    i = next_bs;
    if (i + 1 >= n) template_error(repl, i, "bad escape (end of pattern)");
    const char c = repl[i + 1];
    if (c == 'g') {
      std::size_t k = i + 2;
      if (k >= n || repl[k] != '<') template_error(repl, k, "missing <");
      const std::size_t name_start = k + 1;
      const std::size_t close = repl.find('>', name_start);
      if (close == std::string_view::npos) template_error(repl, name_start, "missing >, unterminated name");
      const std::string_view name = repl.substr(name_start, close - name_start);
      if (name.empty()) template_error(repl, name_start, "missing group name");
      if (all_ascii_digits(name)) {
        add_group(digits_value(name, kMaxGroupRef), name_start);
      } else if (is_identifier(name)) {
        const auto it = names.find(std::string(name));
        if (it == names.end()) template_error(repl, name_start, "unknown group name '" + std::string(name) + "'");
        add_group(it->second, name_start);
      } else {
        template_error(repl, name_start, "bad character in group name '" + std::string(name) + "'");
      }
      i = close + 1;
    } else if (c == '0') {
      std::uint32_t v = 0;
      std::size_t k = i + 2;
      for (int m = 0; m < 2 && octal(k); ++m, ++k) v = v * 8 + static_cast<std::uint32_t>(repl[k] - '0');
      append_utf8(t.text, v);
      i = k;
    } else if (c >= '1' && c <= '9') {
      if (digit(i + 2)) {
        if (octal(i + 1) && octal(i + 2) && octal(i + 3)) {
          const std::uint32_t v = static_cast<std::uint32_t>((repl[i + 1] - '0') * 64 + (repl[i + 2] - '0') * 8 +
                                                             (repl[i + 3] - '0'));
          if (v > 0377) {
            template_error(repl, i,
                           "octal escape value \\" + std::string(repl.substr(i + 1, 3)) + " outside of range 0-0o377");
          }
          append_utf8(t.text, v);
          i += 4;
        } else {
          add_group(static_cast<std::uint32_t>((c - '0') * 10 + (repl[i + 2] - '0')), i);
          i += 3;
        }
      } else {
        add_group(static_cast<std::uint32_t>(c - '0'), i);
        i += 2;
      }
    } else {
      char out = 0;
      switch (c) {
        case 'a': out = '\a'; break;
        case 'b': out = '\b'; break;
        case 'f': out = '\f'; break;
        case 'n': out = '\n'; break;
        case 'r': out = '\r'; break;
        case 't': out = '\t'; break;
        case 'v': out = '\v'; break;
        case '\\': out = '\\'; break;
        default: break;
      }
      if (out != 0) {
        t.text.push_back(out);
        i += 2;
      } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        template_error(repl, i, std::string("bad escape \\") + c);
      } else {
        // Kept together with the character; the character itself is
        // copied by the next round.
        t.text.push_back('\\');
        i += 1;
      }
    }
  }
  flush();
  return t;
}

// ---------------------------------------------------------------------------
// Matching state, one per thread so that a Regex may be shared.

struct Scratch {
  pcre2_match_data* data = nullptr;
  std::uint32_t pairs = 0;
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* jit_stack = nullptr;

  Scratch() {
    context = pcre2_match_context_create(nullptr);
    if (context == nullptr) throw std::bad_alloc();
    pcre2_set_match_limit(context, kMatchLimit);
    pcre2_set_depth_limit(context, kDepthLimit);
    pcre2_set_heap_limit(context, static_cast<std::uint32_t>(kHeapLimitKiB));
    jit_stack = pcre2_jit_stack_create(kJitStackStart, kSmallJitStackMax, nullptr);
    if (jit_stack != nullptr) pcre2_jit_stack_assign(context, nullptr, jit_stack);
  }
  ~Scratch() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
    pcre2_jit_stack_free(jit_stack);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  pcre2_match_data* match_data(std::uint32_t groups) {
    if (data == nullptr || pairs < groups + 1) {
      pcre2_match_data_free(data);
      pairs = std::max<std::uint32_t>(groups + 1, 16);
      data = pcre2_match_data_create(pairs, nullptr);
      if (data == nullptr) throw std::bad_alloc();
    }
    return data;
  }
};

// Lends a Scratch for one walk over a subject. A walk may start another
// (from a for_each_match callback), so each takes its own.
class ScratchLease {
 public:
  ScratchLease() {
    auto& pool = free_list();
    if (pool.empty()) {
      s_ = std::make_unique<Scratch>();
    } else {
      s_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~ScratchLease() {
    if (large_ != nullptr) {
      pcre2_jit_stack_assign(s_->context, nullptr, s_->jit_stack);
      pcre2_jit_stack_free(large_);
    }
    free_list().push_back(std::move(s_));
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;

  Scratch* operator->() { return s_.get(); }

  // Switches to a large JIT stack; false when there is one already or none
  // can be made.
  bool grow_jit_stack() {
    if (large_ != nullptr) return false;
    large_ = pcre2_jit_stack_create(kJitStackStart, kLargeJitStackMax, nullptr);
    if (large_ == nullptr) return false;
    pcre2_jit_stack_assign(s_->context, nullptr, large_);
    return true;
  }

 private:
  static std::vector<std::unique_ptr<Scratch>>& free_list() {
    thread_local std::vector<std::unique_ptr<Scratch>> pool;
    return pool;
  }

  std::unique_ptr<Scratch> s_;
  pcre2_jit_stack* large_ = nullptr;
};

// While a job is current, one call of the engine may start matches only
// within a window of start positions, so that a stop is seen between calls
// even when a pattern spends long at every start position: the engine's
// match limit bounds the work at one start position, not a whole search.
// The window grows while calls are quick and shrinks when they are slow.
class StartWindow {
 public:
  explicit StartWindow(std::string_view subject)
      : size_limit_(subject.size()), active_(current_job() != nullptr) {}

  bool active() const { return active_; }

  // The offset limit for a call that starts at `start`.
  PCRE2_SIZE limit(PCRE2_SIZE start) {
    if (!active_) return PCRE2_UNSET;
    began_ = std::chrono::steady_clock::now();
    return size_limit_ - start <= window_ ? PCRE2_UNSET : start + window_;
  }

  // After each call: checks for a stop and sizes the next window.
  void after_call() {
    if (!active_) return;
    check_stop();
    const auto spent = std::chrono::steady_clock::now() - began_;
    if (spent > std::chrono::milliseconds(8)) {
      window_ = std::max<PCRE2_SIZE>(1, window_ / 4);
    } else if (spent < std::chrono::milliseconds(1)) {
      window_ = std::min<PCRE2_SIZE>(window_ * 4, kLargestWindow);
    }
  }

 private:
  // Small enough that one call over an expensive stretch stays short, even
  // when the stretch before it was cheap; a call costs about a microsecond.
  static constexpr PCRE2_SIZE kLargestWindow = 1024;
  PCRE2_SIZE size_limit_;
  bool active_;
  // One start position at first: a single one may already take the
  // engine up to its match limit.
  PCRE2_SIZE window_ = 1;
  std::chrono::steady_clock::time_point began_;
};

std::string pcre2_message(int code) {
  PCRE2_UCHAR buf[256];
  const int n = pcre2_get_error_message(code, buf, sizeof buf);
  return n < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
}

[[noreturn]] void match_failure(int rc, std::string_view subject, pcre2_match_data* md) {
  switch (rc) {
    case PCRE2_ERROR_MATCHLIMIT:
      throw PatternLimitExceeded("Pattern matching exceeded the engine's backtracking limit");
    case PCRE2_ERROR_DEPTHLIMIT:
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_JIT_STACKLIMIT:
    case PCRE2_ERROR_NOMEMORY:
      throw PatternLimitExceeded("Pattern matching exceeded the engine's memory limit");
    default:
      break;
  }
  if (rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21) {
    const PCRE2_SIZE at = pcre2_get_startchar(md);
    const std::size_t pos = count_code_points(subject.substr(0, std::min<std::size_t>(at, subject.size())));
    if (rc == PCRE2_ERROR_UTF8_ERR14) {
      throw Failure("Patterns cannot match text that contains a lone surrogate (at position " +
                    std::to_string(pos) + ")");
    }
    throw Failure("Patterns cannot match text that is not valid UTF-8 (at position " + std::to_string(pos) + ")");
  }
  throw Failure("Pattern matching failed: " + pcre2_message(rc));
}

}  // namespace

// ---------------------------------------------------------------------------

struct Regex::Impl {
  pcre2_code* code = nullptr;
  std::uint32_t groups = 0;
  bool jit = false;
  std::unordered_map<std::string, std::uint32_t> names;
  // A code unit that every match holds, in each case when it is a letter:
  // what the engine itself looks for before it tries a start position.
  std::string required;

  ~Impl() { pcre2_code_free(code); }

  // Walks the matches of `subject` in order, calling on_match(ovector) for
  // each; after an empty match the next may not be empty at the same place.
  template <typename F>
  void each_match(std::string_view subject, F&& on_match, std::size_t from = 0, bool checked = false) const {
    ScratchLease s;
    pcre2_match_data* md = s->match_data(groups);
    Pass pass(subject.size());
    StartWindow window(subject);
    const auto* subj = reinterpret_cast<PCRE2_SPTR>(subject.data());
    PCRE2_SIZE start = std::min(from, subject.size());
    PCRE2_SIZE required_at = 0;  // where a code unit every match holds comes next
    std::uint32_t options = checked ? PCRE2_NO_UTF_CHECK : 0;  // the first call checks the whole subject's UTF-8 once
    for (;;) {
      if (window.active() && !required.empty() && start >= required_at) {
        // The engine skips a subject without a unit that every match holds,
        // but a call that may start only within a window can't: look
        // for it here, or a hopeless search takes every start position.
        required_at = subject.size();
        for (char unit : required) {
          const auto* hit = static_cast<const char*>(
              std::memchr(subject.data() + start, unit, std::min(required_at, subject.size()) - start));
          if (hit != nullptr) required_at = static_cast<PCRE2_SIZE>(hit - subject.data());
        }
        if (required_at == subject.size()) return;
      }
      const PCRE2_SIZE limit = window.limit(start);
      pcre2_set_offset_limit(s->context, limit);
      // After the first call has checked the subject, the JIT entry point
      // skips pcre2_match's per-call checks.
      auto run = [&] {
        return jit && options != 0 ? pcre2_jit_match(code, subj, subject.size(), start, options, md, s->context)
                                   : pcre2_match(code, subj, subject.size(), start, options, md, s->context);
      };
      int rc = run();
      if (rc == PCRE2_ERROR_JIT_STACKLIMIT && s.grow_jit_stack()) rc = run();
      window.after_call();
      if (rc == PCRE2_ERROR_NOMATCH) {
        if (limit == PCRE2_UNSET) return;
        // Nothing starts up to the limit: go on from the next character.
        start = limit + 1;
        while (start < subject.size() && (subj[start] & 0xC0u) == 0x80u) ++start;
        options = PCRE2_NO_UTF_CHECK;
        pass.at(start);
        continue;
      }
      if (rc < 0) match_failure(rc, subject, md);
      const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
      if (!on_match(ov)) return;
      pass.at(ov[1]);
      options = PCRE2_NO_UTF_CHECK;
      if (ov[1] == ov[0]) {
        if (ov[1] >= subject.size()) return;
        options |= PCRE2_NOTEMPTY_ATSTART;
      }
      start = ov[1];
    }
  }
};

Regex::Regex(std::string_view pattern) : impl_(std::make_unique<Impl>()) {
  Translation t = Translator(pattern).run();
  pcre2_compile_context* cc = pcre2_compile_context_create(nullptr);
  if (cc == nullptr) throw std::bad_alloc();
  pcre2_set_newline(cc, PCRE2_NEWLINE_LF);
  const std::uint32_t options =
      PCRE2_UTF | PCRE2_ALT_CIRCUMFLEX | PCRE2_USE_OFFSET_LIMIT | (t.ascii ? 0u : PCRE2_UCP) | t.options;
  int err = 0;
  PCRE2_SIZE offset = 0;
  impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(t.pcre.data()), t.pcre.size(), options, &err, &offset, cc);
  pcre2_compile_context_free(cc);
  if (impl_->code == nullptr) {
    // Place the error at the dialect token that produced the failing text.
    std::size_t origin = 0;
    for (const auto& [out, in] : t.origins) {
      if (out > offset) break;
      origin = in;
    }
    throw_pattern_error(pcre2_message(err), pattern, origin);
  }
  // The interpreter remains when JIT is unavailable.
  impl_->jit = pcre2_jit_compile(impl_->code, PCRE2_JIT_COMPLETE) == 0;
  impl_->groups = t.groups;
  impl_->names = std::move(t.names);
  std::uint32_t has_required = 0, unit = 0;
  if (pcre2_pattern_info(impl_->code, PCRE2_INFO_LASTCODETYPE, &has_required) == 0 && has_required == 1 &&
      pcre2_pattern_info(impl_->code, PCRE2_INFO_LASTCODEUNIT, &unit) == 0 && unit < 0x80) {
    const char c = static_cast<char>(unit);
    impl_->required.push_back(c);
    if (c >= 'a' && c <= 'z') impl_->required.push_back(static_cast<char>(c - 32));
    if (c >= 'A' && c <= 'Z') impl_->required.push_back(static_cast<char>(c + 32));
  }
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::search(std::string_view subject) const {
  bool found = false;
  impl_->each_match(subject, [&](const PCRE2_SIZE*) {
    found = true;
    return false;
  });
  return found;
}

void Regex::for_each_match(std::string_view subject,
                           const std::function<void(std::size_t, std::size_t)>& on_match) const {
  impl_->each_match(subject, [&](const PCRE2_SIZE* ov) {
    on_match(ov[0], ov[1]);
    return true;
  });
}

std::string Regex::replace_all(std::string_view subject, std::string_view replacement) const {
  const Template t = parse_template(replacement, impl_->groups, impl_->names);
  std::string out;
  std::size_t copied = 0;  // subject bytes up to here are in `out`
  bool reserved = false;
  impl_->each_match(subject, [&](const PCRE2_SIZE* ov) {
    if (!reserved) {
      out.reserve(subject.size() + subject.size() / 8 + t.text.size() + 16);
      reserved = true;
    }
    out.append(subject.data() + copied, ov[0] - copied);
    for (const Template::Piece& p : t.pieces) {
      if (p.group == Template::kLiteral) {
        out.append(t.text.data() + p.begin, p.end - p.begin);
      } else if (ov[2 * p.group] != PCRE2_UNSET) {
        out.append(subject.data() + ov[2 * p.group], ov[2 * p.group + 1] - ov[2 * p.group]);
      }
    }
    copied = ov[1];
    return true;
  });
  if (!reserved) return std::string(subject);
  out.append(subject.data() + copied, subject.size() - copied);
  return out;
}

void Regex::for_each_replacement(
    std::string_view subject, std::string_view replacement, std::size_t from,
    const std::function<bool(std::size_t, std::size_t, std::string_view)>& on_match, bool checked) const {
  const Template t = parse_template(replacement, impl_->groups, impl_->names);
  std::string expansion;
  impl_->each_match(
      subject,
      [&](const PCRE2_SIZE* ov) {
        expansion.clear();
        for (const Template::Piece& p : t.pieces) {
          if (p.group == Template::kLiteral) {
            expansion.append(t.text.data() + p.begin, p.end - p.begin);
          } else if (ov[2 * p.group] != PCRE2_UNSET) {
            expansion.append(subject.data() + ov[2 * p.group], ov[2 * p.group + 1] - ov[2 * p.group]);
          }
        }
        return on_match(ov[0], ov[1], expansion);
      },
      from, checked);
}

std::size_t Regex::group_count() const { return impl_->groups; }

}  // namespace gw
