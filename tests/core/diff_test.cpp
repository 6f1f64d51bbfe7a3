// The diff engine against GNU diff and patch, run for real on files: the
// counts of removed and added lines agree with diff's shortest script, the
// unified output is diff's where the alignment is unique, and patch turns
// the old text into the new one with it. Then what diff can't check: the
// lines of a text box, the corresponding lines and the characters that
// differ, the bound on the work, and a stop.
#include "core/formats/diff.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/formats/unified_diff.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"
#include "file_test_support.hpp"

namespace {

using gw::diff::ByteRange;
using gw::diff::Comparison;
using gw::diff::Detail;
using gw::diff::LineModel;
using gw::diff::LineRange;
using gw::diff::Summary;

struct Command {
  int status;
  std::string out;
};

Command run(const std::string& command) {
  Command c{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return c;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) c.out.append(buffer, n);
  const int status = ::pclose(pipe);
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return c;
}

std::string unified(std::string_view old_text, std::string_view new_text, const Comparison& comparison) {
  std::string out;
  gw::diff::write_unified(old_text, new_text, comparison, "f", "f", [&](std::string_view piece) { out.append(piece); });
  return out;
}

// What follows the two header lines of a unified diff.
std::string body(const std::string& diff) {
  const std::size_t first = diff.find('\n');
  const std::size_t second = first == std::string::npos ? first : diff.find('\n', first + 1);
  return second == std::string::npos ? "" : diff.substr(second + 1);
}

struct Counts {
  std::size_t removed = 0, added = 0;
  bool operator==(const Counts&) const = default;
};

Counts counts_of_body(const std::string& text) {
  Counts c;
  for (std::string_view line : gw::split_lines(text)) {
    if (line.starts_with('-')) ++c.removed;
    if (line.starts_with('+')) ++c.added;
  }
  return c;
}

Counts counts_of(const Comparison& comparison) {
  Counts c;
  for (const auto& hunk : comparison.hunks) c.removed += hunk.old_lines.count, c.added += hunk.new_lines.count;
  return c;
}

struct FilePair {
  std::string name, old_text, new_text;
  bool unique;  // one shortest script only: diff's output is ours, byte for byte
};

std::string numbered(int from, int to, const std::vector<int>& changed = {}) {
  std::string text;
  for (int k = from; k <= to; ++k) {
    const bool change = std::find(changed.begin(), changed.end(), k) != changed.end();
    text += (change ? "changed " : "line ") + std::to_string(k) + "\n";
  }
  return text;
}

std::string random_lines(unsigned seed, int count, int kinds) {
  std::mt19937 random(seed);
  std::string text;
  for (int k = 0; k < count; ++k) text += std::string(1, static_cast<char>('a' + random() % kinds)) + "\n";
  return text;
}

std::vector<FilePair> file_pairs() {
  return {
      {"insertion at the start", "b\nc\n", "a\nb\nc\n", true},
      {"insertion in the middle", "a\nc\n", "a\nb\nc\n", true},
      {"insertion at the end", "a\nb\n", "a\nb\nc\n", true},
      {"deletion at the start", "a\nb\nc\n", "b\nc\n", true},
      {"deletion at the end", "a\nb\nc\n", "a\nb\n", true},
      {"change at the start", "a\nb\nc\nd\n", "x\nb\nc\nd\n", true},
      {"change at the end", "a\nb\nc\nd\n", "a\nb\nc\nx\n", true},
      {"old has no final LF", "a\nb", "a\nb\n", true},
      {"new has no final LF", "a\nb\n", "a\nb", true},
      {"neither has one, last lines differ", "a\nb", "a\nc", true},
      {"neither has one, same last line", "x\nb", "y\nb", true},
      {"an empty last line without LF is no line", "a\n\n", "a\n", true},
      {"CR LF lines", "one\r\ntwo\r\nthree\r\n", "one\r\n2\r\nthree\r\n", true},
      {"LF to CR LF", "a\nb\n", "a\r\nb\r\n", true},
      {"a lone CR is part of its line", "a\rb\nc\n", "a\nb\nc\n", true},
      {"empty to text", "", "a\nb\n", true},
      {"text to empty", "a\nb\n", "", true},
      {"empty to a line without LF", "", "a", true},
      {"identical", "same\ntext\n", "same\ntext\n", true},
      {"both empty", "", "", true},
      {"all different", "a\nb\nc\n", "x\ny\n", true},
      {"astral characters inside changed lines", "\U0001F600 smile\nplain\n", "\U0001F601 smile\nplain\n", true},
      // Six equal lines between two blocks: their contexts meet; seven: they don't.
      {"blocks whose context meets", numbered(1, 20), numbered(1, 20, {3, 10}), true},
      {"blocks just apart", numbered(1, 20), numbered(1, 20, {3, 11}), true},
      {"blocks far apart", numbered(1, 40), numbered(1, 40, {2, 25, 39}), true},
      {"repeated lines", "a\na\nb\na\na\n", "a\nb\nb\na\n", false},
      {"only empty lines", "\n\n\n", "\n", false},
      {"few kinds of lines, many times over", random_lines(1, 300, 3), random_lines(2, 280, 3), false},
      {"some kinds of lines", random_lines(3, 400, 12), random_lines(4, 400, 12), false},
  };
}

// Every pair lies in its block, and its ranges in order inside its lines,
// apart, and between code points.
void check_pairs(std::string_view old_text, std::string_view new_text, const Comparison& c) {
  const auto old_lines = gw::split_lines(old_text), new_lines = gw::split_lines(new_text);
  auto check = [](std::string_view line, std::span<const ByteRange> ranges) {
    std::size_t end = 0;
    for (const ByteRange& r : ranges) {
      EXPECT_GT(r.size, 0u);
      EXPECT_TRUE(end == 0 || r.start > end) << "ranges touch or overlap";
      end = r.start + r.size;
      ASSERT_LE(end, line.size());
      for (std::size_t at : {r.start, end})
        EXPECT_TRUE(at == line.size() || (static_cast<unsigned char>(line[at]) & 0xC0u) != 0x80u);
    }
  };
  for (const auto& hunk : c.hunks) {
    for (const auto& pair : c.pairs_of(hunk)) {
      EXPECT_GE(pair.old_line, hunk.old_lines.start);
      EXPECT_LT(pair.old_line, hunk.old_lines.start + hunk.old_lines.count);
      EXPECT_GE(pair.new_line, hunk.new_lines.start);
      EXPECT_LT(pair.new_line, hunk.new_lines.start + hunk.new_lines.count);
      check(old_lines[pair.old_line], c.old_ranges(pair));
      check(new_lines[pair.new_line], c.new_ranges(pair));
    }
  }
}

class DiffAgainstTools : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(run("diff --version").status, 0) << "GNU diff is needed (scripts/setup installs it)";
    ASSERT_EQ(run("patch --version").status, 0) << "GNU patch is needed (scripts/setup installs it)";
  }
  gw::test::ScratchDir dir_;
};

