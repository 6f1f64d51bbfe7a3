// The sidebar: the logo, one button per category (the shown one marked) and
// the Dark Mode switch at its foot.
#pragma once

#include <QFrame>
#include <QList>
#include <map>
#include <string>
#include <string_view>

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
  // The category buttons in sidebar order.
  QList<QWidget*> buttons() const;

 signals:
  void category_clicked(const std::string& key);
  void theme_toggled();

 private:
  std::map<std::string, QPushButton*, std::less<>> buttons_;
  QList<QWidget*> in_order_;
  ToggleSwitch* theme_switch_;
};

}  // namespace gw::app
