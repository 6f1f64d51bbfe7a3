/*
 * Checks the text encoders and decoders of gw::encoding, mostly through tables of Case rows.
 * Functions that can refuse their input run inside result_or_refusal, which turns a refusal into
 * its message, so good and bad rows share one comparison. The texts of kRoundTripTexts go through
 * encoder and decoder pairs and must come back unchanged. The last test reaches the operations by
 * name through gw::run_cycle and checks the status line as well. The tests share nothing but
 * constants, so their order doesn't matter.
 */
#include "core/operations/encoding.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/failure.hpp"
#include "core/text/text.hpp"
#include "refusal_support.hpp"

namespace {

using namespace gw::encoding;
using gw::test::result_or_refusal;

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kLoneSurrogate = "\xED\xA0\x80";  // U+D800, generalized form

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// For functions that can refuse, expected holds the refusal's message instead of a result. Both
// fields are std::string, not char pointers, so that a row can hold a NUL by giving its length.
struct Case {
  std::string input;
  std::string expected;
};

// Texts for the round trips: every script the corpus uses, control
// characters, NUL, astral characters, lengths that leave 0, 1 and 2 bytes.
const std::vector<std::string> kRoundTripTexts = {
    "a",
    "ab",
    "abc",
    "Hello, World!",
    std::string("nul\0byte", 8),
    "caf\xC3\xA9 na\xC3\xAFve stra\xC3\x9F" "e",
    "\xCE\x9F\xCE\xB4\xCF\x85\xCF\x83\xCF\x83\xCE\xB5\xCF\x8D\xCF\x82",
    "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
    "\xE6\xBC\xA2\xE5\xAD\x97 \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",
    "\xF0\x9F\x98\x80\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
    "\xEF\xBB\xBF" "bom first",
    "line\r\nnext\ttab %41 + = / ? & # ~",
    "\xF4\x8F\xBF\xBF \xEF\xBF\xBF \xC2\x80",
};

TEST(Base64Encode, GivesRfc4648VectorsAndExamples) {
  const std::vector<Case> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"Hello", "SGVsbG8="},
      {"\xC3\xA9", "w6k="},
      {"\xF0\x9F\x98\x80", "8J+YgA=="},
      {"\xFF\xFE" "?", "//4/"},  // not text, but the table reaches its last two entries
  };
  for (const auto& c : cases) EXPECT_EQ(base64_encode(c.input), c.expected) << c.input;
}

TEST(Base64Encode, WritesOneLineHoweverLong) {
  std::string encoded = base64_encode(std::string(3000, 'x'));
  EXPECT_EQ(encoded.size(), 4000u);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

TEST(Base64Encode, AgreesWithTheDefinitionAtEveryLengthAndByte) {
  // Encoded twelve bytes at a time where the processor can, the rest one
  // group at a time; every byte value in every position of a group.
  const auto by_definition = [](const std::string& bytes) {
    // A slow reference that works bit by bit. Bits already used are not cleared: they move up and
    // out of the 32-bit word, and the mask with 63 hides them. For "f" (0x66) the first six bits
    // give 25, "Z"; the two left over are shifted by four to 32, "g"; two "=" then fill the group,
    // giving "Zg==".
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::uint32_t bits = 0;
    int count = 0;
    for (unsigned char b : bytes) {
      bits = (bits << 8) | b;
      count += 8;
      while (count >= 6) out.push_back(alphabet[(bits >> (count -= 6)) & 63]);
    }
    if (count > 0) out.push_back(alphabet[(bits << (6 - count)) & 63]);
    while (out.size() % 4) out.push_back('=');
    return out;
  };
  std::string bytes;
  for (int k = 0; bytes.size() < 40000; ++k) {
    // 7 and 256 share no factor, so k * 7 % 256 passes through all 256 values before it repeats.
    const auto b = static_cast<unsigned char>(k * 7 % 256);
    if (b != 0xED) bytes.push_back(static_cast<char>(b));  // no lone surrogates
  }
  // Starts of 1 and 2 move the same bytes to another place in their group of three, and lengths up
  // to 100 leave each possible remainder at the end.
  for (std::size_t n = 0; n <= 100; ++n)
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{1000}})
      ASSERT_EQ(base64_encode(bytes.substr(at, n)), by_definition(bytes.substr(at, n))) << n << " at " << at;
  EXPECT_EQ(base64_encode(bytes), by_definition(bytes));
}

