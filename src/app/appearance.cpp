/*
 * Paints the whole application in dark or light colours and finds font families for its text. The
 * chosen mode lives in g_mode; both setters end in apply_appearance, which turns that mode into a
 * palette and a style sheet, each built from the same colour table. A mode set before the
 * QApplication exists is only remembered, and apply_appearance must run again once there is one.
 * The font lookups do not depend on the mode.
 */
#include "app/appearance.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace gw::app {

namespace {

// Loading the window code puts the application in dark mode with the blue
// accent; the stored mode replaces it before the window is built.
AppearanceMode g_mode = AppearanceMode::Dark;

// Filled by position in colors(): every member is a QColor, so a new or moved member must take the
// same place in both lists there, or colours change roles without a compile error.
struct Colors {
  QColor window, frame, inner_frame, text, muted_text, box, box_border, accent, accent_hover,
      accent_pressed, button_text, category_text, switch_off;
};

Colors colors(AppearanceMode mode) {
  if (mode == AppearanceMode::Dark) {
    return {QColor("#232323"), QColor("#2c2c2c"), QColor("#333333"), QColor("#dde3ea"),
            QColor("#8d949b"), QColor("#1e1e1e"), QColor("#575c60"), QColor("#1f66a8"),
            QColor("#174e82"), QColor("#123f69"), QColor("#f2f5f8"), QColor("#e3e8ee"),
            QColor("#5a5f63")};
  }
  return {QColor("#ececec"), QColor("#dcdcdc"), QColor("#cfcfcf"), QColor("#1b1b1b"),
          QColor("#6e757b"), QColor("#fafafa"), QColor("#9aa0a5"), QColor("#3287d2"),
          QColor("#2a6ea8"), QColor("#225b8b"), QColor("#ffffff"), QColor("#161616"),
          QColor("#a9aeb2")};
}

// Gives the #rrggbb form that style sheets read; an alpha value would be dropped.
QString css(const QColor& c) { return c.name(QColor::HexRgb); }

// The rules find their widgets by object name, class or dynamic property, so renaming any of these
// in the window code leaves the widget without its rule. Each block fills its place markers in one
// arg() call, in the order of the arguments.
QString style_sheet(AppearanceMode mode) {
  const Colors c = colors(mode);
  const ColorPair shown = kShownCategoryFill;
  const ColorPair other = kOtherCategoryFill;
  const QColor shown_fill = mode == AppearanceMode::Dark ? shown.dark : shown.light;
  const QColor other_fill = mode == AppearanceMode::Dark ? other.dark : other.light;
  QString s;
  s += QStringLiteral("QWidget#main_window { background: %1; }\n").arg(css(c.window));
  s += QStringLiteral("QFrame#sidebar { background: %1; border: none; border-radius: 0px; }\n")
           .arg(css(c.frame));
  s += QStringLiteral(
           "QFrame#main_frame, QFrame#status_frame { background: %1; border: none;"
           " border-radius: 6px; }\n")
           .arg(css(c.frame));
  s += QStringLiteral(
           "QFrame#toolbar, QFrame#options_frame, QFrame#text_frame, QFrame#settings_frame,"
           " QFrame#dynamic_options { background: %1; border: none; border-radius: 6px; }\n")
           .arg(css(c.inner_frame));
  s += QStringLiteral("QLabel { color: %1; background: transparent; }\n").arg(css(c.text));
  s += QStringLiteral(
           "QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
           " padding: 4px 8px; }\n"
           "QPushButton:hover { background: %3; }\n"
           "QPushButton:pressed { background: %4; }\n")
           .arg(css(c.accent), css(c.button_text), css(c.accent_hover), css(c.accent_pressed));
  // These rules add to the general button rules above, which still give the radius and padding.
  // The shown and hover selectors are equally specific, so the later one wins: the shown category
  // also takes the hover colour under the mouse. Qt does not restyle a widget when a property
  // changes; after setting shown, the button has to be polished again.
  s += QStringLiteral(
           "QPushButton[category=\"true\"] { background: %1; color: %2; text-align: center; }\n"
           "QPushButton[category=\"true\"][shown=\"true\"] { background: %3; }\n"
           "QPushButton[category=\"true\"]:hover { background: %4; color: %5; }\n")
           .arg(css(other_fill), css(c.category_text), css(shown_fill), css(c.accent_hover),
                css(c.button_text));
  s += QStringLiteral(
           "QLineEdit { background: %1; color: %2; border: 2px solid %3; border-radius: 6px;"
           " padding: 3px 6px; min-height: 20px; }\n"
           "QLineEdit:focus { border-color: %4; }\n")
           .arg(css(c.box), css(c.text), css(c.box_border), css(c.accent));
  // A style sheet writes the :: of a C++ class name as --, so this selects gw::app::TextBox.
  s += QStringLiteral(
           "gw--app--TextBox { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
           " padding: 4px; selection-background-color: %4; selection-color: %5; }\n")
           .arg(css(c.box), css(c.text), css(c.box_border), css(c.accent), css(c.button_text));
  s += QStringLiteral(
           "QComboBox QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
           " selection-background-color: %4; selection-color: %5; outline: none; }\n")
           .arg(css(c.frame), css(c.text), css(c.box_border), css(c.accent), css(c.button_text));
  s += QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; }\n")
           .arg(css(c.frame), css(c.text), css(c.box_border));
  return s;
}

