/*
 * Lays out the input and output boxes with the run controls between them, and keeps a diff that
 * can stand in for the output box. Which page is on top in the output stack is the record of
 * whether the diff is shown. While it is, an edit restarts a pause timer, whose timeout starts a
 * comparison on a task controller of the diff's own; the result becomes the diff view's model.
 * Flags carried between these callbacks decide whether a comparison takes over the status bar and
 * the Process button, and whether its summary is announced.
 */
#include "app/panels/text_area.hpp"

#include <QFontMetrics>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/panels/compare_pane.hpp"
#include "app/panels/diff_view.hpp"
#include "app/panels/status_bar.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/commands.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/widgets/toolbar.hpp"
#include "app/widgets/widgets.hpp"
#include "app/workspace/background.hpp"
#include "app/workspace/live_preview.hpp"
#include "app/workspace/task_controller.hpp"
#include "core/files/config_manager.hpp"
#include "core/formats/diff.hpp"
#include "core/formats/json.hpp"
#include "core/text/text.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

namespace {

// Falls back setting by setting: a family that is not a string leaves Consolas, and a size that is
// not a positive integer leaves 12 pixels. The cap is applied before the cast to int, so a huge
// 64-bit number can't wrap: 1000 gives 400, and so does anything larger.
QFont box_font(const ConfigManager& config) {
  const json::Value family = config.get("font_family");
  const json::Value size = config.get("font_size");
  QString name = QStringLiteral("Consolas");
  if (family.is_string()) name = to_qstring(family.as_string());
  int pixels = 12;
  if (auto n = size.as_int64(); n && *n > 0) pixels = static_cast<int>(std::min<std::int64_t>(*n, 400));
  QFont f(monospace_family_or_fallback(name));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(pixels);
  return f;
}

// Looks at the store piece by piece, so a big text is not joined into one string just for this
// test. After the first piece that is not blank the remaining ones are visited but no longer
// examined.
bool is_blank_text(const TextStore& store) {
  bool blank = true;
  store.visit(0, store.size(), [&](std::string_view piece) {
    if (blank && !gw::is_blank(piece)) blank = false;
  });
  return blank;
}

}  // namespace

