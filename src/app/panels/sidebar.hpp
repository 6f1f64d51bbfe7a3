// The sidebar: the logo, one button per category (the shown one marked) and
// the Dark Mode switch at its foot.
#pragma once

#include <QFrame>
#include <QList>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class QLayout;
class QSpacerItem;
class QPushButton;

namespace gw::app {

class ToggleSwitch;

class Sidebar : public QFrame {
  Q_OBJECT

 public:
  // The switch starts on when `dark`.
  Sidebar(bool dark, QWidget* parent = nullptr);

  // Marks the button of the category shown.
  void mark_shown(std::string_view key);
  QPushButton* button(std::string_view key) const;
  ToggleSwitch* theme_switch() const { return theme_switch_; }
  ToggleSwitch* restore_switch() const { return restore_switch_; }
  // The category buttons in sidebar order.
  QList<QWidget*> buttons() const;
  // A narrow sidebar for a narrow window: the categories' icons only (their
  // names in tooltips and for screen readers) and no logo.
  void set_compact(bool compact);
  bool compact() const { return compact_; }

 signals:
  void category_clicked(const std::string& key);
  void theme_toggled();

 private:
  std::map<std::string, QPushButton*, std::less<>> buttons_;
  QList<QWidget*> in_order_;
  ToggleSwitch* theme_switch_;
  ToggleSwitch* restore_switch_;
  QWidget* logo_;
  QWidget* theme_label_;
  QWidget* restore_label_ = nullptr;
  QWidget* theme_cue_;    // what tells the switches apart in the narrow sidebar
  QWidget* restore_cue_;
  QList<QLayout*> rows_;  // each button's row, whose side margins narrow too
  std::pair<QSpacerItem*, QSpacerItem*> logo_room_;      // above and below the logo
  std::pair<QSpacerItem*, QSpacerItem*> settings_room_;  // above and below the switches
  QList<QSpacerItem*> button_room_;                      // above and below each category button
  bool compact_ = false;
};

}  // namespace gw::app
