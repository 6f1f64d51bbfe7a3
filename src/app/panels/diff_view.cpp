/*
 * Lays two texts out as one list of interleaved rows, draws that list, and describes it to a
 * screen reader. DiffModel::build compares the texts and keeps the rows as stretches of
 * consecutive lines; row() and line_span() then turn a row number into a line and its bytes on
 * demand. DiffView holds a finished model or a waiting text, and its scroll bars count rows down
 * and bytes across, so painting, clicks and keys share those units. When the model, size or font
 * changes, the summary must be placed before the scroll bars are set, because its height decides
 * how much viewport is left.
 */
#include "app/panels/diff_view.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

#include "app/shell/appearance.hpp"
#include "app/widgets/qt_text.hpp"

namespace gw::app {

namespace {

// Gives the free functions and DiffModel, which is no QObject, a tr() in the same translation
// context as the view.
struct DiffText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::DiffView)
};

// Painting, clicks and page_rows() all count the first row from this margin, so they must keep
// using the same value.
constexpr int kMargin = 4;
// The most of a line a screen reader is given, and of each of the first
// few stretches that changed in it.
constexpr std::size_t kSpokenBytes = 400;
constexpr std::size_t kSpokenChange = 40;
constexpr std::size_t kSpokenChanges = 3;

// Scroll bars and plural counts take an int, while rows and bytes are counted in std::size_t;
// larger values stop at INT_MAX instead of wrapping.
std::size_t clamp_to_int(std::size_t n) { return std::min<std::size_t>(n, INT_MAX); }

// Where each line of `text` begins (split at every LF, as the comparison
// cuts it), and the longest line's length.
std::size_t index_lines(std::string_view text, std::vector<std::size_t>& starts) {
  // For "a\nbcd" the starts become 0 and 2 and the result is 3. An empty text still has one line,
  // and a final LF opens an empty last one. Starts are appended, so the vector must come in empty.
  std::size_t widest = 0, begin = 0;
  starts.push_back(0);
  for (std::size_t lf; (lf = text.find('\n', begin)) != std::string_view::npos; begin = lf + 1) {
    widest = std::max(widest, lf - begin);
    starts.push_back(lf + 1);
  }
  // The last line has no LF to end it, so the loop has not measured it yet.
  return std::max(widest, text.size() - begin);
}

// Control characters drawn as their pictures, so that a changed CR or
// escape can be seen; one UTF-16 unit each, so indexes stay.
void show_controls(QString& s) {
  for (QChar& c : s) {
    // A CR, 0x0D, becomes 0x240D. A tab is left alone because the layout's tab stops give it its
    // width.
    if (c.unicode() < 0x20 && c != QLatin1Char('\t')) c = QChar(0x2400 + c.unicode());
    else if (c.unicode() == 0x7F) c = QChar(0x2421);
  }
}

// Presents the whole view as one list whose value is the current row's description; the rows have
// no accessible objects of their own.
class DiffViewAccessible : public QAccessibleWidget {
 public:
  explicit DiffViewAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::List) {}
  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<const DiffView*>(widget());
    // The row the keyboard is on is what the list holds for the reader.
    if (t == QAccessible::Value && view->model() != nullptr && view->model()->row_count() > 0)
      return view->model()->describe(view->current_row());
    return QAccessibleWidget::text(t);
  }
};

