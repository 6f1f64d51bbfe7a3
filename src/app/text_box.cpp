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

bool needs_escape(char32_t cp) { return cp >= 0xFDD0 && cp <= 0xFDD4; }

void append_utf16(QString& out, char32_t cp) {
  if (cp >= 0x10000) {
    out.append(QChar(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10))));
    out.append(QChar(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF))));
  } else {
    out.append(QChar(static_cast<char16_t>(cp)));
  }
}

bool is_high_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool is_low_surrogate(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// Appends the document form of one code point; `next` is the code point
// after it (0 at the end).
void append_document(QString& out, char32_t cp, char32_t next) {
  if (cp == U'\r') {
    out.append(QChar(kParkedCr));
  } else if (cp == 0x2029) {
    out.append(QChar(kParkedParagraph));
  } else if (needs_escape(cp)) {
    out.append(QChar(kEscape));
    out.append(QChar(static_cast<char16_t>(kEscapedBase + (cp - 0xFDD0))));
  } else {
    append_utf16(out, cp);
    if (is_high_surrogate(cp) && is_low_surrogate(next)) {
      out.append(QChar(kEscape));
      out.append(QChar(kSplit));
    }
  }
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

}  // namespace

QString to_qstring(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t i = 0; i < text.size();) append_utf16(out, next_code_point(text, i));
  return out;
}

std::string from_qstring(QStringView text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()) * 3 / 2);
  for_each_code_point(text, [&](char32_t cp) { append_utf8(out, cp); });
  return out;
}

QString to_document_text(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  std::size_t i = 0;
  char32_t cp = i < text.size() ? next_code_point(text, i) : 0;
  bool more = !text.empty();
  while (more) {
    more = i < text.size();
    const char32_t next = more ? next_code_point(text, i) : 0;
    append_document(out, cp, next);
    cp = next;
  }
  return out;
}

QString to_document_text(QStringView text) {
  // Text from the toolkit (typed or pasted) can't hold a lone high surrogate
  // before a lone low one: UTF-16 would have paired them.
  QString out;
  out.reserve(text.size());
  for_each_code_point(text, [&](char32_t cp) { append_document(out, cp, 0); });
  return out;
}

std::string from_document_text(QStringView raw) {
  std::string out;
  out.reserve(static_cast<std::size_t>(raw.size()) * 3 / 2);
  const qsizetype n = raw.size();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t u = raw[i].unicode();
    switch (u) {
      case 0x2029: out.push_back('\n'); continue;
      case kParkedCr: out.push_back('\r'); continue;
      case kParkedParagraph: append_utf8(out, 0x2029); continue;
      case kEscape:
        if (i + 1 < n) {
          char16_t next = raw[i + 1].unicode();
          if (next >= kEscapedBase && next <= kEscapedBase + 4) {
            append_utf8(out, 0xFDD0 + (next - kEscapedBase));
            ++i;
            continue;
          }
          if (next == kSplit) {
            ++i;
            continue;
          }
        }
        // An escape whose partner the user deleted stands for itself.
        append_utf8(out, u);
        continue;
      default: break;
    }
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
      char16_t lo = raw[i + 1].unicode();
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        append_utf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(lo) - 0xDC00));
        ++i;
        continue;
      }
    }
    append_utf8(out, u);
  }
  return out;
}

TextStats text_stats(std::string_view text) {
  TextStats s;
  s.lines = 1;
  bool in_word = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = next_code_point(text, i);
    ++s.chars;
    if (cp == U'\n') ++s.lines;
    if (is_space(cp)) {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++s.words;
    }
  }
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
