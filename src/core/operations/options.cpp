/*
 * Reads option values by type out of a map the caller owns, giving the fallback when the attribute
 * is absent or holds the other type. Each public read first records itself if a list for reads was
 * supplied, then looks the value up. Number reads go through digit_field or signed_digit_field,
 * both built on whole_number.
 */
#include "core/operations/options.hpp"

namespace gw {

// A bool stored under the attribute counts as absent. The view refers to the string inside the
// map, so it lasts only while that entry is left alone.
std::optional<std::string_view> Options::find_text(std::string_view attribute) const {
  auto it = values_.find(attribute);
  if (it == values_.end()) return std::nullopt;
  if (const auto* s = std::get_if<std::string>(&it->second)) return std::string_view(*s);
  return std::nullopt;
}

// Callers test reads_ first, so that an ordinary run builds no fallback text.
void Options::note(std::string_view attribute, OptionRead::As as,
                   std::optional<OptionValue> fallback) const {
  reads_->push_back({std::string(attribute), as, std::move(fallback)});
}

std::optional<std::string_view> Options::text(std::string_view attribute) const {
  if (reads_) note(attribute, OptionRead::As::Text, std::nullopt);
  return find_text(attribute);
}

std::string_view Options::text_or(std::string_view attribute, std::string_view fallback) const {
  if (reads_) note(attribute, OptionRead::As::Text, std::string(fallback));
  // An empty text that is present is returned as it is; only an absent one gives the fallback.
  return find_text(attribute).value_or(fallback);
}

bool Options::flag(std::string_view attribute, bool fallback) const {
  if (reads_) note(attribute, OptionRead::As::Flag, fallback);
  auto it = values_.find(attribute);
  if (it == values_.end()) return fallback;
  if (const auto* b = std::get_if<bool>(&it->second)) return *b;
  return fallback;
}

Integer Options::digits(std::string_view attribute, const Integer& fallback) const {
  if (reads_) note(attribute, OptionRead::As::Digits, fallback.get_str());
  // The fallback covers a present text that is no number as well as an absent one: with fallback
  // 2, "12" gives 12 and "-5" gives 2.
  return digit_field(find_text(attribute), fallback);
}

Integer Options::signed_digits(std::string_view attribute, const Integer& fallback) const {
  if (reads_) note(attribute, OptionRead::As::SignedDigits, fallback.get_str());
  return signed_digit_field(find_text(attribute), fallback);
}

Integer digit_field(std::optional<std::string_view> text, const Integer& fallback) {
  if (!text) return fallback;
  return whole_number(*text, false).value_or(fallback);
}

Integer signed_digit_field(std::optional<std::string_view> text, const Integer& fallback) {
  if (!text) return fallback;
  return whole_number(*text, true).value_or(fallback);
}

std::optional<Integer> whole_number(std::string_view text, bool may_be_negative) {
  // One minus is taken off and the rest must be digits: "-5" parses "5" and negates it, while
  // "--5" leaves "-5", which gives nothing.
  if (may_be_negative && text.starts_with('-')) {
    auto value = parse_decimal_digits(text.substr(1));
    if (!value) return std::nullopt;
    return Integer(-*value);
  }
  return parse_decimal_digits(text);
}

}  // namespace gw
