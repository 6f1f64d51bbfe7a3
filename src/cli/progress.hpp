// One line of progress on standard error for a run that lasts: the bytes of
// the input done (of how many, when known), the rate and the time left; or,
// once the input is in, the share of the work done where the operation can
// tell it. It shows after the first second, is redrawn a few times a
// second, and is cleared when the run ends or a message is told.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace gw {
class Job;
}

namespace gw::cli {

class Progress {
 public:
  // Draws on `fd`; `total`: the input's size, when known.
  Progress(int fd, std::optional<std::uint64_t> total);
  ~Progress();  // clears the line
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Bytes of the input done so far.
  void at(std::uint64_t done) { done_.store(done, std::memory_order_relaxed); }
  // The input is in; the work goes on under `job`, which tells its share.
  void working(const Job* job);

  // Clears the line while a message is written, where one is shown.
  static void clear_for_message();

 private:
  void run();
  void draw(std::chrono::steady_clock::duration elapsed);
  void clear();

  int fd_;
  std::optional<std::uint64_t> total_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<const Job*> job_{nullptr};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false, shown_ = false;
  std::chrono::steady_clock::time_point start_;
  std::thread thread_;
};

}  // namespace gw::cli
