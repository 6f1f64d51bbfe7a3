// The text area: the input and output boxes under their labels, Process
// with its menu and the Live switch between them, the buttons under the
// output, and the diff view that takes the output box's place while it is
// shown, compared beside the window again whenever either text changes.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace gw {
class ConfigManager;
}

namespace gw::app {

class Commands;
class ComparePane;
class Dialogs;
class DiffView;
class StatusBar;
class TaskController;
class TextBox;
class ToggleSwitch;

class TextArea : public QFrame {
  Q_OBJECT

 public:
  // Places `input` and `output`, and binds the commands of the diff view
  // and of the Live switch. A file to compare with is read with `tasks`;
  // a comparison that takes a while shows in `status` unless `tasks` runs.
  TextArea(Commands& commands, Dialogs& dialogs, const ConfigManager& config, TaskController& tasks, StatusBar& status,
           TextBox& input, TextBox& output, QWidget* parent);

  // Process, and Cancel while work runs.
  QPushButton* process_button() const { return process_btn_; }
  QToolButton* process_menu_button() const { return process_menu_btn_; }
  QMenu* process_menu() const { return process_menu_; }
  ToggleSwitch* live_switch() const { return live_switch_; }
  ComparePane* compare_pane() const { return compare_pane_; }
  DiffView* diff_view() const { return diff_view_; }

  // Puts the output on the clipboard (a big one converted beside the window).
  void copy_output();
  // Shows the changes from the input to the output in place of the output
  // box, or the output box again.
  void set_diff_shown(bool shown);
  bool diff_shown() const;
  // The diff view's comparisons, beside other work: they never hold up
  // Process, Open or Save, and a newer one replaces one still going.
  TaskController& compares() const { return *compares_; }
  // A change to compare once the texts rest for a moment.
  QTimer& diff_pause() const { return *diff_pause_; }
  // The running comparison shows as work.
  bool comparison_shown() const { return compare_shown_; }

 signals:
  void process_clicked();
  void message(const QString& message);
  // A comparison that showed as work has ended, no other work showing.
  void comparison_unshown();

 private:
  void bind_commands();
  void follow_the_texts();
  // Compares the input with the output for the diff view, beside the window.
  void compare_texts();

  Commands& commands_;
  TaskController& tasks_;
  StatusBar& status_;
  TextBox* input_;
  TextBox* output_;
  TaskController* compares_;
  QPushButton* process_btn_ = nullptr;
  QToolButton* process_menu_btn_ = nullptr;
  QMenu* process_menu_ = nullptr;
  ToggleSwitch* live_switch_ = nullptr;
  QLabel* output_label_ = nullptr;
  QStackedWidget* output_stack_ = nullptr;
  // What the diff view compares the input with; it holds the view and the
  // box for a second text.
  ComparePane* compare_pane_ = nullptr;
  DiffView* diff_view_ = nullptr;
  QPushButton* diff_btn_ = nullptr;
  QTimer* diff_pause_ = nullptr;
  bool announce_diff_ = false;        // the next comparison's summary goes to the status bar
  bool compare_shown_ = false;        // the running comparison shows as work
  bool compare_took_status_ = false;  // the last one to end did
};

}  // namespace gw::app
