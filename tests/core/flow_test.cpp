// A flow fed in pieces gives the bytes, status and refusals of the
// whole-text run: every operation that streams, alone and in chains, on
// random texts cut at random code-point boundaries (inside a line, between
// CR and LF, between a letter and its combining mark, inside a Base64 group).
#include "core/operations/flow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/recipe.hpp"
#include "core/job.hpp"
#include "core/operations/streaming.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace {

using gw::Flow;
using gw::OptionValues;

// Characters that meet every rule a streaming step has: line ends of each
// kind, blanks, white space outside ASCII, a letter and its combining mark,
// cased letters whose mapping grows, digits, punctuation, escapes.
const std::vector<std::string> kAlphabet = {
    "a", "b", "Z", "q", " ", " ", "\t", "\n", "\n", "\r", "\r\n", "\u3000", "e\u0301", "\u0301", "\u00e9", "\u00df",
    "\u0130", "\u03a3", "\U0001F600", "1", "42", "-", ".", "!", "%", "%4", "%41", "&", "<", "'", "\"", ",", "ab"};

std::string random_text(std::mt19937& rng, std::size_t pieces) {
  std::string text;
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  for (std::size_t i = 0; i < pieces; ++i) text += kAlphabet[pick(rng)];
  return text;
}

// Positions between code points, with `cuts` of them chosen at random (all
// of them when cuts is 0).
std::vector<std::string_view> cut(std::string_view text, std::mt19937& rng, std::size_t cuts) {
  std::vector<std::size_t> at;
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) at.push_back(i);
  if (cuts > 0 && cuts < at.size()) {
    std::shuffle(at.begin(), at.end(), rng);
    at.resize(cuts);
    std::sort(at.begin(), at.end());
  }
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t to : at) {
    pieces.push_back(text.substr(from, to - from));
    from = to;
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

struct Streamed {
  std::string bytes;  // the output with the final line end given back
  gw::RecipeResult result;
};

Streamed run_flow(const std::vector<Flow::Step>& steps, bool as_recipe, bool final_line_end_apart,
                  const std::vector<std::string_view>& pieces) {
  Streamed s;
  Flow flow(steps, as_recipe, final_line_end_apart, {}, [&](std::string_view text) { s.bytes += text; });
  for (std::string_view piece : pieces) flow.feed(piece);
  flow.end();
  if (flow.wrote() && !flow.failed()) s.bytes += flow.final_line_end();
  s.result = flow.result();
  return s;
}

Flow::Step step(const gw::Operation& op, const OptionValues& given = {}) {
  OptionValues values = gw::initial_option_values(op);
  for (const auto& [attribute, value] : given) values[attribute] = value;
  return {&op, std::move(values)};
}

// Each operation that streams with its initial options, and some with
// options that make it do more than pass lines on.
std::vector<Flow::Step> streaming_steps() {
  std::vector<Flow::Step> steps;
  for (const auto& category : gw::categories())
    for (const auto& op : category.operations)
      if (op.streaming) steps.push_back(step(op));
  const auto with = [&](std::string_view name, OptionValues given) {
    steps.push_back(step(*gw::find_operation(name), given));
  };
  with("Add Prefix/Suffix", {{"prefix_entry", std::string("> ")}, {"suffix_entry", std::string(" <")}});
  with("Remove Lines Containing", {{"remove_pattern_entry", std::string("a")}});
  with("Remove Lines Containing", {{"remove_pattern_entry", std::string("^[ab]+$")}, {"remove_regex_var", true}});
  with("Trim Lines", {{"trim_mode", std::string("left")}});
  with("Trim Lines", {{"trim_mode", std::string("right")}});
  with("Filter Lines (Pattern)", {{"pattern_entry", std::string("a")}, {"filter_type", std::string("starts_with")}});
  with("Keep/Remove Matching Lines", {{"pattern_entry", std::string("b")}, {"keep_matching", false}});
  with("Remove Line Ranges", {{"start_line_entry", std::string("2")}, {"end_line_entry", std::string("3")}});
  with("Extract Every Nth Line", {{"nth_entry", std::string("3")}});
  with("Add Line Numbers", {{"start_num_entry", std::string("7")}});
  with("Word List to Phrase", {{"separator_entry", std::string(", ")}});
  for (const Flow::Step& s : steps) EXPECT_TRUE(Flow::can_stream(*s.operation, s.values)) << s.operation->name;
  return steps;
}

// What the command-line filter's whole-text path gives: the final line end
// kept apart when asked, given back after a non-empty output.
Streamed run_whole(const std::vector<Flow::Step>& steps, bool as_recipe, bool final_line_end_apart,
                   std::string_view input) {
  const std::string_view line_end = final_line_end_apart ? gw::take_final_line_end(input) : std::string_view();
  Streamed s;
  if (as_recipe) {
    gw::Recipe recipe;
    for (const Flow::Step& st : steps) recipe.steps.push_back({std::string(st.operation->name), st.values});
    s.result = gw::run_recipe(recipe, input);
  } else {
    const gw::CycleResult c = gw::run_cycle(*steps.front().operation, steps.front().values, input);
    s.result.output = c.output;
    s.result.status = c.status;
    s.result.failed = c.failed;
    s.result.refused = c.refused;
  }
  if (!s.result.failed) s.bytes = s.result.output + (s.result.output.empty() ? "" : std::string(line_end));
  return s;
}

void expect_same(const Streamed& streamed, const Streamed& whole) {
  EXPECT_EQ(streamed.bytes, whole.bytes);
  EXPECT_EQ(streamed.result.status, whole.result.status);
  EXPECT_EQ(streamed.result.failed, whole.result.failed);
  EXPECT_EQ(streamed.result.stopped_at, whole.result.stopped_at);
  if (whole.result.failed) {
    EXPECT_EQ(streamed.result.output, whole.result.output);
  }
}

std::string printable(std::string_view text) {
  std::string s;
  for (unsigned char c : text) {
    if (c == '\n') s += "\\n";
    else if (c == '\r') s += "\\r";
    else s += static_cast<char>(c);
  }
  return s;
}

// Texts that take each path: blank, ending in each line end, starting
// blank, and random ones of many sizes.
std::vector<std::string> texts(std::mt19937& rng) {
  std::vector<std::string> t = {"", " ", "\n", "\r\n", " \n\t\r\n", "\n\na", "a\n", "a\r\n", "a\r", "a\n\n", "a\r\n\r\n",
                                "  \n b\n", "\r", "\r\r\n", "e\u0301\n", "\u3000x\u3000"};
  for (std::size_t size : {3, 8, 20, 60, 200})
    for (int i = 0; i < 6; ++i) t.push_back(random_text(rng, size));
  return t;
}

TEST(Flow, EachStreamingOperationGivesTheWholeTextBytesInAnyPieces) {
  std::mt19937 rng(20261216);
  const std::vector<std::string> inputs = texts(rng);
  for (const Flow::Step& s : streaming_steps())
    for (const std::string& input : inputs)
      for (bool apart : {false, true}) {
        const Streamed whole = run_whole({s}, false, apart, input);
        for (std::size_t cuts : {0, 1, 3, 9}) {
          SCOPED_TRACE(std::string(s.operation->name) + " on \"" + printable(input) + "\", " +
                       (apart ? "final line end apart, " : "") + std::to_string(cuts) + " cuts");
          expect_same(run_flow({s}, false, apart, cut(input, rng, cuts)), whole);
        }
      }
}

// Work whose pieces stand apart gives the one-piece output, or the first
// refusal in the text's order, when the text is cut into pieces of any size
// and worked on by several threads.
TEST(Flow, PiecesWorkedOnApartJoinToTheOnePieceOutput) {
  std::mt19937 rng(16);
  std::vector<std::string> inputs = texts(rng);
  for (int i = 0; i < 4; ++i) inputs.push_back(random_text(rng, 3000));
  std::string long_lines(50'000, 'a');
  for (int i = 0; i < 20'000; ++i) long_lines += "\u00e9";
  inputs.push_back(long_lines + "\n");
  std::size_t apart = 0;
  for (const Flow::Step& s : streaming_steps()) {
    const gw::Options options(s.values);
    const gw::Streaming& streaming = *s.operation->streaming;
    if (!streaming.start(options, {})->pieces_apart()) continue;
    ++apart;
    for (const std::string& input : inputs) {
      std::string whole;
      try {
        whole = gw::run_in_one_piece(*streaming.start(options, {}), input);
      } catch (const gw::Refusal& r) {
        whole = "refused: " + std::string(r.text());
      }
      for (std::size_t piece_size : {1, 2, 5, 17, 1000}) {
        SCOPED_TRACE(std::string(s.operation->name) + " on \"" + printable(input.substr(0, 200)) + "\" in pieces of " +
                     std::to_string(piece_size));
        // From one stretch, and from a text box's pieces.
        const gw::TextStore store{std::string(input)};
        for (bool from_store : {false, true}) {
          std::string pieced;
          try {
            pieced = from_store ? gw::run_apart(streaming, store, options, piece_size)
                                : gw::run_apart(streaming, input, options, piece_size);
          } catch (const gw::Refusal& r) {
            pieced = "refused: " + std::string(r.text());
          }
          ASSERT_TRUE(pieced == whole) << printable(pieced.substr(0, 300)) << "\nwhole:\n"
                                       << printable(whole.substr(0, 300));
        }
      }
    }
  }
  // Mappings of lines and of blocks, case among them, stand apart.
  EXPECT_GE(apart, 15u);
  EXPECT_TRUE(gw::find_operation("Uppercase")->streaming->start(gw::Options(OptionValues{}), {})->pieces_apart());
  EXPECT_FALSE(gw::find_operation("Add Line Numbers")->streaming->start(gw::Options(OptionValues{}), {})->pieces_apart());
}

// A text box's text, edited so that it lies in pieces, gives what the
// whole text gives: through the flow for an operation that streams, as one
// stretch for one that can't, refusals and blank texts included.
TEST(Flow, TheCycleOnATextInPiecesGivesTheWholeTextResult) {
  std::mt19937 rng(3);
  std::string text = random_text(rng, 60'000);
  gw::TextStore store{std::string(text)};
  store.replace(text.size() / 2, text.size() / 2, "x");
  text.insert(text.size() / 2, "x");
  ASSERT_FALSE(store.contiguous());
  gw::TextStore blank{std::string(100'000, ' ')};
  blank.replace(50'000, 50'000, "\t");
  ASSERT_FALSE(blank.contiguous());
  const std::string blank_text = blank.text();
  const std::vector<std::pair<std::string, OptionValues>> runs = {
      {"Uppercase", {}}, {"Add Line Numbers", {}}, {"Line Count", {}}, {"Reverse Lines", {}}, {"JSON Minify", {}},
      {"Remove Lines Containing", {{"remove_pattern_entry", std::string("(")}, {"remove_regex_var", true}}}};
  for (const auto& [name, given] : runs) {
    const Flow::Step s = step(*gw::find_operation(name), given);
    for (const auto& [pieces, whole] : {std::pair{&store, std::string_view(text)},
                                        std::pair{&blank, std::string_view(blank_text)}}) {
      SCOPED_TRACE(name);
      const gw::CycleResult expected = gw::run_cycle(*s.operation, s.values, whole);
      const gw::CycleResult got = gw::run_cycle(*s.operation, s.values, *pieces);
      EXPECT_TRUE(got.output == expected.output);
      EXPECT_EQ(got.status, expected.status);
      EXPECT_EQ(got.failed, expected.failed);
      EXPECT_EQ(got.refused, expected.refused);
    }
  }
}

// A stop asked for while pieces are worked on apart ends the run.
TEST(Flow, AStopEndsAPiecedRun) {
  gw::Job job;
  job.request_stop();
  gw::JobScope scope(&job);
  const std::string input(1 << 20, 'a');
  EXPECT_THROW(gw::run_apart(*gw::find_operation("Uppercase")->streaming, input, gw::Options(OptionValues{}), 4096),
               gw::Cancelled);
}

TEST(Flow, ChainsOfStreamingStepsGiveTheRecipeBytes) {
  std::mt19937 rng(7);
  const std::vector<Flow::Step> all = streaming_steps();
  std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
  for (int chain = 0; chain < 1000; ++chain) {
    std::vector<Flow::Step> steps;
    for (int k = 0; k < 2 + chain % 3; ++k) steps.push_back(all[pick(rng)]);
    std::string names;
    for (const Flow::Step& s : steps) names += std::string(s.operation->name) + " | ";
    const std::string input = random_text(rng, 5 + chain % 80);
    const bool apart = chain % 2 == 0;
    const Streamed whole = run_whole(steps, true, apart, input);
    for (std::size_t cuts : {0, 4}) {
      SCOPED_TRACE(names + "on \"" + printable(input) + "\", " + std::to_string(cuts) + " cuts");
      expect_same(run_flow(steps, true, apart, cut(input, rng, cuts)), whole);
    }
  }
}

TEST(Flow, ABlankStepOutputStopsTheChainAsARecipeDoes) {
  // Remove Lines Containing removes everything: the next step has nothing.
  const std::vector<Flow::Step> steps = {
      step(*gw::find_operation("Remove Lines Containing"), {{"remove_pattern_entry", std::string("a")}}),
      step(*gw::find_operation("Uppercase"))};
  const std::string input = "a\n  \na b\n";
  std::mt19937 rng(1);
  const Streamed streamed = run_flow(steps, true, true, cut(input, rng, 0));
  expect_same(streamed, run_whole(steps, true, true, input));
  EXPECT_EQ(streamed.result.stopped_at, "Step 1 (Remove Lines Containing)");
}

TEST(Flow, ALineIsHandedOnWhenItsLineFeedArrives) {
  // A growing log: each line comes out before the next arrives, but for a
  // line that ends in CR LF, whose CR may still be part of the final line end.
  std::string out;
  Flow flow({step(*gw::find_operation("Uppercase"))}, false, true, {}, [&](std::string_view t) { out += t; });
  flow.feed("ab\n");
  EXPECT_EQ(out, "AB");
  flow.feed("c");
  flow.feed("d\n");
  EXPECT_EQ(out, "AB\nCD");
  flow.feed("e\r\n");
  EXPECT_EQ(out, "AB\nCD\nE");
  flow.feed("f\n");
  EXPECT_EQ(out, "AB\nCD\nE\r\nF");
  flow.end();
  EXPECT_EQ(flow.final_line_end(), "\n");
  EXPECT_EQ(flow.result().status, "Operation 'Uppercase' completed successfully");
}

TEST(Flow, AChainHandsOnEachLineWhenItsLineFeedArrives) {
  std::string out;
  Flow flow({step(*gw::find_operation("Trim Lines")), step(*gw::find_operation("Remove Empty Lines")),
             step(*gw::find_operation("Add Line Numbers"))},
            true, true, {}, [&](std::string_view t) { out += t; });
  flow.feed("  x  \n");
  EXPECT_EQ(out, "  1. x");
  flow.feed(" \n");
  EXPECT_EQ(out, "  1. x");
  flow.feed("y\n\n");
  EXPECT_EQ(out, "  1. x\n  2. y");
  flow.end();
  EXPECT_EQ(out, "  1. x\n  2. y");
  EXPECT_EQ(flow.result().status, "Recipe completed: 3 steps");
}

// A flow that says a LF comes next, after any of its input so far, is
// right whatever input follows; and told that more input follows, it gives
// the whole-text bytes of what does.
TEST(Flow, WhatItSaysOfTheInputToComeHoldsForAnyInput) {
  std::mt19937 rng(20260103);
  std::vector<std::vector<Flow::Step>> flows;
  for (const Flow::Step& s : streaming_steps()) flows.push_back({s});
  const auto op = [](std::string_view name) { return step(*gw::find_operation(name)); };
  flows.push_back({op("Trim Lines"), op("Uppercase")});
  flows.push_back({op("Uppercase"), op("Trim Lines")});
  flows.push_back({op("Remove Empty Lines"), op("HTML Escape")});
  flows.push_back({op("Add Line Numbers"), op("ROT13 Cipher"), op("Lowercase")});
  const std::string continuations[] = {"", "q", "\n", "\r\n", "z\r\n", "\r", " \n"};
  std::vector<std::string> inputs = {"a\n", "a\r\n", "a\nb\n", " \na\n\n", "\u03a3\n\u00df"};
  for (int i = 0; i < 12; ++i) inputs.push_back(random_text(rng, 12));
  for (const auto& steps : flows)
    for (const std::string& input : inputs)
      for (bool apart : {false, true}) {
        const std::vector<std::string_view> pieces = cut(input, rng, 4);
        for (std::size_t fed = 1; fed <= pieces.size(); ++fed) {
          const std::string prefix(pieces.front().data(), pieces[fed - 1].data() + pieces[fed - 1].size());
          std::string out;
          Flow flow(steps, steps.size() > 1, apart, {}, [&](std::string_view t) { out += t; });
          for (std::size_t k = 0; k < fed; ++k) flow.feed(pieces[k]);
          const bool line_feed_next = flow.line_feed_comes_next();
          for (const std::string& more : continuations) {
            SCOPED_TRACE(std::string(steps.front().operation->name) + (steps.size() > 1 ? " and more" : "") +
                         " on \"" + printable(prefix) + "\" then \"" + printable(more) + "\"" +
                         (apart ? ", final line end apart" : ""));
            const Streamed whole = run_whole(steps, steps.size() > 1, apart, prefix + more);
            if (line_feed_next) {
              EXPECT_TRUE(whole.bytes.starts_with(out + "\n")) << printable(whole.bytes) << " after " << printable(out);
            }
            if (more.empty()) continue;
            Streamed told;
            Flow goes_on(steps, steps.size() > 1, apart, {}, [&](std::string_view t) { told.bytes += t; });
            for (std::size_t k = 0; k < fed; ++k) goes_on.feed(pieces[k]);
            goes_on.input_goes_on();
            goes_on.feed(more);
            goes_on.end();
            if (goes_on.wrote() && !goes_on.failed()) told.bytes += goes_on.final_line_end();
            told.result = goes_on.result();
            expect_same(told, whole);
          }
        }
      }
}

TEST(Flow, CountsComeOnlyAtTheEnd) {
  const Flow::Step count = step(*gw::find_operation("Line Count"));
  std::string input, out;
  Flow flow({count}, false, true, {}, [&](std::string_view t) { out += t; });
  EXPECT_TRUE(flow.output_at_end());
  for (int i = 0; i < 1000; ++i) {
    flow.feed("line\n");
    input += "line\n";
  }
  EXPECT_EQ(out, "");
  flow.end();
  EXPECT_EQ(out, run_whole({count}, false, true, input).result.output);
}

// A chain's length is bounded by memory alone: 100,000 steps, streamed or
// run as a recipe on the whole text.
TEST(Flow, AHundredThousandStepsRunWithoutAStackForEach) {
  const std::vector<Flow::Step> steps(100'000, step(*gw::find_operation("ROT13 Cipher")));
  const std::string input = "Abc\nxyz\n";
  std::mt19937 rng(100);
  const Streamed whole = run_whole(steps, true, true, input);
  EXPECT_EQ(whole.bytes, input);  // an even count of ROT13
  EXPECT_EQ(whole.result.status, "Recipe completed: 100000 steps");
  expect_same(run_flow(steps, true, true, cut(input, rng, 0)), whole);
}

// Steps that make far more than they are given (a prefix on every line, a
// separator, line numbers of thousands of digits), over a text with a line
// longer than a step takes at once: the whole-text bytes, handed on in
// pieces of a few hundred kilobytes or one line's output.
TEST(Flow, OutputManyTimesTheInputGoesOnInBoundedPieces) {
  const std::string long_text(20'000, 'p'), digits(4000, '9');
  std::string input;
  for (int i = 0; i < 3000; ++i) input += (i % 3 ? "l" + std::to_string(i) : std::string()) + "\n";
  input += std::string(700'000, 'L') + "\nend";
  const auto with = [](std::string_view name, OptionValues given = {}) { return step(*gw::find_operation(name), given); };
  const Flow::Step prefixed = with("Add Prefix/Suffix", {{"prefix_entry", long_text}, {"suffix_entry", long_text}});
  struct Case {
    std::vector<Flow::Step> steps;
    std::size_t longest_output_line;
  };
  const Case cases[] = {
      {{prefixed}, 740'000},
      {{prefixed, with("Uppercase")}, 740'000},
      {{with("Word List to Phrase", {{"separator_entry", long_text}})}, SIZE_MAX},  // one line
      {{with("Add Line Numbers", {{"start_num_entry", digits}})}, 705'000},
      {{with("Trim Lines"), prefixed, with("Sort Lines"), with("Add Line Numbers")}, 750'000},
  };
  std::mt19937 rng(12);
  for (const Case& c : cases) {
    std::string names;
    for (const Flow::Step& s : c.steps) names += std::string(s.operation->name) + " | ";
    const Streamed whole = run_whole(c.steps, true, true, input);
    for (std::size_t cuts : {0, 40}) {
      SCOPED_TRACE(names + std::to_string(cuts) + " cuts");
      Streamed streamed;
      std::size_t biggest = 0;
      Flow flow(c.steps, true, true, {}, [&](std::string_view text) {
        streamed.bytes += text;
        biggest = std::max(biggest, text.size());
      });
      for (std::string_view piece : cut(input, rng, cuts)) flow.feed(piece);
      flow.end();
      if (flow.wrote() && !flow.failed()) streamed.bytes += flow.final_line_end();
      streamed.result = flow.result();
      expect_same(streamed, whole);
      EXPECT_GT(whole.bytes.size(), 10 * input.size());
      if (c.longest_output_line != SIZE_MAX) {
        EXPECT_LE(biggest, (1u << 20) + c.longest_output_line);
      } else {
        EXPECT_LE(biggest, 1u << 20);
      }
    }
  }
}

}  // namespace