TEST(Base64Encode, RefusesLoneSurrogates) {
  EXPECT_EQ(result_or_refusal([] { return base64_encode("a" + kLoneSurrogate + "b"); }),
            "Error: Invalid input for base64 encoding");
  // U+DFFF, the top of the surrogate range; kLoneSurrogate is its bottom.
  EXPECT_EQ(result_or_refusal([] { return base64_encode("\xED\xBF\xBF"); }),
            "Error: Invalid input for base64 encoding");
  // U+D7FF and U+E000, on either side of the range, are ordinary.
  EXPECT_EQ(base64_encode("\xED\x9F\xBF"), "7Z+/");
  EXPECT_EQ(base64_encode("\xEE\x80\x80"), "7oCA");
}

// A row can fail in its groups or in the bytes they give, which must be UTF-8. "wK8=" is a proper
// group but gives C0 AF, an overlong slash, and "9JCAgA==" gives F4 90 80 80, which would be
// U+110000. "Zh==" passes: its twelve bits are 01100110 0001, of which the first eight make "f"
// and the last four are dropped.
TEST(Base64Decode, FollowsEveryRuleOfItsSteps) {
  const std::string invalid = "Error: Invalid base64 input";
  const std::vector<Case> cases = {
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYmFy", "foobar"},
      {"SGVs bG8=", "Hello"},
      {"SGVs\nbG8=", "Hello"},
      {"\tSG\r\nVs-bG_8=\n", "Hello"},
      {"Zm9v\xC3\xA9", "foo"},  // bytes of non-ASCII characters are skipped
      {"SGVsbG8", invalid},     // padding missing
      {"SGVsb", invalid},       // one data character too many
      {"Zg=", invalid},         // two data characters need two "="
      {"Z", invalid},
      {"/w==", invalid},        // FF alone is not UTF-8
      {"====", ""},
      {"!!!", ""},
      {"", ""},
      {"Zg= \n =", "f"},        // skipped bytes between the two "="
      {"=Zm9v", "foo"},         // "=" in an empty group is skipped
      {"Z=m9v", "foo"},         // ... and after one data character
      {"Zm=9v", "foo"},         // a single "=" after two, followed by data
      {"Zh==", "f"},            // leftover bits dropped unchecked
      {"Zm9=", "fo"},
      {"Zm9v===", "foo"},
      {"Zg==Zm8=", "ffo"},      // decoding goes on after a finished group
      {"Zm8=Zg==", "fof"},
      {"Zm8=Zg", invalid},      // ... and what follows must finish too
      {"77u/YQ==", "\xEF\xBB\xBF" "a"},  // a byte-order mark stays
      {"wK8=", invalid},        // overlong form
      {"7aCA", invalid},        // encoded surrogate
      {"9JCAgA==", invalid},    // above U+10FFFF
      {"8J+YgA==", "\xF0\x9F\x98\x80"},
      {"Zm9v" + kLoneSurrogate, invalid},
      {"AA==", std::string(1, '\0')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return base64_decode(c.input); }), c.expected) << c.input;
}

TEST(Base64, DecodeUndoesEncode) {
  for (const auto& text : kRoundTripTexts) {
    EXPECT_EQ(base64_decode(base64_encode(text)), text) << text;
    // Line breaks every 76 characters, as mail and `base64` write them, change nothing.
    std::string encoded = base64_encode(repeat(text, 40)), wrapped;
    // 76 is a multiple of four, so breaks fall between groups; substr cuts the last piece to what
    // is left, and that piece gets a line break too.
    for (std::size_t i = 0; i < encoded.size(); i += 76) wrapped += encoded.substr(i, 76) + "\n";
    EXPECT_EQ(base64_decode(wrapped), repeat(text, 40)) << text;
  }
}

