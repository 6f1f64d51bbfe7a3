// Opening and saving: the current file, the form it was read in and the one
// Save writes, which input a result in the output box was made from, and the
// questions that keep a file from being replaced by what the user can't
// mean to keep (an empty output, a failure message, a result made before
// the file was opened, a garbled reading). The reading and the writing run
// beside the window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/shell/dialogs.hpp"
#include "app/workspace/text_document.hpp"
#include "core/files/file_utils.hpp"
#include "core/text/text_store.hpp"

class QMenu;
class QMimeData;
class QWidget;

namespace gw {
class ConfigManager;
}

namespace gw::app {

class StatusBar;
class TaskController;

class FileActions : public QObject {
  Q_OBJECT

 public:
  // Undo of an Open or a Clear puts back the selection the documents'
  // views show.
  FileActions(QWidget* window, Dialogs& dialogs, ConfigManager& config, TaskController& tasks, StatusBar& status,
              TextDocument& input, TextDocument& output);

  // --- Open: replaces the input as one step Undo takes back, with the
  // file state. Edits not saved are asked about when Undo could not bring
  // them back, and always when the file comes from outside (a drop,
  // another start) rather than from the user's choice here.
  enum class Arrival { Chosen, FromOutside };
  void open_file();
  // Reads `path` into the input box, as Open File does after its dialog;
  // `note` follows "Opened: NAME" in the status. With `decoding`, in that
  // encoding alone, which Save then keeps.
  void open_path(const QString& path, const QString& note = QString(),
                 std::optional<file_utils::Decoding> decoding = std::nullopt, Arrival arrival = Arrival::Chosen);
  // Opens the first of dropped or named files as Open does (unless work
  // runs), saying how many more there were.
  void open_dropped(const QStringList& paths);
  // Reads the current file again in `decoding`, in place of the input.
  void reopen(const file_utils::Decoding& decoding);

  // --- Save and Save As write the output box. False when nothing was
  // started (a dialog or a question was turned down, or work runs); the
  // write's end comes with written().
  bool save();
  bool save_as();

  // Writes the input box to a file of its own, chosen in a dialog; false
  // when nothing was started. The write's end comes with written().
  bool save_input();

  // What closing comes to once unsaved edits of the input were asked about:
  // close now, stay open, or close when the write that was started ends
  // well (written()).
  enum class Closing { Close, Stay, AfterWrite };
  Closing ask_before_closing();

  // Empties both boxes and forgets the current file.
  void clear();

  // A failure has escaped and the application must end: offers to save the
  // input and the output, each as it stands.
  void rescue(const QString& failure);

  // Fills `menu` with the recent files: each opens its file, a missing one
  // leaves the list.
  void fill_recent_menu(QMenu* menu);

  // --- State, kept in the input's document (the file, its forms, the
  // modified flag).
  const std::optional<QString>& current_file() const;
  bool modified() const;
  void set_modified(bool modified);
  // The current file's form: a short text and what it means (empty without
  // a file).
  std::pair<QString, QString> form_shown() const;
  // The form Save writes the current file in, which the user may change.
  const file_utils::WriteForm& save_form() const { return in_.save_form(); }
  void set_save_form(const file_utils::WriteForm& form);

 signals:
  // The current file, its form or the modified flag changed.
  void changed();
  // A write has ended: on disk, or not (an error box said why).
  void written(bool ok);

 private:
  bool may_replace_input(const QString& path, Arrival arrival);
  bool start_write(const QString& path, const file_utils::WriteForm& form, bool save_as);
  bool confirm_write(const QString& path, const file_utils::WriteForm& form);
  static file_utils::WriteForm as_written(file_utils::WriteForm form, const TextStore& text);
  // Writes `text` to `path` beside the window; `done` follows a write that
  // is on disk. Either end is told by written().
  void write_in_background(const QString& path, const TextStore& text, const file_utils::WriteForm& form,
                           std::function<void()> done);

  QWidget* window_;
  Dialogs& dialogs_;
  ConfigManager& config_;
  TaskController& tasks_;
  StatusBar& status_;
  // The input's document holds the current file, the form it was opened in
  // and the one Save writes (UTF-8 with LF unless Save As kept the file's
  // own); the output's, which input it was made from.
  TextDocument& in_;
  TextDocument& out_;
};

// The file dialogs' filters for text files.
std::vector<FileFilter> open_filters();
std::vector<FileFilter> save_filters();

// A text file as Open reads it, on a worker: its text and the form it was
// read in, or what the window says of why it can't be read. With `decoding`,
// in that encoding alone.
struct TextRead {
  TextStore text;
  file_utils::TextForm form;
  std::optional<QString> error;
};
TextRead read_text(const QString& path, const std::optional<file_utils::Decoding>& decoding = std::nullopt);

// What the window says of `path` when the readers refused it for not being
// a regular file ("… is a folder, not a file.").
QString not_a_file(const QString& path, file_utils::NotRegular kind);

// The local files among dropped URLs, in their order.
QStringList local_files(const QMimeData* data);

}  // namespace gw::app
