/*
 * Finds, replaces and jumps to lines in the text box that last had the focus, the input box at
 * first. restart_search() gives the text to a background job, which sends matches back in batches;
 * receive() appends them on the GUI thread, and take_pending() then tries the move the user asked
 * for, which may have to wait for more. Every search or Replace All takes a new search_id_, and
 * results with an older one are dropped. Matches are offsets into one revision of one document, so
 * an edit of that box starts the search over.
 */
#include "app/panels/find_bar.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <new>

#include "app/shell/commands.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/text_box.hpp"
#include "app/workspace/background.hpp"
#include "app/workspace/text_document.hpp"
#include "core/job.hpp"

namespace gw::app {

namespace {

// A selection longer than this, or of more than one line, is not taken as
// the needle: it is rarely what one looks for, and the field would hold it.
constexpr std::size_t kLongestNeedle = 1000;

// The smallest code point boundary p in [lo, hi] with enough(p), for a
// predicate that once true stays true; hi when there is none. Counting over
// the store's pieces makes each step cheap, so a line or a column of a text
// of any size is found at once.
template <typename Enough>
std::size_t first_boundary(const TextStore& store, std::size_t lo, std::size_t hi, Enough enough) {
  // Boundaries before lo are known to fail, and hi either passes or is still the end given.
  // Rounding mid down keeps it below hi, and next_boundary() moves lo past mid, so the range
  // shrinks at each step and the loop ends. Both ends must be boundaries to begin with.
  while (lo < hi) {
    const std::size_t mid = store.floor_boundary(lo + (hi - lo) / 2);
    if (enough(mid)) {
      hi = mid;
    } else {
      lo = store.next_boundary(mid);
    }
  }
  return hi;
}

// Where line `line` (from 1) starts: after the (line - 1)th line feed.
std::size_t line_position(const TextStore& store, std::size_t line) {
  return first_boundary(store, 0, store.size(),
                        [&](std::size_t p) { return store.counts(0, p).line_feeds >= line - 1; });
}

// The position `chars` code points after `from`.
std::size_t position_after(const TextStore& store, std::size_t from, std::size_t to, std::size_t chars) {
  // Zero characters gives `from` itself, and more than the range holds gives `to`, so the result
  // never leaves the range.
  return first_boundary(store, from, to, [&](std::size_t p) { return store.counts(from, p).chars >= chars; });
}

void mark_invalid(QLineEdit* field, bool invalid) {
  // A style sheet rule that depends on a property is not applied again when the property changes,
  // hence the unpolish and polish below. Returning early spares that work when the mark stays as
  // it is, which is the usual case since each new search clears it.
  if (field->property("invalid").toBool() == invalid) return;
  field->setProperty("invalid", invalid);
  field->style()->unpolish(field);
  field->style()->polish(field);
}

}  // namespace

// The text the last search went over, for the next search of the same
// revision: a pattern needs the text in one stretch, which for an edited
// big text is a copy, and typing a pattern would otherwise make one for
// every key, several at once. Searches take it under the lock, the first
// making it while the others wait.
struct FindBar::TextSlot {
  std::mutex mutex;
  std::uint64_t generation = 0;
  std::uint64_t revision = 0;
  const void* document = nullptr;  // only compared
  std::shared_ptr<const SearchedText> text;

