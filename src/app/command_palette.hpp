// The command palette: a search field over the catalogue's operations.
// Typing filters by name, category and keywords; the arrow keys move, Enter
// chooses, Esc closes. With an empty field it lists the operations used
// last.
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace gw::app {

class CommandPalette : public QFrame {
  Q_OBJECT

 public:
  explicit CommandPalette(QWidget* window);

  // Shows the palette over its window, empty, with `recent` (operation
  // names, most recent first) listed.
  void open(const std::vector<std::string>& recent);

  QLineEdit* field() const { return field_; }
  QListWidget* list() const { return list_; }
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
};

}  // namespace gw::app
