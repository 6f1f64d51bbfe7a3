// The window's recipe area: a list of steps beside the options, each an
// operation with the option values it had in its panel, run one after the
// other on the input box. Recipe files are the command-line filter's too.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "app/dialogs.hpp"
#include "app/main_window.hpp"
#include "app/text_box.hpp"
#include "core/catalogue.hpp"
#include "core/file_utils.hpp"
#include "core/job.hpp"
#include "core/text.hpp"
#include "core/text_store.hpp"

namespace gw::app {

namespace {

constexpr int kAreaWidth = 300;

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<FileFilter>& recipe_filters() {
  static const std::vector<FileFilter> filters{
      {QStringLiteral("Recipes"), {QStringLiteral("*.json")}},
      {QStringLiteral("All files"), {QStringLiteral("*.*")}},
  };
  return filters;
}

// "Trim Lines (trim_mode: left)"
QString describe(const RecipeStep& step) {
  QString text = to_qstring(step.operation);
  QStringList options;
  for (const auto& [attribute, value] : step.options) {
    // A value is either a boolean, shown as on or off, or a string, shown in quotes so that an
    // empty or blank one can still be seen.
    const QString shown = std::holds_alternative<bool>(value)
                              ? (std::get<bool>(value) ? QStringLiteral("on") : QStringLiteral("off"))
                              : QStringLiteral("\"%1\"").arg(to_qstring(std::get<std::string>(value)));
    // Both texts go into one arg() call. With chained calls, a %2 inside the first text would be
    // taken for a placeholder and replaced.
    options << QStringLiteral("%1: %2").arg(to_qstring(attribute), shown);
  }
  if (!options.isEmpty()) text += QStringLiteral(" (") + options.join(QStringLiteral(", ")) + QLatin1Char(')');
  return text;
}


}  // namespace

// Builds the list and its buttons and leaves the frame hidden until toggle_recipe_area() shows it.
// recipe_.steps is the recipe itself and the list only mirrors it: row n stands for step n, and
// the handlers rely on that.
void MainWindow::build_recipe_area() {
  recipe_frame = new QFrame(options_frame);
  recipe_frame->setObjectName(QStringLiteral("recipe_frame"));
  recipe_frame->setFixedWidth(kAreaWidth);
  auto* column = new QVBoxLayout(recipe_frame);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(4);
  auto* title = new QLabel(QStringLiteral("Recipe"), recipe_frame);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  recipe_list = new QListWidget(recipe_frame);
  recipe_list->setObjectName(QStringLiteral("recipe_list"));
  recipe_list->setAccessibleName(QStringLiteral("Recipe steps"));
  recipe_list->setAccessibleDescription(
      QStringLiteral("Steps run one after the other; a ticked step runs, selecting one shows its options"));
  recipe_list->setToolTip(QStringLiteral("Tick or untick a step to run or skip it; select it to see its options"));
  column->addWidget(recipe_list, 1);
  // The row is -1 when no step is current; show_step() ignores it.
  connect(recipe_list, &QListWidget::currentRowChanged, this, [this](int row) { show_step(row); });
  connect(recipe_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // itemChanged reports any change to an item, so the tick is simply read again and stored. The
    // range test covers an item that has no step behind it.
    const int row = recipe_list->row(item);
    if (row >= 0 && static_cast<std::size_t>(row) < recipe_.steps.size())
      recipe_.steps[static_cast<std::size_t>(row)].enabled = item->checkState() == Qt::Checked;
  });

  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  // The helper captures local variables by reference and is used only while this function runs.
  // The actions outlive it in the connections, so they capture nothing but the window.
  const auto button = [&](const QString& text, const char* name, const QString& tip, int row, int col,
                          std::function<void()> action) {
    auto* b = new QPushButton(text, recipe_frame);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    // The spoken name leaves out the ellipsis: "Open…" is announced as "Open".
    b->setAccessibleName(QString(text).remove(QStringLiteral("…")));
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, std::move(action));
    buttons->addWidget(b, row, col);
  };
  button(QStringLiteral("Add step"), "add_step_btn", QStringLiteral("Add the operation shown, with its options"), 0, 0,
         [this] { add_step(); });
  button(QStringLiteral("Replace"), "replace_step_btn",
         QStringLiteral("Put the operation shown, with its options, in place of the selected step"), 0, 1,
         [this] { replace_step(); });
  button(QStringLiteral("Remove"), "remove_step_btn", QStringLiteral("Remove the selected step"), 0, 2,
         [this] { remove_step(); });
  button(QStringLiteral("Up"), "step_up_btn", QStringLiteral("Move the selected step up"), 1, 0,
         [this] { move_step(-1); });
  button(QStringLiteral("Down"), "step_down_btn", QStringLiteral("Move the selected step down"), 1, 1,
         [this] { move_step(1); });
  button(QStringLiteral("Run recipe"), "run_recipe_btn",
         QStringLiteral("Run the ticked steps on the input box; the result goes to the output box"), 1, 2,
         [this] { run_recipe(); });
  button(QStringLiteral("Open…"), "open_recipe_btn", QStringLiteral("Open a recipe file"), 2, 0,
         [this] { open_recipe(); });
  button(QStringLiteral("Save…"), "save_recipe_btn", QStringLiteral("Save the recipe to a file"), 2, 1,
         [this] { save_recipe(); });
  column->addLayout(buttons);
  recipe_frame->hide();
}

