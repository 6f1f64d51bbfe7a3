// Holds every thread of the pool that work beside the window runs on.
// Work started meanwhile is running as far as the window can tell (Cancel
// shows, its progress ticks) but none of it gets under way until release():
// a test catches it while it runs however fast the machine is.
#pragma once

#include <QSemaphore>
#include <memory>

#include "app/workspace/background.hpp"

namespace gw::app::test {

class HeldPool {
 public:
  HeldPool() : threads_(background_pool().maxThreadCount()), held_(std::make_shared<Held>()) {
    for (int i = 0; i < threads_; ++i)
      background_pool().start([held = held_] {
        held->holding.release();
        held->gate.acquire();
      });
    held_->holding.acquire(threads_);
  }
  ~HeldPool() { release(); }
  HeldPool(const HeldPool&) = delete;
  HeldPool& operator=(const HeldPool&) = delete;
  void release() {
    if (released_) return;
    released_ = true;
    held_->gate.release(threads_);
  }

 private:
  // Shared with the threads: one let go may still be inside acquire()
  // when the holder is gone.
  struct Held {
    QSemaphore holding, gate;
  };
  const int threads_;
  std::shared_ptr<Held> held_;
  bool released_ = false;
};

}  // namespace gw::app::test
