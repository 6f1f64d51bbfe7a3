// The status bar: the last message (back to "Ready" 3000 ms after each),
// the progress of running work, the current file's form and the live
// statistics of the input box.
#pragma once

#include <QFrame>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;

namespace gw {
struct TextCounts;
}

namespace gw::app {

enum class StatusKind { Info, Warning, Error };

class StatusBar : public QFrame {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Shows a message; 3000 ms later "Ready" comes back, unless work runs
  // then or another message came meanwhile. `action`, when given, is what a
  // click on the message does while it shows (such as going to the place an
  // error names). `kind` says what the message is; the bar shows every kind
  // alike.
  void show_message(const QString& message, StatusKind kind = StatusKind::Info, std::function<void()> action = {});
  // A note that joins the next message, or shows alone when none comes.
  void add_note(const QString& note);
  QString message() const;

  // Runs `then` once after `delay`: the timers that bring "Ready" back. A
  // test puts its own in, to fire them when it chooses.
  using Timer = std::function<void(std::chrono::milliseconds delay, std::function<void()> then)>;
  void set_timer(Timer timer) { timer_ = std::move(timer); }

  // While work runs: its label and share done (nothing: unknown).
  void show_work(const QString& label, std::optional<double> done);
  void end_work();

  void show_stats(const TextCounts& counts);
  // The current file's form: a short text, and what it means.
  void show_form(const QString& text, const QString& explained);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set_action(std::function<void()> action);

  QLabel* status_label_;
  QLabel* form_label_;
  QLabel* stats_label_;
  QProgressBar* progress_bar_;
  Timer timer_;
  QString note_;
  std::function<void()> action_;  // of the message shown, if a click on it leads somewhere
  bool working_ = false;
  std::uint64_t messages_ = 0;  // shown so far
};

}  // namespace gw::app
