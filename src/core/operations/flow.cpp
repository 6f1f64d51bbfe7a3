#include "core/operations/flow.hpp"

#include <array>
#include <cassert>
#include <utility>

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

// The most of its input a step cuts into pieces at once: a step whose
// output is a few times its input (Text to Binary) makes a few megabytes.
constexpr std::size_t kMostAtOnce = std::size_t{512} << 10;

// The room of a piece that the step's own strings held is kept for the
// next such piece up to this size; a longer line's room goes with it.
constexpr std::size_t kKeptRoom = std::size_t{1} << 20;

// The start of `text` that a step cuts into pieces at once: all of it, or
// up to a line feed or else a character within kMostAtOnce.
std::string_view at_once(std::string_view text, bool by_lines) {
  if (text.size() <= kMostAtOnce) return text;
  const std::string_view most = text.substr(0, kMostAtOnce);
  if (by_lines) {
    if (const std::size_t lf = most.rfind('\n'); lf != std::string_view::npos) return most.substr(0, lf + 1);
  }
  std::size_t end = most.size();
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  return most.substr(0, end);
}

}  // namespace

struct Flow::Stage {
  const Operation* operation;
  OptionValues values;
  std::unique_ptr<PieceWork> work;          // once its input shows a character that is not white space
  std::uint64_t longest_line = UINT64_MAX;  // the work's
  PieceOutput out;

  // What the step was given and has not yet cut into pieces: a stretch of
  // the flow's input or of the step before's output, which stays as it is
  // until this step has used all of it.
  std::string_view input;
  std::optional<std::size_t> input_line_feeds;  // of all of `input`, when the reader counted them
  // Its input while that was blank. Once the step starts, this comes first
  // (from `unheld`), then the rest of the input (`after_held`).
  std::string held, unheld;
  std::optional<std::string_view> after_held;

  // Pieces cut from the input that the work has not yet taken, in order:
  // slices of the input, or of their `room` where the step's own strings
  // held them. Cutting one text makes at most three.
  struct Piece {
    std::string room;
    std::string_view text;
    std::optional<std::size_t> line_feeds;
  };
  std::array<Piece, 3> pieces;
  std::size_t first_piece = 0, piece_count = 0;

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

  Piece& next_slot() {
    assert(piece_count < pieces.size());
    return pieces[(first_piece + piece_count++) % pieces.size()];
  }
  void queue(std::string_view text, std::optional<std::size_t> line_feeds = std::nullopt) {
    Piece& p = next_slot();
    p.text = text;
    p.line_feeds = line_feeds;
  }
  // Queues what `owner` holds, without a copy; `owner` is left empty.
  void queue_owned(std::string& owner) {
    Piece& p = next_slot();
    p.room.clear();
    std::swap(p.room, owner);
    p.text = p.room;
    p.line_feeds.reset();
  }
  void drop_first_piece() {
    Piece& p = pieces[first_piece];
    if (p.room.capacity() > kKeptRoom) std::string().swap(p.room);
    first_piece = (first_piece + 1) % pieces.size();
    --piece_count;
  }
};

Flow::Flow(std::vector<Step> steps, bool as_recipe, bool final_line_end_apart, WorkLimits limits, OutputSink sink)
    : as_recipe_(as_recipe), final_line_end_apart_(final_line_end_apart), limits_(std::move(limits)),
      sink_(std::move(sink)) {
  for (std::size_t k = 0; k < steps.size(); ++k) {
    auto stage = std::make_unique<Stage>();
    stage->operation = steps[k].operation;
    stage->values = std::move(steps[k].values);
    stage->out = PieceOutput([this, k](std::string_view text) { hand_on(k, text); });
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
  if (result_.failed || text.empty() || stages_.empty()) return;
  try {
    Stage& first = *stages_.front();
    first.input = text;
    first.input_line_feeds = line_feeds;
    pump(0);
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
      s.queue_owned(s.kept_line);
    } else if (s.tail.ends_with('\n')) {
      // Not a CR alone, which a LF next would join.
      s.queue_owned(s.tail);
    } else {
      return;
    }
    pump(0);
  } catch (...) {
    fail();
  }
}

