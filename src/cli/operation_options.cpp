/*
 * Flattens an operation's widgets, in their order, into options, and words an option's kind for
 * display. Labels yield no option of their own; their text is held until the next widget, and
 * radio buttons are merged by attribute.
 */
#include "cli/operation_options.hpp"

#include <algorithm>

namespace gw::cli {

namespace {

// A label names the entry below it; its colon belongs to the panel's layout.
std::string_view without_colon(std::string_view label) {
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
        continue;
      case WidgetKind::Entry:
        out.push_back({w.attribute, w.kind, {}, "", std::string(without_colon(last_label))});
        break;
      case WidgetKind::CheckBox:
        out.push_back({w.attribute, w.kind, {"true", "false"}, w.initially_on ? "true" : "false",
                       std::string(w.text)});
        break;
      case WidgetKind::RadioButton: {
        // Matching by attribute lets a group's buttons stand apart; the option keeps the first
        // one's place.
        auto group = std::find_if(out.begin(), out.end(),
                                  [&](const OperationOption& o) { return o.attribute == w.attribute; });
        if (group == out.end()) {
          out.push_back({w.attribute, w.kind, {}, "", ""});
          // The push may have moved the elements, so the iterator is taken afresh.
          group = out.end() - 1;
        }
        group->values.push_back(w.value);
        // With no button initially on, this stays empty.
        if (w.initially_on) group->initial = w.value;
        // Buttons "Left" and "Right" give "Left / Right".
        group->label += (group->label.empty() ? "" : " / ") + std::string(w.text);
        break;
      }
    }
    // A label's `continue` skips this, so its text reaches only an entry directly after it.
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
    // options_of makes no option of this kind.
    case WidgetKind::Label: break;
  }
  return "";
}

}  // namespace gw::cli
