// The recipe editor beside the options: a list of steps, each an operation
// with the option values it had in its panel, run one after the other on the
// input box. Recipe files are the command-line filter's too.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "core/operations/recipe.hpp"

class QListWidget;

namespace gw::app {

class Commands;
class Dialogs;

class RecipeEditor : public QFrame {
  Q_OBJECT

 public:
  RecipeEditor(const Commands& commands, Dialogs& dialogs, QWidget* parent = nullptr);

  const Recipe& recipe() const { return recipe_; }
  QListWidget* list() const { return list_; }

  void add_step(RecipeStep step);
  // In place of the selected step, which keeps its tick.
  void replace_step(RecipeStep step);
  void remove_step();
  void move_step(int by);
  // Asks for a recipe file and opens it; saves the recipe to a file.
  void open_recipe();
  void save_recipe();
  // Reads a recipe file in place of the recipe; one that can't be used is
  // refused with an error box, and the recipe stays as it was.
  bool open_recipe_file(const QString& path);

 signals:
  // The user selected a step: its operation and values should show.
  void step_selected(const RecipeStep& step);
  void message(const QString& message);

 private:
  void refresh(int select);

  Dialogs& dialogs_;
  Recipe recipe_;
  QListWidget* list_;
};

}  // namespace gw::app
