/*
 * Paints the icon from vector shapes and collects seven rendered sizes of it in a QIcon.
 */
#include "app/widgets/app_icon.hpp"

#include <QPainter>
#include <QPainterPath>

namespace gw::app {

QImage draw_app_icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Every coordinate below is on a 256 by 256 grid, whatever the size: at 16 the factor is 0.0625,
  // so the 224-unit square becomes 14 pixels wide with a margin of 1.
  p.scale(size / 256.0, size / 256.0);

  QLinearGradient fill(0, 0, 0, 256);
  fill.setColorAt(0, QColor("#3f93dc"));
  fill.setColorAt(1, QColor("#1c5d9c"));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(16, 16, 224, 224), 44, 44);

  // Lines of text on the left ...
  p.setBrush(QColor("#eef4fa"));
  const qreal widths[] = {92, 70, 84, 56};
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(48, 62 + i * 36, widths[i], 16), 8, 8);

  // ... and the transformed text on the right, behind an arrow.
  p.setBrush(QColor("#ffd35c"));
  const qreal out_widths[] = {44, 30, 38, 24};
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(168, 62 + i * 36, out_widths[i], 16), 8, 8);
  QPainterPath arrow;
  arrow.moveTo(146, 112);
  arrow.lineTo(164, 128);
  arrow.lineTo(146, 144);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#ffd35c"), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arrow);
  return image;
}

// Each size is drawn from the shapes, not scaled from a larger picture. QPixmap needs a
// QGuiApplication, so that must exist before this is called; draw_app_icon by itself works on a
// QImage.
QIcon app_icon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(draw_app_icon(size)));
  return icon;
}

}  // namespace gw::app