void MainWindow::toggle_recipe_area() {
  // isVisibleTo looks at the frame's state within the window, so toggling works even while the
  // window itself is not shown.
  recipe_frame->setVisible(!recipe_frame->isVisibleTo(this));
  // The button is set from the frame's state, since the area can also be opened without it, as
  // open_recipe_file() does.
  if (recipe_btn) recipe_btn->setChecked(recipe_frame->isVisibleTo(this));
  // Comes after the visibility change, so the tab order is worked out with the frame in its new
  // state.
  update_tab_order();
  if (recipe_frame->isVisibleTo(this)) recipe_list->setFocus(Qt::ShortcutFocusReason);
}

RecipeStep MainWindow::current_step() const {
  RecipeStep step;
  step.operation = operation_var_;
  // Only what differs from a fresh panel: the rest is the panel's initial
  // state when the step runs.
  const Operation* op = find_operation(operation_var_);
  const OptionValues initial = op != nullptr ? initial_option_values(*op) : OptionValues{};
  // An option is kept when it differs from the initial value or has none. A box that starts ticked
  // is left out while ticked and stored as false once unticked.
  for (const auto& [attribute, value] : option_values()) {
    auto it = initial.find(attribute);
    if (it == initial.end() || it->second != value) step.options[attribute] = value;
  }
  return step;
}

// Rebuilds the whole list from recipe_.steps and makes row `select` current; a number outside the
// list, such as -1, selects no row. Call it after every change to the steps, or rows and steps no
// longer match.
void MainWindow::refresh_recipe_list(int select) {
  // With signals blocked, setting the ticks does not write back into the steps, and selecting a
  // row does not call show_step(), which would change the options the user has on screen.
  const QSignalBlocker block(recipe_list);
  recipe_list->clear();
  int number = 1;
  for (const RecipeStep& step : recipe_.steps) {
    // The description goes in last, so a % sign in an option's text is not taken for a
    // placeholder.
    auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(number++).arg(describe(step)), recipe_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(item->text());
  }
  if (select >= 0 && select < recipe_list->count()) recipe_list->setCurrentRow(select);
}

void MainWindow::add_step() {
  // The new step goes to the end, whatever row is selected.
  recipe_.steps.push_back(current_step());
  refresh_recipe_list(static_cast<int>(recipe_.steps.size()) - 1);
  update_status(QStringLiteral("Step %1 added: %2").arg(recipe_.steps.size()).arg(to_qstring(operation_var_)));
}

void MainWindow::replace_step() {
  const int row = recipe_list->currentRow();
  if (row < 0) return;
  // The tick belongs to the place in the recipe: current_step() does not set it, so the old one is
  // carried over and a skipped step stays skipped.
  const bool enabled = recipe_.steps[static_cast<std::size_t>(row)].enabled;
  recipe_.steps[static_cast<std::size_t>(row)] = current_step();
  recipe_.steps[static_cast<std::size_t>(row)].enabled = enabled;
  refresh_recipe_list(row);
}

void MainWindow::remove_step() {
  const int row = recipe_list->currentRow();
  if (row < 0) return;
  recipe_.steps.erase(recipe_.steps.begin() + row);
  // The step that moves up into the gap is selected, or the new last one. Removing row 2 of three
  // steps selects min(2, 1) = 1; removing the only step gives -1, no selection.
  refresh_recipe_list(std::min(row, static_cast<int>(recipe_.steps.size()) - 1));
}

