// The window's colours for both modes, in one place: the style sheet, the
// toolkit palette and the widgets that draw themselves all read them here,
// and contrast_pairs() lists every pair of them the window draws one on the
// other, with the contrast that pair must reach, so that a test can keep a
// later change of colour from falling below it.
#pragma once

#include <QColor>
#include <vector>

namespace gw::app {

enum class AppearanceMode { Light, Dark };

struct Colors {
  QColor window;          // behind the frames
  QColor frame;           // the sidebar, the main area, the status bar
  QColor inner_frame;     // toolbar, options area, text area, settings
  QColor text;
  QColor muted_text;      // placeholders and marks in the boxes
  QColor box;             // text boxes, entries, unticked indicators
  QColor border;          // the edge of boxes, entries, indicators and the switch
  QColor accent;          // buttons, the menu, the selection, ticked indicators
  QColor accent_hover;
  QColor accent_pressed;
  QColor on_accent;       // text and marks on the accent
  QColor category_text;
  QColor category_fill;   // sidebar buttons: the others
  QColor shown_fill;      // and the shown category's
  QColor shown_mark;      // the bar that marks the shown category
  QColor switch_off;      // the switch's track when off
  QColor knob;
  QColor focus;           // the focus mark
  QColor invalid;         // the edge of an entry whose text is not used as typed
  QColor removed_fill;    // the diff view: a removed line
  QColor added_fill;      // and an added one
  QColor removed_strong;  // the characters that differ in a changed line, before
  QColor added_strong;    // and after
};

const Colors& colors(AppearanceMode mode);

// WCAG 2.2 contrast ratio of two colours (1 to 21).
double contrast_ratio(const QColor& a, const QColor& b);

struct ContrastPair {
  const char* what;
  QColor foreground;
  QColor background;
  double minimum;  // 4.5 for text, 3 for large text and for boundaries and marks
};

std::vector<ContrastPair> contrast_pairs(AppearanceMode mode);

}  // namespace gw::app
