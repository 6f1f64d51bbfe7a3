// The window's commands, in one table: each with the text of its button (or
// label), what it does, its keys and its handler. The buttons, the keyboard
// shortcuts, the tooltips, the F1 list and the window's mnemonic letters are
// all made from it, so that a key or a text is written in one place.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QDialog;
class QPushButton;
class QWidget;

namespace gw::app {

enum class CommandId {
  OpenFile,
  RecentFiles,
  Save,
  SaveAs,
  ReopenWithEncoding,
  SaveEncoding,
  LineEnds,
  Clear,
  Process,
  ProcessSelection,
  ProcessMenu,
  Cancel,
  Live,
  CopyOutput,
  ToInput,
  Diff,
  NextChange,
  PreviousChange,
  CompareWith,
  CompareOutput,
  ComparePasted,
  CompareFile,
  GoToError,
  FindOperation,
  Recipe,
  OperationMenu,
  Category,  // Alt+1 … Alt+9, one for each category
  InputBox,
  OutputBox,
  Shortcuts,
  Messages,
  Quit,
  AddStep,
  ReplaceStep,
  RemoveStep,
  StepUp,
  StepDown,
  RunRecipe,
  RunRecipeOnSelection,
  RunToStep,
  OpenRecipe,
  SaveRecipe,
  Find,
  FindNext,
  FindPrevious,
  Replace,
  GoToLine,
};

struct Command {
  CommandId id;
  QString object_name;  // of its button or label
  QString text;         // shown on it; "&" marks the mnemonic letter
  QString name;         // said by screen readers where the text has none to say
  QString tip;          // what it does, for tooltips, screen readers and F1
  QList<QKeySequence> keys;  // the first is the one shown
};

// Every command, in the order F1 lists them.
const std::vector<Command>& command_table();
const Command& command(CommandId id);
// What a screen reader says for the command.
QString spoken_name(const Command& c);

// The keys of the category shown `number`th in the sidebar (from 1).
QKeySequence category_keys(int number);

// The letters the window's own buttons and labels take as mnemonics, which
// option widgets leave alone.
QString window_mnemonics();

// The F1 list: keys and what they do, for every command with keys and for
// the keys that work everywhere (Tab, Ctrl+Tab, Undo, Alt + a letter).
std::vector<std::pair<QString, QString>> shortcut_list();

// The "Keyboard shortcuts" dialog: the list above, with the About text,
// as wide as its rows need where the screen has room.
QDialog* make_shortcut_list(QWidget* parent);
void show_shortcut_list(QWidget* parent);

// The commands of one window: an action each, whose keys work anywhere in
// the window, and the buttons that trigger them.
class Commands : public QObject {
 public:
  explicit Commands(QWidget* window);

  // What the command does; its keys work from now on.
  void bind(CommandId id, std::function<void()> handler);
  QAction* action(CommandId id) const;
  void set_enabled(CommandId id, bool enabled);

  // A button showing the command, which triggers it and follows its
  // enabled state.
  QPushButton* make_button(CommandId id, QWidget* parent) const;
  // Shows `id` on a button made for another command (Process turns into
  // Cancel while work runs).
  static void dress(QAbstractButton* button, CommandId id);

 private:
  QWidget* window_;
  std::map<CommandId, QAction*> actions_;
};

}  // namespace gw::app
