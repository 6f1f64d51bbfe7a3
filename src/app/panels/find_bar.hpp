// The bar under the boxes that finds, replaces and goes to a line in the
// box that has or last had the focus (the input or the output box).
//
// The search runs on a pool thread over the whole text, whatever its size,
// and hands its matches over as it finds them, so that the first one shows
// at once and the window never waits for the rest; the box marks those on
// screen, asked for the part it draws. Any change of the needle, of an
// option, of the box or of its text starts the search again.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/workspace/text_finder.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gw {
class Job;
}

namespace gw::app {

class Commands;
class TextBox;
class TextDocument;

class FindBar : public QFrame {
  Q_OBJECT

 public:
  // The next and previous buttons are `commands`' (F3, Shift+F3).
  // Binds the commands that open it, find again and go to a line.
  FindBar(TextBox& input, TextBox& output, Commands& commands, QWidget* parent = nullptr);
  ~FindBar() override;

  // Ctrl+F: the find row, with the box's selection as the needle when it is
  // a part of one line.
  void open_find();
  // Ctrl+H: the find row and the replace row.
  void open_replace();
  // Ctrl+G: the line row.
  void open_go_to_line();
  // Esc: hides the bar, stops its work and gives the focus back to the box.
  void close_bar();

  // Selects the next or previous match, from the top or the bottom again
  // past the end or the start (with a note); waits for the search to get
  // that far when it has not.
  void find_next();
  void find_previous();
  // Replaces the selected match and goes to the next; with no match
  // selected, goes to the next first.
  void replace_one();
  // Replaces every match as one undo step, beside the window.
  void replace_all();
  // Goes to the line, or line:column, typed in the line row.
  void go_to_line();
  // Stops the search or the Replace All that is running.
  void cancel_work();

  // --- What the bar shows (also for tests).
  TextBox* target() const { return target_; }
  bool busy() const { return job_ != nullptr; }
  // The matches known so far, by position, and whether they are all.
  const std::vector<std::pair<std::size_t, std::size_t>>& matches() const { return matches_; }
  bool complete() const { return complete_; }

  // The most matches a search keeps: more are counted as "or more" and not
  // marked, so that a text of a billion matches needs no memory for them.
  static constexpr std::size_t kMaxMatches = 1'000'000;

 signals:
  // A note for the status bar: wrapping around, replacements made, refusals.
  void message(const QString& text);
  // The bar showed, hid or changed its rows: it takes another height.
  void rows_changed();
  // The running search or Replace All ended, found all, failed or was
  // cancelled.
  void work_ended();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Pending { None, Incremental, Next, Previous };
  struct Batch;
  struct TextSlot;

  void show_rows(bool find, bool replace, bool line);
  // The find row shows: the bar searches.
  bool finding() const { return !isHidden() && find_shown_; }
  void set_target(TextBox* box);
  void restart_search();
  void receive(std::uint64_t id, Batch batch);
  void end_work();
  void take_pending();
  // Selects the match `index`; `wrapped` says which note goes with it.
  void select_match(std::size_t index);
  std::optional<std::size_t> current_match() const;
  bool go_next(bool from_origin);
  bool go_previous();
  void show_count();
  // A needle that is not a valid pattern: said in the count, the field marked.
  void show_error(const QString& text);
  bool target_takes_edits();
  std::vector<std::pair<std::size_t, std::size_t>> highlights_of(const TextBox* box, std::size_t begin,
                                                                 std::size_t end) const;

  TextBox& input_;
  TextBox& output_;
  QPointer<TextBox> target_;
  // The widgets of each row, and which rows show.
  std::vector<QWidget*> find_widgets_, replace_widgets_, line_widgets_;
  bool find_shown_ = false;
  bool replace_shown_ = false;
  QLineEdit* find_field_ = nullptr;
  QLineEdit* replace_field_ = nullptr;
  QLineEdit* line_field_ = nullptr;
  QCheckBox* case_check_ = nullptr;
  QCheckBox* word_check_ = nullptr;
  QCheckBox* pattern_check_ = nullptr;
  QLabel* find_label_ = nullptr;
  QLabel* replace_label_ = nullptr;
  QLabel* line_label_ = nullptr;
  QLabel* count_label_ = nullptr;
  QLabel* line_note_ = nullptr;
  QPushButton* replace_btn_ = nullptr;
  QPushButton* replace_all_btn_ = nullptr;
  QPushButton* cancel_btn_ = nullptr;
  QPushButton* close_btn_ = nullptr;
  QTimer* progress_timer_ = nullptr;

  // The search: its matches, for the text of `revision_` of `document_`.
  std::shared_ptr<const TextFinder> finder_;
  std::shared_ptr<const SearchedText> searched_;  // once complete
  std::shared_ptr<Job> job_;                      // the work running, if any
  std::shared_ptr<TextSlot> slot_;
  bool replacing_ = false;                        // it is a Replace All
  std::uint64_t search_id_ = 0;
  QPointer<TextDocument> document_;
  std::uint64_t revision_ = 0;
  std::vector<std::pair<std::size_t, std::size_t>> matches_;
  bool complete_ = false;
  bool capped_ = false;
  bool cancelled_ = false;
  QString error_;
  Pending pending_ = Pending::None;
  // Where an incremental search looks from: the start of the selection when
  // the needle began to change.
  std::size_t origin_ = 0;
};

}  // namespace gw::app
