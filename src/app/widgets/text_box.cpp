/*
 * Shows and edits a document's text in a scrolling, wrapped view that lays out only the stretches
 * it needs. Places are byte offsets into the document's store; a long line is cut into segments, a
 * segment is wrapped into rows, and painting, scrolling, hit testing and cursor moves walk from
 * row to row. Edits go to the document, whose change signal comes back to drop the touched layouts
 * and move cursor, anchor and top along. A row is meaningful only for the layout it came from, so
 * stale layouts must be forgotten before rows are looked up again. Large clipboard texts are
 * converted in the background.
 */
#include "app/widgets/text_box.hpp"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>

#include "app/workspace/background.hpp"
#include "core/text/text.hpp"

namespace gw::app {

namespace {

// Pixels left free around the text. Wrapping, painting and hit testing have to agree on it, or a
// click would land beside the character it points at.
constexpr int kMargin = 4;
// How far back from a stretch's nominal end a space is looked for.
constexpr std::size_t kSpaceSearch = 256;
// A run of characters without a space longer than this is broken anywhere:
// looking for a word boundary in it would take time that grows with the
// square of its length, and find none.
constexpr int kLongestWord = 160;
// Segments kept laid out beyond those on screen, by their bytes.
constexpr std::size_t kCachedLayoutBytes = std::size_t{2} << 20;

// How the box shows a code point that has no glyph of its own, or whose
// glyph would hide it: as another character, or as a small label drawn
// over a figure space that holds its place.
struct Mark {
  char32_t shown = 0;  // 0: the code point is shown as it is
  // Points to a string literal, so the pointer can be kept in a cached segment without owning
  // anything.
  const char* label = nullptr;
};

// Each replacement is a single UTF-16 unit, which segment() counts on when it gives a mark a
// format range of length 1. Tab is left alone so that tab stops work. For example 0x1B gives a
// figure space labelled ^[, while a plain letter gives an empty mark and is shown as it is.
Mark mark_for(char32_t cp) {
  // Caret notation, two characters that fit one cell in a small font.
  static const char* const kControls[32] = {"^@", "^A", "^B", "^C", "^D", "^E", "^F", "^G",
                                            "^H", "^I", "^J", "^K", "^L", "CR", "^N", "^O",
                                            "^P", "^Q", "^R", "^S", "^T", "^U", "^V", "^W",
                                            "^X", "^Y", "^Z", "^[", "^\\", "^]", "^^", "^_"};
  // As wide as a digit and not a place where a row may break, so the label gets a cell of usable
  // width that stays with its neighbours.
  constexpr char32_t kFigureSpace = 0x2007;
  if (cp == 0x2029) return {0x00B6, nullptr};  // pilcrow
  // A surrogate standing alone is not valid UTF-16, so the replacement character is shown instead.
  if (cp >= 0xD800 && cp <= 0xDFFF) return {0xFFFD, nullptr};
  if (cp < 0x20 && cp != U'\t') return {kFigureSpace, kControls[cp]};
  if (cp == 0x7F) return {kFigureSpace, "^?"};
  return {};
}

// Marks count as part of a word, so that an accent stored as its own code point does not split the
// word it stands in.
bool is_word_character(QChar c) {
  return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

QString external_text(const std::string& text) { return to_qstring(to_external_utf8(text)); }

}  // namespace

// One stretch of a line, laid out for the box's width. `byte_at` maps each
// UTF-16 index of what is shown to the byte offset (from `begin`) of the
// code point it belongs to, with one more entry for the end.
struct TextBox::Segment {
  std::size_t begin = 0;
  std::size_t end = 0;
  // For a, é and one emoji (1 + 2 + 4 bytes) this is {0, 1, 3, 3, 7}: both halves of the emoji's
  // surrogate pair carry its offset, and the last entry is the byte length. The entries never
  // decrease, which the binary search in index_of() needs.
  std::vector<std::uint32_t> byte_at;
  QTextLayout layout;
  std::vector<std::pair<int, const char*>> labels;  // (index, label) drawn over a place holder
  // The segment clock at the last lookup. paintEvent() drops the segments with the lowest values
  // when too much is cached.
  std::uint64_t used = 0;

  // A position outside the segment is clamped to its nearer end, so callers may pass a selection
  // that reaches past it. The first entry not below the offset is taken: an emoji's offset gives
  // the first half of its pair, and an offset inside a code point gives the index of the next one.
  int index_of(std::size_t pos) const {
    const std::size_t rel = pos <= begin ? 0 : std::min(pos - begin, end - begin);
    return static_cast<int>(std::lower_bound(byte_at.begin(), byte_at.end(), rel) - byte_at.begin());
  }
  // The index is clamped as well. Either half of a surrogate pair gives the start of its code
  // point, so an index inside a pair does not lead to a byte inside a code point.
  std::size_t position_of(int index) const {
    return begin + byte_at[static_cast<std::size_t>(std::clamp<int>(index, 0, int(byte_at.size()) - 1))];
  }
  int length() const { return static_cast<int>(byte_at.size()) - 1; }
};

// The box starts with a document of its own. Rows are wrapped to the viewport's width, so there is
// nothing to scroll sideways. Both scroll bar signals are needed: actionTriggered brings the
// steps, which are taken in rows here, and valueChanged brings a dragged slider.
TextBox::TextBox(QWidget* parent) : QAbstractScrollArea(parent), document_(new TextDocument(this)) {
  connect_document();
  document_->set_view(this);
  install_text_box_accessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAcceptDrops(true);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TextBox::on_scroll_action);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TextBox::on_scroll_value);
}

TextBox::~TextBox() {
  // The box's own document goes with its children, after the box: it
  // must not call back into it.
  disconnect(document_, nullptr, this, nullptr);
  // Another box may have become the document's view since then, and has to stay it.
  if (document_->view() == this) document_->set_view(nullptr);
}

// ---------------------------------------------------------------- layout

std::pair<std::size_t, std::size_t> TextBox::segment_span(std::size_t pos) const {
  // The cuts depend only on the line's text, so whichever position of a stretch is asked about,
  // the same span comes out. Where two stretches meet, the position belongs to the later one.
  const std::size_t start = store().line_start(pos);
  const std::size_t end = store().line_end(pos);
  if (end - start <= kSegmentBytes) return {start, end};
  // A position at the line's end belongs to its last stretch.
  const std::size_t probe = pos >= end ? end - 1 : pos;
  // Stretches end after a space near their nominal end where there is one,
  // so that the forced row break falls between words.
  const auto cut = [&](std::size_t k) {
    // cut(k) is where stretch k begins and stretch k - 1 ends. From the nominal place it looks
    // back over at most kSpaceSearch bytes for a space or tab, and returns the place just after
    // it.
    if (k == 0) return start;
    const std::size_t nominal = start + k * kSegmentBytes;
    if (nominal >= end) return end;
    for (std::size_t p = nominal; p + kSpaceSearch > nominal && p > start; --p) {
      const unsigned char b = store().byte(p - 1);
      if (b == ' ' || b == '\t') return p;
    }
    // No space near by: the cut stays at the nominal place, moved back only as far as needed not
    // to split a code point between two layouts.
    return store().floor_boundary(nominal);
  };
  // Cuts only move back from their nominal places, so cut(k) is not after the probe, but cut(k +
  // 1) may be at or before it. With stretches of 1000 bytes and a cut that fell at 1990 instead of
  // 2000, a probe at 1995 gets k = 1 here and is then moved on to the stretch that begins at 1990.
  std::size_t k = (probe - start) / kSegmentBytes;
  std::size_t b = cut(k);
  std::size_t e = cut(k + 1);
  // The cut moved back to a code point boundary may leave the probe behind.
  if (probe >= e) {
    b = e;
    e = cut(k + 2);
  }
  return {b, e};
}

