#include "cli/progress.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "cli/output.hpp"
#include "core/job.hpp"

namespace gw::cli {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

std::atomic<Progress*> shown_progress{nullptr};

// The terminal that holds a drawn line, for a signal that ends the run.
std::atomic<int> line_fd{-1};
// Such a signal has come: nothing is drawn again while it ends the program
// (which a sanitizer's runtime may put off).
std::atomic<bool> ending{false};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Ctrl+C and the like end the run where it stands: the line goes with it,
// then the signal ends the program as it would have.
extern "C" void clear_line_and_end(int signal_number) {
  ending.store(true);
  const int fd = line_fd.load();
  if (fd >= 0) (void)!::write(fd, "\r\x1b[K", 4);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;  // nothing to be done about a line of progress
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string duration_text(double seconds) {
  const auto s = static_cast<long long>(seconds + 0.5);
  char text[32];
  if (s < 60) std::snprintf(text, sizeof text, "%llds", s);
  else if (s < 3600) std::snprintf(text, sizeof text, "%lldm %02llds", s / 60, s % 60);
  else std::snprintf(text, sizeof text, "%lldh %02lldm", s / 3600, s / 60 % 60);
  return text;
}

}  // namespace

Progress::Progress(int fd, std::optional<std::uint64_t> total)
    : fd_(fd), total_(total), start_(Clock::now()), thread_([this] { run(); }) {
  shown_progress.store(this);
  // Only where nobody chose otherwise (a shell's background job ignores SIGINT).
  for (const int signal_number : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = clear_line_and_end;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

Progress::~Progress() {
  shown_progress.store(nullptr);
  for (const int signal_number : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == clear_line_and_end)
      std::signal(signal_number, SIG_DFL);
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  clear();
}

void Progress::working(const Job* job) { job_.store(job, std::memory_order_relaxed); }

void Progress::clear_for_message() {
  if (Progress* p = shown_progress.load()) {
    std::lock_guard lock(p->mutex_);
    p->clear();
  }
}

void Progress::run() {
  std::unique_lock lock(mutex_);
  if (wake_.wait_for(lock, kQuietFor, [this] { return stopping_; })) return;
  do draw(Clock::now() - start_);
  while (!wake_.wait_for(lock, kRedrawEvery, [this] { return stopping_; }));
}

void Progress::draw(Clock::duration elapsed) {
  const double seconds = std::chrono::duration<double>(elapsed).count();
  const std::uint64_t done = done_.load(std::memory_order_relaxed);
  std::string line = "glyphwise-cli: ";
  const Job* job = job_.load(std::memory_order_relaxed);
  if (job) {
    const std::optional<double> share = job->progress();
    line += share ? "working, " + std::to_string(static_cast<int>(*share * 100)) + "% done" : "working";
  } else {
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    const std::string rate_text = size_text(static_cast<std::uint64_t>(rate)) + "/s";
    line += size_text(done);
    if (total_ && *total_ > 0) {
      const std::uint64_t total = *total_;
      line += " of " + size_text(total) + " (" + std::to_string(done * 100 / total) + "%), " + rate_text;
      if (rate > 0 && done < total) line += ", " + duration_text(static_cast<double>(total - done) / rate) + " left";
    } else {
      line += ", " + rate_text;
    }
  }
  if (ending.load()) return;
  write_all(fd_, "\r" + line + "\x1b[K");
  shown_ = true;
  line_fd.store(fd_);
}

void Progress::clear() {
  if (!shown_) return;
  line_fd.store(-1);
  write_all(fd_, "\r\x1b[K");
  shown_ = false;
}

}  // namespace gw::cli
