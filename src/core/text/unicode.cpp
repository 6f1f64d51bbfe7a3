#include "core/text/unicode.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/failure.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::unicode {

namespace {

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Appends UTF-16 units to internal UTF-8; unpaired surrogates keep their code point.
void append_utf16(std::string& out, const UChar* s, int32_t n) {
  for (int32_t i = 0; i < n;) {
    UChar32 c;
    U16_NEXT(s, i, n, c);
    append_utf8(out, static_cast<char32_t>(c));
  }
}

enum class Mapping { Upper, Lower, Title, Fold };

UCaseMap* title_map() {
  static UCaseMap* map = [] {
    UErrorCode err = U_ZERO_ERROR;
    // One code point at a time: no word breaking, no adjustment, no lower-casing.
    UCaseMap* m = ucasemap_open("", U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT |
                                        U_TITLECASE_NO_LOWERCASE,
                                &err);
    if (U_FAILURE(err)) throw Failure("Unicode case mapping is unavailable");
    return m;
  }();
  return map;
}

void map_with_library(std::string& out, char32_t c, Mapping kind) {
  if (c < 0x80) {
    char ch = static_cast<char>(c);
    if (kind == Mapping::Lower || kind == Mapping::Fold) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    } else if (ch >= 'a' && ch <= 'z') {
      ch = static_cast<char>(ch - 32);
    }
    out.push_back(ch);
    return;
  }
  if (is_surrogate(c) || c > 0x10FFFF) {
    append_utf8(out, c);
    return;
  }
  UChar src[2];
  int32_t len = 0;
  U16_APPEND_UNSAFE(src, len, static_cast<UChar32>(c));
  UChar dst[16];
  UErrorCode err = U_ZERO_ERROR;
  int32_t n = 0;
  switch (kind) {
    case Mapping::Upper: n = u_strToUpper(dst, 16, src, len, "", &err); break;
    case Mapping::Lower: n = u_strToLower(dst, 16, src, len, "", &err); break;
    case Mapping::Title: n = ucasemap_toTitle(title_map(), dst, 16, src, len, &err); break;
    case Mapping::Fold: n = u_strFoldCase(dst, 16, src, len, U_FOLD_CASE_DEFAULT, &err); break;
  }
  if (U_FAILURE(err)) {
    append_utf8(out, c);
    return;
  }
  append_utf16(out, dst, n);
}

// Asking the library for one code point's mapping costs a few hundred
// nanoseconds; a 20 MB text has millions of non-ASCII characters drawn from a
// handful of scripts. So the mappings are cached in blocks of 256 code
// points, each block filled from the library the first time a text uses it.
constexpr std::uint8_t kNotCached = 0xFF;

struct CaseEntry {
  std::uint8_t length[4];  // by Mapping
  bool cased;
  char bytes[4][12];  // a full mapping has at most three code points
};

struct CaseBlock {
  CaseEntry entries[256];
};

constexpr std::size_t kBlockCount = 0x110000 >> 8;
std::atomic<const CaseBlock*> g_blocks[kBlockCount];

const CaseBlock* install_block(std::size_t index) {
  auto block = std::make_unique<CaseBlock>();
  std::string mapped;
  for (std::size_t k = 0; k < 256; ++k) {
    const char32_t c = static_cast<char32_t>((index << 8) | k);
    CaseEntry& e = block->entries[k];
    e.cased = u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASED);
    for (Mapping kind : {Mapping::Upper, Mapping::Lower, Mapping::Title, Mapping::Fold}) {
      const auto m = static_cast<int>(kind);
      mapped.clear();
      map_with_library(mapped, c, kind);
      if (mapped.size() > sizeof e.bytes[m]) {
        e.length[m] = kNotCached;
      } else {
        e.length[m] = static_cast<std::uint8_t>(mapped.size());
        std::memcpy(e.bytes[m], mapped.data(), mapped.size());
      }
    }
  }
  const CaseBlock* expected = nullptr;
  // Blocks live as long as the process; a block built twice by racing
  // threads is dropped by the loser.
  if (g_blocks[index].compare_exchange_strong(expected, block.get(), std::memory_order_acq_rel))
    return block.release();
  return expected;
}

// `c` must be a code point (at most U+10FFFF).
const CaseEntry& case_entry(char32_t c) {
  const CaseBlock* block = g_blocks[c >> 8].load(std::memory_order_acquire);
  if (!block) block = install_block(c >> 8);
  return block->entries[c & 0xFF];
}