  std::shared_ptr<const SearchedText> take(const void* doc, std::uint64_t gen, std::uint64_t rev, TextStore store,
                                           bool needs_flat) {
    // The lock is held while the text is made, not just while the fields are compared. Otherwise
    // two searches of the same revision could both find the slot out of date and make a copy each.
    const std::lock_guard lock(mutex);
    // A search given up while it waited here makes no copy.
    check_stop();
    // A flat text serves both kinds of search, but one kept for a plain search may not be flat,
    // and a pattern search then makes its own and puts it in the slot.
    if (text && document == doc && generation == gen && revision == rev && (text->flat || !needs_flat)) return text;
    // The key is written after the text has been made. If making it throws, for want of memory
    // say, the slot still holds the former text under its matching key.
    text = std::make_shared<const SearchedText>(std::move(store), needs_flat);
    document = doc;
    generation = gen;
    revision = rev;
    return text;
  }
};

// What a worker hands to receive() in one go. Batches before the last carry matches alone; the
// last one also says how the search ended, with either an error or the text it went over.
struct FindBar::Batch {
  std::vector<std::pair<std::size_t, std::size_t>> matches;
  bool last = false;
  bool capped = false;
  QString error;
  std::shared_ptr<const SearchedText> text;
};

// The slot is shared rather than owned outright because background jobs hold it too and may
// outlast the bar.
FindBar::FindBar(TextBox& input, TextBox& output, Commands& commands, QWidget* parent)
    : QFrame(parent), input_(input), output_(output), target_(&input), slot_(std::make_shared<TextSlot>()) {
  setObjectName(QStringLiteral("find_bar"));
  commands.bind(CommandId::Find, [this] { open_find(); });
  commands.bind(CommandId::FindNext, [this] { find_next(); });
  commands.bind(CommandId::FindPrevious, [this] { find_previous(); });
  commands.bind(CommandId::Replace, [this] { open_replace(); });
  commands.bind(CommandId::GoToLine, [this] { open_go_to_line(); });
  // One grid, so that the fields line up and share the width: find, its
  // options under it (room for them in any language, in the narrowest
  // window), replace, go to line.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);
  const auto field = [&](const char* name, const QString& spoken, const QString& placeholder) {
    auto* f = new QLineEdit(this);
    f->setObjectName(QLatin1String(name));
    f->setAccessibleName(spoken);
    f->setPlaceholderText(placeholder);
    f->setClearButtonEnabled(true);
    f->installEventFilter(this);
    return f;
  };
  const auto label = [&](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  const auto button = [&](const char* name, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };

  find_field_ = field("find_field", tr("Find"), tr("Find in the box (Enter: next, Shift+Enter: previous)"));
  find_label_ = label(tr("Find:"), find_field_);
  QPushButton* previous = commands.make_button(CommandId::FindPrevious, this);
  QPushButton* next = commands.make_button(CommandId::FindNext, this);
  // Made in screen order, which Tab follows: the first row, then the options.
  close_btn_ = button("find_close_btn", QStringLiteral("✕"), tr("Close the bar (Esc)"));
  close_btn_->setAccessibleName(tr("Close the find bar"));
  auto* options = new QWidget(this);
  auto* options_row = new QHBoxLayout(options);
  options_row->setContentsMargins(0, 0, 0, 0);
  options_row->setSpacing(8);
  case_check_ = new QCheckBox(tr("Match case"), options);
  case_check_->setObjectName(QStringLiteral("find_case_check"));
  word_check_ = new QCheckBox(tr("Whole word"), options);
  word_check_->setObjectName(QStringLiteral("find_word_check"));
  pattern_check_ = new QCheckBox(tr("Pattern"), options);
  pattern_check_->setObjectName(QStringLiteral("find_pattern_check"));
  pattern_check_->setToolTip(tr("Read the text as a pattern, in the same syntax as the operations"));
  // The count, or what is wrong with the needle, in what room the options
  // leave: a long message does not squeeze the field.
  count_label_ = new QLabel(options);
  count_label_->setObjectName(QStringLiteral("find_count_label"));
  count_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  count_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  cancel_btn_ = button("find_cancel_btn", tr("Cancel"), tr("Stop the search"));
  cancel_btn_->setParent(options);
  cancel_btn_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{case_check_, word_check_, pattern_check_}) options_row->addWidget(w);
  options_row->addWidget(count_label_, 1);
  options_row->addWidget(cancel_btn_);
  grid->addWidget(find_label_, 0, 0);
  grid->addWidget(find_field_, 0, 1);
  grid->addWidget(previous, 0, 2);
  grid->addWidget(next, 0, 3);
  grid->addWidget(close_btn_, 0, 4);
  grid->addWidget(options, 1, 1, 1, 4);
  find_widgets_ = {find_label_, find_field_, previous, next, options};

  replace_field_ = field("replace_field", tr("Replace with"),
                         tr("Replace with (with a pattern: \\1, \\g<name> for its groups)"));
  replace_label_ = label(tr("Replace:"), replace_field_);
  replace_btn_ = button("replace_btn", tr("Replace"), tr("Replace the selected match and go to the next"));
  replace_all_btn_ = button("replace_all_btn", tr("Replace All"), tr("Replace every match; one Undo takes it all back"));
  grid->addWidget(replace_label_, 2, 0);
  grid->addWidget(replace_field_, 2, 1);
  grid->addWidget(replace_btn_, 2, 2);
  grid->addWidget(replace_all_btn_, 2, 3);
  replace_widgets_ = {replace_label_, replace_field_, replace_btn_, replace_all_btn_};

  line_field_ = field("line_field", tr("Go to line"), QString());
  line_field_->setClearButtonEnabled(false);
  line_label_ = label(tr("Go to line:"), line_field_);
  line_note_ = new QLabel(this);
  line_note_->setObjectName(QStringLiteral("line_note_label"));
  grid->addWidget(line_label_, 3, 0);
  grid->addWidget(line_field_, 3, 1);
  grid->addWidget(line_note_, 3, 2, 1, 3);
  line_widgets_ = {line_label_, line_field_, line_note_};

  // Esc has to close the bar from its buttons and check boxes as well, so they get the event
  // filter too. The three fields already have it from field().
  for (QWidget* child : findChildren<QWidget*>())
    if (child->focusPolicy() != Qt::NoFocus && child != find_field_ && child != replace_field_ && child != line_field_)
      child->installEventFilter(this);

  progress_timer_ = new QTimer(this);
  progress_timer_->setInterval(100);
  // The worker does not announce its progress; the label reads it from the job ten times a second
  // while the timer runs. The timer starts with a search or a Replace All and stops in end_work(),
  // restart_search() and close_bar().
  connect(progress_timer_, &QTimer::timeout, this, [this] { show_count(); });

  // textEdited comes from the user's typing and not from setText(), so open_find() can fill in the
  // field without starting a search here, and starts one itself.
  connect(find_field_, &QLineEdit::textEdited, this, [this] {
    // Searching from the start of the selection, not its end, lets a growing needle stay where it
    // is. With "ab" selected at 10 to 12, typing "c" looks from 10 on and so finds an "abc" that
    // begins there.
    if (target_) origin_ = target_->selection_start();
    pending_ = Pending::Incremental;
    restart_search();
  });
  for (QCheckBox* check : {case_check_, word_check_, pattern_check_})
    connect(check, &QCheckBox::toggled, this, [this] {
      if (target_) origin_ = target_->selection_start();
      pending_ = Pending::Incremental;
      restart_search();
    });
  connect(cancel_btn_, &QPushButton::clicked, this, [this] { cancel_work(); });
  connect(close_btn_, &QPushButton::clicked, this, [this] { close_bar(); });
  connect(replace_btn_, &QPushButton::clicked, this, [this] { replace_one(); });
  connect(replace_all_btn_, &QPushButton::clicked, this, [this] { replace_all(); });

  for (TextBox* box : {&input_, &output_}) {
    // The boxes may outlive the bar as the window is taken down.
    box->set_highlights([self = QPointer<FindBar>(this), box](std::size_t begin, std::size_t end) {
      return self ? self->highlights_of(box, begin, end) : std::vector<std::pair<std::size_t, std::size_t>>{};
    });
    connect(box, &TextBox::contents_changed, this, [this, box] {
      if (box == target_ && finding()) restart_search();
    });
    // "2 of 3" follows the selection, however it moves.
    connect(box, &TextBox::cursor_moved, this, [this, box] {
      if (box == target_ && !isHidden()) show_count();
    });
  }
  // Focus moving into the bar, or to any other widget, leaves the target alone: typing a needle
  // still searches the box the user came from.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == &input_ || now == &output_) set_target(static_cast<TextBox*>(now));
  });
  hide();
}

