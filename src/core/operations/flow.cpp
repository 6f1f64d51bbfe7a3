#include "core/operations/flow.hpp"

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"

namespace gw {

namespace {

bool has_non_space(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (!is_space(b)) return true;
      ++i;
    } else if (!is_space(next_code_point(text, i))) {
      return true;
    }
  }
  return false;
}

}  // namespace

struct Flow::Stage {
  const Operation* operation;
  OptionValues values;
  std::unique_ptr<PieceWork> work;  // once its input shows a character that is not white space
  std::string held;                 // its input until then
  PieceOutput out;
  // Lines: the line being read; a complete line that ends in CR, kept back
  // while its LF is the last byte so far; whether the last byte was a LF.
  std::string partial, kept_line;
  bool has_kept_line = false, ended_with_line_feed = false;
  // The line that was in `partial` has been taken: the step before ends
  // its output at line ends, and the LF after that line comes first in
  // its next output.
  bool line_taken_early = false;
  // Blocks: a LF, CR LF or CR that ends what came so far, kept back.
  std::string tail;

  bool by_lines() const { return operation->streaming->pieces == Pieces::Lines; }
};

Flow::Flow(std::vector<Step> steps, bool as_recipe, bool final_line_end_apart, WorkLimits limits, OutputSink sink)
    : as_recipe_(as_recipe), final_line_end_apart_(final_line_end_apart), limits_(std::move(limits)),
      sink_(std::move(sink)) {
  for (std::size_t k = 0; k < steps.size(); ++k) {
    auto stage = std::make_unique<Stage>();
    stage->operation = steps[k].operation;
    stage->values = std::move(steps[k].values);
    stage->out = PieceOutput([this, k](std::string_view text) { forward(k, text); });
    stages_.push_back(std::move(stage));
  }
}

Flow::~Flow() = default;

bool Flow::can_stream(const Operation& operation, const OptionValues& values) {
  if (!operation.streaming) return false;
  if (!operation.streaming->needs_whole_input) return true;
  try {
    return !operation.streaming->needs_whole_input(Options(values));
  } catch (const std::exception&) {
    return false;  // an option the whole-text run refuses, in its own words
  }
}

bool Flow::output_at_end() const {
  for (const auto& stage : stages_)
    if (stage->operation->streaming->output_at_end) return true;
  return false;
}

// Each step in turn: its input's next byte is a LF (the first step's, once
// its input so far ends with one), and the step gives a LF for it.
bool Flow::line_feed_comes_next() const {
  if (!wrote_ || ended_ || result_.failed) return false;
  for (std::size_t k = 0; k < stages_.size(); ++k) {
    const Stage& s = *stages_[k];
    if (!s.work || !s.work->line_feed_comes_next()) return false;
    // A step of lines has taken a line that its LF ended; blocks keep back
    // the LF that ends what came so far, which a CR before it would join.
    if (k == 0 && !s.by_lines() && !(keeps_line_end_apart(k) && s.tail == "\n")) return false;
  }
  return true;
}

void Flow::feed(std::string_view text, std::optional<std::size_t> line_feeds) {
  if (result_.failed || text.empty()) return;
  try {
    put(0, text, line_feeds);
  } catch (...) {
    fail();
  }
}

void Flow::input_goes_on() {
  Stage& s = *stages_.front();
  if (result_.failed || !keeps_line_end_apart(0) || !s.work) return;
  try {
    if (s.has_kept_line) {
      s.has_kept_line = false;
      take(0, s.kept_line);
    } else if (s.tail.ends_with('\n')) {
      // Not a CR alone, which a LF next would join.
      const std::string tail = std::move(s.tail);
      s.tail.clear();
      take(0, tail);
    }
  } catch (...) {
    fail();
  }
}

void Flow::end() {
  if (result_.failed || ended_) return;
  ended_ = true;
  try {
    for (std::size_t k = 0; k < stages_.size(); ++k) {
      if (!stages_[k]->work) {
        stop_blank(k);
        return;
      }
      finish(k);
    }
  } catch (...) {
    fail();
    return;
  }
  const std::size_t n = stages_.size();
  result_.status = as_recipe_ ? "Recipe completed: " + std::to_string(n) + (n == 1 ? " step" : " steps")
                              : success_status(stages_.front()->operation->name);
}

void Flow::put(std::size_t k, std::string_view text, std::optional<std::size_t> line_feeds) {
  Stage& s = *stages_[k];
  if (!s.work) {
    if (!has_non_space(text)) {
      s.held.append(text);
      return;
    }
    start(k);
    if (!s.held.empty()) {
      const std::string held = std::move(s.held);
      s.held.clear();
      s.by_lines() ? split(k, held) : blocks(k, held, std::nullopt);
    }
  }
  s.by_lines() ? split(k, text) : blocks(k, text, line_feeds);
}

void Flow::start(std::size_t k) {
  Stage& s = *stages_[k];
  active_ = k;
  s.work = s.operation->streaming->start(Options(s.values), limits_);
}

