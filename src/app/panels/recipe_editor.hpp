// The recipe editor, a panel beside the window's main area: a list of steps,
// each an operation with the option values it had in its panel, run one
// after the other on the input box. Steps are ticked to run, reordered by
// dragging or Alt+Up and Alt+Down, and can be run up to the selected one to
// see what they make. Recipe files are the command-line filter's too.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <optional>

#include "app/panels/status_bar.hpp"
#include "core/operations/recipe.hpp"

class QLabel;
class QListWidget;

namespace gw::app {

class Commands;
class Dialogs;
class TaskController;

class RecipeEditor : public QFrame {
  Q_OBJECT

 public:
  // Binds the commands that edit, open and save the recipe; Add Step and
  // Replace Step take `current_step`, the chosen operation as a step.
  RecipeEditor(Commands& commands, Dialogs& dialogs, TaskController& tasks,
               std::function<RecipeStep()> current_step, QWidget* parent = nullptr);

  const Recipe& recipe() const { return recipe_; }
  // The steps from the first to the selected one (all when none is).
  Recipe up_to_selection() const;
  QListWidget* list() const { return list_; }

  void add_step(RecipeStep step);
  // In place of the selected step, which keeps its tick.
  void replace_step(RecipeStep step);
  void remove_step();
  void move_step(int by);
  // Asks for a recipe file and opens it; saves the recipe to a file.
  void open_recipe();
  void save_recipe();
  // Reads a recipe file in place of the recipe, beside the window as other
  // work; one that can't be used is refused with an error box, and the
  // recipe stays as it was. Nothing is read while other work runs.
  void open_recipe_file(const QString& path);
  // In place of the recipe, as it was kept.
  void set_recipe(Recipe recipe);

 signals:
  // The user selected a step: its operation and values should show.
  void step_selected(const RecipeStep& step);
  void message(const QString& message, StatusKind kind = StatusKind::Info);
  // A step was added or a recipe opened: the recipe should show.
  void show_wanted();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void refresh(int select);
  // Buttons and keys that can't apply now are disabled.
  void update_commands();
  // After a drag in the list: the steps take the list's order.
  void take_list_order();
  void bind_commands();
  // The chosen operation as a step, if a recipe file would take it as it is.
  std::optional<RecipeStep> checked_step();

  Commands& commands_;
  Dialogs& dialogs_;
  TaskController& tasks_;
  std::function<RecipeStep()> current_step_;
  Recipe recipe_;
  QListWidget* list_;
  QLabel* empty_;
};

// One line for a step: its operation and the options it sets, as the panel
// shows them ("Trim Lines — Trim left only", "Add Line Numbers — Start
// number: 0").
QString describe(const RecipeStep& step);

}  // namespace gw::app