// Takes the begin of a segment or a position inside one; a known begin is found without reading
// the text. The layout is built on first use. Segments are held by pointer, so the reference stays
// good while others are added, but not past forget_layouts() or the trimming at the start of
// paintEvent().
TextBox::Segment& TextBox::segment(std::size_t begin) const {
  auto it = segments_.find(begin);
  if (it != segments_.end()) {
    it->second->used = ++segment_clock_;
    return *it->second;
  }
  const auto [b, e] = segment_span(begin);
  // Asked by a position inside a stretch whose layout is kept.
  if (b != begin) {
    if (auto kept = segments_.find(b); kept != segments_.end()) {
      kept->second->used = ++segment_clock_;
      return *kept->second;
    }
  }
  auto seg = std::make_unique<Segment>();
  seg->begin = b;
  seg->end = e;
  seg->used = ++segment_clock_;
  const std::string bytes = store().text(b, e);
  // One unit per byte is room enough: a code point has at least as many bytes in UTF-8 as units in
  // UTF-16 (an emoji has four and two), and a mark is one unit. The unused tail is cut off after
  // the loop.
  QString shown(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  char16_t* const first = reinterpret_cast<char16_t*>(shown.data());
  char16_t* p = first;
  seg->byte_at.reserve(bytes.size() + 1);
  QList<QTextLayout::FormatRange> marks;
  int run = 0, longest_run = 0;
  QTextCharFormat mark_format;
  mark_format.setForeground(palette().color(QPalette::PlaceholderText));
  for (std::size_t i = 0; i < bytes.size();) {
    const auto at = static_cast<std::uint32_t>(i);
    const char32_t cp = next_code_point(bytes, i);
    const Mark mark = mark_for(cp);
    const int index = static_cast<int>(p - first);
    // Counted in code points. A single run longer than kLongestWord switches the whole segment to
    // breaking anywhere.
    run = is_space(cp) ? 0 : run + 1;
    longest_run = std::max(longest_run, run);
    p = put_utf16(p, mark.shown != 0 ? mark.shown : cp);
    while (seg->byte_at.size() < static_cast<std::size_t>(p - first)) seg->byte_at.push_back(at);
    if (mark.label != nullptr) seg->labels.emplace_back(index, mark.label);
    if (mark.shown != 0) {
      // Marks that follow each other share one range: control characters at 5, 6 and 7 give a
      // range that starts at 5 and is 3 long.
      if (!marks.isEmpty() && marks.back().start + marks.back().length == index) {
        ++marks.back().length;
      } else {
        marks.append(QTextLayout::FormatRange{index, 1, mark_format});
      }
    }
  }
  shown.truncate(p - first);
  seg->byte_at.push_back(static_cast<std::uint32_t>(bytes.size()));

  QTextOption option;
  option.setWrapMode(longest_run > kLongestWord ? QTextOption::WrapAnywhere
                                                : QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Each line reads in its own direction and stands at the edge it starts
  // from: Arabic from the right, Latin from the left, in any window.
  const Qt::LayoutDirection direction = line_direction(b);
  // The direction comes from the first stretch of the line, so the later segments of a long line
  // read the same way as its beginning.
  option.setTextDirection(direction);
  // Without AlignAbsolute Qt would swap left and right in right-to-left text, and the choice made
  // here would be turned round.
  option.setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
  option.setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')) * 8);
  seg->layout.setText(shown);
  seg->layout.setFont(font());
  seg->layout.setTextOption(option);
  seg->layout.setFormats(marks);
  // Qt otherwise throws most of the layout data away after endLayout() and has to shape the text
  // again to draw it.
  seg->layout.setCacheEnabled(true);
  const qreal width = layout_width();
  qreal y = 0;
  seg->layout.beginLayout();
  // A line's height is known only once its width is set, so this order is fixed. Each row stands
  // below the sum of those before it: heights of 20, 20 and 26 give y = 0, 20 and 40. An empty
  // text still gets one line, so an empty line of the document has a row to put the cursor in.
  for (QTextLine line = seg->layout.createLine(); line.isValid(); line = seg->layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  seg->layout.endLayout();

  // The sum of the byte lengths of the segments kept. Whatever adds or removes a segment has to
  // keep it in step, as paintEvent() decides by it when to trim.
  cached_bytes_ += e - b;
  // Taken before the move below, which leaves seg empty; the object itself stays where it is.
  Segment& ref = *seg;
  segments_.emplace(b, std::move(seg));
  return ref;
}

TextBox::Segment& TextBox::segment_at(std::size_t pos) const { return segment(segment_span(pos).first); }

Qt::LayoutDirection TextBox::line_direction(std::size_t pos) const {
  // The first strong character of the line, as the bidirectional
  // algorithm finds a paragraph's direction; only the line's first stretch
  // is looked at, so that a long line of digits costs no more. A line with
  // none (empty, digits, punctuation) follows the window, so that typing
  // into an empty line starts at the edge the window reads from.
  const std::size_t start = store().line_start(pos);
  const std::size_t end = std::min(store().line_end(pos), start + kSegmentBytes);
  const std::string bytes = store().text(start, end);
  for (std::size_t i = 0; i < bytes.size();) {
    switch (QChar::direction(next_code_point(bytes, i))) {
      case QChar::DirL: return Qt::LeftToRight;
      case QChar::DirR:
      case QChar::DirAL: return Qt::RightToLeft;
      default: break;
    }
  }
  return layoutDirection();
}

// Reads the direction the layout was built with, so the arrow keys agree with what is on screen.
bool TextBox::reads_right_to_left(std::size_t pos) const {
  return segment_at(pos).layout.textOption().textDirection() == Qt::RightToLeft;
}

// A position where a row wraps belongs to the later row: with the rows "hello " and "world", 5 is
// in the first and 6 in the second. If the layout names no line, the last one is taken.
TextBox::Row TextBox::row_of(std::size_t pos) const {
  const Segment& s = segment_at(pos);
  const QTextLine line = s.layout.lineForTextPosition(s.index_of(pos));
  return {s.begin, line.isValid() ? line.lineNumber() : std::max(0, s.layout.lineCount() - 1)};
}

// The view's top is stored as this byte and not as a row, because a byte keeps its meaning when
// the text is wrapped anew.
std::size_t TextBox::row_start(const Row& row) const {
  const Segment& s = segment(row.segment);
  return s.position_of(s.layout.lineAt(row.line).textStart());
}

bool TextBox::next_row(Row& row) const {
  const Segment& s = segment(row.segment);
  if (row.line + 1 < s.layout.lineCount()) {
    ++row.line;
    return true;
  }
  // At the end of the text the row is left as it was. For a text of "ab" and a line feed, the
  // segment [0, 2) is followed by one at 3, which is empty and equals the text's size: the last,
  // empty line is a row too.
  if (s.end >= store().size()) return false;
  // A segment ends at its line's LF or where a long line is cut.
  row = {store().byte(s.end) == '\n' ? s.end + 1 : s.end, 0};
  return true;
}

bool TextBox::prev_row(Row& row) const {
  if (row.line > 0) {
    --row.line;
    return true;
  }
  if (row.segment == 0) return false;
  // The byte before a segment is either the line feed that ends the line above or the last byte of
  // the stretch before the cut. segment_at() gives the segment wanted in both cases.
  const Segment& s = segment_at(row.segment - 1);
  row = {s.begin, std::max(0, s.layout.lineCount() - 1)};
  return true;
}

qreal TextBox::row_height(const Row& row) const { return segment(row.segment).layout.lineAt(row.line).height(); }

// At least 1, so that lines get a positive width even while the viewport has next to none.
int TextBox::layout_width() const { return std::max(1, viewport()->width() - 2 * kMargin); }

// For changes that may affect any row, such as a new width, font or document. References to
// segments and rows obtained earlier are void afterwards.
void TextBox::forget_layouts() {
  segments_.clear();
  cached_bytes_ = 0;
  max_top_valid_ = false;
}

// After a change that replaced [from, to) of the lines it touched (old
// positions) and moved what follows by `shift`: the layouts of other lines
// stay, renumbered.
void TextBox::forget_layouts(std::size_t from, std::size_t to, std::ptrdiff_t shift) {
  // With the lines "ab", "cd" and "ef", an X typed at 4 gives from = 3, to = 5 and shift = 1: the
  // segment [0, 2) stays, [3, 5) is dropped, and [6, 8) is kept as [7, 9). The map is built anew
  // because its keys change with the begins; the layouts themselves are only moved over.
  std::map<std::size_t, std::unique_ptr<Segment>> kept;
  cached_bytes_ = 0;
  for (auto& [begin, seg] : segments_) {
    if (seg->end < from) {
      cached_bytes_ += seg->end - seg->begin;
      kept.emplace(begin, std::move(seg));
    } else if (seg->begin > to) {
      seg->begin = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(seg->begin) + shift);
      seg->end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(seg->end) + shift);
      cached_bytes_ += seg->end - seg->begin;
      kept.emplace(seg->begin, std::move(seg));
    }
  }
  segments_ = std::move(kept);
  max_top_valid_ = false;
}

// Walks down from the top row, adding up heights, until the point's y falls into a row. A point
// above the view gets the top row and one below the text gets the last row. Below the view the
// walk goes on into rows not on screen, which a selection dragged out of the box relies on.
std::size_t TextBox::position_at(const QPoint& point) const {
  Row row = row_of(top_);
  qreal y = kMargin;
  while (true) {
    const qreal h = row_height(row);
    Row next = row;
    if (point.y() < y + h || !next_row(next)) break;
    y += h;
    row = next;
    if (y > viewport()->height() + 4 * h && point.y() < viewport()->height()) break;
  }
  const Segment& s = segment(row.segment);
  const QTextLine line = s.layout.lineAt(row.line);
  int index = line.xToCursor(point.x() - kMargin);
  // The end of a wrapped row is the start of the next one.
  if (index >= line.textStart() + line.textLength() && row.line + 1 < s.layout.lineCount())
    index = s.layout.previousCursorPosition(line.textStart() + line.textLength());
  return s.position_of(index);
}

// In viewport coordinates, or an empty rectangle when the cursor's row is not on screen. The walk
// ends below the view, so a cursor far down does not cause everything before it to be laid out.
QRectF TextBox::cursor_rect() const {
  if (cursor_ < top_) return {};
  const Row target = row_of(cursor_);
  Row row = row_of(top_);
  qreal y = kMargin;
  while (!(row.segment == target.segment && row.line == target.line)) {
    y += row_height(row);
    if (y > viewport()->height() || !next_row(row)) return {};
  }
  const Segment& s = segment(row.segment);
  const QTextLine line = s.layout.lineAt(row.line);
  const qreal x = kMargin + line.cursorToX(s.index_of(cursor_));
  return QRectF(x, y, 1, line.height());
}

// ---------------------------------------------------------------- scrolling

std::size_t TextBox::max_top() const {
  // The furthest top that still fills the view, found by walking up from the last row while whole
  // rows fit. A view 108 high has 100 between its margins, so with rows of 20 this is the start of
  // the fifth row from the end. The last row counts even if it is taller than the view. The result
  // holds until layouts are forgotten, which a resize does too.
  if (max_top_valid_) return max_top_;
  const qreal budget = viewport()->height() - 2 * kMargin;
  Row row = row_of(store().size());
  qreal used = row_height(row);
  for (Row prev = row; prev_row(prev);) {
    const qreal h = row_height(prev);
    if (used + h > budget) break;
    used += h;
    row = prev;
  }
  max_top_ = row_start(row);
  max_top_valid_ = true;
  return max_top_;
}

// Expects the start of a row and does not align it; only the limit is applied here.
void TextBox::set_top(std::size_t pos) {
  top_ = std::min(pos, max_top());
  sync_scroll_bar();
  viewport()->update();
}

// Stops early at either end of the text. Each step may have to lay out a segment, so this is for
// small distances; a dragged slider goes through on_scroll_value(), which jumps to a byte.
void TextBox::scroll_rows(int rows) {
  Row row = row_of(top_);
  const std::size_t limit = max_top();
  for (; rows > 0 && row_start(row) < limit && next_row(row); --rows) {
  }
  for (; rows < 0 && prev_row(row); ++rows) {
  }
  set_top(row_start(row));
}

// An estimate from the font's line spacing, not a count of the rows on screen, and at least 1 so
// that paging moves even in a tiny view.
int TextBox::page_rows() const {
  const int line = std::max(1, QFontMetrics(font()).lineSpacing());
  return std::max(1, (viewport()->height() - 2 * kMargin) / line);
}

// Scrolls only if it has to: a row above the view is put at the top, one below it at the bottom.
// The search from the top gives up past the lower margin, so a jump to the far end does not lay
// out what lies between.
void TextBox::ensure_cursor_visible() {
  if (cursor_ < top_) {
    set_top(row_start(row_of(cursor_)));
    return;
  }
  const Row target = row_of(cursor_);
  const qreal budget = viewport()->height() - kMargin;
  Row row = row_of(top_);
  qreal y = kMargin;
  while (true) {
    y += row_height(row);
    if (row.segment == target.segment && row.line == target.line) {
      if (y <= budget) return;
      break;
    }
    if (y > budget || !next_row(row)) break;
  }
  // Bring the cursor's row to the bottom.
  Row top = target;
  qreal used = row_height(top);
  for (Row prev = top; prev_row(prev);) {
    const qreal h = row_height(prev);
    if (used + h > budget - kMargin) break;
    used += h;
    top = prev;
  }
  set_top(row_start(top));
}

// The bar counts bytes, not rows, since counting rows would mean laying out the whole text. Three
// GiB give a scale of 3 + 1 = 4 and an end near 805 million, which fits an int; below one GiB the
// scale is 1. on_scroll_action() and on_scroll_value() must compute the same scale.
void TextBox::sync_scroll_bar() {
  // The scroll bar speaks int: very big texts are counted in larger units.
  const std::size_t scale = store().size() / (std::size_t{1} << 30) + 1;
  const std::size_t limit = max_top();
  // About the bytes that one page shows.
  Row row = row_of(top_);
  qreal y = kMargin;
  while (y < viewport()->height() && next_row(row)) y += row_height(row);
  const std::size_t page = row_start(row) > top_ ? row_start(row) - top_ : 1;
  // setRange() and setValue() can emit valueChanged. The flag keeps on_scroll_value() from taking
  // the rounded value for a new top.
  syncing_scroll_bar_ = true;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(limit / scale));
  bar->setPageStep(static_cast<int>(std::max<std::size_t>(1, page / scale)));
  bar->setSingleStep(1);
  bar->setValue(static_cast<int>(top_ / scale));
  syncing_scroll_bar_ = false;
}

