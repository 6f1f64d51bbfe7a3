// The command palette: a search field over the catalogue's operations and
// the window's commands. Typing filters operations by name, category and
// keywords, and commands by name; the arrow keys move, Enter chooses, Esc
// closes. With an empty field it lists the operations used last.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;

namespace gw::app {

class Commands;

class CommandPalette : public QFrame {
  Q_OBJECT

 public:
  explicit CommandPalette(QWidget* window);

  // Shows the palette over its window, empty, with `recent` (operation
  // names, most recent first) listed.
  void open(const std::vector<std::string>& recent);

  QLineEdit* field() const { return field_; }
  QListWidget* list() const { return list_; }
  // The window's commands it offers too: each a name and its action (a
  // disabled one is not offered).
  void set_commands(std::vector<std::pair<QString, QAction*>> commands) { commands_ = std::move(commands); }
  // Every bound command of `commands` but the one that opens the palette.
  void offer_commands(const Commands& commands);

  // The operation names listed, in order.
  std::vector<std::string> listed() const;

 signals:
  void chosen(const QString& operation);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refill();
  void choose_current();

  QLineEdit* field_;
  QListWidget* list_;
  std::vector<std::string> recent_;
  std::vector<std::pair<QString, QAction*>> commands_;
};

}  // namespace gw::app
