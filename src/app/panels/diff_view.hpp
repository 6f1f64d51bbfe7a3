// The changes between the input and the output, as the output box can show
// them: the lines of both texts interleaved, unchanged ones plain, removed
// and added ones tinted, and inside a changed line the characters that
// differ marked more strongly and underlined. A gutter gives each line its
// numbers in the input and the output and a mark ("−" removed, "+" added,
// "~" changed), so that nothing rests on colour alone.
//
// The comparison and the tables the view reads are made on a worker
// (DiffModel::build); the view then draws only the rows on screen, from the
// two texts' line starts, so that a pair of texts of tens of megabytes
// scrolls as freely as a short one and no row ever costs more than the
// stretch of its line that fits the view.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/formats/diff.hpp"
#include "core/text/text_store.hpp"

class QLabel;

namespace gw::app {

// The summary of a comparison in the window's language; in English the
// words of diff::describe.
QString describe_summary(const diff::Summary& summary);

class DiffModel {
 public:
  enum class RowKind : std::uint8_t { Same, Removed, Added, ChangedOld, ChangedNew };

  // A row: what it shows, the line it shows of each side (the input's for
  // Same, Removed and ChangedOld; the output's for Same, Added and
  // ChangedNew) and, for a changed line, its pair in the comparison.
  struct Row {
    RowKind kind = RowKind::Same;
    std::optional<std::size_t> old_line, new_line;
    std::size_t pair = 0;
  };

  // What the new side is, for what a screen reader is told of its lines.
  enum class NewSide : std::uint8_t { Output, SecondText };

  // Compares `old_text` with `new_text` and lays out the rows; with a job
  // current it reports progress and may throw Cancelled.
  static std::shared_ptr<const DiffModel> build(TextStore old_text, TextStore new_text,
                                                NewSide new_side = NewSide::Output);

  const diff::Comparison& comparison() const { return comparison_; }
  std::size_t row_count() const { return row_count_; }
  Row row(std::size_t index) const;
  // The first row of each block of changes, in order.
  const std::vector<std::size_t>& change_rows() const { return change_rows_; }
  // The longest line of either text, in bytes.
  std::size_t widest_line() const { return widest_; }
  std::size_t line_count(bool old_side) const { return starts(old_side).size(); }

  // Line `line` of one side, as bytes [begin, end) of its text, without its LF.
  std::pair<std::size_t, std::size_t> line_span(bool old_side, std::size_t line) const;
  const TextStore& text(bool old_side) const { return old_side ? old_ : new_; }

  // What a screen reader says for a row: "removed input line 12: …".
  QString describe(std::size_t row) const;
  // The summary, with a word on a comparison that was cut short.
  QString summary() const;

 private:
  // Rows in a stretch of the same kind: consecutive lines of one side or
  // both. A changed line is a stretch of its own.
  struct Stretch {
    std::size_t first_row = 0;
    std::size_t old_line = 0, new_line = 0;
    std::size_t count = 0;
    std::size_t pair = 0;
    RowKind kind = RowKind::Same;
  };
  void add(RowKind kind, std::size_t old_line, std::size_t new_line, std::size_t count, std::size_t pair = 0);
  const std::vector<std::size_t>& starts(bool old_side) const { return old_side ? old_starts_ : new_starts_; }

  TextStore old_, new_;
  std::vector<std::size_t> old_starts_, new_starts_;  // where each line begins
  diff::Comparison comparison_;
  std::vector<Stretch> stretches_;
  std::vector<std::size_t> change_rows_;
  std::size_t row_count_ = 0;
  std::size_t widest_ = 0;
  NewSide new_side_ = NewSide::Output;
};

class DiffView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit DiffView(QWidget* parent = nullptr);

  // The comparison to show; nothing shows `waiting` instead (while a
  // comparison runs, or after it was called off).
  void set_model(std::shared_ptr<const DiffModel> model);
  void show_waiting(const QString& waiting);
  const DiffModel* model() const { return model_.get(); }

  // The row the keyboard is on, which F8 and Shift+F8 move between the
  // blocks of changes; false when there is no such block.
  std::size_t current_row() const { return current_; }
  void set_current_row(std::size_t row);
  bool next_change();
  bool previous_change();
  QString summary_text() const;

  // The widest stretch of a line a row lays out.
  static constexpr std::size_t kRowBytes = 2048;

 signals:
  void current_row_changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int, int) override;

 private:
  int row_height() const;
  int page_rows() const;
  int gutter_width() const;
  std::size_t top_row() const;
  void sync_scroll_bars();
  void place_summary();
  void show_row(std::size_t row, bool near_top);
  void move_to_change(std::size_t row);

  std::shared_ptr<const DiffModel> model_;
  QString waiting_;
  QLabel* summary_;
  std::size_t current_ = 0;
};

}  // namespace gw::app
