/*
 * Pins down the exact text that the JSON and CSV conversions of gw::case_format give, mostly
 * through tables of input and expected output. Where a conversion may refuse its input, the call
 * goes through result_or_refusal, so a refusal compares as plain text beginning with "Error" and
 * one table can mix accepted and refused inputs. Some tests use gw::run_cycle instead, which picks
 * the operation by name and reports output, status and the failed and refused flags separately.
 * The tests share no state and can run in any order.
 */
#include "core/operations/case_format.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/formats/integer.hpp"
#include "refusal_support.hpp"

namespace {

using namespace gw::case_format;
using gw::test::result_or_refusal;

// A std::string made from a plain literal ends at the first zero byte, so a case that needs one
// must give its length explicitly.
struct Case {
  std::string input;
  std::string expected;
};

// Searching backwards from position 0 can match only at the start, so a long text is not scanned.
// An empty prefix matches everything.
bool starts_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Depth 2 gives "[[]]". Depth 0 gives an empty text, which is not valid JSON.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonPrettyPrint, Layout) {
  // A repeated key keeps its first place and takes its last value. The spelling decides the kind
  // of number: 1e5 is a double and comes out as 100000.0, while -0 is an integer and loses its
  // sign, which -0.0 keeps. Accented letters stay as they are, but control characters stay
  // escaped.
  const std::vector<Case> cases = {
      {R"({"a": [1, {}], "b": "x"})",
       "{\n    \"a\": [\n        1,\n        {}\n    ],\n    \"b\": \"x\"\n}"},
      {R"({"b": 1, "a": 2, "b": 3})", "{\n    \"b\": 3,\n    \"a\": 2\n}"},
      {"[2.50, 1e5, -0]", "[\n    2.5,\n    100000.0,\n    0\n]"},
      {"NaN", "NaN"},
      {"[Infinity, -Infinity, 1e400, -0.0]", "[\n    Infinity,\n    -Infinity,\n    Infinity,\n    -0.0\n]"},
      {"\"x\"", "\"x\""},
      {" 42\n", "42"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"(["é😀", "\u00e9", "a\/b\u0001"])",
       "[\n    \"é😀\",\n    \"é\",\n    \"a/b\\u0001\"\n]"},
      {"[1][2]", "Error: Invalid JSON"},
      {"[1,]", "Error: Invalid JSON"},
      {"nan", "Error: Invalid JSON"},
      {"{'a': 1}", "Error: Invalid JSON"},
      {"\xEF\xBB\xBF{}", "Error: Invalid JSON"},
      {"01", "Error: Invalid JSON"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return json_pretty_print(c.input); }), c.expected) << c.input;
}

TEST(JsonMinify, CompactAndEscaped) {
  // Minifying escapes everything from U+007F up. U+1F600 lies above U+FFFF and becomes a surrogate
  // pair: less 0x10000 it is 0xF600, whose upper ten bits give d83d and lower ten de00.
  const std::vector<Case> cases = {
      {R"({"v": "é😀"})", R"({"v":"\u00e9\ud83d\ude00"})"},
      {"{ \"a\" : [ 1 , 2.50 , true , null ] ,\n \"b\" : {} }", R"({"a":[1,2.5,true,null],"b":{}})"},
      {"\"\x7F\"", "\"\\u007f\""},
      {"[1,2,]", "Error: Invalid JSON"},
      {"{} x", "Error: Invalid JSON"},
      {"12345678901234567890123456789", "12345678901234567890123456789"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return json_minify(c.input); }), c.expected) << c.input;
}

TEST(JsonFormatting, IntegerOverTheDigitLimitFailsTheOperation) {
  // One digit over the limit. This is thrown as an exception of its own and not worded as invalid
  // JSON, hence EXPECT_THROW here.
  const std::string big(4301, '7');
  EXPECT_THROW(json_pretty_print(big), gw::DigitLimitExceeded);
  EXPECT_THROW(json_minify("[" + big + "]"), gw::DigitLimitExceeded);
  // The limit is inclusive: exactly 4300 digits pass unchanged.
  EXPECT_EQ(json_minify(std::string(4300, '7')), std::string(4300, '7'));
  // The cycle turns the exception into a failed result, with error text in both output and status.
  auto r = gw::run_cycle("JSON Minify", {}, big);
  EXPECT_TRUE(r.failed);
  EXPECT_TRUE(starts_with(r.output, "Error: "));
  EXPECT_TRUE(starts_with(r.status, "Error processing text: "));
}

