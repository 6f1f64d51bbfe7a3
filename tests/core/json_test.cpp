/*
 * Holds the JSON reader, writer and value type of gw::json to exact results. Most tests send text
 * through json::read into a Value and back out through json::write, so a mistake on either side
 * can show up in a test named after the other. Reading has two entry points: read returns a result
 * with an error kind, while parse throws. The corpus test also needs a directory of sample files,
 * whose place comes from the macro GLYPHWISE_CONFORMANCE_DIR. The depth tests use nesting far
 * beyond what a recursive walk could be relied on to survive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "core/formats/json.hpp"
#include "core/codec/latin1.hpp"
#include "core/text/text.hpp"
#include "json_print.hpp"

namespace json = gw::json;
using json::Value;

namespace {

// A refusal is recorded as a test failure and a null value is returned, so execution goes on with
// the caller's next check.
Value must_read(std::string_view text) {
  json::ReadResult r = json::read(text);
  EXPECT_TRUE(r.ok()) << "refused: " << text;
  return r.ok() ? std::move(r).value() : Value();
}

// This style writes characters beyond ASCII as themselves, whereas the compact one below escapes
// them. Expected texts have to match the helper in use.
std::string pretty(std::string_view text) { return json::write(must_read(text), json::kPretty4); }
std::string compact(std::string_view text) { return json::write(must_read(text), json::kCompact); }

// The result is also exactly what the compact style writes for that value, so one string serves as
// both input and expectation.
std::string nested_arrays(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

// ---------------------------------------------------------------- numbers

TEST(JsonReader, NumbersKeepTheKindTheyWereWrittenAs) {
  struct Case {
    const char* text;
    json::Type type;
    const char* written;  // by the writer, compact
  };
  // A fraction or exponent makes a double; anything else is an integer of any size.
  // 9223372036854775808 is 2^63, the first value past the signed 64-bit range. Leading zeros and
  // exponent must be combined before deciding on underflow: the digit in the 23rd decimal place
  // with e-300 gives 1e-323, which still exists, while 2e-324 is less than half the smallest
  // double and rounds to zero.
  const Case cases[] = {
      {"0", json::Type::Integer, "0"},
      {"-0", json::Type::Integer, "0"},
      {"42", json::Type::Integer, "42"},
      {"-9223372036854775808", json::Type::Integer, "-9223372036854775808"},
      {"9223372036854775808", json::Type::Integer, "9223372036854775808"},
      {"-123123123123123123123123123123", json::Type::Integer, "-123123123123123123123123123123"},
      {"2.50", json::Type::Double, "2.5"},
      {"1e5", json::Type::Double, "100000.0"},
      {"1E+2", json::Type::Double, "100.0"},
      {"-0.0", json::Type::Double, "-0.0"},
      {"-0e0", json::Type::Double, "-0.0"},
      {"0.1", json::Type::Double, "0.1"},
      {"1e400", json::Type::Double, "Infinity"},
      {"-1e400", json::Type::Double, "-Infinity"},
      {"123123e100000", json::Type::Double, "Infinity"},
      {"1.5e+9999", json::Type::Double, "Infinity"},
      {"1e-400", json::Type::Double, "0.0"},
      {"-1e-400", json::Type::Double, "-0.0"},
      {"123e-10000000", json::Type::Double, "0.0"},
      {"0.00000000000000000000001e-300", json::Type::Double, "1e-323"},
      {"1000000000000000000000000000000e-350", json::Type::Double, "1e-320"},
      {"0.4e00669999999999999999999999999999999999999999999999999", json::Type::Double,
       "Infinity"},
      {"4.9406564584124654e-324", json::Type::Double, "5e-324"},
      {"2e-324", json::Type::Double, "0.0"},
      {"NaN", json::Type::Double, "NaN"},
      {"Infinity", json::Type::Double, "Infinity"},
      {"-Infinity", json::Type::Double, "-Infinity"},
  };
  for (const Case& c : cases) {
    Value v = must_read(c.text);
    EXPECT_EQ(v.type(), c.type) << c.text;
    EXPECT_EQ(json::write(v, json::kCompact), c.written) << c.text;
  }
  // The sign needs its own check because -0.0 equals 0.0 in a comparison, just as NaN never equals
  // itself.
  EXPECT_TRUE(std::signbit(must_read("-0.0").as_double()));
  EXPECT_TRUE(std::isnan(must_read("NaN").as_double()));
  EXPECT_EQ(must_read("-9223372036854775808").as_int64(), std::numeric_limits<std::int64_t>::min());
  // Out of range gives no value instead of a wrapped one; as_integer still returns the exact
  // number.
  EXPECT_EQ(must_read("9223372036854775808").as_int64(), std::nullopt);
  EXPECT_EQ(must_read("9223372036854775808").as_integer(), gw::Integer("9223372036854775808"));
}

TEST(JsonReader, IntegersStopAt4300DigitsWithTheirOwnFailure) {
  const std::string d4300(4300, '7'), d4301(4301, '7');
  EXPECT_EQ(must_read(d4300).as_integer(), gw::Integer(d4300));
  // The minus sign does not count as a digit.
  EXPECT_EQ(must_read("-" + d4300).as_integer(), -gw::Integer(d4300));
  struct Case {
    std::string text;
    json::ReadErrorKind kind;
  };
  // In the last case the leading zero already ends the number, so the digits after it are a syntax
  // error and not an overlong integer.
  const Case cases[] = {
      {d4301, json::ReadErrorKind::DigitLimit},
      {"-" + d4301, json::ReadErrorKind::DigitLimit},
      {"{\"a\": [1, " + d4301 + "]}", json::ReadErrorKind::DigitLimit},
      // Reading goes from left to right: whatever comes first counts.
      {"[" + d4301 + ", x]", json::ReadErrorKind::DigitLimit},
      {"[x, " + d4301 + "]", json::ReadErrorKind::Syntax},
      {"0" + d4301, json::ReadErrorKind::Syntax},
  };
  for (const Case& c : cases) {
    json::ReadResult r = json::read(c.text);
    // Must stop the test on success, because the next line reads the error.
    ASSERT_FALSE(r.ok()) << c.text.substr(0, 20);
    EXPECT_EQ(r.error().kind, c.kind) << c.text.substr(0, 20);
  }
  // Fractions and exponents make doubles, which have no digit limit.
  EXPECT_EQ(json::write(must_read(d4301 + ".0")), "Infinity");
  // The fraction is rounded to the nearest double, whose shortest spelling ends in 8.
  EXPECT_EQ(json::write(must_read("0." + d4301)), "0.7777777777777778");
  EXPECT_THROW(json::parse(d4301), gw::DigitLimitExceeded);
  // The array is never closed either, but the limit is met first and decides the exception.
  EXPECT_THROW(json::parse("[" + d4301), gw::DigitLimitExceeded);
  EXPECT_THROW(json::parse("[1,]"), json::SyntaxError);
}

// ---------------------------------------------------------------- syntax

TEST(JsonReader, RefusesWhatTheGrammarForbids) {
  // NaN, Infinity and -Infinity are read, but no other spelling or sign of them. Form feed,
  // vertical tab and the no-break space do not count as whitespace. The no-break space literal is
  // split before the 1 because a hex escape would otherwise take that digit in as well.
  const char* cases[] = {
      "",           " ",          "\xEF\xBB\xBF{}", "[1,]",        "{\"a\":1,}",   "[1,,2]",
      "01",         "-01",        "+1",             ".5",          "1.",           "-.5",
      "1.e3",       "1e",         "1e+",            "0x1F",        "1_000",        "'a'",
      "['a']",      "{'a':1}",    "[1] [2]",        "[1]x",        "1 2",          "nan",
      "infinity",   "-NaN",       "+Infinity",      "Inf",         "NaNx",         "True",
      "nul",        "/*c*/1",     "[1]//c",         "[1 2]",       "{\"a\" 1}",    "{1:2}",
      "{\"a\"}",    "{\"a\":}",   "[",              "]",           "{",            "\"abc",
      "\"a\tb\"",   "\"a\nb\"",   "\"\\x41\"",      "\"\\u12G4\"", "\"\\u123\"",   "\"\\U0041\"",
      "\"\\\"",     "\f1",        "\v1",            "1\f",         "\xC2\xA0" "1", "\"\\'\"",
      "[\"a\"\x00]",
  };
  for (const char* text : cases) {
    json::ReadResult r = json::read(text);
    EXPECT_FALSE(r.ok()) << '"' << text << '"';
    // EXPECT_FALSE does not leave the loop, so the error is read only when there is one.
    if (!r.ok()) {
      EXPECT_EQ(r.error().kind, json::ReadErrorKind::Syntax) << text;
    }
  }
  // A raw control character inside a string, every one of them.
  for (char c = 1; c < 0x20; ++c)
    EXPECT_FALSE(json::read(std::string("\"") + c + "\"").ok()) << int(c);
  // The zero byte is tested apart from the loop, with an explicit length, since it would end an
  // ordinary literal.
  EXPECT_FALSE(json::read(std::string("\"\0\"", 3)).ok());
}

