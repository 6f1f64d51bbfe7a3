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
#include <vector>

#include "core/formats/integer.hpp"

namespace gw {

using OptionValue = std::variant<std::string, bool>;
using OptionValues = std::map<std::string, OptionValue, std::less<>>;

// One typed read of an option, with the value that stands in for it when
// it is absent (none for text(), whose caller decides). Collected only when
// asked for, so that a test can hold every operation's reads against the
// attributes and initial values its definition declares.
struct OptionRead {
  enum class As { Text, Flag, Digits, SignedDigits };
  std::string attribute;
  As as;
  std::optional<OptionValue> fallback;  // digits: the default in decimal
};
using OptionReads = std::vector<OptionRead>;

// Typed reads of option values, with the fallbacks that the operations give.
class Options {
 public:
  explicit Options(const OptionValues& values, OptionReads* reads = nullptr)
      : values_(values), reads_(reads) {}

  bool has(std::string_view attribute) const { return values_.find(attribute) != values_.end(); }

  // An entry's text or a radio group's value; nothing when absent.
  std::optional<std::string_view> text(std::string_view attribute) const;
  std::string_view text_or(std::string_view attribute, std::string_view fallback) const;

  // A check box's tick.
  bool flag(std::string_view attribute, bool fallback) const;

  // `digit_field`: a text of decimal digits (any script) gives its value,
  // anything else (empty, absent, signs, spaces) the default. More than 4300
  // digits ends in the failure path.
  Integer digits(std::string_view attribute, const Integer& fallback) const;

  // The signed form: one leading "-" before at least one digit is allowed.
  Integer signed_digits(std::string_view attribute, const Integer& fallback) const;

 private:
  std::optional<std::string_view> find_text(std::string_view attribute) const;
  void note(std::string_view attribute, OptionRead::As as, std::optional<OptionValue> fallback) const;

  const OptionValues& values_;
  OptionReads* reads_;
};

// `digit_field` on a text, for callers that hold the text itself.
Integer digit_field(std::optional<std::string_view> text, const Integer& fallback);
Integer signed_digit_field(std::optional<std::string_view> text, const Integer& fallback);

// The number `text` spells as digit_field reads it (signed_digit_field
// when `may_be_negative`), or nothing for a text that gives the default.
// Throws past 4300 digits.
std::optional<Integer> whole_number(std::string_view text, bool may_be_negative);

}  // namespace gw