FindBar::~FindBar() {
  // The worker is asked to stop but not waited for. It holds its own share of the job, and what it
  // posts reaches the bar through a QPointer, which is null by then.
  if (job_) job_->request_stop();
}

// ---------------------------------------------------------------- opening and closing

void FindBar::show_rows(bool find, bool replace, bool line) {
  find_shown_ = find;
  replace_shown_ = replace;
  for (auto [widgets, shown] : {std::pair{&find_widgets_, find}, {&replace_widgets_, replace}, {&line_widgets_, line}})
    for (QWidget* w : *widgets) w->setVisible(shown);
  show();
  emit rows_changed();
}

void FindBar::open_find() {
  if (target_ && target_->has_selection()) {
    const std::string selected = target_->selected_text();
    if (selected.size() <= kLongestNeedle && selected.find('\n') == std::string::npos)
      find_field_->setText(to_qstring(selected));
  }
  // replace_shown_ keeps its value while the bar is hidden, so isHidden() is asked as well: Find
  // on a closed bar opens without the replace row, and on an open one leaves that row as it was.
  show_rows(true, replace_shown_ && !isHidden(), false);
  find_field_->setFocus(Qt::ShortcutFocusReason);
  find_field_->selectAll();
  if (target_) origin_ = target_->selection_start();
  pending_ = Pending::Incremental;
  restart_search();
}

