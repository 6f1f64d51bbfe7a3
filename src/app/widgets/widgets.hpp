// Small helpers the window's parts build their widgets with: fonts, the
// names screen readers say, mnemonics and margins.
#pragma once

#include <QFont>
#include <QKeySequence>
#include <QString>

class QVBoxLayout;
class QWidget;

namespace gw::app {

// The window's base font size, in pixels.
inline constexpr int kBaseFontPixels = 13;

QFont pixel_font(const QFont& base, int pixels, bool bold = false);

// A font whose pictographic icons come from the colour emoji family when
// one is installed. `icon_first` also takes symbols that text fonts have in
// black and white (such as U+27A1) from it.
QFont with_color_icons(QFont f, bool icon_first = false);

// Stacks `widget` in a vertical layout the way the panels place it: a
// margin above and below, and either centred or stretched between side
// margins.
void stack(QVBoxLayout* layout, QWidget* widget, int sides, int above, int below, bool stretch);

// A transparent holder that gives `widget` margins inside a grid cell.
QWidget* with_margins(QWidget* widget, int left, int top, int right, int bottom, Qt::Alignment alignment = {});

// A label's text as a screen reader should say it: without the pictograph
// in front, the mnemonic marks and the line breaks.
QString spoken(QString text);
// How many UTF-16 units of `text` are the pictographs (and spaces) a
// label starts with.
qsizetype leading_icon_length(const QString& text);

// Button texts are shown as given: "&" is not a mnemonic marker here.
QString button_text(const QString& text);

// `text` shown as given, with a mnemonic on its first letter not in `taken`,
// which gets it.
QString with_mnemonic(const QString& text, QString& taken);

// The mnemonic letter of a text that has one ("Save &As": 'A'), upper case.
QChar mnemonic_of(const QString& text);

// Fixes `widget`'s width at `width`, or wider where its text needs more
// room (a longer translation). Call it once the widget has its font.
void fix_width(QWidget* widget, int width);

// "Open a text file (Ctrl+O)"
QString with_shortcut(const QString& tip, const QKeySequence& keys);

}  // namespace gw::app
