// The options area: the shown category's title, its operation menu with the
// palette and recipe buttons beside it, and the chosen operation's option
// panel. One panel per operation is built once from the catalogue and kept
// in a stack; showing one starts it from its initial values. The area has
// the height of the tallest panel (the boxes below do not jump when the
// operation changes) and scrolls when the window gives it less.
#pragma once

#include <QFrame>
#include <QList>
#include <map>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"

class QComboBox;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace gw {
struct Category;
}

namespace gw::app {

class Commands;
class OperationPanel;

class OptionsArea : public QFrame {
  Q_OBJECT

 public:
  OptionsArea(const Commands& commands, QWidget* parent = nullptr);

  // Shows the category's title and menu, with its first operation chosen
  // and that operation's panel at its initial values. Showing the category
  // already shown starts it over the same way.
  void show_category(std::string_view key);
  // As if the user chose `operation` in the shown category's menu; false
  // when the menu has no such entry.
  bool choose_operation(std::string_view operation);

  const std::string& category() const { return category_; }
  const std::string& operation() const { return operation_; }
  // The option values of the chosen operation as its panel holds them.
  OptionValues values() const;
  // The chosen operation as a recipe step: only the values that differ from
  // a fresh panel, the rest being the panel's initial state when it runs.
  RecipeStep step() const;
  // The chosen operation's panel at its initial values with `values` on top.
  void set_values(const OptionValues& values);
  // The chosen operation's panel while its category shows option panels.
  OperationPanel* current_panel() const;
  QComboBox* menu() const { return menu_; }

  // The controls that take the focus, in screen order.
  QList<QWidget*> focus_chain() const;
  // The height that shows the tallest panel whole.
  int natural_height() const;

 signals:
  void operation_chosen(const std::string& operation);
  // The user changed a value of the chosen operation's options.
  void values_changed();

 private:
  void show_operation(std::string_view operation);

  QLabel* title_;
  QComboBox* menu_;
  QLabel* description_;  // what the chosen operation does
  QList<QWidget*> menu_buttons_;
  QFrame* dynamic_;
  QStackedWidget* panels_;
  QScrollArea* scroll_;
  std::map<std::string, OperationPanel*, std::less<>> by_operation_;
  std::string category_;
  std::string operation_;
};

// Whether a category shows option panels: when one of its operations has
// options.
bool has_option_panels(const Category& category);

// The option widget of the chosen operation named `name` (its attribute, or
// "attribute=value" for a radio button), found from the window as assistive
// tools and tests find widgets: by name.
QWidget* shown_option(const QWidget& window, std::string_view name);
// The same, as the kind of widget it is asked for: null when it is another.
template <typename Widget>
Widget* shown_option_as(const QWidget& window, std::string_view name) {
  return qobject_cast<Widget*>(shown_option(window, name));
}

}  // namespace gw::app
