#include "app/toolbar.hpp"

#include <algorithm>

#include <QAbstractButton>
#include <QLayout>

namespace gw::app {

QString without_leading_icon(const QString& text) {
  qsizetype start = 0;
  while (start < text.size()) {
    const char32_t cp = text.at(start).isHighSurrogate() && start + 1 < text.size()
                            ? QChar::surrogateToUcs4(text.at(start), text.at(start + 1))
                            : text.at(start).unicode();
    const bool pictograph = cp >= 0x2190 && cp != 0x3000 && !QChar::isLetterOrNumber(cp);
    if (!pictograph && cp != 0xFE0F && cp != ' ') break;
    start += cp >= 0x10000 ? 2 : 1;
  }
  return start < text.size() ? text.mid(start) : text;
}

Toolbar::Toolbar(QWidget* parent) : QFrame(parent) {}

void Toolbar::fit(QAbstractButton* button, int width) {
  const int full = std::max(width, button->sizeHint().width());
  button->setFixedWidth(full);
  buttons_.push_back({button, button->text(), width, full});
}

void Toolbar::show_icons(bool shown) {
  without_icons_ = !shown;
  // The gaps between the buttons narrow too, to half of what they were.
  if (layout() != nullptr) {
    if (!shown) full_spacing_ = layout()->spacing();
    layout()->setSpacing(shown ? full_spacing_ : full_spacing_ / 2);
  }
  for (const Fitted& f : buttons_) {
    f.button->setText(shown ? f.text : without_leading_icon(f.text));
    // Short of room, a button is as wide as its words, not the usual 100.
    f.button->setFixedWidth(shown ? f.full : f.button->sizeHint().width());
  }
}

void Toolbar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (layout() == nullptr) return;
  // What the row needs with every icon shown: its layout's least width
  // with the buttons at their full widths.
  int needed = layout()->minimumSize().width();
  if (without_icons_) needed += (full_spacing_ - layout()->spacing()) * std::max(0, layout()->count() - 1);
  for (const Fitted& f : buttons_) needed += f.full - f.button->width();
  if ((width() < needed) != without_icons_) show_icons(width() >= needed);
}

}  // namespace gw::app
