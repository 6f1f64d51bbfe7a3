/*
 * Keeps a recipe as a list the user can tick, reorder, edit, open and save. recipe_ is the truth
 * and the list a picture of it: adding, replacing, removing and moving a step alter recipe_ and
 * call refresh(), which rebuilds the rows and ends in update_commands(). Ticks and drags go the
 * other way, from the list into recipe_. Row numbers serve as step indexes, so the two must agree
 * in length and order whenever a command runs. Files are read and written as tasks, whose results
 * come back to the editor.
 */
#include "app/panels/recipe_editor.hpp"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/commands.hpp"
#include "app/shell/dialogs.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/workspace/file_actions.hpp"
#include "app/workspace/task_controller.hpp"
#include "core/files/file_utils.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/operation_options.hpp"
#include "core/text/text.hpp"

namespace gw::app {

namespace {

constexpr int kWidth = 260;

std::vector<FileFilter> recipe_filters() {
  return {{RecipeEditor::tr("Recipes"), {QStringLiteral("*.json")}}, all_files_filter()};
}

QString external(const std::string& text) { return to_qstring(to_external_utf8(text)); }

const CommandId kStepCommands[] = {CommandId::ReplaceStep, CommandId::RemoveStep, CommandId::StepUp,
                                   CommandId::StepDown,    CommandId::RunToStep,  CommandId::RunRecipe,
                                   CommandId::SaveRecipe};

}  // namespace

// Walks the options in the order options_of() gives and skips those the step doesn't hold. A step
// titled T with a ticked box L and an entry M holding 5 reads: T — L: on, M: "5". An unknown
// operation gets its title alone.
QString describe(const RecipeStep& step) {
  QString text = operation_title(step.operation);
  const Operation* op = find_operation(step.operation);
  if (op == nullptr) return text;
  QStringList shown;
  for (const OperationOption& option : options_of(*op)) {
    const auto it = step.options.find(option.attribute);
    if (it == step.options.end()) continue;
    // An entry's label is shown without its colon, which a translation keeps.
    const QString label = option.kind == WidgetKind::Entry
                              ? option_text(option.label + ":").remove(QRegularExpression(QStringLiteral("[:：]$")))
                              : option_text(option.label);
    if (const auto* on = std::get_if<bool>(&it->second)) {
      shown << RecipeEditor::tr("%1: %2").arg(label, *on ? RecipeEditor::tr("on") : RecipeEditor::tr("off"));
    } else if (option.kind == WidgetKind::RadioButton) {
      // The chosen button's own text.
      for (const Widget& w : op->widgets)
        if (w.attribute == option.attribute && w.value == std::get<std::string>(it->second)) shown << option_text(w.text);
    } else {
      shown << RecipeEditor::tr("%1: \"%2\"").arg(label, to_qstring(std::get<std::string>(it->second)));
    }
  }
  if (!shown.isEmpty()) text += QStringLiteral(" — ") + shown.join(QStringLiteral(", "));
  return text;
}

RecipeEditor::RecipeEditor(Commands& commands, Dialogs& dialogs, TaskController& tasks,
                           std::function<RecipeStep()> current_step, QWidget* parent)
    : QFrame(parent), commands_(commands), dialogs_(dialogs), tasks_(tasks), current_step_(std::move(current_step)) {
  bind_commands();
  setObjectName(QStringLiteral("recipe_frame"));
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(6);
  auto* title = new QLabel(tr("Recipe"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  empty_ = new QLabel(tr("No steps yet. Choose an operation and its options, then press Add step; "
                                     "the steps run one after the other."),
                      this);
  empty_->setObjectName(QStringLiteral("empty_recipe_label"));
  empty_->setWordWrap(true);
  column->addWidget(empty_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("recipe_list"));
  list_->setAccessibleName(tr("Recipe steps"));
  list_->setAccessibleDescription(tr(
      "Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down "
      "move it"));
  list_->setToolTip(tr("Tick or untick a step to run or skip it; select it to see its options; "
                                   "drag it or press Alt+Up and Alt+Down to move it"));
  list_->setWordWrap(true);
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  column->addWidget(list_, 1);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { update_commands(); });
  // A step shows its operation when the user selects or clicks it, not
  // when the list makes its first row current as it takes the focus
  // (showing the recipe).
  const auto show_step = [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || static_cast<std::size_t>(row) >= recipe_.steps.size()) return;
    emit step_selected(recipe_.steps[static_cast<std::size_t>(row)]);
    list_->setFocus();
  };
  // Selecting covers the keyboard; the itemClicked connection below covers a click on the step
  // already selected, which changes no selection but shows its options again. An emptied selection
  // shows nothing.
  connect(list_, &QListWidget::itemSelectionChanged, this, [this, show_step] {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.size() == 1) show_step(selected.front());
  });
  connect(list_, &QListWidget::itemClicked, this, show_step);
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row >= 0 && static_cast<std::size_t>(row) < recipe_.steps.size())
      recipe_.steps[static_cast<std::size_t>(row)].enabled = item->checkState() == Qt::Checked;
    update_commands();
  });
  // A drag is reported by the list's model. The commands that move a step don't come this way, as
  // they swap steps in recipe_ and rebuild the rows.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { take_list_order(); });

  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  const CommandId grid[4][2] = {{CommandId::AddStep, CommandId::ReplaceStep},
                                {CommandId::StepUp, CommandId::StepDown},
                                {CommandId::RemoveStep, CommandId::RunToStep},
                                {CommandId::OpenRecipe, CommandId::SaveRecipe}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) buttons->addWidget(commands.make_button(grid[r][c], this), r, c);
  column->addLayout(buttons);
  QPushButton* run = commands.make_button(CommandId::RunRecipe, this);
  column->addWidget(run);
  hide();
  refresh(-1);
}

