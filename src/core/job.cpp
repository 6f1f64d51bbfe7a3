/*
 * Keeps the calling thread's current job and quiet flag in thread-local variables, which JobScope
 * sets and puts back. Loops reach that job through check_stop or a Pass and leave by Cancelled
 * once a stop was asked for, while a watching thread reads the figure that progress puts together
 * from the atomics. Random draws come from the job's generator, or from the thread's own when no
 * job is current.
 */
#include "core/job.hpp"

#include <algorithm>

namespace gw {

namespace {
thread_local Job* tls_job = nullptr;
thread_local bool tls_quiet = false;

std::mt19937_64 unpredictable_generator() {
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device()};
  return std::mt19937_64(seq);
}
}  // namespace

Job::Job(std::optional<std::uint64_t> seed)
    : random_(seed ? std::mt19937_64(*seed) : unpredictable_generator()) {}

std::optional<double> Job::progress() const noexcept {
  const std::int32_t p = permyriad_.load(std::memory_order_relaxed);
  const double steps = steps_.load(std::memory_order_relaxed);
  const double step = step_.load(std::memory_order_relaxed);
  // A negative share means unknown, yet the steps before this one still count: index 1 of 4 gives
  // 0.25, and with a share of 5000 it gives (1 + 0.5) / 4 = 0.375.
  if (p < 0) {
    if (steps <= 1) return std::nullopt;
    return step / steps;
  }
  return (step + p / 10000.0) / steps;
}

void Job::set_progress(std::uint64_t done, std::uint64_t total) noexcept {
  if (total == 0) {
    clear_progress();
    return;
  }
  const double share = std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
  permyriad_.store(static_cast<std::int32_t>(share * 10000.0), std::memory_order_relaxed);
}

void Job::set_step(std::uint32_t index, std::uint32_t count) noexcept {
  // At least 1, since progress divides by it.
  steps_.store(std::max<std::uint32_t>(count, 1), std::memory_order_relaxed);
  step_.store(index, std::memory_order_relaxed);
  clear_progress();
}

Job* current_job() noexcept { return tls_job; }

namespace {
std::mt19937_64& thread_generator() {
  thread_local std::mt19937_64 generator = unpredictable_generator();
  return generator;
}
}  // namespace

std::mt19937_64& random_generator() {
  return tls_job != nullptr ? tls_job->random_generator() : thread_generator();
}

void seed_random_generator(std::uint64_t seed) { thread_generator().seed(seed); }

JobScope::JobScope(Job* job, Progress progress) noexcept : saved_(tls_job), saved_quiet_(tls_quiet) {
  tls_job = job;
  tls_quiet = progress == Progress::Quiet;
}
JobScope::~JobScope() {
  tls_job = saved_;
  tls_quiet = saved_quiet_;
}

void check_stop() {
  if (tls_job != nullptr && tls_job->stop_requested()) throw Cancelled();
}

// Without a job next_ is UINT64_MAX, which keeps at() away from step(), where job_ is used
// unchecked.
Pass::Pass(std::uint64_t total, std::uint64_t stride) noexcept
    : job_(tls_job), total_(total), stride_(std::max<std::uint64_t>(stride, 1)),
      next_(job_ ? stride_ : UINT64_MAX), publish_(!tls_quiet) {}

void Pass::step(std::uint64_t done) {
  if (job_->stop_requested()) throw Cancelled();
  if (publish_) job_->set_progress(done, total_);
  // Counted from `done`, not from the old mark: with a stride of 100, at(350) looks once and the
  // next look is at 450.
  next_ = done + stride_;
}

}  // namespace gw
