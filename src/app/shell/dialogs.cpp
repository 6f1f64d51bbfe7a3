/*
 * Asks the user through Qt's modal file dialogs and message boxes and turns the outcome into plain
 * values: a path, an index, an answer, or nothing. Each call blocks until its box is closed and
 * keeps no state for the next. The file dialogs share one conversion of filters into Qt's
 * notation.
 */
#include "app/shell/dialogs.hpp"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace gw::app {

namespace {
// Supplies tr() under the context gw::app::Dialogs for functions outside any class.
struct DialogText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::Dialogs)
};
}  // namespace

FileFilter all_files_filter() { return {DialogText::tr("All files"), {QStringLiteral("*.*")}}; }

// A filter "Text files" with *.txt and *.md becomes "Text files (*.txt *.md)", and the one for all
// files ends in "(*)". The order is kept, and Qt preselects the first.
QStringList qt_name_filters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (const FileFilter& f : filters) {
    QStringList patterns;
    for (const QString& p : f.patterns) patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    out << QStringLiteral("%1 (%2)").arg(f.name, patterns.join(QLatin1Char(' ')));
  }
  return out;
}

std::optional<QString> QtDialogs::open_filename(QWidget* parent, const QString& title,
                                                const std::vector<FileFilter>& filters) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(qt_name_filters(filters));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogs::save_filename(QWidget* parent, const QString& title,
                                                const std::vector<FileFilter>& filters,
                                                const QString& default_extension) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(qt_name_filters(filters));
  QString suffix = default_extension;
  // ".txt" becomes "txt", because the dot is put back by hand when the suffix is appended below.
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Only the last part of the path is searched for a dot: with "txt", /a.b/notes becomes
  // /a.b/notes.txt, while notes.md stays as typed.
  QString path = dialog.selectedFiles().first();
  // Some platform dialogs ignore the default suffix.
  if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
    path += QLatin1Char('.') + suffix;
  return path;
}

void QtDialogs::show_error(QWidget* parent, const QString& title, const QString& message) {
  QMessageBox::critical(parent, title, message);
}

Dialogs::Answer QtDialogs::ask_yes_no_cancel(QWidget* parent, const QString& title,
                                             const QString& message) {
  const auto button =
      QMessageBox::question(parent, title, message,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Yes);
  if (button == QMessageBox::Yes) return Answer::Yes;
  if (button == QMessageBox::No) return Answer::No;
  // Also reached by Esc and by closing the box, which Qt reports as the Cancel button.
  return Answer::Cancel;
}

// The answers become buttons in the given order, and the button clicked is traced back to its
// index. A default_answer out of range, such as -1, leaves the choice of default to Qt.
std::optional<int> QtDialogs::ask(QWidget* parent, const QString& title, const QString& message,
                                  const QStringList& answers, int default_answer) {
  QMessageBox box(QMessageBox::Question, title, message, QMessageBox::NoButton, parent);
  std::vector<QAbstractButton*> buttons;
  for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
  if (default_answer >= 0 && default_answer < static_cast<int>(buttons.size()))
    box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<std::size_t>(default_answer)]));
  // Esc and the window's close button answer nothing.
  QAbstractButton* none = box.addButton(QMessageBox::Cancel);
  // The button is there only to be the escape button: with several answers of equal role, Qt would
  // find none by itself and ignore Esc.
  none->hide();
  box.setEscapeButton(none);
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  // The hidden button is not among the answers, so the search above finds no index for it.
  return std::nullopt;
}

}  // namespace gw::app
