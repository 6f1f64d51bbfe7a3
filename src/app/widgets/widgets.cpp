/*
 * Builds fonts, margins and label texts for the window's widgets. The label functions share one
 * convention: a single "&" marks the mnemonic, a doubled one stands for the character itself.
 * Functions that read or write labels have to step over doubled marks as pairs.
 */
#include "app/widgets/widgets.hpp"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "app/shell/appearance.hpp"

namespace gw::app {

QFont pixel_font(const QFont& base, int pixels, bool bold) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QFont with_color_icons(QFont f, bool icon_first) {
  const QString emoji = color_emoji_family();
  if (emoji.isEmpty()) return f;
  // The resolved family, not an alias such as "Sans Serif": an alias that
  // matches no family would let the emoji font supply spaces and digits.
  QStringList families{QFontInfo(f).family()};
  // The order of the families decides which is asked first for a character that both have.
  if (icon_first) {
    families.prepend(emoji);
  } else {
    families.append(emoji);
  }
  f.setFamilies(families);
  return f;
}

void stack(QVBoxLayout* layout, QWidget* widget, int sides, int above, int below, bool stretch) {
  if (above > 0) layout->addSpacing(above);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(sides, 0, sides, 0);
  row->setSpacing(0);
  if (stretch) {
    row->addWidget(widget);
  } else {
    row->addWidget(widget, 0, Qt::AlignHCenter);
  }
  layout->addLayout(row);
  if (below > 0) layout->addSpacing(below);
}

QWidget* with_margins(QWidget* widget, int left, int top, int right, int bottom, Qt::Alignment alignment) {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(left, top, right, bottom);
  layout->setSpacing(0);
  // The layout makes the holder the widget's parent. The holder itself has none yet, so the caller
  // has to place it.
  layout->addWidget(widget, 0, alignment);
  return holder;
}

// Counts units, not characters: an icon beyond U+FFFF and a space give 3. A label of nothing but
// icons gives its whole size.
qsizetype leading_icon_length(const QString& text) {
  qsizetype start = 0;
  while (start < text.size()) {
    const char32_t cp = text.at(start).isHighSurrogate() && start + 1 < text.size()
                            ? QChar::surrogateToUcs4(text.at(start), text.at(start + 1))
                            : text.at(start).unicode();
    const bool pictograph = cp >= 0x2190 && cp != 0x3000 && !QChar::isLetterOrNumber(cp);
    if (!pictograph && cp != 0xFE0F && cp != ' ') break;
    start += cp >= 0x10000 ? 2 : 1;
  }
  return start;
}

QString spoken(QString text) {
  // Doubled marks are parked as U+E000 while the single ones are removed: "Save && &Quit" becomes
  // "Save & Quit".
  text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0xE000), QLatin1Char('&'));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.mid(leading_icon_length(text)).trimmed();
}

QString button_text(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
  return escaped;
}

QString with_mnemonic(const QString& text, QString& taken) {
  const QString escaped = button_text(text);
  for (qsizetype i = 0; i < escaped.size(); ++i) {
    const QChar c = escaped.at(i);
    // After escaping, a mark is the first of a pair, so both are passed over.
    if (c == QLatin1Char('&')) {
      ++i;
      continue;
    }
    // With "S" taken, "Save" becomes "S&ave" and `taken` becomes "SA".
    if (c.unicode() < 0x80 && c.isLetter() && !taken.contains(c.toUpper())) {
      taken += c.toUpper();
      return escaped.left(i) + QLatin1Char('&') + escaped.mid(i);
    }
  }
  return escaped;
}

QChar mnemonic_of(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) continue;
    if (text.at(i + 1) != QLatin1Char('&')) return text.at(i + 1).toUpper();
    // Without this step the second mark of "A&&B" would make B a mnemonic.
    ++i;
  }
  return {};
}

void fix_width(QWidget* widget, int width) { widget->setFixedWidth(std::max(width, widget->sizeHint().width())); }

QString with_shortcut(const QString& tip, const QKeySequence& keys) {
  return QStringLiteral("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText));
}

}  // namespace gw::app
