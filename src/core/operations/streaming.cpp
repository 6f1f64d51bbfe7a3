#include "core/operations/streaming.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/failure.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw {

namespace {

// From this size a text is worked on apart, in pieces of kApartPieceSize:
// small enough that the pieces in flight stay a few megabytes.
constexpr std::size_t kApartFrom = std::size_t{32} << 20;

// A text worked on apart, by byte offsets: where its line feeds are, where
// its characters start, and a stretch of it in one piece (a view of it, or
// a copy kept in `held`).
struct ApartText {
  std::size_t size;
  std::function<std::size_t(std::size_t from)> next_line_feed;  // npos when none
  std::function<bool(std::size_t pos)> starts_character;
  std::function<std::string_view(std::size_t begin, std::size_t end, std::string& held)> stretch;
};

struct Span {
  std::size_t begin, end;
};

// The pieces of the text: pieces of lines end before a line feed (which
// the join puts back), blocks at a character boundary.
std::vector<Span> cut(const ApartText& text, Pieces kind, std::size_t piece_size) {
  std::vector<Span> spans;
  for (std::size_t at = 0;;) {
    const std::size_t target = at + std::max<std::size_t>(piece_size, 1);
    std::size_t end = std::string_view::npos;
    if (target < text.size) {
      if (kind == Pieces::Lines) {
        end = text.next_line_feed(target);
      } else {
        end = target;
        while (end < text.size && !text.starts_character(end)) ++end;
        if (end == text.size) end = std::string_view::npos;
      }
    }
    if (end == std::string_view::npos) {
      spans.push_back({at, text.size});
      return spans;
    }
    spans.push_back({at, end});
    at = kind == Pieces::Lines ? end + 1 : end;
  }
}

std::string run_apart(const Streaming& streaming, const ApartText& text, const Options& options,
                      std::size_t piece_size) {
  const std::vector<Span> pieces = cut(text, streaming.pieces, piece_size);
  const std::size_t count = pieces.size();
  Job* const job = current_job();

  struct Shared {
    std::mutex mutex;
    std::condition_variable ready_changed;
    std::vector<std::string> outputs;
    std::vector<char> ready;
    std::atomic<std::size_t> next{0};
    // Pieces from this one on are not started: one before it failed.
    std::atomic<std::size_t> limit;
    std::size_t failed_at = SIZE_MAX;
    std::exception_ptr failure;
  } shared;
  shared.outputs.resize(count);
  shared.ready.assign(count, 0);
  shared.limit = count;

  // Each piece gets a work of its own: the work of a piece of lines puts no
  // line feed before its first line.
  const auto work_on = [&](std::size_t k) {
    std::string output;
    std::exception_ptr failure;
    try {
      check_stop();
      std::string held;
      const std::string_view piece = text.stretch(pieces[k].begin, pieces[k].end, held);
      output = run_in_one_piece(*streaming.start(options, WorkLimits{}), piece);
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(shared.mutex);
    if (failure) {
      if (k < shared.failed_at) {
        shared.failed_at = k;
        shared.failure = failure;
      }
      std::size_t limit = shared.limit.load();
      while (k < limit && !shared.limit.compare_exchange_weak(limit, k)) {
      }
    } else {
      shared.outputs[k] = std::move(output);
    }
    shared.ready[k] = 1;
    shared.ready_changed.notify_all();
  };
  // The calling thread joins the outputs ready after each of its pieces.
  std::function<void()> join_ready;
  const auto take_pieces = [&](bool joins) {
    for (std::size_t k; (k = shared.next.fetch_add(1)) < shared.limit.load();) {
      {
        JobScope scope(job, JobScope::Progress::Quiet);
        work_on(k);
      }
      if (joins) join_ready();
    }
  };

  // The outputs are joined in order as they come, each dropped once
  // joined, so that few are held at a time.
  std::string result;
  result.reserve(text.size);
  std::size_t joined = 0, done = 0;
  Pass pass(text.size);
  const auto join = [&](bool wait) {
    std::unique_lock lock(shared.mutex);
    while (joined < std::min(count, shared.failed_at)) {
      if (!shared.ready[joined]) {
        if (!wait) return;
        shared.ready_changed.wait(lock);
        continue;
      }
      if (joined > 0 && streaming.pieces == Pieces::Lines) result.push_back('\n');
      result.append(shared.outputs[joined]);
      std::string().swap(shared.outputs[joined]);
      done = pieces[joined].end;
      ++joined;
    }
  };
  join_ready = [&] {
    join(false);
    pass.at(done);
  };
  {
    std::vector<std::jthread> helpers;
    // A stop or failure here leaves the helpers nothing more to start.
    struct StopHelpers {
      Shared& shared;
      ~StopHelpers() { shared.limit = 0; }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 1; t < std::min(cores, 8u) && t < count; ++t) helpers.emplace_back(take_pieces, false);
    StopHelpers stop_helpers{shared};
    take_pieces(true);
    join(true);
    pass.at(done);
  }
  if (shared.failure) std::rethrow_exception(shared.failure);
  return result;
}

}  // namespace

void WorkLimits::refuse_line() const {
  if (line_too_long) line_too_long(longest_line());
  throw Failure("a line of more than " + std::to_string(longest_line()) + " bytes can't be held within the memory limit");
}

void WorkLimits::check_lines(std::string_view piece) const {
  const std::uint64_t longest = longest_line();
  if (piece.size() <= longest) return;
  for (std::size_t start = 0; start <= piece.size();) {
    std::size_t end = piece.find('\n', start);
    if (end == std::string_view::npos) end = piece.size();
    if (end - start > longest) refuse_line();
    start = end + 1;
  }
}

std::string run_in_one_piece(PieceWork& work, std::string_view text) {
  PieceOutput out;
  work.take(text, out);
  work.finish(out);
  return std::move(out.text);
}

std::string run_apart(const Streaming& streaming, std::string_view input, const Options& options,
                      std::size_t piece_size) {
  const ApartText text{
      input.size(),
      [input](std::size_t from) { return input.find('\n', from); },
      [input](std::size_t pos) { return (static_cast<unsigned char>(input[pos]) & 0xC0u) != 0x80u; },
      [input](std::size_t begin, std::size_t end, std::string&) { return input.substr(begin, end - begin); }};
  return run_apart(streaming, text, options, piece_size);
}

std::string run_apart(const Streaming& streaming, const TextStore& input, const Options& options,
                      std::size_t piece_size) {
  const ApartText text{input.size(),
                       [&input](std::size_t from) {
                         const std::size_t end = input.line_end(from);
                         return end < input.size() ? end : std::string_view::npos;
                       },
                       [&input](std::size_t pos) { return (input.byte(pos) & 0xC0u) != 0x80u; },
                       [&input](std::size_t begin, std::size_t end, std::string& held) {
                         held = input.text(begin, end);
                         return std::string_view(held);
                       }};
  return run_apart(streaming, text, options, piece_size);
}

bool worth_apart(const Streaming& streaming, const Options& options, std::size_t size) {
  return size >= kApartFrom && std::thread::hardware_concurrency() > 1 &&
         streaming.start(options, WorkLimits{})->pieces_apart();
}

std::string run_whole(const Streaming& streaming, std::string_view input, const Options& options) {
  if (worth_apart(streaming, options, input.size())) return run_apart(streaming, input, options);
  return run_in_one_piece(*streaming.start(options, WorkLimits{}), input);
}

std::string run_whole(const Streaming& streaming, std::string_view input) {
  static const OptionValues none;
  return run_whole(streaming, input, Options(none));
}

std::unique_ptr<PieceWork> unchanged_lines() {
  return lines_as_text([](std::string& out, std::string_view lines) { out.append(lines); });
}

}  // namespace gw