// Qt emits this signal after moving the slider position but before setting the value from it. The
// step is taken in rows instead, and the position is then overwritten with where the top really
// landed, so that the value Qt sets next agrees with it. A page goes one row less than what fits,
// which keeps a row of the old page in view.
void TextBox::on_scroll_action(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: scroll_rows(1); break;
    case QAbstractSlider::SliderSingleStepSub: scroll_rows(-1); break;
    case QAbstractSlider::SliderPageStepAdd: scroll_rows(std::max(1, page_rows() - 1)); break;
    case QAbstractSlider::SliderPageStepSub: scroll_rows(-std::max(1, page_rows() - 1)); break;
    case QAbstractSlider::SliderToMinimum: set_top(0); break;
    case QAbstractSlider::SliderToMaximum: set_top(max_top()); break;
    default: return;  // a dragged slider arrives as a value
  }
  const std::size_t scale = store().size() / (std::size_t{1} << 30) + 1;
  syncing_scroll_bar_ = true;
  verticalScrollBar()->setSliderPosition(static_cast<int>(top_ / scale));
  syncing_scroll_bar_ = false;
}

// For a slider that was dragged or otherwise set by value. The byte it stands for may lie inside a
// code point or a row, so it is moved back to a boundary and then to the row's start. The bar is
// not synced, so the slider stays where the mouse put it.
void TextBox::on_scroll_value(int value) {
  if (syncing_scroll_bar_) return;
  const std::size_t scale = store().size() / (std::size_t{1} << 30) + 1;
  // The bar already stands for this top. With a scale of 4 the tops 40 to 43 all show as 10, and
  // going on from 10 could move the view back.
  if (static_cast<std::size_t>(value) == top_ / scale) return;
  const std::size_t pos = store().floor_boundary(std::min(store().size(), static_cast<std::size_t>(value) * scale));
  top_ = std::min(row_start(row_of(pos)), max_top());
  viewport()->update();
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

// ---------------------------------------------------------------- contents

void TextBox::set_document(TextDocument* document) {
  // Null asks for a fresh document made by the box, even if it already shows one of those. Passing
  // the document that is shown changes nothing.
  if (document != nullptr && document == document_) return;
  TextDocument* const old = document_;
  // Assistive technology hears the switch as the whole text replaced.
  const TextStore removed = QAccessible::isActive() && old != nullptr ? old->store() : TextStore();
  // Has to come before the old document is deleted below, or its destroyed signal would call this
  // function again.
  if (old != nullptr) disconnect(old, nullptr, this, nullptr);
  if (old != nullptr && old->view() == this) old->set_view(nullptr);
  document_ = document != nullptr ? document : new TextDocument(this);
  document_->set_view(this);
  connect_document();
  // The parent tells who owns a document: one that is a child of the box goes, one that belongs to
  // somebody else is left alone. By now nothing in the box refers to it.
  if (old != nullptr && old->parent() == this) delete old;
  forget_layouts();
  cursor_ = anchor_ = top_ = 0;
  desired_x_ = -1;
  preedit_.clear();
  if (QAccessible::isActive()) notify_accessibility_text(0, removed, store());
  sync_scroll_bar();
  viewport()->update();
  QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
  emit contents_changed();
  emit cursor_moved();
}

void TextBox::connect_document() {
  connect(document_, &TextDocument::changed, this, &TextBox::on_document_changed);
  connect(document_, &TextDocument::edited, this, &TextBox::edited);
  // When the shown document is destroyed from outside, the pointer is cleared first, so that
  // set_document() does not touch the dying object; a new empty document then takes its place.
  connect(document_, &QObject::destroyed, this, [this] {
    document_ = nullptr;
    set_document(nullptr);
  });
}

void TextBox::set_store(TextStore store) { document_->set_store(std::move(store), {cursor_, anchor_}); }

void TextBox::set_text(std::string_view text) { set_store(TextStore(std::string(text))); }

void TextBox::clear() { set_store(TextStore()); }

// Replaces the selection if there is one. Unlike the keys and the mouse, this does not ask
// read_only_ or busy_.
void TextBox::insert_text(std::string_view text) {
  replace(selection_start(), selection_end(), TextStore(std::string(text)), TextDocument::Kind::User);
}

void TextBox::set_highlights(Highlights highlights) {
  highlights_ = std::move(highlights);
  viewport()->update();
}

// Refuses edits by the user only; code can still change the text. The input method is switched off
// along with them, so that nothing can be composed that would not be taken.
void TextBox::set_read_only(bool read_only) {
  read_only_ = read_only;
  setAttribute(Qt::WA_InputMethodEnabled, !read_only);
}

// insert_from() holds this on while it converts a large text. Edits by the user are refused
// meanwhile, and the signal is sent only when the state really changes.
void TextBox::set_busy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  viewport()->setCursor(busy ? Qt::BusyCursor : Qt::IBeamCursor);
  emit busy_changed(busy);
}

