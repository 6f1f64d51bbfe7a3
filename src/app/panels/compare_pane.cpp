/*
 * Keeps the choice of what the input is compared with (the output, a pasted text or a file's text)
 * and shows it in the header, the menu ticks and the view. A menu command leads to one of the
 * compare_with functions, which sets the choice and then calls show_against() to refresh the
 * display and emit against_changed. The file choice first reads the file as a task and switches
 * only once the text is there. other(), ready() and waiting_text() answer from that same state, so
 * they are current by the time the signal goes out.
 */
#include "app/panels/compare_pane.hpp"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/panels/diff_view.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/dialogs.hpp"
#include "app/widgets/text_box.hpp"
#include "app/workspace/file_actions.hpp"
#include "app/workspace/task_controller.hpp"

namespace gw::app {

namespace {

// The most of a file's name the header shows, in UTF-16 units.
constexpr qsizetype kShownName = 32;

constexpr CommandId kChoices[] = {CommandId::CompareOutput, CommandId::ComparePasted, CommandId::CompareFile};

}  // namespace

// The closing show_against() sets the first names and ticks. Its signal reaches no outside
// listener, since none can have connected yet.
ComparePane::ComparePane(Commands& commands, Dialogs& dialogs, TaskController& tasks, QWidget* parent)
    : QWidget(parent),
      commands_(commands),
      dialogs_(dialogs),
      tasks_(tasks),
      header_(new QLabel(this)),
      pasted_(new TextBox(this)),
      view_(new DiffView(this)) {
  commands_.bind(CommandId::CompareWith, [this] { open_chooser(); });
  commands_.bind(CommandId::CompareOutput, [this] { compare_with_output(); });
  // The focus moves only after compare_with_pasted() has made the box visible. Calling that
  // function directly leaves the focus where it was.
  commands_.bind(CommandId::ComparePasted, [this] {
    compare_with_pasted();
    pasted_->setFocus(Qt::ShortcutFocusReason);
  });
  commands_.bind(CommandId::CompareFile, [this] { choose_file(); });
  header_->setObjectName(QStringLiteral("compare_header"));
  header_->hide();
  pasted_->setObjectName(QStringLiteral("compare_text"));
  pasted_->setAccessibleName(tr("Text to compare with"));
  pasted_->setAccessibleDescription(tr("Paste or type the second text here; the changes from the input to it show below."));
  pasted_->setToolTip(tr("The second text: paste or type it here. The changes from the input to it show below."));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // With the box shown, a height of 306 splits into about 100 for it, 6 of spacing and 200 for the
  // view. With it hidden, the view takes everything.
  column->addWidget(pasted_, 1);
  column->addWidget(view_, 2);
  // The label's mnemonic and a click on the page land in the view.
  setFocusProxy(view_);
  show_against();
}

// Until this has run chooser_ is null, which open_chooser() allows for. The ticks are set again
// here because the actions become checkable only in this loop.
QPushButton* ComparePane::make_chooser(QWidget* parent) {
  chooser_ = new QPushButton(parent);
  Commands::dress(chooser_, CommandId::CompareWith);
  chooser_->setCursor(Qt::PointingHandCursor);
  auto* menu = new QMenu(chooser_);
  menu->setObjectName(QStringLiteral("compare_menu"));
  for (CommandId id : kChoices)
    if (QAction* a = commands_.action(id)) {
      // The one compared with is ticked.
      a->setCheckable(true);
      menu->addAction(a);
    }
  chooser_->setMenu(menu);
  tick_choice();
  return chooser_;
}

void ComparePane::open_chooser() {
  if (chooser_ != nullptr && chooser_->isVisible()) chooser_->showMenu();
}

void ComparePane::choose_file() {
  // Choosing it ticked it; it is not compared with before it is read.
  tick_choice();
  // Asked before the dialog opens, so that nobody picks a file while other work runs.
  if (tasks_.busy()) return;
  const std::optional<QString> path = dialogs_.open_filename(window(), tr("Compare With a File"), open_filters());
  if (!path || path->isEmpty()) return;
  // The reading function has its own copy of the path and touches no member; the pane changes only
  // in the second function. After a failed read the earlier comparison stays as it was.
  tasks_.start<TextRead>(
      TaskController::Kind::Compare, tr("Reading %1").arg(QFileInfo(*path).fileName()),
      [path = *path](Job&) { return read_text(path); },
      [this, path = *path](TextRead read) {
        if (read.error) {
          dialogs_.show_error(window(), tr("Error"), *read.error);
          return;
        }
        compare_with_file(path, std::move(read.text));
      });
}

TextStore ComparePane::other(const TextStore& output) const {
  switch (against_) {
    case Against::Output: break;
    case Against::Pasted: return pasted_->store();
    case Against::File: return file_text_;
  }
  return output;
}

// A name of 40 units comes out as its first 16, the ellipsis and its last 16, so the extension
// normally survives. One of 32 or fewer stays whole.
QString ComparePane::header_text() const {
  switch (against_) {
    case Against::Output: break;
    case Against::Pasted: return tr("Input ⇄ Pasted text");
    case Against::File: {
      // A long name loses its middle: the header shares its line with the
      // output box's label. The view's name has it whole.
      const QString name = file_name_.size() > kShownName
                               ? file_name_.left(kShownName / 2) + QStringLiteral("…") + file_name_.right(kShownName / 2)
                               : file_name_;
      return tr("Input ⇄ %1").arg(name);
    }
  }
  return tr("Input ⇄ Output");
}

// Only an empty paste box means there is nothing to compare yet; an empty output or file still
// counts as a text.
bool ComparePane::ready() const { return against_ != Against::Pasted || !pasted_->is_empty(); }

QString ComparePane::waiting_text() const {
  switch (against_) {
    case Against::Output: break;
    case Against::Pasted:
      if (!ready()) return tr("Paste or type the second text above; the changes from the input to it show here.");
      return tr("Comparing the input with the pasted text…");
    case Against::File: return tr("Comparing the input with %1…").arg(file_name_);
  }
  return tr("Comparing the input with the output…");
}

void ComparePane::compare_with_output() {
  against_ = Against::Output;
  // The file's text is not kept once it is not compared with.
  file_text_ = TextStore();
  show_against();
}

// The box keeps its text when another choice is made, so coming back here finds it again.
void ComparePane::compare_with_pasted() {
  against_ = Against::Pasted;
  file_text_ = TextStore();
  show_against();
}

void ComparePane::compare_with_file(const QString& path, TextStore text) {
  against_ = Against::File;
  file_name_ = QFileInfo(path).fileName();
  file_text_ = std::move(text);
  show_against();
}

// Qt toggles a checkable action when it is chosen, so picking the ticked one again would untick
// it. Setting all three from against_ undoes that, also after a cancelled file dialog.
void ComparePane::tick_choice() {
  const CommandId shown = against_ == Against::Output ? CommandId::CompareOutput
                          : against_ == Against::Pasted ? CommandId::ComparePasted
                                                        : CommandId::CompareFile;
  for (CommandId id : kChoices)
    if (QAction* a = commands_.action(id)) a->setChecked(id == shown);
}

void ComparePane::show_against() {
  header_->setText(header_text());
  pasted_->setVisible(against_ == Against::Pasted);
  switch (against_) {
    case Against::Output: view_->setAccessibleName(tr("Changes from the input to the output")); break;
    case Against::Pasted: view_->setAccessibleName(tr("Changes from the input to the pasted text")); break;
    case Against::File: view_->setAccessibleName(tr("Changes from the input to %1").arg(file_name_)); break;
  }
  header_->setToolTip(view_->accessibleName());
  // Both values go into one arg() call, so a "%2" within a file name is not taken for the key's
  // place. The Diff command must have at least one key, as front() needs one.
  view_->setToolTip(tr("%1. F8 and Shift+F8 go from change to change; %2 shows the output again.")
                        .arg(view_->accessibleName(),
                             command(CommandId::Diff).keys.front().toString(QKeySequence::NativeText)));
  tick_choice();
  // What is shown is of the comparison before: it goes until the new one
  // is made.
  view_->show_waiting(QString());
  // Comes last: a listener may fill the view at once, and emptying the view afterwards would wipe
  // that result.
  emit against_changed();
}

}  // namespace gw::app
