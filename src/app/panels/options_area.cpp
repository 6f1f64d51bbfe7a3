/*
 * Builds the panels of all operations once and then only switches between them. A category fills
 * the menu and shows or hides the options frame, then show_operation() picks the panel; a choice
 * in the menu and choose_operation() end in that same method. For a category without options only
 * operation_ moves on and the stack keeps a former panel on top, which is why the other methods
 * reach the panel through current_panel().
 */
#include "app/panels/options_area.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/panels/operation_panel.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/option_menu.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/widgets.hpp"
#include "core/operations/catalogue.hpp"

namespace gw::app {

bool has_option_panels(const Category& category) {
  for (const Operation& op : category.operations)
    if (!op.widgets.empty()) return true;
  return false;
}

OptionsArea::OptionsArea(const Commands& commands, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("options_frame"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("options_scroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setFocusPolicy(Qt::NoFocus);
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("options_page"));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  scroll_->setWidget(page);
  row->addWidget(scroll_, 1);

  title_ = new QLabel(page);
  title_->setObjectName(QStringLiteral("panel_title"));
  title_->setFont(pixel_font(font(), 16, true));
  stack(column, title_, 0, 10, 10, false);

  const Command& menu_command = command(CommandId::OperationMenu);
  auto* menu = new OptionMenu(page);
  menu->setObjectName(menu_command.object_name);
  menu->setAccessibleName(spoken_name(menu_command));
  menu_ = menu;
  // The menu shows names in the window's language; each item keeps the
  // operation's own name.
  connect(menu_, &QComboBox::activated, this,
          [this](int index) { show_operation(from_qstring(menu_->itemData(index).toString())); });
  // Two small buttons beside the menu: the palette and the recipe area.
  auto* menu_row = new QWidget(page);
  auto* menu_layout = new QHBoxLayout(menu_row);
  menu_layout->setContentsMargins(0, 0, 0, 0);
  menu_layout->setSpacing(6);
  menu_layout->addWidget(menu_);
  for (CommandId id : {CommandId::FindOperation, CommandId::Recipe}) {
    QPushButton* b = commands.make_button(id, menu_row);
    b->setFont(with_color_icons(font()));
    b->setFixedHeight(menu_->sizeHint().height());
    menu_layout->addWidget(b);
    menu_buttons_ << b;
  }
  stack(column, menu_row, 0, 5, 5, false);
  description_ = new QLabel(page);
  description_->setObjectName(QStringLiteral("operation_description"));
  description_->setAlignment(Qt::AlignHCenter);
  description_->setWordWrap(true);
  stack(column, description_, 0, 0, 5, true);

  dynamic_ = new QFrame(page);
  dynamic_->setObjectName(QStringLiteral("dynamic_options"));
  auto* frame = new QVBoxLayout(dynamic_);
  frame->setContentsMargins(0, 0, 0, 0);
  panels_ = new QStackedWidget(dynamic_);
  frame->addWidget(panels_);
  const QString taken = window_mnemonics();
  for (const Category& category : categories())
    for (const Operation& op : category.operations) {
      // Panels are found again by the operation's name alone, whatever the category, so names must
      // differ across the whole catalogue: emplace() would keep only the first panel of two.
      auto* panel = new OperationPanel(op, taken, panels_);
      panel->setObjectName(QStringLiteral("panel_") + to_qstring(op.name));
      connect(panel, &OperationPanel::changed, this, &OptionsArea::values_changed);
      // Only the panel shown asks for room (see show_operation).
      panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
      panels_->addWidget(panel);
      by_operation_.emplace(std::string(op.name), panel);
    }
  // Hidden for a category without options, the frame asks for no room: the
  // area's one height whatever is shown comes from natural_height().
  stack(column, dynamic_, 10, 10, 10, true);
  column->addStretch(1);
}

void OptionsArea::show_category(std::string_view key) {
  const Category* category = find_category(key);
  if (category == nullptr) return;
  category_ = std::string(key);
  title_->setText(category_title(*category));
  title_->setAccessibleName(category_title(*category));
  {
    // Filling an empty menu makes its first item current and emits signals for it. With those
    // blocked, the choice is announced once, by show_operation() below.
    const QSignalBlocker quiet(menu_);
    menu_->clear();
    for (const Operation& op : category->operations) {
      menu_->addItem(operation_title(op.name), to_qstring(op.name));
      menu_->setItemData(menu_->count() - 1, operation_description(op.description), Qt::ToolTipRole);
    }
    menu_->setCurrentIndex(0);
  }
  // Set before show_operation(), which looks at the frame's visibility to decide whether there is
  // a panel to reset and bring up. front() needs a category with at least one operation.
  dynamic_->setVisible(has_option_panels(*category));
  show_operation(category->operations.front().name);
}

bool OptionsArea::choose_operation(std::string_view operation) {
  const int index = menu_->findData(to_qstring(operation));
  if (index < 0) return false;
  // setCurrentIndex() doesn't emit activated, which is kept for the user's own choices, so
  // show_operation() has to be called here.
  menu_->setCurrentIndex(index);
  show_operation(operation);
  return true;
}

void OptionsArea::show_operation(std::string_view operation) {
  operation_ = std::string(operation);
  const Operation* op = find_operation(operation);
  const QString description = op != nullptr ? operation_description(op->description) : QString();
  description_->setText(description);
  const Command& c = command(CommandId::OperationMenu);
  menu_->setToolTip(with_shortcut(description.isEmpty() ? c.tip : description, c.keys.front()));
  menu_->setAccessibleDescription(description);
  // Every showing of an operation's options starts from their initial values.
  if (OperationPanel* panel = by_operation_.at(operation_); dynamic_->isVisibleTo(this)) {
    panel->reset();
    // The stack asks for the room of the panel it shows, not its tallest
    // one: two check boxes need no scroll bar because another operation
    // has ten options.
    if (auto* shown = panels_->currentWidget(); shown != panel)
      shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    panels_->setCurrentWidget(panel);
  }
  // Comes last, so that a listener that calls values() or step() gets the new panel at its initial
  // values. It is emitted also when the same operation is shown again.
  emit operation_chosen(operation_);
}

// isVisibleTo(this) asks whether the frame itself is hidden, not whether the window is on screen,
// so this works before the window shows. The cast holds because the stack is given OperationPanels
// only.
OperationPanel* OptionsArea::current_panel() const {
  if (!dynamic_->isVisibleTo(this)) return nullptr;
  return static_cast<OperationPanel*>(panels_->currentWidget());
}

OptionValues OptionsArea::values() const {
  const OperationPanel* panel = current_panel();
  // The name check keeps the values of one operation from being given out as another's.
  return panel != nullptr && panel->operation().name == operation_ ? panel->values() : OptionValues{};
}

RecipeStep OptionsArea::step() const {
  RecipeStep step;
  step.operation = operation_;
  const Operation* op = find_operation(step.operation);
  const OptionValues initial = op != nullptr ? initial_option_values(*op) : OptionValues{};
  for (const auto& [attribute, value] : values()) {
    auto it = initial.find(attribute);
    // A value the initial ones lack counts as different. A check box that starts ticked is left
    // out while ticked and stored as false once unticked.
    if (it == initial.end() || it->second != value) step.options[attribute] = value;
  }
  return step;
}

void OptionsArea::set_values(const OptionValues& values) {
  if (OperationPanel* panel = current_panel()) panel->set_values(values);
}

QList<QWidget*> OptionsArea::focus_chain() const {
  QList<QWidget*> chain{menu_};
  chain << menu_buttons_;
  if (OperationPanel* panel = current_panel()) chain << panel->focus_chain();
  return chain;
}

int OptionsArea::natural_height() const {
  // As tall as with its tallest panel, so that the area keeps one height
  // from operation to operation.
  int tallest = 0;
  // An Ignored size policy changes what the stack asks for, not the panel's own sizeHint(), so
  // panels out of sight count with their full height.
  for (const auto& [name, panel] : by_operation_) tallest = std::max(tallest, panel->sizeHint().height());
  const int shown = dynamic_->isVisibleTo(this) ? panels_->sizeHint().height() : 0;
  // The page's hint already holds the shown panel, so that is taken off before the tallest goes
  // in: a page of 300 with a panel of 80 shown and a tallest of 200 gives 300 + 200 - 80 = 420.
  return scroll_->widget()->sizeHint().height() + tallest - shown;
}

// Only the panel on top is searched, so a widget of the same name in another panel is not found.
// Null when there is no options area or its category shows no options.
QWidget* shown_option(const QWidget& window, std::string_view name) {
  const auto* area = window.findChild<OptionsArea*>();
  OperationPanel* panel = area != nullptr ? area->current_panel() : nullptr;
  return panel != nullptr ? panel->findChild<QWidget*>(to_qstring(name)) : nullptr;
}

}  // namespace gw::app