// Each byte outside the kept set becomes its own escape in upper-case hex, so U+00E9 takes two and
// U+1F600 four. A space must become %20 and not "+", since url_decode leaves "+" as it is and the
// round trip would lose the space.
TEST(UrlEncode, KeepsUnreservedAndSlashAndEncodesTheRest) {
  const std::vector<Case> cases = {
      {"a b+c/d", "a%20b%2Bc/d"},
      {"AZaz09_.-~/", "AZaz09_.-~/"},
      {"?=&#:;@!$'()*,[]%", "%3F%3D%26%23%3A%3B%40%21%24%27%28%29%2A%2C%5B%5D%25"},
      {"\xC3\xA9", "%C3%A9"},
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
      {"\n\t\x7F", "%0A%09%7F"},
      {std::string("\0", 1), "%00"},
  };
  for (const auto& c : cases) EXPECT_EQ(url_encode(c.input), c.expected) << c.input;
}

TEST(UrlEncode, LoneSurrogateTakesTheFailurePath) {
  EXPECT_THROW(url_encode("ab" + kLoneSurrogate), gw::Failure);
  gw::CycleResult r = gw::run_cycle("URL Encode", {}, "ab" + kLoneSurrogate);
  EXPECT_TRUE(r.failed);
  // rfind with start position 0 can match nowhere but at the front, so a result of 0 means that
  // the string begins with the prefix.
  EXPECT_EQ(r.output.rfind("Error: ", 0), 0u) << r.output;
  EXPECT_EQ(r.status.rfind("Error processing text: ", 0), 0u) << r.status;
  EXPECT_NE(r.output.find("U+D800"), std::string::npos) << r.output;
}

