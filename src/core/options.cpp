/*
 * Turns the loosely typed option map into text, flags and integers, with a fallback instead of an
 * error where a value is absent or of the wrong kind. Integer reads go through text() and then a
 * free parsing function that also serves callers holding the text themselves.
 */
#include "core/options.hpp"

namespace gw {

std::optional<std::string_view> Options::text(std::string_view attribute) const {
  auto it = values_.find(attribute);
  if (it == values_.end()) return std::nullopt;
  // The view points into the map's own string, so it lasts only while that entry stays unchanged;
  // a bool entry counts as absent.
  if (const auto* s = std::get_if<std::string>(&it->second)) return std::string_view(*s);
  return std::nullopt;
}

bool Options::flag(std::string_view attribute, bool fallback) const {
  auto it = values_.find(attribute);
  if (it == values_.end()) return fallback;
  if (const auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

Integer Options::digits(std::string_view attribute, const Integer& fallback) const {
  return digit_field(text(attribute), fallback);
}

Integer Options::signed_digits(std::string_view attribute, const Integer& fallback) const {
  return signed_digit_field(text(attribute), fallback);
}

Integer digit_field(std::optional<std::string_view> text, const Integer& fallback) {
  if (!text) return fallback;
  auto value = parse_decimal_digits(*text);
  return value ? *value : fallback;
}

Integer signed_digit_field(std::optional<std::string_view> text, const Integer& fallback) {
  if (!text) return fallback;
  std::string_view t = *text;
  // Only one sign is taken off: "-12" parses "12" and negates it, while "--12" leaves "-12", which
  // is no run of digits.
  if (!t.empty() && t.front() == '-') {
    auto value = parse_decimal_digits(t.substr(1));
    return value ? Integer(-*value) : fallback;
  }
  auto value = parse_decimal_digits(t);
  return value ? *value : fallback;
}

}  // namespace gw
