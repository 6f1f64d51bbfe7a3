/*
 * Turns the fault of the last run into a place the user can jump to. tell() keeps the fault
 * together with what the run worked on: the origin of the input, the operation and the option's
 * text. go_or_why() compares these with the present state before it moves a cursor, since an
 * offset or column only fits the text it was counted in. A mismatch yields a message instead,
 * which go() shows as a warning.
 */
#include "app/panels/error_spot.hpp"

#include <QLineEdit>

#include "app/panels/operation_panel.hpp"
#include "app/panels/options_area.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/text_box.hpp"

namespace gw::app {

ErrorSpot::ErrorSpot(TextBox* input, OptionsArea* options, StatusBar* status, QObject* parent)
    : QObject(parent), input_(input), options_(options), status_(status) {}

QLineEdit* ErrorSpot::entry(std::string_view attribute) const {
  OperationPanel* panel = options_->current_panel();
  return panel ? panel->findChild<QLineEdit*>(to_qstring(attribute)) : nullptr;
}

void ErrorSpot::tell(const QString& status, StatusKind kind, const std::optional<Fault>& fault,
                     const TextDocument::Origin& origin) {
  spot_.reset();
  if (fault) {
    Spot spot{*fault, origin, options_->operation(), {}};
    const QLineEdit* field = fault->option.empty() ? nullptr : entry(fault->option);
    if (field) spot.option_text = from_qstring(field->text());
    // A fault that names an option with no entry in the current panel leaves no spot, and the
    // status then gets an empty callback.
    if (fault->option.empty() || field) spot_ = std::move(spot);
  }
  status_->show_message(status, kind, spot_ ? std::function<void()>([this] { go(); }) : std::function<void()>());
}

void ErrorSpot::go() const {
  if (const std::optional<QString> why = go_or_why()) status_->show_message(*why, StatusKind::Warning);
}

std::optional<QString> ErrorSpot::go_or_why() const {
  if (!spot_) return tr("No error to go to: the last run did not point at one");
  const Fault& fault = spot_->fault;
  if (fault.option.empty()) {
    const TextDocument& document = *input_->document();
    if (document.generation() != spot_->origin.generation || document.revision() != spot_->origin.revision)
      return tr("The input has changed since the error: process it again to find the error");
    const std::size_t at = fault.position.offset;
    // The cursor on the bad character, which is selected; at the end of the
    // text there is none to select.
    input_->set_cursor_position(at < input_->store().size() ? input_->store().next_boundary(at) : at);
    input_->set_cursor_position(at, true);
    input_->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
  }
  QLineEdit* field = entry(fault.option);
  if (!field || options_->operation() != spot_->operation || from_qstring(field->text()) != spot_->option_text)
    return tr("The option has changed since the error: process again to find the error");
  // Columns count characters; the entry counts UTF-16 units.
  const QString text = field->text();
  qsizetype unit = 0;
  // For column 3 of "a😀b", the first step passes "a" (unit 1) and the second passes both halves of
  // the emoji (unit 3), which is where "b" stands.
  for (std::size_t k = 1; k < fault.position.column && unit < text.size(); ++k)
    unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
  const qsizetype length = unit < text.size() ? (text.at(unit).isHighSurrogate() ? 2 : 1) : 0;
  field->setFocus(Qt::OtherFocusReason);
  // Selected backwards, as in the input box: the cursor before the character.
  field->setSelection(unit + length, -length);
  // A column past the last character selects nothing, so the cursor alone marks the end.
  if (length == 0) field->setCursorPosition(unit);
  return std::nullopt;
}

}  // namespace gw::app