void MainWindow::move_step(int by) {
  const int row = recipe_list->currentRow();
  const int to = row + by;
  // The row needs its own test: with nothing selected, row -1 moved down by 1 gives target 0,
  // which looks valid. Moving the first step up or the last one down does nothing.
  if (row < 0 || to < 0 || to >= static_cast<int>(recipe_.steps.size())) return;
  std::swap(recipe_.steps[static_cast<std::size_t>(row)], recipe_.steps[static_cast<std::size_t>(to)]);
  // The selection follows the moved step, so repeated clicks carry it further.
  refresh_recipe_list(to);
}

// Brings a step's operation and options back into the window. The recipe itself is not changed;
// edits made in the panel reach the step only through replace_step().
void MainWindow::show_step(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= recipe_.steps.size()) return;
  const RecipeStep& step = recipe_.steps[static_cast<std::size_t>(index)];
  const Category* category = category_of(step.operation);
  // An operation that belongs to no category leaves the window as it is.
  if (category == nullptr) return;
  // A category already on show is not shown again, because that would start it over with its first
  // operation.
  if (shown_category_ != category->key) show_category(category->key);
  // The operation is chosen before its options are set: the step holds only what differs from a
  // fresh panel, so its options have to go on top of that operation's panel.
  choose_operation(step.operation);
  for (const auto& [attribute, value] : step.options) {
    // A string may belong to an entry or to a radio group, so both are looked up and a missing one
    // is skipped. A radio button is found by attribute and value together.
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (QLineEdit* entry = option_entry(attribute)) entry->setText(to_qstring(*text));
      if (QRadioButton* radio = option_radio_button(attribute, *text)) radio->setChecked(true);
    } else if (QCheckBox* box = option_check_box(attribute)) {
      box->setChecked(std::get<bool>(value));
    }
  }
  // The focus goes back to the list, so the arrow keys can go on from step to step.
  recipe_list->setFocus();
}

void MainWindow::open_recipe() {
  const std::optional<QString> path = dialogs_.open_filename(this, QStringLiteral("Open Recipe"), recipe_filters());
  // A cancelled dialog may give no path or an empty one; both end here.
  if (!path || path->isEmpty()) return;
  open_recipe_file(*path);
}

void MainWindow::open_recipe_file(const QString& path) {
  // encodeName gives the path in the encoding the system uses for file names. The result's text is
  // the file's content on success and the error message otherwise.
  const file_utils::Result read = file_utils::read_text_file(QFile::encodeName(path).toStdString());
  if (!read.success) {
    dialogs_.show_error(this, QStringLiteral("Error"), to_qstring(to_external_utf8(read.text)));
    return;
  }
  try {
    // read_recipe() finishes or throws before the assignment takes place.
    recipe_ = read_recipe(read.text);
  } catch (const RecipeError& e) {
    // The recipe in the window stays as it was.
    dialogs_.show_error(this, QStringLiteral("Error"), QStringLiteral("This recipe can't be used: %1").arg(to_qstring(e.what())));
    return;
  }
  // Toggling an area that is already open would close it, hence the test.
  if (!recipe_frame->isVisibleTo(this)) toggle_recipe_area();
  // No step is selected, so the options on screen stay as they are after opening.
  refresh_recipe_list(-1);
  update_status(QStringLiteral("Recipe opened: %1 steps").arg(recipe_.steps.size()));
}

void MainWindow::save_recipe() {
  const std::optional<QString> path = dialogs_.save_filename(this, QStringLiteral("Save Recipe"), recipe_filters(),
                                                             QStringLiteral(".json"));
  if (!path || path->isEmpty()) return;
  // The whole recipe is handed to the writer, unticked steps included.
  const file_utils::Result written = file_utils::write_text_file(QFile::encodeName(*path).toStdString(), write_recipe(recipe_));
  if (!written.success) {
    dialogs_.show_error(this, QStringLiteral("Error"), to_qstring(to_external_utf8(written.text)));
    return;
  }
  update_status(QStringLiteral("Recipe saved: ") + QFileInfo(*path).fileName());
}

}  // namespace gw::app