// Whether the editor shows decides which commands are enabled, so showing and hiding both run
// update_commands().
void RecipeEditor::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  update_commands();
}

void RecipeEditor::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  update_commands();
}

void RecipeEditor::update_commands() {
  const int row = list_->currentRow();
  const int count = static_cast<int>(recipe_.steps.size());
  // True when the editor isn't hidden within its parent, even while the window itself isn't on
  // screen. AddStep and OpenRecipe are left out below: they work with the editor hidden and then
  // ask for it through show_wanted().
  const bool shown = isVisibleTo(parentWidget());
  const bool selected = shown && row >= 0 && row < count;
  bool any_ticked = false;
  for (const RecipeStep& step : recipe_.steps) any_ticked = any_ticked || step.enabled;
  commands_.set_enabled(CommandId::ReplaceStep, selected);
  commands_.set_enabled(CommandId::RemoveStep, selected);
  commands_.set_enabled(CommandId::StepUp, selected && row > 0);
  commands_.set_enabled(CommandId::StepDown, selected && row + 1 < count);
  commands_.set_enabled(CommandId::RunToStep, selected && any_ticked);
  commands_.set_enabled(CommandId::RunRecipe, shown && any_ticked);
  commands_.set_enabled(CommandId::SaveRecipe, shown && count > 0);
  empty_->setVisible(count == 0);
}

void RecipeEditor::refresh(int select) {
  {
    // Items join the list as they are created, so each setter would emit itemChanged. setFlags()
    // comes before the tick is set, and the handler would then read the item as unticked and turn
    // the step off. Blocking also keeps setCurrentRow() from emitting step_selected.
    const QSignalBlocker block(list_);
    list_->clear();
    int number = 1;
    for (const RecipeStep& step : recipe_.steps) {
      auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(number++).arg(describe(step)), list_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
      item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
      item->setToolTip(item->text());
      // number has already moved on: the first step is shown as "1.", number is then 2, and 2 - 2
      // stores index 0. take_list_order() relies on this index to tell where a dragged row came
      // from.
      item->setData(Qt::UserRole, number - 2);  // the step it shows
    }
    if (select >= 0 && select < list_->count()) list_->setCurrentRow(select);
  }
  update_commands();
}

void RecipeEditor::take_list_order() {
  std::vector<RecipeStep> steps;
  for (int i = 0; i < list_->count(); ++i) {
    // Each row still carries the index its step had before the drag. With steps A, B, C and C
    // dragged to the top, the rows hold 2, 0, 1 and the new order is C, A, B.
    const int was = list_->item(i)->data(Qt::UserRole).toInt();
    if (was < 0 || static_cast<std::size_t>(was) >= recipe_.steps.size()) return;
    steps.push_back(recipe_.steps[static_cast<std::size_t>(was)]);
  }
  recipe_.steps = std::move(steps);
  const int row = list_->currentRow();
  // Runs later, from the event loop: refresh() clears the list, which must not happen while the
  // model is still reporting the move. It also renumbers the rows and gives them fresh indexes for
  // the next drag.
  QMetaObject::invokeMethod(this, [this, row] { refresh(row); }, Qt::QueuedConnection);
}

// A copy cut after the selected row: row 1 of four steps keeps the first two. With nothing
// selected the whole recipe comes back, and unticked steps stay in it.
Recipe RecipeEditor::up_to_selection() const {
  Recipe prefix = recipe_;
  const int row = list_->currentRow();
  if (row >= 0 && row < static_cast<int>(prefix.steps.size())) prefix.steps.resize(static_cast<std::size_t>(row) + 1);
  return prefix;
}

void RecipeEditor::add_step(RecipeStep step) {
  // The name is taken first, as the step is moved from on the next line.
  const QString name = operation_title(step.operation);
  recipe_.steps.push_back(std::move(step));
  refresh(static_cast<int>(recipe_.steps.size()) - 1);
  emit message(tr("Step %1 added: %2").arg(recipe_.steps.size()).arg(name));
}

void RecipeEditor::replace_step(RecipeStep step) {
  const int row = list_->currentRow();
  if (row < 0) return;
  RecipeStep& kept = recipe_.steps[static_cast<std::size_t>(row)];
  // The new step takes over the place and the tick of the old one; the step passed in has no say
  // in whether it runs.
  step.enabled = kept.enabled;
  kept = std::move(step);
  refresh(row);
}

