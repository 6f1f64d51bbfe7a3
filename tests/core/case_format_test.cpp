/*
 * Checks case conversion, HTML escaping and unescaping, and the duplicate line report, mostly from
 * tables of input and expected text. Two checks go further: conversion is compared with
 * gw::unicode for all code points but surrogates, and unescaping with a conformance corpus read
 * from disk. Some tests also go through gw::run_cycle, which finds an operation by its display
 * name and turns a thrown failure into a failed result. The literals hold non-ASCII text, so
 * source and execution character sets must both be UTF-8.
 */
#include "core/operations/case_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/formats/html_entities.hpp"
#include "core/formats/integer.hpp"
#include "core/formats/json.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace {

using namespace gw::case_format;

// Owns its strings because some rows are built at run time, such as a name of 32 repeated letters.
struct Case {
  std::string input;
  std::string expected;
};

// A mismatch does not stop the loop, so one run reports all wrong rows. The quotation marks make
// leading and trailing whitespace visible in the message.
void expect_cases(std::string_view case_type, const std::vector<Case>& cases) {
  for (const auto& c : cases)
    EXPECT_EQ(convert_case(c.input, case_type), c.expected) << case_type << " of «" << c.input << "»";
}

TEST(ConvertCase, Uppercase) {
  // Full mappings apply, so the text may grow: ß becomes two letters. Bytes that encode a lone
  // surrogate are copied as they are, and conversion goes on after them.
  expect_cases("upper", {
      {"straße", "STRASSE"},
      {"hello, world 123\n", "HELLO, WORLD 123\n"},
      {"ŉ ﬁ ǆ", "ʼN FI Ǆ"},
      {"ΐ", "\u0399\u0308\u0301"},      // one character to three
      {"привет мир", "ПРИВЕТ МИР"},
      {"漢字 😀 𐐨", "漢字 😀 𐐀"},       // astral lower-case letter (Deseret)
      {"ı i", "I I"},                    // no Turkish rule
      {"ǅ", "Ǆ"},
      {"ⓐ ͅ", "Ⓐ Ι"},                    // Other_Lowercase letters have mappings too
      {"\xED\xA0\x80x", "\xED\xA0\x80X"},  // lone surrogate passes through
  });
}

TEST(ConvertCase, LowercaseWithFinalSigma) {
  // A capital sigma becomes ς when a cased letter comes before it and none comes after, looking
  // past apostrophes and combining marks in both directions. In "ΑΣ'Α" the search skips the
  // apostrophe, finds Α and so gives σ. A digit ends the search without counting as a letter.
  expect_cases("lower", {
      {"ΟΔΟΣ ΟΔΟΣ", "οδος οδος"},
      {"ΣΑΣ", "σας"},
      {"Σ", "σ"},                  // nothing cased before it
      {"ΑΣ'", "ας'"},              // an apostrophe after it is skipped
      {"ΑΣ'Α", "ασ'α"},            // ... so the letter after it counts
      {"Α'Σ", "α'ς"},              // and before it
      {"Α\u0301Σ", "α\u0301ς"},    // as is a combining mark
      {"ΑΣ1", "ας1"},              // a digit is not cased
      {"1Σ", "1σ"},
      {"ΑΣΑ", "ασα"},
      {"İ", "i\u0307"},            // length grows
      {"I", "i"},                  // no Turkish dotless i
      {"HELLO World", "hello world"},
      {"ǅ Ǆ", "ǆ ǆ"},
  });
}

