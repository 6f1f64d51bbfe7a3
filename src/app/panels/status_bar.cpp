#include "app/panels/status_bar.hpp"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shell/commands.hpp"
#include "core/text/text_counts.hpp"

namespace gw::app {

namespace {

constexpr std::chrono::milliseconds kResetDelay{3000};
constexpr int kSpacing = 20;

const QString kEllipsis = QStringLiteral("…");

QString elide_at_word(const QString& text, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  // The longest run of whole words that fits with the ellipsis; a first word
  // too long for the line (a long path) is cut where it must be.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  QString best;
  for (qsizetype at = words.toNextBoundary(); at > 0; at = words.toNextBoundary()) {
    if (!(words.boundaryReasons() & QTextBoundaryFinder::EndOfItem)) continue;
    QString head = text.left(at);
    while (!head.isEmpty() && (head.back().isSpace() || head.back().isPunct())) head.chop(1);
    if (head.isEmpty()) continue;
    if (metrics.horizontalAdvance(head + kEllipsis) > width) break;
    best = head;
  }
  if (best.isEmpty()) return metrics.elidedText(text, Qt::ElideRight, width);
  return best + kEllipsis;
}

}  // namespace

// A label that keeps the whole message as its text, for screen readers and
// for whoever reads it back, and draws as much of it as fits.
class StatusLine : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> on_click;

  QString one_line() const {
    QString line = text();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
  }
  QString shown() const { return elide_at_word(one_line(), fontMetrics(), contentsRect().width()); }
  bool is_cut() const { return shown() != one_line(); }
  // As wide as the whole message where there is room, and as narrow as a
  // word where there is not: the line is cut rather than the bar widened.
  QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(text()) + 2, QLabel::sizeHint().height()};
  }
  QSize minimumSizeHint() const override {
    return {8 * fontMetrics().averageCharWidth(), QLabel::sizeHint().height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown(), foregroundRole());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && on_click) on_click();
  }
};