// An edit of this box's: its cursor goes after what it put in, on screen.
void TextBox::replace(std::size_t begin, std::size_t end, TextStore inserted, TextDocument::Kind kind) {
  // The flag lasts only for this call, so on_document_changed() can see it only if the document
  // emits its signal before replace() returns. Whether the user may edit is not asked here; the
  // callers have to do that.
  const QScopedValueRollback<bool> own(own_edit_, true);
  document_->replace(begin, end, std::move(inserted), kind, {cursor_, anchor_});
}

// Keeps the view on the same text whoever changed it. A position inside
// the replaced text goes to its start, one after it moves with what
// follows, and one where text was only inserted stays before the insertion.
void TextBox::on_document_changed(const TextDocument::Change& change) {
  // If 5 bytes at 10 are replaced by 2, the shift is 12 - 15 = -3: a position at 8 stays, 12 goes
  // to 10 and 20 goes to 17.
  const TextStore& text = store();
  const std::size_t begin = change.at;
  const std::size_t end = begin + change.removed.size();  // before the change
  const std::size_t inserted_end = begin + change.inserted.size();
  const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(inserted_end) - static_cast<std::ptrdiff_t>(end);
  // The lines the change touched, by their positions before it: what
  // follows the change is the same text, moved.
  const std::size_t from = text.line_start(begin);
  // The line's end is read from the new text and shifted back to its old position. The start needs
  // no such step, since nothing before the change has moved.
  const std::size_t to = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(text.line_end(inserted_end)) - shift);
  // Must come before the first lookup of a row below, which would otherwise find layouts of the
  // old text.
  forget_layouts(from, to, shift);
  const auto moved = [&](std::size_t pos) {
    if (pos < begin) return pos;
    if (pos > end) return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pos) + shift);
    return begin == end ? pos : begin;
  };
  top_ = row_start(row_of(std::min(moved(top_), text.size())));
  // move_cursor() is not used here: it ends the document's typing step, which would cut a run of
  // typed characters apart after each one.
  if (own_edit_) {
    cursor_ = anchor_ = inserted_end;
  } else {
    cursor_ = moved(cursor_);
    anchor_ = moved(anchor_);
  }
  desired_x_ = -1;
  if (QAccessible::isActive()) notify_accessibility_text(text.utf16_offset(begin), change.removed, change.inserted);
  // A change made elsewhere does not scroll this view to its cursor, so the text being read stays
  // in place.
  if (own_edit_) ensure_cursor_visible();
  sync_scroll_bar();
  restart_blink();
  viewport()->update();
  QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
  emit contents_changed();
  emit cursor_moved();
}

void TextBox::undo() {
  // The document hands back the selection to restore, or nothing if there is no step to undo. The
  // anchor is set first because move_cursor() is then told to keep it.
  if (read_only_ || busy_) return;
  if (const auto selection = document_->undo()) {
    anchor_ = selection->anchor;
    move_cursor(selection->cursor, true);
  }
}

void TextBox::redo() {
  if (read_only_ || busy_) return;
  // Unlike undo(), only the cursor is restored, without a selection.
  if (const auto selection = document_->redo()) move_cursor(selection->cursor, false);
}