// Qt asks this factory about other objects too; null leaves them to the other factories.
QAccessibleInterface* diff_view_factory(const QString&, QObject* object) {
  if (auto* view = qobject_cast<DiffView*>(object)) return new DiffViewAccessible(view);
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- model

void DiffModel::add(RowKind kind, std::size_t old_line, std::size_t new_line, std::size_t count, std::size_t pair) {
  // No empty stretch is ever stored, so first_row strictly increases, which the binary search in
  // row() relies on.
  if (count == 0) return;
  stretches_.push_back(Stretch{row_count_, old_line, new_line, count, pair, kind});
  row_count_ += count;
}

std::shared_ptr<const DiffModel> DiffModel::build(TextStore old_text, TextStore new_text, NewSide new_side) {
  auto model = std::make_shared<DiffModel>();
  model->new_side_ = new_side;
  model->old_ = std::move(old_text);
  model->new_ = std::move(new_text);
  {
    // The flat copies go once the comparison has what it needs.
    const TextStore::Flat old_flat(model->old_), new_flat(model->new_);
    // The same pass that finds the widest line fills the tables of line starts, which the last
    // stretch below needs for its count.
    model->widest_ = std::max(index_lines(old_flat.text(), model->old_starts_),
                              index_lines(new_flat.text(), model->new_starts_));
    model->comparison_ = diff::compare(old_flat.text(), new_flat.text());
  }
  const diff::Comparison& c = model->comparison_;
  std::size_t o = 0, n = 0;
  for (const diff::Hunk& hunk : c.hunks) {
    // Unchanged lines advance both sides equally, so the distance on the old side serves as the
    // count for both.
    model->add(RowKind::Same, o, n, hunk.old_lines.start - o);
    o = hunk.old_lines.start;
    n = hunk.new_lines.start;
    // Taken before the hunk adds any rows, so this is the index of its first one.
    model->change_rows_.push_back(model->row_count_);
    // Each changed line right after the lines removed and added before it,
    // its new form right under its old one.
    for (std::size_t k = hunk.first_pair; k < hunk.first_pair + hunk.pair_count; ++k) {
      const diff::LinePair& pair = c.pairs[k];
      model->add(RowKind::Removed, o, n, pair.old_line - o);
      model->add(RowKind::Added, pair.old_line, n, pair.new_line - n);
      model->add(RowKind::ChangedOld, pair.old_line, pair.new_line, 1, k);
      model->add(RowKind::ChangedNew, pair.old_line, pair.new_line, 1, k);
      o = pair.old_line + 1;
      n = pair.new_line + 1;
    }
    const std::size_t old_end = hunk.old_lines.start + hunk.old_lines.count;
    const std::size_t new_end = hunk.new_lines.start + hunk.new_lines.count;
    // What is left of the hunk after its last pair, or the whole hunk when it has no pairs.
    model->add(RowKind::Removed, o, n, old_end - o);
    model->add(RowKind::Added, old_end, n, new_end - n);
    o = old_end;
    n = new_end;
  }
  // The unchanged tail after the last hunk; with no hunks at all, this is the entire text.
  model->add(RowKind::Same, o, n, model->old_starts_.size() - o);
  return model;
}

DiffModel::Row DiffModel::row(std::size_t index) const {
  // Finds the first stretch that begins after the index; the one before it holds the row. With
  // stretches starting at 0, 2 and 5, index 3 finds the one at 5, steps back to the one at 2 and
  // is 1 row into it. The index must be below row_count(), since the stretch's own count is not
  // checked here.
  auto it = std::upper_bound(stretches_.begin(), stretches_.end(), index,
                             [](std::size_t i, const Stretch& s) { return i < s.first_row; });
  if (it == stretches_.begin()) return {};
  const Stretch& s = *--it;
  const std::size_t step = index - s.first_row;
  Row row{s.kind, std::nullopt, std::nullopt, s.pair};
  switch (s.kind) {
    case RowKind::Same:
      row.old_line = s.old_line + step;
      row.new_line = s.new_line + step;
      break;
    case RowKind::Removed:
      row.old_line = s.old_line + step;
      break;
    case RowKind::Added:
      row.new_line = s.new_line + step;
      break;
    // A changed line is a stretch of one row, so there is no step to add.
    case RowKind::ChangedOld:
      row.old_line = s.old_line;
      break;
    case RowKind::ChangedNew:
      row.new_line = s.new_line;
      break;
  }
  return row;
}

std::pair<std::size_t, std::size_t> DiffModel::line_span(bool old_side, std::size_t line) const {
  const std::vector<std::size_t>& s = starts(old_side);
  const std::size_t begin = s[line];
  return {begin, line + 1 < s.size() ? s[line + 1] - 1 : text(old_side).size()};
}

QString DiffModel::describe(std::size_t index) const {
  const Row r = row(index);
  // A Same row has both lines and is read from the old side, so the number spoken for it is the
  // input's.
  const bool old_side = r.old_line.has_value();
  const std::size_t line = old_side ? *r.old_line : r.new_line.value_or(0);
  QString what;
  switch (r.kind) {
    case RowKind::Same: what = DiffText::tr("unchanged line %1: %2"); break;
    case RowKind::Removed: what = DiffText::tr("removed input line %1: %2"); break;
    case RowKind::Added:
      what = new_side_ == NewSide::Output ? DiffText::tr("added output line %1: %2")
                                          : DiffText::tr("added line %1 of the second text: %2");
      break;
    case RowKind::ChangedOld: what = DiffText::tr("changed input line %1, before: %2"); break;
    case RowKind::ChangedNew:
      what = new_side_ == NewSide::Output ? DiffText::tr("changed output line %1, after: %2")
                                          : DiffText::tr("changed line %1 of the second text, after: %2");
      break;
  }
  const auto [begin, end] = line_span(old_side, line);
  const TextStore& t = text(old_side);
  // Up to `limit` bytes from `from`, with a mark where it was cut.
  const auto excerpt = [&](std::size_t from, std::size_t to, std::size_t limit) {
    // The cut moves back to a character boundary, so that a character of several bytes is not
    // split.
    const std::size_t cut = to - from > limit ? t.floor_boundary(from + limit) : to;
    return to_qstring(t.text(from, cut)) + (cut < to ? QStringLiteral("…") : QString());
  };
  // Both values go into one arg() call: a "%1" or "%2" inside the line's own text is then not
  // taken for a place to fill.
  QString said = what.arg(QString::number(line + 1), excerpt(begin, end, kSpokenBytes));
  if (r.kind == RowKind::ChangedOld || r.kind == RowKind::ChangedNew) {
    const diff::LinePair& pair = comparison_.pairs[r.pair];
    // The ranges count from the start of the line, so begin is added to reach bytes of the text.
    // With five ranges, the first three are quoted and the rest become "2 more".
    const auto ranges = old_side ? comparison_.old_ranges(pair) : comparison_.new_ranges(pair);
    QStringList changes;
    for (const diff::ByteRange& range : ranges.first(std::min(ranges.size(), kSpokenChanges)))
      changes << DiffText::tr("“%1”").arg(excerpt(begin + range.start, begin + range.start + range.size, kSpokenChange));
    if (ranges.size() > kSpokenChanges)
      changes << DiffText::tr("%n more", nullptr, static_cast<int>(clamp_to_int(ranges.size() - kSpokenChanges)));
    if (!changes.isEmpty())
      said = (old_side ? DiffText::tr("%1 (taken out: %2)") : DiffText::tr("%1 (put in: %2)"))
                 .arg(said, changes.join(DiffText::tr(", ", "between the items of a list")));
  }
  return said;
}

QString describe_summary(const diff::Summary& summary) {
  if (summary == diff::Summary{}) return DiffText::tr("No changes");
  const auto count = [](std::size_t n) { return static_cast<int>(clamp_to_int(n)); };
  // English says "1 line" apart; the other forms come from the count.
  const QString changed = summary.changed == 1 ? DiffText::tr("1 line changed")
                                               : DiffText::tr("%n lines changed", nullptr, count(summary.changed));
  return DiffText::tr("%1, %2, %3", "lines changed, added, removed")
      .arg(changed, DiffText::tr("%n added", "lines", count(summary.added)),
           DiffText::tr("%n removed", "lines", count(summary.removed)));
}

QString DiffModel::summary() const {
  const QString s = describe_summary(comparison_.summary);
  if (!comparison_.cut_short) return s;
  return DiffText::tr("%1. The comparison was cut short to end in time: the changes shown may be larger than they are").arg(s);
}

// ---------------------------------------------------------------- view

DiffView::DiffView(QWidget* parent) : QAbstractScrollArea(parent), summary_(new QLabel(this)) {
  // A static is initialised once, so the factory is installed with the first view and not again
  // for later ones.
  static const bool installed = [] {
    QAccessible::installFactory(diff_view_factory);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
  summary_->setObjectName(QStringLiteral("diff_summary"));
  // place_summary() asks for the height at a given width, which a label gives only when it wraps
  // its words.
  summary_->setWordWrap(true);
  summary_->setContentsMargins(kMargin, 2, kMargin, 2);
  horizontalScrollBar()->setSingleStep(4);
  show_waiting(QString());
}

// The model must not be null: it is read at once. The scroll bars are set before moving to the
// first change, because a value outside a bar's old range would be cut to it and move_to_change()
// reads the page step.
void DiffView::set_model(std::shared_ptr<const DiffModel> model) {
  model_ = std::move(model);
  waiting_.clear();
  current_ = 0;
  summary_->setText(model_->summary());
  setAccessibleDescription(model_->summary());
  place_summary();
  sync_scroll_bars();
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  if (!model_->change_rows().empty()) move_to_change(model_->change_rows().front());
  viewport()->update();
  // set_current_row() stays silent when the first change is at row 0, and is not called when there
  // are no changes, so the new model is announced here in any case.
  emit current_row_changed();
}

// Dropping the model first makes the gutter and both scroll ranges come out as zero in the steps
// below.
void DiffView::show_waiting(const QString& waiting) {
  model_.reset();
  waiting_ = waiting;
  current_ = 0;
  summary_->setText(waiting);
  setAccessibleDescription(waiting);
  place_summary();
  sync_scroll_bars();
  viewport()->update();
}

QString DiffView::summary_text() const { return summary_->text(); }

int DiffView::row_height() const { return QFontMetrics(font()).lineSpacing(); }

// Only whole rows count: a viewport 100 pixels high with rows of 16 has (100 - 8) / 16 = 5. The
// minimum of one keeps the page keys moving in a very low window.
int DiffView::page_rows() const { return std::max(1, (viewport()->height() - 2 * kMargin) / row_height()); }

// The larger line count sets the width of both number columns. With 120 lines that is 3 digits, so
// 2 * 3 + 5 = 11 digit widths and three margins. paintEvent() works the digits back out of this
// sum, so the two must change together.
int DiffView::gutter_width() const {
  if (!model_) return 0;
  const std::size_t lines = std::max(model_->line_count(true), model_->line_count(false));
  const int digits = static_cast<int>(QString::number(lines).size());
  // Two number columns and the two-character mark, a space between each,
  // and room on both sides of the gutter's edge.
  return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * (2 * digits + 5) + 3 * kMargin;
}

// One step of the vertical bar is one row, so its value is the first row shown.
std::size_t DiffView::top_row() const { return static_cast<std::size_t>(std::max(0, verticalScrollBar()->value())); }

void DiffView::sync_scroll_bars() {
  const std::size_t rows = model_ ? model_->row_count() : 0;
  const int page = page_rows();
  // The last position shows a full final page: 100 rows with a page of 30 give the range 0 to 70,
  // and 70 shows rows 70 to 99.
  verticalScrollBar()->setRange(0, static_cast<int>(clamp_to_int(rows > static_cast<std::size_t>(page) ? rows - page : 0)));
  verticalScrollBar()->setPageStep(page);
  // A digit's width stands for one byte of a line, and is kept at one or more because it is a
  // divisor.
  const int column = std::max(1, QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')));
  const int columns = std::max(1, (viewport()->width() - gutter_width()) / column);
  const std::size_t widest = model_ ? model_->widest_line() : 0;
  // A widest line of 200 bytes in 80 columns gives the range 0 to 121, one column beyond the exact
  // fit.
  horizontalScrollBar()->setRange(0, static_cast<int>(clamp_to_int(widest > static_cast<std::size_t>(columns) ? widest - columns + 1 : 0)));
  horizontalScrollBar()->setPageStep(columns);
}

// The summary is a child of the view and not of the viewport, so it stays put while rows scroll.
// The top margin makes room for it, and an empty summary takes none.
void DiffView::place_summary() {
  const QRect area = contentsRect();
  const int height = summary_->text().isEmpty() ? 0 : summary_->heightForWidth(area.width());
  summary_->setGeometry(area.x(), area.y(), area.width(), height);
  summary_->setVisible(height > 0);
  setViewportMargins(0, height, 0, 0);
}

void DiffView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  place_summary();
  sync_scroll_bars();
}

// A new font or style changes the row height, the gutter and the summary's height, all of which
// the scroll ranges depend on.
void DiffView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    place_summary();
    sync_scroll_bars();
  }
}

