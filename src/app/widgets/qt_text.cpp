/*
 * Converts between UTF-8 and UTF-16 one code point at a time, without replacing lone surrogates.
 * to_qstring writes into a buffer sized for the worst case and then trims it; from_qstring decodes
 * twice, first to measure and then to write.
 */
#include "app/widgets/qt_text.hpp"

#include "core/text/text.hpp"

namespace gw::app {

namespace {

bool is_high_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool is_low_surrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// The code points that UTF-16 `s` stands for; a lone surrogate is one.
template <typename Sink>
void decode_utf16(QStringView s, Sink&& sink) {
  const char16_t* u = s.utf16();
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (is_high_surrogate(u[i]) && i + 1 < n && is_low_surrogate(u[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // extra step of i then skips the low half, which would otherwise be reported again as a lone
      // surrogate.
      sink(0x10000 + ((char32_t(u[i]) - 0xD800) << 10) + (char32_t(u[i + 1]) - 0xDC00));
      ++i;
    } else {
      sink(u[i]);
    }
  }
}

// A lone surrogate falls below 0x10000 and so counts as three bytes.
std::size_t utf8_length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

}  // namespace

QString to_qstring(std::string_view text) {
  // No code point takes more UTF-16 units than it has UTF-8 bytes.
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
  char16_t* p = begin;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *p++ = b;
      ++i;
      continue;
    }
    // This branch has no step of its own: next_code_point has to move i forward, or the loop would
    // not end.
    p = put_utf16(p, next_code_point(text, i));
  }
  // Cuts off the tail that was never written: a two-byte character, for one, fills a single unit.
  out.truncate(p - begin);
  return out;
}

std::string from_qstring(QStringView text) {
  std::size_t size = 0;
  decode_utf16(text, [&](char32_t cp) { size += utf8_length(cp); });
  std::string out;
  out.reserve(size);
  decode_utf16(text, [&](char32_t cp) { append_utf8(out, cp); });
  return out;
}

}  // namespace gw::app