void RecipeEditor::remove_step() {
  const int row = list_->currentRow();
  if (row < 0) return;
  recipe_.steps.erase(recipe_.steps.begin() + row);
  // Selects the step that moved up into the gap, or else the new last one: removing row 2 of three
  // gives min(2, 1) = 1. Removing the only step gives -1, no selection.
  refresh(std::min(row, static_cast<int>(recipe_.steps.size()) - 1));
}

void RecipeEditor::move_step(int by) {
  const int row = list_->currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(recipe_.steps.size())) return;
  std::swap(recipe_.steps[static_cast<std::size_t>(row)], recipe_.steps[static_cast<std::size_t>(to)]);
  refresh(to);
}

void RecipeEditor::bind_commands() {
  commands_.bind(CommandId::AddStep, [this] {
    if (auto step = checked_step()) {
      add_step(std::move(*step));
      emit show_wanted();
    }
  });
  commands_.bind(CommandId::ReplaceStep, [this] {
    if (auto step = checked_step()) replace_step(std::move(*step));
  });
  commands_.bind(CommandId::RemoveStep, [this] { remove_step(); });
  commands_.bind(CommandId::StepUp, [this] { move_step(-1); });
  commands_.bind(CommandId::StepDown, [this] { move_step(1); });
  commands_.bind(CommandId::OpenRecipe, [this] { open_recipe(); });
  commands_.bind(CommandId::SaveRecipe, [this] { save_recipe(); });
}

// A recipe file takes each value as typed: a step whose entry the
// operation would read otherwise is not taken into it.
std::optional<RecipeStep> RecipeEditor::checked_step() {
  RecipeStep step = current_step_();
  try {
    // Checked as if it were the first step, index 0, so a refusal can begin with "step 1: ". The
    // step has no place in the recipe yet, so those 8 characters are cut before the message is
    // shown.
    check_step(step, 0);
  } catch (const RecipeError& e) {
    std::string why = e.what();
    if (why.starts_with("step 1: ")) why.erase(0, 8);
    emit message(tr("Not taken into the recipe: ") + to_qstring(why), StatusKind::Warning);
    return std::nullopt;
  }
  return step;
}

void RecipeEditor::open_recipe() {
  const std::optional<QString> path = dialogs_.open_filename(this, tr("Open Recipe"), recipe_filters());
  if (path && !path->isEmpty()) open_recipe_file(*path);
}

void RecipeEditor::open_recipe_file(const QString& path) {
  if (tasks_.busy()) return;
  // A recipe of many steps takes a while to read and check: off the
  // window's thread, as Open reads a text.
  struct Read {
    file_utils::Result file;
    std::optional<Recipe> recipe;
    std::string refused;
  };
  tasks_.start<Read>(
      TaskController::Kind::Recipe, tr("Open Recipe"),
      [file = QFile::encodeName(path).toStdString()](Job&) {
        Read read{file_utils::read_text_file(file), std::nullopt, {}};
        if (!read.file.success) return read;
        // A refused recipe is turned into text here and shown by the function below, since dialogs
        // belong on the window's thread.
        try {
          read.recipe = read_recipe(read.file.text);
        } catch (const RecipeError& e) {
          read.refused = e.what();
        }
        return read;
      },
      [this, path](Read read) {
        // After a failed read, file.text holds the reason instead of the contents, and recipe is
        // empty too, so this test has to come before the one for a refused recipe.
        if (!read.file.success) {
          dialogs_.show_error(this, tr("Error"),
                              read.file.not_regular ? not_a_file(path, *read.file.not_regular) : external(read.file.text));
          return;
        }
        if (!read.recipe) {
          dialogs_.show_error(this, tr("Error"), tr("This recipe can't be used: %1").arg(to_qstring(read.refused)));
          return;
        }
        // The recipe in the editor is replaced only here, once the new one was read and checked,
        // so a failed opening leaves it as it was.
        recipe_ = std::move(*read.recipe);
        refresh(-1);
        emit message(tr("Recipe opened: %1 steps").arg(recipe_.steps.size()));
        emit show_wanted();
      });
}

void RecipeEditor::set_recipe(Recipe recipe) {
  recipe_ = std::move(recipe);
  refresh(-1);
}

void RecipeEditor::save_recipe() {
  if (tasks_.busy()) return;
  const std::optional<QString> path =
      dialogs_.save_filename(this, tr("Save Recipe"), recipe_filters(), QStringLiteral(".json"));
  if (!path || path->isEmpty()) return;
  // Written beside the window as a text is saved: through the atomic
  // replacement, so that a write that fails or is called off leaves the
  // file as it was.
  tasks_.start<file_utils::Result>(
      TaskController::Kind::Recipe, tr("Save Recipe"),
      [file = QFile::encodeName(*path).toStdString(), text = write_recipe(recipe_)](Job&) {
        // text was made from recipe_ before the task started, so steps changed while it is being
        // written don't get into the file.
        return file_utils::write_text_file(file, text);
      },
      [this, name = QFileInfo(*path).fileName()](file_utils::Result written) {
        if (!written.success) {
          dialogs_.show_error(this, tr("Error"), external(written.text));
          return;
        }
        emit message(tr("Recipe saved: ") + name);
      });
}

}  // namespace gw::app
