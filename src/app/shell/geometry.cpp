/*
 * Turns a geometry text into a window's size and place, and a size and place back into text. The
 * parser's helpers share one index that moves along the text, and a parse counts only when that
 * index reaches the end. At start-up the stored text is parsed, its size is fitted to the free
 * room of the screen, and the window is resized before it is moved, because a place counted from
 * the right or bottom edge depends on the size.
 */
#include "app/shell/geometry.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "core/files/config_manager.hpp"
#include "core/formats/json.hpp"

namespace gw::app {

namespace {

constexpr long long kLargest = QWIDGETSIZE_MAX;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// ASCII digits at `i`; values beyond what a window can take are clamped.
std::optional<int> read_number(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  long long value = 0;
  while (i < s.size() && is_digit(s[i])) {
    // Clamping at each digit keeps the next product far inside long long and the result inside
    // int, however many digits follow.
    value = std::min(kLargest, value * 10 + (s[i] - '0'));
    ++i;
  }
  if (i == start) return std::nullopt;
  return static_cast<int>(value);
}

// "+N", "-N", "+-N" or "--N".
bool read_offset(std::string_view s, std::size_t& i, int& value, bool& from_far_edge) {
  if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
  from_far_edge = s[i] == '-';
  ++i;
  // The first sign names the edge and a second minus the direction: "+-8" is -8 from the left,
  // "--8" is -8 from the right, so 8 past that edge.
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  auto n = read_number(s, i);
  if (!n) return false;
  value = negative ? -*n : *n;
  return true;
}

}  // namespace

std::optional<Geometry> parse_geometry(std::string_view s) {
  Geometry g;
  std::size_t i = 0;
  if (i < s.size() && s[i] == '=') ++i;
  if (i < s.size() && is_digit(s[i])) {
    auto w = read_number(s, i);
    // A width can't stand alone: "800" and "800x" are both refused.
    if (i >= s.size() || s[i] != 'x') return std::nullopt;
    ++i;
    auto h = read_number(s, i);
    if (!w || !h) return std::nullopt;
    g.size = QSize(*w, *h);
  }
  // Whatever is left must hold both offsets; "+10" alone fails at the second read.
  if (i < s.size()) {
    Geometry::Position p;
    if (!read_offset(s, i, p.x, p.from_right)) return std::nullopt;
    if (!read_offset(s, i, p.y, p.from_bottom)) return std::nullopt;
    g.position = p;
  }
  if (i != s.size()) return std::nullopt;
  return g;
}

std::string format_geometry(QSize size, QPoint position) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height()) + "+" +
         std::to_string(position.x()) + "+" + std::to_string(position.y());
}

QPoint place(const Geometry::Position& p, QSize frame_size, const QRect& screen) {
  // QRect::right() is the last column inside, hence the + 1: 10 from the right of a 1920 wide
  // screen puts an 800 wide frame at 1919 + 1 - 10 - 800 = 1110.
  const int x = p.from_right ? screen.right() + 1 - p.x - frame_size.width() : p.x;
  const int y = p.from_bottom ? screen.bottom() + 1 - p.y - frame_size.height() : p.y;
  return {x, y};
}

Fitted fit_to_screen(QSize wanted, QSize minimum, QSize available) {
  if (available.isEmpty()) return {wanted.expandedTo(minimum), minimum};
  // With 640x480 free, a minimum of 800x600 shrinks to 640x480 and so does a wanted 1000x700.
  const QSize bounded_minimum = minimum.boundedTo(available);
  return {wanted.expandedTo(bounded_minimum).boundedTo(available), bounded_minimum};
}

namespace {

std::string describe(const json::Value& value) {
  try {
    return json::write(value, json::kCompact);
  } catch (const std::exception&) {
    return "(a value that can't be written)";
  }
}

}  // namespace

void apply_stored_geometry(QWidget& window, const ConfigManager& config) {
  const json::Value stored = config.get("window_size");
  if (!stored.is_string()) throw GeometryError("bad window geometry " + describe(stored) + ": not a text");
  const std::optional<Geometry> geometry = parse_geometry(stored.as_string());
  if (!geometry)
    throw GeometryError("bad window geometry " + describe(stored) + ": expected WIDTHxHEIGHT with an optional +X+Y");
  // A size kept from a larger screen, or the first start's default on a
  // small or highly scaled one, still fits the room the screen leaves.
  const QSize available = window.screen() != nullptr ? window.screen()->availableGeometry().size() : QSize();
  // Without a stored size the fitted size goes unused, but the minimum still applies.
  const Fitted fitted = fit_to_screen(geometry->size.value_or(QSize()), QSize(800, 600), available);
  window.setMinimumSize(fitted.minimum);
  if (geometry->size) window.resize(fitted.size);
  if (geometry->position) {
    QRect screen(0, 0, 1920, 1080);
    if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry();
    window.move(place(*geometry->position, window.size(), screen));
  }
}

}  // namespace gw::app