void FindBar::open_replace() {
  // open_find() takes the selection as the needle and starts the search, but may hide the replace
  // row, so the rows are set again afterwards. The focus goes on to the replacement only if there
  // is something to find.
  open_find();
  show_rows(true, true, false);
  if (!find_field_->text().isEmpty()) {
    replace_field_->setFocus(Qt::ShortcutFocusReason);
    replace_field_->selectAll();
  }
}

void FindBar::open_go_to_line() {
  // Read before show_rows() changes which rows are up, so that a search in use stays visible above
  // the line field.
  const bool searching = finding();
  show_rows(searching, searching && replace_shown_, true);
  const std::size_t lines = target_ ? target_->store().counts().lines() : 1;
  line_field_->setPlaceholderText(tr("A line from 1 to %1, or line:column").arg(lines));
  line_note_->clear();
  mark_invalid(line_field_, false);
  line_field_->setFocus(Qt::ShortcutFocusReason);
  line_field_->selectAll();
}

void FindBar::close_bar() {
  if (job_) job_->request_stop();
  job_.reset();
  replacing_ = false;
  // Batches already queued for the GUI thread cannot be called back by stopping the job. With the
  // number moved on, receive() drops them instead of filling the matches of a closed bar.
  ++search_id_;
  pending_ = Pending::None;
  matches_.clear();
  searched_.reset();
  // The text kept for the next search goes when the last search holding
  // it ends.
  slot_ = std::make_shared<TextSlot>();
  progress_timer_->stop();
  cancel_btn_->hide();
  hide();
  emit rows_changed();
  if (target_) {
    target_->viewport()->update();
    target_->setFocus(Qt::ShortcutFocusReason);
  }
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
    return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool in_field = watched == find_field_ || watched == replace_field_ || watched == line_field_;
  // Shift is let through because Shift+Enter searches backwards, and the keypad flag because the
  // Enter key of the number pad carries it. With Ctrl or Alt held, Enter is not the bar's and
  // passes on.
  const bool enter = in_field && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                     (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  // Esc anywhere in the bar and Enter in its fields are the bar's, before
  // any of the window's keys (Esc is also Cancel there).
  if (key->key() != Qt::Key_Escape && !enter) return QFrame::eventFilter(watched, event);
  // Qt asks with ShortcutOverride before it tries shortcuts. Accepting makes the key arrive as an
  // ordinary KeyPress, which the code below acts on; acting here as well would do the work twice.
  if (event->type() == QEvent::ShortcutOverride) {
    key->accept();
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    close_bar();
  } else if (watched == find_field_) {
    if (key->modifiers() & Qt::ShiftModifier) {
      find_previous();
    } else {
      find_next();
    }
  } else if (watched == replace_field_) {
    replace_one();
  } else if (watched == line_field_) {
    go_to_line();
  }
  return true;
}

void FindBar::set_target(TextBox* box) {
  if (box == target_) return;
  // update() only schedules a repaint. By the time the old box paints, target_ is the new one, and
  // highlights_of() gives the old box nothing.
  if (target_) target_->viewport()->update();
  target_ = box;
  if (finding()) {
    origin_ = box->selection_start();
    // Going to the other box counts its matches but must not move the cursor the user has just
    // placed there, so no move is left pending.
    pending_ = Pending::None;
    restart_search();
  }
}

// ---------------------------------------------------------------- searching

void FindBar::restart_search() {
  if (job_) job_->request_stop();
  job_.reset();
  replacing_ = false;
  // From here on, batches of the former search are out of date. pending_ is left alone on purpose:
  // callers set it before coming here, and it tells receive() where to go once matches arrive.
  ++search_id_;
  matches_.clear();
  complete_ = false;
  capped_ = false;
  cancelled_ = false;
  error_.clear();
  searched_.reset();
  finder_.reset();
  mark_invalid(find_field_, false);
  progress_timer_->stop();
  if (cancel_btn_->hasFocus()) find_field_->setFocus(Qt::OtherFocusReason);
  cancel_btn_->hide();
  if (target_) target_->viewport()->update();
  const QString needle = find_field_->text();
  if (!finding() || !target_ || needle.isEmpty()) {
    complete_ = true;
    pending_ = Pending::None;
    show_count();
    return;
  }
  const FindOptions options{case_check_->isChecked(), word_check_->isChecked(), pattern_check_->isChecked()};
  std::shared_ptr<const TextFinder> finder;
  try {
    // The finder is built here and not in the worker, so a bad pattern is reported at once, before
    // a job exists.
    finder = std::make_shared<const TextFinder>(from_qstring(needle), options);
  } catch (const PatternError& e) {
    complete_ = true;
    pending_ = Pending::None;
    show_error(tr("Not a valid pattern: %1").arg(to_qstring(e.what())));
    return;
  }
  finder_ = finder;
  // The document and revision the matches will belong to. highlights_of() and replace_one()
  // compare them with the box before they use an offset.
  document_ = target_->document();
  revision_ = document_->revision();
  auto job = std::make_shared<Job>();
  job_ = job;
  const std::uint64_t id = search_id_;
  QPointer<FindBar> self(this);
  // The worker gets its own copies and shares of what it needs, as the bar may go or start another
  // search while it runs. It touches no member of the bar; results go through post().
  background_pool().start([self, id, job, finder, slot = slot_, document = static_cast<const void*>(document_.data()),
                            generation = document_->generation(), revision = revision_,
                            store = target_->store()]() mutable {
    JobScope scope(job.get());
    const auto post = [&](Batch batch) {
      // The call is queued on the application object, which lives on the GUI thread, and `self` is
      // tested there, where the bar is also destroyed. Testing it in the worker would leave time
      // for the bar to go between the test and the call.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [self, id, batch = std::move(batch)]() mutable {
            if (self) self->receive(id, std::move(batch));
          },
          Qt::QueuedConnection);
    };
    Batch batch;
    try {
      std::shared_ptr<const SearchedText> text =
          slot->take(document, generation, revision, std::move(store), finder->options().pattern);
      check_stop();
      std::size_t kept = 0;
      QElapsedTimer since;
      since.start();
      finder->find(*text, [&](std::size_t begin, std::size_t end) {
        batch.matches.emplace_back(begin, end);
        if (++kept >= kMaxMatches) {
          batch.capped = true;
          return false;
        }
        // The first match at once, then the others now and then.
        if (kept == 1 || since.elapsed() >= 50) {
          // With matches found at 10, 30 and 70 ms, the first goes out at 10 and restarts the
          // clock, the second is held at 20 ms elapsed, and the third goes with it at 60. The
          // exchange leaves an empty batch to fill.
          post(std::exchange(batch, Batch{}));
          since.restart();
        }
        return true;
      });
      batch.text = std::move(text);
    } catch (const Cancelled&) {
      // Nothing is posted: whoever stopped the job has already moved search_id_ on or is
      // destroying the bar.
      return;
    } catch (const std::bad_alloc&) {
      batch.matches.clear();
      batch.error = tr("Not enough memory to search this text");
    } catch (const std::exception& e) {
      batch.error = to_qstring(e.what());
    }
    // Sent after an error too, since this flag is what ends the work in receive(). Without it the
    // bar would go on showing a search under way.
    batch.last = true;
    post(std::move(batch));
  });
  progress_timer_->start();
  cancel_btn_->show();
  show_count();
}

