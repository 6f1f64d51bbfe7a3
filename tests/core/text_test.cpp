#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/codec/latin1.hpp"
#include "core/text/text.hpp"

namespace {
std::vector<std::string> strings(const std::vector<std::string_view>& v) {
  return {v.begin(), v.end()};
}
}  // namespace

TEST(Text, SplitLinesCutsAtEveryLineFeedOnly) {
  using V = std::vector<std::string>;
  EXPECT_EQ(strings(gw::split_lines("")), V{""});
  EXPECT_EQ(strings(gw::split_lines("a\nb\n")), (V{"a", "b", ""}));
  EXPECT_EQ(strings(gw::split_lines("a\r\nb\rc")), (V{"a\r", "b\rc"}));
  EXPECT_EQ(strings(gw::split_lines("\n\n")), (V{"", "", ""}));
}

TEST(Text, JoinLinesPutsOneLineFeedBetweenNeighbours) {
  EXPECT_EQ(gw::join_lines(std::vector<std::string>{}), "");
  EXPECT_EQ(gw::join_lines(std::vector<std::string>{""}), "");
  EXPECT_EQ(gw::join_lines(std::vector<std::string>{"", ""}), "\n");
  EXPECT_EQ(gw::join_lines(std::vector<std::string>{"a", "b"}), "a\nb");
}

