// Reading a file in one encoding the reader names, with nothing else tried,
// and writing it back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/files/file_utils.hpp"
#include "core/operations/encoding.hpp"
#include "file_test_support.hpp"

namespace fu = gw::file_utils;
using gw::test::read_bytes;
using gw::test::ScratchDir;
using gw::test::write_bytes;
using Enc = fu::FileEncoding;

namespace {

// The second value says what happens to a byte that is not UTF-8: false gets the whole input
// refused, true puts U+FFFD in its place and counts it in the form's replaced.
constexpr fu::Decoding kUtf8{Enc::Utf8, false};
constexpr fu::Decoding kUtf8Replacing{Enc::Utf8, true};
constexpr fu::Decoding kLatin1{Enc::Latin1, false};
constexpr fu::Decoding kWindows1252{Enc::Windows1252, false};
constexpr fu::Decoding kUtf16Le{Enc::Utf16Le, false};
constexpr fu::Decoding kUtf16Be{Enc::Utf16Be, false};

// Built from numbers so that zero bytes stay in: a plain literal turned into a std::string would
// end at its first zero, and UTF-16 text is full of them.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// The same bytes go through the file reader and the in-memory decoder. Without a text the case is
// a refusal, and then only why is compared; bom and replaced count for accepted input alone.
struct DecodeCase {
  const char* name;
  std::string bytes;
  fu::Decoding decoding;
  // The text read (line ends translated), or nothing when the file is refused.
  std::optional<std::string> text;
  // The refusal's reason, after "Error reading file: PATH: ".
  std::string why = {};
  bool bom = false;
  std::uint64_t replaced = 0;
};

const DecodeCase kDecodeCases[] = {
    {"utf-8", "h\xC3\xA9\r\nx", kUtf8, "h\u00E9\nx"},
    {"utf-8 keeps its mark in the text", "\xEF\xBB\xBF" "a", kUtf8, "\uFEFF" "a", {}, true},
    {"utf-8 refuses a stray byte", "ab\n\xFF", kUtf8, std::nullopt, "byte 0xFF on line 2 (offset 3) is not UTF-8"},
    {"utf-8 refuses an encoded surrogate", "\xED\xA0\x80", kUtf8, std::nullopt,
     "byte 0xED on line 1 (offset 0) is not UTF-8"},
    {"utf-8 valid with replacing is untouched", "\xE2\x82\xAC", kUtf8Replacing, "\u20AC"},
    {"stray byte", "a\xFF" "b", kUtf8Replacing, "a\uFFFD" "b", {}, false, 1},
    {"cut-off sequence is one subpart", "\xE2\x82" "A", kUtf8Replacing, "\uFFFD" "A", {}, false, 1},
    {"cut off at the end", "A\xF0\x9F\x98", kUtf8Replacing, "A\uFFFD", {}, false, 1},
    {"encoded surrogate is three", "\xED\xA0\x80", kUtf8Replacing, "\uFFFD\uFFFD\uFFFD", {}, false, 3},
    {"overlong is two", "\xC0\xAF", kUtf8Replacing, "\uFFFD\uFFFD", {}, false, 2},
    {"above U+10FFFF is four", "\xF4\x90\x80\x80", kUtf8Replacing, "\uFFFD\uFFFD\uFFFD\uFFFD", {}, false, 4},
    {"a lead byte before a good character", "\xC3\xC3\xA9", kUtf8Replacing, "\uFFFD\u00E9", {}, false, 1},
    {"replacing keeps the mark", "\xEF\xBB\xBF\x80", kUtf8Replacing, "\uFEFF\uFFFD", {}, true, 1},
    {"latin-1 is every byte", "\x80\x9F\xE9\xFF", kLatin1, "\u0080\u009F\u00E9\u00FF"},
    {"latin-1 takes a utf-8 mark as three characters", "\xEF\xBB\xBF", kLatin1, "\u00EF\u00BB\u00BF"},
    {"windows-1252 letters and signs", "\x80\x82\x8A\x91\x92\x96\x99\x9F", kWindows1252,
     "\u20AC\u201A\u0160\u2018\u2019\u2013\u2122\u0178"},
    {"windows-1252 undefined bytes are C1 controls", "\x81\x8D\x8F\x90\x9D", kWindows1252,
     "\u0081\u008D\u008F\u0090\u009D"},
    {"windows-1252 above 0x9F is latin-1", "\xA0\xE9\xFF", kWindows1252, "\u00A0\u00E9\u00FF"},
    {"utf-16 le takes its mark off", bytes({0xFF, 0xFE, 'h', 0, 'i', 0}), kUtf16Le, "hi", {}, true},
    {"utf-16 le without a mark", bytes({'h', 0, '\r', 0, '\n', 0, 0xAC, 0x20}), kUtf16Le, "h\n\u20AC"},
    {"utf-16 be surrogate pair", bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), kUtf16Be, "\U0001F600", {}, true},
    {"utf-16 be keeps a mark of the other order", bytes({0xFF, 0xFE, 0, 'a'}), kUtf16Be, "\uFFFE" "a"},
    {"utf-16 empty", "", kUtf16Be, ""},
    {"utf-16 odd length", bytes({'h', 0, 'i'}), kUtf16Le, std::nullopt, "3 bytes, an odd number, can't be UTF-16 LE"},
    {"utf-16 mark and odd length", bytes({0xFE, 0xFF, 0}), kUtf16Be, std::nullopt,
     "3 bytes, an odd number, can't be UTF-16 BE"},
    {"utf-16 lone high surrogate", bytes({0, 'a', 0, '\n', 0xD8, 0x00, 0, 'b'}), kUtf16Be, std::nullopt,
     "the UTF-16 BE unit 0xD800 on line 2 (offset 4) is half a surrogate pair without its other half"},
    {"utf-16 high surrogate at the end", bytes({'a', 0, 0x3D, 0xD8}), kUtf16Le, std::nullopt,
     "the UTF-16 LE unit 0xD83D on line 1 (offset 2) is half a surrogate pair without its other half"},
    {"utf-16 lone low surrogate", bytes({0x00, 0xDC}), kUtf16Le, std::nullopt,
     "the UTF-16 LE unit 0xDC00 on line 1 (offset 0) is half a surrogate pair without its other half"},
    {"utf-16 pair in the wrong order", bytes({0xDE, 0x00, 0xD8, 0x3D}), kUtf16Be, std::nullopt,
     "the UTF-16 BE unit 0xDE00 on line 1 (offset 0) is half a surrogate pair without its other half"},
};

}  // namespace

