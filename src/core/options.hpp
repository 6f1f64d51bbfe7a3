// Option values as the processing cycle receives them: a map from attribute
// name (`prefix_entry`, `reverse_var`, `trim_mode`, ...) to an entry's text,
// a check box's tick, or a radio group's chosen value. A missing attribute is
// "absent": the window never created it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/integer.hpp"

namespace gw {

using OptionValue = std::variant<std::string, bool>;
using OptionValues = std::map<std::string, OptionValue, std::less<>>;

// Typed reads of option values, with the fallbacks that the operations give.
class Options {
 public:
  explicit Options(const OptionValues& values) : values_(values) {}

  bool has(std::string_view attribute) const { return values_.find(attribute) != values_.end(); }

  // An entry's text or a radio group's value; nothing when absent.
  std::optional<std::string_view> text(std::string_view attribute) const;
  std::string_view text_or(std::string_view attribute, std::string_view fallback) const {
    return text(attribute).value_or(fallback);
  }

  // A check box's tick.
  bool flag(std::string_view attribute, bool fallback) const;

  // `digit_field`: a text of decimal digits (any script) gives its value,
  // anything else (empty, absent, signs, spaces) the default. More than 4300
  // digits ends in the failure path.
  Integer digits(std::string_view attribute, const Integer& fallback) const;

  // The signed form: one leading "-" before at least one digit is allowed.
  Integer signed_digits(std::string_view attribute, const Integer& fallback) const;

 private:
  const OptionValues& values_;
};

// `digit_field` on a text, for callers that hold the text itself.
Integer digit_field(std::optional<std::string_view> text, const Integer& fallback);
Integer signed_digit_field(std::optional<std::string_view> text, const Integer& fallback);

}  // namespace gw