TEST(ConvertCase, TitleCase) {
  // A letter starts a word whenever the character before it is not cased, with no notion of real
  // words: the apostrophe in "don't" and the digit in "1st" both cause a capital. The first letter
  // takes its title-case form, so ǆ becomes ǅ and ß becomes Ss, and later letters are lowered.
  expect_cases("title", {
      {"don't stop at the 1st", "Don'T Stop At The 1St"},
      {"ǆemal, ß", "ǅemal, Ss"},
      {"ﬁsh ŉ", "Fish ʼN"},
      {"hello-world foo_bar", "Hello-World Foo_Bar"},
      {"e\u0301lan", "E\u0301Lan"},
      {"mIxEd CaSe McDonald", "Mixed Case Mcdonald"},
      {"ΟΔΟΣ ΟΔΟΣ", "Οδος Οδος"},
      {"ªb", "ªb"},                   // ª is cased, so b continues the word
      {"漢a", "漢A"},                 // a letter without case starts a new word
      {"  leading\nnew line", "  Leading\nNew Line"},
  });
}

TEST(ConvertCase, SentenceCase) {
  // Each sentence has its first character raised and the rest lowered as a separate text. That is
  // why "ΑΣ" ends in σ: once Α is split off, the sigma has no cased letter before it. A full stop
  // inside an abbreviation ends a sentence too, so "e.g. this" gives three capitals.
  expect_cases("sentence", {
      {"hello WORLD. HOW are YOU?! fine", "Hello world. How are you?! Fine"},
      {"...start", "...Start"},
      {"ßtraße.", "SStraße."},
      {"ǆemal. x", "Ǆemal. X"},           // upper-case mapping, not title-case
      {"ΑΣ", "Ασ"},                       // the rest is a text of its own
      {"e.g. this", "E.G. This"},
      {"I think I am. Proper Names too", "I think i am. Proper names too"},
      // Whitespace stays where it was, line breaks after a full stop included.
      {"hello. world", "Hello. World"},
      {"one.\ntwo.\n", "One.\nTwo.\n"},
      {"  lead and trail  ", "  Lead and trail  "},
      {". .", ". ."},
      {"\t", "\t"},
      {"a,b;c", "A,b;c"},                 // only . ! ? end a sentence
  });
}

TEST(ConvertCase, UnknownCaseTypeAndDefault) {
  // A type that names no conversion returns the text unchanged instead of failing.
  EXPECT_EQ(convert_case("MiXed", "swap"), "MiXed");
  EXPECT_EQ(convert_case("MiXed", ""), "MiXed");
  EXPECT_EQ(convert_case("MiXed"), "MIXED");
}

// The per-block cache must give exactly what the Unicode services give, for
// every code point.
TEST(ConvertCase, AgreesWithUnicodeServicesOnEveryCodePoint) {
  // Working in blocks of 4096 code points keeps the strings short and lets a failure name the
  // block it came from.
  for (char32_t block = 0; block < 0x110000; block += 0x1000) {
    std::string text, spaced, spaced_title = "";
    for (char32_t c = block; c < block + 0x1000; ++c) {
      // Surrogates are not characters and have no valid UTF-8 form.
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      gw::append_utf8(text, c);
      // The space makes each character start a word, so the expected text is just its own title
      // mapping. Without it, a letter after a cased one would be lowered.
      spaced.push_back(' ');
      gw::append_utf8(spaced, c);
      spaced_title.push_back(' ');
      gw::unicode::append_title(spaced_title, c);
    }
    ASSERT_EQ(convert_case(text, "upper"), gw::unicode::to_upper(text)) << std::hex << static_cast<unsigned>(block);
    // Lowering depends on neighbours because of the final sigma, so the whole block is passed to
    // both sides rather than compared character by character.
    ASSERT_EQ(convert_case(text, "lower"), gw::unicode::to_lower(text)) << std::hex << static_cast<unsigned>(block);
    ASSERT_EQ(convert_case(spaced, "title"), spaced_title) << std::hex << static_cast<unsigned>(block);
  }
}