// Each case is read from a file and decoded from memory, and both ways must agree on whether the
// bytes are taken, on the reason for a refusal and on the number of replacements.
TEST(ReadInEncoding, BytesToText) {
  ScratchDir dir;
  const std::string path = dir / "in.txt";
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(c.name);
    write_bytes(path, c.bytes);
    fu::TextForm form;
    form.lf = 99;  // a refusal leaves the form as it was
    const fu::Result r = fu::read_text_file(path, c.decoding, form);
    std::string why;
    fu::TextForm in_memory;
    // The decoded text itself is not compared with the case's, because decode_text keeps CR LF and
    // lone CR where read_text_file turns them into LF.
    const std::optional<std::string> decoded = fu::decode_text(c.bytes, c.decoding, in_memory, why);
    // A refused case ends inside this block: it has no text, and reading c.text further down would
    // be undefined.
    if (!c.text) {
      EXPECT_FALSE(r.success);
      EXPECT_EQ(r.text, "Error reading file: " + path + ": " + c.why);
      EXPECT_EQ(form.lf, 99u);
      EXPECT_FALSE(decoded.has_value());
      EXPECT_EQ(why, c.why);
      continue;
    }
    ASSERT_TRUE(r.success) << r.text;
    EXPECT_EQ(r.text, *c.text);
    EXPECT_EQ(form.encoding, c.decoding.encoding);
    EXPECT_EQ(form.bom, c.bom);
    EXPECT_EQ(form.replaced, c.replaced);
    // A bad byte replaced under a named encoding shows in replaced only; not_utf8 is for the
    // reader that falls back to Latin-1.
    EXPECT_FALSE(form.not_utf8.has_value());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(in_memory.replaced, c.replaced);
  }
}

