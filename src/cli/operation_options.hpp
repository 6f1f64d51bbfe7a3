// An operation's options as the command line sees them: one per attribute,
// the buttons of a radio group gathered into one option with its values.
// Checking -o, --list-options, the manual page and completion all read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.hpp"

namespace gw::cli {

struct OperationOption {
  std::string_view attribute;
  WidgetKind kind;                       // Entry, CheckBox or RadioButton (the whole group)
  std::vector<std::string_view> values;  // what -o accepts: a group's values, true/false; none for entries
  std::string_view initial;              // "" for entries, "true"/"false", the group's selected value
  std::string label;                     // the entry's label, the check box's text, the buttons' texts
};

std::vector<OperationOption> options_of(const Operation& operation);

// "entry", "check box", "radio group (both, left, right)"
std::string kind_text(const OperationOption& option);

}  // namespace gw::cli