TEST(Text, IsSpaceHoldsExactlyTheListedCharacters) {
  std::vector<char32_t> listed;
  for (char32_t c = 0x09; c <= 0x0D; ++c) listed.push_back(c);
  for (char32_t c = 0x1C; c <= 0x20; ++c) listed.push_back(c);
  for (char32_t c : {0x85, 0xA0, 0x1680}) listed.push_back(c);
  for (char32_t c = 0x2000; c <= 0x200A; ++c) listed.push_back(c);
  for (char32_t c : {0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) listed.push_back(c);
  std::size_t count = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) count += gw::is_space(c);
  EXPECT_EQ(count, listed.size());
  for (char32_t c : listed) EXPECT_TRUE(gw::is_space(c)) << std::hex << static_cast<unsigned>(c);
  for (char32_t c : {0x200B, 0x180E, 0xFEFF, 0x1B, 0x08})
    EXPECT_FALSE(gw::is_space(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Text, StripRemovesWhitespaceAtTheEnds) {
  const std::string s = "\u3000\t a b\u00A0\r\u2029";
  EXPECT_EQ(gw::strip_ws(s), "a b");
  EXPECT_EQ(gw::lstrip_ws(s), "a b\u00A0\r\u2029");
  EXPECT_EQ(gw::rstrip_ws(s), "\u3000\t a b");
  EXPECT_EQ(gw::strip_ws("\u200B"), "\u200B");  // zero-width space is not whitespace
  EXPECT_EQ(gw::strip_ws(" \x1f "), "");
  EXPECT_TRUE(gw::is_blank(" \n\u00A0"));
  EXPECT_FALSE(gw::is_blank("\u200B"));
}

TEST(Text, SplitWordsReturnsRunsOfNonWhitespace) {
  using V = std::vector<std::string>;
  EXPECT_EQ(strings(gw::split_words("")), V{});
  EXPECT_EQ(strings(gw::split_words(" \u2003 ")), V{});
  EXPECT_EQ(strings(gw::split_words("  one\u00A0two\n\U0001F600 ")), (V{"one", "two", "\U0001F600"}));
}

TEST(Text, CodePointsCountAndRoundTrip) {
  const std::string s = "a\u00E9\u20AC\U0001F600";
  EXPECT_EQ(gw::count_code_points(s), 4u);
  EXPECT_EQ(gw::from_code_points(gw::to_code_points(s)), s);
  std::size_t i = s.size();
  EXPECT_EQ(gw::prev_code_point(s, i), U'\U0001F600');
  EXPECT_EQ(gw::prev_code_point(s, i), U'\u20AC');
}

TEST(Text, OutsideBytesAreUtf8ElseLatin1) {
  EXPECT_EQ(gw::codec::decode_utf8_or_latin1("caf\xC3\xA9\r\n"), "caf\xC3\xA9\r\n");
  EXPECT_EQ(gw::codec::decode_utf8_or_latin1("\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");  // BOM kept
  EXPECT_EQ(gw::codec::decode_utf8_or_latin1("caf\xE9"), "caf\xC3\xA9");
  // Encoded surrogates, overlong forms and bytes past U+10FFFF are not UTF-8.
  for (std::string bad : {"\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "\xE2\x82"})
    EXPECT_FALSE(gw::is_valid_utf8(bad));
  EXPECT_TRUE(gw::is_valid_utf8("\xF4\x8F\xBF\xBF"));
  // An empty view may hold no pointer at all (nothing was ever read).
  for (auto check : {gw::Utf8Check::Automaton, gw::Utf8Check::Blocks})
    EXPECT_TRUE(gw::is_valid_utf8(std::string_view(), check));
}

TEST(Text, LoneSurrogatesLeaveAsReplacementCharacter) {
  std::string s = "a";
  gw::append_utf8(s, 0xD800);
  s += "b";
  EXPECT_EQ(gw::to_external_utf8(s), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(gw::to_external_utf8("\xED\x9F\xBF"), "\xED\x9F\xBF");  // U+D7FF stays
}

TEST(Text, LoneSurrogateScanFindsEveryOneAndNothingElse) {
  constexpr auto npos = std::string_view::npos;
  const std::string high = "\xED\xA0\x80", low = "\xED\xBF\xBF";
  struct Case {
    std::string text;
    std::size_t first;
    std::string external;
  } cases[] = {
      {"", npos, ""},
      {"plain \xED\x9F\xBF \xEE\x80\x80", npos, "plain \xED\x9F\xBF \xEE\x80\x80"},  // U+D7FF, U+E000
      {high, 0, "\xEF\xBF\xBD"},
      {"ab" + low, 2, "ab\xEF\xBF\xBD"},
      {high + low, 0, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // two lone ones, not a pair
      {"\xED\x9F\xBF" + high + "x", 3, "\xED\x9F\xBF\xEF\xBF\xBDx"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gw::find_lone_surrogate(c.text), c.first) << c.text;
    EXPECT_EQ(gw::to_external_utf8(c.text), c.external) << c.text;
  }
  // Long texts are passed over sixty-four bytes at a time while they hold no
  // ED, then searched sixteen at a time: Hangul (ED 80..9F xx) around, the
  // surrogate at every place of the first blocks of both sizes.
  std::string hangul;
  while (hangul.size() < 60) hangul += "\uD55C\uAD6D x";
  EXPECT_EQ(gw::find_lone_surrogate(hangul), npos);
  for (std::size_t at = 0; at < 200; ++at) {
    const std::string text = std::string(at, 'x') + low + hangul;
    EXPECT_EQ(gw::find_lone_surrogate(text), at);
    EXPECT_EQ(gw::find_lone_surrogate(text, at + 1), npos);
    EXPECT_EQ(gw::find_lone_surrogate(hangul + std::string(at, 'x') + high), hangul.size() + at);
  }
  EXPECT_EQ(gw::find_lone_surrogate(high + "x" + high, 1), 4u);
  EXPECT_EQ(gw::find_lone_surrogate(high, 3), npos);
}

namespace {
// Decodes by the definition: code points up to U+10FFFF, shortest form, no surrogates.
bool utf8_by_definition(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    int len = c < 0x80 ? 1 : c >= 0xC0 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xF0 && c < 0xF8 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
      unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const char32_t min[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < min[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

constexpr gw::Utf8Check kUtf8Checks[] = {gw::Utf8Check::Automaton, gw::Utf8Check::Blocks, gw::Utf8Check::WideBlocks};
}  // namespace

TEST(Text, Utf8CheckAgreesWithADecoderOnEveryShortSequence) {
  // Every sequence of up to three bytes drawn from boundary values, inside
  // runs of ASCII long enough to exercise the fast path.
  const unsigned char values[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                  0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3,
                                  0xF4, 0xF5, 0xFF};
  // Text is checked in blocks of 32 or 64 bytes, the latter in four parts of
  // 16: the sequence sits inside one block, across two parts or blocks and at
  // the very end.
  const std::string pad(9, 'x');
  for (unsigned char a : values)
    for (unsigned char b : values)
      for (unsigned char c : values) {
        const std::string seq{char(a), char(b), char(c)};
        for (std::size_t before : {9, 14, 15, 30, 31, 62, 63})
          for (const std::string& s : {std::string(before, 'x') + seq + pad, std::string(before, 'x') + seq})
            for (auto check : kUtf8Checks)
              ASSERT_EQ(gw::is_valid_utf8(s, check), utf8_by_definition(s))
                  << int(check) << " " << before << ": " << int(a) << " " << int(b) << " " << int(c);
        std::string four = std::string{char(0xF0), char(a), char(b), char(c)};
        for (auto check : kUtf8Checks)
          ASSERT_EQ(gw::is_valid_utf8(four, check), utf8_by_definition(four))
              << int(check) << " F0 " << int(a) << " " << int(b) << " " << int(c);
      }
}

TEST(Text, Utf8CheckCountsTheLineFeedsOfEveryLength) {
  // Line feeds at the start, the end and across the blocks of thirty-two
  // bytes, in texts of every length up to a few blocks; none for bytes that
  // are not UTF-8.
  std::string base;
  for (int k = 0; base.size() < 200; ++k) base += k % 3 ? "\n\u00e9" : "ab\r\n\U0001F600\n\n";
  for (std::size_t from = 0; from < 8; ++from)
    for (std::size_t n = 0; from + n <= base.size(); ++n) {
      std::string_view text(base.data() + from, n);
      if (!utf8_by_definition(std::string(text))) continue;
      const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
      for (auto check : kUtf8Checks)
        ASSERT_EQ(gw::line_feeds_if_valid_utf8(text, check), feeds) << int(check) << " " << from << "+" << n;
    }
  for (auto check : kUtf8Checks) EXPECT_EQ(gw::line_feeds_if_valid_utf8(base + "\xFF\n", check), std::nullopt);
}

TEST(Text, Utf8CheckOfLongTextsFindsErrorsWhereverTheyAre) {
  // Errors anywhere in a long text, characters of every length straddling
  // the blocks in which it is checked.
  std::string base;
  for (int k = 0; base.size() < 40000; ++k) base += k % 5 == 0 ? "plain ascii text here " : "a\u00e9\u6f22\U0001F600z";
  const std::string bad[] = {"\xFF", "\x80", "\xE2x", "\xED\xA0\x80", "\xF0\x9F\x98", "\xC0\xAF", "\x80\x80\x80\x80"};
  for (std::size_t shift = 0; shift < 4; ++shift) {
    const std::string text = std::string(shift, 'x') + base;
    for (auto check : kUtf8Checks) ASSERT_TRUE(gw::is_valid_utf8(text, check)) << shift;
    std::vector<std::size_t> places = {0, text.size() - 1};
    for (std::size_t at = 7; at < text.size(); at += 997) places.push_back(at);
    for (std::size_t at : places)
      for (const std::string& b : bad) {
        std::string s = text;
        s.replace(at, b.size(), b);
        for (auto check : kUtf8Checks)
          ASSERT_EQ(gw::is_valid_utf8(s, check), utf8_by_definition(s)) << int(check) << " " << shift << " " << at;
      }
  }
}