TEST(HtmlEscape, ReplacesTheFiveCharacters) {
  // The text is escaped in one pass, so the ampersand of an inserted "&lt;" is not escaped again,
  // while one already in the input is: "&amp;" becomes "&amp;amp;".
  const std::vector<Case> cases = {
      {"<a href=\"x\">Tom's</a>", "&lt;a href=&quot;x&quot;&gt;Tom&#x27;s&lt;/a&gt;"},
      {"&amp;", "&amp;amp;"},
      {"a & b", "a &amp; b"},
      {"café ☕ plain", "café ☕ plain"},
      {"'\"<>&", "&#x27;&quot;&lt;&gt;&amp;"},
  };
  for (const auto& c : cases) EXPECT_EQ(html_escape(c.input), c.expected) << c.input;
}

TEST(HtmlUnescape, NumericReferences) {
  // The semicolon is optional and digits end at the first character that cannot be one, so "&#65x"
  // gives "Ax". Zero, surrogates and values above 0x10FFFF give U+FFFD, however long the number
  // is. Values 0x80 to 0x9F are read as Windows-1252 where it assigns a character, so 128 gives €.
  // Most control characters and noncharacters vanish: the third row leaves only its two spaces.
  const std::vector<Case> cases = {
      {"&lt;b&gt; &#65;&#x41;&#X41; &#65", "<b> AAA A"},
      {"&#0; &#128; &#x110000; &#xD800;", "\uFFFD € \uFFFD \uFFFD"},
      {"&#1; &#x7F; &#xFFFF;", "  "},
      {"&#x80;&#x96;&#x9F;&#x81;&#x8D;&#x8F;&#x90;&#x9D;",
       "€–Ÿ\u0081\u008D\u008F\u0090\u009D"},
      {"&#13;&#9;&#10;&#12;", "\r\t\n\f"},
      {"&#11;&#x0E;&#x1F;&#xFDD0;&#xFDEF;&#x1FFFE;&#x10FFFF;", ""},
      {"&#xFDCF;&#xFDF0;&#x10FFFD;", "\uFDCF\uFDF0\U0010FFFD"},
      {"&#x1F600;&#128512;", "😀😀"},
      {"&#00000000065;", "A"},
      {"&#99999999999999999999;", "\uFFFD"},
      {"&#x0000000000000000041;", "A"},
      {"&#xFFFFFFFFFFFFFFFFFFFFFF;", "\uFFFD"},
      {"&#65x &#x41g", "Ax Ag"},
      {"&#; &#x; &#X; &#xg; &# 1", "&#; &#x; &#X; &#xg; &# 1"},
      {"&&#65;", "&A"},
  };
  for (const auto& c : cases) EXPECT_EQ(html_unescape(c.input), c.expected) << c.input;
}

TEST(HtmlUnescape, NamedReferences) {
  // Names are case-sensitive, and the longest known name at the start wins. "&notin;" is known
  // only with its semicolon, so "&notin" falls back to "not" and leaves "in" behind it. Output is
  // not scanned again, so "&amp;amp;" is unescaped once, to "&amp;".
  const std::vector<Case> cases = {
      {"&nbsp;", "\u00A0"},
      {"&AMP; &Amp;", "& &Amp;"},
      {"&notit;", "¬it;"},
      {"&copy2020", "©2020"},
      {"&ampx;", "&x;"},
      {"&notin; &notin", "∉ ¬in"},
      {"&nosuchname; &zz", "&nosuchname; &zz"},
      {"& amp; and &; and &#;", "& amp; and &; and &#;"},
      {"last &", "last &"},
      {"&NotEqualTilde;", "\u2242\u0338"},
      {"&CounterClockwiseContourIntegral;", "∳"},
      {"&lt&gt&amp", "<>&"},
      {"&amp&lt;", "&<"},
      {"&ltx", "<x"},
      {"&l", "&l"},              // a one-letter prefix never matches
      {"&amp;amp;", "&amp;"},    // references never overlap
      {"&amp\n", "&\n"},
      // The name stops after 32 characters, so the text after it is never
      // looked at.
      {"&" + std::string(32, 'a') + ";", "&" + std::string(32, 'a') + ";"},
      {"&amp" + std::string(40, 'x'), "&" + std::string(40, 'x')},
      {"&éacute;", "&éacute;"},
  };
  for (const auto& c : cases) EXPECT_EQ(html_unescape(c.input), c.expected) << c.input;
}

