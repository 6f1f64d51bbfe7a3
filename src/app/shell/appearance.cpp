/*
 * Keeps the mode of the whole process and turns it into a style, a palette and a style sheet for
 * the application. Setting a mode stores it and then calls apply_appearance(), which installs the
 * style once but makes the palette and sheet anew, as these hold the colours themselves. The style
 * and draw_focus_mark() ask for the current colours each time they paint, so they follow a change
 * without being replaced. The mode is a plain variable without a lock, meant for the GUI thread.
 * The font lookups at the end don't depend on the mode.
 */
#include "app/shell/appearance.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace gw::app {

namespace {

// Loading the window code puts the application in dark mode with the blue
// accent; the stored mode replaces it before the window is built.
AppearanceMode g_mode = AppearanceMode::Dark;

// In pixels, and equal to the 2px borders that the style sheet recolours on focus; change them
// together, or marks drawn by the painter and by the sheet differ in width.
constexpr qreal kFocusWidth = 2;

// Gives the form #rrggbb, which drops the alpha: a half transparent red becomes #ff0000 and is
// opaque in the sheet.
QString css(const QColor& c) { return c.name(QColor::HexRgb); }

// Fusion with indicators and focus marks in the window's own colours: its
// check boxes and radio buttons take their edge from the window colour,
// too faint on a dark frame, and its focus frame is a dotted hairline.
class Style : public QProxyStyle {
 public:
  // The proxy takes ownership of the Fusion style it is given.
  Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  // Elements with a case are painted here in full and never reach Fusion; all others are passed
  // on. The painter belongs to the caller, so each case has to leave its pen, brush and hints as
  // they were.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const Colors& c = current_colors();
    switch (element) {
      case PE_IndicatorCheckBox:
      case PE_IndicatorRadioButton: {
        // State_NoChange is the partly checked state, drawn here just like a checked one.
        const bool on = option->state & (State_On | State_NoChange);
        const bool radio = element == PE_IndicatorRadioButton;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A pen 2 wide reaches 1 pixel to each side of the line it follows. With the 16 pixel
        // indicator the box is 14 wide, and its edge fills the 16 exactly without being clipped.
        const QRectF box = QRectF(option->rect).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(c.border, 2));
        painter->setBrush(on ? c.accent : c.box);
        if (radio) {
          painter->drawEllipse(box);
          if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(c.on_accent);
            // This overload takes a centre and two radii, not a size: for a box of 14 the radius
            // is about 3.1, so the dot is some 6 pixels across.
            painter->drawEllipse(box.center(), box.width() / 4.5, box.height() / 4.5);
          }
        } else {
          painter->drawRoundedRect(box, 3, 3);
          if (on) {
            QPainterPath tick;
            // The points are fractions of the box, so the tick scales with the indicator. In a box
            // of 14 it runs from about (3.1, 7.3) down to (5.9, 10.1) and up to (10.9, 4.2).
            tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
            tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
            // drawPath() fills an open path as if it were closed, so the brush is cleared to leave
            // just the two strokes.
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(c.on_accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(tick);
          }
        }
        painter->restore();
        return;
      }
      case PE_FrameFocusRect:
        draw_focus_mark(*painter, QRectF(option->rect), 4);
        return;
      default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  // A disabled text is drawn once, in its own lighter colour: the etched
  // copy beside it would make it look bolder than the enabled ones.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_EtchDisabledText || hint == SH_DitherDisabledText) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  // Check boxes and radio buttons get one size, so that their texts line up in a mixed column. The
  // tick and the dot follow this number; the pen widths in drawPrimitive() don't.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight || metric == PM_ExclusiveIndicatorWidth ||
        metric == PM_ExclusiveIndicatorHeight)
      return 16;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Builds the sheet for the mode passed in, without reading g_mode. Each block numbers its places
// from %1 again and fills them in its own arg() call. Among rules of equal weight the later one
// wins, so the order of the states counts: a button both hovered and focused takes its background
// from :hover but its border from :focus, which comes after it, and :disabled comes last.
QString style_sheet(AppearanceMode mode) {
  const Colors& c = colors(mode);
  QString s;
  // The names after # are object names set on the widgets; a widget that is renamed loses its rule
  // without any message.
  s += QStringLiteral("QWidget#main_window { background: %1; }\n").arg(css(c.window));
  s += QStringLiteral("QFrame#sidebar { background: %1; border: none; border-radius: 0px; }\n")
           .arg(css(c.frame));
  s += QStringLiteral(
           "QFrame#main_frame, QFrame#status_frame, QFrame#recipe_frame { background: %1; border: none;"
           " border-radius: 6px; }\n")
           .arg(css(c.frame));
  // The scroll area and its page are transparent, so that the colour of the frame under them shows
  // through.
  s += QStringLiteral(
           "QFrame#toolbar, QFrame#options_frame, QFrame#text_frame, QFrame#settings_frame, QFrame#find_bar,"
           " QFrame#dynamic_options { background: %1; border: none; border-radius: 6px; }\n"
           "QScrollArea#options_scroll, QWidget#options_page { background: transparent; border: none; }\n")
           .arg(css(c.inner_frame));
  s += QStringLiteral("QLabel { color: %1; background: transparent; }\n").arg(css(c.text));
  s += QStringLiteral("QCheckBox, QRadioButton { color: %1; spacing: 8px; padding: 2px; }\n").arg(css(c.text));
  // Buttons keep a frame the width of the focus mark in their own colour,
  // so that the mark takes no room when it comes.
  s += QStringLiteral(
           "QPushButton { background: %1; color: %2; border: 2px solid %1; border-radius: 6px;"
           " padding: 3px 8px; }\n"
           "QPushButton:hover { background: %3; border-color: %3; }\n"
           "QPushButton:pressed { background: %4; border-color: %4; }\n"
           // A button that is on looks pressed in, ringed in its text colour,
           // where a disabled one fades into the frame.
           "QPushButton:checked { background: %4; border-color: %2; }\n"
           "QPushButton:focus { border-color: %5; }\n"
           "QPushButton:disabled { background: %6; border-color: %6; color: %7; }\n"
           "QToolButton { background: %1; color: %2; border: 2px solid %1; border-radius: 6px; }\n"
           "QToolButton:hover { background: %3; border-color: %3; }\n"
           "QToolButton:pressed { background: %4; border-color: %4; }\n"
           "QToolButton:focus { border-color: %5; }\n"
           "QToolButton::menu-indicator { image: none; }\n"
           "QToolButton#dismiss_btn { background: transparent; color: %8; border-color: transparent;"
           " padding: 0px 4px; }\n"
           "QToolButton#dismiss_btn:hover { background: %3; color: %2; border-color: %3; }\n"
           "QToolButton#dismiss_btn:focus { border-color: %5; }\n")
           .arg(css(c.accent), css(c.on_accent), css(c.accent_hover), css(c.accent_pressed), css(c.focus),
                css(c.border), css(c.box), css(c.text));
  // The rule for category buttons weighs as much as QPushButton:hover and comes later, so it would
  // hide the general hover and focus looks; they are repeated here for that reason. The shown
  // category keeps its 6px left mark in each of these states. The selectors test dynamic
  // properties, which Qt evaluates when it styles a widget: after changing one, the widget has to
  // be polished again.
  s += QStringLiteral(
           "QPushButton[category=\"true\"] { background: %1; color: %2; border-color: %1;"
           " text-align: center; font-size: 14px; }\n"
           // Alone, in the narrow sidebar, an icon is drawn larger. Sizes
           // set here survive restyling, which gives a widget back the font
           // it had when first styled.
           "QPushButton[category=\"true\"][compact=\"true\"] { font-size: 22px; }\n"
           "QPushButton[category=\"true\"][shown=\"true\"] { background: %3; border-color: %4;"
           " border-left: 6px solid %4; font-weight: bold; }\n"
           "QPushButton[category=\"true\"]:hover { background: %5; border-color: %5; color: %6; }\n"
           "QPushButton[category=\"true\"][shown=\"true\"]:hover { border-color: %4; border-left: 6px solid %4; }\n"
           "QPushButton[category=\"true\"]:focus { border-color: %7; }\n"
           "QPushButton[category=\"true\"][shown=\"true\"]:focus { border-color: %7; border-left: 6px solid %4; }\n")
           .arg(css(c.category_fill), css(c.category_text), css(c.shown_fill), css(c.shown_mark),
                css(c.accent_hover), css(c.on_accent), css(c.focus));
  // The invalid rule weighs as much as the :focus rule and stands after it, so a field with wrong
  // content keeps its warning edge while the user types in it.
  s += QStringLiteral(
           "QLineEdit { background: %1; color: %2; border: 2px solid %3; border-radius: 6px;"
           " padding: 3px 6px; min-height: 20px; }\n"
           "QLineEdit:focus { border-color: %4; }\n"
           "QLineEdit[invalid=\"true\"] { border-color: %5; }\n")
           .arg(css(c.box), css(c.text), css(c.border), css(c.focus), css(c.invalid));
  // A style sheet can't hold the :: of a C++ name, so Qt has it written as two hyphens:
  // gw--app--TextBox is gw::app::TextBox. Moving a class to another namespace means changing its
  // name here.
  s += QStringLiteral(
           "gw--app--TextBox, gw--app--DiffView { background: %1; color: %2; border: 2px solid %3; border-radius: 6px;"
           " padding: 3px; selection-background-color: %4; selection-color: %5; }\n"
           "gw--app--TextBox:focus, gw--app--DiffView:focus { border-color: %6; }\n")
           .arg(css(c.box), css(c.text), css(c.border), css(c.accent), css(c.on_accent), css(c.focus));
  s += QStringLiteral(
           "QComboBox QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
           " selection-background-color: %4; selection-color: %5; outline: none; }\n")
           .arg(css(c.frame), css(c.text), css(c.border), css(c.accent), css(c.on_accent));
  // These object names are set in the constructor of CommandPalette.
  s += QStringLiteral(
           "QFrame#command_palette { background: %1; border: 2px solid %2; border-radius: 8px; }\n"
           "QListWidget#palette_list { background: %3; color: %4; border: 1px solid %2; outline: none; }\n"
           "QListWidget#palette_list::item { padding: 3px; }\n"
           "QListWidget#palette_list::item:selected { background: %5; color: %6; }\n")
           .arg(css(c.frame), css(c.border), css(c.box), css(c.text), css(c.accent), css(c.on_accent));
  // The diff view's summary, ruled off from the lines under it.
  s += QStringLiteral("QLabel#diff_summary { border-bottom: 1px solid %1; padding-bottom: 3px; }\n").arg(css(c.border));
  s += QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; }\n")
           .arg(css(c.frame), css(c.text), css(c.border));
  return s;
}