TextArea::TextArea(Commands& commands, Dialogs& dialogs, const ConfigManager& config, TaskController& tasks,
                   StatusBar& status, TextBox& input, TextBox& output, QWidget* parent)
    : QFrame(parent),
      commands_(commands),
      tasks_(tasks),
      status_(status),
      input_(&input),
      output_(&output),
      compares_(new TaskController(this)) {
  // The handlers read members such as live_switch_ and diff_view_ when a command runs, not when it
  // is bound. Those are still null here, so no bound command may run before the constructor is
  // through.
  bind_commands();
  setObjectName(QStringLiteral("text_frame"));
  // The window's own font, as the rest of the window is drawn in.
  const QFont base = window()->font();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // Columns 0 and 2 share the spare width equally and row 1 takes the spare height; the Process
  // column between the boxes keeps to the width it needs.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(1, 1);

  const QFont heading = pixel_font(base, 16, true);
  const QFont boxes = box_font(config);
  // Room for eight lines at least, whatever the window's height.
  const int eight_lines = 8 * QFontMetrics(boxes).lineSpacing() + 8;
  // Builds one labelled box. `text` is the box that gets the label, font and spoken name, while
  // `placed` is the widget that goes into the grid: the same one for the input, the stack around
  // it for the output. The output's call reads compare_pane_, so the pane has to exist by then.
  const auto box = [&](TextBox* text, QWidget* placed, CommandId label_id, const char* name, const QString& spoken_name,
                       int col) {
    const Command& c = command(label_id);
    auto* label = new QLabel(c.text, this);
    label->setObjectName(c.object_name);
    label->setFont(heading);
    label->setBuddy(text);
    grid->addWidget(with_margins(label, 10, 10, 10, 5, Qt::AlignLeft), 0, col);
    // Shares the grid cell with the label: the label keeps to the left and the compare header to
    // the right.
    if (text == output_) grid->addWidget(with_margins(compare_pane_->header(), 10, 10, 10, 5, Qt::AlignRight | Qt::AlignBottom), 0, col);
    if (text == output_) output_label_ = label;
    // The output box is not given this parent, since adding it to the stack further down makes it
    // the stack's child.
    if (placed == text) text->setParent(this);
    text->setObjectName(QLatin1String(name));
    text->setAccessibleName(spoken_name);
    text->setAccessibleDescription(c.tip + tr(". Tab leaves the box; Ctrl+Tab types a tab."));
    text->setToolTip(tr("%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.")
                         .arg(c.tip, mnemonic_of(c.text)));
    text->setFont(boxes);
    // The frame is drawn inside the widget's height, so its top and bottom edges are added to keep
    // the eight lines free.
    text->setMinimumHeight(eight_lines + 2 * text->frameWidth());
    grid->addWidget(with_margins(placed, 10, 10, 10, 10), 1, col);
  };
  box(input_, input_, CommandId::InputBox, "input_text", tr("Input text"), 0);
  // The diff view takes the output box's place while it is shown; the
  // output itself stays as it is, for Save and Copy.
  output_stack_ = new QStackedWidget(this);
  output_stack_->setObjectName(QStringLiteral("output_stack"));
  compare_pane_ = new ComparePane(commands, dialogs, tasks, output_stack_);
  compare_pane_->pasted_box()->setFont(boxes);
  // With the diff hidden, set_diff_shown starts the comparison itself, so compare_texts is called
  // directly only when the diff is already up. Either way the flag is set first, so that the new
  // choice's summary reaches the status bar.
  connect(compare_pane_, &ComparePane::against_changed, this, [this] {
    announce_diff_ = true;
    if (diff_shown()) {
      compare_texts();
    } else {
      set_diff_shown(true);
    }
  });
  diff_view_ = compare_pane_->view();
  diff_view_->setObjectName(QStringLiteral("diff_view"));
  diff_view_->setFont(boxes);
  // The view and the box for pasted text may each shrink to three lines, because they share the
  // pane. The pane as a whole gets a minimum worked out like the output box's, so that switching
  // pages doesn't ask for a different height.
  diff_view_->setMinimumHeight(3 * QFontMetrics(boxes).lineSpacing());
  compare_pane_->pasted_box()->setMinimumHeight(3 * QFontMetrics(boxes).lineSpacing());
  compare_pane_->setMinimumHeight(eight_lines + 2 * diff_view_->frameWidth());
  box(output_, output_stack_, CommandId::OutputBox, "output_text", tr("Output text"), 2);
  // A stack shows the first page added to it, so the output goes in before the compare pane and
  // the diff starts hidden.
  output_stack_->addWidget(output_);
  output_stack_->addWidget(compare_pane_);

  process_btn_ = commands_.make_button(CommandId::Process, this);
  // The font is set before the button is measured below, as its size hint depends on it.
  process_btn_->setFont(with_color_icons(pixel_font(base, 12, true), true));
  process_btn_->setFixedHeight(60);
  // Wide enough for Cancel too, which it shows while work runs.
  Commands::dress(process_btn_, CommandId::Cancel);
  const int cancel_width = process_btn_->sizeHint().width();
  Commands::dress(process_btn_, CommandId::Process);
  fix_width(process_btn_, std::max(80, cancel_width));
  // One button for both: Process, and Cancel while work runs.
  disconnect(process_btn_, &QPushButton::clicked, nullptr, nullptr);
  // With the earlier clicked connections dropped, a click only emits process_clicked; the receiver
  // has to tell Process from Cancel.
  connect(process_btn_, &QPushButton::clicked, this, &TextArea::process_clicked);
  // Under Process, the other ways to run: on the selection, the recipe.
  process_menu_btn_ = new QToolButton(this);
  Commands::dress(process_menu_btn_, CommandId::ProcessMenu);
  process_menu_btn_->setPopupMode(QToolButton::InstantPopup);
  // Takes the width that fix_width has just settled, so this has to stay after it.
  process_menu_btn_->setFixedSize(process_btn_->width(), 22);
  process_menu_btn_->setCursor(Qt::PointingHandCursor);
  process_menu_ = new QMenu(process_menu_btn_);
  process_menu_->setObjectName(QStringLiteral("process_menu"));
  for (CommandId id : {CommandId::Process, CommandId::ProcessSelection, CommandId::RunRecipe, CommandId::RunRecipeOnSelection})
    process_menu_->addAction(commands_.action(id));
  process_menu_btn_->setMenu(process_menu_);
  // The Live switch stands under Process.
  live_switch_ = new ToggleSwitch(command(CommandId::Live).text, this);
  Commands::dress(live_switch_, CommandId::Live);
  live_switch_->setText(command(CommandId::Live).text);
  const json::Value live = config.get(ConfigManager::kLivePreview);
  // A setting that is missing or not a boolean counts as off.
  live_switch_->setChecked(live.is_bool() && live.as_bool());
  auto* process_column = new QWidget(this);
  auto* process_layout = new QVBoxLayout(process_column);
  process_layout->setContentsMargins(10, 10, 10, 10);
  process_layout->setSpacing(10);
  process_layout->addStretch(1);
  process_layout->addWidget(process_btn_, 0, Qt::AlignHCenter);
  // A negative space takes back part of the layout's spacing of 10, so the menu button sits close
  // under Process and the two read as one control.
  process_layout->addSpacing(-8);
  process_layout->addWidget(process_menu_btn_, 0, Qt::AlignHCenter);
  process_layout->addWidget(live_switch_, 0, Qt::AlignHCenter);
  process_layout->addStretch(1);
  grid->addWidget(process_column, 1, 1);

  const QFont icon_font = with_color_icons(base);
  // Short of room (a narrow window with the recipe shown, longer words),
  // these drop their icons as the file buttons do.
  auto* output_buttons = new Toolbar(this);
  auto* output_row = new QHBoxLayout(output_buttons);
  output_row->setContentsMargins(10, 0, 10, 10);
  output_row->setSpacing(10);
  output_row->addStretch(1);
  for (auto [id, width] : {std::pair{CommandId::Diff, 80}, std::pair{CommandId::ToInput, 110},
                           std::pair{CommandId::CopyOutput, 120}}) {
    QPushButton* b = commands_.make_button(id, output_buttons);
    b->setFont(icon_font);
    output_buttons->fit(b, width);
    output_row->addWidget(b);
    // The chooser of what to compare with is made inside the loop so that it lands right after
    // Diff in the row, ahead of the other two buttons.
    if (id == CommandId::Diff) {
      diff_btn_ = b;
      QPushButton* chooser = compare_pane_->make_chooser(output_buttons);
      chooser->setFont(icon_font);
      output_buttons->fit(chooser, 110);
      output_row->addWidget(chooser);
    }
  }
  diff_btn_->setCheckable(true);
  // Right-aligned under the whole text area, so that their width is not the
  // output column's alone: the two boxes stay equal in a narrow window.
  grid->addWidget(output_buttons, 2, 0, 1, 3);
  // Comes last because it connects to the pasted-text box at once, and its handlers use the
  // Process button.
  follow_the_texts();
}