// A "%" without two hex digits after it is copied, and the scan goes on with the very next
// character: in "%%41" the first "%" stays and "%41" becomes "A". A "+" is not turned into a
// space.
TEST(UrlDecode, DecodesEscapesAndLeavesTheRest) {
  const std::vector<Case> cases = {
      {"a+b%20c%zz", "a+b c%zz"},
      {"%4", "%4"},
      {"100%", "100%"},
      {"%%41", "%A"},
      {"%C3%A9", "\xC3\xA9"},
      {"%c3%a9", "\xC3\xA9"},
      {"%e2%82%AC", "\xE2\x82\xAC"},
      {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
      {"%00", std::string(1, '\0')},
      {"%\xC3\xA9", "%\xC3\xA9"},  // a "%" before a non-ASCII character stays
  };
  for (const auto& c : cases) EXPECT_EQ(url_decode(c.input), c.expected) << c.input;
}

// A broken sequence counts as one replacement for as far as it could still have become a
// character. In F1 80 80 E1 80 C2 the starts F1 80 80, E1 80 and C2 are each cut short, giving
// three. In E0 80 AF the 80 may not follow E0 at all, so the three bytes are replaced singly.
TEST(UrlDecode, PutsOneReplacementPerMaximalIllFormedSubpart) {
  const std::vector<Case> cases = {
      {"%e9", kFffd},
      {"%C3", kFffd},
      {"%E2%82", kFffd},
      {"%E2%82x", kFffd + "x"},
      {"%FF%FE", kFffd + kFffd},
      {"%C0%AF", kFffd + kFffd},
      {"%E0%80%AF", repeat(kFffd, 3)},
      {"%ED%A0%80", repeat(kFffd, 3)},
      {"%F0%80%80", repeat(kFffd, 3)},
      {"%F4%90%80%80", repeat(kFffd, 4)},
      {"%F1%80%80%E1%80%C2", repeat(kFffd, 3)},
      // The Unicode Standard's own example of the practice.
      {"a%F1%80%80%E1%80%C2b%80c%80%BFd",
       "a" + repeat(kFffd, 3) + "b" + kFffd + "c" + kFffd + kFffd + "d"},
      // A non-ASCII character ends the ASCII run: each side is decoded alone.
      {"%C3\xC3\xA9%A9", kFffd + "\xC3\xA9" + kFffd},
  };
  for (const auto& c : cases) EXPECT_EQ(url_decode(c.input), c.expected) << c.input;
}

// Raw surrogate bytes outside escapes pass through untouched, while the same bytes written as
// %ED%A0%80 turn into replacements.
TEST(UrlDecode, CopiesOtherCharactersAndTextsWithoutPercent) {
  EXPECT_EQ(url_decode("no escapes" + kLoneSurrogate), "no escapes" + kLoneSurrogate);
  EXPECT_EQ(url_decode("%41" + kLoneSurrogate + "%42"), "A" + kLoneSurrogate + "B");
}

TEST(UrlDecode, UndoesUrlEncode) {
  for (const auto& text : kRoundTripTexts) EXPECT_EQ(url_decode(url_encode(text)), text) << text;
}

TEST(Rot13Cipher, RotatesAsciiLettersOnly) {
  EXPECT_EQ(rot13_cipher("Hello, World! \xC3\xA4\xC3\xB6"), "Uryyb, Jbeyq! \xC3\xA4\xC3\xB6");
  EXPECT_EQ(rot13_cipher("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
            "NOPQRSTUVWXYZABCDEFGHIJKLMnopqrstuvwxyzabcdefghijklm");
  // Fullwidth A and Greek alpha are letters of other blocks: unchanged.
  EXPECT_EQ(rot13_cipher("\xEF\xBC\xA1\xCE\xB1 09"), "\xEF\xBC\xA1\xCE\xB1 09");
  for (const auto& text : kRoundTripTexts) EXPECT_EQ(rot13_cipher(rot13_cipher(text)), text);
  // Every byte at every place of a sixteen-byte block, the neighbours of
  // the letters ('@', '[', '`', '{') and bytes of characters past ASCII included.
  std::string all, expected;
  for (int round = 0; round < 17; ++round)  // 127 bytes a round: each at every offset
    for (int b = 1; b < 0x80; ++b) {
      const char c = static_cast<char>(b);
      all += c;
      // The case bit 0x20 is taken off, the letter turned and the bit put back: "n" (0x6E) becomes
      // "N", place 13, then (13 + 13) % 26 = 0 gives "A", and with the bit "a".
      expected += std::isalpha(b) ? static_cast<char>((b & 0x20) + 'A' + ((b & ~0x20) - 'A' + 13) % 26) : c;
    }
  all += "\u00c1\u00e1\u0100\U0001F600";
  expected += "\u00c1\u00e1\u0100\U0001F600";
  EXPECT_EQ(rot13_cipher(all), expected);
}

// Digits come from code points, not from UTF-8 bytes: U+00E9 gives the single group 11101001
// although it is stored as two bytes. Eight digits is a minimum, so characters from U+0100 on make
// longer groups.
TEST(TextToBinary, WritesEightDigitsOrAsManyAsNeeded) {
  const std::vector<Case> cases = {
      {"A \xC3\xA9", "01000001 00100000 11101001"},
      {"\n", "00001010"},
      {std::string("\0", 1), "00000000"},
      {"\xC3\xBF", "11111111"},
      {"\xC4\x80", "100000000"},
      {"\xE2\x82\xAC", "10000010101100"},           // U+20AC, 14 digits
      {"\xF0\x9F\x98\x80", "11111011000000000"},    // U+1F600, 17 digits
  };
  for (const auto& c : cases) EXPECT_EQ(text_to_binary(c.input), c.expected) << c.input;
}

// Spaces go before the digits are cut into eights, so the spacing of the input has no meaning.
// Each eight gives one character from U+0000 to U+00FF. An incomplete last group is dropped
// without an error, while a tab, a line break or a 2 refuses the whole input.
TEST(BinaryToText, ReadsGroupsOfEightAfterRemovingSpaces) {
  const std::string invalid = "Error: Invalid binary input";
  const std::vector<Case> cases = {
      {"010010000110100", "H"},  // the last seven digits are dropped
      {"0100 1000", "H"},
      {"01001000", "H"},
      {" 0 1 0 0 1 0 0 0 01101001 ", "Hi"},
      {"11000011 10101001", "\xC3\x83\xC2\xA9"},  // not UTF-8: two characters
      {"0101", ""},
      {"0100\n1000", invalid},
      {"0100\t1000", invalid},
      {"0100\r1000", invalid},
      {"01001000 2", invalid},
      {"0100\xC2\xA0" "1000", invalid},  // only U+0020 is removed
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return binary_to_text(c.input); }), c.expected) << c.input;
}

