// What assistive technology (screen readers) sees of a text box: its exact
// text, read in ranges, with the cursor, the selection and edits. Offsets
// count UTF-16 units, as the accessibility interfaces do.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include "app/widgets/text_box.hpp"

namespace gw::app {

namespace {
// Texts bigger than this are given in part: the window around an offset
// for a boundary query, the start for the whole text.
constexpr int kWindowUnits = 64 * 1024;
// This is 4,194,304 UTF-16 units, and it caps both the Value text and a NoBoundary query.
constexpr int kWholeTextUnits = 4 << 20;
}  // namespace

// Holds no text or cursor of its own: each answer is read from the box when asked. The interfaces
// speak in UTF-16 offsets and the box in byte positions, so offsets coming in go through pos() and
// positions going out through units().
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  TextBox* box() const { return static_cast<TextBox*>(widget()); }

  // The casts matter because the result is a void pointer: each base sits at its own address
  // inside the object, and the caller takes the pointer for exactly the interface it named.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.multiLine = true;
    s.editable = !box()->is_read_only();
    s.readOnly = box()->is_read_only();
    s.selectableText = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return text(0, std::min(characterCount(), kWholeTextUnits));
    return QAccessibleWidget::text(t);
  }

  // --- Text
  int characterCount() const override { return units(box()->store().size()); }
  int cursorPosition() const override { return units(box()->cursor_position()); }
  void setCursorPosition(int position) override { box()->set_cursor_position(pos(position)); }

  // A negative or too large `end` means the end of the text. It is clamped first, so that the
  // second check also catches a `start` past the end: with 10 units, (4, -1) gives 4 to 10, and
  // (12, 20) becomes (12, 10) and gives nothing.
  QString text(int start, int end) const override {
    if (end < 0 || end > characterCount()) end = characterCount();
    if (start < 0 || start >= end) return QString();
    return to_qstring(box()->store().text(pos(start), pos(end)));
  }

  int selectionCount() const override { return box()->has_selection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !box()->has_selection()) return;
    *start = units(box()->selection_start());
    *end = units(box()->selection_end());
  }
  // The box has a single selection, so adding one replaces the one there.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { box()->set_cursor_position(box()->cursor_position()); }
  // The order counts: the first call places the anchor at `start`, the second moves the cursor to
  // `end` and keeps the anchor. The index is ignored.
  void setSelection(int, int start, int end) override {
    box()->set_cursor_position(pos(start));
    box()->set_cursor_position(pos(end), true);
  }

  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int start, int) override { box()->set_cursor_position(pos(start)); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return QString();
  }

  // Boundaries are found in a window around the offset, never by reading
  // the whole of a big text.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return around(offset, type, 0, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return around(offset, type, -1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return around(offset, type, 1, start, end);
  }

  // --- Editing
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Selects the range and lets insert_text() replace the selection. Deleting and inserting come
  // through here too, as an empty text and an empty range, so the one read-only check covers all
  // three; it stands before the cursor moves, so a refused edit leaves the selection alone.
  void replaceText(int start, int end, const QString& text) override {
    if (box()->is_read_only()) return;
    box()->set_cursor_position(pos(start));
    box()->set_cursor_position(pos(end), true);
    box()->insert_text(from_qstring(text));
  }

 private:
  int units(std::size_t position) const { return static_cast<int>(box()->store().utf16_offset(position)); }
  // Negative offsets become 0 before the cast, which would otherwise turn -1 into a huge unsigned
  // number.
  std::size_t pos(int offset) const {
    return box()->store().position_of_utf16(static_cast<std::size_t>(std::max(0, offset)));
  }

  // Direction -1, 0 or 1 looks before, at or after the offset. An empty result with both ends at
  // -1 means there is no such piece. An offset equal to the count is accepted, since the cursor
  // can stand there.
  QString around(int offset, QAccessible::TextBoundaryType type, int direction, int* start, int* end) const {
    *start = *end = -1;
    const int count = characterCount();
    if (offset < 0 || offset > count) return QString();
    if (type == QAccessible::NoBoundary) {
      *start = 0;
      *end = std::min(count, kWholeTextUnits);
      return text(*start, *end);
    }
    // Lines and paragraphs are both the store's lines, not the rows wrapped on screen, and are
    // worked out in byte positions.
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary) {
      const TextStore& store = box()->store();
      std::size_t at = pos(offset);
      if (direction < 0) {
        const std::size_t line = store.line_start(at);
        if (line == 0) return QString();
        // One byte before a line's start is the line feed that ends the previous line. In "ab\ncd"
        // from offset 4, the line starts at 3, `at` becomes 2, and the result is 0 to 3, "ab\n".
        at = line - 1;
      } else if (direction > 0) {
        at = store.line_end(at);
        // With no line feed after this line there is no next one. After a final line feed there is
        // an empty last line, given as an empty range at the end of the text.
        if (at >= store.size()) return QString();
        ++at;
      }
      const std::size_t line_begin = store.line_start(at);
      // The line feed belongs to its line; the minimum keeps a last line without one from running
      // past the store.
      const std::size_t line_end = std::min(store.size(), store.line_end(at) + 1);
      *start = units(line_begin);
      *end = std::min(units(line_end), *start + kWindowUnits);
      return text(*start, *end);
    }
    // Characters, words and sentences by the toolkit's boundary finder.
    const int from = std::max(0, offset - kWindowUnits / 2);
    // For offset 100,000 in a text of 1,000,000 units the window is 67,232 to 132,768. From here
    // on `local`, `b` and `e` count from the window's start.
    const int to = std::min(count, offset + kWindowUnits / 2);
    const QString window = text(from, to);
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    if (type == QAccessible::WordBoundary) kind = QTextBoundaryFinder::Word;
    if (type == QAccessible::SentenceBoundary) kind = QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(kind, window);
    int local = offset - from;
    if (direction > 0) {
      finder.setPosition(local);
      local = static_cast<int>(finder.toNextBoundary());
      if (local < 0 || local >= window.size()) return QString();
    } else if (direction < 0) {
      finder.setPosition(local);
      local = static_cast<int>(finder.toPreviousBoundary());
      if (local <= 0) return QString();
      local = local - 1;
    }
    finder.setPosition(local);
    // Finds the start of the piece holding `local`. At the window's end no piece starts, so it
    // steps back to the last one: in "ab cd" by words, both 4 and 5 give 3, and the result is
    // "cd".
    const int b = finder.isAtBoundary() && local < window.size() ? local : static_cast<int>(std::max<qsizetype>(0, finder.toPreviousBoundary()));
    // The search backwards may have left the finder without a valid position, so it is put on `b`
    // before looking for the end.
    finder.setPosition(b);
    int e = static_cast<int>(finder.toNextBoundary());
    if (e < 0) e = static_cast<int>(window.size());
    *start = from + b;
    *end = from + e;
    return window.mid(b, e - b);
  }
};