void append_mapped(std::string& out, char32_t c, Mapping kind) {
  if (c < 0x80 || c > 0x10FFFF) return map_with_library(out, c, kind);
  const CaseEntry& e = case_entry(c);
  const auto m = static_cast<int>(kind);
  if (e.length[m] != kNotCached) {
    out.append(e.bytes[m], e.length[m]);
  } else {
    map_with_library(out, c, kind);
  }
}

// The end of the run of ASCII bytes that starts at `i`, at most `n`.
std::size_t ascii_run_end(std::string_view s, std::size_t i, std::size_t n) {
  while (i + 8 <= n) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    if (w & 0x8080808080808080ull) break;
    i += 8;
  }
  while (i < n && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// Appends an ASCII run upper- or lower-cased.
void append_ascii(std::string& out, std::string_view run, Mapping kind) {
  const std::size_t at = out.size();
  out.append(run);
  char* p = out.data() + at;
  const std::size_t n = run.size();
  if (kind == Mapping::Lower) {
    for (std::size_t k = 0; k < n; ++k) {
      const auto b = static_cast<unsigned char>(p[k]);
      p[k] = static_cast<char>(static_cast<unsigned>(b - 'A') < 26u ? b + 32 : b);
    }
  } else {
    for (std::size_t k = 0; k < n; ++k) {
      const auto b = static_cast<unsigned char>(p[k]);
      p[k] = static_cast<char>(static_cast<unsigned>(b - 'a') < 26u ? b - 32 : b);
    }
  }
}

// Upper- or lower-cases `text` onto `out`, ASCII runs a word at a time;
// lower-casing applies Final_Sigma within `text`.
void append_text(std::string& out, std::string_view text, Mapping kind, Pass* pass, std::size_t base) {
  Pass quiet = Pass::quiet();
  Pass& progress = pass ? *pass : quiet;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t block_end = std::min(n, i + kCheckBlock);
    while (i < block_end) {
      const std::size_t j = ascii_run_end(text, i, block_end);
      if (j > i) {
        append_ascii(out, text.substr(i, j - i), kind);
        i = j;
        if (i == block_end) break;
      }
      const std::size_t at = i;
      const char32_t c = next_code_point(text, i);
      if (kind == Mapping::Lower && c == 0x03A3) {
        append_utf8(out, is_final_sigma(text, at) ? 0x03C2 : 0x03C3);
      } else {
        append_mapped(out, c, kind);
      }
    }
    progress.at(base + i);
  }
}

}  // namespace

Category general_category(char32_t c) {
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER: return Category::Lu;
    case U_LOWERCASE_LETTER: return Category::Ll;
    case U_TITLECASE_LETTER: return Category::Lt;
    case U_MODIFIER_LETTER: return Category::Lm;
    case U_OTHER_LETTER: return Category::Lo;
    case U_NON_SPACING_MARK: return Category::Mn;
    case U_COMBINING_SPACING_MARK: return Category::Mc;
    case U_ENCLOSING_MARK: return Category::Me;
    case U_DECIMAL_DIGIT_NUMBER: return Category::Nd;
    case U_LETTER_NUMBER: return Category::Nl;
    case U_OTHER_NUMBER: return Category::No;
    case U_CONNECTOR_PUNCTUATION: return Category::Pc;
    case U_DASH_PUNCTUATION: return Category::Pd;
    case U_START_PUNCTUATION: return Category::Ps;
    case U_END_PUNCTUATION: return Category::Pe;
    case U_INITIAL_PUNCTUATION: return Category::Pi;
    case U_FINAL_PUNCTUATION: return Category::Pf;
    case U_OTHER_PUNCTUATION: return Category::Po;
    case U_MATH_SYMBOL: return Category::Sm;
    case U_CURRENCY_SYMBOL: return Category::Sc;
    case U_MODIFIER_SYMBOL: return Category::Sk;
    case U_OTHER_SYMBOL: return Category::So;
    case U_SPACE_SEPARATOR: return Category::Zs;
    case U_LINE_SEPARATOR: return Category::Zl;
    case U_PARAGRAPH_SEPARATOR: return Category::Zp;
    case U_CONTROL_CHAR: return Category::Cc;
    case U_FORMAT_CHAR: return Category::Cf;
    case U_SURROGATE: return Category::Cs;
    case U_PRIVATE_USE_CHAR: return Category::Co;
    default: return Category::Cn;
  }
}

