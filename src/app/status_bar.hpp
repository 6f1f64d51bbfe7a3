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

class StatusBar : public QFrame {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Shows a message; 3000 ms later "Ready" comes back, unless work runs
  // then or another message came meanwhile.
  void show_message(const QString& message);
  // The same, with what a click on the message does while it shows (the
  // spot of an error: `what` says where a click leads).
  void show_message(const QString& message, std::function<void()> on_click, const QString& what);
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
  void set_click(std::function<void()> on_click, const QString& what);

  QLabel* status_label_;
  QLabel* form_label_;
  QLabel* stats_label_;
  QProgressBar* progress_bar_;
  Timer timer_;
  QString note_;
  std::function<void()> on_click_;  // of the message shown, if it leads somewhere
  bool working_ = false;
  std::uint64_t messages_ = 0;  // shown so far
};

}  // namespace gw::app
