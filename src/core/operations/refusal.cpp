/*
 * Fills a refusal form's "{}" places with the details in order, and takes the leading "Error: "
 * off a text.
 */
#include "core/operations/refusal.hpp"

namespace gw {

Refusal::Refusal(RefusalKind kind, std::span<const std::string_view> details) : kind_(kind) {
  const std::string_view form = refusal_form(kind).text;
  std::string text;
  std::size_t from = 0;
  for (std::string_view detail : details) {
    const std::size_t at = form.find("{}", from);
    text.append(form.substr(from, at - from)).append(detail);
    // Only the form is searched, so a "{}" within a detail stays as it is.
    from = at + 2;
  }
  text.append(form.substr(from));
  text_ = std::make_shared<const std::string>(std::move(text));
}

std::string_view without_error_prefix(std::string_view text) noexcept {
  constexpr std::string_view kPrefix = "Error: ";
  if (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
  return text;
}

}  // namespace gw
