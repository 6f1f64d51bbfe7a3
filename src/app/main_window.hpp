// MainWindow: the application's only window. The sidebar of categories, the
// toolbar, the options area with the shown category's panel (built from the
// catalogue), the input and output boxes, the status bar, and the file,
// clipboard and theme actions.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue.hpp"
#include "core/config_manager.hpp"
#include "core/file_utils.hpp"
#include "core/options.hpp"
#include "core/recipe.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;
class QToolButton;
class QMenu;
class QListWidget;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

namespace gw {
class Job;
}

namespace gw::app {

class CommandPalette;
class Dialogs;
class TextBox;
class ToggleSwitch;

// The stored `window_size` is not a geometry: start-up fails with this.
class GeometryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
  void on_operation_change(std::string_view operation);
  void process_text();
  // As if the user chose `operation` in the shown category's menu. False when
  // the menu has no such entry.
  bool choose_operation(std::string_view operation);
  // The option values of the current operation, read from the live widgets.
  OptionValues option_values() const;
  const std::string& operation_var() const { return operation_var_; }
  const std::string& shown_category() const { return shown_category_; }

  // --- Work on a pool thread (Process, Open, Save), one at a time. While
  // it runs the window keeps answering; Process turns into Cancel.
  bool is_busy() const { return task_.has_value(); }
  // Stops the running work: its result is never shown. Shows "Cancelled".
  void cancel_task();
  // Waits, answering events, until no work runs.
  void wait_until_idle();

  // --- Status bar
  void update_status(const QString& message);
  void on_text_change();
  void update_text_stats();
  // Runs `then` once after `delay` on the window's thread: the timers that
  // bring "Ready" back. A test puts its own in, to fire them when it chooses.
  using StatusTimer = std::function<void(std::chrono::milliseconds delay, std::function<void()> then)>;
  void set_status_timer(StatusTimer timer) { status_timer_ = std::move(timer); }

  // --- Actions
  void open_file();
  // Reads `path` into the input box, as Open File does after its dialog;
  // `note` follows "Opened: NAME" in the status.
  void open_path(const QString& path, const QString& note = QString());
  void save_file();
  void save_file_as();
  void clear_text();
  void copy_output();
  void toggle_theme();
  // The "Keyboard shortcuts" list (F1).
  void show_shortcuts();
  // Moves the output box's text into the input box, to chain by hand.
  void output_to_input();
  // The command palette (Ctrl+K); choosing an operation shows it.
  void open_palette();
  void go_to_operation(std::string_view operation);
  // Opens the first of dropped or named files as Open File does, asking
  // first about unsaved input.
  void open_dropped(const QStringList& paths);
  // Fills the recent-files menu from the settings.
  void fill_recent_menu();

  // --- The recipe: steps run one after the other (recipe_area.cpp).
  const Recipe& recipe() const { return recipe_; }
  void toggle_recipe_area();
  // Appends the current operation with the values now in its panel.
  void add_step();
  // Puts the current operation and values in place of the selected step.
  void replace_step();
  void remove_step();
  void move_step(int by);
  // Shows step `index`'s operation with its values.
  void show_step(int index);
  void run_recipe();
  void open_recipe();
  // Reads a recipe file in place of the recipe; one that can't be used is
  // refused with an error box, and the recipe stays as it was.
  void open_recipe_file(const QString& path);
  void save_recipe();
  // The close request: true when the window may close (the geometry is then
  // stored), false when the user chose to stay.
  bool on_closing();
  // A failure has escaped and the application must end: offers to save the
  // input and the output, each as it stands, before it does.
  void offer_rescue(const QString& failure);

  // --- State
  ConfigManager& config() { return *config_; }
  const std::optional<QString>& current_file() const { return current_file_; }
  bool text_modified() const { return text_modified_; }

  // The option widgets of the current operation, by attribute (radio buttons
  // by attribute and value); null when not on screen.
  QLineEdit* option_entry(std::string_view attribute) const;
  QCheckBox* option_check_box(std::string_view attribute) const;
  QRadioButton* option_radio_button(std::string_view attribute, std::string_view value) const;

