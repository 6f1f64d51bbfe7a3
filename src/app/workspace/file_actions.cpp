/*
 * Moves text between files and the two boxes: opening fills the input, while Save and Save As
 * write the output. Reads and writes go through the task controller in two halves, a work function
 * that uses no member of this object and a finishing function that updates the documents, the
 * recent files and the status bar. Save and Save As first pass the questions of confirm_write. A
 * write that has started says nothing yet of its success; written() tells that later. rescue()
 * stands apart and writes at once, without a task.
 */
#include "app/workspace/file_actions.hpp"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/panels/status_bar.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/workspace/task_controller.hpp"
#include "core/files/config_manager.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

namespace {

// Texts from this size on are worth handing the freed memory back to the
// system for when they are dropped.
constexpr std::size_t kBigText = std::size_t{16} << 20;

// Gives the memory of dropped big texts back to the system instead of
// keeping it in the allocator's free lists.
void release_free_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// The path in the encoding the system uses for file names, which need not be UTF-8.
std::string file_system_path(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString file_name(const QString& path) { return QFileInfo(path).fileName(); }
QString external(const std::string& text) { return to_qstring(to_external_utf8(text)); }
QString told(const file_utils::TextForm& form) { return to_qstring(file_utils::describe(form)); }
QString told(const file_utils::WriteForm& form) { return to_qstring(file_utils::describe(form)); }

bool is_blank_text(const TextStore& store) {
  // The text is looked at piece by piece, without joining it into one string. Once a piece is not
  // blank, the later ones cost just a test of the flag.
  bool blank = true;
  store.visit(0, store.size(), [&](std::string_view piece) {
    if (blank && !gw::is_blank(piece)) blank = false;
  });
  return blank;
}

// UTF-8 without a byte-order mark, with LF line ends or none: what Save
// writes, so nothing about it is worth telling.
bool is_plain(const file_utils::TextForm& form) {
  return form.encoding == file_utils::FileEncoding::Utf8 && !form.bom && form.crlf == 0 && form.cr == 0;
}

// Read as Latin-1 although it held UTF-8: its characters show garbled.
bool garbled(const file_utils::TextForm& form) { return form.not_utf8 && form.has_utf8_sequences; }

// Whether two forms write a text alike. A UTF-8 byte-order mark is part of
// the text (U+FEFF at its start), written whatever the form says.
bool same_bytes(const file_utils::WriteForm& a, const file_utils::WriteForm& b) {
  // For UTF-8 the mark is left out of the comparison, so two UTF-8 forms that differ in `bom`
  // alone count as the same.
  const bool utf16 = a.encoding == file_utils::FileEncoding::Utf16Le || a.encoding == file_utils::FileEncoding::Utf16Be;
  return a.encoding == b.encoding && a.line_end == b.line_end && (!utf16 || a.bom == b.bom);
}

}  // namespace

std::vector<FileFilter> open_filters() {
  return {
      {FileActions::tr("Text files"), {QStringLiteral("*.txt")}},
      {FileActions::tr("All text files"),
       {QStringLiteral("*.txt"), QStringLiteral("*.md"), QStringLiteral("*.csv"), QStringLiteral("*.json"),
        QStringLiteral("*.log")}},
      all_files_filter(),
  };
}

// Runs as the work of the Open task, so it shows nothing itself: a failure travels back in
// `error`, and the finishing function puts up the dialog.
TextRead read_text(const QString& path, const std::optional<file_utils::Decoding>& decoding) {
  TextRead r;
  const std::string file = file_system_path(path);
  file_utils::Result read =
      decoding ? file_utils::read_text_file(file, *decoding, r.form) : file_utils::read_text_file(file, r.form);
  // Asked before `success`, so that a folder or a pipe gets its own sentence instead of the
  // general read error.
  if (read.not_regular) {
    r.error = not_a_file(path, *read.not_regular);
  } else if (!read.success) {
    r.error = external(read.text);
  } else {
    r.text = TextStore(std::move(read.text));
  }
  return r;
}

std::vector<FileFilter> save_filters() {
  return {{FileActions::tr("Text files"), {QStringLiteral("*.txt")}}, all_files_filter()};
}

QString not_a_file(const QString& path, file_utils::NotRegular kind) {
  // Link and Other have no sentence of their own and leave the switch for the general one below
  // it.
  switch (kind) {
    case file_utils::NotRegular::Directory: return FileActions::tr("%1 is a folder, not a file.").arg(path);
    case file_utils::NotRegular::Fifo:
      return FileActions::tr("%1 is a named pipe (FIFO), not a file: reading it could wait for ever.").arg(path);
    case file_utils::NotRegular::Device: return FileActions::tr("%1 is a device, not a file.").arg(path);
    case file_utils::NotRegular::Socket: return FileActions::tr("%1 is a socket, not a file.").arg(path);
    case file_utils::NotRegular::Link:
    case file_utils::NotRegular::Other: break;
  }
  return FileActions::tr("%1 is not a regular file.").arg(path);
}

// The dialogs, the configuration, the tasks, the status bar and both documents are kept by
// reference, so they have to outlive this object.
FileActions::FileActions(QWidget* window, Dialogs& dialogs, ConfigManager& config, TaskController& tasks,
                         StatusBar& status, TextDocument& input, TextDocument& output)
    : QObject(window),
      window_(window),
      dialogs_(dialogs),
      config_(config),
      tasks_(tasks),
      status_(status),
      in_(input),
      out_(output) {
  // Whatever changes the input's flag or file state comes out as the one signal changed(), so a
  // listener need not know the document.
  connect(&in_, &TextDocument::modified_changed, this, &FileActions::changed);
  connect(&in_, &TextDocument::file_state_changed, this, &FileActions::changed);
}

const std::optional<QString>& FileActions::current_file() const { return in_.path(); }

bool FileActions::modified() const { return in_.is_modified(); }

void FileActions::set_modified(bool modified) {
  in_.set_modified(modified);
  // Sent even when the flag already had this value, so a finished write is always followed by
  // changed().
  emit changed();
}

// ---------------------------------------------------------------- open

void FileActions::open_file() {
  // Tested before the dialog, so that nobody chooses a file that open_path would then turn down.
  if (tasks_.busy()) return;
  const std::optional<QString> path = dialogs_.open_filename(window_, tr("Open Text File"), open_filters());
  if (path && !path->isEmpty()) open_path(*path);
}

bool FileActions::may_replace_input(const QString& path, Arrival arrival) {
  // Without unsaved edits there is nothing to lose, whatever the size of the text or the way the
  // file arrives.
  if (!in_.is_modified()) return true;
  const std::size_t held = in_.store().size();
  // A file chosen here replaces the input as one step Undo takes back; a
  // drop or another start's file may come in the middle of typing.
  if (arrival == Arrival::Chosen && held <= TextDocument::kUndoLimit) return true;
  // The sentence has to match what start_over can do: up to kUndoLimit it promises Undo, beyond
  // that it gives the size. A text of 52428800 bytes is told as 50.0 MB.
  const QString undo = held <= TextDocument::kUndoLimit
                           ? tr("Undo (Ctrl+Z) brings them back.")
                           : tr("A text of %1 MB is too big to be brought back with Undo.")
                                 .arg(static_cast<double>(held) / (1 << 20), 0, 'f', 1);
  const std::optional<int> answer =
      dialogs_.ask(window_, tr("Unsaved Changes"),
                   tr("The input box holds edits that are not saved. Replace them with %1? %2")
                       .arg(file_name(path), undo),
                   {tr("&Replace"), tr("&Keep It")}, 1);
  // Answers are positions in the list of buttons, so 0 is Replace. An optional without a value is
  // not equal to 0 and keeps the text too.
  return answer == 0;
}

void FileActions::reopen(const file_utils::Decoding& decoding) {
  // Reads the same file again with another decoding, through the same busy test and question as
  // any other opening. Without a current file it does nothing.
  if (in_.path()) open_path(*in_.path(), QString(), decoding);
}

void FileActions::set_save_form(const file_utils::WriteForm& form) {
  in_.set_save_form(form);
  emit changed();
}

void FileActions::open_path(const QString& path, const QString& note, std::optional<file_utils::Decoding> decoding,
                            Arrival arrival) {
  // The busy test comes first, so that the question about unsaved edits is not asked for an
  // opening that can't start.
  if (tasks_.busy() || !may_replace_input(path, arrival)) return;
  // Both functions capture the path by value. They need their own copy, since reopen() passes the
  // path held by the input document, and start_over replaces that one.
  tasks_.start<TextRead>(
      TaskController::Kind::Open, tr("Opening %1").arg(file_name(path)),
      [path, decoding](Job&) { return read_text(path, decoding); },
      [this, path, note, decoding](TextRead r) {
        // A failed read returns before anything is touched: the input keeps its text, its path and
        // its edits.
        if (r.error) {
          dialogs_.show_error(window_, tr("Error"), *r.error);
          return;
        }
        // Measured before start_over, because afterwards the store holds the new text and the size
        // of the dropped one is gone.
        const bool big = in_.store().size() >= kBigText;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // A file opened the usual way gets the default save form, whatever it was stored as. One
        // reopened with a chosen decoding gets the form that keeps it as it is. The path is stored
        // as an absolute one, which the later comparisons in confirm_write and start_write rely
        // on.
        in_.start_over(std::move(r.text), in_.shown_selection(),
                       {absolute, r.form, decoding ? file_utils::keep_form(r.form) : file_utils::WriteForm{}, false});
        // Has to come after start_over, which lets go of the old text; before it there would be
        // nothing to hand back.
        if (big) release_free_memory();
        config_.add_recent_file(from_qstring(absolute));
        // Stays empty for a plain file, so the message is then just the file's name and the note,
        // if there is one.
        QString about;
        if (!is_plain(r.form)) about = QStringLiteral(" (%1)").arg(told(r.form));
        if (garbled(r.form)) about += QStringLiteral(". ") + to_qstring(*file_utils::describe_not_utf8(r.form));
        if (r.form.replaced > 0) about += tr("; bad bytes shown as U+FFFD: %1").arg(r.form.replaced);
        // A file read with replacements, or a note to go with it, is worth
        // reading to the end.
        status_.show_message((decoding ? tr("Reopened: ") : tr("Opened: ")) + file_name(path) + about + note,
                             garbled(r.form) || r.form.replaced > 0 || !note.isEmpty() ? StatusKind::Warning
                                                                                        : StatusKind::Info);
      });
}

// ---------------------------------------------------------------- save

bool FileActions::save() {
  if (tasks_.busy()) return false;
  // Without a current file there is no path to write to, so Save turns into Save As.
  if (!in_.path()) return save_as();
  // The path and the form come from the input document, but the text written is the output's.
  return start_write(*in_.path(), in_.save_form(), false);
}

bool FileActions::save_as() {
  if (tasks_.busy()) return false;
  const std::optional<QString> path =
      dialogs_.save_filename(window_, tr("Save Text File"), save_filters(), QStringLiteral(".txt"));
  // A dismissed dialog counts as not saved, and ask_before_closing then keeps the window open.
  if (!path || path->isEmpty()) return false;
  file_utils::WriteForm form;
  // The question comes up only if keeping the file's own form would write other bytes than the
  // default form does. Otherwise both answers would give the same file.
  if (in_.opened_form() && !same_bytes(file_utils::keep_form(*in_.opened_form()), form)) {
    // The default writes what every program reads; the file's own form
    // gives back what it was.
    const QString kept = told(file_utils::keep_form(*in_.opened_form()));
    const QString plain = told(form);
    const std::optional<int> choice = dialogs_.ask(
        window_, tr("Save As"),
        tr("%1 was opened as %2. Save %3 as %4, or keep %2?")
            .arg(file_name(in_.path().value_or(*path)), kept, file_name(*path), plain),
        {tr("Save as &%1").arg(plain), tr("&Keep %1").arg(kept), tr("&Cancel")}, 0);
    // Without an answer, or with Cancel, nothing is written. Answer 0 passes both tests and leaves
    // the default form in place.
    if (!choice || *choice == 2) return false;
    if (*choice == 1) form = file_utils::keep_form(*in_.opened_form());
  }
  // The last argument makes the finishing function take over the new path and form once the write
  // has succeeded.
  return start_write(*path, form, true);
}

// Serves the messages only: start_write hands the writer the form without this change and uses the
// result to tell what the file holds.
file_utils::WriteForm FileActions::as_written(file_utils::WriteForm form, const TextStore& text) {
  // A UTF-8 text that starts with U+FEFF is written with its mark.
  if (form.encoding == file_utils::FileEncoding::Utf8 && text.size() >= 3 && text.text(0, 3) == "\xEF\xBB\xBF")
    form.bom = true;
  return form;
}

// Asks about one danger after another and stops at the first refusal. The questions before the
// test for an existing file concern the text itself and apply to a new file too; those after it
// concern contents that would be replaced.
bool FileActions::confirm_write(const QString& path, const file_utils::WriteForm& form) {
  const QString name = file_name(path);
  // True only for the first button, so Cancel and a missing answer both stop the write.
  const auto ask = [&](const QString& message) {
    return dialogs_.ask(window_, tr("Save"), message,
                        {tr("&Write Anyway"), tr("&Cancel")}, 1) == 0;
  };
  // Tells what the output box was made from. It may be absent, for instance after clear(), and
  // then neither of the two questions about it is asked.
  const std::optional<TextDocument::Origin>& origin = out_.origin();
  if (origin && origin->failed &&
      !ask(tr("The output box holds the message of an operation that failed. Write it into %1?").arg(name)))
    return false;
  // A file whose UTF-8 broke was read as Latin-1: in UTF-8 its characters
  // would be written as they now show, two or more for each.
  if (in_.opened_form() && garbled(*in_.opened_form()) && form.encoding == file_utils::FileEncoding::Utf8 &&
      !ask(tr("%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep "
                          "the file's own form.)")
               .arg(to_qstring(*file_utils::describe_not_utf8(*in_.opened_form())), name)))
    return false;
  // Bad bytes read as U+FFFD are gone from the text: writing it over the
  // file they came from loses them for good.
  const bool over_opened = in_.path() == QFileInfo(path).absoluteFilePath();
  // Asked just for the file the text was read from: written to another path, the original with its
  // bad bytes stays. Both sides of the comparison are absolute, and an input without a path
  // matches no file.
  if (over_opened && in_.opened_form() && in_.opened_form()->replaced > 0 &&
      !ask(tr("%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: "
              "the original bytes are lost. Write %1 anyway?")
               .arg(name)
               .arg(in_.opened_form()->replaced)))
    return false;
  // A new file has nothing to lose, so the remaining questions are skipped.
  if (!QFileInfo::exists(path)) return true;
  // A mode without write permission stops neither root nor a rename in
  // one's own folder, yet it says the file is to stay as it is.
  if (file_utils::is_read_only(file_system_path(path)) &&
      !ask(tr("%1 is read-only. Replace its contents anyway? It stays read-only.").arg(name)))
    return false;
  // Comes after the test for an existing file, so a blank output goes into a new file without a
  // question.
  if (is_blank_text(out_.store()) &&
      !ask(tr("The output box is empty. Replace the contents of %1 with it?").arg(name)))
    return false;
  // The origin remembers the input's generation at the time the output was made. If it no longer
  // matches, the input has been replaced since, and the output may belong to another file than the
  // one about to be written.
  if (origin && origin->generation != in_.generation() &&
      !ask(tr("The output was made from the text the input box held before %1 was opened. "
                          "Write it into %1 anyway?")
               .arg(file_name(in_.path().value_or(path)))))
    return false;
  return true;
}

bool FileActions::start_write(const QString& path, const file_utils::WriteForm& form, bool save_as) {
  // The questions are asked before the task starts, so a refusal leaves no trace and returns
  // false.
  if (!confirm_write(path, form)) return false;
  // Worked out now, from the text handed to the writer, because the output box may hold something
  // else by the time the message is shown.
  const file_utils::WriteForm written_form = as_written(form, out_.store());
  write_in_background(path, out_.store(), form, [this, path, save_as, form, written_form] {
    // Has to come before set_path below. After it, the paths would be equal for every Save As, and
    // the count would be dropped even where the original file was not overwritten.
    if (in_.opened_form() && in_.opened_form()->replaced > 0 && in_.path() == QFileInfo(path).absoluteFilePath()) {
      // The file holds what the text shows now; the question was asked.
      file_utils::TextForm now = *in_.opened_form();
      // With the count at zero, confirm_write does not ask about the same bad bytes at the next
      // Save.
      now.replaced = 0;
      in_.set_opened_form(now);
    }
    // A plain Save already writes to the current path in the current form, so there is nothing to
    // take over.
    if (save_as) {
      const QString absolute = QFileInfo(path).absoluteFilePath();
      in_.set_path(absolute);
      in_.set_save_form(form);
      config_.add_recent_file(from_qstring(absolute));
    }
    // Filled only if the file now has other bytes than its opened form would give, so an unchanged
    // form adds nothing to the message.
    QString about;
    if (in_.opened_form() && !same_bytes(written_form, file_utils::keep_form(*in_.opened_form())))
      about = tr(" as %1; opened as %2").arg(told(written_form), told(file_utils::keep_form(*in_.opened_form())));
    status_.show_message(tr("Saved: ") + file_name(path) + about);
  });
  // The write has started, not ended. Whoever needs the outcome has to wait for written().
  return true;
}

// Shared by the saving of the output and of the input; `done` holds what differs between them and
// runs after a successful write only.
void FileActions::write_in_background(const QString& path, const TextStore& text, const file_utils::WriteForm& form,
                                      std::function<void()> done) {
  const std::string file = file_system_path(path);
  tasks_.start<file_utils::Result>(
      TaskController::Kind::Save, tr("Saving %1").arg(file_name(path)),
      [file, text, form](Job&) {
        // The work function holds its own copy of the store, and the text is made whole here
        // rather than before the task starts.
        const TextStore::Flat whole(text);
        return file_utils::write_text_file(file, whole.text(), form);
      },
      [this, done = std::move(done)](file_utils::Result written) {
        // `done` is skipped, so the path, the save form and the modified flag stay as they were,
        // and the text still counts as unsaved.
        if (!written.success) {
          dialogs_.show_error(window_, tr("Error"), external(written.text));
          emit this->written(false);
          return;
        }
        // The order matters: `done` settles the path and form first, so listeners to changed() see
        // the new state, and written(true) goes out last, when a listener that closes the window
        // finds everything in place.
        done();
        set_modified(false);
        emit this->written(true);
      });
}

bool FileActions::save_input() {
  if (tasks_.busy()) return false;
  const std::optional<QString> path =
      dialogs_.save_filename(window_, tr("Save Input Text"), save_filters(), QStringLiteral(".txt"));
  // ask_before_closing takes this as a text that was not saved and keeps the window open.
  if (!path || path->isEmpty()) return false;
  // The input goes to a file of its own: the current file stays the one
  // Save writes the output into.
  write_in_background(*path, in_.store(), {},
                      [this, path = *path] { status_.show_message(tr("Input saved: ") + file_name(path)); });
  return true;
}

FileActions::Closing FileActions::ask_before_closing() {
  // The input's flag alone decides; an output that was never saved does not hold up closing.
  if (!in_.is_modified()) return Closing::Close;
  const std::optional<QString>& file = in_.path();
  // With a current file, Save writes there without a dialog, so the sentence names it. Without
  // one, the user will be asked for a name, which the "…" on the button says as well.
  const QString output = file ? tr("Save Output writes the output box into %1; the edits of the input are not kept.")
                                    .arg(file_name(*file))
                              : tr("Save Output… writes the output box to a file you choose; the edits of the input "
                                   "are not kept.");
  const std::optional<int> choice = dialogs_.ask(
      window_, tr("Unsaved Changes"),
      // One line for each answer.
      tr("The input box holds edits that are not saved.") + QStringLiteral("\n\n") +
          tr("Save Input… writes the input to a file of its own.") + QLatin1Char('\n') + output + QLatin1Char('\n') +
          tr("Discard closes the window, and the edits are lost."),
      {tr("Save &Input…"), file ? tr("Save &Output") : tr("Save &Output…"), tr("&Discard"), tr("&Cancel")}, 0);
  // The buttons count from 0: Save Input, Save Output, Discard, Cancel. Cancel and a missing
  // answer match none of the tests and end at Stay.
  if (choice == 2) return Closing::Close;
  if (choice == 0 || choice == 1) {
    // Both functions return once the write has started. The window therefore must not close here
    // but on the written() signal, or a failed write would take the edits with it.
    if (choice == 0 ? save_input() : save()) return Closing::AfterWrite;
    // Reached when a file dialog was dismissed, a question of confirm_write was refused or a task
    // was running.
    status_.show_message(tr("Not closed: the changes are not saved"), StatusKind::Warning);
  }
  return Closing::Stay;
}

// ---------------------------------------------------------------- clear

void FileActions::clear() {
  if (tasks_.busy()) return;
  // The larger text decides, since the Undo limit holds for each box on its own.
  const std::size_t held = std::max(in_.store().size(), out_.store().size());
  if (held > TextDocument::kUndoLimit) {
    // A text this big is not kept for Undo: its memory goes back at once.
    // Return keeps the text.
    const std::optional<int> answer = dialogs_.ask(
        window_, tr("Clear Text"),
        tr("Clear %1 MB of text? A text this big can't be brought back with Undo.")
            .arg(static_cast<double>(held) / (1 << 20), 0, 'f', 1),
        {tr("C&lear"), tr("&Keep It")}, 1);
    // Keep It and a missing answer both leave the texts alone.
    if (answer != 0) return;
  }
  // Here the sum counts, unlike above: two texts of 10 MB give 20 MB, past the 16 MB of kBigText.
  // It is taken before start_over drops them.
  const bool big = in_.store().size() + out_.store().size() >= kBigText;
  // The empty file state takes the place of the one open_path filled in, so the cleared box is no
  // longer tied to that file.
  in_.start_over(TextStore(), in_.shown_selection(), {});
  out_.start_over(TextStore(), out_.shown_selection());
  if (big) release_free_memory();
  // An origin left behind would make confirm_write ask about an output that is gone.
  out_.set_origin(std::nullopt);
  status_.show_message(tr("Text cleared"));
}

// ---------------------------------------------------------------- shown

std::pair<QString, QString> FileActions::form_shown() const {
  // Without a file behind the input there is no form to tell, and both strings are empty.
  if (!in_.path() || !in_.opened_form()) return {};
  const QString opened = told(*in_.opened_form());
  const QString saved = told(in_.save_form());
  // Decides both strings: if Save gives back the file's own bytes, the label stays empty and the
  // tip alone explains it.
  const bool same = same_bytes(in_.save_form(), file_utils::keep_form(*in_.opened_form()));
  // What Save writes shows on the buttons beside this.
  QString text = same ? QString() : QStringLiteral("%1 →").arg(opened);
  QString tip = same ? tr("%1 is stored as %2, and Save keeps it so.").arg(file_name(*in_.path()), saved)
                     : tr("%1 was opened as %2; Save writes %3. Save As can keep the file's own form.")
                           .arg(file_name(*in_.path()), opened, saved);
  // The warnings go in front of the label, so they show even if it is otherwise empty, and they
  // add a line to the tip.
  if (garbled(*in_.opened_form())) {
    text = QStringLiteral("⚠ ") + text;
    tip += QLatin1Char('\n') + to_qstring(*file_utils::describe_not_utf8(*in_.opened_form()));
  }
  if (const std::uint64_t replaced = in_.opened_form()->replaced) {
    text = QStringLiteral("⚠ U+FFFD ") + text;
    tip += QLatin1Char('\n') + tr("%1 bad byte sequences were read as U+FFFD: Save can't give them back.").arg(replaced);
  }
  return {text, tip};
}

void FileActions::fill_recent_menu(QMenu* menu) {
  // The menu is built anew on each call, so files that have vanished or come back since the last
  // time are shown as they are now.
  menu->clear();
  // The stored value is not taken on trust: anything but an array counts as an empty list, and
  // entries that are not strings are passed over.
  const json::Value stored = config_.get_recent_files();
  std::vector<QString> paths;
  if (stored.is_array())
    for (const json::Value& v : stored.as_array())
      if (v.is_string()) paths.push_back(to_qstring(v.as_string()));
  if (paths.empty()) {
    menu->addAction(tr("No recent files"))->setEnabled(false);
    return;
  }
  for (const QString& path : paths) {
    if (QFileInfo::exists(path)) {
      // The entry shows the bare name, so the full path goes into the tips, where two files of the
      // same name can be told apart. The path is captured by value because the action outlives
      // this loop.
      QAction* open = menu->addAction(file_name(path), this, [this, path] { open_path(path); });
      open->setToolTip(path);
      open->setStatusTip(path);
      continue;
    }
    // A file that is gone says so; choosing it takes it off the list.
    QAction* gone =
        menu->addAction(tr("%1 (missing: remove from the list)").arg(file_name(path)), this, [this, path] {
          // The list is read again at the moment of choosing, since it may have changed after the
          // menu was filled. Entries that are not this path are kept, even those that are not
          // strings.
          json::Array kept;
          const json::Value now = config_.get_recent_files();
          if (now.is_array())
            for (const json::Value& v : now.as_array())
              if (!(v.is_string() && to_qstring(v.as_string()) == path)) kept.push_back(v);
          config_.set("recent_files", json::Value(std::move(kept)));
          status_.show_message(tr("Removed from the recent files: ") + file_name(path));
        });
    gone->setToolTip(path);
  }
}

// Offers each text that is not empty until it is saved or the user chooses Close. After a save the
// question comes again for the other box.
void FileActions::rescue(const QString& failure) {
  struct Box {
    const TextDocument* text;
    QString answer, title;
    bool saved = false;
  };
  std::vector<Box> boxes{{&in_, tr("Save &Input…"), tr("Save Input Text")},
                         {&out_, tr("Save &Output…"), tr("Save Output Text")}};
  while (true) {
    QStringList answers;
    // The pointers stay valid because `boxes` does not grow after it is built.
    std::vector<Box*> offered;
    for (Box& b : boxes) {
      if (b.saved || b.text->store().empty()) continue;
      answers << b.answer;
      offered.push_back(&b);
    }
    // Either both boxes were empty from the start or what they held is saved by now.
    if (offered.empty()) return;
    answers << tr("&Close");
    const std::optional<int> choice = dialogs_.ask(
        window_, tr("Error"),
        tr("An error occurred: %1\n\nGlyphwise Tools must close. Save your texts first?").arg(failure),
        answers, 0);
    // Close follows the offered boxes, so its position varies: 2 with both boxes offered, 1 with
    // one.
    if (!choice || *choice >= static_cast<int>(offered.size())) return;
    Box& b = *offered[static_cast<std::size_t>(*choice)];
    const std::optional<QString> path = dialogs_.save_filename(window_, b.title, save_filters(), QStringLiteral(".txt"));
    // A dismissed file dialog goes back to the question instead of giving up the text.
    if (!path || path->isEmpty()) continue;
    // Written directly, without the task controller, so the result is known before the next
    // question is put together.
    const file_utils::Result written =
        file_utils::write_text_file(QFile::encodeName(*path).toStdString(), b.text->store().text());
    if (written.success) {
      b.saved = true;
    } else {
      // `saved` stays false, so the next round offers the box again, and another place can be
      // chosen.
      dialogs_.show_error(window_, tr("Error"), to_qstring(to_external_utf8(written.text)));
    }
  }
}

QStringList local_files(const QMimeData* data) {
  // Links to anything but local files are passed over. The list is empty if nothing in the data
  // can be opened, and open_dropped does nothing with an empty list.
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

void FileActions::open_dropped(const QStringList& paths) {
  if (paths.isEmpty() || tasks_.busy()) return;
  // A file from outside makes may_replace_input ask about unsaved edits even if Undo could bring
  // them back. The note about further files also turns the status message into a warning.
  open_path(paths.front(), paths.size() > 1 ? tr(" (%1 more dropped; only the first is opened)")
                                                  .arg(paths.size() - 1)
                                            : QString(),
            std::nullopt, Arrival::FromOutside);
}

}  // namespace gw::app
