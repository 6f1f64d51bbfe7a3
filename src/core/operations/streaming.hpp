// Operations that run on their input a piece at a time. An operation that
// can says how once, in its definition: by whole lines, by blocks cut
// anywhere between two code points, and whether its output comes only after
// the last piece (a count, a sort). Its work is one object that takes the
// pieces in order; the processing cycle hands it the whole text as one
// piece, and the command-line filter the input as it arrives, so that one
// implementation gives both the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/operations/options.hpp"
#include "core/operations/output_sink.hpp"
#include "core/text/text.hpp"

namespace gw {

class TextStore;

enum class Pieces : std::uint8_t {
  // One or more whole lines joined by LF, none of them cut: the text of
  // lines a and b comes as "a\nb", an empty line as "". The pieces of a
  // text are its lines, in order, in as many pieces as suit the caller.
  Lines,
  // Any cut between two code points (inside a line, between CR and LF,
  // between a letter and its combining mark).
  Blocks,
};

// Where a piece's output goes: appended to `text`, which whoever runs the
// work takes away between pieces. Work that makes much output in one call
// (a merge of sorted runs) calls hand_on() as it goes.
class PieceOutput {
 public:
  // All of the output is held: a run on the whole text.
  PieceOutput() = default;
  // Output handed on to `sink` whenever hand_on() finds much of it held;
  // work that can make far more output than it is given stops early.
  explicit PieceOutput(OutputSink sink) : sink_(std::move(sink)) {}

  std::string text;

  // Whether work may go on to the next line of its piece. Where one line
  // can make much output (a long prefix on every line), the work stops
  // after the line that leaves no room and tells where the rest of the
  // piece starts with stop_before(): the rest comes back, as a piece of its
  // own, once the output has gone on. Without a sink there is always room.
  bool has_room() const { return !sink_ || text.size() < kHandOnSize; }
  void stop_before(std::size_t rest) { rest_ = rest; }
  // Where the work stopped in its last piece, once; nothing when it took all of it.
  std::optional<std::size_t> take_stop() { return std::exchange(rest_, std::nullopt); }

  void hand_on() {
    if (sink_ && text.size() >= kHandOnSize) {
      sink_(text);
      text.clear();
    }
  }

 private:
  static constexpr std::size_t kHandOnSize = std::size_t{256} << 10;
  OutputSink sink_;
  std::optional<std::size_t> rest_;
};

// One run of an operation over the pieces of its input. Refusals and
// failures are thrown as the whole-text runner throws them; those that
// depend on the options come from the operation's `start`, before any piece.
class PieceWork {
 public:
  virtual ~PieceWork() = default;
  virtual void take(std::string_view piece, PieceOutput& out) = 0;
  // The same with the piece's LF bytes already counted by whoever read it
  // (the UTF-8 check of the bytes it came from), for work that needs no
  // more of the piece than that count.
  virtual void take_counted(std::string_view piece, std::size_t line_feeds, PieceOutput& out) {
    (void)line_feeds;
    take(piece, out);
  }
  // After the last piece.
  virtual void finish(PieceOutput& out) { (void)out; }
  // The output of each piece ends where a line ends (the LF before the
  // next line comes first in the next output): a step after it can take
  // its last line at once.
  virtual bool ends_lines() const { return false; }
  // Once the input so far ends with a LF, the next byte of the output is a
  // LF, whatever input follows: every line gives a line, after a LF of its
  // own (pieces of lines), or a LF alone gives a LF and nothing is held back
  // (blocks). A reader at a terminal can then see a line's end with its
  // line rather than with the next one.
  virtual bool line_feed_comes_next() const { return false; }
  // Each piece's output depends on that piece alone: works started apart,
  // each given some of the pieces, give the same output joined in order
  // (by LF for pieces of lines). Big texts are then worked on by several
  // threads at once.
  virtual bool pieces_apart() const { return false; }
  // The longest line the work can hold, for work that holds its lines
  // within a memory limit (a sort): whoever cuts its input into lines
  // refuses a longer one (WorkLimits::refuse_line) as soon as that much of
  // it has come, rather than hold all of it first.
  virtual std::uint64_t longest_line() const { return UINT64_MAX; }
};

// Room outside memory for work that passes its memory limit (the runs of a
// sort): a file that only grows, read back at any offset, gone with the
// object. Writing throws Failure when the room runs out (a full disk).
class Scratch {
 public:
  virtual ~Scratch() = default;
  virtual void append(std::string_view bytes) = 0;
  // Reads up to `size` bytes at `offset`; fewer only at the end.
  virtual std::size_t read_at(std::uint64_t offset, char* into, std::size_t size) = 0;
  virtual std::uint64_t size() const = 0;
};

// What a run may use besides its input and output.
struct WorkLimits {
  // Bytes the work holds at most where it can choose (the runs of a sort).
  std::uint64_t memory = UINT64_MAX;
  // Makes scratch room; without it the work keeps everything in memory.
  std::function<std::unique_ptr<Scratch>()> scratch;
  // Throws the failure for a line longer than work that holds lines can
  // take within `memory`, given that length (longest_line()); without it
  // the failure is a plain one.
  std::function<void(std::uint64_t longest)> line_too_long;