  // Widgets, by the names the rest of the program uses for them. Owned by
  // the window through Qt's parent chain.
  QFrame* sidebar = nullptr;
  QLabel* logo_label = nullptr;
  std::map<std::string, QPushButton*, std::less<>> category_buttons;
  QFrame* settings_frame = nullptr;
  QLabel* theme_label = nullptr;
  ToggleSwitch* theme_switch = nullptr;
  QFrame* main_frame = nullptr;
  QFrame* toolbar = nullptr;
  QPushButton* open_btn = nullptr;
  QPushButton* save_btn = nullptr;
  QPushButton* save_as_btn = nullptr;
  QPushButton* clear_btn = nullptr;
  QFrame* options_frame = nullptr;
  QFrame* text_frame = nullptr;
  QLabel* input_label = nullptr;
  QLabel* output_label = nullptr;
  TextBox* input_text = nullptr;
  TextBox* output_text = nullptr;
  QPushButton* process_btn = nullptr;
  QPushButton* copy_btn = nullptr;
  QPushButton* to_input_btn = nullptr;
  QToolButton* recent_btn = nullptr;
  QMenu* recent_menu = nullptr;
  QPushButton* find_btn = nullptr;
  CommandPalette* command_palette = nullptr;
  QPushButton* recipe_btn = nullptr;
  QFrame* recipe_frame = nullptr;
  QListWidget* recipe_list = nullptr;
  QFrame* status_frame = nullptr;
  QLabel* status_label = nullptr;
  QLabel* stats_label = nullptr;
  // The current file's encoding and line ends, and what Save writes.
  QLabel* form_label = nullptr;
  QProgressBar* progress_bar = nullptr;
  // The shown panel's menu and dynamic frame (null while none is built).
  QPointer<QComboBox> operation_menu;
  QPointer<QFrame> dynamic_options;

 signals:
  // Work that ran on a pool thread has ended: done, failed or cancelled.
  void task_finished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void apply_geometry();
  QFont box_font() const;
  void build_sidebar();
  void build_main_area();
  void build_status_bar();
  void build_panel(const Category& category);
  QLabel* build_option_widget(QVBoxLayout* column, const Widget& widget, QLabel* label, QString& mnemonics);
  void update_tab_order();
  void build_recipe_area();
  void refresh_recipe_list(int select);
  RecipeStep current_step() const;
  void remember_operation(const std::string& operation);
  // Gives the options area one height for every operation: the tallest
  // panel's, unless the boxes would then have less than eight lines.
  void fit_options_area();
  void set_modified(bool modified);
  // The window's title names the current file and marks unsaved edits.
  void update_title();
  // Open replaces the input as one step Undo takes back; false when the
  // input is too big to keep for Undo, holds edits and the user keeps it.
  bool may_replace_input();
  // Save and Save As: false when nothing was started (a dialog or a
  // question was turned down, or other work runs).
  bool start_save();
  bool start_save_as();
  bool start_write(const QString& path, const file_utils::WriteForm& form, bool save_as);
  bool confirm_write(const QString& path, const file_utils::WriteForm& form);
  // `form` as the output box's text comes out in it: a UTF-8 text that
  // starts with U+FEFF carries its byte-order mark.
  file_utils::WriteForm as_written(file_utils::WriteForm form) const;
  void show_file_form();
  // Save, then wait for the write: whether the text is on disk.
  bool save_and_wait();

  enum class TaskKind { Process, Open, Save };
  struct Task {
    std::shared_ptr<Job> job;
    QString label;
    TaskKind kind;
    std::uint64_t id;
  };
  // Runs work(job) on a pool thread, then done(result) here, unless the
  // work was cancelled or the window is gone by then.
  template <typename Result>
  void start_task(TaskKind kind, const QString& label, std::function<Result(Job&)> work,
                  std::function<void(Result)> done);
  void end_task();
  void show_busy(bool busy);
  void show_progress();
  void on_process_button();

  Dialogs& dialogs_;
  std::unique_ptr<ConfigManager> config_;
  std::optional<QString> current_file_;
  bool text_modified_ = false;
  // Which input a result was made from: every Open and Clear starts a new
  // document, so that Save can tell a result of an earlier one.
  std::uint64_t document_ = 0;
  struct OutputOrigin {
    std::uint64_t document = 0;
    bool failed = false;  // the output is a refusal or failure message
  };
  std::optional<OutputOrigin> output_origin_;  // none: nothing was run into the box
  // How the current file was stored when it was opened, and the form Save
  // writes it in: UTF-8 with LF unless Save As kept the file's own.
  std::optional<file_utils::TextForm> opened_form_;
  file_utils::WriteForm save_form_;
  bool last_write_ok_ = false;
  QString settings_failure_;  // not shown yet
  bool closing_ = false;

  std::optional<Task> task_;
  std::uint64_t last_task_id_ = 0;
  QTimer* progress_timer_ = nullptr;
  QShortcut* cancel_shortcut_ = nullptr;
  StatusTimer status_timer_;

  std::vector<std::string> recent_operations_;  // most recent first
  Recipe recipe_;
  std::string shown_category_;
  std::string operation_var_;
  QVBoxLayout* options_layout_ = nullptr;
  QScrollArea* options_scroll_ = nullptr;
  int tallest_panel_ = 0;
  // Check box and radio group values by attribute; they outlive their
  // widgets until a panel makes new ones.
  std::map<std::string, OptionValue, std::less<>> variables_;
  std::map<std::string, QPointer<QLineEdit>, std::less<>> entries_;
  std::map<std::string, QPointer<QButtonGroup>, std::less<>> radio_groups_;
};

}  // namespace gw::app