bool is_letter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
}

bool is_number(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

bool is_word_char(char32_t c) { return c == '_' || is_letter(c) || is_number(c); }

int decimal_digit_value(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') ? static_cast<int>(c - '0') : -1;
  if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return -1;
  return u_charDigitValue(static_cast<UChar32>(c));
}

NumericType numeric_type(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE)) {
    case U_NT_DECIMAL: return NumericType::Decimal;
    case U_NT_DIGIT: return NumericType::Digit;
    case U_NT_NUMERIC: return NumericType::Numeric;
    default: return NumericType::None;
  }
}

bool is_cased(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return c <= 0x10FFFF && case_entry(c).cased;
}

bool is_case_ignorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CASE_IGNORABLE);
}

void append_upper(std::string& out, char32_t c) { append_mapped(out, c, Mapping::Upper); }
void append_lower(std::string& out, char32_t c) { append_mapped(out, c, Mapping::Lower); }
void append_title(std::string& out, char32_t c) { append_mapped(out, c, Mapping::Title); }
void append_fold(std::string& out, char32_t c) { append_mapped(out, c, Mapping::Fold); }

void append_upper_text(std::string& out, std::string_view text, Pass* pass, std::size_t base) {
  append_text(out, text, Mapping::Upper, pass, base);
}

void append_lower_text(std::string& out, std::string_view text, Pass* pass, std::size_t base) {
  append_text(out, text, Mapping::Lower, pass, base);
}

std::string to_upper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_upper_text(out, text);
  return out;
}

bool is_final_sigma(std::string_view text, std::size_t pos) {
  bool cased_before = false;
  for (std::size_t i = pos; i > 0;) {
    char32_t c = prev_code_point(text, i);
    if (is_case_ignorable(c)) continue;
    cased_before = is_cased(c);
    break;
  }
  if (!cased_before) return false;
  std::size_t i = pos;
  next_code_point(text, i);
  while (i < text.size()) {
    char32_t c = next_code_point(text, i);
    if (is_case_ignorable(c)) continue;
    return !is_cased(c);
  }
  return true;
}

std::string to_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_lower_text(out, text);
  return out;
}

// NFD goes through the library in runs of tens of nanoseconds a character:
// a look at the stop flag every 64 KiB.
constexpr std::uint64_t kStride = 64u << 10;

std::string nfd(std::string_view text) {
  UErrorCode err = U_ZERO_ERROR;
  const icu::Normalizer2* norm = icu::Normalizer2::getNFDInstance(err);
  if (U_FAILURE(err)) throw Failure("Unicode normalization is unavailable");
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  // Most characters of most texts are inert (their own decomposition, no
  // reordering with neighbours): they are copied as bytes, and only the runs
  // between them go through the normalizer. Lone surrogates count as inert
  // and are copied too, so that two of them never pair up in UTF-16.
  icu::UnicodeString pending, normalized;
  auto flush = [&] {
    if (pending.isEmpty()) return;
    norm->normalize(pending, normalized, err);
    if (U_FAILURE(err)) throw Failure("Unicode normalization failed");
    append_utf16(out, normalized.getBuffer(), normalized.length());
    pending.remove();
  };
  constexpr int32_t kLongRun = 4096;  // UTF-16 units before a run is cut at a boundary
  Pass pass(text.size(), kStride);
  std::size_t i = 0;
  while (i < text.size()) {
    pass.at(i);
    std::size_t run = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    if (i != run) {
      flush();
      out.append(text.substr(run, i - run));
      if (i == text.size()) break;
    }
    std::size_t at = i;
    char32_t c = next_code_point(text, i);
    if (is_surrogate(c) || c > 0x10FFFF || norm->isInert(static_cast<UChar32>(c))) {
      flush();
      out.append(text.substr(at, i - at));
    } else {
      if (pending.length() >= kLongRun && norm->hasBoundaryBefore(static_cast<UChar32>(c))) flush();
      pending.append(static_cast<UChar32>(c));
    }
  }
  flush();
  return out;
}

long char_from_name(std::string_view name) {
  std::string n(name);
  for (UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS}) {
    UErrorCode err = U_ZERO_ERROR;
    UChar32 c = u_charFromName(choice, n.c_str(), &err);
    if (U_SUCCESS(err) && c >= 0) return c;
  }
  return -1;
}

}  // namespace gw::unicode
