// The two multi-line text boxes. A box shows and edits a TextDocument,
// which holds the text as the program's own UTF-8 in pieces (TextStore)
// with its undo history; the box has its own document until it is given
// another, which other boxes may show too. It gives back exactly what it
// was given or what the user typed, pasted or dropped, code point for code
// point: a CR stays a CR, a U+2029 a U+2029, a lone surrogate a lone
// surrogate.
//
// It draws only what is visible, so that a text of hundreds of megabytes or
// a single line of many megabytes scrolls and edits without delay. Each
// line is wrapped at word boundaries to the box's width; a very long line
// is laid out in stretches of kSegmentBytes, each starting a new row, so
// that no layout ever covers more than one stretch (a stretch ends after a
// space near its end where it can). The vertical scroll bar
// runs over byte positions, which no whole-text layout is needed for.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/widgets/qt_text.hpp"
#include "app/workspace/text_document.hpp"
#include "core/text/text_store.hpp"

class QMimeData;
class QTextLayout;
class QTextLine;

namespace gw::app {

// Lets assistive technology read and edit the boxes; once per process.
void install_text_box_accessibility();

class TextBox : public QAbstractScrollArea, public TextDocument::View {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);
  ~TextBox() override;

  // --- The document shown. A document given stays its giver's; the box's
  // own goes when the box shows another. When the document shown goes, or
  // for nullptr, the box shows an empty one of its own.
  TextDocument* document() const { return document_; }
  void set_document(TextDocument* document);

  // --- Contents. The box adds no line feed of its own: a final line feed
  // in the text is the user's.
  const TextStore& store() const { return document_->store(); }
  std::string text() const { return store().text(); }
  bool is_empty() const { return store().empty(); }
  // Replaces the whole contents as one step that Undo takes back, while
  // the replaced text is small enough to keep (kUndoLimit); replacing a
  // bigger one clears the history instead of holding its memory.
  void set_store(TextStore store);
  void set_text(std::string_view text);
  void clear();
  // Replaces the selection by `text`, as typing would.
  void insert_text(std::string_view text);

  // --- Cursor and selection, as byte positions on code point boundaries.
  std::size_t cursor_position() const { return cursor_; }
  std::size_t anchor_position() const { return anchor_; }
  TextDocument::Selection shown_selection() const override { return {cursor_, anchor_}; }
  void set_cursor_position(std::size_t pos, bool keep_anchor = false);
  bool has_selection() const { return cursor_ != anchor_; }
  std::size_t selection_start() const { return std::min(cursor_, anchor_); }
  std::size_t selection_end() const { return std::max(cursor_, anchor_); }
  std::string selected_text() const { return store().text(selection_start(), selection_end()); }

  bool is_read_only() const { return read_only_; }
  void set_read_only(bool read_only);
  bool can_undo() const { return document_->can_undo(); }
  bool can_redo() const { return document_->can_redo(); }
  // A big paste or drop is converted on a pool thread; meanwhile the box
  // takes no edits.
  bool is_busy() const { return busy_; }

  // The first visible position (the start of a row).
  std::size_t top_position() const { return top_; }

  // Stretches to mark (a search's matches): asked, when the box is drawn,
  // for those that meet each stretch [begin, end) laid out on screen, so
  // that marking costs nothing for the text off screen. The selection
  // shows over them.
  using Highlights = std::function<std::vector<std::pair<std::size_t, std::size_t>>(std::size_t, std::size_t)>;
  void set_highlights(Highlights highlights);

  // The biggest text a change may replace and still be undone.
  static constexpr std::size_t kUndoLimit = TextDocument::kUndoLimit;
  // The longest stretch of a line laid out at once.
  static constexpr std::size_t kSegmentBytes = 4 * 1024;
  // Clipboard texts from this size on are converted off the window's thread.
  static constexpr qsizetype kBackgroundChars = 1 << 20;
  // Changes up to this many UTF-16 units are told to assistive technology
  // with their text; bigger ones only move the cursor there.
  static constexpr std::size_t kAccessibleChange = 64 * 1024;