namespace {
// Qt asks this for objects of other classes too; nullptr leaves those to other factories. Qt's
// accessibility cache owns the interface returned.
QAccessibleInterface* text_box_factory(const QString&, QObject* object) {
  if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  return nullptr;
}
}  // namespace

void install_text_box_accessibility() {
  // The initializer of a function's static runs once, so repeated calls install no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(text_box_factory);
    return true;
  }();
  (void)installed;
}

// Sizes are compared before anything is converted, so a big change never builds its QString. Both
// sides must be within the limit for the text to be told.
void TextBox::notify_accessibility_text(std::size_t at_units, const TextStore& removed_store,
                                        const TextStore& inserted) {
  const int at = static_cast<int>(at_units);
  const std::size_t removed_units = removed_store.counts().utf16_units;
  const bool inserted_small = inserted.counts().utf16_units <= kAccessibleChange;
  const bool removed_small = removed_units <= kAccessibleChange;
  if (removed_small && inserted_small) {
    const QString removed = to_qstring(removed_store.text());
    const QString added = to_qstring(inserted.text());
    // One event at most: typing "x" is an insert, deleting "ab" a remove, replacing "ab" by "c" an
    // update; nothing replaced by nothing sends none.
    if (removed_units == 0 && !added.isEmpty()) {
      QAccessibleTextInsertEvent event(this, at, added);
      QAccessible::updateAccessibility(&event);
    } else if (added.isEmpty() && removed_units > 0) {
      QAccessibleTextRemoveEvent event(this, at, removed);
      QAccessible::updateAccessibility(&event);
    } else if (removed_units > 0) {
      QAccessibleTextUpdateEvent event(this, at, removed, added);
      QAccessible::updateAccessibility(&event);
    }
  }
  notify_accessibility_cursor();
}

void TextBox::notify_accessibility_cursor() {
  // Leaves before the offsets are computed when no assistive technology is listening.
  if (!QAccessible::isActive()) return;
  if (has_selection()) {
    QAccessibleTextSelectionEvent event(this, static_cast<int>(store().utf16_offset(selection_start())),
                                        static_cast<int>(store().utf16_offset(selection_end())));
    // The bounds are sorted, so they don't tell which end the cursor is at; in a selection made
    // backwards it is at the start.
    event.setCursorPosition(static_cast<int>(store().utf16_offset(cursor_)));
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextCursorEvent event(this, static_cast<int>(store().utf16_offset(cursor_)));
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace gw::app
