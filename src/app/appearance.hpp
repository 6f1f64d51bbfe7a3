// The process-wide appearance: a light or dark mode with a blue accent,
// settable before any window exists and applied to the whole application at
// once. Colours that differ by mode come as pairs.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

namespace gw::app {

enum class AppearanceMode { Light, Dark };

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

struct ColorPair {
  QColor light;
  QColor dark;
  QColor current() const { return appearance_mode() == AppearanceMode::Dark ? dark : light; }
};

// The sidebar's category buttons: the shown category and the others.
inline const ColorPair kShownCategoryFill{QColor(166, 166, 166), QColor(89, 89, 89)};  // gray65 / gray35
inline const ColorPair kOtherCategoryFill{QColor(191, 191, 191), QColor(64, 64, 64)};  // gray75 / gray25

// A family that holds colour emoji, or an empty text when none is installed.
QString color_emoji_family();

// `family` when it is installed, else the system's fixed-pitch family.
QString monospace_family_or_fallback(const QString& family);

}  // namespace gw::app