TEST(HtmlUnescape, TextWithoutAmpersandIsUnchanged) {
  EXPECT_EQ(html_unescape("plain <b> text; #x41"), "plain <b> text; #x41");
}

TEST(HtmlUnescape, DigitLimit) {
  // The two digits of 65 count as well: 4298 zeros make 4300 digits, which is accepted, and one
  // more zero is refused. Leading zeros count although they do not change the value.
  const std::string at_limit = "&#" + std::string(4298, '0') + "65;";
  EXPECT_EQ(html_unescape(at_limit), "A");
  const std::string over = "&#" + std::string(4299, '0') + "65;";
  EXPECT_THROW(html_unescape(over), gw::DigitLimitExceeded);
  // Hexadecimal references have no such limit.
  EXPECT_EQ(html_unescape("&#x" + std::string(10000, '0') + "41;"), "A");
  // Through the cycle the failure becomes its failure result.
  auto r = gw::run_cycle("HTML Unescape", {}, over);
  EXPECT_TRUE(r.failed);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(r.output.rfind("Error: ", 0), 0u);
}

TEST(HtmlEntities, TableHas2231NamesAnd106Legacy) {
  const auto table = gw::html::named_references();
  EXPECT_EQ(table.size(), 2231u);
  std::size_t legacy = 0;
  for (const auto& r : table) {
    // A name stored without its semicolon is a legacy one, which may be written without it in
    // text.
    if (r.name.back() != ';') {
      ++legacy;
      // Each legacy name needs a twin with a semicolon that yields the same characters, or "&amp"
      // and "&amp;" could decode differently.
      auto with = std::string(r.name) + ";";
      auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.name == with; });
      ASSERT_NE(it, table.end()) << r.name;
      EXPECT_EQ(it->first, r.first);
      EXPECT_EQ(it->second, r.second);
    }
  }
  EXPECT_EQ(legacy, 106u);
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                             [](const auto& a, const auto& b) { return a.name < b.name; }));
  // The length includes the semicolon: "CounterClockwiseContourIntegral;" has 31 letters and one
  // more character.
  EXPECT_EQ(gw::html::longest_reference_name(), 32u);
}

// html5lib's character-reference tests, in text content. Where they keep a
// control character or noncharacter given by number, the operation drops it.
bool dropped_by_number(char32_t c) {
  // The mask catches the last two code points of every plane: 0x1FFFE & 0xFFFE is 0xFFFE. Tab,
  // line feed, form feed and carriage return fall in the gaps between the ranges and are kept.
  // Zero is left out because it decodes to U+FFFD.
  return (c >= 0x01 && c <= 0x08) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string,
// not an exception.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(HtmlUnescape, Html5libCharacterReferenceTests) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(GLYPHWISE_CONFORMANCE_DIR) / "html" / "tokenizer";
  // A missing corpus fails the test here rather than letting it pass with nothing compared.
  ASSERT_TRUE(fs::is_directory(dir)) << "conformance corpus missing at " << dir;
  std::size_t checked = 0;
  for (const char* file : {"entities.test", "namedEntities.test", "numericEntities.test"}) {
    auto doc = gw::json::read(slurp(dir / file));
    ASSERT_TRUE(doc.ok()) << file;
    for (const auto& t : doc.value().as_object().find("tests")->as_array()) {
      const auto& obj = t.as_object();
      const std::string& input = obj.find("input")->as_string();
      // Tags, attribute values and the tokenizer's own CR handling are
      // outside text content.
      if (input.find('<') != std::string::npos || input.find('\r') != std::string::npos) continue;
      std::string expected;
      bool text_only = true;
      for (const auto& token : obj.find("output")->as_array()) {
        // A token is an array with its kind first and its text second. Text may be spread over
        // several tokens, so it is joined, while a token of another kind rules the whole case out.
        if (token.as_array()[0].as_string() != "Character") text_only = false;
        else expected += token.as_array()[1].as_string();
      }
      if (!text_only) continue;
      // Only references by number drop characters, so expectations for other inputs stay as the
      // corpus gives them.
      const bool numeric = input.find("&#") != std::string::npos;
      if (numeric) {
        std::string kept;
        for (std::size_t i = 0; i < expected.size();) {
          std::size_t at = i;
          // The call moves i past the character while at keeps its start, so i - at is its length
          // in bytes.
          char32_t c = gw::next_code_point(expected, i);
          // A droppable character that also stands literally in the input is kept, since the
          // operation removes only those written as numbers.
          if (!dropped_by_number(c) || input.find(expected.substr(at, i - at)) != std::string::npos)
            kept.append(expected, at, i - at);
        }
        expected = kept;
      }
      EXPECT_EQ(html_unescape(input), expected) << file << ": " << obj.find("description")->as_string();
      ++checked;
    }
  }
  // Guards against the filters above skipping nearly everything, which would otherwise look like
  // success.
  EXPECT_GT(checked, 4000u);
}