// The file reader's U+FFFD are those of the UTF-8 decoder of the encoding
// operations: one rule for a bad byte wherever it is met.
TEST(ReadInEncoding, ReplacingAgreesWithTheEncodingOperations) {
  // The samples sit on the edges of UTF-8: F4 8F BF BF is U+10FFFF, the last character there is,
  // and ED 9F BF is U+D7FF, the last before the surrogates. The long one has its stray C3 at
  // offset 1048576, the first byte after a MiB.
  const std::string samples[] = {
      "\xFF\xFE\xFD", "\xE0\x80\x80", "\xE0\xA0", "\xF0\x80\x80\x80", "\xF4\x8F\xBF\xBF\xF4\x90",
      "a\xC2" "b\xE2\x82" "c\xF0\x9F\x98" "d", "\xED\x9F\xBF\xED\xA0\x80", "\x80\x80\xC3\xA9\xBF",
      std::string(1 << 20, 'x') + "\xC3" + std::string(1 << 20, 'y') + "\xE2\x82\xAC",
  };
  for (const std::string& s : samples) {
    std::string expected;
    // This appends to its first argument, so expected has to start empty for each sample.
    gw::encoding::append_utf8_replacing_errors(expected, s);
    fu::TextForm form;
    std::string why;
    const std::optional<std::string> decoded = fu::decode_text(s, kUtf8Replacing, form, why);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, expected) << s.size();
  }
}

// Files are decoded a MiB at a time: a surrogate pair across the mark
// stays one character, and a lone surrogate past it is told at its own
// offset and line.
TEST(ReadInEncoding, Utf16AcrossTheMarkOfAMiB) {
  // The mark, then units of 'a' up to where the pair starts two bytes
  // before the first MiB ends.
  const std::size_t units = ((1u << 20) - 2 - 2) / 2;
  std::string le = bytes({0xFF, 0xFE});
  // The length is given because "a\0" would otherwise lose its zero byte. With 524286 units after
  // the two-byte mark, the string is 1048574 bytes long when the pair is added.
  for (std::size_t k = 0; k < units; ++k) le += std::string("a\0", 2);
  // The high surrogate fills the last two bytes of the first MiB and the low one starts at offset
  // 1048576, so a decoder that treats each piece alone would see two lone halves.
  le += bytes({0x3D, 0xD8, 0x00, 0xDE, '\r', 0, '\n', 0});
  const std::string text = std::string(units, 'a') + "\U0001F600\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> text;
    std::string why = {};
  };
  const Case cases[] = {
      {"a pair across the mark", le, text},
      {"a lone surrogate after it", le + bytes({'b', 0, 0x00, 0xDC}), std::nullopt,
       "the UTF-16 LE unit 0xDC00 on line 2 (offset " + std::to_string(le.size() + 2) +
           ") is half a surrogate pair without its other half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fu::TextForm form;
    std::string why;
    const std::optional<std::string> decoded = fu::decode_text(c.bytes, kUtf16Le, form, why);
    EXPECT_EQ(decoded.has_value(), c.text.has_value());
    // Both are tested so that a wrong answer fails the line above and is not followed by reading
    // an empty optional.
    if (decoded && c.text) {
      // Compared as a bool, so that a mismatch doesn't print two texts of half a million
      // characters.
      EXPECT_TRUE(*decoded == *c.text);
      EXPECT_TRUE(form.bom);
      EXPECT_EQ(form.crlf, 1u);
    }
    EXPECT_EQ(why, c.why);
  }
}

