// The form Save writes the current file in, shown and changed where the
// status bar names it: one button for the encoding, one for the line ends,
// each with its menu, and the menu that reads the file again in an
// encoding the user names when the guess was wrong.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "core/files/file_utils.hpp"

class QMenu;
class QToolButton;
class QWidget;

namespace gw::app {

class Commands;
class FileActions;
class StatusBar;

class FileForms : public QObject {
  Q_OBJECT

 public:
  // The buttons go into `status`; the commands that open the menus are
  // bound on `commands`.
  FileForms(FileActions& files, Commands& commands, StatusBar& status, QWidget* window);

  // One way to read a file, as the reopen menu offers it.
  struct Reading {
    file_utils::Decoding decoding;
    QString key;   // names its menu entry: "reopen_KEY"
    QString text;  // shown
  };
  // The six, in menu order.
  static std::vector<Reading> readings();

 private:
  void fill_menus();
  void follow_file();
  void pop_up(QMenu* menu, QToolButton* at);

  FileActions& files_;
  Commands& commands_;
  QWidget* window_;
  QToolButton* encoding_btn_;
  QToolButton* line_end_btn_;
  QMenu* encoding_menu_;
  QMenu* line_end_menu_;
  QMenu* reopen_menu_;
};

}  // namespace gw::app
