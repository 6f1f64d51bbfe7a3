#include "app/widgets/toolbar.hpp"

#include <algorithm>

#include <QAbstractButton>
#include <QLayout>

#include "app/widgets/widgets.hpp"

namespace gw::app {

QString without_leading_icon(const QString& text) {
  const qsizetype start = leading_icon_length(text);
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
