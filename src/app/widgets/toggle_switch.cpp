/*
 * Paints a checkable button by hand as a track, a knob and a text. The size hint and the painting
 * add up the same constants, so a change to the horizontal layout has to be made in both.
 * Positions are worked out left to right and mirrored when drawn.
 */
#include "app/widgets/toggle_switch.hpp"

#include <QPainter>
#include <QStyleOption>

#include "app/shell/appearance.hpp"

namespace gw::app {

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

QSize ToggleSwitch::sizeHint() const {
  const QFontMetrics fm(font());
  // The text starts at 4 + 36 + 8 = 48 and ends 4 before the edge, so at this width it has its
  // advance plus 2 pixels.
  return {2 * kFocusRoom + kTrackWidth + kGap + fm.horizontalAdvance(text()) + 2,
          std::max(kTrackHeight, fm.height()) + 2 * kFocusRoom};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const Colors& c = current_colors();
  // Laid out left to right, then mirrored in a right-to-left window: the
  // track leads, and on puts the knob at the trailing end.
  const auto visual = [this](const QRectF& logical) {
    // In a window 200 wide, the track at 5 to 41 moves to 159 to 195.
    if (!isRightToLeft()) return logical;
    return QRectF(width() - logical.right(), logical.top(), logical.width(), logical.height());
  };
  const QRectF track = visual(QRectF(kFocusRoom + 1, (height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight));
  const qreal radius = kTrackHeight / 2.0;
  QColor fill = isChecked() ? c.accent : c.switch_off;
  if (underMouse()) fill = isChecked() ? c.accent_hover : fill.lighter(115);
  p.setPen(QPen(c.border, 2));
  p.setBrush(fill);
  p.drawRoundedRect(track, radius, radius);

  const qreal knob = kTrackHeight - 8;
  // Checked and right-to-left cancel each other out. With the track at 5, the knob, 10 wide,
  // stands at 9 when off and at 27 when on.
  const qreal knob_x = isChecked() != isRightToLeft() ? track.right() - 4 - knob : track.left() + 4;
  p.setPen(Qt::NoPen);
  p.setBrush(c.knob);
  p.drawEllipse(QRectF(knob_x, track.top() + 4, knob, knob));

  if (hasFocus()) draw_focus_mark(p, QRectF(rect()), 6);

  p.setPen(c.text);
  const QRectF text_rect = visual(QRectF(kFocusRoom + kTrackWidth + kGap, 0, width() - kTrackWidth - kGap - 2 * kFocusRoom, height()));
  p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace gw::app
