/*
 * Paints a combo box as a rounded button filled with the palette's highlight colour. The size hint
 * makes room for the widest entry, and the paint handler draws the fill, the chevron's area, the
 * current text and the focus mark itself. The enter and leave handlers only keep the hover flag
 * and ask for a repaint, which reads it to darken the fill.
 */
#include "app/option_menu.hpp"

#include <QPainter>
#include <QPainterPath>

#include "app/appearance.hpp"

namespace gw::app {

namespace {
constexpr int kPadding = 10;
constexpr int kChevronArea = 26;
}  // namespace

OptionMenu::OptionMenu(QWidget* parent) : QComboBox(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover, true);
  setFocusPolicy(Qt::StrongFocus);
}

QSize OptionMenu::sizeHint() const {
  const QFontMetrics fm(font());
  int widest = 0;
  // Every entry is measured, not just the current one, so the button keeps its width when the
  // choice changes. A widest entry of 150 gives 150 + 20 + 26 = 196; an empty menu gets 140.
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
  return {std::max(140, widest + 2 * kPadding + kChevronArea), std::max(28, fm.height() + 10)};
}

void OptionMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  QColor fill = pal.color(QPalette::Highlight);
  if (hovered_) fill = fill.darker(118);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(r, 6, 6);
  // The chevron's own part of the button, a shade darker.
  p.setBrush(fill.darker(112));
  QPainterPath right;
  right.addRoundedRect(r, 6, 6);
  QPainterPath cut;
  cut.addRect(QRectF(r.right() - kChevronArea, r.top(), kChevronArea + 1, r.height()));
  // Intersecting with the rounded outline keeps the right corners round.
  p.drawPath(right.intersected(cut));

  const QColor ink = pal.color(QPalette::HighlightedText);
  p.setPen(ink);
  p.drawText(QRect(kPadding, 0, width() - 2 * kPadding - kChevronArea, height()),
             Qt::AlignVCenter | Qt::AlignLeft, currentText());
  const qreal cx = width() - kChevronArea / 2.0;
  const qreal cy = height() / 2.0;
  QPainterPath chevron;
  chevron.moveTo(cx - 4.5, cy - 2);
  chevron.lineTo(cx, cy + 2.5);
  chevron.lineTo(cx + 4.5, cy - 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(chevron);
  if (hasFocus()) draw_focus_mark(p, QRectF(rect()), 6);
}

void OptionMenu::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QComboBox::enterEvent(event);
}

void OptionMenu::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QComboBox::leaveEvent(event);
}

}  // namespace gw::app