TEST(JsonFormatting, DeepNestingNeverCrashes) {
  // One function call per level could exhaust the stack at this depth. The text has no spaces to
  // drop, so it must come back identical.
  const std::string deep = nested_arrays(100000);
  EXPECT_EQ(json_minify(deep), deep);
  // Pretty printing this deep writes quadratically many spaces: either a
  // text or a clean failure, never a crash.
  for (const char* op : {"JSON Pretty Print", "JSON Minify", "JSON to CSV"}) {
    auto r = gw::run_cycle(op, {}, deep);
    EXPECT_FALSE(r.output.empty()) << op;
  }
  EXPECT_EQ(result_or_refusal([] { return json_minify(std::string(100000, '[')); }), "Error: Invalid JSON");
}

TEST(CsvToJson, Rows) {
  // A short row fills its missing columns with null, and surplus values gather in a list under the
  // key "null". A blank first line is an empty header, which makes every value surplus. When a
  // header name repeats, the last such column counts: a,b,a over 1,2,3 gives a = 3, and over 1,2
  // gives null.
  const std::vector<Case> cases = {
      {"name,age\nAlice,30\nBob",
       "[\n  {\n    \"name\": \"Alice\",\n    \"age\": \"30\"\n  },\n"
       "  {\n    \"name\": \"Bob\",\n    \"age\": null\n  }\n]"},
      {"a,b\n1,2,3,4",
       "[\n  {\n    \"a\": \"1\",\n    \"b\": \"2\",\n    \"null\": [\n      \"3\",\n      \"4\"\n    ]\n  }\n]"},
      {"\na,b\n1,2",
       "[\n  {\n    \"null\": [\n      \"a\",\n      \"b\"\n    ]\n  },\n"
       "  {\n    \"null\": [\n      \"1\",\n      \"2\"\n    ]\n  }\n]"},
      {"h\n\"x,\ny\"", "[\n  {\n    \"h\": \"x,\\ny\"\n  }\n]"},
      {"a,b\r\n1,2\r\n", "[\n  {\n    \"a\": \"1\",\n    \"b\": \"2\"\n  }\n]"},
      {"a,b,a\n1,2,3", "[\n  {\n    \"a\": \"3\",\n    \"b\": \"2\"\n  }\n]"},
      {"a,b,a\n1,2", "[\n  {\n    \"a\": null,\n    \"b\": \"2\"\n  }\n]"},
      {"h\n\n1\n\n", "[\n  {\n    \"h\": \"1\"\n  }\n]"},
      {" h \né😀", "[\n  {\n    \" h \": \"\\u00e9\\ud83d\\ude00\"\n  }\n]"},
      {"null\n1,2", "[\n  {\n    \"null\": \"1\",\n    \"null\": [\n      \"2\"\n    ]\n  }\n]"},
      {"\"a\nb\"", "[]"},  // two text lines, one record
      {"a,b", "Error: Need at least header and one data row"},
      {"a,b\n\n\n", "Error: Need at least header and one data row"},
      {"\n  a,b \t\n", "Error: Need at least header and one data row"},
  };
  // Trailing blank lines do not count as data rows. A quoted header spread over two text lines
  // does get past that check, but leaves no record to convert, so the result is an empty array.
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return csv_to_json(c.input); }), c.expected) << c.input;
}

TEST(CsvToJson, ReaderErrors) {
  // The two reader failures are a carriage return inside an unquoted field and a field that is too
  // long.
  for (std::string input : {std::string("h\na\rb"), "h\n" + std::string(131073, 'x')}) {
    std::string out = result_or_refusal([&] { return csv_to_json(input); });
    EXPECT_TRUE(starts_with(out, "Error converting CSV to JSON: ")) << out.substr(0, 80);
    EXPECT_EQ(out.find('\n'), std::string::npos);
  }
}

