// A chain of steps that all run in pieces, over an input that arrives in
// pieces, its output handed on as it is made: the same bytes, status and
// refusals as run_cycle (one step) or run_recipe (a chain) give for the
// whole input, without ever holding it.
//
// What the whole-text path decides by looking at all of a text, a flow
// decides as soon as it can tell:
// - A step starts when its input first shows a character that is not white
//   space; until then its input is held. An input that ends blank is "No
//   input text to process", and a step whose output ends blank stops the
//   chain (a recipe's "No input text to process for the next step").
// - With the final line end kept apart, one LF or CR LF that ends the input
//   never reaches the first step: a line ends when its LF comes, but a line
//   that ends in CR, right before the last byte so far, waits for the next
//   byte, which tells whether its CR belongs to it.
// - A refusal that depends on the options comes when the step starts,
//   before it gives any output.
//
// The steps run in turn from one loop, never one inside another, so a chain
// of any length needs no more stack than one step. A step's output goes on
// to the next step, and the last one's to the sink, in pieces of a few
// hundred kilobytes (a line's worth where one line makes more), each used up
// through the rest of the chain before the step makes more: a step that makes
// far more than it is given holds little more than one line's output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/options.hpp"
#include "core/operations/output_sink.hpp"
#include "core/operations/recipe.hpp"
#include "core/operations/streaming.hpp"

namespace gw {

struct Operation;

class Flow {
 public:
  struct Step {
    const Operation* operation;  // one that can stream
    OptionValues values;         // all of them, the panel's initial state filled in
  };

  // `as_recipe`: the statuses and messages of run_recipe, else those of
  // run_cycle (one step). `final_line_end_apart`: the input's one final LF
  // or CR LF is taken off and told by final_line_end().
  Flow(std::vector<Step> steps, bool as_recipe, bool final_line_end_apart, WorkLimits limits, OutputSink sink);
  ~Flow();
  Flow(const Flow&) = delete;
  Flow& operator=(const Flow&) = delete;

  // Whether `operation` can run in pieces with these values: it declares how,
  // and cannot refuse or fail after its first output.
  static bool can_stream(const Operation& operation, const OptionValues& values);

  // The next piece of the input: internal text, cut between code points.
  // `line_feeds`: its count of LF bytes, when the reader counted them.
  // Does nothing once the flow has failed.
  void feed(std::string_view text, std::optional<std::size_t> line_feeds = std::nullopt);
  // More input comes after what was fed, even if not yet: a line end kept
  // back as perhaps the final one goes on.
  void input_goes_on();
  // After the last piece.
  void end();

  bool failed() const { return result_.failed; }
  // Nothing reaches the sink before end(): a step gives its output only
  // after its last piece (a count, a sort).
  bool output_at_end() const;
  // After end(), or a failure: the status, and for a failure its text in
  // `output` and the step it stopped at, as run_recipe tells them (without
  // a recipe, `stopped_at` stays empty and the status is run_cycle's).
  const RecipeResult& result() const { return result_; }
  // After end(): the line end taken off the input ("\n", "\r\n" or empty).
  std::string_view final_line_end() const { return final_line_end_; }
  // Whether any output reached the sink.
  bool wrote() const { return wrote_; }
  // While the input goes on: the output so far is not empty and the next
  // byte of the output is a LF, whatever input follows (before the next
  // line's output, or as the final line end), so that it can be written
  // ahead, with its line.
  bool line_feed_comes_next() const;

 private:
  struct Stage;

  void pump(std::size_t from);
  bool advance(std::size_t k);
  void cut(std::size_t k, std::string_view text, std::optional<std::size_t> line_feeds);
  void split(std::size_t k, std::string_view text);
  void blocks(std::size_t k, std::string_view text, std::optional<std::size_t> line_feeds);
  void take_next(std::size_t k);
  void close_input(std::size_t k);
  void hand_on(std::size_t k, std::string_view text);
  void start(std::size_t k);
  void stop_blank(std::size_t k);
  void fail();
  bool keeps_line_end_apart(std::size_t k) const { return k == 0 && final_line_end_apart_; }

  std::vector<std::unique_ptr<Stage>> stages_;
  bool as_recipe_, final_line_end_apart_;
  WorkLimits limits_;
  OutputSink sink_;
  RecipeResult result_;
  std::string_view final_line_end_;  // a literal: "\n", "\r\n" or empty
  std::size_t active_ = 0;  // the step whose work runs, for a failure's message
  bool wrote_ = false, ended_ = false;
};

}  // namespace gw
