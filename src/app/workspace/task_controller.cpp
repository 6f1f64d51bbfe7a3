/*
 * Keeps the one running work and a count of cancelled works yet to end. Each work gets a new id in
 * begin(), and arrived() compares it when the work comes back: a cancelled one no longer matches,
 * even if newer work has started since, so it is counted off and dropped.
 */
#include "app/workspace/task_controller.hpp"

#include <QEventLoop>

namespace gw::app {

TaskController::TaskController(QObject* parent) : QObject(parent), ticker_(new QTimer(this)) {
  ticker_->setInterval(100);
  connect(ticker_, &QTimer::timeout, this, &TaskController::progressed);
}

TaskController::~TaskController() {
  if (running_) running_->job->request_stop();
}

void TaskController::begin(Kind kind, const QString& label, std::shared_ptr<Job> job) {
  running_ = Running{std::move(job), label, kind, ++last_id_};
  ticker_->start();
  emit started();
}

void TaskController::end() {
  running_.reset();
  ticker_->stop();
}

bool TaskController::arrived(std::uint64_t id) {
  if (running_ && running_->id == id) return true;
  --cancelling_;
  emit cancelled_work_ended();
  return false;
}

void TaskController::cancel() {
  if (!running_) return;
  running_->job->request_stop();
  ++cancelling_;
  // Before the signals, so that their slots already find busy() false.
  end();
  emit finished();
  emit cancelled();
}

void TaskController::wait() {
  QEventLoop loop;
  connect(this, &TaskController::finished, &loop, &QEventLoop::quit);
  // cancel() emits finished() while its work is still ending, hence this second signal and the
  // loop around settled().
  connect(this, &TaskController::cancelled_work_ended, &loop, &QEventLoop::quit);
  while (!settled()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void wait_out(QTimer& pause) {
  QEventLoop loop;
  QObject::connect(&pause, &QTimer::timeout, &loop, &QEventLoop::quit);
  while (pause.isActive()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gw::app