// Serves what is painted from palette roles instead of from the sheet. A colour set without a
// group goes into the active, inactive and disabled groups alike.
QPalette palette(AppearanceMode mode) {
  const Colors& c = colors(mode);
  QPalette p;
  p.setColor(QPalette::Window, c.window);
  p.setColor(QPalette::WindowText, c.text);
  p.setColor(QPalette::Base, c.box);
  p.setColor(QPalette::AlternateBase, c.inner_frame);
  p.setColor(QPalette::Text, c.text);
  p.setColor(QPalette::Button, c.inner_frame);
  p.setColor(QPalette::ButtonText, c.text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, c.accent);
  p.setColor(QPalette::HighlightedText, c.on_accent);
  p.setColor(QPalette::PlaceholderText, c.muted_text);
  p.setColor(QPalette::ToolTipBase, c.frame);
  p.setColor(QPalette::ToolTipText, c.text);
  p.setColor(QPalette::Link, c.accent);
  p.setColor(QPalette::Mid, c.switch_off);
  // Has to follow the general roles above, which would otherwise overwrite the disabled colours.
  p.setColor(QPalette::Disabled, QPalette::Text, c.muted_text);
  p.setColor(QPalette::Disabled, QPalette::WindowText, c.muted_text);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, c.muted_text);
  return p;
}

}  // namespace

