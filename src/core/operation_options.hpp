// An operation's options as a command line or a recipe file sees them: one
// per attribute, the buttons of a radio group gathered into one option with
// its values. Checking -o and recipe steps, --list-options, the manual page
// and completion all read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.hpp"
#include "core/options.hpp"

namespace gw {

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

// Nothing when `value` may be set for `attribute` of `operation` (a text
// for an entry, true or false for a check box, one of its values for a
// radio group), else why not.
std::optional<std::string> option_error(const Operation& operation, std::string_view attribute,
                                        const OptionValue& value);

}  // namespace gw
