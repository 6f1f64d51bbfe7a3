// A running job's stop flag and progress figure, shared between the thread
// that runs an operation and the one that watches it, and the random
// generator its operation draws from.
//
// The processing cycle makes the job current on its thread for the length
// of the run, so that every long loop reaches the flag through check_stop()
// or a Pass without each of the 68 operations and their helpers passing it
// along. With no current job (the command-line filter) the checks cost one
// well-predicted branch.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <optional>
#include <random>

namespace gw {

// Thrown at a check once the current job was asked to stop. The cycle turns
// it into a cancelled result; nothing else catches it.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "Cancelled"; }
};

class Job {
 public:
  // Seeded unpredictably, or from `seed` for output that can be had again:
  // a job seeded with N draws what the calling thread draws after
  // seed_random_generator(N).
  explicit Job(std::optional<std::uint64_t> seed = std::nullopt);

  void request_stop() noexcept { stop_.store(true, std::memory_order_relaxed); }
  bool stop_requested() const noexcept { return stop_.load(std::memory_order_relaxed); }

  // The share of the work done, from 0 to 1, or nothing while the running
  // step can't tell (a sort, a generator of unknown length).
  std::optional<double> progress() const noexcept;
  void set_progress(std::uint64_t done, std::uint64_t total) noexcept;
  void clear_progress() noexcept { permyriad_.store(-1, std::memory_order_relaxed); }

  // Steps of a chain (a recipe): the progress of step `index` of `count`
  // is scaled into its share of the whole.
  void set_step(std::uint32_t index, std::uint32_t count) noexcept;

  // Only the thread running the job's operation draws from it: a helper
  // thread working under the same job (a parallel count) must not.
  std::mt19937_64& random_generator() noexcept { return random_; }

 private:
  std::mt19937_64 random_;
  std::atomic<bool> stop_{false};
  std::atomic<std::int32_t> permyriad_{-1};
  std::atomic<std::uint32_t> step_{0};
  std::atomic<std::uint32_t> steps_{1};
};

// The job of the calling thread, or null.
Job* current_job() noexcept;

// Makes `job` (which may be null) the calling thread's job until the scope
// ends. A quiet scope still stops at the job's checks but publishes no
// progress: for parts of the work done apart (on helper threads), whose own
// passes would show their share as the whole's.
class JobScope {
 public:
  enum class Progress : bool { Published, Quiet };
  explicit JobScope(Job* job, Progress progress = Progress::Published) noexcept;
  ~JobScope();
  JobScope(const JobScope&) = delete;
  JobScope& operator=(const JobScope&) = delete;

 private:
  Job* saved_;
  bool saved_quiet_;
};

// The generator random operations draw from: the current job's, or with no
// current job the calling thread's own, seeded unpredictably when the thread
// first draws. A job's draws leave the thread's generator where it was.
std::mt19937_64& random_generator();
// Seeds the calling thread's own generator (the command-line filter's --seed).
void seed_random_generator(std::uint64_t seed);

// Throws Cancelled when the calling thread's job was asked to stop.
void check_stop();

// A linear pass over `total` units (bytes, lines, items). Call at(done) as
// the pass goes; every `stride` units it publishes the progress and checks
// for a stop. A pass shorter than one stride publishes nothing, so that a
// small pass nested in a long one (a line inside the whole text) leaves the
// outer figure alone. Without a current job at() is one compare that never
// holds; loops that do little per unit call it once per block of units.
class Pass {
 public:
  explicit Pass(std::uint64_t total, std::uint64_t stride = kDefaultStride) noexcept;

  // A pass that checks for a stop just as often but publishes nothing: for
  // the steps that prepare or finish the pass whose progress is shown
  // (cutting a text into lines, joining sorted lines), so that the figure
  // runs from 0 to 1 once, or stays unknown where nothing can tell.
  static Pass quiet(std::uint64_t stride = kDefaultStride) noexcept {
    Pass p(0, stride);
    p.publish_ = false;
    return p;
  }

  void at(std::uint64_t done) {
    if (done >= next_) [[unlikely]] step(done);
  }

  static constexpr std::uint64_t kDefaultStride = 1u << 20;

 private:
  void step(std::uint64_t done);
  Job* job_;
  std::uint64_t total_;
  std::uint64_t stride_;
  std::uint64_t next_;
  bool publish_ = true;
};

// For loops without a measure of their own (sort comparisons, generated
// items): tick() checks for a stop once every `every` calls.
class StopPoll {
 public:
  explicit StopPoll(std::uint32_t every = 4096) noexcept
      : every_(current_job() ? every : UINT32_MAX), left_(every_) {}
  void tick() {
    if (--left_ == 0) [[unlikely]] {
      left_ = every_;
      check_stop();
    }
  }

 private:
  std::uint32_t every_;
  std::uint32_t left_;
};

// Calls run(compare) with `less` as it is when no job is current, and with
// `less` behind a StopPoll tick when one is: a sort takes the comparison it
// is handed, so that the command-line filter sorts with no check at all.
//   with_stop_checks(less, [&](auto compare) { std::sort(b, e, compare); });
template <typename Less, typename Run>
void with_stop_checks(Less less, Run run) {
  if (current_job() == nullptr) {
    run(less);
    return;
  }
  StopPoll poll;
  run([&poll, &less](const auto& a, const auto& b) {
    poll.tick();
    return less(a, b);
  });
}

}  // namespace gw
