// The application's icon, drawn in code so that the window needs no image
// plug-in: a blue rounded square with lines of text and an arrow.
#pragma once

#include <QIcon>
#include <QImage>

namespace gw::app {

QImage draw_app_icon(int size);
QIcon app_icon();

}  // namespace gw::app