void TextBox::select_all() {
  // Set directly and not through move_cursor(), which would scroll the view to the end of the
  // text.
  anchor_ = 0;
  cursor_ = store().size();
  viewport()->update();
  notify_accessibility_cursor();
  emit cursor_moved();
}

// Without a selection the clipboard keeps what it has. A large selection is taken as its own part
// of the store before this returns and converted in the background, so later edits, such as the
// removal in cut(), do not change what is copied.
void TextBox::copy() {
  if (!has_selection()) return;
  const std::size_t begin = selection_start(), end = selection_end();
  if (end - begin < static_cast<std::size_t>(kBackgroundChars)) {
    QGuiApplication::clipboard()->setText(external_text(store().text(begin, end)));
    return;
  }
  const TextStore part = store().sub(begin, end);
  run_in_background(
      this, [part] { return external_text(part.text()); },
      [](QString text) { QGuiApplication::clipboard()->setText(text); });
}

// copy() comes first, as it reads the selection that replace() then removes.
void TextBox::cut() {
  if (!has_selection() || read_only_ || busy_) return;
  copy();
  replace(selection_start(), selection_end(), TextStore(), TextDocument::Kind::User);
}

void TextBox::paste() {
  if (read_only_ || busy_) return;
  insert_from(QGuiApplication::clipboard()->mimeData(), selection_start(), selection_end());
}

// Shared by paste, middle click and drop. The range is passed in because the last two insert at a
// point and do not replace the selected text.
void TextBox::insert_from(const QMimeData* data, std::size_t begin, std::size_t end) {
  if (data == nullptr || !data->hasText()) return;
  const QString text = data->text();
  if (text.size() < kBackgroundChars) {
    replace(begin, end, TextStore(from_qstring(text)), TextDocument::Kind::User);
    return;
  }
  set_busy(true);
  // The pointer and the revision together name the text in which begin and end were measured; a
  // revision alone could happen to match in another document.
  const QPointer<TextDocument> target = document_;
  const std::uint64_t revision = document_->revision();
  run_in_background(
      this, [text] { return TextStore(from_qstring(text)); },
      [this, target, begin, end, revision](TextStore inserted) {
        // Comes before the check below, so that a paste that is given up also ends the busy state.
        set_busy(false);
        // The text changed in the meantime (an opened file, another view)
        // or another document is shown: the places are no longer the same.
        if (target != document_ || revision != document_->revision()) return;
        replace(begin, end, std::move(inserted), TextDocument::Kind::User);
      });
}

// ---------------------------------------------------------------- cursor

void TextBox::set_cursor_position(std::size_t pos, bool keep_anchor) {
  // For positions from outside, which may lie past the end or inside a code point. move_cursor()
  // takes its argument as it is.
  move_cursor(store().floor_boundary(std::min(pos, store().size())), keep_anchor);
}

// Expects a valid position. keep_anchor extends the selection instead of dropping it; keep_column
// is for vertical moves, which must hold on to desired_x_ while they pass through short rows.
void TextBox::move_cursor(std::size_t pos, bool keep_anchor, bool keep_column) {
  cursor_ = pos;
  if (!keep_anchor) anchor_ = pos;
  if (!keep_column) desired_x_ = -1;
  document_->end_typing_step();
  ensure_cursor_visible();
  restart_blink();
  viewport()->update();
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition | Qt::ImAnchorPosition);
  notify_accessibility_cursor();
  emit cursor_moved();
}

// One character on, as the user sees characters (a base with its marks,
// an emoji sequence): the layout's cursor positions.
std::size_t TextBox::next_character(std::size_t pos) const {
  // At the end of the line the layout has no further position, so the store steps over the line
  // feed. A cut in a long line does not end up there, because that position belongs to the later
  // stretch.
  const Segment& s = segment_at(pos);
  const int index = s.index_of(pos);
  return index >= s.length() ? store().next_boundary(pos) : s.position_of(s.layout.nextCursorPosition(index));
}

// Index 0 is the start of a line or a cut in a long one. What comes before lies in another layout,
// so the store takes one step back instead.
std::size_t TextBox::previous_character(std::size_t pos) const {
  const Segment& s = segment_at(pos);
  const int index = s.index_of(pos);
  return index == 0 ? store().prev_boundary(pos) : s.position_of(s.layout.previousCursorPosition(index));
}

// The layout finds the words, within one segment. At the segment's edge a move only crosses the
// line feed or the cut, and the next one goes on into the neighbouring text.
std::size_t TextBox::word_boundary(std::size_t pos, bool forward) const {
  const Segment& s = segment_at(pos);
  const int index = s.index_of(pos);
  if (forward) {
    if (index >= s.length()) return pos < store().size() ? store().next_boundary(pos) : pos;
    return s.position_of(s.layout.nextCursorPosition(index, QTextLayout::SkipWords));
  }
  if (index == 0) return store().prev_boundary(pos);
  return s.position_of(s.layout.previousCursorPosition(index, QTextLayout::SkipWords));
}

// The end of a wrapped row is the same position as the start of the next, so one character less is
// taken: with the rows "hello " and "world" the edge is 5, before the space, as 6 would show on
// the second row.
std::size_t TextBox::row_edge(std::size_t pos, bool end) const {
  const Row row = row_of(pos);
  const Segment& s = segment(row.segment);
  const QTextLine line = s.layout.lineAt(row.line);
  if (!end) return s.position_of(line.textStart());
  int index = line.textStart() + line.textLength();
  if (row.line + 1 < s.layout.lineCount()) index = s.layout.previousCursorPosition(index);
  return s.position_of(index);
}

// The first of a run of vertical moves stores its x in desired_x_, and the following ones aim for
// it, so a short row on the way does not lose the column. Callers have to pass keep_column to
// move_cursor() for this to work. Leaving the text gives its end on that side: three rows up from
// the second row gives 0.
std::size_t TextBox::vertical_move(std::size_t pos, int rows) {
  Row row = row_of(pos);
  {
    const Segment& s = segment(row.segment);
    if (desired_x_ < 0) desired_x_ = s.layout.lineAt(row.line).cursorToX(s.index_of(pos));
  }
  for (; rows > 0; --rows)
    if (!next_row(row)) return store().size();
  for (; rows < 0; ++rows)
    if (!prev_row(row)) return 0;
  const Segment& s = segment(row.segment);
  const QTextLine line = s.layout.lineAt(row.line);
  int index = line.xToCursor(desired_x_);
  if (index >= line.textStart() + line.textLength() && row.line + 1 < s.layout.lineCount())
    index = s.layout.previousCursorPosition(line.textStart() + line.textLength());
  return s.position_of(index);
}

// Spreads from the character at pos over neighbours of the same kind: word characters, spaces, or
// the rest. In "foo_bar, baz" the first word gives "foo_bar" and the comma gives only itself. The
// text as shown is searched, where control characters are figure spaces and so count as spaces. A
// position after the last character takes that character, and the search does not leave the
// segment.
void TextBox::select_word_at(std::size_t pos) {
  const Segment& s = segment_at(pos);
  const QString shown = s.layout.text();
  int index = s.index_of(pos);
  if (index >= shown.size()) index = std::max<int>(0, int(shown.size()) - 1);
  if (shown.isEmpty()) return;
  const auto kind = [&](int i) {
    const QChar c = shown[i];
    return is_word_character(c) ? 0 : c.isSpace() ? 1 : 2;
  };
  const int k = kind(index);
  int b = index, e = index + 1;
  while (b > 0 && kind(b - 1) == k) --b;
  while (e < shown.size() && kind(e) == k) ++e;
  anchor_ = s.position_of(b);
  move_cursor(s.position_of(e), true);
}

