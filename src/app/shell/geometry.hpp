// Window geometry texts: "WIDTHxHEIGHT", optionally followed by a position
// "+X+Y" (a "-" instead of "+" counts from the right or bottom edge of the
// screen, and X or Y may itself be negative: "+-8+0"). Each part may be left
// out, and a leading "=" is allowed; the empty text asks for nothing.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gw {
class ConfigManager;
}

namespace gw::app {

struct Geometry {
  std::optional<QSize> size;
  struct Position {
    int x = 0;
    int y = 0;
    bool from_right = false;
    bool from_bottom = false;
  };
  std::optional<Position> position;
};

// Nothing when the text is not a geometry.
std::optional<Geometry> parse_geometry(std::string_view text);

// "WIDTHxHEIGHT+X+Y", as the window reports itself when it closes.
std::string format_geometry(QSize size, QPoint position);

// The top-left corner of a frame of `frame_size` placed by `position` on a
// screen of `screen`.
QPoint place(const Geometry::Position& position, QSize frame_size, const QRect& screen);

// A window's size and minimum size on a screen whose free room (without
// panels and docks) is `available`, in device-independent pixels: both are
// bounded by it, so that no part of the window starts off the screen
// however large the scale. An empty `available` (no screen known) bounds
// nothing.
struct Fitted {
  QSize size;
  QSize minimum;
};
Fitted fit_to_screen(QSize wanted, QSize minimum, QSize available);

// The stored `window_size` is not a geometry: start-up fails with this.
class GeometryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Gives `window` the size and place stored as `window_size`, fitted to the
// screen; throws GeometryError for a stored value that is not a geometry.
void apply_stored_geometry(QWidget& window, const ConfigManager& config);

}  // namespace gw::app
