#include "cli/progress.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/output.hpp"
#include "core/job.hpp"

namespace gw::cli {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);

std::atomic<Progress*> shown_progress{nullptr};
// Output on a terminal is being written, or its last line is not ended.
std::atomic<bool> output_open{false};

// The terminal that holds a drawn line, for a signal that ends the run, and
// the width of that line where it was drawn without escape sequences (0
// where ESC [K clears it).
std::atomic<int> line_fd{-1};
std::atomic<std::size_t> plain_width{0};
// Such a signal has come: nothing is drawn again while it ends the program
// (which a sanitizer's runtime may put off).
std::atomic<bool> ending{false};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

constexpr std::size_t kMaxWidth = 160;
constexpr auto kBlanks = [] {
  std::array<char, kMaxWidth> blanks{};
  blanks.fill(' ');
  return blanks;
}();

// Ctrl+C and the like end the run where it stands: the line goes with it,
// then the signal ends the program as it would have.
extern "C" void clear_line_and_end(int signal_number) {
  ending.store(true);
  const int fd = line_fd.load();
  const std::size_t width = plain_width.load();
  if (fd >= 0 && width == 0) (void)!::write(fd, "\r\x1b[K", 4);
  if (fd >= 0 && width > 0) {
    (void)!::write(fd, "\r", 1);
    (void)!::write(fd, kBlanks.data(), width);
    (void)!::write(fd, "\r", 1);
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// TERM names a terminal that knows ESC [K, as all but the dumb ones do.
bool terminal_clears_lines() {
  const char* term = std::getenv("TERM");
  return term && *term && std::string_view(term) != "dumb";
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

bool Progress::shown_by_default(int fd) { return isatty(fd) == 1 && terminal_clears_lines(); }

Progress::Progress(int fd, std::optional<std::uint64_t> total)
    : fd_(fd), total_(total), plain_(isatty(fd) == 1 && !terminal_clears_lines()), start_(Clock::now()),
      busy_since_(start_), thread_([this] { run(); }) {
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

Progress::TerminalOutput::TerminalOutput(bool line_ended) : line_ended_(line_ended) {
  output_open.store(true);
  clear_for_message();
}

Progress::TerminalOutput::~TerminalOutput() { output_open.store(!line_ended_); }

Progress::InputWait::InputWait() {
  if (Progress* p = shown_progress.load()) {
    std::lock_guard lock(p->mutex_);
    p->waiting_ = true;
    p->clear();
  }
}

Progress::InputWait::~InputWait() {
  if (Progress* p = shown_progress.load()) {
    std::lock_guard lock(p->mutex_);
    p->waiting_ = false;
    p->busy_since_ = Clock::now();
  }
}

void Progress::run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kRedrawEvery, [this] { return stopping_; })) {
    const Clock::time_point now = Clock::now();
    if (!waiting_ && !output_open.load() && now - busy_since_ >= kQuietFor) draw(now - start_);
  }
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
  if (plain_) {
    line.resize(std::min(line.size(), kMaxWidth));
    const std::size_t width = line.size();
    // Spaces over what is left of a longer line drawn before.
    line.append(kBlanks.data(), std::max(drawn_width_, width) - width);
    drawn_width_ = width;
    plain_width.store(width);
    write_all(fd_, "\r" + line);
  } else {
    write_all(fd_, "\r" + line + "\x1b[K");
  }
  shown_ = true;
  line_fd.store(fd_);
}

void Progress::clear() {
  if (!shown_) return;
  line_fd.store(-1);
  if (plain_) write_all(fd_, "\r" + std::string(drawn_width_, ' ') + "\r");
  else write_all(fd_, "\r\x1b[K");
  shown_ = false;
  drawn_width_ = 0;
}

}  // namespace gw::cli
