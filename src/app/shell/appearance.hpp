// The process-wide appearance: a light or dark mode with a blue accent,
// settable before any window exists and applied to the whole application at
// once. The colours themselves are in palette.hpp.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

#include "app/widgets/palette.hpp"

class QPainter;

namespace gw::app {

// "dark" selects the dark mode; every other value the light one, so that the
// window always agrees with its "Dark Mode" switch (on exactly for "dark").
void set_appearance_mode(std::string_view mode);
void set_appearance_mode(AppearanceMode mode);
AppearanceMode appearance_mode();

// The accent colour theme; "blue" is the only one there is.
void set_color_theme(std::string_view theme);

// Applies the current mode to the running application (style, palette and
// style sheet); does nothing before the application object exists. Every
// setter above calls it.
void apply_appearance();

// The colours of the current mode.
inline const Colors& current_colors() { return colors(appearance_mode()); }

// Draws the focus mark: a rounded frame just inside `rect`.
void draw_focus_mark(QPainter& painter, const QRectF& rect, qreal radius);

// A family that holds colour emoji, or an empty text when none is installed.
QString color_emoji_family();

// `family` when it is installed, else the system's fixed-pitch family.
QString monospace_family_or_fallback(const QString& family);

}  // namespace gw::app
