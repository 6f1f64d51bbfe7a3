/*
 * Puts an encoding button and a line-end button in the status bar, whose menus change the form
 * Save writes, along with a menu that reads the current file again in another encoding. A menu's
 * handler changes no button itself: it hands the choice to FileActions. Buttons, ticks and enabled
 * states are then redrawn from FileActions in follow_file, once at construction and again at each
 * changed signal. The static tables supply the menu rows, and their keys form the object names by
 * which follow_file finds the actions again.
 */
#include "app/workspace/file_forms.hpp"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <utility>

#include "app/panels/status_bar.hpp"
#include "app/shell/commands.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/workspace/file_actions.hpp"
#include "core/codec/encoding.hpp"

namespace gw::app {

namespace {

using file_utils::FileEncoding;
using file_utils::LineEnd;

// The encodings Save can write, each with or without a byte-order mark
// where it has one.
struct SavedEncoding {
  FileEncoding encoding;
  bool bom;
  // Ends the action's object name, as in "save_utf16le_bom", so no two rows may share a key.
  const char* key;
};
// The rows stand in menu order. A row with a mark for an encoding that has none would never be
// ticked, because follow_file drops the mark there before it compares.
constexpr SavedEncoding kSavedEncodings[] = {
    {FileEncoding::Utf8, false, "utf8"},          {FileEncoding::Utf8, true, "utf8_bom"},
    {FileEncoding::Utf16Le, true, "utf16le_bom"}, {FileEncoding::Utf16Le, false, "utf16le"},
    {FileEncoding::Utf16Be, true, "utf16be_bom"}, {FileEncoding::Utf16Be, false, "utf16be"},
    {FileEncoding::Latin1, false, "latin1"},      {FileEncoding::Windows1252, false, "windows1252"},
};

struct SavedLineEnd {
  LineEnd end;
  const char* key;
};
constexpr SavedLineEnd kSavedLineEnds[] = {{LineEnd::Lf, "lf"}, {LineEnd::CrLf, "crlf"}, {LineEnd::Cr, "cr"}};

QString encoding_text(FileEncoding encoding, bool bom) { return to_qstring(file_utils::encoding_with_bom(encoding, bom)); }

// The button doesn't take ownership of the menu, which needs a parent of its own. InstantPopup
// opens the menu at the first click, and the text-only style shows the form that follow_file
// writes on the button.
QToolButton* form_button(CommandId id, QMenu* menu, QWidget* parent) {
  auto* button = new QToolButton(parent);
  Commands::dress(button, id);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setMenu(menu);
  return button;
}

}  // namespace

// Built at each call, so tr() uses the translation installed at that moment.
std::vector<FileForms::Reading> FileForms::readings() {
  return {
      {{FileEncoding::Utf8, false}, QStringLiteral("utf8"), QStringLiteral("UTF-8")},
      {{FileEncoding::Utf8, true}, QStringLiteral("utf8_replacing"), tr("UTF-8, bad bytes shown as U+FFFD")},
      {{FileEncoding::Latin1, false}, QStringLiteral("latin1"), encoding_text(FileEncoding::Latin1, false)},
      {{FileEncoding::Windows1252, false}, QStringLiteral("windows1252"), encoding_text(FileEncoding::Windows1252, false)},
      {{FileEncoding::Utf16Le, false}, QStringLiteral("utf16le"), encoding_text(FileEncoding::Utf16Le, false)},
      {{FileEncoding::Utf16Be, false}, QStringLiteral("utf16be"), encoding_text(FileEncoding::Utf16Be, false)},
  };
}

// The order matters: form_button needs its menu made, and follow_file uses both buttons and all
// three menus, so it can't be connected or called before they are set.
FileForms::FileForms(FileActions& files, Commands& commands, StatusBar& status, QWidget* window)
    : QObject(window), files_(files), commands_(commands), window_(window) {
  auto* controls = new QWidget(&status);
  auto* row = new QHBoxLayout(controls);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  encoding_menu_ = new QMenu(controls);
  encoding_menu_->setObjectName(QStringLiteral("save_encoding_menu"));
  line_end_menu_ = new QMenu(controls);
  line_end_menu_->setObjectName(QStringLiteral("line_end_menu"));
  reopen_menu_ = new QMenu(controls);
  reopen_menu_->setObjectName(QStringLiteral("reopen_menu"));
  encoding_btn_ = form_button(CommandId::SaveEncoding, encoding_menu_, controls);
  line_end_btn_ = form_button(CommandId::LineEnds, line_end_menu_, controls);
  row->addWidget(encoding_btn_);
  row->addWidget(line_end_btn_);
  status.add_form_controls(controls);
  fill_menus();

  // The reopen menu has no button of its own, so its command opens it at the encoding button.
  commands_.bind(CommandId::ReopenWithEncoding, [this] { pop_up(reopen_menu_, encoding_btn_); });
  commands_.bind(CommandId::SaveEncoding, [this] { pop_up(encoding_menu_, encoding_btn_); });
  commands_.bind(CommandId::LineEnds, [this] { pop_up(line_end_menu_, line_end_btn_); });
  connect(&files_, &FileActions::changed, this, &FileForms::follow_file);
  // The signal only tells of later changes; this first call sets the buttons for the state at the
  // start.
  follow_file();
}

void FileForms::fill_menus() {
  reopen_menu_->setTitle(spoken_name(command(CommandId::ReopenWithEncoding)));
  for (const Reading& r : readings()) {
    // The decoding is copied into the handler, since the list that r refers into is gone once the
    // loop ends.
    QAction* a = reopen_menu_->addAction(r.text, this, [this, d = r.decoding] { files_.reopen(d); });
    a->setObjectName(QStringLiteral("reopen_") + r.key);
  }

  encoding_menu_->addSection(spoken_name(command(CommandId::SaveEncoding)));
  // The group is exclusive by default, so ticking one encoding unticks the one before.
  auto* encodings = new QActionGroup(encoding_menu_);
  for (const SavedEncoding& e : kSavedEncodings) {
    QAction* a = encoding_menu_->addAction(encoding_text(e.encoding, e.bom), this, [this, e] {
      // The form is fetched at the click and only its encoding and mark are replaced, so the line
      // end stays: a CRLF file switched to UTF-16 LE is still saved with CRLF.
      file_utils::WriteForm form = files_.save_form();
      form.encoding = e.encoding;
      form.bom = e.bom;
      files_.set_save_form(form);
    });
    a->setObjectName(QStringLiteral("save_") + QLatin1String(e.key));
    a->setCheckable(true);
    encodings->addAction(a);
  }
  encoding_menu_->addSeparator();
  // addMenu leaves the ownership with controls; the same menu serves here as a submenu and on its
  // own through its command.
  encoding_menu_->addMenu(reopen_menu_);

  auto* ends = new QActionGroup(line_end_menu_);
  for (const SavedLineEnd& e : kSavedLineEnds) {
    QAction* a = line_end_menu_->addAction(to_qstring(file_utils::line_end_name(e.end)), this, [this, e] {
      // The counterpart of the encoding handler: the encoding and the mark stay as they are.
      file_utils::WriteForm form = files_.save_form();
      form.line_end = e.end;
      files_.set_save_form(form);
    });
    a->setObjectName(QStringLiteral("line_end_") + QLatin1String(e.key));
    a->setCheckable(true);
    ends->addAction(a);
  }
}

void FileForms::follow_file() {
  // The form belongs to the current file: without one, Save asks for a
  // file and a form with Save As.
  const bool file = files_.current_file().has_value();
  encoding_btn_->setVisible(file);
  line_end_btn_->setVisible(file);
  for (CommandId id : {CommandId::ReopenWithEncoding, CommandId::SaveEncoding, CommandId::LineEnds})
    commands_.set_enabled(id, file);
  for (QAction* a : reopen_menu_->actions()) a->setEnabled(file);
  const file_utils::WriteForm& form = files_.save_form();
  // A mark set on an encoding that has none counts as absent. Otherwise Latin-1 with the mark set
  // would match no row, and nothing would be ticked.
  const bool bom = form.bom && codec::has_bom(form.encoding);
  encoding_btn_->setText(encoding_text(form.encoding, bom));
  line_end_btn_->setText(to_qstring(file_utils::line_end_name(form.line_end)));
  // A screen reader says what the button does and what it shows.
  for (auto [button, id] : {std::pair{encoding_btn_, CommandId::SaveEncoding}, std::pair{line_end_btn_, CommandId::LineEnds}})
    button->setAccessibleName(spoken_name(command(id)) + QStringLiteral(", ") + button->text());
  // setChecked doesn't emit triggered, which the handlers listen to, so ticking a row here doesn't
  // call set_save_form again.
  for (const SavedEncoding& e : kSavedEncodings)
    if (QAction* a = encoding_menu_->findChild<QAction*>(QStringLiteral("save_") + QLatin1String(e.key)))
      a->setChecked(e.encoding == form.encoding && e.bom == bom);
  for (const SavedLineEnd& e : kSavedLineEnds)
    if (QAction* a = line_end_menu_->findChild<QAction*>(QStringLiteral("line_end_") + QLatin1String(e.key)))
      a->setChecked(e.end == form.line_end);
}

void FileForms::pop_up(QMenu* menu, QToolButton* at) {
  // The menus act on the current file, so without one a command that still gets here opens
  // nothing.
  if (!files_.current_file()) return;
  // Above the button, which stands at the window's foot.
  const QPoint corner = at->isVisible() ? at->mapToGlobal(QPoint(0, 0)) : window_->mapToGlobal(window_->rect().center());
  // popup takes the menu's top left corner, so it is raised by the menu's height: with the
  // button's top at y 900 and a menu 200 high, it opens at 700 and ends at the button.
  menu->popup(corner - QPoint(0, menu->sizeHint().height()));
}

}  // namespace gw::app
