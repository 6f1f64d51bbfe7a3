// An operation's options as a command line or a recipe file sees them: one
// per attribute, the buttons of a radio group gathered into one option with
// its values. Checking -o and recipe steps, --list-options, the manual page
// and completion all read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/options.hpp"

namespace gw {

struct OperationOption {
  std::string_view attribute;
  WidgetKind kind;                       // Entry, CheckBox or RadioButton (the whole group)
  std::vector<std::string_view> values;  // what -o accepts: a group's values, true/false; none for entries
  std::string_view initial;              // "" for entries, "true"/"false", the group's selected value
  std::string label;                     // the entry's label, the check box's text, the buttons' texts
  EntryForm form = {};                   // entries: what they take
  std::string_view placeholder = {};     // entries: for a number entry, what an empty one stands for
};

std::vector<OperationOption> options_of(const Operation& operation);

// "any text", "a whole number from 1", "a whole number, which may be negative"
std::string describe(const EntryForm& form);

// "entry (any text)", "entry (a whole number from 1; empty means 2)", "check
// box", "radio group (both, left, right)"
std::string kind_text(const OperationOption& option);

// Nothing when `value` may be set for `attribute` of `operation` and is
// used as given: a text of the entry's form (or empty, for its default),
// true or false for a check box, one of its values for a radio group. Else
// why not: "option 'nth_entry' takes a whole number from 1 (not '-1')".
std::optional<std::string> option_error(const Operation& operation, std::string_view attribute,
                                        const OptionValue& value);

// For the window, which keeps reading an entry as the operation does: when
// the text of entry `attribute` is not of its form and the operation puts
// its default in its place, says so ("not a whole number: 2 is used
// instead"); nothing when the text is used as typed, is empty, or is a
// number the operation refuses itself.
std::optional<std::string> entry_fallback_note(const Operation& operation, std::string_view attribute,
                                               std::string_view text);

}  // namespace gw