void TextArea::bind_commands() {
  commands_.bind(CommandId::CopyOutput, [this] { copy_output(); });
  commands_.bind(CommandId::Live, [this] { live_switch_->toggle(); });
  // Decides by what the stack shows, not by the button's checked state, which a click has already
  // flipped by the time the command runs.
  commands_.bind(CommandId::Diff, [this] { set_diff_shown(!diff_shown()); });
  // With the diff hidden this does nothing and says nothing; the message is for a visible diff
  // that has no further change.
  commands_.bind(CommandId::NextChange, [this] {
    if (diff_shown() && !diff_view_->next_change()) emit message(tr("No change after this one"));
  });
  commands_.bind(CommandId::PreviousChange, [this] {
    if (diff_shown() && !diff_view_->previous_change()) emit message(tr("No change before this one"));
  });
  // Matches the diff being hidden at the start; set_diff_shown switches both commands from then
  // on.
  commands_.set_enabled(CommandId::NextChange, false);
  commands_.set_enabled(CommandId::PreviousChange, false);
}

void TextArea::follow_the_texts() {
  // The diff follows the texts once they rest for a moment, as live
  // preview does, so that typing is not held up by comparisons.
  diff_pause_ = new QTimer(this);
  // Starting a running single-shot timer begins its interval again, so a burst of edits ends in
  // one comparison, a full pause after the last of them.
  diff_pause_->setSingleShot(true);
  diff_pause_->setInterval(LivePreview::kPauseMs);
  connect(diff_pause_, &QTimer::timeout, this, [this] { compare_texts(); });
  // A comparison that takes a while shows as work, with Cancel, unless
  // other work is showing; the many short ones that follow typing say
  // nothing.
  connect(compares_, &TaskController::progressed, this, [this] {
    // Other work owns the status bar and the Cancel button while it runs, so the comparison goes
    // on unseen.
    if (tasks_.busy()) return;
    compare_shown_ = true;
    Commands::dress(process_btn_, CommandId::Cancel);
    commands_.set_enabled(CommandId::Cancel, true);
    status_.show_work(compares_->label(), compares_->progress());
  });
  // Moves the flag on: compare_shown_ describes the running comparison, compare_took_status_ the
  // one that just ended, which the result handler in compare_texts reads. The button is not turned
  // back to Process here; comparison_unshown is the cue for that, and is held back while other
  // work is showing.
  connect(compares_, &TaskController::finished, this, [this] {
    compare_took_status_ = compare_shown_;
    compare_shown_ = false;
    if (compare_took_status_ && !tasks_.busy()) emit comparison_unshown();
  });
  for (TextBox* box : {input_, output_, compare_pane_->pasted_box()})
    connect(box, &TextBox::contents_changed, this, [this] {
      if (diff_shown()) diff_pause_->start();
    });
}

