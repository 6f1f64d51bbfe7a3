// The pieces of a text box's text and their counts, against a plain string
// edited the same way.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/text/text.hpp"
#include "core/text/text_counts.hpp"
#include "core/operations/stats.hpp"
#include "core/text/text_store.hpp"

namespace {

using gw::TextCounts;
using gw::TextStore;

// Code points of every UTF-8 length, the line feed and several kinds of
// whitespace, so that cuts fall inside characters, words and lines.
const std::vector<std::string> kAlphabet = {"a", "b", " ", "\n", "\r", "\t", "\u00A0", "\u00E9", "\u3000",
                                            "\u2028", "\u6F22", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "x"};

std::string random_text(std::mt19937& rng, std::size_t length) {
  std::string s;
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  for (std::size_t i = 0; i < length; ++i) s += kAlphabet[pick(rng)];
  return s;
}

// A random code point boundary of `s`.
std::size_t random_boundary(std::mt19937& rng, const std::string& s) {
  std::size_t pos = std::uniform_int_distribution<std::size_t>(0, s.size())(rng);
  while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0u) == 0x80u) --pos;
  return pos;
}

void expect_same(const TextStore& store, const std::string& model, std::mt19937& rng) {
  ASSERT_EQ(store.size(), model.size());
  ASSERT_EQ(store.text(), model);
  ASSERT_EQ(store.counts(), gw::count_text(model));
  for (int probe = 0; probe < 4; ++probe) {
    const std::size_t pos = random_boundary(rng, model);
    const std::size_t lf_before = pos == 0 ? std::string::npos : model.rfind('\n', pos - 1);
    EXPECT_EQ(store.line_start(pos), lf_before == std::string::npos ? 0 : lf_before + 1);
    const std::size_t lf_after = model.find('\n', pos);
    EXPECT_EQ(store.line_end(pos), lf_after == std::string::npos ? model.size() : lf_after);
    const std::size_t other = random_boundary(rng, model);
    const auto [b, e] = std::minmax(pos, other);
    EXPECT_EQ(store.sub(b, e).text(), model.substr(b, e - b));
    EXPECT_EQ(store.counts(b, e), gw::count_text(model.substr(b, e - b)));
    const std::size_t units = store.utf16_offset(pos);
    EXPECT_EQ(units, gw::count_text(model.substr(0, pos)).utf16_units);
    EXPECT_EQ(store.position_of_utf16(units), pos);
    if (pos < model.size()) {
      std::size_t i = pos;
      EXPECT_EQ(store.code_point(pos), gw::next_code_point(model, i));
      EXPECT_EQ(store.next_boundary(pos), i);
      EXPECT_EQ(store.prev_boundary(i), pos);
    }
  }
}

TEST(TextCounts, JoinedCountsEqualTheCountsOfTheJoinedText) {
  const std::string texts[] = {"", " ", "a", "ab cd", " a ", "\n", "x\ny", "\u3000w\u00A0", "\xF0\x9F\x98\x80", "a\r\nb"};
  for (const std::string& a : texts)
    for (const std::string& b : texts) EXPECT_EQ(gw::count_text(a) + gw::count_text(b), gw::count_text(a + b)) << a << "|" << b;
}

// The live statistics and the statistics operations read the same rules.
TEST(TextCounts, AgreeWithTheStatisticsOperations) {
  const std::string texts[] = {"", " ", "a\nb", "a\nb\n", "\xF0\x9F\x98\x80", "a\rb", "\u200B", "x\u3000y",
                               " a  b\u3000c ", "\u0085\u2028\u2029\u202F\u205F\u180E", "one\ttwo\x1Cthree"};
  for (const std::string& t : texts) {
    const TextCounts c = gw::count_text(t);
    EXPECT_EQ(c.lines(), gw::stats::count_lines(t)) << t;
    EXPECT_EQ(c.words, gw::stats::count_words(t)) << t;
    EXPECT_EQ(c.words, gw::split_words(t).size()) << t;
    EXPECT_EQ(c.chars, gw::stats::count_characters(t)) << t;
  }
}

// The counts read character by character, as next_code_point reads any
// bytes: what the block-at-a-time count must give on every input.
TextCounts count_one_by_one(std::string_view text) {
  TextCounts c;
  c.bytes = text.size();
  bool in_word = false;
  for (std::size_t i = 0; i < text.size();) {
    c.line_feeds += text[i] == '\n';  // the byte: a malformed form of U+000A is no line end
    const char32_t cp = gw::next_code_point(text, i);
    const bool space = gw::is_space(cp);
    if (c.chars == 0) c.starts_in_word = !space;
    ++c.chars;
    c.utf16_units += cp >= 0x10000 ? 2 : 1;
    if (!space && !in_word) ++c.words;
    in_word = !space;
  }
  c.ends_in_word = in_word;
  return c;
}