void Flow::end() {
  if (result_.failed || ended_) return;
  ended_ = true;
  try {
    for (std::size_t k = 0; k < stages_.size(); ++k) {
      Stage& s = *stages_[k];
      if (!s.work) {
        stop_blank(k);
        return;
      }
      close_input(k);
      pump(k);
      active_ = k;
      s.work->finish(s.out);
      if (!s.out.text.empty()) {
        hand_on(k, s.out.text);
        s.out.text.clear();
      }
    }
  } catch (...) {
    fail();
    return;
  }
  const std::size_t n = stages_.size();
  set_status(result_, as_recipe_ ? Status{.kind = Status::Kind::RecipeCompleted, .steps = n}
                                 : Status{.kind = Status::Kind::Completed,
                                          .operation = std::string(stages_.front()->operation->name)});
}

// Runs the steps from `from` on, whose input has just been given, until all
// of it has gone through the rest of the chain. The steps after `from` that
// are under way each hold output that the next one is using: once it has
// used all of it, the step before goes on.
void Flow::pump(std::size_t from) {
  std::size_t k = from;
  while (true) {
    Stage& s = *stages_[k];
    if (advance(k)) {
      if (k + 1 == stages_.size()) {
        hand_on(k, s.out.text);
        s.out.text.clear();
      } else {
        stages_[k + 1]->input = s.out.text;
        ++k;
      }
      continue;
    }
    if (k == from) return;
    --k;
    stages_[k]->out.text.clear();
  }
}

// Runs step k on what it was given until it holds output enough to hand
// on, or has used all of its input; gives whether it holds any output.
bool Flow::advance(std::size_t k) {
  Stage& s = *stages_[k];
  active_ = k;
  while (true) {
    if (s.piece_count > 0) {
      take_next(k);
      if (!s.out.has_room()) return true;
      continue;
    }
    if (s.input.empty()) {
      if (s.after_held) {
        std::string().swap(s.unheld);
        s.input = *s.after_held;
        s.after_held.reset();
        continue;
      }
      // A line the step before has ended goes on now, not when its LF comes
      // with the next line: a growing log shows through a chain at once.
      if (k > 0 && s.work && s.by_lines() && !s.line_taken_early && !s.has_kept_line &&
          stages_[k - 1]->work->ends_lines()) {
        s.line_taken_early = true;
        s.queue_owned(s.partial);
        continue;
      }
      return !s.out.text.empty();
    }
    const std::string_view text = at_once(s.input, s.by_lines());
    // The count of line feeds is of all of the input.
    std::optional<std::size_t> line_feeds = std::exchange(s.input_line_feeds, std::nullopt);
    if (text.size() < s.input.size()) line_feeds.reset();
    if (!s.work) {
      if (!has_non_space(text)) {
        s.held.append(text);
        s.input.remove_prefix(text.size());
        continue;
      }
      start(k);
      if (!s.held.empty()) {
        // The blank text before this goes first.
        std::swap(s.unheld, s.held);
        s.after_held = s.input;
        s.input = s.unheld;
        continue;
      }
    }
    s.input.remove_prefix(text.size());
    cut(k, text, line_feeds);
  }
}

void Flow::start(std::size_t k) {
  Stage& s = *stages_[k];
  active_ = k;
  s.work = s.operation->streaming->start(Options(s.values), limits_);
  s.longest_line = s.work->longest_line();
}