// The distances are in rows and bytes, not pixels, so they are of no use for shifting what is
// drawn; the visible rows are painted again.
void DiffView::scrollContentsBy(int, int) { viewport()->update(); }

// The focus mark is painted only while the view has the focus, so gaining or losing it needs a
// repaint.
void DiffView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void DiffView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// With near_top, a page of 20 rows puts row 100 five rows below the top, at position 95. Otherwise
// the view scrolls just far enough: from top 10, row 30 moves it to 11, row 9 moves it to 9, and
// rows 10 to 29 leave it where it is.
void DiffView::show_row(std::size_t row, bool near_top) {
  const std::size_t top = top_row(), page = static_cast<std::size_t>(page_rows());
  if (near_top) {
    // A change comes into view a little below the top, with a line or two
    // of what is around it.
    verticalScrollBar()->setValue(static_cast<int>(clamp_to_int(row > page / 4 ? row - page / 4 : 0)));
  } else if (row < top) {
    verticalScrollBar()->setValue(static_cast<int>(clamp_to_int(row)));
  } else if (row >= top + page) {
    verticalScrollBar()->setValue(static_cast<int>(clamp_to_int(row - page + 1)));
  }
}

void DiffView::set_current_row(std::size_t row) {
  if (!model_ || model_->row_count() == 0) return;
  // Callers may pass a row beyond the end, as Down, Page Down, Ctrl+End and a click below the last
  // row do; it becomes the last row.
  row = std::min(row, model_->row_count() - 1);
  if (row == current_) return;
  current_ = row;
  show_row(row, false);
  viewport()->update();
  emit current_row_changed();
  // Describing a row reads and converts its text, so that is done only when an assistive tool is
  // listening.
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent change(this, model_->describe(row));
    QAccessible::updateAccessibility(&change);
  }
}