void FindBar::receive(std::uint64_t id, Batch batch) {
  if (id != search_id_) return;
  // Batches arrive in the order they were posted, so appending keeps the matches in the order of
  // the text. The binary searches in go_next(), go_previous(), current_match() and highlights_of()
  // depend on that.
  matches_.insert(matches_.end(), batch.matches.begin(), batch.matches.end());
  capped_ = capped_ || batch.capped;
  if (batch.last) {
    complete_ = true;
    searched_ = std::move(batch.text);
    end_work();
    if (!batch.error.isEmpty()) {
      // The text could not be searched to its end (the engine's limits, a
      // lone surrogate, memory): what was found is not all there is.
      pending_ = Pending::None;
      matches_.clear();
      error_ = batch.error;
      show_count();
      if (target_) target_->viewport()->update();
      return;
    }
  }
  // Tried after each batch, so the cursor can move to a match long before the search has ended.
  take_pending();
  show_count();
  if (target_) target_->viewport()->update();
}

void FindBar::end_work() {
  job_.reset();
  replacing_ = false;
  progress_timer_->stop();
  // Hiding a button that has the focus would hand the focus to some other widget, so it goes to
  // the find field first.
  if (cancel_btn_->hasFocus()) find_field_->setFocus(Qt::OtherFocusReason);
  cancel_btn_->hide();
  emit work_ended();
}