TEST(JsonToCsv, Records) {
  // The first object's keys set the columns, and later objects are matched by key, not by order. A
  // lone empty field is written as "" so that its row differs from a blank line; objects without
  // keys do give blank lines.
  const std::vector<Case> cases = {
      {R"([{"name": "Alice", "age": 30}, {"name": "Bob", "age": 25.5}])",
       "name,age\r\nAlice,30\r\nBob,25.5\r\n"},
      {R"([{"a": 1, "b": 2}, {"a": 3}])", "a,b\r\n1,2\r\n3,\r\n"},
      {R"([{"a": 1, "b": 2}, {"b": 4, "a": 3}])", "a,b\r\n1,2\r\n3,4\r\n"},
      {"[{}]", "\r\n\r\n"},
      {"[{}, {}]", "\r\n\r\n\r\n"},
      {R"([{"a": true, "b": 1}, {"a": null, "b": 2}])", "a,b\r\nTrue,1\r\n,2\r\n"},
      {R"([{"a": null}])", "a\r\n\"\"\r\n"},
      {R"([{"x,y": "say \"hi\"", "n": "two\nlines"}])",
       "\"x,y\",n\r\n\"say \"\"hi\"\"\",\"two\nlines\"\r\n"},
      {R"([{"v": [1, "x", null, true, 1.5]}])", "v\r\n\"[1, 'x', None, True, 1.5]\"\r\n"},
      {R"([{"v": {"k": "v"}}])", "v\r\n{'k': 'v'}\r\n"},
      {R"([{"é": "é"}])", "é\r\né\r\n"},
      {"[{\"a\": 1}] ", "a\r\n1\r\n"},
  };
  // Called directly, so a refusal of one of these inputs would surface as an exception and fail
  // the test.
  for (const auto& c : cases) EXPECT_EQ(json_to_csv(c.input), c.expected) << c.input;
}

TEST(JsonToCsv, Errors) {
  const std::vector<Case> cases = {
      {"not json", "Error: Invalid JSON format"},
      {"[{\"a\": 1},]", "Error: Invalid JSON format"},
      {"{\"a\": 1}", "Error: JSON must be a non-empty array of objects"},
      {"[]", "Error: JSON must be a non-empty array of objects"},
      {"\"text\"", "Error: JSON must be a non-empty array of objects"},
      {"[1, {\"a\": 1}]", "Error: JSON array must contain objects"},
      {"[[]]", "Error: JSON array must contain objects"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return json_to_csv(c.input); }), c.expected) << c.input;

  // Only fragments of the message are checked, so the wording around them may change.
  struct Reason {
    std::string input;
    std::vector<std::string> mentions;
  };
  // Elements are counted from one. The key holding a line break must appear escaped, since the
  // message has to stay on one line.
  const std::vector<Reason> reasons = {
      {R"([{"a": 1}, {"a": 2, "b": 3, "c\nd": 4}])", {"'b'", "'c\\nd'"}},
      {R"([{"a": 1}, 2])", {"element 2", "integer"}},
      {R"([{"a": 1}, {"a": 1}, [1]])", {"element 3", "array"}},
      {R"([{"a": 1}, null])", {"null"}},
      {"[{\"a\": " + std::string(4301, '1') + "}]", {"4300"}},
  };
  for (const auto& r : reasons) {
    std::string out = result_or_refusal([&] { return json_to_csv(r.input); });
    EXPECT_TRUE(starts_with(out, "Error converting JSON to CSV: ")) << out;
    EXPECT_EQ(out.find('\n'), std::string::npos) << out;
    for (const auto& m : r.mentions) EXPECT_NE(out.find(m), std::string::npos) << out << " lacks " << m;
  }
}

TEST(FieldText, ScalarsAndNestedNotation) {
  const std::vector<Case> cases = {
      {R"("plain text")", "plain text"},
      {"-12", "-12"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"25.5", "25.5"},
      {"1e16", "1e+16"},
      {"-0.0", "-0.0"},
      {"NaN", "nan"},
      {"Infinity", "inf"},
      {"-Infinity", "-inf"},
      {"true", "True"},
      {"false", "False"},
      {"null", ""},
      {"[]", "[]"},
      {"{}", "{}"},
      {"[NaN, -Infinity, 1e-05, [null, false], {}]", "[nan, -inf, 1e-05, [None, False], {}]"},
      {R"({"a": {"b": [1, 2]}, "c": "d"})", "{'a': {'b': [1, 2]}, 'c': 'd'}"},
      {R"(["it's"])", R"(["it's"])"},
      {R"(["both ' and \""])", R"(['both \' and "'])"},
      {R"(["a\\b"])", R"(['a\\b'])"},
      {R"(["\t\n\r\u0001\u007f"])", R"(['\t\n\r\x01\x7f'])"},
      {R"(["\u00a0\u00e9 \u200b\u2028\u2029\ue000\u0378"])", R"(['\xa0é \u200b\u2028\u2029\ue000\u0378'])"},
      {R"(["\ud83d\ude00\udb40\udc01\ud800"])", R"(['😀\U000e0001\ud800'])"},
      {R"({"k'": 1})", R"({"k'": 1})"},
  };
  for (const auto& c : cases) {
    auto v = gw::json::read(c.input);
    ASSERT_TRUE(v.ok()) << c.input;
    EXPECT_EQ(field_text(v.value()), c.expected) << c.input;
  }
}