 public slots:
  void select_all();
  void copy();
  void cut();
  void paste();
  void undo();
  void redo();

 signals:
  // Every key release, whatever the key.
  void key_released();
  // Any change of the text, by the user or the program.
  void contents_changed();
  // A change the user made to the document shown, here or in another box
  // that shows it: typing, deleting, paste, drop, cut, undo, redo.
  void edited();
  void busy_changed(bool busy);
  void cursor_moved();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void scrollContentsBy(int, int) override {}

 private:
  struct Segment;
  // A row on screen: line `line` of the segment that starts at `segment`.
  struct Row {
    std::size_t segment = 0;
    int line = 0;
  };
  friend class TextBoxAccessible;

  // --- Layout
  std::pair<std::size_t, std::size_t> segment_span(std::size_t pos) const;
  Segment& segment(std::size_t begin) const;
  Segment& segment_at(std::size_t pos) const;
  // The direction the line at `pos` reads in.
  Qt::LayoutDirection line_direction(std::size_t pos) const;
  bool reads_right_to_left(std::size_t pos) const;
  Row row_of(std::size_t pos) const;
  std::size_t row_start(const Row& row) const;
  bool next_row(Row& row) const;
  bool prev_row(Row& row) const;
  qreal row_height(const Row& row) const;
  int layout_width() const;
  void forget_layouts();
  void forget_layouts(std::size_t from, std::size_t to, std::ptrdiff_t shift);
  std::size_t position_at(const QPoint& point) const;
  QRectF cursor_rect() const;

  // --- Scrolling
  std::size_t max_top() const;
  void set_top(std::size_t pos);
  void scroll_rows(int rows);
  int page_rows() const;
  void ensure_cursor_visible();
  void sync_scroll_bar();
  void on_scroll_action(int action);
  void on_scroll_value(int value);

  // --- Editing
  void connect_document();
  void on_document_changed(const TextDocument::Change& change);
  void replace(std::size_t begin, std::size_t end, TextStore inserted, TextDocument::Kind kind);
  void insert_from(const QMimeData* data, std::size_t begin, std::size_t end);
  void move_cursor(std::size_t pos, bool keep_anchor, bool keep_column = false);
  std::size_t next_character(std::size_t pos) const;
  std::size_t previous_character(std::size_t pos) const;
  std::size_t word_boundary(std::size_t pos, bool forward) const;
  std::size_t row_edge(std::size_t pos, bool end) const;
  std::size_t vertical_move(std::size_t pos, int rows);
  void select_word_at(std::size_t pos);
  void set_busy(bool busy);
  void restart_blink();
  // After `removed` at UTF-16 offset `at_units` became `inserted`.
  void notify_accessibility_text(std::size_t at_units, const TextStore& removed, const TextStore& inserted);
  void notify_accessibility_cursor();

  TextDocument* document_ = nullptr;
  bool own_edit_ = false;  // the change under way is this box's edit
  std::size_t cursor_ = 0;
  std::size_t anchor_ = 0;
  std::size_t top_ = 0;
  qreal desired_x_ = -1;  // the column kept by up and down moves
  bool read_only_ = false;
  bool busy_ = false;
  bool syncing_scroll_bar_ = false;
  bool cursor_shown_ = true;
  bool selecting_ = false;
  QString preedit_;
  Highlights highlights_;

  mutable std::map<std::size_t, std::unique_ptr<Segment>> segments_;
  mutable std::uint64_t segment_clock_ = 0;
  mutable std::size_t cached_bytes_ = 0;
  mutable std::size_t max_top_ = 0;
  mutable bool max_top_valid_ = false;

  QElapsedTimer double_clicked_;
  QBasicTimer blink_timer_;
  QBasicTimer drag_scroll_timer_;
  QPoint last_mouse_;
};

}  // namespace gw::app
