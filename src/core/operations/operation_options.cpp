/*
 * Turns an operation's widgets into a list of options, puts what each accepts into words, and
 * judges whether a given value fits. options_of builds the list afresh on each call; option_error
 * and entry_fallback_note look an attribute up in it and pass an entry's text to read_entry. They
 * use its outcomes differently: option_error accepts AsTyped or an empty text, while
 * entry_fallback_note speaks only on Default. Numbers are parsed by whole_number, which
 * Options::digits also uses, so a check and a later read agree on what counts as a number.
 */
#include "core/operations/operation_options.hpp"

#include <algorithm>

#include "core/formats/integer.hpp"

namespace gw {

namespace {

// A label names the entry below it; its colon belongs to the panel's layout.
std::string_view without_colon(std::string_view label) {
  if (!label.empty() && label.back() == ':') label.remove_suffix(1);
  return label;
}

bool is_number(const EntryForm& form) { return form.kind != EntryForm::Kind::Text; }

// How the operation reads an entry's text.
enum class EntryReading {
  AsTyped,
  Default,     // the text is not a number: the default stands in for it
  BelowRange,  // a number below the form's smallest: the operation fails
};

// With a WholeNumber form from 1, "5" gives AsTyped, "abc" gives Default and "0" gives BelowRange.
// An empty text in a number form comes out as Default too, so callers that treat empty as
// acceptable must test for it themselves.
EntryReading read_entry(const EntryForm& form, std::string_view text) {
  if (!is_number(form)) return EntryReading::AsTyped;
  try {
    const std::optional<Integer> value = whole_number(text, form.kind == EntryForm::Kind::SignedWholeNumber);
    if (!value) return EntryReading::Default;
    // The lower bound applies to WholeNumber alone; a signed form has no range, which matches what
    // describe says of it.
    if (form.kind == EntryForm::Kind::WholeNumber && *value < form.from) return EntryReading::BelowRange;
  } catch (const DigitLimitExceeded&) {
    // Too long to read: the operation fails, naming the limit.
  }
  return EntryReading::AsTyped;
}

// The result points into `options`, so the caller has to keep that vector alive and unchanged
// while using it; null means no such attribute.
const OperationOption* find_option(const std::vector<OperationOption>& options, std::string_view attribute) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OperationOption& o) { return o.attribute == attribute; });
  return found == options.end() ? nullptr : &*found;
}

}  // namespace

// Walks the widgets in panel order, so options come out in the order of their first widget.
// Attributes, values and placeholders are views of text held elsewhere, while labels are built as
// strings of their own.
std::vector<OperationOption> options_of(const Operation& operation) {
  std::vector<OperationOption> out;
  std::string_view last_label;
  for (const Widget& w : operation.widgets) {
    switch (w.kind) {
      case WidgetKind::Label:
        last_label = w.text;
        // Skips the reset after the switch, so the label survives until the next widget. Any other
        // widget clears it, and an entry with no label directly before it gets an empty one.
        continue;
      case WidgetKind::Entry:
        out.push_back({w.attribute, w.kind, {}, "", std::string(without_colon(last_label)), w.form, w.placeholder});
        break;
      case WidgetKind::CheckBox:
        out.push_back({w.attribute, w.kind, {"true", "false"}, w.initially_on ? "true" : "false",
                       std::string(w.text)});
        break;
      // Buttons sharing an attribute fold into one option, even when other widgets stand between
      // them. The first button creates it; each one adds its value and its text, so texts "Left"
      // and "Right" give the label "Left / Right".
      case WidgetKind::RadioButton: {
        auto group = std::find_if(out.begin(), out.end(),
                                  [&](const OperationOption& o) { return o.attribute == w.attribute; });
        if (group == out.end()) {
          out.push_back({w.attribute, w.kind, {}, "", ""});
          // push_back may have moved the vector's storage, so the iterator is taken anew.
          group = out.end() - 1;
        }
        group->values.push_back(w.value);
        // A group with no button initially on keeps the empty `initial` it was created with.
        if (w.initially_on) group->initial = w.value;
        group->label += (group->label.empty() ? "" : " / ") + std::string(w.text);
        break;
      }
    }
    last_label = {};
  }
  return out;
}