// set_current_row() returns early when the row is already current and otherwise scrolls as little
// as it can, so show_row() is called again to place the change near the top.
void DiffView::move_to_change(std::size_t row) {
  set_current_row(row);
  show_row(row, true);
  // In a long changed line, the first change comes into view too.
  std::size_t first = 0;
  const DiffModel::Row r = model_->row(row);
  if (r.kind == DiffModel::RowKind::ChangedOld || r.kind == DiffModel::RowKind::ChangedNew) {
    const diff::Comparison& c = model_->comparison();
    const diff::LinePair& pair = c.pairs[r.pair];
    const auto ranges = r.kind == DiffModel::RowKind::ChangedOld ? c.old_ranges(pair) : c.new_ranges(pair);
    if (!ranges.empty()) first = ranges.front().start;
  }
  QScrollBar* bar = horizontalScrollBar();
  const std::size_t columns = static_cast<std::size_t>(bar->pageStep());
  // Scrolls sideways only if the change starts left of the view or has fewer than 8 columns left
  // in it. With 80 columns, a change at byte 500 is put at position 480, leaving a quarter of the
  // width before it.
  if (first < static_cast<std::size_t>(bar->value()) || first + 8 > bar->value() + columns)
    bar->setValue(static_cast<int>(clamp_to_int(first > columns / 4 ? first - columns / 4 : 0)));
}