// The flash time is a whole cycle, so 1000 ms means a change every 500. Starting from shown keeps
// the cursor visible while it is being moved. With a time of 0, or without focus, it does not
// blink.
void TextBox::restart_blink() {
  cursor_shown_ = true;
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (hasFocus() && flash > 0) {
    blink_timer_.start(flash / 2, this);
  } else {
    blink_timer_.stop();
  }
}

// ---------------------------------------------------------------- events

bool TextBox::event(QEvent* event) {
  // Qt asks with this event before it triggers a shortcut. Accepting it makes the key arrive in
  // keyPressEvent() instead.
  if (event->type() == QEvent::ShortcutOverride) {
    // Editing keys belong to the box, not to the window's shortcuts.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)) {
      key->accept();
      return true;
    }
    static const QKeySequence::StandardKey kEditing[] = {
        QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
        QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument};
    for (QKeySequence::StandardKey k : kEditing) {
      if (key->matches(k)) {
        key->accept();
        return true;
      }
    }
  }
  return QAbstractScrollArea::event(event);
}

// The tests run from movement to editing, and the last branch takes what is left as typed text. A
// key handled here is accepted even if a read-only box does nothing with it, so it does not travel
// on to the parent.
void TextBox::keyPressEvent(QKeyEvent* event) {
  const auto move = [&](std::size_t pos, bool select, bool keep_column = false) {
    move_cursor(pos, select, keep_column);
  };
  const std::size_t pos = cursor_;
  const bool editable = !read_only_ && !busy_;
  // A selection goes before the range the key would delete. An empty range, as at either end of
  // the text, makes no edit.
  const auto erase = [&](std::size_t begin, std::size_t end) {
    if (!editable) return;
    if (has_selection()) {
      replace(selection_start(), selection_end(), TextStore(), TextDocument::Kind::User);
    } else if (begin < end) {
      replace(begin, end, TextStore(), TextDocument::Kind::User);
    }
  };
  // Left and right from a selection go to its edge. In a line that reads
  // right to left, the right arrow goes back in the text and the left one on.
  const bool mirrored = reads_right_to_left(pos);
  // Exchanges the two keys in a right-to-left line, so the branches below can be read by direction
  // in the text: the first argument is the key that goes on when the line reads left to right.
  const auto arrow = [&](QKeySequence::StandardKey right, QKeySequence::StandardKey left) {
    return mirrored ? left : right;
  };
  if (event->matches(arrow(QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar))) {
    move(has_selection() ? selection_end() : next_character(pos), false);
  } else if (event->matches(arrow(QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextChar))) {
    move(has_selection() ? selection_start() : previous_character(pos), false);
  } else if (event->matches(arrow(QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar))) {
    move(next_character(pos), true);
  } else if (event->matches(arrow(QKeySequence::SelectPreviousChar, QKeySequence::SelectNextChar))) {
    move(previous_character(pos), true);
  } else if (event->matches(arrow(QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord)) ||
             event->matches(arrow(QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord))) {
    // One branch serves the plain and the selecting key; matching the selecting one again decides
    // whether the anchor stays.
    move(word_boundary(pos, true), event->matches(arrow(QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord)));
  } else if (event->matches(arrow(QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextWord)) ||
             event->matches(arrow(QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord))) {
    move(word_boundary(pos, false), event->matches(arrow(QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord)));
  } else if (event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine)) {
    move(vertical_move(pos, 1), event->matches(QKeySequence::SelectNextLine), true);
  } else if (event->matches(QKeySequence::MoveToPreviousLine) || event->matches(QKeySequence::SelectPreviousLine)) {
    move(vertical_move(pos, -1), event->matches(QKeySequence::SelectPreviousLine), true);
  } else if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)) {
    // Cursor and view move by the same number of rows, so away from the ends of the text the
    // cursor keeps its height on screen.
    const int rows = std::max(1, page_rows() - 1);
    const std::size_t target = vertical_move(pos, rows);
    scroll_rows(rows);
    move(target, event->matches(QKeySequence::SelectNextPage), true);
  } else if (event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::SelectPreviousPage)) {
    const int rows = std::max(1, page_rows() - 1);
    const std::size_t target = vertical_move(pos, -rows);
    scroll_rows(-rows);
    move(target, event->matches(QKeySequence::SelectPreviousPage), true);
  } else if (event->matches(QKeySequence::MoveToStartOfLine) || event->matches(QKeySequence::SelectStartOfLine)) {
    move(row_edge(pos, false), event->matches(QKeySequence::SelectStartOfLine));
  } else if (event->matches(QKeySequence::MoveToEndOfLine) || event->matches(QKeySequence::SelectEndOfLine)) {
    move(row_edge(pos, true), event->matches(QKeySequence::SelectEndOfLine));
  } else if (event->matches(QKeySequence::MoveToStartOfBlock) || event->matches(QKeySequence::SelectStartOfBlock)) {
    move(store().line_start(pos), event->matches(QKeySequence::SelectStartOfBlock));
  } else if (event->matches(QKeySequence::MoveToEndOfBlock) || event->matches(QKeySequence::SelectEndOfBlock)) {
    move(store().line_end(pos), event->matches(QKeySequence::SelectEndOfBlock));
  } else if (event->matches(QKeySequence::MoveToStartOfDocument) || event->matches(QKeySequence::SelectStartOfDocument)) {
    move(0, event->matches(QKeySequence::SelectStartOfDocument));
  } else if (event->matches(QKeySequence::MoveToEndOfDocument) || event->matches(QKeySequence::SelectEndOfDocument)) {
    move(store().size(), event->matches(QKeySequence::SelectEndOfDocument));
  } else if (event->matches(QKeySequence::SelectAll)) {
    select_all();
  } else if (event->matches(QKeySequence::Copy)) {
    copy();
  } else if (event->matches(QKeySequence::Cut)) {
    cut();
  } else if (event->matches(QKeySequence::Paste)) {
    paste();
  } else if (event->matches(QKeySequence::Undo)) {
    undo();
  } else if (event->matches(QKeySequence::Redo)) {
    redo();
  } else if (event->matches(QKeySequence::Delete)) {
    erase(pos, store().next_boundary(pos));
  } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
    erase(pos, word_boundary(pos, true));
  } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
    erase(word_boundary(pos, false), pos);
  } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
    // Goes back by the store's boundary and not by the layout's cursor position, so an accent
    // stored as its own code point is removed first and its letter stays.
    erase(store().prev_boundary(pos), pos);
  } else if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) {
    // Tab moves the focus on, as everywhere in the window; Ctrl+Tab types one.
    if (editable) replace(selection_start(), selection_end(), TextStore(std::string("\t")), TextDocument::Kind::Typing);
  } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
             event->matches(QKeySequence::InsertLineSeparator)) {
    // A typed line break is a line feed, with or without Shift.
    if (editable) replace(selection_start(), selection_end(), TextStore(std::string("\n")), TextDocument::Kind::User);
  } else {
    const QString typed = event->text();
    // Control together with Alt is not a command, because on Windows AltGr arrives as that pair
    // and types characters.
    const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                         !(event->modifiers() & Qt::AltModifier);
    bool insertable = !typed.isEmpty() && !command && event->key() != Qt::Key_Escape;
    // Backspace, Delete and Escape can carry these control characters as their text, which must
    // not end up in the document.
    for (QChar c : typed)
      if (c == QChar(0x08) || c == QChar(0x7F) || c == QChar(0x1B)) insertable = false;
    if (!insertable) {
      // An ignored key goes on to the parent widget, which may have a use for it.
      event->ignore();
      return;
    }
    if (editable) replace(selection_start(), selection_end(), TextStore(from_qstring(typed)), TextDocument::Kind::Typing);
  }
  event->accept();
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
  QAbstractScrollArea::keyReleaseEvent(event);
  emit key_released();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  last_mouse_ = event->position().toPoint();
  const std::size_t at = position_at(last_mouse_);
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    if (read_only_ || busy_) return;
    move_cursor(at, false);
    insert_from(QGuiApplication::clipboard()->mimeData(QClipboard::Selection), at, at);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  // Qt reports the third press of a triple click as an ordinary one, so the time since the double
  // click has to tell. The timer is invalidated so that a fourth click is a plain click again.
  if (double_clicked_.isValid() &&
      double_clicked_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    // A third click selects the line.
    double_clicked_.invalidate();
    anchor_ = store().line_start(at);
    move_cursor(store().line_end(at), true);
    return;
  }
  // With Shift the anchor stays, and the click extends the selection.
  move_cursor(at, event->modifiers() & Qt::ShiftModifier);
  selecting_ = true;
}

