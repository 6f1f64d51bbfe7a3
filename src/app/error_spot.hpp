// The spot the last refusal pointed at, and the way there: the bad
// character of the input box, or of the option entry it was in, under the
// cursor and selected.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/operations/cycle.hpp"

class QLineEdit;

namespace gw::app {

class OptionsArea;
class TextBox;

class ErrorSpot : public QObject {
  Q_OBJECT

 public:
  ErrorSpot(TextBox* input, OptionsArea* options, QObject* parent = nullptr);

  // After a run of the chosen operation on the input box as it stood at
  // (`generation`, `revision`): its fault, or none.
  void remember(const std::optional<Fault>& fault, std::uint64_t generation, std::uint64_t revision);
  bool known() const { return spot_.has_value(); }

  // Moves there; what to tell when the spot is gone (the text changed
  // since) or there is none, else nothing.
  std::optional<QString> go() const;

 private:
  // The chosen operation's entry for `attribute`, if it has one.
  QLineEdit* entry(std::string_view attribute) const;

  struct Spot {
    Fault fault;
    std::uint64_t generation = 0, revision = 0;
    std::string operation;
    std::string option_text;  // the entry's text when the fault is in one
  };
  TextBox* input_;
  OptionsArea* options_;
  std::optional<Spot> spot_;
};

// A fault found in a part of the input (the selection from byte `start` of
// `whole`) moved to where it is in the whole input, and the position that
// ends `status` told anew.
void point_into_whole(std::string& status, Fault& fault, std::string_view whole, std::size_t start);

}  // namespace gw::app