bool DiffView::next_change() {
  if (!model_) return false;
  const auto& rows = model_->change_rows();
  // Looks strictly after the current row: with blocks at 2, 10 and 40, row 10 leads to 40.
  auto it = std::upper_bound(rows.begin(), rows.end(), current_);
  if (it == rows.end()) return false;
  move_to_change(*it);
  return true;
}

bool DiffView::previous_change() {
  if (!model_) return false;
  const auto& rows = model_->change_rows();
  // Finds the first block at or after the current row and takes the one before it. With blocks at
  // 2, 10 and 40, row 10 leads to 2, while row 12 goes back to 10.
  auto it = std::lower_bound(rows.begin(), rows.end(), current_);
  if (it == rows.begin()) return false;
  move_to_change(*--it);
  return true;
}

void DiffView::keyPressEvent(QKeyEvent* event) {
  const std::size_t page = static_cast<std::size_t>(page_rows());
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Up: set_current_row(current_ > 0 ? current_ - 1 : 0); break;
    case Qt::Key_Down: set_current_row(current_ + 1); break;
    case Qt::Key_PageUp: set_current_row(current_ > page ? current_ - page : 0); break;
    case Qt::Key_PageDown: set_current_row(current_ + page); break;
    case Qt::Key_Home:
      if (ctrl) set_current_row(0);
      horizontalScrollBar()->setValue(0);
      break;
    case Qt::Key_End:
      // The row count is one past the last row, which set_current_row() brings back to the last.
      if (ctrl) set_current_row(model_ ? model_->row_count() : 0);
      break;
    case Qt::Key_Left: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    // Returns before the accept() below, so the base class decides whether a key not handled here
    // goes on to the parent.
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
}

