#include "app/text_box.hpp"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "core/text.hpp"

namespace gw::app {

namespace {

constexpr char16_t kParkedCr = 0xFDD2;
constexpr char16_t kParkedParagraph = 0xFDD3;
constexpr char16_t kEscape = 0xFDD4;
constexpr char16_t kEscapedBase = 0xFDE0;  // U+FDD0 + k is escaped as kEscape, kEscapedBase + k
// Stands between a lone high and a lone low surrogate, which UTF-16 would
// otherwise read as one pair; reads back as nothing.
constexpr char16_t kSplit = 0xFDE5;

bool is_high_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool is_low_surrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

char16_t* put_utf16(char16_t* p, char32_t cp) {
  if (cp >= 0x10000) {
    *p++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    *p++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
  } else {
    *p++ = static_cast<char16_t>(cp);
  }
  return p;
}

// A lone low surrogate, in its generalized UTF-8 form, starts at byte i.
bool lone_low_surrogate_at(std::string_view s, std::size_t i) {
  return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xED &&
         static_cast<unsigned char>(s[i + 1]) >= 0xB0;
}

// Internal text to UTF-16, in the document's form when `Park` is set. No
// code point takes more UTF-16 units than it has UTF-8 bytes, so the
// result fits in as many units as the text has bytes.
template <bool Park>
QString utf8_to_utf16(std::string_view text) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
  char16_t* p = begin;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80 && (!Park || b != '\r')) {
      *p++ = b;
      ++i;
      continue;
    }
    const char32_t cp = next_code_point(text, i);
    if (Park) {
      if (cp == U'\r') {
        *p++ = kParkedCr;
        continue;
      }
      if (cp == 0x2029) {
        *p++ = kParkedParagraph;
        continue;
      }
      if (cp >= 0xFDD0 && cp <= 0xFDD4) {
        *p++ = kEscape;
        *p++ = static_cast<char16_t>(kEscapedBase + (cp - 0xFDD0));
        continue;
      }
      p = put_utf16(p, cp);
      if (is_high_surrogate(cp) && lone_low_surrogate_at(text, i)) {
        *p++ = kEscape;
        *p++ = kSplit;
      }
      continue;
    }
    p = put_utf16(p, cp);
  }
  out.truncate(p - begin);
  return out;
}

// Walks UTF-16 code points; a lone surrogate is one code point.
template <typename F>
void for_each_code_point(QStringView s, F&& f) {
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t u = s[i].unicode();
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      char32_t lo = s[i + 1].unicode();
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        f(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        ++i;
        continue;
      }
    }
    f(u);
  }
}

std::size_t utf8_length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

char* put_utf8(char* p, char32_t cp) {
  if (cp < 0x80) {
    *p++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *p++ = static_cast<char>(0xC0 | (cp >> 6));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (cp >> 12));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (cp >> 18));
    *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return p;
}

// The code points that UTF-16 `raw` stands for, handed to `sink`; with
// `Unpark`, raw is a document's text: block breaks are LF and the parked
// characters come back.
template <bool Unpark, typename Emit>
void decode_utf16(QStringView raw, Emit&& sink) {
  const char16_t* s = raw.utf16();
  const qsizetype n = raw.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = s[i];
    if (u < 0x80) {
      sink(u);
      continue;
    }
    if (Unpark) {
      switch (u) {
        case 0x2029: sink(U'\n'); continue;
        case kParkedCr: sink(U'\r'); continue;
        case kParkedParagraph: sink(0x2029); continue;
        case kEscape:
          if (i + 1 < n) {
            const char16_t next = s[i + 1];
            if (next >= kEscapedBase && next <= kEscapedBase + 4) {
              sink(0xFDD0 + (next - kEscapedBase));
              ++i;
              continue;
            }
            if (next == kSplit) {
              ++i;
              continue;
            }
          }
          // An escape whose partner the user deleted stands for itself.
          sink(u);
          continue;
        default: break;
      }
    }
    if (is_high_surrogate(u) && i + 1 < n && is_low_surrogate(s[i + 1])) {
      sink(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00));
      ++i;
      continue;
    }
    sink(u);
  }
}

// Two passes, so that the result is allocated once at its exact size.
template <bool Unpark>
std::string utf16_to_utf8(QStringView raw) {
  std::size_t size = 0;
  decode_utf16<Unpark>(raw, [&](char32_t cp) { size += utf8_length(cp); });
  std::string out(size, '\0');
  char* p = out.data();
  decode_utf16<Unpark>(raw, [&](char32_t cp) { p = put_utf8(p, cp); });
  return out;
}

}  // namespace

QString to_qstring(std::string_view text) { return utf8_to_utf16<false>(text); }

std::string from_qstring(QStringView text) { return utf16_to_utf8<false>(text); }