// What was read in a lossless encoding writes back as the same bytes.
TEST(ReadInEncoding, LosslessEncodingsWriteBackTheSameBytes) {
  // The 255 bytes hold one LF. A CR beside it would make the line ends mixed, and keep_form writes
  // a single kind, so the bytes could not come back the same.
  std::string every_byte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r') every_byte.push_back(static_cast<char>(b));  // a lone CR reads as LF
  const std::string crlf_text = "line one \u00E9\r\nline two \u20AC\r\n";
  std::string utf16le, utf16be = bytes({0xFE, 0xFF});
  // Each unit is split by hand, low byte first for one string and high byte first for the other:
  // U+00E9 gives E9 00 and 00 E9. Only the big-endian string was given a mark to start with.
  for (char16_t unit : std::u16string(u"A\u00E9\r\n\U0001F600\r\nz")) {
    utf16le.push_back(static_cast<char>(unit & 0xFF));
    utf16le.push_back(static_cast<char>(unit >> 8));
    utf16be.push_back(static_cast<char>(unit >> 8));
    utf16be.push_back(static_cast<char>(unit & 0xFF));
  }
  struct Case {
    const char* name;
    std::string bytes;
    fu::Decoding decoding;
  };
  // Each case uses one kind of line end throughout, since a mixture would not be written back as
  // it was.
  const Case cases[] = {
      {"utf-8", "\xEF\xBB\xBF" + crlf_text, kUtf8},
      {"utf-8 through the replacing reader", crlf_text, kUtf8Replacing},
      {"latin-1", every_byte, kLatin1},
      {"windows-1252", every_byte, kWindows1252},
      {"utf-16 le without a mark", utf16le, kUtf16Le},
      {"utf-16 be with its mark", utf16be, kUtf16Be},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_bytes(dir / "in.txt", c.bytes);
    fu::TextForm form;
    const fu::Result r = fu::read_text_file(dir / "in.txt", c.decoding, form);
    ASSERT_TRUE(r.success) << r.text;
    // The text alone is not enough to get the bytes back: encoding, mark and line ends live in the
    // form, which keep_form turns into what the writer takes.
    const fu::Result w = fu::write_text_file(dir / "out.txt", r.text, fu::keep_form(form));
    ASSERT_TRUE(w.success) << w.text;
    EXPECT_EQ(read_bytes(dir / "out.txt"), c.bytes);
  }
}

// Bytes that Windows-1252 leaves undefined stand for the control characters of the same number,
// both ways, so U+0081 is written as 81. The controls whose bytes hold letters or signs have no
// byte and are refused.
TEST(ReadInEncoding, Windows1252WritesWhatItHoldsAndRefusesTheRest) {
  ScratchDir dir;
  const std::string path = dir / "out.txt";
  const fu::WriteForm form{Enc::Windows1252, true, fu::LineEnd::CrLf};
  EXPECT_EQ(fu::describe(form), "Windows-1252 \u00B7 CR LF");  // no mark to have
  // The LF in the text becomes CR LF, as the form asks, and the euro sign and U+0178 go to 80 and
  // 9F.
  fu::Result r = fu::write_text_file(path, "\u20AC \u0081\u009D \u0178\n\u00E9", form);
  ASSERT_TRUE(r.success) << r.text;
  EXPECT_EQ(read_bytes(path), "\x80 \x81\x9D \x9F\r\n\xE9");
  // U+0080 and U+009F are held by no byte: 0x80 and 0x9F are letters.
  for (const char* text : {"a\n\u0080", "a\n\u009F", "a\n\u0100"}) {
    r = fu::write_text_file(path, text, form);
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.text.ends_with(", which Windows-1252 can't hold")) << r.text;
    // One prefix fits the three refusals, as U+0080, U+009F and U+0100 all begin with U+0; the
    // line is 2 because one LF comes before the character.
    EXPECT_TRUE(r.text.starts_with("Error writing file: line 2 holds U+0")) << r.text;
  }
  // These are still the bytes of the first write, so none of the three refusals touched the file.
  EXPECT_EQ(read_bytes(path), "\x80 \x81\x9D \x9F\r\n\xE9");
  // The encoding's names lead to the same table.
  write_bytes(path, "\x81\x80");
  EXPECT_EQ(fu::read_text_file(path, "cp1252").text, "\u0081\u20AC");
  EXPECT_TRUE(fu::write_text_file(path, "\u2122", "windows-1252").success);
  EXPECT_EQ(read_bytes(path), "\x99");
}