bool TextArea::diff_shown() const { return output_stack_->currentWidget() == compare_pane_; }

// The button and the two commands are brought into line before the early return, because a click
// toggles the checkable button by itself and it must agree with the stack even when the page
// doesn't change.
void TextArea::set_diff_shown(bool shown) {
  diff_btn_->setChecked(shown);
  commands_.set_enabled(CommandId::NextChange, shown);
  commands_.set_enabled(CommandId::PreviousChange, shown);
  if (shown == diff_shown()) return;
  compare_pane_->header()->setVisible(shown);
  // Read before the switch, since a page that gets hidden loses the focus. The new page takes it
  // over only if the old one had it, so showing the diff doesn't pull the user out of another box.
  const bool had_focus = output_stack_->currentWidget()->hasFocus();
  output_stack_->setCurrentWidget(shown ? static_cast<QWidget*>(compare_pane_) : output_);
  // Keeps the label's Alt key leading to whichever page is visible.
  output_label_->setBuddy(output_stack_->currentWidget());
  if (had_focus) output_stack_->currentWidget()->setFocus(Qt::OtherFocusReason);
  if (shown) {
    announce_diff_ = true;
    compare_texts();
  } else {
    // Stops the pending timer as well as the running comparison, so neither brings a result to a
    // hidden view.
    diff_pause_->stop();
    compares_->cancel();
    diff_view_->show_waiting(QString());
  }
}

void TextArea::compare_texts() {
  if (!diff_shown()) return;
  // A comparison still going is of older texts: its result is dropped.
  compares_->cancel();
  // Leaves announce_diff_ as it is, so the summary is still announced once there is a second text
  // to compare.
  if (!compare_pane_->ready()) {
    diff_view_->show_waiting(compare_pane_->waiting_text());
    return;
  }
  // Only a view without a model shows the waiting text; otherwise the previous diff stays up until
  // the new one replaces it, and the view doesn't flicker while the user types.
  if (diff_view_->model() == nullptr) diff_view_->show_waiting(compare_pane_->waiting_text());
  // The job works on these captured stores and not on the boxes, as widgets may be touched only
  // from the window's thread.
  const TextStore input = input_->store(), output = compare_pane_->other(output_->store());
  const auto new_side = compare_pane_->against() == ComparePane::Against::Output ? DiffModel::NewSide::Output
                                                                                 : DiffModel::NewSide::SecondText;
  compares_->start<std::shared_ptr<const DiffModel>>(
      TaskController::Kind::Compare, tr("Comparing"),
      [input, output, new_side](Job&) { return DiffModel::build(input, output, new_side); },
      [this](std::shared_ptr<const DiffModel> model) {
        // The summary goes to the status bar when the diff is first shown
        // and when the comparison took the status over; a comparison that
        // follows the texts says it above the view only.
        if (announce_diff_ || compare_took_status_) emit message(model->summary());
        // Cleared after one use: opening the diff announces its summary, and the quick comparison
        // after the next edit stays silent. The summary has to be read before the model is moved
        // into the view.
        announce_diff_ = false;
        diff_view_->set_model(std::move(model));
      });
}

void TextArea::copy_output() {
  const TextStore output = output_->store();
  if (is_blank_text(output)) {
    emit message(tr("No output to copy"));
    return;
  }
  // Shared by the direct and the background path, so the message comes only once the text has been
  // handed to the clipboard.
  const auto put = [this](const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    emit message(tr("Output copied to clipboard"));
  };
  // Below the limit the conversion is done on the spot; a text of exactly kBackgroundChars already
  // goes to the background, where the job holds its own store and flattens it there.
  if (output.size() < static_cast<std::size_t>(TextBox::kBackgroundChars)) {
    put(to_qstring(to_external_utf8(output.text())));
    return;
  }
  run_in_background(this, [output] { return to_qstring(to_external_utf8(TextStore::Flat(output).text())); }, put);
}

}  // namespace gw::app
