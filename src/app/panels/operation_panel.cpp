/*
 * Turns an operation's list of widgets into live Qt controls and moves option values in and out of
 * them. build() runs once, from the constructor, and files each control under its attribute in one
 * of three maps; reset(), values() and set_values() then work on those maps alone. set_values()
 * goes through reset() first, so nothing the panel held before is left over. Only actions of the
 * user emit changed(); filling the panel from code is silent.
 */
#include "app/panels/operation_panel.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/translation.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/widgets.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/operation_options.hpp"

namespace gw::app {

namespace {

// The widest the column of a panel's options grows.
constexpr int kColumnWidth = 520;
// Pixels above and below each option widget.
constexpr int kMargin = 2;

// The few widgets that stand further apart than the rest: a note on how to
// give the input that opens a panel.
int margin_of(const Operation& operation, std::size_t index) {
  return operation.opens_with_note && index == 0 ? 5 : kMargin;
}

QString q(std::string_view s) { return to_qstring(s); }

// The button of radio group `attribute` that sets it to `value`, if any.
QAbstractButton* radio_button(const std::map<std::string, QButtonGroup*, std::less<>>& groups,
                              std::string_view attribute, std::string_view value) {
  // What is compared is the "value" property build() puts on each button, not its label, which has
  // gone through option_text() and with_mnemonic().
  const auto group = groups.find(attribute);
  if (group == groups.end()) return nullptr;
  for (QAbstractButton* button : group->second->buttons())
    if (button->property("value").toString() == q(value)) return button;
  return nullptr;
}

}  // namespace

// The operation is held by reference, so it must outlive the panel.
OperationPanel::OperationPanel(const Operation& operation, const QString& taken, QWidget* parent)
    : QWidget(parent), operation_(operation), taken_(taken) {
  build();
}

bool OperationPanel::empty() const { return operation_.widgets.empty(); }

void OperationPanel::build() {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  if (empty()) return;
  // The options stand in a column centred in the frame, on one left edge.
  row->addStretch(1);
  auto* column_widget = new QWidget(this);
  column_widget->setObjectName(QStringLiteral("option_column"));
  column_widget->setMaximumWidth(kColumnWidth);
  column_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(column_widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // A stretch of 100 against 1 on each side gives the column nearly the whole width until it
  // reaches kColumnWidth; the two sides share the rest, about 100 pixels each in a frame 720 wide.
  row->addWidget(column_widget, 100);
  row->addStretch(1);

  QString mnemonics = taken_;
  QLabel* label = nullptr;  // the label just before: it names an entry that follows
  for (std::size_t i = 0; i < operation_.widgets.size(); ++i) {
    const Widget& w = operation_.widgets[i];
    const std::string attribute(w.attribute);
    const QString name = q(attribute);
    const int margin = margin_of(operation_, i);
    const auto place = [&](QWidget* widget, bool stretch) {
      column->addSpacing(margin);
      column->addWidget(widget, 0, stretch ? Qt::Alignment() : Qt::AlignLeft);
      column->addSpacing(margin);
    };
    QLabel* this_label = nullptr;
    switch (w.kind) {
      case WidgetKind::Label: {
        this_label = new QLabel(option_text(w.text), column_widget);
        this_label->setWordWrap(true);
        place(this_label, true);
        break;
      }
      case WidgetKind::Entry: {
        auto* entry = new QLineEdit(column_widget);
        entry->setObjectName(name);
        const QString placeholder = option_text(w.placeholder);
        entry->setPlaceholderText(placeholder);
        // A number entry shows its default as its placeholder.
        const bool number = w.form.kind != EntryForm::Kind::Text;
        if (label != nullptr) {
          const QString text = label->text();
          // The text was read before the mnemonic goes in. The pattern drops one closing colon,
          // ASCII or full-width, so "Width:" is announced as "Width".
          entry->setAccessibleName(spoken(text).remove(QRegularExpression(QStringLiteral("[:：]$"))));
          label->setText(with_mnemonic(text, mnemonics));
          label->setBuddy(entry);
        } else {
          entry->setAccessibleName(placeholder);
        }
        entry->setAccessibleDescription(number ? tr("A whole number; left empty it is %1").arg(placeholder)
                                               : placeholder);
        // Wide enough for long numbers, not for the frame's whole width.
        if (number) entry->setFixedWidth(entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16 + 20);
        entries_[attribute] = entry;
        // A text the operation can't use as typed keeps working as the
        // operation reads it, but the entry says which value stands in.
        const QString described = entry->accessibleDescription();
        // textEdited comes only from the user's editing, so setText() and clear() don't emit
        // changed(). The note below hangs on textChanged, which fires for those two as well, so it
        // matches the text however it got there.
        connect(entry, &QLineEdit::textEdited, this, &OperationPanel::changed);
        connect(entry, &QLineEdit::textChanged, this, [this, entry, attribute, described, placeholder](const QString& text) {
          const std::optional<std::string> note = entry_fallback_note(operation_, attribute, from_qstring(text));
          entry->setProperty("invalid", note.has_value());
          const QString shown_note =
              note ? tr("not a whole number: %1 is used instead").arg(placeholder) : QString();
          entry->setToolTip(shown_note);
          entry->setAccessibleDescription(note ? shown_note : described);
          // A style sheet rule that depends on the "invalid" property is not looked at again when
          // the property changes; taking the style off and putting it on again makes the entry
          // show its new state.
          entry->style()->unpolish(entry);
          entry->style()->polish(entry);
        });
        place(entry, !number);
        break;
      }
      case WidgetKind::CheckBox: {
        auto* box = new QCheckBox(with_mnemonic(option_text(w.text), mnemonics), column_widget);
        box->setObjectName(name);
        check_boxes_[attribute] = box;
        connect(box, &QCheckBox::clicked, this, &OperationPanel::changed);
        place(box, false);
        break;
      }
      case WidgetKind::RadioButton: {
        // The reference is to the map's own slot: the first button of an attribute finds it null
        // and creates the group there, and later buttons with the same attribute join that group.
        QButtonGroup*& group = radio_groups_[attribute];
        if (group == nullptr) {
          group = new QButtonGroup(this);
          group->setExclusive(true);
        }
        auto* button = new QRadioButton(with_mnemonic(option_text(w.text), mnemonics), column_widget);
        // The attribute=value name tells the buttons of one group apart, and shown_option() finds
        // them by it. The "value" property is what values() reads back and radio_button() matches.
        button->setObjectName(q(attribute + "=" + std::string(w.value)));
        button->setProperty("value", q(w.value));
        group->addButton(button);
        connect(button, &QRadioButton::clicked, this, &OperationPanel::changed);
        place(button, false);
        break;
      }
    }
    // Null unless this widget was a label, so a label names only an entry that comes directly
    // after it; with a check box between them the entry falls back on its placeholder.
    label = this_label;
  }
  column->addStretch(1);
  reset();
}

void OperationPanel::reset() {
  for (auto& [attribute, entry] : entries_) entry->clear();
  // A group holds no value until a button of it is chosen.
  for (auto& [attribute, group] : radio_groups_) {
    // An exclusive group won't let its checked button be unchecked, so the rule is lifted for the
    // loop and put back before a button is chosen.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
  }
  // The values a fresh panel holds are the catalogue's: entries empty.
  for (const auto& [attribute, value] : initial_option_values(operation_)) {
    if (const bool* on = std::get_if<bool>(&value))
      check_boxes_.at(attribute)->setChecked(*on);
    else if (QAbstractButton* button = radio_button(radio_groups_, attribute, std::get<std::string>(value)))
      button->setChecked(true);
  }
}

OptionValues OperationPanel::values() const {
  OptionValues values;
  for (const auto& [attribute, entry] : entries_) values[attribute] = from_qstring(entry->text());
  for (const auto& [attribute, box] : check_boxes_) values[attribute] = box->isChecked();
  for (const auto& [attribute, group] : radio_groups_)
    if (QAbstractButton* chosen = group->checkedButton())
      values[attribute] = from_qstring(chosen->property("value").toString());
  return values;
}

// Attributes missing from `values` keep their initial value, and ones this panel has no control
// for are passed over. A text that matches no button of a radio group leaves that group at its
// initial choice.
void OperationPanel::set_values(const OptionValues& values) {
  reset();
  for (const auto& [attribute, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      if (auto it = entries_.find(attribute); it != entries_.end()) it->second->setText(q(*text));
      if (QAbstractButton* radio = radio_button(radio_groups_, attribute, *text)) radio->setChecked(true);
    } else if (auto it = check_boxes_.find(attribute); it != check_boxes_.end()) {
      it->second->setChecked(std::get<bool>(value));
    }
  }
}

// findChildren() gives the children in the order they were created, which is build()'s order from
// top to bottom; the TabFocus bit leaves out the labels and the column widget.
QList<QWidget*> OperationPanel::focus_chain() const {
  QList<QWidget*> chain;
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() & Qt::TabFocus) chain << w;
  return chain;
}

}  // namespace gw::app