TEST(JsonReader, AcceptsTheFourWhitespaceCharactersAroundAnything) {
  Value v = must_read(" \t\r\n[ 1 ,\n\t2 , { \"a\" : true , \"b\"\r:\rnull } ]\n\r\t ");
  EXPECT_EQ(json::write(v, json::kCompact), "[1,2,{\"a\":true,\"b\":null}]");
  // A whole document may be a single scalar; no array or object is needed around it.
  for (const char* scalar : {"\"x\"", "42", "true", "false", "null", " 1.5 "})
    EXPECT_TRUE(json::read(scalar).ok()) << scalar;
}

// ---------------------------------------------------------------- strings

TEST(JsonReader, DecodesEscapesAndSurrogates) {
  struct Case {
    const char* text;
    std::string value;
  };
  const Case cases[] = {
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u0041\u00e9\u00E9")", "A\u00e9\u00e9"},
      {R"("\u0000")", std::string("\0", 1)},
      {R"("\ud83d\ude00")", "\U0001F600"},
      {R"("\uD834\uDD1E")", "\U0001D11E"},
      // Escaped surrogates without their partner stay as the code points.
      {R"("\ud800")", "\xED\xA0\x80"},
      {R"("\udfaa")", "\xED\xBE\xAA"},
      {R"("\ud800abc")", "\xED\xA0\x80" "abc"},
      {R"("\ud800\u0041")", "\xED\xA0\x80" "A"},
      {R"("\ud800\n")", "\xED\xA0\x80\n"},
      {R"("\ud800\ud800\ude00")", "\xED\xA0\x80\U00010200"},
      {R"("\udd1e\ud834")", "\xED\xB4\x9E\xED\xA0\xB4"},
      // Characters stand for themselves, U+2028, U+2029 and DEL included.
      {"\"\u00e9\u2028\u2029\x7F\U0001F600/\"", "\u00e9\u2028\u2029\x7F\U0001F600/"},
      {"\"\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(must_read(c.text).as_string(), c.value) << c.text;
  // Keys are decoded by the same rules as string values.
  EXPECT_EQ(must_read(R"({"\ud800": 0})").as_object().key_at(0), "\xED\xA0\x80");
}

TEST(JsonReader, LongStringsWithEscapesLateInThem) {
  // The long plain stretches before and between the escapes must all be kept when the decoded text
  // is put together.
  std::string body(1000, 'a');
  std::string text = "\"" + body + "\\n" + body + "\\u00e9\"";
  EXPECT_EQ(must_read(text).as_string(), body + "\n" + body + "\u00e9");
}

// ---------------------------------------------------------------- objects

TEST(JsonReader, RepeatedKeyTakesTheLastValueInTheFirstPlace) {
  EXPECT_EQ(compact(R"({"b": 1, "a": 2, "b": 3})"), R"({"b":3,"a":2})");
  // The later value replaces the earlier one whole; objects under the same key are not merged.
  EXPECT_EQ(compact(R"({"a": {"x": 1}, "a": [2]})"), R"({"a":[2]})");
  EXPECT_EQ(compact(R"([{"k": 1, "k": 2, "k": 3}])"), R"([{"k":3}])");
  // The same in an object large enough to be searched through its index.
  std::string text = "{";
  // Each entry ends with a comma, which the repeated keys added after the loop rely on.
  for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
  text += "\"k5\": \"again\", \"k99\": null}";
  Value v = must_read(text);
  const json::Object& o = v.as_object();
  // The two repeats add no entries. The size is asserted because the lines below access places up
  // to 99.
  ASSERT_EQ(o.size(), 100u);
  EXPECT_EQ(o.key_at(5), "k5");
  EXPECT_EQ(o.value_at(5), Value("again"));
  EXPECT_EQ(o.value_at(99), Value());
  // Replacing values must not shift the places of other keys.
  EXPECT_EQ(o.index_of("k42"), 42u);
  EXPECT_EQ(o.find("k100"), nullptr);
}

// ---------------------------------------------------------------- corpus

TEST(JsonReader, ConformanceCorpus) {
  const std::filesystem::path dir =
      std::filesystem::path(GLYPHWISE_CONFORMANCE_DIR) / "json" / "test_parsing";
  // Without this check a missing corpus would not be reported clearly.
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << "conformance corpus missing at " << dir;
  // Where the reader's own rules differ from the corpus's verdicts.
  const std::set<std::string> accepted_n = {
      "n_number_NaN.json", "n_number_infinity.json", "n_number_minus_infinity.json"};
  // Of the files either way: a byte-order mark, and UTF-16 (whose zero
  // bytes are control characters or stand outside any value), are refused;
  // the rest is read.
  const std::set<std::string> refused_i = {
      "i_structure_UTF-8_BOM_empty_object.json", "i_string_UTF-16LE_with_BOM.json",
      "i_string_utf16BE_no_BOM.json", "i_string_utf16LE_no_BOM.json"};
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Binary mode keeps line ends and control bytes as they are on every platform, which matters
    // because the verdict can depend on a single byte.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The reader gets text as the program holds it: bytes that are not
    // UTF-8 have been read as Latin-1.
    const std::string text = gw::codec::decode_utf8_or_latin1(bytes.str());
    const bool ok = json::read(text).ok();
    bool expected;
    // The first letter of the file name carries the corpus's verdict: y must be read, n must be
    // refused, and the rest may go either way. The two sets hold the exceptions, so
    // n_number_NaN.json is expected to be read.
    if (name[0] == 'y')
      expected = true;
    else if (name[0] == 'n')
      expected = accepted_n.count(name) > 0;
    else
      expected = refused_i.count(name) == 0;
    EXPECT_EQ(ok, expected) << name;
    ++files;
  }
  // Guards against a nearly empty directory, with which the loop would pass having checked little.
  EXPECT_GT(files, 300);
}