TEST_F(DiffAgainstTools, CountsAgreeWithDiffAndPatchGivesTheNewText) {
  const std::string old_path = dir_ / "old", new_path = dir_ / "new", patch_path = dir_ / "patch",
                    out_path = dir_ / "out";
  for (const FilePair& pair : file_pairs()) {
    SCOPED_TRACE(pair.name);
    gw::test::write_bytes(old_path, pair.old_text);
    gw::test::write_bytes(new_path, pair.new_text);
    const Command diff = run("diff -u --minimal " + old_path + " " + new_path);
    ASSERT_EQ(diff.status, pair.old_text == pair.new_text ? 0 : 1);

    for (Detail detail : {Detail::Lines, Detail::Characters}) {
      const Comparison c = gw::diff::compare(pair.old_text, pair.new_text, {LineModel::File, detail});
      EXPECT_TRUE(c.minimal);
      EXPECT_EQ(counts_of(c), counts_of_body(body(diff.out)));
      if (detail == Detail::Characters) check_pairs(pair.old_text, pair.new_text, c);
      const std::string ours = unified(pair.old_text, pair.new_text, c);
      if (pair.unique) {
        EXPECT_EQ(body(ours), body(diff.out));
      }
      if (pair.old_text == pair.new_text) {
        EXPECT_EQ(ours, "");
        continue;
      }
      EXPECT_TRUE(ours.starts_with("--- a/f\n+++ b/f\n@@ -")) << ours;
      gw::test::write_bytes(patch_path, ours);
      // --binary: CRs are the lines' own, not line ends to translate.
      const Command patch =
          run("patch --binary --quiet --force -o " + out_path + " " + old_path + " < " + patch_path + " 2>&1");
      ASSERT_EQ(patch.status, 0) << patch.out << ours;
      EXPECT_EQ(gw::test::read_bytes(out_path), pair.new_text);
    }
  }
}