TEST(DuplicateLineDetector, WorkedExample) {
  // Positions count from 1 and include empty lines. Entries follow the first appearance of each
  // line, not its count or spelling: apple at 1, banana at 2, then the empty line at 4.
  EXPECT_EQ(detect_duplicate_lines("apple\nbanana\napple\n\nbanana\n\napple"),
            "Line 'apple' appears 3 times at positions: 1, 3, 7\n"
            "Line 'banana' appears 2 times at positions: 2, 5\n"
            "Line '' appears 2 times at positions: 4, 6");
}

TEST(DuplicateLineDetector, Cases) {
  // Lines are compared exactly, so case, a trailing space or a \r keeps them apart. A final
  // newline adds an empty line: "x\n" has two different lines, and "\n\n" has three equal ones.
  const std::vector<Case> cases = {
      {"one\ntwo\nthree", "No duplicate lines found"},
      {"Apple\napple", "No duplicate lines found"},
      {"a \na", "No duplicate lines found"},
      {"a\r\na\n", "No duplicate lines found"},
      {"x\n", "No duplicate lines found"},
      {"it's\nit's", "Line 'it's' appears 2 times at positions: 1, 2"},
      {"\n\n", "Line '' appears 3 times at positions: 1, 2, 3"},
      {"b\na\nb\na\nb", "Line 'b' appears 3 times at positions: 1, 3, 5\n"
                        "Line 'a' appears 2 times at positions: 2, 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(detect_duplicate_lines(c.input), c.expected) << c.input;
}

TEST(CaseMarkupCycle, EntriesRunTheirOperations) {
  struct Entry {
    std::string operation, input, expected;
  };
  const std::vector<Entry> entries = {
      {"Uppercase", "straße", "STRASSE"},
      {"Lowercase", "ΟΔΟΣ", "οδος"},
      {"Title Case", "a b", "A B"},
      {"Sentence Case", "a. b", "A. B"},
      {"HTML Escape", "<&>", "&lt;&amp;&gt;"},
      {"HTML Unescape", "&lt;&amp;&gt;", "<&>"},
      {"Duplicate Line Detector", "x\nx", "Line 'x' appears 2 times at positions: 1, 2"},
  };
  for (const auto& e : entries) {
    auto r = gw::run_cycle(e.operation, {}, e.input);
    EXPECT_EQ(r.output, e.expected) << e.operation;
    // The status repeats the operation's name, so the name in each row serves both as lookup key
    // and as expected text.
    EXPECT_EQ(r.status, "Operation '" + e.operation + "' completed successfully");
  }
}

}  // namespace
