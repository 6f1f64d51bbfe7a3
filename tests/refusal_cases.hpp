// Every kind of refusal, each reached from an operation as the window or
// the command line runs it: the cases the core, the command line and the
// window each run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/refusal.hpp"

namespace gw::test {

using namespace std::string_literals;

// Where a refusal points: line and column (from 1) in the input, or, with
// `option`, in that option entry's text; line 0 where it points nowhere.
struct Spot {
  std::size_t line = 0, column = 0;
  std::string_view option{};
};

struct RefusalCase {
  gw::RefusalKind kind;
  std::string_view operation;
  gw::OptionValues options;  // as given: absent options stay absent
  std::string input;
  std::string text;
  Spot at{};
  // Only the NoColumnName row sets this to false: it needs the column option to be absent, which a
  // filled-in step never leaves so. Being last and defaulted, the field can be omitted by the
  // other rows.
  bool in_recipe = true;  // a recipe step fills in every option the case leaves absent
};

// " (line 3, column 14)" for a spot in the input, which the status and the
// command line's message tell; nothing for one in an option, whose text
// says it.
inline std::string input_note(const Spot& at) {
  if (at.line == 0 || !at.option.empty()) return {};
  return " (line " + std::to_string(at.line) + ", column " + std::to_string(at.column) + ")";
}

inline const std::vector<RefusalCase>& refusal_cases() {
  static const std::vector<RefusalCase> cases = {
      {gw::RefusalKind::InvalidBase64, "Base64 Decode", {}, "Zg=", "Error: Invalid base64 input", {1, 1}},
      {gw::RefusalKind::UnencodableBase64, "Base64 Encode", {}, "a\xED\xA0\x80",
       "Error: Invalid input for base64 encoding"},
      {gw::RefusalKind::InvalidBinary, "Binary to Text", {}, "0100 0102", "Error: Invalid binary input", {1, 9}},
      {gw::RefusalKind::InvalidAscii, "ASCII to Text", {}, std::string(4299, '0') + "65", "Error: Invalid ASCII input",
       {1, 1}},
      {gw::RefusalKind::InvalidAsciiCode, "ASCII to Text", {}, "72 200 300", "Error: Invalid ASCII code 200", {1, 4}},
      {gw::RefusalKind::InvalidUnicode, "Unicode to Text", {}, "U+48 U+110000", "Error: Invalid Unicode input", {1, 6}},
      {gw::RefusalKind::InvalidDecimal, "Decimal to Hex", {}, "1\n" + std::string(4301, '9'),
       "Error: Invalid decimal input", {2, 1}},
      {gw::RefusalKind::InvalidDecimal, "Decimal to Octal", {}, std::string(4301, '9'), "Error: Invalid decimal input",
       {1, 1}},
      // 16^3600 and 8^4800 have more than 4300 decimal digits.
      {gw::RefusalKind::InvalidHexadecimal, "Hex to Decimal", {}, "ff\n" + std::string(3600, 'f'),
       "Error: Invalid hexadecimal input", {2, 1}},
      {gw::RefusalKind::InvalidOctal, "Octal to Decimal", {}, std::string(4800, '7'), "Error: Invalid octal input",
       {1, 1}},
      {gw::RefusalKind::InvalidPattern, "Search & Replace",
       {{"search_entry", "("s}, {"replace_entry", "x"s}, {"regex_var", true}}, "abc",
       "Error: Invalid pattern: missing ), unterminated subpattern at position 0", {1, 1, "search_entry"}},
      {gw::RefusalKind::InvalidPattern, "Remove Lines Containing",
       {{"remove_pattern_entry", "[a"s}, {"remove_regex_var", true}}, "abc",
       "Error: Invalid pattern: unterminated character set at position 0", {1, 1, "remove_pattern_entry"}},
      {gw::RefusalKind::InvalidReplacement, "Search & Replace",
       {{"search_entry", "(b)"s}, {"replace_entry", "\\9"s}, {"regex_var", true}}, "abc",
       "Error: Invalid replacement: invalid group reference 9 at position 0", {1, 1, "replace_entry"}},
      {gw::RefusalKind::InvalidJson, "JSON Minify", {}, "[1,]", "Error: Invalid JSON", {1, 4}},
      {gw::RefusalKind::InvalidJson, "JSON Pretty Print", {}, "{'a': 1}", "Error: Invalid JSON", {1, 2}},
      {gw::RefusalKind::InvalidJsonFormat, "JSON to CSV", {}, "not json", "Error: Invalid JSON format", {1, 1}},
      {gw::RefusalKind::NotAnArrayOfObjects, "JSON to CSV", {}, "[]", "Error: JSON must be a non-empty array of objects"},
      {gw::RefusalKind::ArrayWithoutObjects, "JSON to CSV", {}, "[1, {}]", "Error: JSON array must contain objects"},
      {gw::RefusalKind::JsonToCsv, "JSON to CSV", {}, R"([{"a": 1}, 2])",
       "Error converting JSON to CSV: element 2 is an integer, not an object"},
      {gw::RefusalKind::TooFewCsvRows, "CSV to JSON", {}, "a,b\n\n", "Error: Need at least header and one data row"},
      {gw::RefusalKind::CsvToJson, "CSV to JSON", {}, "h\na\rb",
       "Error converting CSV to JSON: carriage return inside an unquoted field in record 2", {2, 2}},
      {gw::RefusalKind::NoColumnName, "Extract CSV Column", {}, "a,b\n1,2", "Error: No column name specified", {},
       false},
      {gw::RefusalKind::ColumnNotFound, "Extract CSV Column", {{"column_entry", "Age"s}}, "name,age\nAlice,30",
       "Error: Column 'Age' not found"},
      {gw::RefusalKind::ExtractCsvColumn, "Extract CSV Column", {{"column_entry", "b"s}}, "a,b\n1,2\n3",
       "Error extracting CSV column: data row 2 is too short to have a value in the column", {3, 1}},
      {gw::RefusalKind::OutputTooLarge, "Random String", {{"length_entry", "268435457"s}}, "x",
       "Error: Output too large (268435457 characters requested; the limit is 268435456)"},
      {gw::RefusalKind::OutputTooLarge, "Lorem Ipsum", {{"paragraphs_entry", "1"s}, {"words_entry", "100000000"s}}, "x",
       "Error: Output too large (at least 300000000 characters requested; the limit is 268435456)"},
      {gw::RefusalKind::NoCharacterTypes, "Random String",
       {{"uppercase_var", false}, {"lowercase_var", false}, {"numbers_var", false}, {"symbols_var", false}}, "x",
       "Error: No character types selected"},
      {gw::RefusalKind::TooFewWords, "Word Combinations", {}, " one \n\n", "Error: Need at least 2 words"},
      {gw::RefusalKind::TooFewWords, "All Permutations", {}, "one", "Error: Need at least 2 words"},
      {gw::RefusalKind::ZeroStep, "Number Sequence", {{"step_entry", "0"s}}, "x", "Error: Step cannot be zero"},
      {gw::RefusalKind::StartAboveEnd, "Number Sequence", {{"start_entry", "10"s}, {"end_entry", "1"s}}, "x",
       "Error: Start must be less than end for positive step"},
      {gw::RefusalKind::StartBelowEnd, "Number Sequence", {{"step_entry", "-1"s}}, "x",
       "Error: Start must be greater than end for negative step"},
      {gw::RefusalKind::NoSeparator, "Text Diff Compare", {}, "a\n--- separator ---\nb",
       "Error: Please separate two texts with '--- SEPARATOR ---'"},
  };
  return cases;
}

// Refusals that point, with characters of two, three and four bytes before
// the fault and lines that end in CR LF, LF or a lone CR: the line and the
// column (in characters) of the fault.
inline const std::vector<RefusalCase>& pointing_cases() {
  static const std::vector<RefusalCase> cases = {
      // A line break is no binary digit: the CR of a CR LF is the fault.
      {gw::RefusalKind::InvalidBinary, "Binary to Text", {}, "0100 0001\r\n01", "Error: Invalid binary input", {1, 10}},
      {gw::RefusalKind::InvalidBinary, "Binary to Text", {}, "0100 01\u00e90", "Error: Invalid binary input", {1, 8}},
      {gw::RefusalKind::InvalidJson, "JSON Minify", {}, "{\"n\u00e9v\": \"\u0151\",\r\n \"b\": [1 2]}",
       "Error: Invalid JSON", {2, 10}},
      // A bad literal is pointed at from its first letter.
      {gw::RefusalKind::InvalidJson, "JSON Pretty Print", {}, "[\"\u65e5\u672c\u8a9e\", tru]", "Error: Invalid JSON",
       {1, 9}},
      {gw::RefusalKind::InvalidJson, "JSON Pretty Print", {}, "[1,\r2,\r\r x]", "Error: Invalid JSON", {4, 2}},
      // What is cut short is pointed at where the text ends.
      {gw::RefusalKind::InvalidJson, "JSON Minify", {}, "{\"a\": \"\U0001F600", "Error: Invalid JSON", {1, 9}},
      {gw::RefusalKind::InvalidJsonFormat, "JSON to CSV", {}, "\r\n\r\n  [{\"\u00e4\": 1},]",
       "Error: Invalid JSON format", {3, 13}},
      // An unfinished group from its first character; bytes that are not
      // UTF-8 at the group that made them, after skipped characters.
      {gw::RefusalKind::InvalidBase64, "Base64 Decode", {}, "SGVs\r\nbG8=\r\n w6k", "Error: Invalid base64 input",
       {3, 2}},
      {gw::RefusalKind::InvalidBase64, "Base64 Decode", {}, "\u00e9 SGVsbG8g/w==", "Error: Invalid base64 input",
       {1, 11}},
      {gw::RefusalKind::InvalidBase64, "Base64 Decode", {}, std::string(40, 'Q') + "\n\u20ac\u20acSGVs7aCA",
       "Error: Invalid base64 input", {2, 7}},
      {gw::RefusalKind::InvalidAsciiCode, "ASCII to Text", {}, "\u00e4 72\r\n 65 128", "Error: Invalid ASCII code 128",
       {2, 5}},
      {gw::RefusalKind::InvalidUnicode, "Unicode to Text", {}, "\u20ac U+41\nU+110000", "Error: Invalid Unicode input",
       {2, 1}},
      {gw::RefusalKind::InvalidUnicode, "Unicode to Text", {}, "\u20ac 65 1114112", "Error: Invalid Unicode input",
       {1, 6}},
      {gw::RefusalKind::InvalidHexadecimal, "Hex to Decimal", {}, "\u00ff\r\n  " + std::string(3600, 'f'),
       "Error: Invalid hexadecimal input", {2, 3}},
      {gw::RefusalKind::CsvToJson, "CSV to JSON", {}, "n\u00e9v,b\r\n\u0151,x\ry",
       "Error converting CSV to JSON: carriage return inside an unquoted field in record 2", {2, 4}},
      {gw::RefusalKind::ExtractCsvColumn, "Extract CSV Column", {{"column_entry", "b"s}}, "a,b\r\n1,2\r\n\r\n\u00fc",
       "Error extracting CSV column: data row 2 is too short to have a value in the column", {4, 1}},
      {gw::RefusalKind::InvalidPattern, "Search & Replace",
       {{"search_entry", "\u00e9("s}, {"replace_entry", "x"s}, {"regex_var", true}}, "abc",
       "Error: Invalid pattern: missing ), unterminated subpattern at position 1", {1, 2, "search_entry"}},
      {gw::RefusalKind::InvalidReplacement, "Search & Replace",
       {{"search_entry", "(b)"s}, {"replace_entry", "\u00fc\\9"s}, {"regex_var", true}}, "abc",
       "Error: Invalid replacement: invalid group reference 9 at position 1", {1, 2, "replace_entry"}},
      {gw::RefusalKind::InvalidPattern, "Remove Lines Containing",
       {{"remove_pattern_entry", "ab["s}, {"remove_regex_var", true}}, "abc",
       "Error: Invalid pattern: unterminated character set at position 2", {1, 3, "remove_pattern_entry"}},
  };
  return cases;
}

}  // namespace gw::test
