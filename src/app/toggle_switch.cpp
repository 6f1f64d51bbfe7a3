/*
 * Draws a checkable button as a sliding switch with its label to the right. QAbstractButton keeps
 * the text and the checked state, and paintEvent reads them afresh on each paint. sizeHint and
 * paintEvent both reserve kTrackWidth + kGap ahead of the label, so they must change together.
 */
#include "app/toggle_switch.hpp"

#include <QPainter>
#include <QStyleOption>

namespace gw::app {

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

QSize ToggleSwitch::sizeHint() const {
  const QFontMetrics fm(font());
  return {kTrackWidth + kGap + fm.horizontalAdvance(text()) + 2,
          std::max(kTrackHeight + 4, fm.height() + 4)};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QRectF track(1, (height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight);
  const qreal radius = kTrackHeight / 2.0;
  QColor fill = isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
  if (underMouse()) fill = fill.lighter(112);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(track, radius, radius);

  // Six less than the track's height leaves 3 pixels above and below the knob, and knob_x keeps
  // the same 3 at whichever end it rests.
  const qreal knob = kTrackHeight - 6;
  const qreal knob_x = isChecked() ? track.right() - 3 - knob : track.left() + 3;
  p.setBrush(QColor(0xf4, 0xf6, 0xf8));
  p.drawEllipse(QRectF(knob_x, track.top() + 3, knob, knob));

  if (hasFocus()) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.color(QPalette::Highlight), 1));
    // The track starts at x = 1, so this ring, one pixel larger on each side, starts at 0. The
    // larger radius keeps the two curves parallel.
    p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
  }

  p.setPen(pal.color(QPalette::WindowText));
  const QRect text_rect(kTrackWidth + kGap, 0, width() - kTrackWidth - kGap, height());
  p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace gw::app
