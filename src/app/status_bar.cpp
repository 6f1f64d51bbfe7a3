/*
 * Shows one line of status text that falls back to "Ready", beside a progress bar, the file's form
 * and the input's statistics. Each message takes a number from a counter, and its delayed reset
 * acts only if that number is still the latest and no work runs. A click action belongs to the
 * message it came with and is replaced or dropped with it. A note waits for the next message and
 * is used up by it.
 */
#include "app/status_bar.hpp"

#include <QAccessible>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "core/text/text_counts.hpp"

namespace gw::app {

namespace {
constexpr std::chrono::milliseconds kResetDelay{3000};
}

StatusBar::StatusBar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("status_frame"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 5, 10, 5);
  row->setSpacing(20);
  status_label_ = new QLabel(tr("Ready"), this);
  status_label_->setObjectName(QStringLiteral("status_label"));
  status_label_->setAccessibleDescription(tr("Status"));
  status_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A QLabel has no click signal, so the bar watches its mouse events in eventFilter().
  status_label_->installEventFilter(this);
  stats_label_ = new QLabel(QString(), this);
  stats_label_->setObjectName(QStringLiteral("stats_label"));
  stats_label_->setAccessibleDescription(tr("Statistics of the input"));
  stats_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form_label_ = new QLabel(QString(), this);
  form_label_->setObjectName(QStringLiteral("form_label"));
  form_label_->setAccessibleName(tr("File format"));
  form_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  progress_bar_ = new QProgressBar(this);
  progress_bar_->setObjectName(QStringLiteral("progress_bar"));
  progress_bar_->setFixedWidth(160);
  progress_bar_->setTextVisible(false);
  progress_bar_->setAccessibleName(tr("Progress"));
  // As tall as a line of the status, so that the bar coming and going
  // moves nothing above it.
  progress_bar_->setFixedHeight(status_label_->sizeHint().height());
  progress_bar_->hide();
  row->addWidget(status_label_, 0, Qt::AlignLeft);
  row->addWidget(progress_bar_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  // The stretch takes the spare width and pushes the form and the statistics to the right edge.
  row->addStretch(1);
  row->addWidget(form_label_, 0, Qt::AlignRight);
  row->addWidget(stats_label_, 0, Qt::AlignRight);
}

// Keeps the action and the hand cursor in step, so that the cursor shows when a click does
// something.
void StatusBar::set_action(std::function<void()> action) {
  action_ = std::move(action);
  if (action_) {
    status_label_->setCursor(Qt::PointingHandCursor);
  } else {
    status_label_->unsetCursor();
  }
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == status_label_ && event->type() == QEvent::MouseButtonRelease && action_ &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A copy: the action may show another message, which drops this one's.
    const std::function<void()> action = action_;
    action();
    // The release is used up here. Other buttons, and clicks while no action is set, go on to the
    // base class.
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

void StatusBar::show_message(const QString& given, StatusKind, std::function<void()> action) {
  set_action(std::move(action));
  QString message = given;
  if (!note_.isEmpty()) {
    // "Saved" with the note "2 lines changed" becomes "Saved. 2 lines changed"; with an empty
    // message the note stands alone.
    message += (message.isEmpty() ? QString() : QStringLiteral(". ")) + note_;
    note_.clear();
  }
  status_label_->setText(message);
  if (QAccessible::isActive()) {
    // Screen readers announce the new message.
    QAccessibleEvent changed(status_label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  // Each message stays its full time: the timer of an earlier one leaves a
  // later one alone.
  const std::uint64_t shown = ++messages_;
  const auto reset = [this, shown] {
    // While work runs, the status line shows its progress.
    if (shown == messages_ && !working_) {
      status_label_->setText(tr("Ready"));
      set_action({});
    }
  };
  if (timer_) {
    // The function set here must not run `reset` after the bar is destroyed, as it holds a bare
    // `this`.
    timer_(kResetDelay, reset);
  } else {
    // Precise, because Qt's default for a delay this long is a coarse timer that may be 5% off.
    // With `this` as context the call is dropped if the bar is gone.
    QTimer::singleShot(kResetDelay, Qt::PreciseTimer, this, reset);
  }
}

void StatusBar::add_note(const QString& note) {
  // A second note before the next message replaces the first.
  note_ = note;
  // Runs once control is back in the event loop. A message shown before then has already taken the
  // note and left it empty.
  QTimer::singleShot(0, this, [this] {
    if (!note_.isEmpty()) show_message(QString());
  });
}

QString StatusBar::message() const { return status_label_->text(); }

void StatusBar::show_work(const QString& label, std::optional<double> done) {
  // Set first, so that the reset of an earlier message can't put "Ready" over the progress.
  working_ = true;
  QString text = label + QStringLiteral("…");
  if (done) {
    // Cut, not rounded: 0.426 gives 42, and 100 shows only when all is done.
    const int percent = static_cast<int>(*done * 100);
    text += QStringLiteral(" %1%").arg(percent);
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(percent);
  } else {
    // An empty range makes the bar a busy indicator without a share.
    progress_bar_->setRange(0, 0);
  }
  progress_bar_->show();
  status_label_->setText(text);
  set_action({});
}

void StatusBar::end_work() {
  working_ = false;
  progress_bar_->hide();
  // Overwrites whatever the line shows, so a message about the result has to come after this call.
  status_label_->setText(tr("Ready"));
}

void StatusBar::show_stats(const TextCounts& c) {
  // Empty counts clear the label instead of showing a row of zeros.
  if (c.empty()) {
    stats_label_->setText(QString());
    return;
  }
  stats_label_->setText(tr("Lines: %1 | Words: %2 | Characters: %3").arg(c.lines()).arg(c.words).arg(c.chars));
}

void StatusBar::show_form(const QString& text, const QString& explained) {
  form_label_->setText(text);
  form_label_->setToolTip(explained);
  // The short text alone may say little when read aloud, so the explanation goes into the
  // accessible name as well as the tooltip.
  form_label_->setAccessibleName(explained.isEmpty() ? tr("File format")
                                                     : tr("File format: ") + explained);
}

}  // namespace gw::app