TEST(FieldText, DeepNestingIsWrittenWithoutRecursion) {
  auto v = gw::json::read("{\"a\": " + nested_arrays(300000) + "}");
  ASSERT_TRUE(v.ok());
  EXPECT_EQ(field_text(v.value()), "{'a': " + nested_arrays(300000) + "}");
}

TEST(ExtractCsvColumn, Values) {
  struct Extract {
    std::string input, column, expected;
  };
  // Names must match exactly, including case and spaces. Without data rows the result is empty
  // even for an unknown column. An empty name is valid and picks the column with the empty header.
  const std::vector<Extract> cases = {
      {"name,age\nAlice,30\nBob,25", "age", "30\n25"},
      {"name,age\nAlice,30\nBob,25", "Age", "Error: Column 'Age' not found"},
      {"name,age", "anything", ""},
      {"name,age\n\n", "anything", ""},
      {"name, age\nAlice,30", " age", "30"},
      {"name, age\nAlice,30", "age", "Error: Column 'age' not found"},
      {"a,,b\n1,2,3", "", "2"},
      {"a,b,a\n1,2,3", "a", "3"},
      {"h\n\"x\ny\"\nz", "h", "x\ny\nz"},
      {"h\n\n1\n\n2\n", "h", "1\n2"},
      {"h\n\"\"\n2", "h", "\n2"},
      {"a,b\r\n1,2\r\n3,4\r\n", "b", "2\n4"},
      {"a,b\n1,2,3", "b", "2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return extract_csv_column(c.input, c.column); }), c.expected) << c.input;
}

TEST(ExtractCsvColumn, Errors) {
  // With a repeated name the last column is meant, so a row too short to reach it fails and does
  // not fall back to the first.
  for (const auto& c : std::vector<std::pair<std::string, std::string>>{
           {"a,b\n1,2\n3", "b"},
           {"a,b,a\n1,2", "a"},
           {"h\n1\n2\rx", "h"},
           {"h\n1\n2\rx", "not a column"},  // the whole text is read first
           {"h\n" + std::string(131073, 'x'), "h"},
       }) {
    std::string out = result_or_refusal([&] { return extract_csv_column(c.first, c.second); });
    EXPECT_TRUE(starts_with(out, "Error extracting CSV column: ")) << out.substr(0, 80);
    EXPECT_EQ(out.find('\n'), std::string::npos);
  }
}

TEST(DataFormatsCycle, ExtractReadsTheColumnEntry) {
  const std::string csv = "a,,b\n1,2,3";
  EXPECT_EQ(gw::run_cycle("Extract CSV Column", {}, csv).output, "Error: No column name specified");
  // An empty column name is a real choice; only a missing entry counts as not specified.
  EXPECT_EQ(gw::run_cycle("Extract CSV Column", {{"column_entry", std::string("")}}, csv).output, "2");
  EXPECT_EQ(gw::run_cycle("Extract CSV Column", {{"column_entry", std::string(" b")}}, csv).output,
            "Error: Column ' b' not found");
  auto r = gw::run_cycle("JSON Minify", {}, "[1,]");
  EXPECT_EQ(r.output, "Error: Invalid JSON");
  // The status adds the position, counted from one: column 4 of "[1,]" is the closing bracket.
  EXPECT_EQ(r.status, "Operation 'JSON Minify' failed: Invalid JSON (line 1, column 4)");
  EXPECT_TRUE(r.refused);
}

}  // namespace
