// Internal text (UTF-8, lone surrogates in their generalized form) to the
// toolkit's UTF-16 and back, code point for code point: a lone surrogate
// stays a lone surrogate. Not for text that leaves the program.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace gw::app {

QString to_qstring(std::string_view text);
std::string from_qstring(QStringView text);

// Writes `cp` as one or two UTF-16 units at `out`; returns the end.
inline char16_t* put_utf16(char16_t* out, char32_t cp) {
  if (cp >= 0x10000) {
    *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  } else {
    *out++ = static_cast<char16_t>(cp);
  }
  return out;
}

}  // namespace gw::app
