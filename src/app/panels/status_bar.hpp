// The status bar: the last message, the progress of running work, the
// current file's form and the live statistics of the input box. A short
// success goes back to "Ready" 3000 ms after it came; a warning, an error or
// a message too long for the line stays until another replaces it or the
// user dismisses it. A message that does not fit is cut at a word, with its
// whole text in the tooltip and for screen readers, and the recent messages
// can be read again in a list.
#pragma once

#include <QFrame>
#include <QString>
#include <QTime>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QToolButton;

namespace gw {
struct TextCounts;
}

namespace gw::app {

class StatusLine;

enum class StatusKind { Info, Warning, Error };

class StatusBar : public QFrame {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Shows a message. `action`, when given, is what a click on the message
  // does (such as going to the place an error names); without one a click
  // lists the recent messages.
  void show_message(const QString& message, StatusKind kind = StatusKind::Info, std::function<void()> action = {});
  // A note that joins the next message, or shows alone when none comes;
  // either way as a warning.
  void add_note(const QString& note);
  // The whole message, however much of it the line shows.
  QString message() const;
  // What the line shows of it: cut at a word, with "…", when it does not fit.
  QString shown_message() const;
  // Whether the message stays until replaced or dismissed.
  bool message_stays() const { return stays_; }
  // Back to "Ready".
  void dismiss();

  struct Entry {
    QTime at;
    QString text;
    StatusKind kind = StatusKind::Info;
  };
  // The messages shown, oldest first, at most kHistorySize of them.
  static constexpr std::size_t kHistorySize = 50;
  const std::deque<Entry>& history() const { return history_; }
  // Opens the list of recent messages, newest first.
  void show_history();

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
  // Puts controls of the current file's form right after it.
  void add_form_controls(QWidget* controls);

 private:
  void show_line(const QString& text);
  void clicked();

  StatusLine* status_label_;
  QToolButton* dismiss_btn_;
  QLabel* form_label_;
  QLabel* stats_label_;
  QProgressBar* progress_bar_;
  Timer timer_;
  QString note_;
  std::function<void()> action_;
  std::deque<Entry> history_;
  bool working_ = false;
  bool stays_ = false;
  std::uint64_t messages_ = 0;  // shown so far
};

}  // namespace gw::app