// U+0100 would be written with nine digits, which reading would split after the eighth, so the
// round trip stops at 255.
TEST(BinaryToText, UndoesTextToBinaryBelow256) {
  std::string all;
  for (char32_t c = 0; c < 256; ++c) gw::append_utf8(all, c);
  EXPECT_EQ(binary_to_text(text_to_binary(all)), all);
  EXPECT_EQ(binary_to_text(text_to_binary("caf\xC3\xA9\n")), "caf\xC3\xA9\n");
}

TEST(TextToAscii, WritesCodesAndMarksOthers) {
  EXPECT_EQ(text_to_ascii("a\xC3\xA9"), "97 Non-ASCII: 233");
  EXPECT_EQ(text_to_ascii(" \n\x7F"), "32 10 127");
  EXPECT_EQ(text_to_ascii("\xC2\x80\xF0\x9F\x98\x80"), "Non-ASCII: 128 Non-ASCII: 128512");
}

// A run of decimal digits is one code and what lies between runs separates them, the minus in
// "-65" and the point in "1.5" included. The first code above 127 ends the reading, and its
// message gives the value without leading zeros: "0200" is reported as 200.
TEST(AsciiToText, ReadsDigitRunsFromZeroTo127) {
  const std::vector<Case> cases = {
      {"72,105;33", "Hi!"},
      {"72 200 300", "Error: Invalid ASCII code 200"},
      {"-65", "A"},
      {"1.5", "\x01\x05"},
      {"0065", "A"},
      {"0200", "Error: Invalid ASCII code 200"},
      {"0 127", std::string("\0\x7F", 2)},
      {"128", "Error: Invalid ASCII code 128"},
      {"\xD9\xA7\xD9\xA2", "H"},              // 72 in Arabic-Indic digits
      {"\xEF\xBC\x97\xEF\xBC\x92 x 105", "Hi"},  // fullwidth 72
      {"\xC2\xB2", ""},                       // superscript two is no decimal digit
      {"no digits at all", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return ascii_to_text(c.input); }), c.expected) << c.input;
}

// A run of 4300 digits is still read, so 4298 zeros and "65" give "A"; with one zero more the run
// is refused for its length, though its value is the same.
TEST(AsciiToText, AppliesTheDecimalLimitToEachRun) {
  const auto ascii = [](const std::string& text) { return result_or_refusal([&] { return ascii_to_text(text); }); };
  EXPECT_EQ(ascii(std::string(4298, '0') + "65"), "A");
  EXPECT_EQ(ascii(std::string(4299, '0') + "65"), "Error: Invalid ASCII input");
  // 4300 digits, so the length passes and the value fails; the message repeats the whole number.
  std::string big = "9" + std::string(4299, '0');
  EXPECT_EQ(ascii("72 " + big), "Error: Invalid ASCII code " + big);
  // The first bad run decides.
  EXPECT_EQ(ascii("200 " + std::string(4301, '1')), "Error: Invalid ASCII code 200");
  EXPECT_EQ(ascii(std::string(4301, '1') + " 200"), "Error: Invalid ASCII input");
}

TEST(TextToUnicode, WritesAtLeastFourUpperCaseDigits) {
  EXPECT_EQ(text_to_unicode("A\xF0\x9F\x98\x80"), "U+0041 U+1F600");
  EXPECT_EQ(text_to_unicode(" \n\xC3\xA9"), "U+0020 U+000A U+00E9");
  EXPECT_EQ(text_to_unicode("\xEF\xBF\xBF\xF4\x8F\xBF\xBF"), "U+FFFF U+10FFFF");
  EXPECT_EQ(text_to_unicode(kLoneSurrogate), "U+D800");
}

