// One operation as the catalogue holds it: its name, the words that find
// it, what it does, the option widgets its panel shows and its work. Each
// operation is defined in a file of its own,
// src/core/operations/<category>/<operation>.cpp, as a function of
// gw::operations named in operation_list.inc; the helpers below spell its
// widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/refusal.hpp"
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
  // Words a user may type to find the operation, besides its name and
  // category ("alphabetize" for Sort Lines), separated by spaces.
  std::string_view keywords = {};
  // What it does, in one line: shown under the menu, in tooltips and in the
  // palette.
  std::string_view description = {};
  std::vector<Widget> widgets = {};
  // Live preview runs it as the text is typed. Off for work whose output is
  // new on every run (a shuffle, a generator): it waits for Process.
  bool follows_typing = true;
  // Its first widget is a note on how to give the input, set further apart
  // from the widgets below it.
  bool opens_with_note = false;
  // Its output is its input's lines, the last first: the command line reads
  // a file from its end rather than holding all of it.
  bool reverses_lines = false;
  Runner run = nullptr;  // nullptr: not built yet, the input passes through
  // How it runs on its input a piece at a time, where it can: then `run` is
  // that work on the whole input as one piece.
  const Streaming* streaming = nullptr;
};

}  // namespace gw

namespace gw::operations {

// Every field is given, so that a field added to Widget is a compile
// warning here rather than a silent default.
inline Widget label(std::string_view text) { return {WidgetKind::Label, text, {}, {}, false, {}, {}}; }
inline Widget entry(std::string_view attribute, std::string_view placeholder) {
  return {WidgetKind::Entry, {}, attribute, placeholder, false, {}, {}};
}
// An integer entry shows its default as its placeholder.
inline Widget number_entry(std::string_view attribute, std::string_view fallback, int from = 0) {
  return {WidgetKind::Entry, {}, attribute, fallback, false, {}, {EntryForm::Kind::WholeNumber, from}};
}
inline Widget signed_number_entry(std::string_view attribute, std::string_view fallback) {
  return {WidgetKind::Entry, {}, attribute, fallback, false, {}, {EntryForm::Kind::SignedWholeNumber, 0}};
}
inline Widget check(std::string_view attribute, std::string_view text, bool on) {
  return {WidgetKind::CheckBox, text, attribute, {}, on, {}, {}};
}
inline Widget radio(std::string_view attribute, std::string_view text, std::string_view value, bool on) {
  return {WidgetKind::RadioButton, text, attribute, {}, on, value, {}};
}

// Options written once, as the operation's file declares them: each gives
// its widget and reads its value from the option values with the fallback
// its widget shows, so that a panel and a run can't disagree on either.
struct TextOption {
  std::string_view attribute;
  std::string_view placeholder;
  Widget widget() const { return entry(attribute, placeholder); }
  // Nothing when absent: the caller decides.
  std::optional<std::string_view> operator()(const Options& o) const { return o.text(attribute); }
  std::string_view operator()(const Options& o, std::string_view fallback) const {
    return o.text_or(attribute, fallback);
  }
};

// A whole number; the placeholder is its default, in decimal.
struct NumberOption {
  std::string_view attribute;
  std::string_view fallback;
  int from = 0;
  Widget widget() const { return number_entry(attribute, fallback, from); }
  Integer operator()(const Options& o) const { return o.digits(attribute, *whole_number(fallback, false)); }
};

struct SignedNumberOption {
  std::string_view attribute;
  std::string_view fallback;
  Widget widget() const { return signed_number_entry(attribute, fallback); }
  Integer operator()(const Options& o) const { return o.signed_digits(attribute, *whole_number(fallback, true)); }
};

struct CheckOption {
  std::string_view attribute;
  std::string_view text;
  bool initially_on = false;
  Widget widget() const { return check(attribute, text, initially_on); }
  bool operator()(const Options& o) const { return o.flag(attribute, initially_on); }
};

// A radio group: its buttons each set the group to their value.
struct RadioGroup {
  std::string_view attribute;
  std::string_view initial;  // the value of the button selected at first
  Widget button(std::string_view text, std::string_view value) const {
    return radio(attribute, text, value, value == initial);
  }
  std::string_view operator()(const Options& o) const { return o.text_or(attribute, initial); }
};

// A radio group read as the members of E that its values stand for; a value
// that is none of them gives `otherwise`.
template <typename E, std::size_t N>
struct Choice {
  RadioGroup group;
  std::array<std::pair<std::string_view, E>, N> members;
  E otherwise;
  E of(std::string_view value) const {
    for (const auto& [name, member] : members)
      if (name == value) return member;
    return otherwise;
  }
  E operator()(const Options& o) const { return of(group(o)); }
  // The button that sets the group to `member`'s value.
  Widget button(std::string_view text, E member) const {
    for (const auto& [name, m] : members)
      if (m == member) return group.button(text, name);
    return group.button(text, {});
  }
};

}  // namespace gw::operations