  // A sort holds a line several times over while it sorts and merges it
  // (as it comes, among the lines held, in its sorted run, in a merge
  // buffer with its key, on its way out), besides the other lines it holds,
  // and reads two runs at least at once.
  std::uint64_t longest_line() const { return memory == UINT64_MAX ? UINT64_MAX : memory / 32; }
  [[noreturn]] void refuse_line() const;
  // Refuses the piece of lines when one of its lines is past longest_line().
  void check_lines(std::string_view piece) const;
};

// Starts the work. The option values outlive it: it may keep views of
// their texts (a prefix of megabytes is not copied).
using PieceWorkStart = std::unique_ptr<PieceWork> (*)(const Options& options, const WorkLimits& limits);

// How an operation runs in pieces.
struct Streaming {
  Pieces pieces;
  PieceWorkStart start;
  // Nothing comes out before the last piece is in.
  bool output_at_end = false;
  // Whether, with these options, the work must see the whole input
  // instead: it may refuse or fail after its first output (a number that
  // passes the 4300-digit limit on some later line).
  bool (*needs_whole_input)(const Options& options) = nullptr;
};

// Runs `work` on `text` as one piece and gives its output.
std::string run_in_one_piece(PieceWork& work, std::string_view text);

// Runs a streaming operation on the whole input (with no options set, for
// the second form). A big input to work whose pieces_apart() holds is cut
// and worked on by several threads.
std::string run_whole(const Streaming& streaming, std::string_view input, const Options& options);
std::string run_whole(const Streaming& streaming, std::string_view input);

// Runs work whose pieces_apart() holds on `input` cut into pieces of about
// `piece_size` bytes (at line feeds for pieces of lines), on every core.
// What it gives or throws is what one work given the whole input gives or
// throws first. A text held in pieces is copied a piece at a time.
inline constexpr std::size_t kApartPieceSize = std::size_t{4} << 20;
std::string run_apart(const Streaming& streaming, std::string_view input, const Options& options,
                      std::size_t piece_size = kApartPieceSize);
std::string run_apart(const Streaming& streaming, const TextStore& input, const Options& options,
                      std::size_t piece_size = kApartPieceSize);
// Whether a text of `size` bytes is better worked on apart: it is big, the
// machine has more than one core, and the work's pieces stand apart.
bool worth_apart(const Streaming& streaming, const Options& options, std::size_t size);

// The whole-text runner of a streaming operation, for its definition.
template <const Streaming& S>
std::string run_streamed(std::string_view input, const Options& options) {
  return run_whole(S, input, options);
}
// The same for a form a category hands out by kind: Form(Which) gives it.
template <auto Form, auto Which>
std::string run_streamed(std::string_view input, const Options& options) {
  return run_whole(Form(Which), input, options);
}

// ------------------------------------------------------------------ shapes

// Calls visit(line) for each line of a piece of lines, in turn, while `out`
// has room: after a line that leaves none, the lines after it are left for
// a later piece (PieceOutput::stop_before).
template <typename Visit>
void for_each_line_while_room(std::string_view piece, PieceOutput& out, Visit visit) {
  Pass pass(piece.size(), kLineStride);
  for (std::size_t start = 0;;) {
    pass.at(start);
    const std::size_t end = piece.find('\n', start);
    if (end == std::string_view::npos) {
      visit(piece.substr(start));
      return;
    }
    visit(piece.substr(start, end - start));
    start = end + 1;
    if (!out.has_room()) {
      out.stop_before(start);
      return;
    }
  }
}

// A map that can be called through a const reference keeps nothing from one
// call to the next (a lambda that counts lines is `mutable`).
template <typename F, typename... Args>
inline constexpr bool kStateless = std::is_invocable_v<const F&, Args...>;

// Each line gives one output line: map(out, line) appends its result.
template <typename Map>
class EachLine final : public PieceWork {
 public:
  explicit EachLine(Map map) : map_(std::move(map)) {}
  void take(std::string_view piece, PieceOutput& out) override {
    out.text.reserve(out.text.size() + piece.size() + 1);
    // A line may grow without bound (a long prefix on each).
    for_each_line_while_room(piece, out, [&](std::string_view line) {
      if (!first_) out.text.push_back('\n');
      first_ = false;
      map_(out.text, line);
    });
  }

