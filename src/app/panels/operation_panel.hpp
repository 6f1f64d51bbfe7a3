// The option widgets of one operation, built from its definition: labels,
// entries, check boxes and radio buttons in one column. The panel holds the
// values and gives them as the processing cycle takes them.
#pragma once

#include <QList>
#include <QWidget>
#include <map>
#include <string>

#include "core/operations/options.hpp"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace gw {
struct Operation;
}

namespace gw::app {

class OperationPanel : public QWidget {
  Q_OBJECT

 public:
  // `taken`: mnemonic letters the window's own controls use.
  OperationPanel(const Operation& operation, const QString& taken, QWidget* parent = nullptr);

  const Operation& operation() const { return operation_; }
  bool empty() const;

  // Entries' texts, check boxes' ticks, radio groups' chosen values; a radio
  // group with no button chosen is absent.
  OptionValues values() const;
  // Back to a freshly built panel: entries empty, the rest as the row says.
  void reset();
  // The panel at its initial values, then `values` (a recipe step's) on top.
  void set_values(const OptionValues& values);

  // The controls that take the focus, in screen order.
  QList<QWidget*> focus_chain() const;

 signals:
  // The user changed a value.
  void changed();

 private:
  void build();

  const Operation& operation_;
  QString taken_;
  std::map<std::string, QLineEdit*, std::less<>> entries_;
  std::map<std::string, QCheckBox*, std::less<>> check_boxes_;
  std::map<std::string, QButtonGroup*, std::less<>> radio_groups_;
};

}  // namespace gw::app