StatusBar::StatusBar(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("status_frame"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 5, 10, 5);
  row->setSpacing(kSpacing);
  status_label_ = new StatusLine(tr("Ready"), this);
  status_label_->setObjectName(QStringLiteral("status_label"));
  status_label_->setAccessibleDescription(tr("Status"));
  status_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_label_->setCursor(Qt::PointingHandCursor);
  status_label_->on_click = [this] { clicked(); };
  dismiss_btn_ = new QToolButton(this);
  dismiss_btn_->setObjectName(QStringLiteral("dismiss_btn"));
  dismiss_btn_->setText(QStringLiteral("✕"));
  dismiss_btn_->setAccessibleName(tr("Dismiss the message"));
  dismiss_btn_->setToolTip(tr("Dismiss the message"));
  dismiss_btn_->setCursor(Qt::PointingHandCursor);
  dismiss_btn_->setFixedHeight(status_label_->QLabel::sizeHint().height());
  dismiss_btn_->hide();
  connect(dismiss_btn_, &QToolButton::clicked, this, &StatusBar::dismiss);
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
  progress_bar_->setFixedHeight(status_label_->QLabel::sizeHint().height());
  progress_bar_->hide();
  row->addWidget(status_label_, 0, Qt::AlignLeft);
  row->addSpacing(-kSpacing / 2);
  row->addWidget(dismiss_btn_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  row->addWidget(progress_bar_, 0, Qt::AlignLeft | Qt::AlignVCenter);
  row->addStretch(1);
  row->addWidget(form_label_, 0, Qt::AlignRight);
  row->addWidget(stats_label_, 0, Qt::AlignRight);
}

void StatusBar::show_line(const QString& text) {
  status_label_->setText(text);
  status_label_->setToolTip(text == tr("Ready") ? QString() : text);
  if (QAccessible::isActive()) {
    // Screen readers announce the new message.
    QAccessibleEvent changed(status_label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void StatusBar::show_message(const QString& given, StatusKind kind, std::function<void()> action) {
  QString message = given;
  if (!note_.isEmpty()) {
    message += (message.isEmpty() ? QString() : QStringLiteral(". ")) + note_;
    note_.clear();
    if (kind == StatusKind::Info) kind = StatusKind::Warning;
  }
  action_ = std::move(action);
  show_line(message);
  history_.push_back({QTime::currentTime(), message, kind});
  if (history_.size() > kHistorySize) history_.pop_front();
  // What matters stays for the user to read; a success makes way for
  // "Ready" unless the line shows it cut, to be read whole first.
  stays_ = kind != StatusKind::Info;
  dismiss_btn_->setVisible(stays_);
  const std::uint64_t shown = ++messages_;
  if (stays_) return;
  // Each message stays its full time: the timer of an earlier one leaves a
  // later one alone.
  const auto reset = [this, shown] {
    // While work runs, the status line shows its progress.
    if (shown != messages_ || working_) return;
    // Measured as laid out for this message, not for the one before.
    layout()->activate();
    if (isVisible() && status_label_->is_cut()) {
      stays_ = true;
      dismiss_btn_->show();
    } else {
      dismiss();
    }
  };
  if (timer_) {
    timer_(kResetDelay, reset);
  } else {
    QTimer::singleShot(kResetDelay, Qt::PreciseTimer, this, reset);
  }
}

void StatusBar::add_note(const QString& note) {
  note_ = note;
  QTimer::singleShot(0, this, [this] {
    if (!note_.isEmpty()) show_message(QString());
  });
}

QString StatusBar::message() const { return status_label_->text(); }

QString StatusBar::shown_message() const { return status_label_->shown(); }

void StatusBar::dismiss() {
  ++messages_;
  stays_ = false;
  action_ = nullptr;
  dismiss_btn_->hide();
  show_line(tr("Ready"));
}

void StatusBar::clicked() {
  if (action_) {
    // Copied: the action may show another message, which replaces it.
    const std::function<void()> action = action_;
    action();
  } else {
    show_history();
  }
}

void StatusBar::show_history() {
  QWidget* owner = window();
  if (auto* open = owner->findChild<QDialog*>(QStringLiteral("message_history"))) {
    open->close();
  }
  auto* dialog = new QDialog(owner);
  dialog->setObjectName(QStringLiteral("message_history"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(command(CommandId::Messages).name);
  auto* layout = new QVBoxLayout(dialog);
  auto* list = new QListWidget(dialog);
  list->setObjectName(QStringLiteral("message_list"));
  list->setAccessibleName(command(CommandId::Messages).name);
  list->setWordWrap(true);
  list->setTextElideMode(Qt::ElideNone);
  list->setResizeMode(QListView::Adjust);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSpacing(3);
  const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    // The message alone, as Ctrl+C copies it; when it came, on hovering.
    auto* item = new QListWidgetItem(it->text, list);
    item->setToolTip(QLocale().toString(it->at, QLocale::LongFormat));
    // The icon tells a warning or an error; a screen reader says so.
    if (it->kind == StatusKind::Warning) {
      item->setIcon(warning);
      item->setData(Qt::AccessibleTextRole, tr("Warning: %1").arg(it->text));
    }
    if (it->kind == StatusKind::Error) {
      item->setIcon(error);
      item->setData(Qt::AccessibleTextRole, tr("Error: %1").arg(it->text));
    }
  }
  if (history_.empty()) new QListWidgetItem(tr("No messages yet"), list);
  list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog->resize(std::min(640, owner->width()), std::min(360, owner->height()));
  dialog->open();
}

void StatusBar::show_work(const QString& label, std::optional<double> done) {
  working_ = true;
  action_ = nullptr;
  dismiss_btn_->hide();
  QString text = label + kEllipsis;
  if (done) {
    const int percent = static_cast<int>(*done * 100);
    text += QStringLiteral(" %1%").arg(percent);
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(percent);
  } else {
    progress_bar_->setRange(0, 0);
  }
  progress_bar_->show();
  status_label_->setText(text);
  status_label_->setToolTip(QString());
}

void StatusBar::end_work() {
  working_ = false;
  progress_bar_->hide();
  dismiss();
}

void StatusBar::show_stats(const TextCounts& c) {
  if (c.empty()) {
    stats_label_->setText(QString());
    return;
  }
  stats_label_->setText(tr("Lines: %1 | Words: %2 | Characters: %3").arg(c.lines()).arg(c.words).arg(c.chars));
}

void StatusBar::show_form(const QString& text, const QString& explained) {
  form_label_->setText(text);
  form_label_->setToolTip(explained);
  form_label_->setAccessibleName(explained.isEmpty() ? tr("File format")
                                                     : tr("File format: ") + explained);
}

void StatusBar::add_form_controls(QWidget* controls) {
  auto* row = static_cast<QHBoxLayout*>(layout());
  row->insertWidget(row->indexOf(form_label_) + 1, controls, 0, Qt::AlignRight);
}

}  // namespace gw::app
