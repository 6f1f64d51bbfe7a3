// Work that runs beside the window (Process, Open, Save, a comparison), one at a time: the
// pool thread, its job (stop flag and progress), Cancel, and the work that
// was cancelled but is still ending on its thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/workspace/background.hpp"
#include "core/job.hpp"

namespace gw::app {

class TaskController : public QObject {
  Q_OBJECT

 public:
  enum class Kind { Process, Open, Save, Compare, Recipe };

  explicit TaskController(QObject* parent = nullptr);
  // Work still running is asked to stop: nobody is left to show it.
  ~TaskController() override;

  bool busy() const { return running_.has_value(); }
  std::optional<Kind> kind() const { return running_ ? std::optional<Kind>(running_->kind) : std::nullopt; }
  QString label() const { return running_ ? running_->label : QString(); }
  std::optional<double> progress() const { return running_ ? running_->job->progress() : std::nullopt; }
  // Cancelled work still ending on its thread; its result is dropped.
  int cancelling() const { return cancelling_; }
  // No work runs, and none that was cancelled is still ending.
  bool settled() const { return !running_ && cancelling_ == 0; }

  // Runs work(job) on a pool thread with the job current there, then
  // done(result) on this thread, unless the work was cancelled meanwhile.
  // An exception in the work (out of memory taking the result over) ends it
  // with unshown().
  template <typename Result>
  void start(Kind kind, const QString& label, std::function<Result(Job&)> work, std::function<void(Result)> done);

  // Stops the running work; its result is never shown.
  void cancel();

  // Sleeps in an event loop until settled(); keys and clicks wait. For
  // callers that need the result before they go on, and that nothing
  // cancelled comes back after it (tests).
  void wait();

 signals:
  void started();
  // The work ended, just before its done() runs, or it was cancelled.
  void finished();
  void cancelled();
  // Every 100 ms while work runs.
  void progressed();
  // The work ended without a result to show (out of memory).
  void unshown();
  // Cancelled work has ended on its thread; its result was dropped.
  void cancelled_work_ended();

 private:
  struct Running {
    std::shared_ptr<Job> job;
    QString label;
    Kind kind;
    std::uint64_t id;
  };
  void begin(Kind kind, const QString& label, std::shared_ptr<Job> job);
  void end();
  // Whether the result of work `id` is still wanted; counts cancelled work
  // that has now ended.
  bool arrived(std::uint64_t id);

  std::optional<Running> running_;
  std::uint64_t last_id_ = 0;
  int cancelling_ = 0;
  QTimer* ticker_;
};

// Sleeps in an event loop while `pause`, a single-shot timer whose timeout
// starts work, is due; keys and clicks wait (tests).
void wait_out(QTimer& pause);

template <typename Result>
void TaskController::start(Kind kind, const QString& label, std::function<Result(Job&)> work,
                           std::function<void(Result)> done) {
  auto job = std::make_shared<Job>();
  begin(kind, label, job);
  const std::uint64_t id = running_->id;
  run_in_background(
      this,
      [job, work] {
        std::optional<Result> result;
        // File reads and writes see the stop flag and report progress too.
        JobScope scope(job.get());
        try {
          result = work(*job);
        } catch (...) {
          // Cancelled, or out of memory while taking the result over.
        }
        return result;
      },
      [this, id, done](std::optional<Result> result) {
        if (!arrived(id)) return;
        end();
        emit finished();
        if (result) {
          done(std::move(*result));
        } else {
          emit unshown();
        }
      });
}

}  // namespace gw::app