QString to_document_text(std::string_view text) { return utf8_to_utf16<true>(text); }

QString to_document_text(QStringView text) {
  // Text from the toolkit (typed or pasted) can't hold a lone high surrogate
  // before a lone low one: UTF-16 would have paired them.
  QString out;
  out.reserve(text.size());
  for_each_code_point(text, [&](char32_t cp) {
    if (cp == U'\r') {
      out.append(QChar(kParkedCr));
    } else if (cp == 0x2029) {
      out.append(QChar(kParkedParagraph));
    } else if (cp >= 0xFDD0 && cp <= 0xFDD4) {
      out.append(QChar(kEscape));
      out.append(QChar(static_cast<char16_t>(kEscapedBase + (cp - 0xFDD0))));
    } else {
      char16_t units[2];
      out.append(reinterpret_cast<const QChar*>(units), put_utf16(units, cp) - units);
    }
  });
  return out;
}

std::string from_document_text(QStringView raw) { return utf16_to_utf8<true>(raw); }

TextStats document_stats(QStringView raw) {
  TextStats s;
  decode_utf16<true>(raw, [&](char32_t cp) { s.add(cp); });
  return s;
}

TextStats text_stats(std::string_view text) {
  TextStats s;
  for (std::size_t i = 0; i < text.size();) s.add(next_code_point(text, i));
  return s;
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(false);
}

std::string TextBox::text() const { return from_document_text(document()->toRawText()); }

void TextBox::set_text(std::string_view text) { setPlainText(to_document_text(text)); }

bool TextBox::is_empty() const { return document()->isEmpty(); }

TextStats TextBox::stats() const { return document_stats(document()->toRawText()); }

void TextBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
    // Qt would put a U+2028 here; a typed line break is a line feed.
    textCursor().insertBlock();
    ensureCursorVisible();
    event->accept();
    return;
  }
  const QString typed = event->text();
  if (!enter && !typed.isEmpty() && !isReadOnly()) {
    bool special = false;
    for (QChar c : typed) {
      const char16_t u = c.unicode();
      if (u == u'\r' || u == 0x2029 || (u >= 0xFDD0 && u <= 0xFDD4)) special = true;
    }
    if (special) {
      textCursor().insertText(to_document_text(QStringView(typed)));
      ensureCursorVisible();
      event->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  QPlainTextEdit::keyReleaseEvent(event);
  emit key_released();
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() || QPlainTextEdit::canInsertFromMimeData(source);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  textCursor().insertText(to_document_text(QStringView(source->text())));
  ensureCursorVisible();
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  const std::string selected = from_document_text(textCursor().selectedText());
  data->setText(to_qstring(to_external_utf8(selected)));
  return data;
}

void TextBox::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);

  // The parked characters have no glyph of their own (the font would draw a
  // box): cover each with a mark of what it stands for.
  QPainter painter(viewport());
  const QFont box_font = font();
  QFont small = box_font;
  small.setPixelSize(std::max(7, QFontMetrics(box_font).height() * 5 / 12));
  const QFontMetricsF box_metrics(box_font);
  const QTextCursor cursor = textCursor();
  const QRect visible = event->rect();
  const QPointF offset = contentOffset();
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(offset);
    if (box.top() > visible.bottom()) break;
    const QString text = block.text();
    QTextLayout* layout = block.layout();
    if (!layout) continue;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t u = text[i].unicode();
      QString mark;
      qsizetype length = 1;
      if (u == kParkedCr) {
        mark = box_metrics.inFont(QChar(0x240D)) ? QString(QChar(0x240D)) : QStringLiteral("CR");
      } else if (u == kParkedParagraph) {
        mark = QString(QChar(0x00B6));
      } else if (u == kEscape && i + 1 < text.size()) {
        length = 2;
        if (text[i + 1].unicode() != kSplit) mark = QStringLiteral("NC");
      } else {
        continue;
      }
      const QTextLine line = layout->lineForTextPosition(static_cast<int>(i));
      if (!line.isValid()) continue;
      const qreal x1 = line.cursorToX(static_cast<int>(i));
      const qreal x2 = line.cursorToX(static_cast<int>(i + length));
      const QRectF cell(box.left() + std::min(x1, x2), box.top() + line.y(), std::abs(x2 - x1),
                        line.height());
      const int position = block.position() + static_cast<int>(i);
      const bool selected = cursor.hasSelection() && position >= cursor.selectionStart() &&
                            position < cursor.selectionEnd();
      painter.fillRect(cell, palette().color(selected ? QPalette::Highlight : QPalette::Base));
      painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
      painter.setFont(mark.size() == 1 ? box_font : small);
      painter.drawText(cell, Qt::AlignCenter, mark);
      i += length - 1;
    }
  }
}

}  // namespace gw::app