// Qt sends this in place of the second press. Clearing selecting_ keeps a slight movement with the
// button still down from replacing the selected word by a range of characters.
void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  select_word_at(position_at(event->position().toPoint()));
  selecting_ = false;
  double_clicked_.start();
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  // A mouse held still outside the view sends no events, so a timer goes on scrolling one row
  // every 50 ms. last_mouse_ is kept for it.
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  last_mouse_ = event->position().toPoint();
  const bool outside = last_mouse_.y() < 0 || last_mouse_.y() > viewport()->height();
  if (outside) {
    if (!drag_scroll_timer_.isActive()) drag_scroll_timer_.start(50, this);
  } else {
    drag_scroll_timer_.stop();
  }
  move_cursor(position_at(last_mouse_), true);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  drag_scroll_timer_.stop();
  if (event->button() == Qt::LeftButton) selecting_ = false;
  // For platforms with a selection clipboard, from which a middle click pastes. The conversion
  // runs right here and would hold up the interface, so large selections are left out.
  if (has_selection() && QGuiApplication::clipboard()->supportsSelection() &&
      selection_end() - selection_start() < static_cast<std::size_t>(kBackgroundChars))
    QGuiApplication::clipboard()->setText(external_text(selected_text()), QClipboard::Selection);
}

void TextBox::wheelEvent(QWheelEvent* event) {
  const int lines = QApplication::wheelScrollLines();
  // A wheel notch counts 120: with 3 lines per notch it gives 3 steps, and a positive delta
  // scrolls towards the start of the text.
  const int steps = event->angleDelta().y() * lines / 120;
  if (steps != 0) scroll_rows(-steps);
  event->accept();
}

void TextBox::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_timer_.timerId()) {
    cursor_shown_ = !cursor_shown_;
    viewport()->update();
  } else if (event->timerId() == drag_scroll_timer_.timerId()) {
    // Scrolls first, so that the mouse's place is looked up among the rows now in view and the
    // selection grows by what came in.
    scroll_rows(last_mouse_.y() < 0 ? -1 : 1);
    move_cursor(position_at(last_mouse_), true);
  } else {
    QAbstractScrollArea::timerEvent(event);
  }
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  restart_blink();
  viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_timer_.stop();
  viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Rows wrapped to the old width have to go before row_of() is asked. The top then becomes the
  // start of the new row that holds the same byte, so the view stays on the same text unless the
  // limit lies earlier.
  forget_layouts();
  top_ = std::min(row_start(row_of(top_)), max_top());
  sync_scroll_bar();
}

