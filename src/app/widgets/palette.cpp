/*
 * Holds one table of colours for each mode and the arithmetic that measures how well two colours
 * stand apart. colors() picks a table, and contrast_pairs() takes its colours from the same table,
 * so an edit there reaches both. contrast_ratio() works on the relative luminance of each colour,
 * which luminance() builds from channel(). Nothing here compares a pair with its minimum; that is
 * left to the caller.
 */
#include "app/widgets/palette.hpp"

#include <algorithm>
#include <cmath>

namespace gw::app {

namespace {

// The category fills are the X11 greys gray75 / gray25 and gray65 / gray35.
const Colors kDark{
    QColor("#232323"), QColor("#2c2c2c"), QColor("#333333"), QColor("#dde3ea"), QColor("#959ca3"),
    QColor("#1e1e1e"), QColor("#7d838a"), QColor("#1f66a8"), QColor("#174e82"), QColor("#123f69"),
    QColor("#f2f5f8"), QColor("#e3e8ee"), QColor(64, 64, 64),  QColor(89, 89, 89),   QColor("#6cb4ff"),
    QColor("#4a4f53"), QColor("#f4f6f8"), QColor("#ffc94d"), QColor("#ff6b6b"),
    QColor("#47262a"), QColor("#1a3322"), QColor("#7c3a41"), QColor("#2f6b40")};

// The values are matched to the fields of Colors by position alone, and all have the same type, so
// the compiler can't notice a swap. A field added in the middle of Colors needs its value at the
// same place in both tables, or every later colour moves by one.
const Colors kLight{
    QColor("#ececec"), QColor("#dcdcdc"), QColor("#cfcfcf"), QColor("#1b1b1b"), QColor("#5c6369"),
    QColor("#fafafa"), QColor("#707070"), QColor("#1f6cb0"), QColor("#195a93"), QColor("#144a79"),
    QColor("#ffffff"), QColor("#161616"), QColor(191, 191, 191), QColor(166, 166, 166), QColor("#174a7a"),
    QColor("#7d8388"), QColor("#f4f6f8"), QColor("#111111"), QColor("#b00020"),
    QColor("#fde8e8"), QColor("#e2f6e5"), QColor("#f5b8b8"), QColor("#a9e2b4")};

// Undoes the sRGB curve for one channel in the range 0 to 1, because luminance must be summed over
// linear light. Dark values lie on a straight segment, the others on a power curve: 0.5 becomes
// about 0.214.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part: a translucent
// colour is measured as if it were opaque.
double luminance(const QColor& c) {
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

// The reference stays valid until the program ends. The tables are built during static
// initialization, so don't call this from another source file's static initializers, which may run
// first.
const Colors& colors(AppearanceMode mode) { return mode == AppearanceMode::Dark ? kDark : kLight; }

double contrast_ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<ContrastPair> contrast_pairs(AppearanceMode mode) {
  const Colors& c = colors(mode);
  // The same two colours can be listed under both limits: on_accent on accent needs 4.5 as button
  // text and 3 as a tick, so the stricter entry decides how far either colour may move.
  constexpr double kText = 4.5, kOther = 3.0;
  return {
      {"labels on the window", c.text, c.window, kText},
      {"labels on a frame", c.text, c.frame, kText},
      {"labels on an inner frame", c.text, c.inner_frame, kText},
      {"text in a box", c.text, c.box, kText},
      {"placeholders and marks in a box", c.muted_text, c.box, kText},
      {"button text", c.on_accent, c.accent, kText},
      {"button text, hovered", c.on_accent, c.accent_hover, kText},
      {"button text, pressed", c.on_accent, c.accent_pressed, kText},
      {"ring of a button that is on, on its fill", c.on_accent, c.accent_pressed, kOther},
      {"category text", c.category_text, c.category_fill, kText},
      {"shown category text", c.category_text, c.shown_fill, kText},
      {"box and entry edge on an inner frame", c.border, c.inner_frame, kOther},
      {"box edge against the box", c.border, c.box, kOther},
      {"indicator edge on an inner frame", c.border, c.inner_frame, kOther},
      {"tick on a ticked indicator", c.on_accent, c.accent, kOther},
      {"tick on an unticked box", c.text, c.box, kOther},
      {"switch track edge on an inner frame", c.border, c.inner_frame, kOther},
      {"switch knob on the track, off", c.knob, c.switch_off, kOther},
      {"switch knob on the track, on", c.knob, c.accent, kOther},
      {"shown category mark on its fill", c.shown_mark, c.shown_fill, kOther},
      {"shown category mark on the sidebar", c.shown_mark, c.frame, kOther},
      {"shown category mark beside the others", c.shown_mark, c.category_fill, kOther},
      {"focus mark on a frame", c.focus, c.frame, kOther},
      {"focus mark on an inner frame", c.focus, c.inner_frame, kOther},
      {"focus mark on a button", c.focus, c.accent, kOther},
      {"focus mark on a category", c.focus, c.category_fill, kOther},
      {"focus mark on the shown category", c.focus, c.shown_fill, kOther},
      {"focus mark on a box", c.focus, c.box, kOther},
      {"edge of an entry not used as typed, on an inner frame", c.invalid, c.inner_frame, kOther},
      {"edge of an entry not used as typed, against the entry", c.invalid, c.box, kOther},
      {"text of a removed line", c.text, c.removed_fill, kText},
      {"text of an added line", c.text, c.added_fill, kText},
      {"changed characters, before", c.text, c.removed_strong, kText},
      {"changed characters, after", c.text, c.added_strong, kText},
      {"line numbers of a removed line", c.muted_text, c.removed_fill, kText},
      {"line numbers of an added line", c.muted_text, c.added_fill, kText},
      {"focus mark on a removed line", c.focus, c.removed_fill, kOther},
      {"focus mark on an added line", c.focus, c.added_fill, kOther},
  };
}

}  // namespace gw::app
