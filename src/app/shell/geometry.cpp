#include "app/shell/geometry.hpp"

#include <QWidget>

namespace gw::app {

namespace {

constexpr long long kLargest = QWIDGETSIZE_MAX;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// ASCII digits at `i`; values beyond what a window can take are clamped.
std::optional<int> read_number(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  long long value = 0;
  while (i < s.size() && is_digit(s[i])) {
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
    if (i >= s.size() || s[i] != 'x') return std::nullopt;
    ++i;
    auto h = read_number(s, i);
    if (!w || !h) return std::nullopt;
    g.size = QSize(*w, *h);
  }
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
  const int x = p.from_right ? screen.right() + 1 - p.x - frame_size.width() : p.x;
  const int y = p.from_bottom ? screen.bottom() + 1 - p.y - frame_size.height() : p.y;
  return {x, y};
}

Fitted fit_to_screen(QSize wanted, QSize minimum, QSize available) {
  if (available.isEmpty()) return {wanted.expandedTo(minimum), minimum};
  const QSize bounded_minimum = minimum.boundedTo(available);
  return {wanted.expandedTo(bounded_minimum).boundedTo(available), bounded_minimum};
}

}  // namespace gw::app
