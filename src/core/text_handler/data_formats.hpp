// Case & Format, second half: JSON and CSV conversions.
#pragma once

#include <string>
#include <string_view>

#include "core/json.hpp"
#include "core/options.hpp"

namespace gw::data_formats {

// Reformat one JSON text: 4-space indentation with non-ASCII characters as
// themselves, or one line with them escaped. A syntax error is refused
// (RefusalKind::InvalidJson); an integer of more than 4300 digits throws
// DigitLimitExceeded.
std::string json_pretty_print(std::string_view text);
std::string json_minify(std::string_view text);

// CSV with a header row to a JSON array of objects, and back. These and
// extract_csv_column refuse (gw::Refusal) what they can't convert.
std::string csv_to_json(std::string_view text);
std::string json_to_csv(std::string_view text);

// The values of one column of a CSV text, one a line.
std::string extract_csv_column(std::string_view text, std::string_view column_name);

// A JSON value as a CSV field: strings as they are, True/False, nan/inf,
// nothing for null, arrays and objects in the one-line nested notation.
std::string field_text(const json::Value& value);

// How the processing cycle runs each menu entry.
std::string run_json_pretty_print(std::string_view input, const Options& options);
std::string run_json_minify(std::string_view input, const Options& options);
std::string run_csv_to_json(std::string_view input, const Options& options);
std::string run_json_to_csv(std::string_view input, const Options& options);
std::string run_extract_csv_column(std::string_view input, const Options& options);

}  // namespace gw::data_formats