// ---------------------------------------------------------------- writer

TEST(JsonWriter, DoublesTakeTheShortestDigitsInTheirLayout) {
  struct Case {
    double value;
    const char* text;
  };
  // Values from 1e-4 up to but not including 1e16 are written positionally, all others except zero
  // with an exponent. So 0.0001 stays, 0.00009999 becomes 9.999e-05, and 1e16 becomes 1e+16. The
  // exponent has a sign and at least two digits, and a whole number keeps its ".0".
  const Case cases[] = {
      {100000.0, "100000.0"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00009999, "9.999e-05"},
      {1e-5, "1e-05"},
      {1.5e-7, "1.5e-07"},
      {1000000000000000.0, "1000000000000000.0"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e+16"},
      {1.2345678901234568e+17, "1.2345678901234568e+17"},
      {123456789012345680.0, "1.2345678901234568e+17"},
      {2.5, "2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {123.456, "123.456"},
      {1e22, "1e+22"},
      {1e100, "1e+100"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {5e-324, "5e-324"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {-2.5, "-2.5"},
      {-1.5e-7, "-1.5e-07"},
      {-1e16, "-1e+16"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::format_double(c.value), c.text);
    EXPECT_EQ(json::write(Value(c.value)), c.text);
  }
  // Every positional and scientific text reads back as the same double.
  for (int e = -330; e <= 310; ++e) {
    // The range runs past both ends on purpose: at the low end the products underflow to zero, at
    // the high end they overflow to infinity.
    for (double m : {1.0, 1.5, 9.999999999999998, 4.940656458412465}) {
      const double d = m * std::pow(10.0, e);
      const std::string text = json::format_double(d);
      json::ReadResult r = json::read(text);
      ASSERT_TRUE(r.ok()) << text;
      // For an overflowed value it is enough that its text can be read.
      if (std::isfinite(d)) {
        const bool scientific = text.find('e') != std::string::npos;
        const double magnitude = std::fabs(d);
        // Zero is excluded by name, since it is below 1e-4 but is written as 0.0.
        EXPECT_EQ(scientific, d != 0 && (magnitude < 1e-4 || magnitude >= 1e16)) << text;
        EXPECT_EQ(r.value().as_double(), d) << text;
        // Without a point, a whole number would be read back as an integer and lose its kind.
        if (!scientific) {
          EXPECT_NE(text.find('.'), std::string::npos) << text;
        }
      }
    }
  }
}

TEST(JsonWriter, PrettyLayoutFollowsTheSevenLineExample) {
  // Built in code and not read from text, so this layout test does not depend on the reader.
  Value v = json::Object{{"a", json::Array{1, json::Object{}}}, {"b", "x"}};
  EXPECT_EQ(json::write(v, json::kPretty4),
            "{\n"
            "    \"a\": [\n"
            "        1,\n"
            "        {}\n"
            "    ],\n"
            "    \"b\": \"x\"\n"
            "}");
  EXPECT_EQ(json::write(v, json::kPretty2), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": \"x\"\n}");
  EXPECT_EQ(json::write(v, json::kCompact), R"({"a":[1,{}],"b":"x"})");
}

TEST(JsonWriter, StylesOnTheEdgeCasesOfTheJsonOperations) {
  struct Case {
    const char* input;
    json::WriteOptions style;
    std::string output;
  };
  // Indentation and escaping are separate settings: both indented styles break lines, but kPretty2
  // escapes the accented letter and kPretty4 leaves it. Empty arrays and objects stay on one line
  // at any depth.
  const Case cases[] = {
      {R"({"b": 1, "a": 2, "b": 3})", json::kPretty4, "{\n    \"b\": 3,\n    \"a\": 2\n}"},
      {"[2.50, 1e5, -0]", json::kPretty4, "[\n    2.5,\n    100000.0,\n    0\n]"},
      {"NaN", json::kPretty4, "NaN"},
      {"\"x\"", json::kPretty4, "\"x\""},
      {"42", json::kPretty4, "42"},
      {"[]", json::kPretty4, "[]"},
      {" { } ", json::kPretty4, "{}"},
      {"[[], {}, [[]]]", json::kPretty4, "[\n    [],\n    {},\n    [\n        []\n    ]\n]"},
      {"{\"k\": \"\u00e9\U0001F600\"}", json::kCompact, R"({"k":"\u00e9\ud83d\ude00"})"},
      {"{\"k\": \"\u00e9\U0001F600\"}", json::kPretty4, "{\n    \"k\": \"\u00e9\U0001F600\"\n}"},
      {"[\"\u00e9\"]", json::kPretty2, "[\n  \"\\u00e9\"\n]"},
      {"[1, 2]", json::kCompact, "[1,2]"},
      {R"({"a" : [ 1 , { "b" : null } ] })", json::kCompact, R"({"a":[1,{"b":null}]})"},
  };
  for (const Case& c : cases) EXPECT_EQ(json::write(must_read(c.input), c.style), c.output) << c.input;
  // No line ends with a space, and the text has no final line end.
  std::string deep = pretty(R"({"a": [1, {"b": [true, false, null]}], "c": {}})");
  EXPECT_EQ(deep.find(" \n"), std::string::npos);
  EXPECT_NE(deep.back(), '\n');
}

TEST(JsonWriter, EscapesStrings) {
  struct Case {
    std::string value;
    std::string plain;    // characters from U+007F up as themselves
    std::string escaped;  // and escaped
  };
  // Control characters are escaped in both columns; from U+007F up the two differ. The slash is
  // never escaped. U+10FFFF less 0x10000 is 0xFFFFF, all twenty bits set, which gives the highest
  // pair, dbff and dfff. A lone surrogate can be written too, as its own escape.
  const Case cases[] = {
      {"a\"b\\c/d", R"("a\"b\\c/d")", R"("a\"b\\c/d")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
      {std::string("\0\x01\x1F", 3), R"("\u0000\u0001\u001f")", R"("\u0000\u0001\u001f")"},
      {"\x7F", "\"\x7F\"", R"("\u007f")"},
      {"\u00e9", "\"\u00e9\"", R"("\u00e9")"},
      {"\u0080\u07FF\u0800\uFFFF", "\"\u0080\u07FF\u0800\uFFFF\"", R"("\u0080\u07ff\u0800\uffff")"},
      {"\u2028\u2029", "\"\u2028\u2029\"", R"("\u2028\u2029")"},
      {"\U0001F600", "\"\U0001F600\"", R"("\ud83d\ude00")"},
      {"\U00010000\U0010FFFF", "\"\U00010000\U0010FFFF\"", R"("\ud800\udc00\udbff\udfff")"},
      {"\xED\xA0\x80", "\"\xED\xA0\x80\"", R"("\ud800")"},
      {"abcdefghijklmnop\u00e9qrstuvwxyz\"", "\"abcdefghijklmnop\u00e9qrstuvwxyz\\\"\"",
       R"("abcdefghijklmnop\u00e9qrstuvwxyz\"")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::write(Value(c.value), json::kPretty4), c.plain);
    EXPECT_EQ(json::write(Value(c.value), json::kCompact), c.escaped);
    // Keys must go through the same escaping as values.
    EXPECT_EQ(json::write(json::Object{{c.value, 1}}, json::kCompact), "{" + c.escaped + ":1}");
    // And back.
    EXPECT_EQ(must_read(c.escaped).as_string(), c.value);
    // Either form reads back to the same bytes, so the choice of style loses nothing.
    EXPECT_EQ(must_read(c.plain).as_string(), c.value);
  }
}

TEST(JsonWriter, IntegersOfAnySizeUpTo4300Digits) {
  const gw::Integer big("-123456789012345678901234567890123456789");
  EXPECT_EQ(json::write(json::Array{big, 0, -1, std::numeric_limits<long long>::min()},
                        json::kCompact),
            "[-123456789012345678901234567890123456789,0,-1,-9223372036854775808]");
  // The largest unsigned value is 2^64 - 1; passing it through a signed type would turn it into
  // -1.
  EXPECT_EQ(json::write(Value(std::numeric_limits<unsigned long long>::max())),
            "18446744073709551615");
  gw::Integer limit;
  // Ten to the power 4300 is a 1 with 4300 zeros, the smallest number over the limit. One less is
  // 4300 nines, the largest within it.
  mpz_ui_pow_ui(limit.get_mpz_t(), 10, 4300);  // 4301 digits
  // In GMP's C++ interface limit - 1 is an expression object, so it is made an Integer before it
  // goes into a Value.
  EXPECT_EQ(json::write(Value(gw::Integer(limit - 1))), std::string(4300, '9'));
  // The number comes second in the array, so the exception must also get out once part of the text
  // has been produced.
  EXPECT_THROW(json::write(json::Array{1, limit}), gw::DigitLimitExceeded);
}

// ---------------------------------------------------------------- depth

TEST(JsonDepth, DeepNestingIsReadWrittenCopiedAndFreedWithoutRecursion) {
  const std::size_t depth = 300'000;
  const std::string text = nested_arrays(depth);
  Value v = must_read(text);
  EXPECT_EQ(json::write(v, json::kCompact), text);
  // Copying, comparing and freeing each have to walk the full depth, so each would need its own
  // protection from recursion.
  Value copy = v;
  EXPECT_TRUE(copy == v);
  // Frees the whole copy here, while the original is still alive.
  copy = Value();
  std::string objects;
  // Objects are tried separately from arrays, because every level also carries a key.
  for (std::size_t i = 0; i < 200'000; ++i) objects += "{\"a\":";
  objects += "1" + std::string(200'000, '}');
  Value o = must_read(objects);
  EXPECT_EQ(json::write(o, json::kCompact), objects);
  // Unclosed, as in the corpus's 100000 opening brackets.
  EXPECT_FALSE(json::read(std::string(depth, '[')).ok());
}

TEST(JsonDepth, IndentedTextTooLargeToHoldIsAFailure) {
  // Indentation grows with the square of the depth: 100000 levels would
  // need about 40 GB.
  Value v = must_read(nested_arrays(100'000));
  // A bracket at level d has 4·d spaces before it, once opening and once closing, so the total is
  // about 2 · 4 · 100000² / 2 = 4·10^10 bytes. It has to surface as gw::Failure; an exception of
  // an unrelated type fails the test.
  EXPECT_THROW(json::write(v, json::kPretty4), gw::Failure);
  // A depth that fits is written.
  std::string expected = "[";
  // Levels 1 to 999 each open on a line of their own. The innermost array is empty, so its bracket
  // closes directly after it, and the closing lines therefore start at level 998.
  for (int d = 1; d < 1000; ++d) expected += "\n" + std::string(2 * d, ' ') + "[";
  expected += "]";
  for (int d = 998; d >= 0; --d) expected += "\n" + std::string(2 * d, ' ') + "]";
  EXPECT_EQ(json::write(must_read(nested_arrays(1000)), json::kPretty2), expected);
}

// ---------------------------------------------------------------- values

TEST(JsonValue, ObjectsKeepInsertionOrderAndPlaces) {
  json::Object o;
  o.set("theme", "dark");
  o.set("size", 12);
  // Indexing with an unknown key adds it at the end, ready to be assigned.
  o["new"] = true;
  // Setting an existing key changes its value but not its place, so the size stays 3 and "theme"
  // stays first.
  o.set("theme", "light");
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o.key_at(0), "theme");
  EXPECT_EQ(*o.find("theme"), Value("light"));
  EXPECT_EQ(o.key_at(2), "new");
  EXPECT_TRUE(o.contains("size"));
  EXPECT_FALSE(o.contains("Size"));
  json::Object copy = o;
  EXPECT_TRUE(copy == o);
  // The copy is independent: this change must not reach the original, as the last check confirms.
  copy.set("size", 13);
  EXPECT_FALSE(copy == o);
  EXPECT_EQ(*o.find("size"), Value(12));
}

TEST(JsonValue, TypesAndEquality) {
  EXPECT_TRUE(Value().is_null());
  EXPECT_TRUE(Value(nullptr).is_null());
  EXPECT_TRUE(Value(true).is_bool());
  EXPECT_TRUE(Value("s").is_string());
  EXPECT_TRUE(Value(1).is_integer());
  EXPECT_TRUE(Value(1.0).is_double());
  // Equality respects the kind of number, so an integer never equals a double of the same size.
  EXPECT_FALSE(Value(1) == Value(1.0));
  EXPECT_TRUE(Value(gw::Integer(5)) == Value(5));
  EXPECT_FALSE(Value(std::nan("")) == Value(std::nan("")));
  // Access as the wrong type throws; nothing is converted, not even a number to its text.
  EXPECT_THROW(Value(1).as_string(), json::TypeError);
  EXPECT_THROW(Value("x").as_object(), json::TypeError);
  Value a = json::Array{1, "two", json::Object{{"three", 3.0}}};
  Value b = a;
  EXPECT_TRUE(a == b);
  // Changes only the kind, from the double 3.0 to the integer 3, deep inside the copy. That alone
  // must make the two values unequal.
  b.as_array()[2].as_object().set("three", 3);
  EXPECT_FALSE(a == b);
  Value moved = std::move(b);
  // A moved-from value is required to be null, not merely in some unspecified state, so callers
  // may go on using it.
  EXPECT_TRUE(b.is_null());
  EXPECT_EQ(json::write(moved, json::kCompact), R"([1,"two",{"three":3}])");
}
