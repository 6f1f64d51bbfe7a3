// MainWindow: the application's only window. It lays its parts out and wires
// them together: the sidebar, the file toolbar, the options area, the text
// area, the find bar, the status bar, the recipe editor and the command
// palette, each binding its own commands in the command table, and the
// workspace behind them: the documents' file actions, the processor, live
// preview, the task controller and the work kept for the next start. The
// window's own commands are the few that join several parts.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/panels/status_bar.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/geometry.hpp"
#include "app/workspace/processor.hpp"
#include "app/workspace/workspace.hpp"
#include "core/files/config_manager.hpp"
#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"

class QFrame;
class QLabel;
class QStackedWidget;
class QTimer;
class QMenu;
class QPushButton;
class QToolButton;

namespace gw {
class Job;
class TextStore;
}

namespace gw::app {

class CommandPalette;
class ComparePane;
class DiffView;
class FindBar;
class KeptWork;
class Commands;
class ErrorSpot;
class Dialogs;
class FileActions;
class LivePreview;
class ToggleSwitch;
class OptionsArea;
class RecipeEditor;
class Sidebar;
class TaskController;
class TextArea;
class TextBox;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads its own settings from `config_file`; throws ConfigError for a
  // settings file that can't be used and GeometryError for a stored
  // `window_size` that is not a geometry.
  explicit MainWindow(Dialogs& dialogs, std::string config_file = "config.json");
  ~MainWindow() override;

  // --- Catalogue and cycle
  void show_category(std::string_view key);
  // As if the user chose `operation` in the shown category's menu. False when
  // the menu has no such entry.
  bool choose_operation(std::string_view operation);
  // Shows the category of `operation` and chooses it there.
  void go_to_operation(std::string_view operation);
  const std::string& operation_var() const;
  const std::string& shown_category() const;
  // The option values of the current operation, as its panel holds them.
  OptionValues option_values() const;
  // Does what the command's keys and buttons do, when it is enabled: the
  // way the screenshots and the tests run Process, the recipe, Cancel, the
  // recipe editor, the palette and the other commands.
  void run_command(CommandId id);

  // --- Work beside the window (Process, Open, Save), one at a time; while
  // it runs Process turns into Cancel. The diff view's comparisons run
  // beside it; one that takes a while shows as work too.
  bool is_busy() const;
  // Sleeps until no work runs or is due (a preview or a comparison waiting
  // for the texts to rest) and work that was cancelled has ended on its
  // thread, keys and clicks held back (for tests).
  void wait_until_idle();

  // --- Status bar
  void update_status(const QString& message, StatusKind kind = StatusKind::Info);
  void set_status_timer(StatusBar::Timer timer);

  // --- Actions
  // A file another start hands over: unsaved edits are asked about first.
  void open_handed_over(const QString& path);
  // Opens the first of dropped or named files as Open File does.
  void open_dropped(const QStringList& paths);
  // Shows the changes from the input to the output in place of the output
  // box (compared beside the window, again whenever either changes), or
  // the output box again.
  void set_diff_shown(bool shown);
  bool diff_shown() const;
  const Recipe& recipe() const;
  // Reads a recipe file in place of the recipe, showing the editor.
  void open_recipe_file(const QString& path);

  // The close request: true when the window may close now (the geometry is
  // then stored). False when the user chose to stay, or when the save that
  // closing asked for is running: the window closes when it is on disk.
  bool on_closing();
  // A failure has escaped and the application must end: offers to save the
  // input and the output, each as it stands, before it does.
  void offer_rescue(const QString& failure);

  // The start left a config.json in the working directory untouched, for
  // the reason `why`: says so, and where the settings are kept instead.
  void note_settings_passed_over(const std::string& passed_over, ConfigManager::Candidate why);

  // --- State
  ConfigManager& config() { return *config_; }
  // Shows `theme` ("dark" or "light") as if it were stored, without storing
  // it: the desktop's preference, before the user has chosen.
  void assume_theme(const std::string& theme);
  // What the window works on: its documents, their files (open, save,
  // clear, the current file and whether it was edited) and the processor.
  // The start, the screenshots and the tests reach them here.
  Workspace& workspace() { return *workspace_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What Process and the recipe work on: the whole input, or the selected
  // part of it, the rest of the input going to the output as it is.
  enum class Scope { Whole, Selection };
  void process_text(Scope scope = Scope::Whole);
  void run_recipe(Scope scope = Scope::Whole);
  void cancel_task();
  void open_palette();
  void toggle_recipe_area();
  void open_file();
  void save_file();
  void save_file_as();
  void clear_text();
  void toggle_theme();
  // Runs `recipe`'s ticked steps on the input into the output box.
  void run_steps(const Recipe& recipe, Scope scope = Scope::Whole);
  void on_text_change();
  void output_to_input();
  // The "Keyboard shortcuts" list (F1).
  void show_shortcuts();
  // The work kept for the next start, and bringing it back.
  void keep_session();
  void restore_session();
  void bind_commands();
  void update_tab_order();
  void update_title();
  void show_busy(bool busy);
  void remember_operation(const std::string& operation);
  // The part of the input a run in `scope` works on.
  Processor::Part part(Scope scope) const;
  // Gives the options area the height of its tallest panel, less when the
  // boxes would then have fewer than eight lines.
  void fit_options_area();

  Dialogs& dialogs_;
  std::unique_ptr<ConfigManager> config_;
  Commands* commands_;
  TaskController* tasks_;
  Workspace* workspace_ = nullptr;
  Processor* processor_ = nullptr;
  StatusBar* status_;
  ErrorSpot* error_spot_ = nullptr;
  FileActions* files_ = nullptr;
  Sidebar* sidebar_ = nullptr;
  QFrame* main_frame_ = nullptr;
  QFrame* toolbar_ = nullptr;
  TextArea* text_area_ = nullptr;
  OptionsArea* options_ = nullptr;
  RecipeEditor* recipe_ = nullptr;
  TextBox* input_ = nullptr;
  TextBox* output_ = nullptr;
  LivePreview* live_ = nullptr;
  CommandPalette* palette_ = nullptr;
  FindBar* find_bar_ = nullptr;
  KeptWork* kept_ = nullptr;

  std::vector<std::string> recent_operations_;  // most recent first
  bool closing_ = false;
  bool shown_once_ = false;
  bool close_after_save_ = false;
};

}  // namespace gw::app