std::string describe(const EntryForm& form) {
  switch (form.kind) {
    case EntryForm::Kind::Text: return "any text";
    case EntryForm::Kind::WholeNumber: return "a whole number from " + std::to_string(form.from);
    case EntryForm::Kind::SignedWholeNumber: return "a whole number, which may be negative";
  }
  return "";
}

std::string kind_text(const OperationOption& option) {
  switch (option.kind) {
    case WidgetKind::Entry: {
      std::string text = "entry (" + describe(option.form);
      // Only number entries have a default that stands in for an empty text; for a text entry,
      // empty is simply the text.
      if (is_number(option.form)) text.append("; empty means ").append(option.placeholder);
      return text + ")";
    }
    case WidgetKind::CheckBox: return "check box";
    case WidgetKind::RadioButton: {
      std::string text = "radio group (";
      for (std::size_t i = 0; i < option.values.size(); ++i)
        text.append(i ? ", " : "").append(option.values[i]);
      return text + ")";
    }
    case WidgetKind::Label: break;
  }
  return "";
}

std::optional<std::string> option_error(const Operation& operation, std::string_view attribute,
                                        const OptionValue& value) {
  // Held in a local because `found` points into it.
  const std::vector<OperationOption> options = options_of(operation);
  const OperationOption* found = find_option(options, attribute);
  if (!found) {
    std::string known;
    for (const auto& option : options) known.append(known.empty() ? "" : ", ").append(option.attribute);
    return "operation '" + std::string(operation.name) + "' has no option '" + std::string(attribute) + "'" +
           (known.empty() ? " (it has no options)" : " (its options: " + known + ")");
  }
  const std::string* text = std::get_if<std::string>(&value);
  const std::string name = "option '" + std::string(attribute) + "'";
  switch (found->kind) {
    case WidgetKind::Entry:
      // OptionValue holds either a string or a bool, so a null `text` means that a bool was given.
      if (!text) return name + " is an entry: give it a text";
      // Empty is what a fresh panel holds: the entry's default.
      if (text->empty() || read_entry(found->form, *text) == EntryReading::AsTyped) return std::nullopt;
      return name + " takes " + describe(found->form) + " (not '" + *text + "')";
    case WidgetKind::CheckBox:
      // Only a bool passes. A string is refused even when it spells "true", so whoever reads words
      // from a user has to convert them before calling this.
      if (!text) return std::nullopt;
      return name + " is a check box: use true or false, not '" + *text + "'";
    case WidgetKind::RadioButton: {
      // The match is exact, including case.
      if (text && std::find(found->values.begin(), found->values.end(), *text) != found->values.end())
        return std::nullopt;
      std::string choices;
      for (auto v : found->values) choices += (choices.empty() ? "" : ", ") + std::string(v);
      return name + " takes one of: " + choices + " (not " +
             (text ? "'" + *text + "'" : std::string(std::get<bool>(value) ? "true" : "false")) + ")";
    }
    case WidgetKind::Label: break;
  }
  return name + " can't be set";
}

std::optional<std::string> entry_fallback_note(const Operation& operation, std::string_view attribute,
                                               std::string_view text) {
  const std::vector<OperationOption> options = options_of(operation);
  const OperationOption* found = find_option(options, attribute);
  // BelowRange gives no note, because there the operation fails instead of using its default.
  if (!found || found->kind != WidgetKind::Entry || text.empty() ||
      read_entry(found->form, text) != EntryReading::Default)
    return std::nullopt;
  return "not a whole number: " + std::string(found->placeholder) + " is used instead";
}

}  // namespace gw