  bool ends_lines() const override { return true; }
  bool line_feed_comes_next() const override { return true; }
  bool pieces_apart() const override { return kStateless<Map, std::string&, std::string_view>; }

 private:
  Map map_;
  bool first_ = true;
};

// The lines for which keep(line) holds, joined by LF.
template <typename Keep>
class KeptLines final : public PieceWork {
 public:
  explicit KeptLines(Keep keep) : keep_(std::move(keep)) {}
  void take(std::string_view piece, PieceOutput& out) override {
    out.text.reserve(out.text.size() + piece.size() + 1);
    for_each_line(piece, [&](std::string_view line) {
      if (!keep_(line)) return;
      if (kept_) out.text.push_back('\n');
      kept_ = true;
      out.text.append(line);
    });
  }
  bool kept_any() const { return kept_; }

  bool ends_lines() const override { return true; }

 private:
  Keep keep_;
  bool kept_ = false;
};

// A mapping of text whose every context ends at a line feed (case
// conversions, canonical decomposition): the lines of a piece are mapped as
// one text by map(out, text), and pieces are joined by LF.
template <typename Map>
class LinesAsText final : public PieceWork {
 public:
  explicit LinesAsText(Map map) : map_(std::move(map)) {}
  void take(std::string_view piece, PieceOutput& out) override {
    if (!first_) out.text.push_back('\n');
    first_ = false;
    map_(out.text, piece);
  }

  bool ends_lines() const override { return true; }
  bool line_feed_comes_next() const override { return true; }
  bool pieces_apart() const override { return kStateless<Map, std::string&, std::string_view>; }

 private:
  Map map_;
  bool first_ = true;
};

// A mapping of blocks: map(out, block) appends the block's result, and the
// result of a text is that of its blocks joined.
template <typename Map>
class EachBlock final : public PieceWork {
 public:
  explicit EachBlock(Map map) : map_(std::move(map)) {}
  void take(std::string_view piece, PieceOutput& out) override { map_(out.text, piece); }
  bool pieces_apart() const override { return kStateless<Map, std::string&, std::string_view>; }
  // A map that keeps nothing gives for a LF and what follows it what it
  // gives for each of them.
  bool line_feed_comes_next() const override {
    if constexpr (kStateless<Map, std::string&, std::string_view>) {
      std::string out;
      map_(out, "\n");
      return out == "\n";
    } else {
      return false;
    }
  }

 private:
  Map map_;
};

template <typename Map>
std::unique_ptr<PieceWork> each_line(Map map) {
  return std::make_unique<EachLine<Map>>(std::move(map));
}
template <typename Keep>
std::unique_ptr<PieceWork> kept_lines(Keep keep) {
  return std::make_unique<KeptLines<Keep>>(std::move(keep));
}
template <typename Map>
std::unique_ptr<PieceWork> lines_as_text(Map map) {
  return std::make_unique<LinesAsText<Map>>(std::move(map));
}
template <typename Map>
std::unique_ptr<PieceWork> each_block(Map map) {
  return std::make_unique<EachBlock<Map>>(std::move(map));
}

// The lines as they are (an operation left without the option it needs).
std::unique_ptr<PieceWork> unchanged_lines();

}  // namespace gw