// The new text rebuilt from the old one and the blocks (text box lines),
// checking that what lies between the blocks is equal on both sides.
std::string rebuild(std::string_view old_text, std::string_view new_text, const Comparison& c) {
  const auto old_lines = gw::split_lines(old_text), new_lines = gw::split_lines(new_text);
  std::vector<std::string_view> out;
  std::size_t i = 0, j = 0;
  auto equal_until = [&](std::size_t old_end) {
    for (; i < old_end; ++i, ++j) {
      EXPECT_EQ(old_lines.at(i), new_lines.at(j)) << "old line " << i;
      out.push_back(old_lines[i]);
    }
  };
  for (const auto& hunk : c.hunks) {
    equal_until(hunk.old_lines.start);
    EXPECT_EQ(j, hunk.new_lines.start);
    for (std::size_t k = 0; k < hunk.new_lines.count; ++k) out.push_back(new_lines.at(j + k));
    i += hunk.old_lines.count;
    j += hunk.new_lines.count;
  }
  equal_until(old_lines.size());
  EXPECT_EQ(j, new_lines.size());
  return gw::join_lines(out);
}

struct BoxCase {
  std::string old_text, new_text;
  std::vector<std::pair<LineRange, LineRange>> hunks;
};

TEST(Diff, TextBoxLinesEndOnlyWhereTheTextDoes) {
  const std::vector<BoxCase> cases = {
      {"a\nb", "a\nb\n", {{{2, 0}, {2, 1}}}},                                           // an empty line added after b
      {"a\nb\n", "a\nb", {{{2, 1}, {2, 0}}}},  {"", "", {}},                            // one empty line each
      {"", "a", {{{0, 1}, {0, 1}}}},                                                    // the empty line became "a"
      {"a", "\na", {{{0, 0}, {0, 1}}}},        {"x\r\ny", "x\ny", {{{0, 1}, {0, 1}}}},  // CR is part of the line
      {"a\nb\nc", "a\nc", {{{1, 1}, {1, 0}}}},
  };
  for (const BoxCase& t : cases) {
    SCOPED_TRACE(testing::PrintToString(t.old_text) + " -> " + testing::PrintToString(t.new_text));
    const Comparison c = gw::diff::compare(t.old_text, t.new_text);
    std::vector<std::pair<LineRange, LineRange>> got;
    for (const auto& hunk : c.hunks) got.emplace_back(hunk.old_lines, hunk.new_lines);
    EXPECT_EQ(got, t.hunks);
    EXPECT_EQ(c.old_line_count, gw::split_lines(t.old_text).size());
    EXPECT_EQ(c.new_line_count, gw::split_lines(t.new_text).size());
    EXPECT_EQ(rebuild(t.old_text, t.new_text, c), t.new_text);
  }
  // Views with no address at all.
  EXPECT_TRUE(gw::diff::compare(std::string_view(), std::string_view()).hunks.empty());
  const Comparison none = gw::diff::compare(std::string_view(), "a", {LineModel::File, Detail::Characters});
  EXPECT_EQ(unified(std::string_view(), "a", none),
            "--- a/f\n+++ b/f\n@@ -0,0 +1 @@\n+a\n\\ No newline at end of file\n");
}