// Covers what the style sheet leaves to the style or to widgets that read the palette. The muted
// text and switch_off colours reach widgets only from here, the latter under the Mid role.
QPalette palette(AppearanceMode mode) {
  const Colors c = colors(mode);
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
  p.setColor(QPalette::HighlightedText, c.button_text);
  p.setColor(QPalette::PlaceholderText, c.muted_text);
  p.setColor(QPalette::ToolTipBase, c.frame);
  p.setColor(QPalette::ToolTipText, c.text);
  p.setColor(QPalette::Link, c.accent);
  p.setColor(QPalette::Mid, c.switch_off);
  // setColor without a group sets the role for all groups, so the disabled colours must come after
  // the general ones or they would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::Text, c.muted_text);
  p.setColor(QPalette::Disabled, QPalette::WindowText, c.muted_text);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, c.muted_text);
  return p;
}

}  // namespace

// Only the exact word dark gives dark mode; any other, Dark with a capital included, gives light.
void set_appearance_mode(std::string_view mode) {
  set_appearance_mode(mode == "dark" ? AppearanceMode::Dark : AppearanceMode::Light);
}

void set_appearance_mode(AppearanceMode mode) {
  g_mode = mode;
  apply_appearance();
}

AppearanceMode appearance_mode() { return g_mode; }

// The theme name has no effect; the current mode is applied again.
void set_color_theme(std::string_view) { apply_appearance(); }

void apply_appearance() {
  // Null before the application is created, and also when it is a QCoreApplication without
  // widgets.
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  // The factory hands over a new style that the caller owns. setStyle takes it over; when the
  // current style already has that name, it must be deleted here.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
    if (app->style()->name() != fusion->name()) {
      QApplication::setStyle(fusion);
    } else {
      delete fusion;
    }
  }
  QApplication::setPalette(palette(g_mode));
  app->setStyleSheet(style_sheet(g_mode));
}

// Searched once and kept for the life of the process, so fonts installed later are not noticed.
// The first call needs a running GUI application, as the font database does.
QString color_emoji_family() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* preferred : {"Noto Color Emoji", "Twemoji", "JoyPixels", "Apple Color Emoji",
                                  "Segoe UI Emoji"}) {
      if (families.contains(QLatin1String(preferred))) return QString::fromLatin1(preferred);
    }
    // Catches families outside the list and names that only contain a listed one, which the exact
    // comparison above misses. With no match the result is an empty string, which callers must
    // expect.
    for (const QString& f : families)
      if (f.contains(QLatin1String("Emoji"), Qt::CaseInsensitive)) return f;
    return QString();
  }();
  return family;
}

// A stored font may be gone from the system; the family of the system's fixed-width font then
// takes its place.
QString monospace_family_or_fallback(const QString& family) {
  if (QFontDatabase::hasFamily(family)) return family;
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace gw::app
