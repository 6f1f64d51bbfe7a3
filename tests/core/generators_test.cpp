/*
 * Runs the text generators (filler text, random strings, word combinations and permutations,
 * number sequences, regex suggestions) and compares what they return with exact outputs,
 * hand-worked counts or a slow reference. Most tests call the generator directly; Random String
 * and Number Sequence also go through gw::run_cycle, which reads their options from entry strings.
 * result_or_refusal turns a refused call into its message, so refusals are compared as strings
 * like ordinary output. The random generators draw from shared state, so tests that depend on
 * particular draws call gw::seed_random_generator first, and the unseeded ones check only what
 * holds for any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/operations/cycle.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/operations/generators.hpp"
#include "refusal_support.hpp"

namespace {

namespace g = gw::generators;
using gw::Integer;
using gw::OptionValues;
using gw::test::result_or_refusal;
using Lines = std::vector<std::string>;

// Copies each line into a string of its own, so the result stays valid when the argument is a
// temporary returned by a generator.
Lines lines_of(std::string_view text) {
  Lines out;
  for (auto line : gw::split_lines(text)) out.emplace_back(line);
  return out;
}

// Keeps empty pieces, so two separators in a row give an empty part, and text without the
// separator comes back as one part. The separator must not be empty: find would then match at the
// same place forever and the loop would not end.
std::vector<std::string> split_on(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

// A set, so that membership is a lookup and a word typed twice would shrink it; the first Lorem
// Ipsum test asserts the size of 62 to catch a slip in the list.
const std::set<std::string> kLorem = {
    "lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit", "sed", "do",
    "eiusmod", "tempor", "incididunt", "ut", "labore", "et", "dolore", "magna", "aliqua", "enim",
    "ad", "minim", "veniam", "quis", "nostrud", "exercitation", "ullamco", "laboris", "nisi",
    "aliquip", "ex", "ea", "commodo", "consequat", "duis", "aute", "irure", "in", "reprehenderit",
    "voluptate", "velit", "esse", "cillum", "fugiat", "nulla", "pariatur", "excepteur", "sint",
    "occaecat", "cupidatat", "non", "proident", "sunt", "culpa", "qui", "officia", "deserunt",
    "mollit", "anim", "id", "est", "laborum"};

// The refusal used when the size is known exactly. The limit is 2^28 characters. Lorem Ipsum words
// its refusal with "at least", so its tests spell the message out.
std::string too_large(const std::string& n) {
  return "Error: Output too large (" + n + " characters requested; the limit is 268435456)";
}

// --- Lorem Ipsum ------------------------------------------------------------

TEST(LoremIpsum, ParagraphsHaveTheirShape) {
  ASSERT_EQ(kLorem.size(), 62u);
  struct Case { int paragraphs, words; };
  for (Case c : std::vector<Case>{{2, 1}, {3, 0}, {1, 7}, {3, 50}, {5, 2}}) {
    // A fixed seed makes a failure repeatable, and adding the word count gives each case its own
    // draws.
    gw::seed_random_generator(1234 + c.words);
    const std::string text = g::generate_lorem_ipsum(c.paragraphs, c.words);
    const auto paragraphs = split_on(text, "\n\n");
    ASSERT_EQ(paragraphs.size(), static_cast<std::size_t>(c.paragraphs)) << text;
    for (const std::string& p : paragraphs) {
      ASSERT_FALSE(p.empty());
      EXPECT_EQ(p.back(), '.');
      EXPECT_EQ(p.find('\n'), std::string::npos);
      // Without words a paragraph is only its full stop, and there is no first letter to look at
      // below.
      if (c.words == 0) {
        EXPECT_EQ(p, ".");
        continue;
      }
      // The final full stop is cut off first, or the last word would be looked up as "laborum."
      // and not be found.
      auto words = split_on(p.substr(0, p.size() - 1), " ");
      ASSERT_EQ(words.size(), static_cast<std::size_t>(c.words)) << p;
      EXPECT_TRUE(words[0][0] >= 'A' && words[0][0] <= 'Z') << p;
      // Undoes the capital of the first word, "Lorem" to "lorem", because kLorem holds lower case
      // only.
      words[0][0] = static_cast<char>(words[0][0] - 'A' + 'a');
      for (const auto& w : words) EXPECT_TRUE(kLorem.count(w)) << w;
    }
  }
}

TEST(LoremIpsum, EdgeCounts) {
  EXPECT_EQ(g::generate_lorem_ipsum(0, 50), "");
  // A word count of 4001 digits is no reason to refuse when there are no paragraphs to put the
  // words in.
  EXPECT_EQ(g::generate_lorem_ipsum(0, Integer("1" + std::string(4000, '0'))), "");
  EXPECT_EQ(g::generate_lorem_ipsum(3, 0), ".\n\n.\n\n.");
  gw::seed_random_generator(7);
  auto two = split_on(g::generate_lorem_ipsum(2, 1), "\n\n");
  ASSERT_EQ(two.size(), 2u);
  for (const auto& p : two) {
    EXPECT_TRUE(p[0] >= 'A' && p[0] <= 'Z');
    EXPECT_EQ(p.find(' '), std::string::npos);
  }
}

// 5000 draws from 62 words must repeat, and with even odds the chance of missing a given word is
// about e^-81. Equality of the sets therefore checks both that no word is left out and that no
// foreign one appears.
TEST(LoremIpsum, DrawsFromTheWholeListWithRepeats) {
  gw::seed_random_generator(99);
  std::string text = g::generate_lorem_ipsum(1, 5000);
  text.pop_back();
  text[0] = static_cast<char>(text[0] - 'A' + 'a');
  std::set<std::string> seen;
  for (const auto& w : split_on(text, " ")) seen.insert(w);
  EXPECT_EQ(seen, kLorem);
}

TEST(LoremIpsum, SameSeedSameText) {
  gw::seed_random_generator(5);
  const std::string a = g::generate_lorem_ipsum(4, 30);
  // Seeding again puts the generator back to the same point; without it the second call would go
  // on from where the first one stopped.
  gw::seed_random_generator(5);
  EXPECT_EQ(g::generate_lorem_ipsum(4, 30), a);
}

// The refusal names a lower bound, worked out before any word is drawn from the shortest word
// length, two letters. One paragraph of 100000000 words needs 200000000 letters, 99999999 spaces
// and a full stop: 300000000.
TEST(LoremIpsum, RefusesOutputPastTheLimit) {
  // Even with every word two letters long these pass the limit.
  EXPECT_EQ(result_or_refusal([] { return g::generate_lorem_ipsum(1, 100000000); }),
            "Error: Output too large (at least 300000000 characters requested; the limit is "
            "268435456)");
  // Each paragraph takes at least 100 letters, 49 spaces and a full stop, 150 in all; 10^12 of
  // them and two line feeds between neighbours make 152 * 10^12 - 2.
  EXPECT_EQ(result_or_refusal([] { return g::generate_lorem_ipsum(Integer("1000000000000"), 50); }),
            "Error: Output too large (at least 151999999999998 characters requested; the limit "
            "is 268435456)");
  // Paragraphs without words still count: 100000000 full stops and 2 * 99999999 line feeds.
  EXPECT_EQ(result_or_refusal([] { return g::generate_lorem_ipsum(100000000, 0); }),
            "Error: Output too large (at least 299999998 characters requested; the limit is "
            "268435456)");
}

// --- Random String ----------------------------------------------------------

TEST(RandomString, DrawsOnlyFromTheChosenGroups) {
  const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower = "abcdefghijklmnopqrstuvwxyz",
                    digits = "0123456789", symbols = "!@#$%^&*()_+-=[]{}|;:,.<>?";
  // The four low bits of mask stand for the four groups, in the order of the generator's
  // arguments. Going from 1 to 15 covers each choice but the empty one, which is refused and
  // tested below; mask 5, for example, is upper case and digits.
  for (int mask = 1; mask < 16; ++mask) {
    std::string pool;
    if (mask & 1) pool += upper;
    if (mask & 2) pool += lower;
    if (mask & 4) pool += digits;
    if (mask & 8) pool += symbols;
    gw::seed_random_generator(static_cast<std::uint64_t>(mask));
    const std::string s = g::generate_random_string(4000, mask & 1, mask & 2, mask & 4, mask & 8);
    ASSERT_EQ(s.size(), 4000u);
    // The largest pool has 88 characters, so 4000 even draws miss a given one with a chance of
    // about e^-45. Comparing sets thus shows that each chosen group is used in full and nothing
    // else gets in.
    EXPECT_EQ(std::set<char>(s.begin(), s.end()), std::set<char>(pool.begin(), pool.end()))
        << "mask " << mask;
  }
  EXPECT_EQ(symbols.size(), 26u);
}

TEST(RandomString, EdgeCases) {
  EXPECT_EQ(result_or_refusal([] { return g::generate_random_string(10, false, false, false, false); }),
            "Error: No character types selected");
  EXPECT_EQ(g::generate_random_string(0), "");
  // The pool is checked before the length.
  EXPECT_EQ(result_or_refusal(
                [] { return g::generate_random_string(Integer("999999999999"), false, false, false, false); }),
            "Error: No character types selected");
  EXPECT_EQ(result_or_refusal([] { return g::generate_random_string(Integer("268435457")); }),
            too_large("268435457"));
  const std::string symbols = "!@#$%^&*()_+-=[]{}|;:,.<>?";
  // No seed is needed here, since the check holds for whatever is drawn.
  std::string five = g::generate_random_string(5, false, false, false, true);
  ASSERT_EQ(five.size(), 5u);
  for (char c : five) EXPECT_NE(symbols.find(c), std::string::npos);
}

TEST(RandomString, CycleReadsTheLengthWithDigitField) {
  // An entry that is not made up of digits alone, be it for a sign, a point, a blank or nothing at
  // all, falls back to the default length of 10.
  for (std::string length : {"-5", "5.0", "", " 5", "+5"}) {
    OptionValues o{{"length_entry", length}};
    EXPECT_EQ(gw::run_cycle("Random String", o, "x").output.size(), 10u) << length;
  }
  // U+0663 is the Arabic-Indic digit three: digits outside ASCII are read by their value.
  OptionValues arabic{{"length_entry", std::string("\u0663")}};
  EXPECT_EQ(gw::run_cycle("Random String", arabic, "x").output.size(), 3u);
  // Absent check boxes read as upper, lower and numbers on, symbols off.
  OptionValues none{{"uppercase_var", false}, {"lowercase_var", false}, {"numbers_var", false}};
  EXPECT_EQ(gw::run_cycle("Random String", none, "x").output, "Error: No character types selected");
  const std::string absent = gw::run_cycle("Random String", {}, "x").output;
  ASSERT_EQ(absent.size(), 10u);
  for (char c : absent) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << absent;
}

// --- Word Combinations and All Permutations ---------------------------------

TEST(WordCombinations, ExactOrder) {
  // Shorter combinations come first, and within one size the items keep their input order.
  EXPECT_EQ(g::generate_word_combinations("a\nb\nc"), "a b\na c\nb c\na b c");
  // Items are stripped lines; inner spaces stay and equal items count twice.
  EXPECT_EQ(g::generate_word_combinations("  x y \r\n\n\t\nx y"), "x y x y");
  // Four items have six pairs, so a limit of 5 cuts the output before "c d" and before any triple.
  EXPECT_EQ(g::generate_word_combinations("a\nb\nc\nd", 5), "a b\na c\na d\nb c\nb d");
}

TEST(WordCombinations, TotalsByNumberOfItems) {
  // Each total is the number of pairs, triples and quadruples together: 5 items give 10 + 10 + 5 =
  // 25. Only the first ten items are used, so 12 items give the same 45 + 120 + 210 = 375 as 10.
  const std::vector<std::pair<int, std::size_t>> totals = {
      {2, 1}, {3, 4}, {4, 11}, {5, 25}, {6, 50}, {7, 91}, {8, 154}, {9, 246}, {10, 375}, {12, 375}};
  for (auto [items, lines] : totals) {
    std::string text;
    for (int i = 0; i < items; ++i) text += std::string(1, static_cast<char>('a' + i)) + "\n";
    auto out = lines_of(g::generate_word_combinations(text, 100000));
    EXPECT_EQ(out.size(), lines) << items;
    // The last line is one of the longest combinations: four letters and three spaces make 7,
    // three letters 5, two letters 3.
    EXPECT_EQ(out.back().size(), items >= 4 ? 7u : items == 3 ? 5u : 3u);
  }
}

TEST(WordCombinations, DefaultLimitGivesThePairsAndFirstTriples) {
  std::string text = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl";
  auto out = lines_of(g::generate_word_combinations(text));
  ASSERT_EQ(out.size(), 100u);
  EXPECT_EQ(out[0], "a b");
  // The ten items in use have 45 pairs, so index 44 is the last pair and index 45 the first
  // triple.
  EXPECT_EQ(out[44], "i j");
  EXPECT_EQ(out[45], "a b c");
  EXPECT_EQ(out[99], "b f g");  // the 55th triple: 36 begin with a, then 7 + 6 + 5 with b
  for (const auto& line : out) EXPECT_EQ(line.find_first_of("kl"), std::string::npos);
}

TEST(WordCombinations, ErrorsAndZeroLimit) {
  for (std::string text : {"one", "\n  one  \n\n", "a"})
    EXPECT_EQ(result_or_refusal([&] { return g::generate_word_combinations(text); }),
              "Error: Need at least 2 words");
  // A limit of zero gives no lines here, unlike generate_permutations, which still gives its first
  // line.
  EXPECT_EQ(g::generate_word_combinations("a\nb", 0), "");
  EXPECT_EQ(g::generate_word_combinations("a\nb", Integer("1" + std::string(100, '0'))), "a b");
}

TEST(Permutations, ExactOrder) {
  EXPECT_EQ(g::generate_permutations("a\nb\nc"), "a b c\na c b\nb a c\nb c a\nc a b\nc b a");
  EXPECT_EQ(g::generate_permutations("x\nx"), "x x\nx x");  // positions, not values
  EXPECT_EQ(g::generate_permutations("a\nb", 0), "a b");
  EXPECT_EQ(g::generate_permutations("a\nb\nc", 2), "a b c\na c b");
  EXPECT_EQ(result_or_refusal([] { return g::generate_permutations(" only \n\n"); }),
            "Error: Need at least 2 words");
}

TEST(Permutations, NineItemsUseTheFirstEight) {
  auto out = lines_of(g::generate_permutations("1\n2\n3\n4\n5\n6\n7\n8\n9", 1000000));
  // 8! = 40320, well below the limit of 1000000 passed in, so the count comes from the eight items
  // and not from the limit.
  ASSERT_EQ(out.size(), 40320u);
  EXPECT_EQ(out.front(), "1 2 3 4 5 6 7 8");
  EXPECT_EQ(out.back(), "8 7 6 5 4 3 2 1");
  EXPECT_EQ(std::set<std::string>(out.begin(), out.end()).size(), 40320u);
}

// The default limit of 100 lines holds for both calls, so only very long items can push the output
// past the character limit.
TEST(CombinationsAndPermutations, RefuseOutputPastTheLimit) {
  // Ten items of 2^21 characters: each line holds 2 to 4 of them.
  const std::string item(1 << 21, 'x');
  std::string text;
  for (int i = 0; i < 10; ++i) text += item + "\n";
  // 45 pairs and 55 triples: 45*(2*2097152+1) + 55*(3*2097152+2) + 99 line feeds.
  EXPECT_EQ(result_or_refusal([&] { return g::generate_word_combinations(text); }),
            too_large("534774014"));
  // 100 lines of 8 items and 7 spaces, 99 line feeds.
  EXPECT_EQ(result_or_refusal([&] { return g::generate_permutations(text); }),
            too_large("1677722399"));
}

// --- Number Sequence --------------------------------------------------------

std::string reference_sequence(const Integer& start, const Integer& end, const Integer& step) {
  std::string out;
  // Runs to the end value inclusive, in the direction of the step's sign, on Integer values so
  // that nothing wraps. The step must not be zero, and a range whose end lies on the wrong side of
  // the start gives an empty string rather than a refusal.
  for (Integer v = start; step > 0 ? v <= end : v >= end; v += step) {
    if (!out.empty()) out += "\n";
    out += v.get_str();
  }
  return out;
}

TEST(NumberSequence, Examples) {
  struct Case { const char* start; const char* end; const char* step; const char* out; };
  // Equal start and end give one number whichever way the step points, and a zero step is reported
  // before a wrong direction. Rows near 9223372036854775807 sit at the edge of a signed 64-bit
  // integer, where adding one step more would overflow; a step of 2^64 would turn into zero if cut
  // to 64 bits.
  const Case cases[] = {
      {"1", "10", "3", "1\n4\n7\n10"},
      {"1", "10", "4", "1\n5\n9"},
      {"10", "1", "-1", "10\n9\n8\n7\n6\n5\n4\n3\n2\n1"},
      {"10", "1", "-4", "10\n6\n2"},
      {"-3", "3", "2", "-3\n-1\n1\n3"},
      {"5", "5", "-1", "5"},
      {"5", "5", "7", "5"},
      {"1", "10", "100", "1"},
      {"-10", "-12", "-1", "-10\n-11\n-12"},
      {"1", "10", "-1", "Error: Start must be greater than end for negative step"},
      {"10", "1", "1", "Error: Start must be less than end for positive step"},
      {"1", "10", "0", "Error: Step cannot be zero"},
      {"10", "1", "0", "Error: Step cannot be zero"},
      {"9223372036854775805", "9223372036854775807", "1",
       "9223372036854775805\n9223372036854775806\n9223372036854775807"},
      {"-9223372036854775806", "-9223372036854775808", "-1",
       "-9223372036854775806\n-9223372036854775807\n-9223372036854775808"},
      {"9223372036854775806", "9223372036854775809", "2", "9223372036854775806\n9223372036854775808"},
      {"-1", "1", "18446744073709551616", "-1"},
      {"1000000000000000000000000000000", "999999999999999999999999999990", "-5",
       "1000000000000000000000000000000\n999999999999999999999999999995\n"
       "999999999999999999999999999990"},
  };
  for (const Case& c : cases) {
    const auto sequence = [&] {
      return g::generate_number_sequence(Integer(c.start), Integer(c.end), Integer(c.step));
    };
    EXPECT_EQ(result_or_refusal(sequence), c.out) << c.start << " " << c.end << " " << c.step;
  }
}

TEST(NumberSequence, MatchesAStepByStepReference) {
  // Ranges across zero and across digit-length boundaries, both directions,
  // in machine words and beyond.
  const std::string big = "100000000000000000000";
  struct Case { std::string start, end, step; };
  const std::vector<Case> cases = {
      {"-1005", "1005", "7"},   {"1005", "-1005", "-13"}, {"-99", "-1", "1"},
      {"0", "0", "-3"},         {"9", "100", "1"},        {"-100", "-9", "9"},
      {"-" + big, big, "9999999999999999999"},            {big, "-" + big, "-3333333333333333333"},
      {"9223372036854775000", "9223372036854776000", "37"},
      {"-1000000", "1000000", "99991"},  {"987654321", "-987654321", "-123456789"},
      {"1", "100000", "999"},            {"99999", "-3", "-9999"},
      {"-9223372036854775808", "9223372036854775807", "922337203685477580"},
      {"9223372036854775807", "-1", "-9223372036854775808"},
      {"-1234", "1234", "1"},            {"-3", "-1234", "-1"},
      {"999990", "1000025", "1"},        {"9223372036854775780", "9223372036854775807", "1"},
  };
  for (const Case& c : cases) {
    Integer start(c.start), end(c.end), step(c.step);
    EXPECT_EQ(g::generate_number_sequence(start, end, step), reference_sequence(start, end, step))
        << c.start << " " << c.end << " " << c.step;
  }
  std::mt19937_64 random(8);
  for (int i = 0; i < 300; ++i) {
    // Alternates between numbers of a few digits and numbers of up to about 13.
    const long magnitude = i % 2 ? 1000 : 1000000000000L;
    std::uniform_int_distribution<long> value(-magnitude, magnitude), offset(0, 40);
    long step = std::uniform_int_distribution<long>(-magnitude / 50, magnitude / 50)(random);
    if (step == 0) step = 1;
    // The end lies 0 to 40 whole steps from the start, so its side agrees with the step's sign and
    // the output stays short. Every third round adds half a step, so that the end falls between
    // two terms: start 10, step 6 and offset 2 give 22, then 25, and the sequence still stops at
    // 22.
    const long start = value(random), end = start + step * offset(random) + (i % 3 ? 0 : step / 2);
    EXPECT_EQ(g::generate_number_sequence(start, end, step), reference_sequence(start, end, step))
        << start << " " << end << " " << step;
  }
}

TEST(NumberSequence, RefusesOutputPastTheLimit) {
  // 1 to 10^9: 8888888899 digits and 999999999 line feeds.
  EXPECT_EQ(result_or_refusal([] { return g::generate_number_sequence(1, 1000000000, 1); }),
            too_large("9888888898"));
  // The same digits and line feeds as 1 to 10^9, plus a minus sign for each of the 10^9 numbers.
  EXPECT_EQ(result_or_refusal([] { return g::generate_number_sequence(-1000000000, -1, 1); }),
            too_large("10888888898"));
  // Here the character count itself has more than 4300 digits, so the message gives that bound in
  // place of the number.
  const std::string nines(4300, '9');
  const auto past_the_limit = [&] { return g::generate_number_sequence(Integer("-" + nines), Integer(nines), 1); };
  EXPECT_EQ(result_or_refusal(past_the_limit),
            "Error: Output too large (a number of characters with more than 4300 digits "
            "requested; the limit is 268435456)");
  // A few huge numbers are fine.
  auto out = lines_of(g::generate_number_sequence(Integer("-" + nines), Integer(nines), Integer(nines)));
  EXPECT_EQ(out, (Lines{"-" + nines, "0", nines}));
}

TEST(NumberSequence, CycleReadsSignedEntries) {
  // The entries are passed as typed. An empty or malformed one takes its default: start 1, end
  // 100, step 1.
  auto run = [](std::string start, std::string end, std::string step) {
    OptionValues o{{"start_entry", start}, {"end_entry", end}, {"step_entry", step}};
    return gw::run_cycle("Number Sequence", o, "x").output;
  };
  EXPECT_EQ(lines_of(run("", "", "")).size(), 100u);
  EXPECT_EQ(run("", "", "").substr(0, 4), "1\n2\n");
  // Only a single leading minus is read as a sign, so "--5" falls back to a start of 1.
  EXPECT_EQ(run("--5", "3", ""), "1\n2\n3");
  EXPECT_EQ(run("-5", "-3", ""), "-5\n-4\n-3");
  // Minus zero is read as plain zero and printed without its sign.
  EXPECT_EQ(run("-0", "1", ""), "0\n1");
  EXPECT_EQ(run("-", "2", "-"), "1\n2");
  EXPECT_EQ(run("5-", "2", "+1"), "1\n2");
  EXPECT_EQ(run("10", "1", "-4"), "10\n6\n2");
  // A start of 4301 digits is well formed but one digit too long; it fails the run instead of
  // falling back to the default, and the message names the 4300-digit bound.
  auto r = gw::run_cycle("Number Sequence", {{"start_entry", std::string(4301, '1')}}, "x");
  EXPECT_TRUE(r.failed);
  EXPECT_NE(r.output.find("4300"), std::string::npos);
}

// --- Regex Patterns ---------------------------------------------------------

const std::string kEmail = R"(Email pattern: r'[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}')";
// Raw literals, so a backslash here is the very backslash that stands in the output line.
const std::string kPhone = R"(Phone pattern: r'\(?\d{3}\)?[-\s]?\d{3}[-\s]?\d{4}')";
const std::string kUrl = R"(URL pattern: r'https?://[^\s]+')";
const std::string kNumber = R"(Number pattern: r'\d+')";
const std::string kWord = R"(Word pattern: r'[a-zA-Z]+')";

TEST(RegexPatterns, LinesAndTheirConditions) {
  struct Case { std::string input; Lines lines; };
  // Lines come in a fixed order with the literal match last. The conditions are loose: "@ 1 ."
  // gets the email line for merely holding both signs, seven digits of any script get the phone
  // line while six do not, and "https" or "www" count in any case. A superscript two is a digit, a
  // one-half sign is not.
  const std::vector<Case> cases = {
      {"Call 555-123-4567", {kPhone, kNumber, kWord, R"(Literal match: r'Call\ 555\-123\-4567')"}},
      {"!!", {"Literal match: r'!!'"}},
      {"\u00B2", {kNumber, "Literal match: r'\u00B2'"}},
      {"\u2460\u2083", {kNumber, "Literal match: r'\u2460\u2083'"}},
      {"\u00BD", {"Literal match: r'\u00BD'"}},  // numeric, but not a digit
      {"me@host and much later. WWW", {kEmail, kUrl, kWord, R"(Literal match: r'me@host\ and\ much\ later\.\ WWW')"}},
      {"@ 1 .", {kEmail, kNumber, R"(Literal match: r'@\ 1\ \.')"}},
      {"a.b c", {kWord, R"(Literal match: r'a\.b\ c')"}},
      {"100% (tax)", {kNumber, kWord, R"(Literal match: r'100%\ \(tax\)')"}},
      {"x_y/z@w", {kWord, "Literal match: r'x_y/z@w'"}},
      {"HtTpS", {kUrl, kWord, "Literal match: r'HtTpS'"}},
      {"ww w", {kWord, R"(Literal match: r'ww\ w')"}},
      {"\uFF37\uFF37\uFF37", {kWord, "Literal match: r'\uFF37\uFF37\uFF37'"}},  // fullwidth: not www
      {"\u0663\u0664\u0665\u0666\u0667\u0668\u0669", {kPhone, kNumber, "Literal match: r'\u0663\u0664\u0665\u0666\u0667\u0668\u0669'"}},
      {"12 34 56", {kNumber, R"(Literal match: r'12\ 34\ 56')"}},
      {"\u65E5\u672C", {kWord, "Literal match: r'\u65E5\u672C'"}},
      {"a\nb", {kWord, "Literal match: r'a\\\nb'"}},
  };
  for (const Case& c : cases) EXPECT_EQ(g::generate_regex_pattern(c.input), gw::join_lines(c.lines)) << c.input;
}

TEST(RegexPatterns, LiteralEscapesExactlyTheTwentyFourCharacters) {
  const std::string escaped = "\t\n\v\f\r #$&()*+-.?[\\]^{|}~";
  // Guards the list itself against a lost or doubled character before the output is judged by it.
  ASSERT_EQ(gw::count_code_points(escaped), 24u);
  std::string expected;
  // The std::string is needed: a bare literal plus a char would be pointer arithmetic, not
  // joining.
  for (char c : escaped) expected += std::string("\\") + c;
  std::string out = g::generate_regex_pattern(escaped);
  // The input has no letter, digit or at sign, so the literal line is the whole output.
  EXPECT_EQ(out, "Literal match: r'" + expected + "'");

  const std::string kept = "_/@%!=<>,;:'\"`\u00E9\u00A0\u3000\x01";
  std::string kept_out = g::generate_regex_pattern(kept);
  // The accented letter can bring a word line before the literal one, so only the part from the
  // last "Literal match: " on is compared. Were that label absent, substr would throw and the test
  // would fail.
  EXPECT_EQ(kept_out.substr(kept_out.rfind("Literal match: ")), "Literal match: r'" + kept + "'");
}

}  // namespace