// Cuts the text at its line feeds: each line goes to the step as soon as it
// is whole, the lines between the first and the last line feed of the text
// as one piece.
void Flow::split(std::size_t k, std::string_view text) {
  Stage& s = *stages_[k];
  if (s.line_taken_early && text.starts_with('\n')) {
    s.line_taken_early = false;
    text.remove_prefix(1);
  }
  if (text.empty()) return;
  if (s.has_kept_line) {
    // More came: the CR belongs to the line.
    s.has_kept_line = false;
    take(k, s.kept_line);
  }
  const std::size_t first = text.find('\n');
  if (first == std::string_view::npos) {
    s.partial.append(text);
    s.ended_with_line_feed = false;
    return;
  }
  const std::size_t last = text.rfind('\n');
  s.ended_with_line_feed = last + 1 == text.size();
  // The last whole line, when it ends in CR and its LF is the input's last
  // byte so far, may lose its CR to the final line end.
  const bool keep_last = keeps_line_end_apart(k) && s.ended_with_line_feed &&
                         (last > 0 ? text[last - 1] == '\r' : s.partial.ends_with('\r'));
  const std::size_t before_kept = keep_last && last > first ? text.rfind('\n', last - 1) : last;
  if (keep_last && first == last) {
    s.kept_line = std::move(s.partial);
    s.kept_line.append(text.substr(0, first));
    s.has_kept_line = true;
  } else if (s.partial.empty()) {
    take(k, text.substr(0, first));
  } else {
    s.partial.append(text.substr(0, first));
    take(k, s.partial);
  }
  s.partial.clear();
  if (before_kept > first) take(k, text.substr(first + 1, before_kept - first - 1));
  if (keep_last && first != last) {
    s.kept_line.assign(text.substr(before_kept + 1, last - before_kept - 1));
    s.has_kept_line = true;
  }
  s.partial.assign(text.substr(last + 1));
}

// Passes the text on, but for a LF, CR LF or CR at its end where the final
// line end is kept apart: the next text tells whether that was the end.
void Flow::blocks(std::size_t k, std::string_view text, std::optional<std::size_t> line_feeds) {
  Stage& s = *stages_[k];
  if (!keeps_line_end_apart(k)) {
    take(k, text, line_feeds);
    return;
  }
  if (!s.tail.empty()) {
    if (s.tail == "\r" && text == "\n") {
      s.tail = "\r\n";
      return;
    }
    const std::string tail = std::move(s.tail);
    s.tail.clear();
    take(k, tail);
  }
  const std::size_t kept = text.ends_with("\r\n") ? 2 : (text.ends_with('\n') || text.ends_with('\r')) ? 1 : 0;
  if (line_feeds && text.ends_with('\n')) --*line_feeds;
  if (text.size() > kept) take(k, text.substr(0, text.size() - kept), line_feeds);
  s.tail.assign(text.substr(text.size() - kept));
}

void Flow::take(std::size_t k, std::string_view piece, std::optional<std::size_t> line_feeds) {
  Stage& s = *stages_[k];
  active_ = k;
  line_feeds ? s.work->take_counted(piece, *line_feeds, s.out) : s.work->take(piece, s.out);
  s.out.hand_on_all();
}

void Flow::forward(std::size_t k, std::string_view text) {
  if (k + 1 < stages_.size()) {
    put(k + 1, text);
    // A line the step before has ended goes on now, not when its LF comes
    // with the next line: a growing log shows through a chain at once.
    Stage& next = *stages_[k + 1];
    if (next.work && next.by_lines() && !next.line_taken_early && stages_[k]->work->ends_lines()) {
      const std::string line = std::move(next.partial);
      next.partial.clear();
      next.line_taken_early = true;
      take(k + 1, line);
    }
    active_ = k;
    return;
  }
  wrote_ = wrote_ || !text.empty();
  sink_(text);
}

// The input of step k has ended: its last line or kept-back end, then what
// the work gives at its end.
void Flow::finish(std::size_t k) {
  Stage& s = *stages_[k];
  if (s.by_lines()) {
    if (s.has_kept_line) {
      s.kept_line.pop_back();
      final_line_end_ = "\r\n";
      take(k, s.kept_line);
    } else if (keeps_line_end_apart(k) && s.ended_with_line_feed) {
      final_line_end_ = "\n";
    } else if (!s.line_taken_early) {
      take(k, s.partial);
    }
  } else if (s.tail == "\r") {
    take(k, s.tail);
  } else if (keeps_line_end_apart(k)) {
    final_line_end_ = s.tail == "\r\n" ? "\r\n" : s.tail == "\n" ? "\n" : "";
  }
  active_ = k;
  s.work->finish(s.out);
  s.out.hand_on_all();
}

// Step k never started: its input was blank. The first step's input is the
// flow's, which then gives nothing; a later one's is the output of the step
// before, which stops the chain and is the output.
void Flow::stop_blank(std::size_t k) {
  if (k == 0) {
    result_.status = "No input text to process";
    return;
  }
  Stage& s = *stages_[k];
  result_.stopped_at = "Step " + std::to_string(k) + " (" + std::string(stages_[k - 1]->operation->name) + ")";
  result_.status = result_.stopped_at + ": No input text to process for the next step";
  wrote_ = wrote_ || !s.held.empty();
  if (!s.held.empty()) sink_(s.held);
}

void Flow::fail() {
  const std::string_view name = stages_[active_]->operation->name;
  const CycleResult c = result_of_exception(name);
  result_.failed = true;
  result_.refused = c.refused;
  result_.output = c.output;
  if (as_recipe_) {
    result_.stopped_at = "Step " + std::to_string(active_ + 1) + " (" + std::string(name) + ")";
    result_.status = result_.stopped_at + ": " + c.output;
  } else {
    result_.status = c.status;
  }
}

}  // namespace gw