struct CharacterCase {
  std::string old_line, new_line;
  std::vector<ByteRange> old_ranges, new_ranges;
};

TEST(Diff, CharactersThatDifferInAPairOfLines) {
  const std::vector<CharacterCase> cases = {
      {"hello world", "hello there world", {}, {{6, 6}}},
      {"colour", "color", {{4, 1}}, {}},
      {"cat sat", "cot sit", {{1, 1}, {5, 1}}, {{1, 1}, {5, 1}}},
      {"abc", "xyz", {{0, 3}}, {{0, 3}}},
      {"1x", "x3", {{0, 1}}, {{1, 1}}},  // the new line's range starts where the old one's ends
      {"value = 1\r", "value = 2\r", {{8, 1}}, {{8, 1}}},
      // U+1F600 and U+1F601 share three of their four bytes: the whole
      // character is marked, never part of one.
      {"a\U0001F600b", "a\U0001F601b", {{1, 4}}, {{1, 4}}},
      {"x\U0001F600", "x\U0001F600\U0001F600", {}, {{5, 4}}},
      // é (C3 A9) and è (C3 A8) share their first byte.
      {"caf\u00E9", "caf\u00E8", {{3, 2}}, {{3, 2}}},
      {"\u00E9t\u00E9", "\u00E8t\u00E8", {{0, 2}, {3, 2}}, {{0, 2}, {3, 2}}},
      // A lone surrogate, as escapes leave it, is one character too.
      {"a\xED\xA0\x80z", "a\xED\xA0\x81z", {{1, 3}}, {{1, 3}}},
      {"", "new", {}, {{0, 3}}},
  };
  for (const CharacterCase& t : cases) {
    SCOPED_TRACE(testing::PrintToString(t.old_line) + " -> " + testing::PrintToString(t.new_line));
    const Comparison c = gw::diff::compare("same\n" + t.old_line + "\nsame", "same\n" + t.new_line + "\nsame");
    ASSERT_EQ(c.hunks.size(), 1u);
    ASSERT_EQ(c.pairs_of(c.hunks[0]).size(), 1u);
    const auto& pair = c.pairs_of(c.hunks[0])[0];
    EXPECT_EQ(pair.old_line, 1u);
    EXPECT_EQ(pair.new_line, 1u);
    const auto old_ranges = c.old_ranges(pair), new_ranges = c.new_ranges(pair);
    EXPECT_EQ(std::vector<ByteRange>(old_ranges.begin(), old_ranges.end()), t.old_ranges);
    EXPECT_EQ(std::vector<ByteRange>(new_ranges.begin(), new_ranges.end()), t.new_ranges);
    EXPECT_TRUE(c.minimal);
    EXPECT_EQ(c.summary, (Summary{1, 0, 0}));
  }
}

