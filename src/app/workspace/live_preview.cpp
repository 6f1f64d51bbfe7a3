/*
 * Turns a burst of changes into one run on a worker and passes its result on by the shown signal.
 * Each call of changed restarts a short timer; when it runs out, run fetches a fresh request,
 * decides whether live may follow it, and replaces any run still going. The paused flag makes each
 * pause and resume be told once, and the size of the last slow run decides when the text is small
 * enough to try again.
 */
#include "app/workspace/live_preview.hpp"

#include "app/shell/translation.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/run.hpp"
#include "core/text/text.hpp"

namespace gw::app {

namespace {

// Counts 1,048,576 bytes to the megabyte, so 8,388,608 bytes read "8.0 MB".
QString megabytes(std::size_t bytes) {
  return QStringLiteral("%1 MB").arg(static_cast<double>(bytes) / (1 << 20), 0, 'f', 1);
}

// What a preview run hands back.
struct Shown {
  TextStore output;
  RunResult result;
  qint64 took_ms = 0;
};

}  // namespace

LivePreview::LivePreview(std::function<Request()> request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, [this] { run(); });
}

bool LivePreview::follows_typing(const Operation& op) { return op.follows_typing; }

// An unknown operation also gives an empty text.
QString LivePreview::waits_for_process(std::string_view operation) {
  const Operation* op = find_operation(operation);
  if (op == nullptr || follows_typing(*op)) return QString();
  return tr("Live preview does not run '%1': press Process to run it").arg(operation_title(operation));
}

void LivePreview::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    changed();
  } else {
    stop();
    if (paused_) {
      paused_ = false;
      emit notice(QString());
    }
  }
}

// Starting a running timer begins its interval anew: changes at 0 and 150 ms give a single run, at
// about 350 ms.
void LivePreview::changed() {
  if (enabled_) pause_.start();
}

// Both are needed: stopping the timer alone would leave a run going, and cancelling alone would
// let a pending one start.
void LivePreview::stop() {
  pause_.stop();
  tasks_.cancel();
}

// The timer comes first because its end may start a task, which is then waited for; the loop
// checks again in case more has come up.
void LivePreview::wait() {
  while (!settled()) {
    wait_out(pause_);
    tasks_.wait();
  }
}

void LivePreview::run() {
  if (!enabled_) return;
  Request request = request_();
  const Operation* op = find_operation(request.operation);
  if (op == nullptr) return;
  if (!follows_typing(*op)) {
    // Typing changes nothing in the output: say why, and what does.
    emit notice(waits_for_process(request.operation));
    return;
  }
  const std::size_t size = request.input.size();
  if (paused_ && request.operation != slow_operation_) slow_size_ = 0;
  const bool too_big = size >= kSizeLimit;
  // Zero means no slow run is on record. After a slow run on 6,000,000 bytes, 3,000,001 bytes
  // still pause and 3,000,000 may run.
  const bool too_slow = slow_size_ != 0 && size > slow_size_ / 2;
  if (too_big || too_slow) {
    tasks_.cancel();
    // Told only on entering the pause, so typing on doesn't repeat the message.
    if (!paused_) {
      paused_ = true;
      emit notice(too_big ? tr("Live paused: %1 — press Process").arg(megabytes(size))
                          : tr("Live paused: the last run took over a second — press Process"));
    }
    return;
  }
  if (paused_) {
    paused_ = false;
    slow_size_ = 0;
    emit notice(tr("Live resumed"));
  }
  // A run still going is for an older text: its result is dropped.
  tasks_.cancel();
  // Copied before the request moves into the job, since the finishing step needs them too.
  const std::string operation = request.operation;
  const TextDocument::Origin origin = request.origin;
  tasks_.start<Shown>(
      TaskController::Kind::Process, tr("Live"),
      [request = std::move(request)](Job& job) {
        QElapsedTimer clock;
        clock.start();
        Shown shown;
        // A refusal tells where in the input: the text is taken whole.
        shown.result = gw::run({.operation = request.operation, .options = request.values, .store = &request.input,
                                .final_line_end_apart = !request.line_end.empty(), .tell_position = true},
                               &job)
                           .result;
        if (!shown.result.cancelled) shown.output = TextStore(std::move(shown.result.output));
        shown.took_ms = clock.elapsed();
        return shown;
      },
      [this, origin, operation, size](Shown shown) {
        if (shown.result.cancelled) return;
        // The slow result is still shown; only later runs are held back by its size.
        if (shown.took_ms > 1000) {
          slow_size_ = size;
          slow_operation_ = operation;
        }
        emit this->shown(shown.output, shown.result.state, shown.result.failed, origin, shown.result.fault);
      });
}

}  // namespace gw::app