void FindBar::cancel_work() {
  if (!job_) return;
  job_->request_stop();
  // Kept before end_work(), which clears replacing_.
  const bool was_replacing = replacing_;
  ++search_id_;
  end_work();
  if (was_replacing) {
    emit message(tr("Replace All cancelled: nothing was replaced"));
    // Replace All stopped any search under way when it started, so the matches may be incomplete
    // and are looked for again.
    restart_search();
    return;
  }
  // What was found so far stays, to go through.
  cancelled_ = true;
  complete_ = true;
  pending_ = Pending::None;
  show_count();
}

void FindBar::take_pending() {
  bool done = true;
  switch (pending_) {
    case Pending::None: break;
    case Pending::Incremental: done = go_next(true); break;
    case Pending::Next: done = go_next(false); break;
    case Pending::Previous: done = go_previous(); break;
  }
  // A move that could not be made yet stays pending, and receive() tries it again with the next
  // batch.
  if (done) pending_ = Pending::None;
}

// ---------------------------------------------------------------- going from match to match

void FindBar::find_next() {
  if (!finding()) open_find();
  if (find_field_->text().isEmpty() || !error_.isEmpty()) return;
  // Replaces the incremental move that open_find() leaves pending. With a needle just taken from
  // the selection, this goes on to the match after it instead of selecting the same one again.
  pending_ = Pending::Next;
  take_pending();
}

void FindBar::find_previous() {
  if (!finding()) open_find();
  if (find_field_->text().isEmpty() || !error_.isEmpty()) return;
  pending_ = Pending::Previous;
  take_pending();
}

bool FindBar::go_next(bool from_origin) {
  if (!target_) return true;
  // From the origin, a match starting right there counts; otherwise the search begins where the
  // selection ends. With matches at 2 to 4, 8 to 10 and 15 to 17 and the second selected, `from`
  // is 10 and the third is chosen.
  const std::size_t from = from_origin ? origin_ : target_->selection_end();
  const auto it = std::partition_point(matches_.begin(), matches_.end(), [&](const auto& m) { return m.first < from; });
  if (it != matches_.end()) {
    select_match(static_cast<std::size_t>(it - matches_.begin()));
    return true;
  }
  if (!complete_) return false;  // the search has not got there yet
  if (matches_.empty()) return true;
  select_match(0);
  emit message(tr("Passed the end: went on from the top"));
  return true;
}

bool FindBar::go_previous() {
  if (!target_) return true;
  const std::size_t before = target_->selection_start();
  // The matches before the selection are all known once one after it is.
  if (!complete_ && (matches_.empty() || matches_.back().first < before)) return false;
  // While searching, with the selection at 20 and matches known at 3 and 12, one at 17 could still
  // turn up, so the check above waits. Once a match at 25 is in, the last one before 20 is
  // certain.
  const auto it = std::partition_point(matches_.begin(), matches_.end(), [&](const auto& m) { return m.first < before; });
  if (it != matches_.begin()) {
    select_match(static_cast<std::size_t>(it - matches_.begin()) - 1);
    return true;
  }
  if (matches_.empty()) return true;
  select_match(matches_.size() - 1);
  emit message(tr("Passed the start: went on from the bottom"));
  return true;
}

void FindBar::select_match(std::size_t index) {
  const auto [begin, end] = matches_[index];
  target_->set_cursor_position(begin);
  target_->set_cursor_position(end, true);
  origin_ = begin;
  show_count();
}

// The index of the match that is selected, if the selection covers one exactly. How it came to be
// selected does not matter: marking the same range by hand counts too.
std::optional<std::size_t> FindBar::current_match() const {
  if (!target_ || !target_->has_selection()) return std::nullopt;
  const std::size_t begin = target_->selection_start(), end = target_->selection_end();
  const auto it = std::partition_point(matches_.begin(), matches_.end(), [&](const auto& m) { return m.first < begin; });
  if (it == matches_.end() || it->first != begin || it->second != end) return std::nullopt;
  return static_cast<std::size_t>(it - matches_.begin());
}

std::vector<std::pair<std::size_t, std::size_t>> FindBar::highlights_of(const TextBox* box, std::size_t begin,
                                                                        std::size_t end) const {
  std::vector<std::pair<std::size_t, std::size_t>> shown;
  if (box != target_ || !finding()) return shown;
  // A box can ask for highlights after its text has changed and before the matches have been
  // renewed. Old offsets would then mark the wrong characters, so it gets none.
  if (document_ != box->document() || revision_ != box->document()->revision()) return shown;
  // The test is on where a match ends, so that one reaching into the range is still shown. For 100
  // to 200, a match at 90 to 98 is skipped, one at 98 to 105 is kept, and one at 200 ends the
  // loop.
  auto it = std::partition_point(matches_.begin(), matches_.end(), [&](const auto& m) { return m.second <= begin; });
  for (; it != matches_.end() && it->first < end; ++it) shown.push_back(*it);
  return shown;
}

