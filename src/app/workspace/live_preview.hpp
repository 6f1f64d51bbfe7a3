// Live preview: the output follows the input, the operation and its options
// as the user types. About 200 ms after the last change the cycle runs on a
// worker of its own; a newer change cancels a run still going. Operations
// whose output is random or made from nothing but their options wait for
// Process. Past a size, or after a run that took more than a second, live
// pauses and says so, and it resumes when the text gets small again.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/task_controller.hpp"
#include "app/workspace/text_document.hpp"
#include "core/operations/run_result.hpp"
#include "core/operations/options.hpp"
#include "core/text/text_store.hpp"

namespace gw {
struct Operation;
}

namespace gw::app {

class LivePreview : public QObject {
  Q_OBJECT

 public:
  // What a run takes: the operation, its values, the input and which input
  // it is.
  struct Request {
    std::string operation;
    OptionValues values;
    TextStore input;
    TextDocument::Origin origin;
    // The line end kept apart from the input's lines and given back to the
    // result, as Process does for an opened file.
    std::string_view line_end;
  };
  // The texts from this size on are not followed as they are typed.
  static constexpr std::size_t kSizeLimit = std::size_t{8} << 20;
  static constexpr int kPauseMs = 200;

  explicit LivePreview(std::function<Request()> request, QObject* parent = nullptr);

  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }
  // Something the output follows changed: the input, the operation or an
  // option. The run comes once the changes stop for a moment.
  void changed();
  // Work the user asked for takes over: a pending or running preview stops.
  void stop();
  bool running() const { return tasks_.busy(); }
  bool paused() const { return paused_; }
  // The previews' work, for those who watch it: when a run starts, and
  // whether a stopped one is still ending.
  const TaskController& tasks() const { return tasks_; }
  // No run is due or going, and no stopped one is still ending.
  bool settled() const { return !pause_.isActive() && tasks_.settled(); }
  // Sleeps until settled(); keys and clicks wait (tests).
  void wait();

  // Whether typing re-runs `op`: not when its output is random or comes from
  // its options alone (the generators, Randomize Lines).
  static bool follows_typing(const Operation& op);
  // What the status bar says of an operation that live does not run: that
  // Process does. Empty for one it runs.
  static QString waits_for_process(std::string_view operation);

 signals:
  // A preview's result, for the output box: its text and whether it is a
  // failure message, with the status that goes with it and where a refusal
  // found the fault.
  void shown(const TextStore& output, const Status& status, bool failed, const TextDocument::Origin& origin,
             const std::optional<Fault>& fault);
  // Live paused or resumed: a message for the status bar.
  void notice(const QString& message);

 private:
  void run();

  std::function<Request()> request_;
  TaskController tasks_;
  QTimer pause_;
  bool enabled_ = false;
  bool paused_ = false;
  // A run that took too long pauses live until the input is much smaller
  // than it was then, or the operation changes.
  std::size_t slow_size_ = 0;
  std::string slow_operation_;
};

}  // namespace gw::app
