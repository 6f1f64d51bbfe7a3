// Refusals: an operation's answer to an input or option it can't make a
// result of ("Error: Invalid JSON"). An operation refuses by throwing a
// Refusal; the processing cycle then reports the operation as failed, with
// the refusal's text as its output, and a recipe stops at it. A Failure is
// something else: the work itself went wrong (a limit, a lone surrogate the
// engine can't take, memory).
//
// Every refusal an operation can give is listed here, with its exact text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace gw {

enum class RefusalKind : std::uint8_t {
  // Encoding & Conversion
  InvalidBase64,
  UnencodableBase64,
  InvalidBinary,
  InvalidAscii,
  InvalidAsciiCode,
  InvalidUnicode,
  InvalidDecimal,
  InvalidHexadecimal,
  InvalidOctal,
  // Search & Replace, Remove Lines Containing
  InvalidPattern,
  InvalidReplacement,
  // Case & Format: JSON and CSV
  InvalidJson,
  InvalidJsonFormat,
  NotAnArrayOfObjects,
  ArrayWithoutObjects,
  JsonToCsv,
  TooFewCsvRows,
  CsvToJson,
  NoColumnName,
  ColumnNotFound,
  ExtractCsvColumn,
  // Generators
  OutputTooLarge,
  NoCharacterTypes,
  TooFewWords,
  ZeroStep,
  StartAboveEnd,
  StartBelowEnd,
  // Special Tools
  NoSeparator,
};

// A refusal's text, with "{}" where each of its details goes.
struct RefusalForm {
  RefusalKind kind;
  std::string_view text;
};

// In the order of RefusalKind.
inline constexpr RefusalForm kRefusalForms[] = {
    {RefusalKind::InvalidBase64, "Error: Invalid base64 input"},
    {RefusalKind::UnencodableBase64, "Error: Invalid input for base64 encoding"},
    {RefusalKind::InvalidBinary, "Error: Invalid binary input"},
    {RefusalKind::InvalidAscii, "Error: Invalid ASCII input"},
    {RefusalKind::InvalidAsciiCode, "Error: Invalid ASCII code {}"},
    {RefusalKind::InvalidUnicode, "Error: Invalid Unicode input"},
    {RefusalKind::InvalidDecimal, "Error: Invalid decimal input"},
    {RefusalKind::InvalidHexadecimal, "Error: Invalid hexadecimal input"},
    {RefusalKind::InvalidOctal, "Error: Invalid octal input"},
    {RefusalKind::InvalidPattern, "Error: Invalid pattern: {}"},
    {RefusalKind::InvalidReplacement, "Error: Invalid replacement: {}"},
    {RefusalKind::InvalidJson, "Error: Invalid JSON"},
    {RefusalKind::InvalidJsonFormat, "Error: Invalid JSON format"},
    {RefusalKind::NotAnArrayOfObjects, "Error: JSON must be a non-empty array of objects"},
    {RefusalKind::ArrayWithoutObjects, "Error: JSON array must contain objects"},
    {RefusalKind::JsonToCsv, "Error converting JSON to CSV: {}"},
    {RefusalKind::TooFewCsvRows, "Error: Need at least header and one data row"},
    {RefusalKind::CsvToJson, "Error converting CSV to JSON: {}"},
    {RefusalKind::NoColumnName, "Error: No column name specified"},
    {RefusalKind::ColumnNotFound, "Error: Column '{}' not found"},
    {RefusalKind::ExtractCsvColumn, "Error extracting CSV column: {}"},
    {RefusalKind::OutputTooLarge, "Error: Output too large ({} requested; the limit is {})"},
    {RefusalKind::NoCharacterTypes, "Error: No character types selected"},
    {RefusalKind::TooFewWords, "Error: Need at least 2 words"},
    {RefusalKind::ZeroStep, "Error: Step cannot be zero"},
    {RefusalKind::StartAboveEnd, "Error: Start must be less than end for positive step"},
    {RefusalKind::StartBelowEnd, "Error: Start must be greater than end for negative step"},
    {RefusalKind::NoSeparator, "Error: Please separate two texts with '--- SEPARATOR ---'"},
};

constexpr const RefusalForm& refusal_form(RefusalKind kind) {
  return kRefusalForms[static_cast<std::size_t>(kind)];
}

namespace detail {
constexpr bool in_kind_order() {
  for (std::size_t k = 0; k < std::size(kRefusalForms); ++k)
    if (static_cast<std::size_t>(kRefusalForms[k].kind) != k) return false;
  return true;
}
static_assert(in_kind_order(), "kRefusalForms lists the kinds in their order");

constexpr std::size_t detail_count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++n;
  return n;
}
}  // namespace detail

// An error text without its leading "Error: ", as a status line or a
// message tells it ("Error: Invalid JSON" gives "Invalid JSON"); the forms
// that start otherwise ("Error converting CSV to JSON: ...") whole.
std::string_view without_error_prefix(std::string_view text) noexcept;

// Where a refusal found the fault, when it knows: a byte offset into the
// operation's input, or into the text of one of its option entries.
struct RefusalSpot {
  std::size_t offset = 0;
  std::string_view option;  // the entry's attribute ("search_entry"); empty: the input

  bool operator==(const RefusalSpot&) const = default;
};

class Refusal;

template <RefusalKind Kind, typename... Details>
Refusal refusal(const Details&... details);

class Refusal : public std::exception {
 public:
  RefusalKind kind() const noexcept { return kind_; }
  // The whole text, as the operation's output shows it.
  const std::string& text() const noexcept { return *text_; }
  // The text without its leading "Error: ", for a status line.
  std::string_view reason() const noexcept { return without_error_prefix(*text_); }
  const char* what() const noexcept override { return text_->c_str(); }
  const std::optional<RefusalSpot>& spot() const noexcept { return spot_; }

  // The same refusal, found at byte `offset` of the input:
  //   throw refusal<RefusalKind::InvalidBinary>().at(i);
  Refusal at(std::size_t offset) && {
    spot_ = RefusalSpot{offset, {}};
    return std::move(*this);
  }
  // ... or at byte `offset` of the option entry `attribute` (a name that lives for the program).
  Refusal in_option(std::string_view attribute, std::size_t offset) && {
    spot_ = RefusalSpot{offset, attribute};
    return std::move(*this);
  }

 private:
  // `details` fill the form's "{}" in order, one for each (refusal() checks).
  Refusal(RefusalKind kind, std::span<const std::string_view> details);
  template <RefusalKind Kind, typename... Details>
  friend Refusal refusal(const Details&... details);

  RefusalKind kind_;
  std::optional<RefusalSpot> spot_;
  std::shared_ptr<const std::string> text_;  // shared: copying an exception must not throw
};

// The refusal of kind `Kind`, its details checked against the form as it compiles:
//   throw refusal<RefusalKind::ColumnNotFound>(name);
template <RefusalKind Kind, typename... Details>
Refusal refusal(const Details&... details) {
  static_assert(sizeof...(Details) == detail::detail_count(refusal_form(Kind).text),
                "one detail for each {} of the refusal's text");
  const std::array<std::string_view, sizeof...(Details)> parts{std::string_view(details)...};
  return Refusal(Kind, parts);
}

}  // namespace gw