void DiffView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const int y = event->position().toPoint().y() - kMargin;
  // The reverse of paintEvent()'s row position. With rows of 16 pixels, 35 pixels below the margin
  // is the third row shown. A click in the margin above the first row selects nothing.
  if (y >= 0) set_current_row(top_row() + static_cast<std::size_t>(y / row_height()));
}

void DiffView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const Colors& colors = current_colors();
  const QRect area = viewport()->rect();
  painter.fillRect(area, colors.box);
  if (!model_) {
    painter.setPen(colors.muted_text);
    painter.drawText(area.adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter | Qt::TextWordWrap, waiting_);
    return;
  }
  const QFontMetrics metrics(font());
  const int height = row_height(), gutter = gutter_width();
  const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
  // Undoes the sum in gutter_width(): for 3 digits, 11 digit widths halved is 5, less 2 is 3.
  const int digits = (gutter - 3 * kMargin) / digit / 2 - 2;
  // Counted in bytes from the start of each line, like the horizontal bar.
  const std::size_t shift = static_cast<std::size_t>(horizontalScrollBar()->value());
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTabStopDistance(metrics.horizontalAdvance(QLatin1Char(' ')) * 8);
  QTextCharFormat changed;
  changed.setFontUnderline(true);
  const QRectF text_clip(gutter, 0, area.width() - gutter, area.height());

  for (std::size_t r = top_row(); r < model_->row_count(); ++r) {
    const int y = kMargin + static_cast<int>(r - top_row()) * height;
    if (y >= area.height()) break;
    const DiffModel::Row row = model_->row(r);
    // A Same row takes its text from the old side; the new side is read only for rows without an
    // old line.
    const bool old_side = row.old_line.has_value();
    const bool removed = row.kind == DiffModel::RowKind::Removed || row.kind == DiffModel::RowKind::ChangedOld;
    const bool added = row.kind == DiffModel::RowKind::Added || row.kind == DiffModel::RowKind::ChangedNew;
    const QRect band(0, y, area.width(), height);
    if (removed) painter.fillRect(band, colors.removed_fill);
    if (added) painter.fillRect(band, colors.added_fill);

    // The gutter: the line's numbers on each side, and its mark.
    painter.setPen(colors.muted_text);
    const auto number = [&](const std::optional<std::size_t>& line, int column) {
      if (line) painter.drawText(QRect(kMargin + column * digit, y, digits * digit, height), Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(*line + 1));
    };
    number(row.old_line, 0);
    number(row.new_line, digits + 1);
    const bool paired = row.kind == DiffModel::RowKind::ChangedOld || row.kind == DiffModel::RowKind::ChangedNew;
    // The mark has two characters: "~" or a space for whether the line has a counterpart, then the
    // sign for removed or added.
    QString mark = QString(paired ? QLatin1Char('~') : QLatin1Char(' '));
    mark += removed ? QChar(0x2212) : added ? QLatin1Char('+') : QLatin1Char(' ');
    painter.setPen(colors.text);
    painter.drawText(QRect(kMargin + (2 * digits + 2) * digit, y, 3 * digit, height), Qt::AlignLeft | Qt::AlignVCenter, mark);

    // The line from the column scrolled to, as much of it as fits.
    const std::size_t line = old_side ? *row.old_line : *row.new_line;
    const TextStore& text = model_->text(old_side);
    const auto [line_begin, line_end] = model_->line_span(old_side, line);
    // A line shorter than the scroll position begins at its own end and draws nothing. The start
    // moves back to a character boundary, so a scroll into the middle of a character still shows
    // all of it.
    const std::size_t begin = text.floor_boundary(std::min(line_begin + shift, line_end));
    const std::size_t end = line_end - begin > kRowBytes ? text.floor_boundary(begin + kRowBytes) : line_end;
    QString shown;
    QList<QTextLayout::FormatRange> formats;
    if (paired) {
      const diff::Comparison& c = model_->comparison();
      const diff::LinePair& pair = c.pairs[row.pair];
      changed.setBackground(removed ? colors.removed_strong : colors.added_strong);
      // Bytes before at are already in shown. Each range is cut to the stretch being drawn: with
      // begin at 100 and a range of 2 bytes starting 3 into the line, 100 to 103 is added plain
      // and 103 to 105 marked. The ranges must be in ascending order for the plain text between
      // them to come out right.
      std::size_t at = begin;
      for (const diff::ByteRange& range : removed ? c.old_ranges(pair) : c.new_ranges(pair)) {
        const std::size_t from = std::clamp(line_begin + range.start, begin, end);
        const std::size_t to = std::clamp(line_begin + range.start + range.size, begin, end);
        // The range lies wholly outside the stretch drawn; at stays where it is, so no text is
        // lost.
        if (from >= to) continue;
        shown += to_qstring(text.text(at, from));
        const QString marked = to_qstring(text.text(from, to));
        // Formats count UTF-16 units of shown, not bytes, so the start is taken from its length
        // before the marked text is added.
        formats.append(QTextLayout::FormatRange{static_cast<int>(shown.size()), static_cast<int>(marked.size()), changed});
        shown += marked;
        at = to;
      }
      shown += to_qstring(text.text(at, end));
    } else {
      shown = to_qstring(text.text(begin, end));
    }
    // Runs after the formats are made, which holds because each control character is replaced by
    // one of the same length.
    show_controls(shown);
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    // Without wrapping one line takes the whole text, so no second one is asked for.
    QTextLine text_line = layout.createLine();
    if (text_line.isValid()) text_line.setPosition(QPointF(0, 0));
    layout.endLayout();
    painter.setPen(colors.text);
    layout.draw(&painter, QPointF(gutter, y), {}, text_clip);
  }
  // The gutter's edge.
  painter.setPen(colors.border);
  painter.drawLine(gutter - 2 * kMargin, 0, gutter - 2 * kMargin, area.height());
  // A current row scrolled off the top is left out here, as the subtraction below would wrap; one
  // below the bottom falls outside the viewport.
  if (hasFocus() && current_ >= top_row() && current_ < model_->row_count()) {
    const int y = kMargin + static_cast<int>(current_ - top_row()) * height;
    draw_focus_mark(painter, QRectF(0, y - 1, area.width(), height + 2), 3);
  }
}

}  // namespace gw::app