TEST(Diff, BlocksOfUnequalSizePairTheLinesThatLookAlike) {
  // One line edited, one inserted after it, one removed before it.
  const Comparison c = gw::diff::compare("keep\nold first\nthe total is 41\nkeep",
                                         "keep\nthe total is 42\na new line\nanother new one\nkeep");
  ASSERT_EQ(c.hunks.size(), 1u);
  EXPECT_EQ(c.hunks[0].old_lines, (LineRange{1, 2}));
  EXPECT_EQ(c.hunks[0].new_lines, (LineRange{1, 3}));
  const auto pairs = c.pairs_of(c.hunks[0]);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].old_line, 2u);
  EXPECT_EQ(pairs[0].new_line, 1u);
  EXPECT_EQ(c.summary, (Summary{1, 2, 1}));
  EXPECT_EQ(gw::diff::describe(c.summary), "1 line changed, 2 added, 1 removed");

  // As many lines on both sides: paired in order, however unlike.
  const Comparison same_size = gw::diff::compare("a\nb\nc", "a\nx\nc");
  EXPECT_EQ(same_size.summary, (Summary{1, 0, 0}));
  EXPECT_EQ(gw::diff::describe(Summary{12, 3, 1}), "12 lines changed, 3 added, 1 removed");
  EXPECT_EQ(gw::diff::describe(Summary{}), "No changes");

  // Lines alone: nothing paired.
  const Comparison lines = gw::diff::compare("a\nb\nc", "a\nx\nc", {LineModel::Text, Detail::Lines});
  EXPECT_TRUE(lines.pairs.empty());
  EXPECT_EQ(lines.summary, (Summary{0, 1, 1}));
}

// Few kinds of short lines in any order: the worst case for the search.
std::string few_kinds(unsigned seed, std::size_t lines) {
  std::mt19937 random(seed);
  std::string text;
  text.reserve(lines * 2);
  for (std::size_t k = 0; k < lines; ++k) {
    text.push_back(static_cast<char>('a' + random() % 4));
    text.push_back('\n');
  }
  return text;
}

TEST(Diff, AHopelessPairEndsWithACorrectDiffThatSaysItIsNotTheShortest) {
  const std::string old_text = few_kinds(1, 200000), new_text = few_kinds(2, 200000);
  const Comparison c = gw::diff::compare(old_text, new_text);
  EXPECT_FALSE(c.minimal);
  EXPECT_EQ(rebuild(old_text, new_text, c), new_text);
  check_pairs(old_text, new_text, c);
  EXPECT_EQ(c.summary.changed, c.pairs.size());
}

TEST(Diff, LinesTooLongToSearchDifferByTheSpanBetweenTheirCommonEnds) {
  std::string old_line = "start ", new_line = "start ";
  for (int k = 0; k < 150000; ++k) {
    old_line += "word" + std::to_string(k % 7) + " ";
    new_line += "term" + std::to_string(k % 5) + " ";
  }
  old_line += "\u00E9nd";
  new_line += "\u00E8nd";
  const Comparison c = gw::diff::compare(old_line, new_line);
  EXPECT_TRUE(c.cut_short);
  EXPECT_FALSE(c.minimal);
  ASSERT_EQ(c.pairs.size(), 1u);
  const auto old_ranges = c.old_ranges(c.pairs[0]), new_ranges = c.new_ranges(c.pairs[0]);
  // From after the common "start " to before the common "nd", é and è whole.
  ASSERT_EQ(old_ranges.size(), 1u);
  ASSERT_EQ(new_ranges.size(), 1u);
  EXPECT_EQ(old_ranges[0], (ByteRange{6, old_line.size() - 6 - 2}));
  EXPECT_EQ(new_ranges[0], (ByteRange{6, new_line.size() - 6 - 2}));
}

TEST(Diff, AStopEndsTheComparisonAndAJobSeesItsProgress) {
  const std::string old_text = few_kinds(3, 600000), new_text = few_kinds(4, 600000);
  gw::Job stopped;
  stopped.request_stop();
  {
    gw::JobScope scope(&stopped);
    EXPECT_THROW(gw::diff::compare(old_text, new_text), gw::Cancelled);
  }
  gw::Job job;
  gw::JobScope scope(&job);
  const Comparison c = gw::diff::compare(old_text, old_text + "x");
  EXPECT_EQ(c.hunks.size(), 1u);
  ASSERT_TRUE(job.progress().has_value());
  EXPECT_GT(*job.progress(), 0.0);
  EXPECT_LE(*job.progress(), 1.0);
}

}  // namespace
