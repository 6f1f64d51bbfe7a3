// The catalogue: the nine categories and their 68 operations, in sidebar and
// menu order, with each operation's option widgets and how the processing
// cycle runs it. The window builds its panels from it, the cycle dispatches
// through it and the command-line filter checks names and options against it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw {

enum class WidgetKind { Label, Entry, CheckBox, RadioButton };

// What an entry takes as typed. A number entry is read by digit_field (the
// signed form for SignedWholeNumber): any other text gives the entry's
// default, its placeholder, without a word, and a number below `from` makes
// the operation fail. The window keeps that reading; the command line and
// recipe files refuse such values instead.
struct EntryForm {
  enum class Kind : std::uint8_t { Text, WholeNumber, SignedWholeNumber };
  Kind kind = Kind::Text;
  int from = 0;  // WholeNumber: the smallest value the operation takes
};

struct Widget {
  WidgetKind kind;
  std::string_view text;         // label, check box and radio button text
  std::string_view attribute;    // entries, check boxes and radio groups
  std::string_view placeholder;  // entries: grey text shown while empty
  bool initially_on = false;     // check box ticked / radio button selected at first
  std::string_view value;        // radio button: the group's value when selected
  EntryForm form = {};           // entries: what they take
};

// Runs one operation on a non-blank input. Throws gw::Refusal for an input
// or option it can't make a result of, and gw::Failure (or any other
// std::exception) to take the cycle's failure path.
using Runner = std::string (*)(std::string_view input, const Options& options);

struct Operation {
  std::string_view name;
  std::vector<Widget> widgets;
  Runner run = nullptr;  // nullptr: not built yet, the input passes through
  // Words a user may type to find the operation, besides its name and
  // category ("alphabetize" for Sort Lines), separated by spaces.
  std::string_view keywords = {};
  // How it runs on its input a piece at a time, where it can: then `run` is
  // that work on the whole input as one piece.
  const Streaming* streaming = nullptr;
  // What it does, in one line: shown under the menu, in tooltips and in the
  // palette.
  std::string_view description = {};
};

struct Category {
  std::string_view key;
  std::string_view label;        // sidebar button: icon, one space, name
  std::string_view panel_title;
  std::vector<Operation> operations;
};

// The nine categories in sidebar order.
std::span<const Category> categories();

const Category* find_category(std::string_view key);
const Operation* find_operation(std::string_view name);
const Category* category_of(std::string_view operation_name);

// The option values of a freshly built panel: entries empty, check boxes and
// radio groups at their initial state.
OptionValues initial_option_values(const Operation& operation);

}  // namespace gw
