// What the diff view compares the input with, and the view itself: the
// output (as the ⇄ Diff button shows it), a second text pasted into a box
// above the view, or a text file. A header ("Input ⇄ notes.txt") says
// which, so that the changes shown are never taken for those of another
// comparison.
#pragma once

#include <QString>
#include <QWidget>

#include "core/text/text_store.hpp"

class QLabel;
class QPushButton;

namespace gw::app {

class Commands;
class Dialogs;
class DiffView;
class TaskController;
class TextBox;

class ComparePane : public QWidget {
  Q_OBJECT

 public:
  enum class Against { Output, Pasted, File };

  // A file is read with `tasks`, beside the window, as Open reads one.
  // Binds the commands that choose what to compare with.
  ComparePane(Commands& commands, Dialogs& dialogs, TaskController& tasks, QWidget* parent = nullptr);

  // The "Compare with…" button, whose menu offers the three; made once.
  QPushButton* make_chooser(QWidget* parent);
  void open_chooser();

  DiffView* view() const { return view_; }
  // The header, for the window to place beside the output box's label,
  // where it takes no room from the view; shown with the view.
  QLabel* header() const { return header_; }
  // The box the second text is pasted or typed into; shown while it is
  // what the input is compared with.
  TextBox* pasted_box() const { return pasted_; }

  Against against() const { return against_; }
  // The text the input is compared with: `output` itself, the pasted text
  // or the file's as it was read.
  TextStore other(const TextStore& output) const;
  // "Input ⇄ Output", "Input ⇄ notes.txt": what the header says.
  QString header_text() const;
  // Whether there is something to compare with: an empty box waits for a
  // text to be pasted into it.
  bool ready() const;
  // What the view says while a comparison runs, or while it is not ready.
  QString waiting_text() const;

  void compare_with_output();
  void compare_with_pasted();
  // Asks for a file and reads it; the comparison changes once it is read.
  void choose_file();
  // `path`'s text, as read when it was chosen.
  void compare_with_file(const QString& path, TextStore text);

 signals:
  // What the input is compared with has changed: the view is out of date.
  void against_changed();

 private:
  void show_against();
  void tick_choice();

  Commands& commands_;
  Dialogs& dialogs_;
  TaskController& tasks_;
  QPushButton* chooser_ = nullptr;
  QLabel* header_;
  TextBox* pasted_;
  DiffView* view_;
  Against against_ = Against::Output;
  QString file_name_;
  TextStore file_text_;
};

}  // namespace gw::app