TEST(UnicodeToText, ChoosesOneNotationInOrder) {
  const std::string invalid = "Error: Invalid Unicode input";
  const std::vector<Case> cases = {
      {"\\u00481", "H"},
      {"72 105", "Hi"},
      {"U+110000", invalid},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF"},
      {"U+", ""},
      {"no digits", ""},
      {"U+48U+69", "Hi"},
      {"U+0048 U+0069", "Hi"},
      {"U+00000000000048", "H"},          // no length limit
      {"U+e9 U+E9", "\xC3\xA9\xC3\xA9"},
      {"U+zz U+41", "A"},
      {"U+48 \\u0069 105", "H"},          // only the first notation counts
      {"\\u0048 105", "H"},
      {"\\u004", ""},
      {"\\u004G \\u0041", "A"},
      {"\\u00e9\\u00E9", "\xC3\xA9\xC3\xA9"},
      {"u+0048", "0"},                    // case-sensitive: decimal 48
      {"\\U00000048", "0"},               // none of the three: decimal runs
      {"1114111", "\xF4\x8F\xBF\xBF"},
      {"1114112", invalid},
      {"72 1114112 105", invalid},
      {"\xD9\xA7\xD9\xA2", "H"},
      {"U+D800", kLoneSurrogate},
      {"\\udfff", "\xED\xBF\xBF"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(result_or_refusal([&] { return unicode_to_text(c.input); }), c.expected) << c.input;
}

TEST(UnicodeToText, AppliesTheDecimalLimitToEachRun) {
  EXPECT_EQ(unicode_to_text(std::string(4298, '0') + "72"), "H");
  EXPECT_EQ(result_or_refusal([] { return unicode_to_text(std::string(4299, '0') + "72"); }),
            "Error: Invalid Unicode input");
}

// text_to_unicode writes characters with "U+", so digits inside a text can't be mistaken for
// decimal codes on the way back.
TEST(UnicodeToText, UndoesTextToUnicode) {
  for (const auto& text : kRoundTripTexts)
    EXPECT_EQ(unicode_to_text(text_to_unicode(text)), text) << text;
}

TEST(Utf8Replacing, KeepsWellFormedBytes) {
  for (const auto& text : kRoundTripTexts) {
    std::string out;
    append_utf8_replacing_errors(out, text);
    EXPECT_EQ(out, text);
  }
}

// Each pair holds an operation's name and one Case. The status must repeat the name, which ties
// the output to the operation asked for.
TEST(EncodingCategory, EveryEntryRunsThroughTheCycle) {
  const std::vector<std::pair<std::string, Case>> cases = {
      {"Base64 Encode", {"Hello", "SGVsbG8="}},
      {"Base64 Decode", {"SGVsbG8=", "Hello"}},
      {"URL Encode", {"a b", "a%20b"}},
      {"URL Decode", {"a%20b", "a b"}},
      {"ROT13 Cipher", {"Hello", "Uryyb"}},
      {"Text to Binary", {"A", "01000001"}},
      {"Binary to Text", {"01000001", "A"}},
      {"Decimal to Hex", {"255", "0xff"}},
      {"Hex to Decimal", {"ff", "255"}},
      {"Decimal to Octal", {"8", "0o10"}},
      {"Octal to Decimal", {"17", "15"}},
      {"Text to ASCII", {"A", "65"}},
      {"ASCII to Text", {"65", "A"}},
      {"Text to Unicode", {"A", "U+0041"}},
      {"Unicode to Text", {"U+41", "A"}},
  };
  for (const auto& [name, c] : cases) {
    gw::CycleResult r = gw::run_cycle(name, {}, c.input);
    EXPECT_EQ(r.output, c.expected) << name;
    EXPECT_EQ(r.status, "Operation '" + name + "' completed successfully");
  }
}

}  // namespace
