// A text as the window holds it, apart from any box that shows it: the
// text itself, its undo history and its revision, and what the window
// keeps about it (the file it came from, the form Save writes, whether it
// was edited, and for an output which input it was made from).
//
// Every change goes through replace(), which keeps the history and tells
// the views by one changed() signal; edited() follows a change the user
// made. The document knows no widget and no layout: views (TextBox) lay
// out and scroll on their own, and several may show one document.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/files/file_utils.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

class TextDocument : public QObject {
  Q_OBJECT

 public:
  // Who made a change. A program change (an opened file, a result) and a
  // user edit are each one undo step; typing at one place goes on in the
  // same step until something else happens.
  enum class Kind { Program, User, Typing };

  // [at, at + removed.size()) of the text before the change became
  // `inserted`. The stores share their pieces with the document's.
  struct Change {
    std::size_t at = 0;
    TextStore removed;
    TextStore inserted;
    Kind kind = Kind::Program;
  };

  // The cursor and anchor of the view that made an edit, for Undo to put
  // back. (No member initializers: `{}` makes both 0 and may be a default
  // argument inside this class.)
  struct Selection {
    std::size_t cursor;
    std::size_t anchor;
  };

  // What shows the text with a selection of its own: Undo of a step the
  // program made whole (Open, Clear) puts that selection back. The box that
  // last took the document on is its view.
  class View {
   public:
    virtual Selection shown_selection() const = 0;

   protected:
    ~View() = default;
  };

  // The input an output was made from, and whether it is a failure
  // message rather than a result.
  struct Origin {
    std::uint64_t generation = 0;
    std::uint64_t revision = 0;
    bool failed = false;
  };

  // What the window keeps about the text besides the text itself. Undo of
  // an Open or a Clear brings it back together with the text, Redo the
  // state the step made: Save must not write into a file whose text Undo
  // took away. (No member initializers, as for Selection: `{}` is none,
  // unmodified.)
  struct FileState {
    std::optional<QString> path;
    std::optional<file_utils::TextForm> opened_form;
    file_utils::WriteForm save_form;
    bool modified;
  };

  // The biggest text a change may replace and still be undone, and at the
  // same time the most replaced text the history holds; the oldest steps
  // go first.
  static constexpr std::size_t kUndoLimit = std::size_t{16} << 20;
  static constexpr std::size_t kUndoSteps = 1000;

  explicit TextDocument(QObject* parent = nullptr);

  const TextStore& store() const { return store_; }
  // Moves with every change, Undo and Redo included.
  std::uint64_t revision() const { return revision_; }
  // Moves only when the document starts over: a text from another source.
  std::uint64_t generation() const { return generation_; }

  // Replaces [begin, end) by `inserted` as one undo step (typing may join
  // the last one). Replacing more than kUndoLimit clears the history
  // instead of keeping the text replaced.
  void replace(std::size_t begin, std::size_t end, TextStore inserted, Kind kind, Selection before = {});
  // Replaces the whole text, as the program does.
  void set_store(TextStore store, Selection before = {});
  // As set_store, for a text that is not a version of this one (Open,
  // Clear): the generation moves on and the file state becomes `after`.
  // Undo brings the old text back with its generation and file state.
  void start_over(TextStore store, Selection before, const FileState& after);
  // As start_over, keeping the file state (a text that has none of its own).
  void start_over(TextStore store, Selection before = {});
  // As set_store, for a result that follows the input as it is typed:
  // previews in a row make one undo step, which brings back the text from
  // before the first of them.
  void preview(TextStore store);

  const View* view() const { return view_; }
  void set_view(const View* view) { view_ = view; }
  // The selection its view shows, or none without a view.
  Selection shown_selection() const { return view_ != nullptr ? view_->shown_selection() : Selection{0, 0}; }

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  // Takes the last step back, or does it again; the selection to show
  // after it, or nothing when there was no step.
  std::optional<Selection> undo();
  std::optional<Selection> redo();
  // Typing after this starts an undo step of its own: the cursor moved.
  void end_typing_step() { typing_open_ = false; }

  // --- What the window keeps about the text.
  const FileState& file_state() const { return file_; }
  const std::optional<QString>& path() const { return file_.path; }
  void set_path(std::optional<QString> path) { file_.path = std::move(path); }
  const std::optional<file_utils::TextForm>& opened_form() const { return file_.opened_form; }
  // A text opened from a file, which ends as files do: its final line end
  // closes its last line rather than starting an empty one after it.
  bool is_file_text() const { return file_.opened_form.has_value(); }
  void set_opened_form(std::optional<file_utils::TextForm> form) { file_.opened_form = std::move(form); }
  const file_utils::WriteForm& save_form() const { return file_.save_form; }
  void set_save_form(const file_utils::WriteForm& form) { file_.save_form = form; }
  bool is_modified() const { return file_.modified; }
  void set_modified(bool modified);
  const std::optional<Origin>& origin() const { return origin_; }
  void set_origin(std::optional<Origin> origin) { origin_ = origin; }

 signals:
  // After each change of the text, by anyone.
  void changed(const gw::app::TextDocument::Change& change);
  // After a change the user made: typing, deleting, paste, drop, cut,
  // Undo, Redo.
  void edited();
  void modified_changed(bool modified);
  // The file state was put back or replaced as a whole (Open, Clear, and
  // their Undo and Redo).
  void file_state_changed();

 private:
  // A step that started the document over keeps what it replaced and
  // what it brought, so that Undo and Redo can swap them.
  struct Over {
    std::uint64_t generation;
    FileState file;
  };
  struct Step {
    std::size_t at = 0;
    TextStore removed;
    TextStore inserted;
    Selection before;
    bool typing = false;
    std::optional<std::pair<Over, Over>> over = {};  // before, after
  };
  bool preview_open_ = false;  // the last undo step takes the next preview

  void apply(std::size_t at, TextStore removed, TextStore inserted, Kind kind);
  void record(Step step);
  void clear_history();
  void take_over(const Over& over);

  TextStore store_;
  std::uint64_t revision_ = 0;
  std::uint64_t generation_ = 0;
  // Generations are never given twice, so that one put back by Undo
  // can't match that of a later Open.
  std::uint64_t generations_given_ = 0;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  std::uint64_t steps_recorded_ = 0;
  bool typing_open_ = false;  // the last undo step may take more typed text

  const View* view_ = nullptr;
  FileState file_{};
  std::optional<Origin> origin_;
};

}  // namespace gw::app
