/*
 * Checks CSV reading, header lookup and writing through small tables of input and expected result.
 * Reader cases go through one helper that drains a reader into owned strings, so a malformed
 * record anywhere in the text surfaces as an exception from that helper. Writer cases compare
 * exact bytes, and the last test feeds written output back to the reader to hold the two halves to
 * the same quoting rules.
 */
#include "core/formats/csv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Copies each record into owned strings before the next call refills the fields vector, so the
// result doesn't depend on the text or the reader staying alive.
Records read_all(std::string_view text) {
  gw::csv::Reader reader(text);
  std::vector<std::string_view> fields;
  Records records;
  while (reader.next(fields)) records.emplace_back(fields.begin(), fields.end());
  return records;
}

struct ReadCase {
  std::string input;
  Records expected;
};

TEST(CsvReader, RecordsAndFields) {
  const std::vector<ReadCase> cases = {
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"a\r\r\nb\r", {{"a"}, {"b"}}},                    // CRs before LF or at the end
      {"a\n\nb", {{"a"}, {}, {"b"}}},                    // an empty line has no fields
      {"\na", {{}, {"a"}}},
      {"\r\n", {{}}},
      {"a,", {{"a", ""}}},
      {",", {{"", ""}}},
      {"\"\"", {{""}}},
      {" a , b ", {{" a ", " b "}}},                     // spaces stay
      {"a\"b,c\"", {{"a\"b", "c\""}}},                   // quotes inside unquoted fields
      {"\"a,b\",c", {{"a,b", "c"}}},
      {"\"x\ny\",z\nq", {{"x\ny", "z"}, {"q"}}},
      {"\"a\r\nb\"", {{"a\r\nb"}}},
      {"\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
      {"\"2\"x\"3\",4", {{"2x\"3\"", "4"}}},               // text after the closing quote
      {"\"a\" b", {{"a b"}}},
      {"\"a\"\r\n", {{"a"}}},
      {"\"open,\nrest", {{"open,\nrest"}}},               // never closed: to the end
      {"\"open\"\"", {{"open\""}}},
      {"\"", {{""}}},
      {"é,漢字,😀", {{"é", "漢字", "😀"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_all(c.input), c.expected) << "«" << c.input << "»";
}

TEST(CsvReader, CarriageReturnWithTextAfterItIsAnError) {
  for (std::string input : {"a\rb", "a,b\rc\n", "\"q\"\rx", "x\n\ry", "a\r\r,"}) {
    try {
      read_all(input);
      ADD_FAILURE() << "no error for «" << input << "»";
    } catch (const gw::csv::Error& e) {
      EXPECT_NE(std::string(e.what()).find("carriage return"), std::string::npos);
      // The message must stay on one line even when the input holds an LF, as "a,b\rc\n" does.
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
  // Inside quotes a CR is an ordinary character.
  EXPECT_EQ(read_all("\"a\rb\""), (Records{{"a\rb"}}));
}

TEST(CsvReader, FieldLimitCountsCharacters) {
  const std::string at_limit(gw::csv::kFieldLimit, 'x');
  EXPECT_EQ(read_all("h\n" + at_limit)[1][0].size(), gw::csv::kFieldLimit);
  EXPECT_THROW(read_all("h\n" + at_limit + "x"), gw::csv::Error);
  // Text after the closing quote joins the same field, so the x makes it one character too long.
  EXPECT_THROW(read_all("h\n\"" + at_limit + "\"x"), gw::csv::Error);
  // Of the three final quotes, the first two stand for one quote character and the third closes
  // the field: again the limit plus one.
  EXPECT_THROW(read_all("\"" + at_limit + "\"\"\""), gw::csv::Error);
  // 131072 two-byte characters are within the limit.
  std::string wide;
  for (std::size_t k = 0; k < gw::csv::kFieldLimit; ++k) wide += "é";
  EXPECT_EQ(read_all(wide).size(), 1u);
  EXPECT_THROW(read_all(wide + "é"), gw::csv::Error);
}

TEST(CsvColumns, RepeatedNamesKeepFirstPlaceAndLastPosition) {
  // "a" stands at 0 and 2, so it stays first among the names but maps to 2; the empty name, at 3
  // and 5, maps to 5. The header size still counts the repeats.
  const auto c = gw::csv::columns_of({"a", "b", "a", "", "c", ""});
  EXPECT_EQ(c.names, (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(c.positions, (std::vector<std::size_t>{2, 1, 5, 4}));
  EXPECT_EQ(c.header_size, 6u);
  // The result is an index into the names, not the column position, which would be 5.
  EXPECT_EQ(c.find(""), 2u);
  EXPECT_EQ(c.find("A"), std::string_view::npos);
}

TEST(CsvWriter, QuotingRule) {
  struct Case {
    std::vector<std::string> fields;
    std::string expected;
  };
  // A lone empty field is quoted because a bare line end reads back as a record without fields;
  // with two empty fields the comma already tells them apart.
  const std::vector<Case> cases = {
      {{"name", "age"}, "name,age\r\n"},
      {{"a,b", "say \"hi\"", "x\ny", "cr\r"}, "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\"cr\r\"\r\n"},
      {{" spaced ", "é"}, " spaced ,é\r\n"},
      {{""}, "\"\"\r\n"},
      {{}, "\r\n"},
      {{"", ""}, ",\r\n"},
      {{"'"}, "'\r\n"},
  };
  for (const auto& c : cases) {
    std::string out;
    gw::csv::append_record(out, c.fields);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(CsvWriter, ReaderReadsBackWhatTheWriterWrote) {
  const std::vector<std::string> fields = {"plain", "", "a,b", "\"quoted\"", "two\nlines", " sp "};
  std::string out;
  gw::csv::append_record(out, fields);
  auto records = read_all(out);
  // The LF inside a quoted field must not split the record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], fields);
}

}  // namespace