// For a needle that cannot be read, so the field is marked as well. When a search fails on the
// text, receive() sets error_ without the mark.
void FindBar::show_error(const QString& text) {
  error_ = text;
  mark_invalid(find_field_, true);
  show_count();
}

void FindBar::show_count() {
  QString text;
  if (!error_.isEmpty()) {
    text = error_;
  } else if (replacing_) {
    const std::optional<double> done = job_ ? job_->progress() : std::nullopt;
    text = done ? tr("Replacing… %1%").arg(static_cast<int>(*done * 100)) : tr("Replacing…");
  } else if (!find_field_->text().isEmpty()) {
    const QString total = capped_ ? tr("%1 or more").arg(matches_.size()) : QString::number(matches_.size());
    const std::optional<std::size_t> current = current_match();
    // Asked before complete_, because cancel_work() sets both and the count would otherwise pass
    // for a full one.
    if (cancelled_) {
      text = tr("Search cancelled: %1 found").arg(total);
    } else if (!complete_) {
      const std::optional<double> done = job_ ? job_->progress() : std::nullopt;
      text = done ? tr("Searching… %1% (%2 found)").arg(static_cast<int>(*done * 100)).arg(total)
                  : tr("Searching… (%1 found)").arg(total);
    } else if (matches_.empty()) {
      text = tr("No matches");
    } else if (current) {
      text = tr("%1 of %2").arg(*current + 1).arg(total);
    } else {
      text = tr("Matches: %1").arg(total);
    }
  }
  // A message too long for the room loses its end, where the position is
  // (the tooltip has it all), not its start.
  count_label_->setAlignment((error_.isEmpty() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  count_label_->setText(text);
  count_label_->setToolTip(text);
}

// ---------------------------------------------------------------- replacing

bool FindBar::target_takes_edits() {
  if (!target_) return false;
  if (target_->is_read_only() || target_->is_busy()) {
    emit message(tr("Nothing replaced: the box takes no edits while work runs"));
    return false;
  }
  return true;
}

void FindBar::replace_one() {
  if (!target_takes_edits() || !finder_) return;
  const std::optional<std::size_t> current = current_match();
  // Without a current match this only goes to the next one, so the first press selects and the
  // second replaces. The same happens if the matches belong to another document or revision.
  if (!current || document_ != target_->document() || revision_ != document_->revision()) {
    find_next();
    return;
  }
  // A pattern's replacement is worked out from the text that was searched, which arrives with the
  // last batch. A plain replacement is the typed text itself and need not wait.
  if (finder_->options().pattern && !searched_) {
    emit message(tr("Still searching: replace once the search has ended"));
    return;
  }
  const auto [begin, end] = matches_[*current];
  const std::string with = from_qstring(replace_field_->text());
  std::optional<std::string> replacement;
  try {
    replacement = finder_->options().pattern ? finder_->replacement_of(*searched_, begin, end, with) : with;
  } catch (const PatternError& e) {
    emit message(tr("Not a valid replacement: %1").arg(to_qstring(e.what())));
    return;
  } catch (const std::exception& e) {
    emit message(to_qstring(e.what()));
    return;
  }
  if (!replacement) {
    restart_search();
    return;
  }
  const TextDocument::Selection before{target_->cursor_position(), target_->anchor_position()};
  // The next search starts after the inserted text, so that it is not matched in turn: replacing
  // "a" at 5 with "aa" goes on from 7. Both lines come before the edit, which starts that search,
  // and before the replacement is moved away.
  origin_ = begin + replacement->size();
  pending_ = Pending::Incremental;
  TextStore inserted = replacement->empty() ? TextStore() : TextStore(std::move(*replacement));
  document_->replace(begin, end, std::move(inserted), TextDocument::Kind::User, before);
  target_->set_cursor_position(origin_);
}

void FindBar::replace_all() {
  if (!target_takes_edits() || !finder_) return;
  // A search under way gives place to the replacement, which goes over the whole text itself and
  // does not use the matches found so far.
  if (job_) job_->request_stop();
  ++search_id_;
  auto job = std::make_shared<Job>();
  job_ = job;
  replacing_ = true;
  const std::uint64_t id = search_id_;
  QPointer<FindBar> self(this);
  QPointer<TextDocument> document = target_->document();
  const std::uint64_t revision = document->revision();
  struct Result {
    std::optional<TextFinder::Replaced> replaced;
    QString error;
  };
  run_in_background(
      this,
      [job, finder = finder_, slot = slot_, key = static_cast<const void*>(document.data()),
       generation = document->generation(), revision, store = target_->store(),
       replacement = from_qstring(replace_field_->text())]() mutable {
        JobScope scope(job.get());
        Result result;
        try {
          // Taking the text from the slot reuses the copy an earlier search of this revision made,
          // if it is still there.
          const std::shared_ptr<const SearchedText> text =
              slot->take(key, generation, revision, std::move(store), finder->options().pattern);
          result.replaced = finder->replace_all(*text, replacement);
        } catch (const Cancelled&) {
        } catch (const PatternError& e) {
          result.error = tr("Not a valid replacement: %1").arg(to_qstring(e.what()));
        } catch (const std::bad_alloc&) {
          result.error = tr("Not enough memory to replace in this text");
        } catch (const std::exception& e) {
          result.error = to_qstring(e.what());
        }
        return result;
      },
      [this, id, document, revision](Result result) {
        if (id != search_id_) return;  // cancelled, or the bar closed
        end_work();
        if (!result.error.isEmpty()) {
          emit message(result.error);
        } else if (!result.replaced) {
          emit message(tr("Nothing to replace"));
        } else if (!document || document != target_->document() || document->revision() != revision) {
          emit message(tr("Nothing replaced: the text changed meanwhile"));
        } else {
          TextFinder::Replaced& r = *result.replaced;
          const TextDocument::Selection before{target_->cursor_position(), target_->anchor_position()};
          // The edit starts a new search through contents_changed; with nothing pending, that
          // search counts matches and leaves the cursor where it is.
          pending_ = Pending::None;
          document->replace(r.begin, r.end, std::move(r.text), TextDocument::Kind::User, before);
          emit message(tr("Replaced: %1").arg(r.count));
          return;  // the change searches again
        }
        // Reached when nothing was edited. The search stopped at the beginning is started again,
        // as no change of the text will do it.
        restart_search();
      });
  progress_timer_->start();
  cancel_btn_->show();
  show_count();
}

// ---------------------------------------------------------------- go to line

void FindBar::go_to_line() {
  if (!target_) return;
  // Takes "12" and "12:5", with spaces around either number. Signs and anything after the numbers
  // are refused.
  static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*(?::\\s*(\\d+)\\s*)?$"));
  const QRegularExpressionMatch typed = form.match(line_field_->text());
  const TextStore& store = target_->store();
  const std::size_t lines = store.counts().lines();
  const auto refuse = [&](const QString& why) {
    line_note_->setText(why);
    mark_invalid(line_field_, true);
  };
  if (!typed.hasMatch()) return refuse(tr("Type a line number, or line:column"));
  bool ok = false;
  const qulonglong line = typed.captured(1).toULongLong(&ok);
  // A number too large for the type clears `ok` and is refused like any other missing line. The
  // message quotes the typed digits, as `line` does not hold them in that case.
  if (!ok || line < 1 || line > lines) return refuse(tr("There is no line %1: lines go from 1 to %2").arg(typed.captured(1)).arg(lines));
  const std::size_t start = line_position(store, static_cast<std::size_t>(line));
  const std::size_t end = store.line_end(start);
  const std::size_t chars = store.counts(start, end).chars;
  std::size_t column = 1;
  if (typed.hasCaptured(2)) {
    const qulonglong c = typed.captured(2).toULongLong(&ok);
    // One column more than there are characters is allowed, for the place after the last one: a
    // line "abc" has columns 1 to 4, and an empty line has column 1.
    if (!ok || c < 1 || c > chars + 1)
      return refuse(tr("Line %1 has columns 1 to %2").arg(line).arg(chars + 1));
    column = static_cast<std::size_t>(c);
  }
  target_->set_cursor_position(position_after(store, start, end, column - 1));
  mark_invalid(line_field_, false);
  line_note_->clear();
  // With the line row alone the bar has done its work and closes, which also gives the box the
  // focus. If a search is shown, only the line row goes.
  if (!find_shown_) {
    close_bar();
  } else {
    show_rows(true, replace_shown_, false);
    target_->setFocus(Qt::ShortcutFocusReason);
  }
}

}  // namespace gw::app
