// The modal questions the window asks: file dialogs, the error box and the
// yes/no/cancel question. The window asks through this interface, so that a
// caller that is not a person (a test) can answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace gw::app {

struct FileFilter {
  QString name;          // "Text files"
  QStringList patterns;  // {"*.txt"}
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The filter that every file dialog ends with, in the window's language.
FileFilter all_files_filter();

class Dialogs {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~Dialogs() = default;

  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> open_filename(QWidget* parent, const QString& title,
                                               const std::vector<FileFilter>& filters) = 0;
  // `default_extension` (with its dot) is added to a name typed without one.
  virtual std::optional<QString> save_filename(QWidget* parent, const QString& title,
                                               const std::vector<FileFilter>& filters,
                                               const QString& default_extension) = 0;
  virtual void show_error(QWidget* parent, const QString& title, const QString& message) = 0;
  // Closing the box without an answer is Cancel.
  virtual Answer ask_yes_no_cancel(QWidget* parent, const QString& title,
                                   const QString& message) = 0;
  // A question whose answers are the buttons `answers` (with their mnemonic
  // marks); the index of the one chosen, or nothing when the box was closed
  // without an answer (Esc). `default_answer` is the one Return gives.
  virtual std::optional<int> ask(QWidget* parent, const QString& title, const QString& message,
                                 const QStringList& answers, int default_answer) = 0;
};

// The toolkit's own dialogs and message boxes.
class QtDialogs final : public Dialogs {
 public:
  std::optional<QString> open_filename(QWidget* parent, const QString& title,
                                       const std::vector<FileFilter>& filters) override;
  std::optional<QString> save_filename(QWidget* parent, const QString& title,
                                       const std::vector<FileFilter>& filters,
                                       const QString& default_extension) override;
  void show_error(QWidget* parent, const QString& title, const QString& message) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& title, const QString& message) override;
  std::optional<int> ask(QWidget* parent, const QString& title, const QString& message,
                         const QStringList& answers, int default_answer) override;
};

// The name filters of a Qt file dialog: "Text files (*.txt)". "*.*" stands
// for every file, as it does in the file dialogs of other systems; Qt would
// take it literally and hide the names without a dot.
QStringList qt_name_filters(const std::vector<FileFilter>& filters);

}  // namespace gw::app
