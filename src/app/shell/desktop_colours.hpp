// The desktop's light or dark preference, from the desktop portal's
// org.freedesktop.appearance color-scheme setting on the session bus.
#pragma once

#include <optional>

namespace gw::app {

enum class DesktopScheme { Dark, Light };

// The desktop's preference; nothing when it has none, or no portal answers
// within a moment. Needs the toolkit's application.
std::optional<DesktopScheme> desktop_colour_scheme();

}  // namespace gw::app
