// End-to-end checks of the Case & Format category through glyphwise-cli.
#include <gtest/gtest.h>

#include <string>

#include "run_cli.hpp"

namespace {

TEST(CliCaseFormat, CaseConversions) {
  struct Case {
    const char* operation;
    std::string input, expected;
  };
  // Title Case also raises a letter that follows an apostrophe or a digit, so don't gives Don'T
  // and 1st gives 1St. Lowercase turns a Σ at the end of a word into ς, not σ. Sentence Case still
  // sees a new sentence when a newline, not a space, follows the exclamation mark.
  const Case cases[] = {
      {"Uppercase", "straße ǆ\n", "STRASSE Ǆ\n"},
      {"Lowercase", "ΟΔΟΣ ΟΔΟΣ", "οδος οδος"},
      {"Title Case", "don't stop at the 1st", "Don'T Stop At The 1St"},
      {"Sentence Case", "one. two!\nthree?", "One. Two!\nThree?"},
  };
  for (const auto& c : cases) {
    CliRun r = run_cli({c.operation}, c.input);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, c.expected) << c.operation;
    EXPECT_EQ(r.err, "");
  }
}

TEST(CliCaseFormat, HtmlRoundTrip) {
  const std::string text = "<p class=\"x\">Tom's &amp; Jerry</p>";
  CliRun escaped = run_cli({"HTML Escape"}, text);
  // The &amp; already in the text is escaped again to &amp;amp;, so one unescape gives back the
  // text and not a bare ampersand.
  EXPECT_EQ(escaped.out, "&lt;p class=&quot;x&quot;&gt;Tom&#x27;s &amp;amp; Jerry&lt;/p&gt;");
  EXPECT_EQ(run_cli({"HTML Unescape"}, escaped.out).out, text);
  // A known name needs no semicolon and may run into other text: &notit; is ¬ followed by it;.
  // Number 0x80 gives €, as HTML maps it, and &#1; gives nothing.
  EXPECT_EQ(run_cli({"HTML Unescape"}, "&notit; &copy2020 &#x80;&#1;").out, "¬it; ©2020 €");
}

TEST(CliCaseFormat, HtmlUnescapeDigitLimitTakesTheFailurePath) {
  // 4301 digits is one more than the limit, the shortest number that must fail.
  CliRun r = run_cli({"HTML Unescape"}, "&#" + std::string(4301, '1') + ";");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "glyphwise-cli: Integer has more than 4300 decimal digits (the limit is 4300)\n");
}

TEST(CliCaseFormat, DuplicateLineDetector) {
  // Positions count lines from 1.
  EXPECT_EQ(run_cli({"Duplicate Line Detector"}, "a\nb\na\n").out,
            "Line 'a' appears 2 times at positions: 1, 3\n");
  EXPECT_EQ(run_cli({"Duplicate Line Detector"}, "a\nA").out, "No duplicate lines found");
}

TEST(CliCaseFormat, JsonFormatting) {
  EXPECT_EQ(run_cli({"JSON Pretty Print"}, "{\"a\":[1,{}],\"b\":\"é\"}\n").out,
            "{\n    \"a\": [\n        1,\n        {}\n    ],\n    \"b\": \"é\"\n}\n");
  EXPECT_EQ(run_cli({"JSON Minify"}, "{ \"b\" : \"é😀\" }").out, "{\"b\":\"\\u00e9\\ud83d\\ude00\"}");
  CliRun bad = run_cli({"JSON Minify"}, "[1,]");
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.out, "");
  // 1:4 is line and column, both from 1: the bracket after the trailing comma is the fourth
  // character.
  EXPECT_EQ(bad.err, "glyphwise-cli: standard input:1:4: Invalid JSON\n");
}

TEST(CliCaseFormat, CsvAndJsonConversions) {
  EXPECT_EQ(run_cli({"CSV to JSON"}, "name,age\r\nAlice,30\r\nBob\r\n").out,
            "[\n  {\n    \"name\": \"Alice\",\n    \"age\": \"30\"\n  },\n"
            "  {\n    \"name\": \"Bob\",\n    \"age\": null\n  }\n]\r\n");
  // Values are spelled True and [1, 'x'], the latter quoted for its comma. The second row has no
  // a, so its first field is empty.
  EXPECT_EQ(run_cli({"JSON to CSV"}, "[{\"a\": true, \"b\": [1, \"x\"]}, {\"b\": 2}]").out,
            "a,b\r\nTrue,\"[1, 'x']\"\r\n,2\r\n");
  EXPECT_EQ(run_cli({"CSV to JSON"}, "header only\n").err, "glyphwise-cli: Need at least header and one data row\n");
}

TEST(CliCaseFormat, ExtractCsvColumnReadsItsEntry) {
  const std::string csv = "name,age\nAlice,30\nBob,25\n";
  EXPECT_EQ(run_cli({"-o", "column_entry=age", "Extract CSV Column"}, csv).out, "30\n25\n");
  EXPECT_EQ(run_cli({"-o", "column_entry=Age", "Extract CSV Column"}, csv).err,
            "glyphwise-cli: Column 'Age' not found\n");
  // The panel's entry starts empty: the empty name matches no column here.
  EXPECT_EQ(run_cli({"Extract CSV Column"}, csv).err, "glyphwise-cli: Column '' not found\n");
}

}  // namespace
