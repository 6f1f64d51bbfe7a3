/*
 * Flattens an operation's widgets into options in panel order and checks a proposed value against
 * them. options_of does the gathering, and option_error builds that list anew on each call, finds
 * the attribute in it and answers with nothing or a message for the user. The attributes and
 * values stay views of the widgets' own texts, while labels are copied.
 */
#include "core/operation_options.hpp"

#include <algorithm>

namespace gw {

namespace {

// A label names the entry below it; its colon belongs to the panel's layout.
std::string_view without_colon(std::string_view label) {
  // One colon at most goes, and the empty check must come first because back() needs a character.
  if (!label.empty() && label.back() == ':') label.remove_suffix(1);
  return label;
}

}  // namespace

std::vector<OperationOption> options_of(const Operation& operation) {
  std::vector<OperationOption> out;
  std::string_view last_label;
  for (const Widget& w : operation.widgets) {
    switch (w.kind) {
      case WidgetKind::Label:
        last_label = w.text;
        // Skips the reset at the end of the loop, so a label lasts for exactly the next widget: an
        // entry that follows a check box gets no label.
        continue;
      case WidgetKind::Entry:
        out.push_back({w.attribute, w.kind, {}, "", std::string(without_colon(last_label))});
        break;
      case WidgetKind::CheckBox:
        out.push_back({w.attribute, w.kind, {"true", "false"}, w.initially_on ? "true" : "false",
                       std::string(w.text)});
        break;
      case WidgetKind::RadioButton: {
        // Found by attribute, so the buttons of a group need not stand together; the option keeps
        // the place of its first button.
        auto group = std::find_if(out.begin(), out.end(),
                                  [&](const OperationOption& o) { return o.attribute == w.attribute; });
        if (group == out.end()) {
          out.push_back({w.attribute, w.kind, {}, "", ""});
          // push_back may have moved the elements, so the iterator is taken afresh.
          group = out.end() - 1;
        }
        group->values.push_back(w.value);
        // Should several buttons be on, the last one wins; with none on it stays empty.
        if (w.initially_on) group->initial = w.value;
        // Buttons "Left" and "Right" give the label "Left / Right".
        group->label += (group->label.empty() ? "" : " / ") + std::string(w.text);
        break;
      }
    }
    last_label = {};
  }
  return out;
}

std::string kind_text(const OperationOption& option) {
  switch (option.kind) {
    case WidgetKind::Entry: return "entry";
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
  // Must outlive `found`, which points into it.
  const std::vector<OperationOption> options = options_of(operation);
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OperationOption& o) { return o.attribute == attribute; });
  if (found == options.end()) {
    std::string known;
    for (const auto& option : options) known.append(known.empty() ? "" : ", ").append(option.attribute);
    return "operation '" + std::string(operation.name) + "' has no option '" + std::string(attribute) + "'" +
           (known.empty() ? " (it has no options)" : " (its options: " + known + ")");
  }
  const bool is_text = std::holds_alternative<std::string>(value);
  switch (found->kind) {
    case WidgetKind::Entry:
      if (is_text) return std::nullopt;
      return "option '" + std::string(attribute) + "' is an entry: give it a text";
    case WidgetKind::CheckBox:
      // Only a bool passes: the text "true" is refused too, so a caller reading text has to
      // convert it beforehand.
      if (!is_text) return std::nullopt;
      return "option '" + std::string(attribute) + "' is a check box: use true or false, not '" +
             std::get<std::string>(value) + "'";
    case WidgetKind::RadioButton: {
      // is_text comes first because std::get throws when the value holds a bool.
      if (is_text && std::find(found->values.begin(), found->values.end(), std::get<std::string>(value)) !=
                         found->values.end())
        return std::nullopt;
      std::string choices;
      for (auto v : found->values) choices += (choices.empty() ? "" : ", ") + std::string(v);
      // A text is quoted and a bool is not, so the message tells 'true' given as text from a plain
      // true.
      return "option '" + std::string(attribute) + "' takes one of: " + choices + " (not " +
             (is_text ? "'" + std::get<std::string>(value) + "'" : std::string(std::get<bool>(value) ? "true" : "false")) +
             ")";
    }
    // options_of makes no option from a label, so this case only completes the switch.
    case WidgetKind::Label: break;
  }
  return "option '" + std::string(attribute) + "' can't be set";
}

}  // namespace gw
