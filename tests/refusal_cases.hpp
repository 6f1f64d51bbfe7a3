// Every kind of refusal, each reached from an operation as the window or
// the command line runs it: the cases the core, the command line and the
// window each run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/refusal.hpp"

namespace gw::test {

using namespace std::string_literals;

// Rows fill this aggregate by position, so reordering the fields, or adding one anywhere but at
// the end with a default, breaks or silently shifts the whole table.
struct RefusalCase {
  // Not a unique key: InvalidDecimal, InvalidPattern, InvalidJson, OutputTooLarge and TooFewWords
  // each have two rows. Walk the rows rather than looking one up by kind.
  gw::RefusalKind kind;
  std::string_view operation;
  // Text values carry the s suffix to be std::string, since a bare literal is a pointer, which the
  // language also converts to bool; flags are plain bool. The row with only step_entry "-1"
  // depends on what the operation takes for the absent start and end.
  gw::OptionValues options;  // as given: absent options stay absent
  // Owned, because several inputs are built at run time. It may hold bytes that are not valid
  // UTF-8, such as the encoded surrogate ED A0 80 in the Base64 Encode row. Rows whose refusal
  // comes from the options alone, such as Random String, pass just "x".
  std::string input;
  // The full message, prefix included, since prefixes differ: "Error: " in most rows, "Error
  // converting JSON to CSV: " in others. Details follow from the row's input or options: 268435457
  // is one above the stated limit, and 300000000 is three characters for each of the 100000000
  // words asked for.
  std::string text;
  // Only the NoColumnName row sets this to false: it needs the column option to be absent, which a
  // filled-in step never leaves so. Being last and defaulted, the field can be omitted by the
  // other rows.
  bool in_recipe = true;  // a recipe step fills in every option the case leaves absent
};

// Being inline, the function and its static table are shared by all translation units that include
// this header. The reference stays valid until static destruction at exit, and const keeps one
// test from changing the rows another reads.
inline const std::vector<RefusalCase>& refusal_cases() {
  // Built once, on the first call, so it does not depend on initialization order across files. The
  // long inputs sit just past the 4300-digit limit: 4299 zeros and "65" make 4301 digits although
  // the value is 65, so leading zeros count, while 3600 f's and 4800 sevens both equal 2^14400 -
  // 1, which has 4335 digits. Where a valid line comes first, as in "1\n" before 4301 nines, one
  // bad line refuses the whole input.
  static const std::vector<RefusalCase> cases = {
      {gw::RefusalKind::InvalidBase64, "Base64 Decode", {}, "Zg=", "Error: Invalid base64 input"},
      {gw::RefusalKind::UnencodableBase64, "Base64 Encode", {}, "a\xED\xA0\x80",
       "Error: Invalid input for base64 encoding"},
      {gw::RefusalKind::InvalidBinary, "Binary to Text", {}, "0100 0102", "Error: Invalid binary input"},
      {gw::RefusalKind::InvalidAscii, "ASCII to Text", {}, std::string(4299, '0') + "65", "Error: Invalid ASCII input"},
      {gw::RefusalKind::InvalidAsciiCode, "ASCII to Text", {}, "72 200 300", "Error: Invalid ASCII code 200"},
      {gw::RefusalKind::InvalidUnicode, "Unicode to Text", {}, "U+48 U+110000", "Error: Invalid Unicode input"},
      {gw::RefusalKind::InvalidDecimal, "Decimal to Hex", {}, "1\n" + std::string(4301, '9'),
       "Error: Invalid decimal input"},
      {gw::RefusalKind::InvalidDecimal, "Decimal to Octal", {}, std::string(4301, '9'), "Error: Invalid decimal input"},
      // 16^3600 and 8^4800 have more than 4300 decimal digits.
      {gw::RefusalKind::InvalidHexadecimal, "Hex to Decimal", {}, "ff\n" + std::string(3600, 'f'),
       "Error: Invalid hexadecimal input"},
      {gw::RefusalKind::InvalidOctal, "Octal to Decimal", {}, std::string(4800, '7'), "Error: Invalid octal input"},
      {gw::RefusalKind::InvalidPattern, "Search & Replace",
       {{"search_entry", "("s}, {"replace_entry", "x"s}, {"regex_var", true}}, "abc",
       "Error: Invalid pattern: missing ), unterminated subpattern at position 0"},
      {gw::RefusalKind::InvalidPattern, "Remove Lines Containing",
       {{"remove_pattern_entry", "[a"s}, {"remove_regex_var", true}}, "abc",
       "Error: Invalid pattern: unterminated character set at position 0"},
      {gw::RefusalKind::InvalidReplacement, "Search & Replace",
       {{"search_entry", "(b)"s}, {"replace_entry", "\\9"s}, {"regex_var", true}}, "abc",
       "Error: Invalid replacement: invalid group reference 9 at position 0"},
      {gw::RefusalKind::InvalidJson, "JSON Minify", {}, "[1,]", "Error: Invalid JSON"},
      {gw::RefusalKind::InvalidJson, "JSON Pretty Print", {}, "{'a': 1}", "Error: Invalid JSON"},
      {gw::RefusalKind::InvalidJsonFormat, "JSON to CSV", {}, "not json", "Error: Invalid JSON format"},
      {gw::RefusalKind::NotAnArrayOfObjects, "JSON to CSV", {}, "[]", "Error: JSON must be a non-empty array of objects"},
      {gw::RefusalKind::ArrayWithoutObjects, "JSON to CSV", {}, "[1, {}]", "Error: JSON array must contain objects"},
      {gw::RefusalKind::JsonToCsv, "JSON to CSV", {}, R"([{"a": 1}, 2])",
       "Error converting JSON to CSV: element 2 is an integer, not an object"},
      {gw::RefusalKind::TooFewCsvRows, "CSV to JSON", {}, "a,b\n\n", "Error: Need at least header and one data row"},
      {gw::RefusalKind::CsvToJson, "CSV to JSON", {}, "h\na\rb",
       "Error converting CSV to JSON: carriage return inside an unquoted field in record 2"},
      {gw::RefusalKind::NoColumnName, "Extract CSV Column", {}, "a,b\n1,2", "Error: No column name specified",
       false},
      {gw::RefusalKind::ColumnNotFound, "Extract CSV Column", {{"column_entry", "Age"s}}, "name,age\nAlice,30",
       "Error: Column 'Age' not found"},
      {gw::RefusalKind::ExtractCsvColumn, "Extract CSV Column", {{"column_entry", "b"s}}, "a,b\n1,2\n3",
       "Error extracting CSV column: data row 2 is too short to have a value in the column"},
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

}  // namespace gw::test
