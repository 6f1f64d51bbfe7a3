// One line of progress on standard error for a run that lasts: the bytes of
// the input done (of how many, when known), the rate and the time left; or,
// once the input is in, the share of the work done where the operation can
// tell it. It shows after the first second of work, is redrawn a few times
// a second, and is cleared when the run ends, a message is told, output
// goes to a terminal, or the run waits for someone to type.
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
  // Draws on `fd`; `total`: the input's size, when known. On a terminal
  // whose TERM may not know ESC [K (unset, empty or "dumb"), the line is
  // drawn with CR and spaces alone.
  Progress(int fd, std::optional<std::uint64_t> total);
  ~Progress();  // clears the line
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Whether the line shows where no flag says: on a terminal that knows
  // how to redraw it.
  static bool shown_by_default(int fd);

  // Bytes of the input done so far.
  void at(std::uint64_t done) { done_.store(done, std::memory_order_relaxed); }
  // The input is in; the work goes on under `job`, which tells its share.
  void working(const Job* job);

  // Clears the line while a message is written, where one is shown.
  static void clear_for_message();

  // While output is written to a terminal, the line is cleared and not
  // drawn; nor after it while the output's last line is not ended
  // (`line_ended` false), which a line drawn over it would hide.
  class TerminalOutput {
   public:
    explicit TerminalOutput(bool line_ended);
    ~TerminalOutput();
    TerminalOutput(const TerminalOutput&) = delete;
    TerminalOutput& operator=(const TerminalOutput&) = delete;

   private:
    bool line_ended_;
  };

  // While a read waits for someone to type at a terminal, the line is
  // cleared and not drawn; the work after it is quiet for a second again.
  class InputWait {
   public:
    InputWait();
    ~InputWait();
    InputWait(const InputWait&) = delete;
    InputWait& operator=(const InputWait&) = delete;
  };

 private:
  void run();
  void draw(std::chrono::steady_clock::duration elapsed);
  void clear();

  int fd_;
  std::optional<std::uint64_t> total_;
  bool plain_;  // CR and spaces, no escape sequences
  std::atomic<std::uint64_t> done_{0};
  std::atomic<const Job*> job_{nullptr};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false, shown_ = false, waiting_ = false;
  std::size_t drawn_width_ = 0;  // of the line on screen, for the plain form
  std::chrono::steady_clock::time_point start_, busy_since_;
  std::thread thread_;
};

}  // namespace gw::cli