TEST(TextCounts, BlocksAtATimeCountAsCharacterByCharacter) {
  // Well-formed characters of each length, every space outside ASCII and
  // its near neighbours, and what the plain reading takes otherwise:
  // overlong forms (one spells a space), surrogates, stray and missing
  // continuation bytes, bytes that start nothing.
  const std::vector<std::string> pieces = {
      "a", "Z", " ", "\n", "\t", "\x1C", "\x1F", "\x7F", "\u00E9", "\u0085", "\u00A0", "\u00A1", "\u0084",
      "\u1680", "\u1681", "\u2000", "\u200A", "\u200B", "\u2028", "\u2029", "\u202F", "\u205F", "\u2060",
      "\u3000", "\u3001", "\u6F22", "\u0915", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xED\xA0\x80",
      "\xC0\xA0", "\xC1\x80", "\xE0\x80\xA0", "\xE0\x81\x85", "\xF0\x80\x80\xA0", "\xF0\x8F\xBF\xBF",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\x80", "\xBF", "\xC2", "\xE2\x80", "\xF0\x9F"};
  std::mt19937 rng(11);
  const std::size_t well_formed = 30;  // the pieces before the overlong forms
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const bool mostly_ascii = round % 3 == 0;
    std::uniform_int_distribution<std::size_t> pick(0, (round % 3 == 1 ? well_formed : pieces.size()) - 1);
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, round % 10 ? 40 : 400)(rng);
    for (std::size_t k = 0; k < length; ++k) text += mostly_ascii && rng() % 4 ? std::string(1, "ab c\n"[rng() % 5]) : pieces[pick(rng)];
    ASSERT_EQ(gw::count_text(text), count_one_by_one(text)) << testing::PrintToString(text);
    // Every start, so blocks begin at every offset of every character.
    for (std::size_t from = 1; from < std::min<std::size_t>(text.size(), 20); ++from)
      ASSERT_EQ(gw::count_text(std::string_view(text).substr(from)), count_one_by_one(std::string_view(text).substr(from)))
          << testing::PrintToString(text) << " from " << from;
  }
}

TEST(TextStore, RandomEditsMatchAPlainString) {
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    std::string model = random_text(rng, round % 2 ? 150'000 : 50);
    TextStore store{std::string(model)};
    if (!model.empty()) {
      ASSERT_TRUE(store.contiguous());
      EXPECT_EQ(*store.contiguous(), model);
    }
    for (int edit = 0; edit < (model.size() > 1000 ? 60 : 300); ++edit) {
      const std::size_t a = random_boundary(rng, model), b = random_boundary(rng, model);
      const auto [begin, end] = std::minmax(a, b);
      const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
      std::size_t length = kind < 7 ? std::uniform_int_distribution<std::size_t>(0, 3)(rng)
                                    : std::uniform_int_distribution<std::size_t>(0, 70'000)(rng);
      const std::string inserted = random_text(rng, length);
      const std::size_t stop = kind % 3 == 0 ? begin : end;  // many pure insertions
      if (kind == 9) {
        store.replace(begin, stop, TextStore(inserted));
      } else {
        store.replace(begin, stop, inserted);
      }
      model.replace(begin, stop - begin, inserted);
      expect_same(store, model, rng);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(TextStore, TypingKeepsThePiecesFew) {
  TextStore store{std::string(1 << 20, 'x')};
  std::string model(1 << 20, 'x');
  std::size_t at = 300'000;
  for (int i = 0; i < 20'000; ++i) {
    store.replace(at, at, "y");
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), 'y');
    ++at;
  }
  EXPECT_EQ(store.text(), model);
  // No one-character pieces left behind: a copy of the store stays cheap.
  std::mt19937 rng(1);
  expect_same(store, model, rng);
}

TEST(TextStore, CopiesDoNotSeeEachOthersChanges) {
  TextStore a{std::string("one\ntwo")};
  TextStore b = a;
  b.replace(0, 3, "three");
  EXPECT_EQ(a.text(), "one\ntwo");
  EXPECT_EQ(b.text(), "three\ntwo");
  EXPECT_EQ(TextStore().text(), "");
  EXPECT_EQ(TextStore().counts().lines(), 1u);
}

}  // namespace
