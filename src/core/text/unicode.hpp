// The Unicode character database, behind a small API of our own.
#pragma once

#include <string>
#include <string_view>

#include "core/job.hpp"

namespace gw::unicode {

// General categories, grouped as the operations need them.
enum class Category {
  Lu, Ll, Lt, Lm, Lo,
  Mn, Mc, Me,
  Nd, Nl, No,
  Pc, Pd, Ps, Pe, Pi, Pf, Po,
  Sm, Sc, Sk, So,
  Zs, Zl, Zp,
  Cc, Cf, Cs, Co, Cn,
};

Category general_category(char32_t c);
bool is_letter(char32_t c);        // L
bool is_number(char32_t c);        // N (Nd, Nl, No)
bool is_word_char(char32_t c);     // L, N or "_": the patterns' \w

// The digit value of an Nd character, or -1.
int decimal_digit_value(char32_t c);

enum class NumericType { None, Decimal, Digit, Numeric };
NumericType numeric_type(char32_t c);

bool is_cased(char32_t c);
bool is_case_ignorable(char32_t c);

// Full case mappings of one code point (length-changing ones included),
// appended to `out`. No language-specific rules.
void append_upper(std::string& out, char32_t c);
void append_lower(std::string& out, char32_t c);
void append_title(std::string& out, char32_t c);
// Full case folding (CaseFolding.txt C and F), for comparing texts without
// their case: "ß" folds to "ss", "İ" to "i" and a combining dot above.
void append_fold(std::string& out, char32_t c);

// Whole texts: full mappings; lower-casing applies Final_Sigma.
//
// The functions on whole texts throw gw::Cancelled when the current job
// (core/job.hpp) is asked to stop.
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

// The same appended to `out`; `text` starts at byte `base` of the text that
// `pass` goes over (without one, a quiet pass).
void append_upper_text(std::string& out, std::string_view text, Pass* pass = nullptr, std::size_t base = 0);
void append_lower_text(std::string& out, std::string_view text, Pass* pass = nullptr, std::size_t base = 0);

// Whether the capital sigma at byte offset `pos` of `text` meets the
// Final_Sigma condition: a cased letter before it and none after it,
// case-ignorable characters skipped.
bool is_final_sigma(std::string_view text, std::size_t pos);

// Canonical decomposition. Publishes its progress to the current job.
std::string nfd(std::string_view text);

// The code point with that character name (or alias), or -1.
long char_from_name(std::string_view name);

}  // namespace gw::unicode
