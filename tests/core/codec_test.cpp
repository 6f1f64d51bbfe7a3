// The decoders, whole and fed in pieces: a decoder that is given the bytes
// cut anywhere (a read that ends mid-character, a pipe that gives one byte
// at a time) must give the same text and find the same flaw, on the same
// line, as when it is given all of them at once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/codec/decoder.hpp"
#include "core/codec/encoder.hpp"

namespace {

using gw::codec::DecodeRules;
using gw::codec::Encoding;
using gw::codec::Flaw;
using Kind = gw::codec::Flaw::Kind;

// The default rules: in the cases below the text ends right before the first flaw, and nothing
// after it is given.
constexpr DecodeRules kStrict{};
// Puts U+FFFD in place of bad bytes and goes on to the end. The first flaw is still reported, so a
// case with these rules expects both a flaw and text that runs past it.
constexpr DecodeRules kReplacing{.replace_bad = true};
// Lets a lone surrogate through as its own three bytes. The flaw is reported all the same, but
// nothing counts as replaced.
constexpr DecodeRules kKeepingLone{.keep_lone_surrogates = true};

// What a flaw must say. The offset counts bytes from the start of the input, not of one feed, and
// lines count from 1. The value is the offending byte, or the whole 16-bit unit for a lone
// surrogate.
struct Expected {
  Kind kind;
  std::uint64_t offset, line;
  std::uint32_t value;
};

struct CodecCase {
  const char* name;
  Encoding encoding;
  DecodeRules rules;
  std::string bytes;
  // The text before the first flaw when the decoder stops there.
  std::string text;
  // The first flaw only: the case with two cut-off sequences expects the one at offset 0, though
  // both are replaced.
  std::optional<Expected> flaw = std::nullopt;
  bool bom = false;
  // Counts the U+FFFD written, not the characters meant: an encoded surrogate, ED A0 80, counts as
  // three.
  std::uint64_t replaced = 0;
};

// Literals are split where a letter such as b would be read as part of the hex escape before it,
// and those with zero bytes carry their length, or they would end at the first zero. In the UTF-16
// cases '=' is the byte 0x3D, so "=\xD8" is the unit 0xD83D in little-endian order. The mark stays
// in UTF-8 text but is dropped from UTF-16 text; both set bom.
const CodecCase kCases[] = {
    {"utf-8 ascii", Encoding::Utf8, kStrict, "ab\ncd", "ab\ncd"},
    {"utf-8 two, three and four bytes", Encoding::Utf8, kStrict, "h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"utf-8 keeps its mark", Encoding::Utf8, kStrict, "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", std::nullopt, true},
    {"utf-8 half a mark is no mark", Encoding::Utf8, kStrict, "\xEF\xBB", "", Expected{Kind::IllFormed, 0, 1, 0xEF}},
    {"utf-8 stray byte after lone CR and CR LF", Encoding::Utf8, kStrict, "a\rb\r\nc\xFFz", "a\rb\r\nc",
     Expected{Kind::IllFormed, 6, 3, 0xFF}},
    {"utf-8 CR right before the stray byte is a line end", Encoding::Utf8, kStrict, "\xC3\xA9\r\x80", "\xC3\xA9\r",
     Expected{Kind::IllFormed, 3, 2, 0x80}},
    {"utf-8 encoded surrogate", Encoding::Utf8, kStrict, "ok\xED\xA0\x80", "ok", Expected{Kind::IllFormed, 2, 1, 0xED}},
    {"utf-8 cut short at the end", Encoding::Utf8, kStrict, "A\xF0\x9F\x98", "A", Expected{Kind::IllFormed, 1, 1, 0xF0}},
    {"utf-8 replacing a stray byte", Encoding::Utf8, kReplacing, "a\n\xFF" "b", "a\n\xEF\xBF\xBD" "b",
     Expected{Kind::IllFormed, 2, 2, 0xFF}, false, 1},
    {"utf-8 replacing a cut-off sequence as one", Encoding::Utf8, kReplacing, "\xE2\x82" "A\xE2\x82",
     "\xEF\xBF\xBD" "A\xEF\xBF\xBD", Expected{Kind::IllFormed, 0, 1, 0xE2}, false, 2},
    {"utf-8 replacing a surrogate as three", Encoding::Utf8, kReplacing, "\xED\xA0\x80",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", Expected{Kind::IllFormed, 0, 1, 0xED}, false, 3},
    {"utf-8 replacing a lead before a good character", Encoding::Utf8, kReplacing, "\xC3\xC3\xA9",
     "\xEF\xBF\xBD\xC3\xA9", Expected{Kind::IllFormed, 0, 1, 0xC3}, false, 1},
    {"latin-1 is every byte", Encoding::Latin1, kStrict, "a\x80\xE9\r\n\xFF", "a\xC2\x80\xC3\xA9\r\n\xC3\xBF"},
    {"windows-1252 high bytes and the undefined ones", Encoding::Windows1252, kStrict, "\x80\x81\x9F\xE9",
     "\xE2\x82\xAC\xC2\x81\xC5\xB8\xC3\xA9"},
    {"utf-16 le with its mark and a pair", Encoding::Utf16Le, kStrict, std::string("\xFF\xFE" "a\0\n\0=\xD8\0\xDE", 10),
     "a\n\xF0\x9F\x98\x80", std::nullopt, true},
    {"utf-16 be without a mark", Encoding::Utf16Be, kStrict, std::string("\0h\0\xE9", 4), "h\xC3\xA9"},
    {"utf-16 le keeps the other order's mark", Encoding::Utf16Le, kStrict, "\xFE\xFF", "\xEF\xBF\xBE"},
    {"utf-16 lone high surrogate at the end", Encoding::Utf16Le, kStrict, std::string("a\0=\xD8", 4), "a",
     Expected{Kind::LoneSurrogate, 2, 1, 0xD83D}},
    {"utf-16 lone low surrogate on line 2", Encoding::Utf16Be, kStrict, std::string("\0a\0\n\xDC\0\0b", 8), "a\n",
     Expected{Kind::LoneSurrogate, 4, 2, 0xDC00}},
    {"utf-16 odd length", Encoding::Utf16Le, kStrict, std::string("a\0b", 3), "a", Expected{Kind::OddLength, 2, 1, 'b'}},
    {"utf-16 keeping a lone surrogate", Encoding::Utf16Le, kKeepingLone, std::string("\0\xD8" "b\0", 4),
     "\xED\xA0\x80" "b", Expected{Kind::LoneSurrogate, 0, 1, 0xD800}},
};

// Everything one run gives, gathered so that two runs over the same bytes can be compared field by
// field.
struct Decoding {
  std::string text;
  std::optional<Flaw> flaw;
  bool bom = false;
  std::uint64_t replaced = 0;
  gw::codec::LineEndCount line_ends;
  std::string left;  // bytes never consumed
};

// Feeds the bytes up to each cut in turn, the ones a feed left first, as a
// reader that carries a cut-short character over to its next read.
Decoding decode(const CodecCase& c, const std::vector<std::size_t>& cuts) {
  // Each run needs a new decoder, because the offset, the line and the counts add up over its
  // feeds.
  const auto decoder = gw::codec::make_decoder(c.encoding, c.rules);
  Decoding r;
  std::string pending, scratch;
  std::size_t from = 0;
  std::vector<std::size_t> ends = cuts;
  // The full length is the last end, so without cuts there is one feed. A cut at the full length
  // gives two feeds that both say they are the last, the second with no new bytes.
  ends.push_back(c.bytes.size());
  for (const std::size_t end : ends) {
    pending += c.bytes.substr(from, end - from);
    from = end;
    // The flag says that no more bytes will come. Only then is a sequence still waiting for its
    // other bytes a flaw, as in "A\xF0\x9F\x98"; before that it may be left in pending.
    const gw::codec::Decoded got = decoder->feed(pending, end == c.bytes.size(), scratch);
    // The text is copied out before the erase below, which would spoil it if it is a view into
    // pending.
    r.text.append(got.text);
    pending.erase(0, got.consumed);
  }
  r.flaw = decoder->flaw();
  r.bom = decoder->bom();
  r.replaced = decoder->replaced();
  r.line_ends = decoder->line_ends();
  r.left = pending;
  return r;
}

// Compares with the uncut run. A differing presence of the flaw ends this helper, since the fields
// below are read through both optionals; the calling test goes on.
void expect_same(const Decoding& whole, const Decoding& cut, const std::string& where) {
  EXPECT_EQ(cut.text, whole.text) << where;
  ASSERT_EQ(cut.flaw.has_value(), whole.flaw.has_value()) << where;
  if (whole.flaw) {
    EXPECT_EQ(cut.flaw->offset, whole.flaw->offset) << where;
    EXPECT_EQ(cut.flaw->line, whole.flaw->line) << where;
    EXPECT_EQ(cut.flaw->value, whole.flaw->value) << where;
    EXPECT_EQ(cut.flaw->kind, whole.flaw->kind) << where;
  }
  EXPECT_EQ(cut.bom, whole.bom) << where;
  EXPECT_EQ(cut.replaced, whole.replaced) << where;
  EXPECT_EQ(cut.line_ends.lf, whole.line_ends.lf) << where;
  EXPECT_EQ(cut.line_ends.crlf, whole.line_ends.crlf) << where;
  EXPECT_EQ(cut.line_ends.cr, whole.line_ends.cr) << where;
  // Nothing may be left even after a strict stop: the bytes behind the flaw must be reported as
  // consumed too.
  EXPECT_EQ(cut.left, "") << where;
}

// Checks the uncut run against the table, which makes it a sound measure for the cut runs of the
// next test.
TEST(Codec, DecodesWholeBytesAsExpected) {
  for (const CodecCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Decoding whole = decode(c, {});
    EXPECT_EQ(whole.text, c.text);
    EXPECT_EQ(whole.bom, c.bom);
    EXPECT_EQ(whole.replaced, c.replaced);
    EXPECT_EQ(whole.left, "");
    ASSERT_EQ(whole.flaw.has_value(), c.flaw.has_value());
    if (c.flaw) {
      EXPECT_EQ(whole.flaw->kind, c.flaw->kind);
      EXPECT_EQ(whole.flaw->offset, c.flaw->offset);
      EXPECT_EQ(whole.flaw->line, c.flaw->line);
      EXPECT_EQ(whole.flaw->value, c.flaw->value);
    }
  }
}

TEST(Codec, BytesCutAnywhereDecodeAsWhole) {
  for (const CodecCase& c : kCases) {
    const Decoding whole = decode(c, {});
    // Both ends are included: a cut at 0 starts with an empty feed, and one at the full length
    // ends with one.
    for (std::size_t at = 0; at <= c.bytes.size(); ++at)
      expect_same(whole, decode(c, {at}), std::string(c.name) + ", cut at " + std::to_string(at));
    // For four bytes the cuts are 1, 2 and 3, and decode adds the 4, so each feed brings one new
    // byte.
    std::vector<std::size_t> every_byte;
    for (std::size_t at = 1; at < c.bytes.size(); ++at) every_byte.push_back(at);
    expect_same(whole, decode(c, every_byte), std::string(c.name) + ", a byte at a time");
  }
}

// The text has two LF, one of them in the CR LF, and three CR. The LF count includes the one in
// the pair, but the CR count leaves the pair's out: 2, 1 and 2. A cut at 2 parts the pair, which
// must still count as one, and the CR at the very end counts although nothing follows it.
TEST(Codec, CountsTheLineEndsOfTheText) {
  const CodecCase c{"mixed", Encoding::Utf8, kStrict, "a\r\nb\rc\n\r", "a\r\nb\rc\n\r"};
  for (std::size_t at = 0; at <= c.bytes.size(); ++at) {
    const Decoding r = decode(c, {at});
    EXPECT_EQ(r.line_ends.lf, 2u) << at;
    EXPECT_EQ(r.line_ends.crlf, 1u) << at;
    EXPECT_EQ(r.line_ends.cr, 2u) << at;
  }
}

struct EncodeCase {
  const char* name;
  Encoding encoding;
  std::string text;
  std::string line_end;
  // The bytes, or those of the text before the character that can't be
  // encoded (of which an encoder may give fewer).
  std::string bytes;
  // Where the character starts in the text, its code point and, for a low surrogate refused
  // because of the unit before it, that unit.
  std::optional<gw::codec::Unencodable> bad = std::nullopt;
};

// Each LF of the text becomes the case's line end. Windows-1252 gives byte 0x80 to the euro, so
// U+0080 has no byte of its own, while U+0081 keeps 0x81. In the last case D800 followed by DC00
// would read back as one real pair, so the second is refused at offset 3.
const EncodeCase kEncodeCases[] = {
    {"utf-8 with CR LF", Encoding::Utf8, "a\n\xC3\xA9\n", "\r\n", "a\r\n\xC3\xA9\r\n"},
    {"utf-8 can't hold a lone surrogate", Encoding::Utf8, "ab\xED\xA0\x80", "\n", "ab", gw::codec::Unencodable{2, 0xD800}},
    {"latin-1 up to U+00FF", Encoding::Latin1, "\xC3\xA9\n\xC3\xBF", "\r", "\xE9\r\xFF"},
    {"latin-1 can't hold the euro", Encoding::Latin1, "a\n\xE2\x82\xAC", "\n", "a\n", gw::codec::Unencodable{2, 0x20AC}},
    {"windows-1252 holds the euro and the C1 gaps", Encoding::Windows1252, "\xE2\x82\xAC\xC2\x81", "\n", "\x80\x81"},
    {"windows-1252 can't hold U+0080", Encoding::Windows1252, "x\xC2\x80", "\n", "x", gw::codec::Unencodable{1, 0x80}},
    {"utf-16 le pairs and line ends", Encoding::Utf16Le, "a\n\xF0\x9F\x98\x80", "\r\n",
     std::string("a\0\r\0\n\0=\xD8\0\xDE", 10)},
    {"utf-16 be keeps a lone surrogate", Encoding::Utf16Be, "\xED\xA0\x80" "b", "\n", std::string("\xD8\0\0b", 4)},
    {"utf-16 can't put a lone high right before a lone low", Encoding::Utf16Le, "\xED\xA0\x80\xED\xB0\x80", "\n",
     std::string("\0\xD8", 2), gw::codec::Unencodable{3, 0xDC00, 0xD800}},
};

TEST(Codec, EncodesWholeAndInPiecesAlike) {
  for (const EncodeCase& c : kEncodeCases) {
    SCOPED_TRACE(c.name);
    // Whole, then cut at each character boundary into two feeds.
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      // Skips cuts inside a character: its later bytes have the form 10xxxxxx. For "a\n" and the
      // euro the cuts are 0, 1, 2 and 5.
      if (cut < c.text.size() && (static_cast<unsigned char>(c.text[cut]) & 0xC0) == 0x80) continue;
      // One encoder serves both pieces, as it must remember a lone high surrogate that ended the
      // first.
      const auto encoder = gw::codec::make_encoder(c.encoding);
      std::string out;
      std::optional<gw::codec::Unencodable> bad = encoder->encode(std::string_view(c.text).substr(0, cut), c.line_end, out);
      if (!bad) {
        bad = encoder->encode(std::string_view(c.text).substr(cut), c.line_end, out);
        // The second call counts from the start of its piece. With a cut at 3, a refusal at 0
        // becomes 3 in the whole text.
        if (bad) bad->at += cut;
      }
      ASSERT_EQ(bad.has_value(), c.bad.has_value()) << "cut at " << cut;
      if (c.bad) {
        EXPECT_EQ(bad->at, c.bad->at) << "cut at " << cut;
        EXPECT_EQ(bad->cp, c.bad->cp) << "cut at " << cut;
        EXPECT_EQ(bad->after, c.bad->after) << "cut at " << cut;
        EXPECT_TRUE(c.bytes.starts_with(out)) << "cut at " << cut;
      } else {
        EXPECT_EQ(out, c.bytes) << "cut at " << cut;
      }
    }
  }
}

// Case, hyphens and underscores make no difference, and a bare "utf" means UTF-8. A name not known
// here gives no encoding rather than a guess.
TEST(Codec, FindsEncodingsByTheirNames) {
  const struct {
    const char* name;
    std::optional<Encoding> encoding;
  } cases[] = {
      {"utf-8", Encoding::Utf8},          {"UTF8", Encoding::Utf8},           {"cp65001", Encoding::Utf8},
      {"Latin-1", Encoding::Latin1},      {"ISO-8859-1", Encoding::Latin1},   {"iso_8859_1", Encoding::Latin1},
      {"Windows-1252", Encoding::Windows1252}, {"CP1252", Encoding::Windows1252},
      // Left to the names the Unicode library knows, as before.
      {"utf-16le", std::nullopt},         {"ascii", std::nullopt},            {"", std::nullopt},
      {"utf", Encoding::Utf8},            {"utf8 u8", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::codec::encoding_named(c.name), c.encoding) << c.name;
}

}  // namespace
