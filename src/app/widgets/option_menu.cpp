/*
 * Replaces the look of a combo box with a filled, rounded button, while QComboBox still handles
 * the items, the choice and the popup. sizeHint measures the items and paintEvent lays out the
 * same widths, so both depend on kPadding and kChevronArea. The enter and leave events set
 * hovered_ and ask for a repaint, which picks the darker fill.
 */
#include "app/widgets/option_menu.hpp"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>

#include "app/shell/appearance.hpp"

namespace gw::app {

namespace {
constexpr int kPadding = 10;
constexpr int kChevronArea = 26;
}  // namespace

OptionMenu::OptionMenu(QWidget* parent) : QComboBox(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover, true);
  setFocusPolicy(Qt::StrongFocus);
  // The button is as wide as its longest item: new items ask the layout
  // again (the combo box itself asks only before it is first shown).
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model(), signal, this, [this] { updateGeometry(); });
  // A renamed item can change which name is the widest, so changed data asks the layout again just
  // as added or removed rows do.
  connect(model(), &QAbstractItemModel::dataChanged, this, [this] { updateGeometry(); });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
}

// The minimum width has to be set before the base class sizes and shows the popup. Room for the
// scroll bar is added whether or not it appears, so that it can't cover the end of the longest
// name.
void OptionMenu::showPopup() {
  QAbstractItemView* list = view();
  const int scroll_bar = list->verticalScrollBar()->sizeHint().width();
  list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scroll_bar);
  QComboBox::showPopup();
}

// A widest name of 100 pixels gives 100 + 2 * 10 + 26 = 146; one of 80 gives 126 and is raised to
// 140. An empty menu also gets 140.
QSize OptionMenu::sizeHint() const {
  const QFontMetrics fm(font());
  int widest = 0;
  for (int i = 0; i < count(); ++i) widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
  return {std::max(140, widest + 2 * kPadding + kChevronArea), std::max(28, fm.height() + 10)};
}

void OptionMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  QColor fill = pal.color(QPalette::Highlight);
  if (hovered_) fill = fill.darker(118);
  // Half a pixel in on each side keeps the antialiased edge within the widget.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(r, 6, 6);
  // The chevron's own part of the button, a shade darker.
  // At the trailing end: the right in a left-to-right window, the left in a
  // right-to-left one.
  const QRect chevron_area =
      QStyle::visualRect(layoutDirection(), rect(), QRect(width() - kChevronArea, 0, kChevronArea, height()));
  p.setBrush(fill.darker(112));
  QPainterPath whole;
  whole.addRoundedRect(r, 6, 6);
  // Intersecting the rounded outline with a plain rectangle rounds the outer corners of the darker
  // part and leaves its inner edge straight.
  QPainterPath cut;
  cut.addRect(QRectF(chevron_area).adjusted(-0.5, 0, 0.5, 0));
  p.drawPath(whole.intersected(cut));

  const QColor ink = pal.color(QPalette::HighlightedText);
  p.setPen(ink);
  // At a width of 146 this leaves 146 - 20 - 26 = 100 pixels, just what sizeHint measured for the
  // widest name. visualRect mirrors the rectangle along with the chevron's.
  p.drawText(QStyle::visualRect(layoutDirection(), rect(),
                                QRect(kPadding, 0, width() - 2 * kPadding - kChevronArea, height())),
             Qt::AlignVCenter | Qt::AlignLeft, currentText());
  const qreal cx = chevron_area.center().x() + 0.5;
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
