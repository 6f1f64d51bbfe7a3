/*
 * Keeps a recipe as an ordered list of steps and mirrors it in a list widget, where row i stands
 * for step i. The edits change the recipe first and then rebuild the whole list through refresh,
 * which is what keeps rows and steps matched. In the other direction a tick is written back into
 * its step, and selecting a row announces that step. Opening a file replaces the recipe only after
 * it has been read and parsed without error.
 */
#include "app/recipe_editor.hpp"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/commands.hpp"
#include "app/dialogs.hpp"
#include "app/qt_text.hpp"
#include "core/files/file_utils.hpp"
#include "core/text/text.hpp"

namespace gw::app {

namespace {

constexpr int kWidth = 300;

// Built on the first call and then shared by the open and save dialogs, so both offer the same
// file types.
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
    // A boolean reads as on or off and a string stands in quotes, so trim_mode holding left gives
    // trim_mode: "left". Another kind of value would need its own branch, as std::get throws when
    // the variant holds something else.
    const QString shown = std::holds_alternative<bool>(value)
                              ? (std::get<bool>(value) ? QStringLiteral("on") : QStringLiteral("off"))
                              : QStringLiteral("\"%1\"").arg(to_qstring(std::get<std::string>(value)));
    // One arg call fills both places at once, so a percent sign and digit inside an attribute name
    // are not taken for a place to fill.
    options << QStringLiteral("%1: %2").arg(to_qstring(attribute), shown);
  }
  if (!options.isEmpty()) text += QStringLiteral(" (") + options.join(QStringLiteral(", ")) + QLatin1Char(')');
  return text;
}

QString external(const std::string& text) { return to_qstring(to_external_utf8(text)); }

}  // namespace

RecipeEditor::RecipeEditor(const Commands& commands, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("recipe_frame"));
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(4);
  auto* title = new QLabel(QStringLiteral("Recipe"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  column->addWidget(title);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("recipe_list"));
  list_->setAccessibleName(QStringLiteral("Recipe steps"));
  list_->setAccessibleDescription(
      QStringLiteral("Steps run one after the other; a ticked step runs, selecting one shows its options"));
  list_->setToolTip(QStringLiteral("Tick or untick a step to run or skip it; select it to see its options"));
  column->addWidget(list_, 1);
  // The row is -1 when nothing is current, hence the check. Focus is taken after the signal, so it
  // ends in the list even if a receiver moved it, and the arrow keys go on stepping through the
  // recipe.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= recipe_.steps.size()) return;
    emit step_selected(recipe_.steps[static_cast<std::size_t>(row)]);
    list_->setFocus();
  });
  // Fires for changes to an item made by code too, not just for the user's ticks, which is why
  // refresh has to block the list's signals.
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row >= 0 && static_cast<std::size_t>(row) < recipe_.steps.size())
      recipe_.steps[static_cast<std::size_t>(row)].enabled = item->checkState() == Qt::Checked;
  });

  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  const CommandId grid[3][3] = {{CommandId::AddStep, CommandId::ReplaceStep, CommandId::RemoveStep},
                                {CommandId::StepUp, CommandId::StepDown, CommandId::RunRecipe},
                                {CommandId::OpenRecipe, CommandId::SaveRecipe, CommandId::SaveRecipe}};
  // The last row has two buttons, so the ninth entry of the array only fills it up and is never
  // turned into a button.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < (r == 2 ? 2 : 3); ++c) buttons->addWidget(commands.make_button(grid[r][c], this), r, c);
  column->addLayout(buttons);
  hide();
}

void RecipeEditor::refresh(int select) {
  // Without this, setting the flags of a new item would fire itemChanged while it is still
  // unticked, and the handler would switch the step off before its real state is read below. It
  // also keeps the selection made at the end from emitting step_selected.
  const QSignalBlocker block(list_);
  list_->clear();
  int number = 1;
  for (const RecipeStep& step : recipe_.steps) {
    auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(number++).arg(describe(step)), list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(item->text());
  }
  // A row out of range, such as -1, leaves nothing selected.
  if (select >= 0 && select < list_->count()) list_->setCurrentRow(select);
}

void RecipeEditor::add_step(RecipeStep step) {
  // Copied before the step is moved into the recipe, because the message still needs the name.
  const QString name = to_qstring(step.operation);
  recipe_.steps.push_back(std::move(step));
  refresh(static_cast<int>(recipe_.steps.size()) - 1);
  emit message(QStringLiteral("Step %1 added: %2").arg(recipe_.steps.size()).arg(name));
}

void RecipeEditor::replace_step(RecipeStep step) {
  const int row = list_->currentRow();
  if (row < 0) return;
  RecipeStep& kept = recipe_.steps[static_cast<std::size_t>(row)];
  // The tick belongs to the place in the recipe, so the new step takes it over before it
  // overwrites the old one.
  step.enabled = kept.enabled;
  kept = std::move(step);
  refresh(row);
}

void RecipeEditor::remove_step() {
  const int row = list_->currentRow();
  if (row < 0) return;
  recipe_.steps.erase(recipe_.steps.begin() + row);
  // Selects the step that moved up into the gap, or the new last one: removing row 2 of three
  // steps gives min(2, 1) = 1. Removing the only step gives -1, no selection.
  refresh(std::min(row, static_cast<int>(recipe_.steps.size()) - 1));
}

// Swaps the selected step with the one `by` rows away and keeps it selected. At either end nothing
// happens: row 0 moved by -1 would land on -1.
void RecipeEditor::move_step(int by) {
  const int row = list_->currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(recipe_.steps.size())) return;
  std::swap(recipe_.steps[static_cast<std::size_t>(row)], recipe_.steps[static_cast<std::size_t>(to)]);
  refresh(to);
}

void RecipeEditor::open_recipe() {
  const std::optional<QString> path = dialogs_.open_filename(this, QStringLiteral("Open Recipe"), recipe_filters());
  if (path && !path->isEmpty()) open_recipe_file(*path);
}

bool RecipeEditor::open_recipe_file(const QString& path) {
  // The result's text is the file's content on success and the error to show on failure.
  const file_utils::Result read = file_utils::read_text_file(QFile::encodeName(path).toStdString());
  if (!read.success) {
    dialogs_.show_error(this, QStringLiteral("Error"), external(read.text));
    return false;
  }
  try {
    // If read_recipe throws, the assignment never takes place, and neither the recipe nor the list
    // has changed.
    recipe_ = read_recipe(read.text);
  } catch (const RecipeError& e) {
    dialogs_.show_error(this, QStringLiteral("Error"),
                        QStringLiteral("This recipe can't be used: %1").arg(to_qstring(e.what())));
    return false;
  }
  refresh(-1);
  emit message(QStringLiteral("Recipe opened: %1 steps").arg(recipe_.steps.size()));
  return true;
}

void RecipeEditor::save_recipe() {
  const std::optional<QString> path =
      dialogs_.save_filename(this, QStringLiteral("Save Recipe"), recipe_filters(), QStringLiteral(".json"));
  // A dismissed dialog or an empty name ends here without a message.
  if (!path || path->isEmpty()) return;
  const file_utils::Result written =
      file_utils::write_text_file(QFile::encodeName(*path).toStdString(), write_recipe(recipe_));
  if (!written.success) {
    dialogs_.show_error(this, QStringLiteral("Error"), external(written.text));
    return;
  }
  emit message(QStringLiteral("Recipe saved: ") + QFileInfo(*path).fileName());
}

}  // namespace gw::app