void draw_focus_mark(QPainter& painter, const QRectF& rect, qreal radius) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(current_colors().focus, kFocusWidth));
  // Moves the line inwards by half the pen so that the mark stays within the rectangle: for one
  // from (0, 0) to (100, 20) the line runs from (1, 1) to (99, 19) and the pen covers the
  // outermost pixels.
  const qreal inset = kFocusWidth / 2;
  painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
  painter.restore();
}

// The comparison is exact and case counts: "Dark" selects the light mode.
void set_appearance_mode(std::string_view mode) {
  set_appearance_mode(mode == "dark" ? AppearanceMode::Dark : AppearanceMode::Light);
}

// The mode is stored first because apply_appearance() reads it. Before the application object
// exists only the storing has an effect, and a later apply_appearance() picks the mode up.
void set_appearance_mode(AppearanceMode mode) {
  g_mode = mode;
  apply_appearance();
}

AppearanceMode appearance_mode() { return g_mode; }

// The argument isn't read; the call just applies the current mode again.
void set_color_theme(std::string_view) { apply_appearance(); }

void apply_appearance() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // The cast also gives null for an application object without widgets, which has no style or
  // sheet to set.
  if (!app) return;
  // One style serves for the whole run, whatever the mode. QApplication takes ownership of it.
  static bool styled = false;
  if (!styled) {
    QApplication::setStyle(new Style);
    styled = true;
  }
  QApplication::setPalette(palette(g_mode));
  // Makes Qt restyle the widgets that exist, so the cost of a call grows with the window.
  app->setStyleSheet(style_sheet(g_mode));
}

// The search runs on the first call and its result is kept, an empty one too, so fonts installed
// later aren't noticed. The font database needs the application object, so the first call must
// come after that is built.
QString color_emoji_family() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    // The order is the preference: the first of these names that is installed is taken, whatever
    // else there is.
    for (const char* preferred : {"Noto Color Emoji", "Twemoji", "JoyPixels", "Apple Color Emoji",
                                  "Segoe UI Emoji"}) {
      if (families.contains(QLatin1String(preferred))) return QString::fromLatin1(preferred);
    }
    // Otherwise the first family with "emoji" in its name, in upper or lower case, is taken on its
    // name alone.
    for (const QString& f : families)
      if (f.contains(QLatin1String("Emoji"), Qt::CaseInsensitive)) return f;
    return QString();
  }();
  return family;
}

// Asks the font database on each call, so a family stored in the settings and since removed is
// replaced at its next use.
QString monospace_family_or_fallback(const QString& family) {
  if (QFontDatabase::hasFamily(family)) return family;
  // Known fixed-pitch families first: what the system calls its fixed font
  // may be a family that reports itself as proportional.
  for (const char* known : {"DejaVu Sans Mono", "Liberation Mono", "Noto Mono"}) {
    if (QFontDatabase::hasFamily(QLatin1String(known))) return QString::fromLatin1(known);
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace gw::app
