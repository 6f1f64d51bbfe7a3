// Case & Format: case conversion, HTML character references, the
// duplicate-line report, and JSON and CSV conversions.
#pragma once

#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"
#include "core/formats/json.hpp"

namespace gw::case_format {

// "upper", "lower", "title" or "sentence"; any other value returns the text
// unchanged.
std::string convert_case(std::string_view text, std::string_view case_type = "upper");

// The five markup characters & < > " ' as references.
std::string html_escape(std::string_view text);

// Decimal, hexadecimal and named references decoded as HTML does in text
// content, except that control characters and noncharacters given by number
// are dropped. Throws DigitLimitExceeded for a decimal reference of more than
// 4300 digits.
std::string html_unescape(std::string_view text);

// One report line per line that occurs more than once, or
// "No duplicate lines found".
std::string detect_duplicate_lines(std::string_view text);

// How the case conversions and the escape run in pieces, by kind; the
// whole-text functions above run the same forms.
enum class Streamed { Uppercase, Lowercase, TitleCase, SentenceCase, HtmlEscape };
const Streaming& streaming(Streamed form);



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

}  // namespace gw::case_format
