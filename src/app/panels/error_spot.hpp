// The spot the last refusal pointed at, and the way there: the bad
// character of the input box, or of the option entry it was in, under the
// cursor and selected. A click on the refusal's status goes there, as the
// Go to error command does.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/panels/status_bar.hpp"
#include "app/workspace/text_document.hpp"
#include "core/operations/cycle.hpp"

class QLineEdit;

namespace gw::app {

class OptionsArea;
class TextBox;

class ErrorSpot : public QObject {
  Q_OBJECT

 public:
  ErrorSpot(TextBox* input, OptionsArea* options, StatusBar* status, QObject* parent = nullptr);

  // Shows the status of a run of the chosen operation on the input box as
  // it stood at `origin`, and remembers the run's fault (or that it had
  // none); a status with a fault leads there when clicked.
  void tell(const QString& status, StatusKind kind, const std::optional<Fault>& fault,
            const TextDocument::Origin& origin);
  void forget() { spot_.reset(); }
  bool known() const { return spot_.has_value(); }

  // Goes there, or tells in the status why not (no spot; the text changed since).
  void go() const;

 private:
  // The chosen operation's entry for `attribute`, if it has one.
  QLineEdit* entry(std::string_view attribute) const;
  std::optional<QString> go_or_why() const;

  struct Spot {
    Fault fault;
    TextDocument::Origin origin;
    std::string operation;
    std::string option_text;  // the entry's text when the fault is in one
  };
  TextBox* input_;
  OptionsArea* options_;
  StatusBar* status_;
  std::optional<Spot> spot_;
};

}  // namespace gw::app
