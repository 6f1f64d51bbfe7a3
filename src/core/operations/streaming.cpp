#include "core/operations/streaming.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw {

namespace {

// From this size a text is worked on apart, in pieces of kApartPieceSize:
// small enough that the pieces in flight stay a few megabytes.
constexpr std::size_t kApartFrom = std::size_t{32} << 20;
constexpr std::size_t kApartPieceSize = std::size_t{4} << 20;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The pieces of `input`: pieces of lines end before a line feed (which the
// join puts back), blocks at a code point boundary.
std::vector<std::string_view> cut(std::string_view input, Pieces kind, std::size_t piece_size) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t target = at + std::max<std::size_t>(piece_size, 1);
    std::size_t end = std::string_view::npos;
    if (target < input.size()) {
      if (kind == Pieces::Lines) {
        end = input.find('\n', target);
      } else {
        end = target;
        while (end < input.size() && is_continuation(input[end])) ++end;
        if (end == input.size()) end = std::string_view::npos;
      }
    }
    if (end == std::string_view::npos) {
      pieces.push_back(input.substr(at));
      return pieces;
    }
    pieces.push_back(input.substr(at, end - at));
    at = kind == Pieces::Lines ? end + 1 : end;
  }
}

}  // namespace

std::string run_in_one_piece(PieceWork& work, std::string_view text) {
  PieceOutput out;
  work.take(text, out);
  work.finish(out);
  return std::move(out.text);
}

std::string run_apart(const Streaming& streaming, std::string_view input, const Options& options,
                      std::size_t piece_size) {
  const std::vector<std::string_view> pieces = cut(input, streaming.pieces, piece_size);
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
      output = run_in_one_piece(*streaming.start(options, WorkLimits{}), pieces[k]);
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
  result.reserve(input.size());
  std::size_t joined = 0, done = 0;
  Pass pass(input.size());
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
      done += pieces[joined].size() + 1;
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

std::string run_whole(const Streaming& streaming, std::string_view input, const Options& options) {
  std::unique_ptr<PieceWork> work = streaming.start(options, WorkLimits{});
  if (input.size() >= kApartFrom && work->pieces_apart() && std::thread::hardware_concurrency() > 1)
    return run_apart(streaming, input, options, kApartPieceSize);
  return run_in_one_piece(*work, input);
}

std::string run_whole(const Streaming& streaming, std::string_view input) {
  static const OptionValues none;
  return run_whole(streaming, input, Options(none));
}

std::unique_ptr<PieceWork> unchanged_lines() {
  return lines_as_text([](std::string& out, std::string_view lines) { out.append(lines); });
}

}  // namespace gw