void Flow::cut(std::size_t k, std::string_view text, std::optional<std::size_t> line_feeds) {
  stages_[k]->by_lines() ? split(k, text) : blocks(k, text, line_feeds);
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
    s.queue_owned(s.kept_line);
  }
  const std::size_t first = text.find('\n');
  if (first == std::string_view::npos) {
    s.partial.append(text);
    s.ended_with_line_feed = false;
    if (s.partial.size() > s.longest_line) limits_.refuse_line();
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
    std::swap(s.kept_line, s.partial);
    s.kept_line.append(text.substr(0, first));
    s.has_kept_line = true;
  } else if (s.partial.empty()) {
    s.queue(text.substr(0, first));
  } else {
    s.partial.append(text.substr(0, first));
    s.queue_owned(s.partial);
  }
  s.partial.clear();
  if (before_kept > first) s.queue(text.substr(first + 1, before_kept - first - 1));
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
    s.queue(text, line_feeds);
    return;
  }
  if (!s.tail.empty()) {
    if (s.tail == "\r" && text == "\n") {
      s.tail = "\r\n";
      return;
    }
    s.queue_owned(s.tail);
  }
  const std::size_t kept = text.ends_with("\r\n") ? 2 : (text.ends_with('\n') || text.ends_with('\r')) ? 1 : 0;
  if (line_feeds && text.ends_with('\n')) --*line_feeds;
  if (text.size() > kept) s.queue(text.substr(0, text.size() - kept), line_feeds);
  s.tail.assign(text.substr(text.size() - kept));
}

// The work takes the first queued piece, or as much of it as leaves its
// output room; the rest stays queued.
void Flow::take_next(std::size_t k) {
  Stage& s = *stages_[k];
  Stage::Piece& p = s.pieces[s.first_piece];
  active_ = k;
  if (s.longest_line != UINT64_MAX) limits_.check_lines(p.text);
  p.line_feeds ? s.work->take_counted(p.text, *p.line_feeds, s.out) : s.work->take(p.text, s.out);
  if (const std::optional<std::size_t> rest = s.out.take_stop()) {
    p.text.remove_prefix(*rest);
    p.line_feeds.reset();
  } else {
    s.drop_first_piece();
  }
}

// The input of step k has ended: its last line or kept-back end.
void Flow::close_input(std::size_t k) {
  Stage& s = *stages_[k];
  if (s.by_lines()) {
    if (s.has_kept_line) {
      s.kept_line.pop_back();
      final_line_end_ = "\r\n";
      s.has_kept_line = false;
      s.queue_owned(s.kept_line);
    } else if (keeps_line_end_apart(k) && s.ended_with_line_feed) {
      final_line_end_ = "\n";
    } else if (!s.line_taken_early) {
      s.queue_owned(s.partial);
      s.line_taken_early = true;  // and no more comes
    }
  } else if (s.tail == "\r") {
    s.queue_owned(s.tail);
  } else if (keeps_line_end_apart(k)) {
    final_line_end_ = s.tail == "\r\n" ? "\r\n" : s.tail == "\n" ? "\n" : "";
  }
}

// Output of step k: the next step's input, run through the rest of the
// chain at once, or the flow's output.
void Flow::hand_on(std::size_t k, std::string_view text) {
  if (k + 1 < stages_.size()) {
    stages_[k + 1]->input = text;
    pump(k + 1);
    active_ = k;  // whose work goes on
    return;
  }
  wrote_ = wrote_ || !text.empty();
  sink_(text);
}

// Step k never started: its input was blank. The first step's input is the
// flow's, which then gives nothing; a later one's is the output of the step
// before, which stops the chain and is the output.
void Flow::stop_blank(std::size_t k) {
  if (k == 0) {
    set_status(result_, {.kind = Status::Kind::NoInput, .operation = std::string(stages_.front()->operation->name)});
    return;
  }
  Stage& s = *stages_[k];
  const std::string operation(stages_[k - 1]->operation->name);
  result_.stopped_at = step_label(k, operation);
  set_status(result_, {.kind = Status::Kind::StepLeftNoText, .operation = operation, .step = k});
  wrote_ = wrote_ || !s.held.empty();
  if (!s.held.empty()) sink_(s.held);
}

void Flow::fail() {
  const std::string_view name = stages_[active_]->operation->name;
  // The input comes in pieces: only a spot in an option entry is told.
  const CycleResult c = result_of_exception(name, &stages_[active_]->values);
  result_.failed = true;
  result_.refused = c.refused;
  result_.fault = c.fault;
  result_.output = c.output;
  if (as_recipe_) {
    result_.stopped_at = step_label(active_ + 1, name);
    set_status(result_, {.kind = Status::Kind::StepFailed, .operation = std::string(name), .step = active_ + 1,
                         .reason = c.output});
  } else {
    set_status(result_, c.state);
  }
}

}  // namespace gw