void TextBox::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Colours and direction matter as well as the font: the layouts hold the placeholder colour of
  // the marks, and a line without a strong character takes its direction from the widget.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange) {
    forget_layouts();
    top_ = std::min(row_start(row_of(top_)), max_top());
    sync_scroll_bar();
    viewport()->update();
  }
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const bool editable = !read_only_ && !busy_;
  const auto add = [&](const QString& text, QKeySequence::StandardKey keys, bool enabled, auto slot) {
    QAction* action = menu.addAction(text, this, slot);
    action->setShortcut(QKeySequence(keys));
    action->setEnabled(enabled);
  };
  add(tr("&Undo"), QKeySequence::Undo, editable && can_undo(), &TextBox::undo);
  add(tr("&Redo"), QKeySequence::Redo, editable && can_redo(), &TextBox::redo);
  menu.addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, editable && has_selection(), &TextBox::cut);
  add(tr("&Copy"), QKeySequence::Copy, has_selection(), &TextBox::copy);
  const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
  add(tr("&Paste"), QKeySequence::Paste, editable && clip != nullptr && clip->hasText(), &TextBox::paste);
  // Does not ask again whether editing is allowed; it relies on the action being disabled when it
  // is not.
  add(tr("Delete"), QKeySequence::Delete, editable && has_selection(), [this] {
    replace(selection_start(), selection_end(), TextStore(), TextDocument::Kind::User);
  });
  menu.addSeparator();
  add(tr("Select &All"), QKeySequence::SelectAll, !store().empty(), &TextBox::select_all);
  menu.exec(event->globalPos());
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
  // Files dropped on a box are the window's to open.
  if (event->mimeData()->hasText() && !event->mimeData()->hasUrls() && !read_only_ && !busy_) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText() && !event->mimeData()->hasUrls() && !read_only_ && !busy_) {
    // The cursor follows the drag to show where the text would go, which also drops the selection.
    move_cursor(position_at(event->position().toPoint()), false);
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TextBox::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText() || event->mimeData()->hasUrls() || read_only_ || busy_) {
    event->ignore();
    return;
  }
  const std::size_t at = position_at(event->position().toPoint());
  insert_from(event->mimeData(), at, at);
  event->acceptProposedAction();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  if (read_only_ || busy_) {
    event->ignore();
    return;
  }
  // The committed text goes in before the new preedit text is stored, so the latter is drawn at
  // the cursor's new place. Preedit text stays in preedit_ and does not become part of the
  // document.
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    std::size_t begin = selection_start(), end = selection_end();
    if (event->replacementLength() > 0 && !has_selection()) {
      // The replacement counts UTF-16 units around the cursor.
      const std::size_t units = store().utf16_offset(cursor_);
      // A cursor at unit 10 with a replacement that starts at -3 and is 3 long gives the units 7
      // to 10. A start before the text counts as 0.
      const qsizetype start = static_cast<qsizetype>(units) + event->replacementStart();
      begin = store().position_of_utf16(static_cast<std::size_t>(std::max<qsizetype>(0, start)));
      end = store().position_of_utf16(static_cast<std::size_t>(std::max<qsizetype>(0, start + event->replacementLength())));
    }
    replace(begin, end, TextStore(from_qstring(event->commitString())), TextDocument::Kind::Typing);
  }
  preedit_ = event->preeditString();
  viewport()->update();
  event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Cursor, anchor and surrounding text are all given relative to the start of the cursor's line,
  // the positions in UTF-16 units. They have to agree, or an input method would replace the wrong
  // characters.
  switch (query) {
    case Qt::ImEnabled: return !read_only_ && !busy_;
    case Qt::ImCursorRectangle: return cursor_rect().toRect();
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: {
      const std::size_t start = store().line_start(cursor_);
      return static_cast<int>(store().counts(start, cursor_).utf16_units);
    }
    case Qt::ImAnchorPosition: {
      const std::size_t start = store().line_start(cursor_);
      // An anchor in another line is reported at the near edge of this one, since the surrounding
      // text does not reach further.
      const std::size_t anchor = std::clamp(anchor_, start, store().line_end(cursor_));
      return static_cast<int>(store().counts(start, anchor).utf16_units);
    }
    case Qt::ImSurroundingText: {
      const std::size_t start = store().line_start(cursor_);
      const std::size_t end = std::min(store().line_end(cursor_), start + 4096);
      // The text is limited to the line's first 4096 bytes. With the cursor beyond them, nothing
      // is returned rather than a text that does not contain it.
      if (cursor_ > end) return QString();
      return to_qstring(store().text(start, end));
    }
    case Qt::ImCurrentSelection: return to_qstring(selection_end() - selection_start() < 4096 ? selected_text() : std::string());
    default: return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void TextBox::paintEvent(QPaintEvent*) {
  // Keep the layouts of what is on screen and those used last.
  if (cached_bytes_ > kCachedLayoutBytes) {
    // Drops the segments used before the median: uses of 3, 9, 5 and 7 have the median 7, so 3 and
    // 5 go. The stamps differ from each other, so about half is freed, and at least one segment
    // stays. This comes first because no reference to a segment is held yet; a row on screen that
    // was dropped is simply laid out again.
    std::vector<std::uint64_t> uses;
    for (const auto& [begin, seg] : segments_) uses.push_back(seg->used);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
    const std::uint64_t median = uses[uses.size() / 2];
    for (auto it = segments_.begin(); it != segments_.end();) {
      if (it->second->used < median) {
        cached_bytes_ -= it->second->end - it->second->begin;
        it = segments_.erase(it);
      } else {
        ++it;
      }
    }
  }

  QPainter painter(viewport());
  const QPalette& pal = palette();
  painter.setPen(pal.color(QPalette::Text));
  const qreal bottom = viewport()->height();
  const std::size_t sel_begin = selection_start(), sel_end = selection_end();
  QTextCharFormat selected;
  selected.setBackground(pal.color(QPalette::Highlight));
  selected.setForeground(pal.color(QPalette::HighlightedText));
  QTextCharFormat marked;
  {
    const QColor base = pal.color(QPalette::Base), accent = pal.color(QPalette::Highlight);
    // Three parts base colour and two parts accent: 255 and 55 give (765 + 110) / 5 = 175. This
    // keeps highlights paler than the selection.
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    marked.setBackground(QColor(mix(base.red(), accent.red()), mix(base.green(), accent.green()), mix(base.blue(), accent.blue())));
  }
  const bool show_cursor = hasFocus() && cursor_shown_ && !read_only_;
  // A cursor where two stretches of a long line meet belongs to the later one, so it is drawn
  // once.
  const std::size_t cursor_segment = segment_span(cursor_).first;
  QFont label_font = font();
  // Small enough for a label of two characters to fit its cell: a font 24 high gives 10 pixels,
  // and 6 is the least.
  label_font.setPixelSize(std::max(6, QFontMetrics(font()).height() * 5 / 12));

  Row row = row_of(top_);
  qreal y = kMargin;
  while (y < bottom) {
    const Segment& s = segment(row.segment);
    // A layout draws its rows from one origin, which is placed so that the first visible row lands
    // at y. With y = 4 and that row at 40 inside its layout, the origin is at -36.
    const QPointF origin(kMargin, y - s.layout.lineAt(row.line).y());
    // The segment's rows that reach into the view are drawn in one go, from row.line to last.
    int last = row.line;
    qreal row_bottom = y + s.layout.lineAt(last).height();
    while (last + 1 < s.layout.lineCount() && row_bottom < bottom) {
      ++last;
      row_bottom += s.layout.lineAt(last).height();
    }
    QList<QTextLayout::FormatRange> selections;
    if (highlights_) {
      // A highlight may reach beyond the segment and is cut to it; what is left empty is skipped.
      for (const auto& [begin, end] : highlights_(s.begin, s.end)) {
        const int from = s.index_of(std::max(begin, s.begin)), to = s.index_of(std::min(end, s.end));
        if (to > from) selections.append(QTextLayout::FormatRange{from, to - from, marked});
      }
    }
    // The selection may begin exactly at the segment's end. Then only the line feed is selected:
    // no range is added, but the block after the line is still drawn.
    if (sel_begin < sel_end && sel_begin <= s.end && sel_end > s.begin) {
      const int from = s.index_of(std::max(sel_begin, s.begin));
      const int to = s.index_of(std::min(sel_end, s.end));
      if (to > from) selections.append(QTextLayout::FormatRange{from, to - from, selected});
      // A selected line feed shows as a little block after the line.
      if (sel_end > s.end && s.end < store().size() && store().byte(s.end) == '\n') {
        const QTextLine line = s.layout.lineAt(s.layout.lineCount() - 1);
        if (s.layout.lineCount() - 1 <= last) {
          const qreal w = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
          // After the line's end: right of it, or left of a right-to-left one.
          const qreal end = line.cursorToX(line.textStart() + line.textLength());
          const bool rtl = s.layout.textOption().textDirection() == Qt::RightToLeft;
          painter.fillRect(QRectF(origin.x() + (rtl ? end - w : end), origin.y() + line.y(), w, line.height()),
                           pal.color(QPalette::Highlight));
        }
      }
    }
    const QRectF clip(0, y, viewport()->width(), row_bottom - y);
    s.layout.draw(&painter, origin, selections, clip);
    // Drawn after the text, over the figure spaces that hold the places. The cell is filled in the
    // selection's colour or the base colour, matching the text around it. In right-to-left text x2
    // lies left of x1, so the cell is taken from the smaller one.
    for (const auto& [index, label] : s.labels) {
      const QTextLine line = s.layout.lineForTextPosition(index);
      if (line.lineNumber() < row.line || line.lineNumber() > last) continue;
      const qreal x1 = line.cursorToX(index), x2 = line.cursorToX(index + 1);
      const QRectF cell(origin.x() + std::min(x1, x2), origin.y() + line.y(), std::abs(x2 - x1), line.height());
      const std::size_t at = s.position_of(index);
      const bool in_selection = at >= sel_begin && at < sel_end;
      painter.fillRect(cell, pal.color(in_selection ? QPalette::Highlight : QPalette::Base));
      painter.setPen(pal.color(in_selection ? QPalette::HighlightedText : QPalette::PlaceholderText));
      painter.setFont(label_font);
      painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, QString::fromLatin1(label));
    }
    // The labels changed the painter's font and pen, which the rest of the loop expects to be the
    // text's.
    painter.setFont(font());
    painter.setPen(pal.color(QPalette::Text));
    if (s.begin == cursor_segment) {
      const int index = s.index_of(cursor_);
      const QTextLine line = s.layout.lineForTextPosition(index);
      if (line.isValid() && line.lineNumber() >= row.line && line.lineNumber() <= last) {
        // The layout knows nothing of the preedit text, so it is painted over whatever follows the
        // cursor and hides it for the time being. It also takes the place of the cursor's line.
        if (!preedit_.isEmpty()) {
          const qreal x = origin.x() + line.cursorToX(index);
          const QRectF box(x, origin.y() + line.y(), QFontMetricsF(font()).horizontalAdvance(preedit_), line.height());
          painter.fillRect(box, pal.color(QPalette::Base));
          QFont underlined = font();
          underlined.setUnderline(true);
          painter.setFont(underlined);
          painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
          painter.setFont(font());
        } else if (show_cursor) {
          s.layout.drawCursor(&painter, origin, index, 1);
        }
      }
    }
    y = row_bottom;
    // Goes on from the last row drawn, so next_row() enters the next segment, or ends the loop at
    // the end of the text.
    row = {s.begin, last};
    if (!next_row(row)) break;
  }
}

}  // namespace gw::app
