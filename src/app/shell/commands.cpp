/*
 * Builds the table of commands in the current language and makes the window's actions, buttons,
 * mnemonic letters and shortcut dialog from it. Lookups go by CommandId through command(), which
 * hands out references into one static table shared by the whole program. For a window, bind()
 * turns a row into an action with a handler, and make_button() then connects a button to that
 * action, so bind() has to come first. The shortcut list is made of plain text pairs taken from
 * the same rows, which the dialog lays out, measures and fits to the screen.
 */
#include "app/shell/commands.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "app/shell/about.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/widgets.hpp"

namespace gw::app {

namespace {

QKeySequence keys(const char* text) { return QKeySequence(QString::fromLatin1(text)); }

// Gives the free functions here a tr() that looks texts up under the context gw::app::Commands.
// Renaming the context would cut the texts off from their existing translations.
struct CommandText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::Commands)
};

// Process's arrow points from the input box to the output box: to the left
// where the window reads right to left and the input stands on the right.
QString from_input_to_output(QString text) {
  // Only the arrow character is exchanged; the line break, the mnemonic mark and the translated
  // word stay as they are. A translation that leaves the arrow out passes through unchanged.
  if (QGuiApplication::isRightToLeft()) text.replace(QChar(0x27A1), QChar(0x2B05));
  return text;
}

}  // namespace

// Built again when the window's language changes, in that language.
const std::vector<Command>& command_table() {
  // One table serves all callers, who get a reference to it. A rebuild assigns over the rows, so a
  // Command reference must not be kept across a change of language; ask command() again instead.
  static std::vector<Command> table;
  // No table has been built yet; the first call finds a different generation and fills the table.
  static int built_for = -1;
  if (built_for == language_generation()) return table;
  // The direction of Process's arrow is also read only during a rebuild, so the layout direction
  // has to be in place before the first lookup that follows a language change.
  built_for = language_generation();
  // The fields run in the order of Command: id, object name, text, name, tip, keys. The order of
  // the rows is the order of the shortcut list, and the first key of a row is the one its tooltip
  // shows. Process and Cancel share an object name because one button shows both in turn. A
  // standard key such as QKeySequence::Save becomes the platform's primary binding, and is empty
  // where the platform has none.
  table = {
      {CommandId::Process, QStringLiteral("process_btn"), from_input_to_output(CommandText::tr("➡️\n&Process")), QString(),
       CommandText::tr("Run the chosen operation on the input"), {keys("Ctrl+Return"), keys("Ctrl+Enter")}},
      {CommandId::ProcessSelection, QString(), CommandText::tr("Process selection"), QString(),
       CommandText::tr("Run the chosen operation on the selected text only; the rest of the input stays as it is"),
       {keys("Ctrl+Shift+Return"), keys("Ctrl+Shift+Enter")}},
      {CommandId::ProcessMenu, QStringLiteral("process_menu_btn"), QStringLiteral("▾"), CommandText::tr("More ways to process"),
       CommandText::tr("Process the selection only, or run the recipe"), {}},
      {CommandId::Cancel, QStringLiteral("process_btn"), CommandText::tr("⏹\nCancel"), QString(),
       CommandText::tr("Stop the running work"), {QKeySequence(Qt::Key_Escape)}},
      {CommandId::Live, QStringLiteral("live_switch"), CommandText::tr("Live"), CommandText::tr("Live preview"),
       CommandText::tr("Let the output follow the input as you type"), {keys("Ctrl+L")}},
      {CommandId::OpenFile, QStringLiteral("open_btn"), CommandText::tr("📁 &Open File"), QString(),
       CommandText::tr("Open a text file into the input box"), {QKeySequence::Open}},
      {CommandId::RecentFiles, QStringLiteral("recent_btn"), QStringLiteral("▾"), CommandText::tr("Recent files"),
       CommandText::tr("Open a recent file"), {}},
      {CommandId::FindOperation, QStringLiteral("find_btn"), CommandText::tr("🔎 Find"), CommandText::tr("Find an operation"),
       CommandText::tr("Find an operation by what it does"), {keys("Ctrl+K"), keys("Ctrl+Shift+P")}},
      {CommandId::ToInput, QStringLiteral("to_input_btn"), CommandText::tr("⤴️ To Input"), CommandText::tr("Output to input"),
       CommandText::tr("Move the output into the input box, to run another operation on it"), {keys("Ctrl+Shift+I")}},
      {CommandId::Save, QStringLiteral("save_btn"), CommandText::tr("💾 &Save"), QString(),
       CommandText::tr("Save the output to the current file"), {QKeySequence::Save}},
      {CommandId::SaveAs, QStringLiteral("save_as_btn"), CommandText::tr("💾 Save &As"), QString(),
       CommandText::tr("Save the output to a new file"), {keys("Ctrl+Shift+S")}},
      {CommandId::ReopenWithEncoding, QString(), QString(), CommandText::tr("Reopen with Encoding"),
       CommandText::tr("Read the current file again in the encoding you choose, in place of the input"),
       {keys("Ctrl+Shift+R")}},
      {CommandId::SaveEncoding, QStringLiteral("encoding_btn"), QString(), CommandText::tr("Save with Encoding"),
       CommandText::tr("Choose the encoding Save writes the current file in"), {keys("Ctrl+Shift+E")}},
      {CommandId::LineEnds, QStringLiteral("line_end_btn"), QString(), CommandText::tr("Line ends"),
       CommandText::tr("Choose the line ends Save writes: LF, CR LF or CR"), {keys("Ctrl+Shift+L")}},
      {CommandId::Clear, QStringLiteral("clear_btn"), CommandText::tr("🗑️ C&lear"), QString(),
       CommandText::tr("Empty both boxes and forget the current file"), {keys("Ctrl+Shift+Delete")}},
      {CommandId::CopyOutput, QStringLiteral("copy_btn"), CommandText::tr("📋 &Copy Output"), QString(),
       CommandText::tr("Copy the output to the clipboard"), {keys("Ctrl+Shift+C")}},
      {CommandId::Find, QString(), QString(), CommandText::tr("Find in the text"),
       CommandText::tr("Find a text or a pattern in the box you were in"), {QKeySequence::Find}},
      {CommandId::FindNext, QStringLiteral("find_next_btn"), CommandText::tr("Next"), CommandText::tr("Find next"),
       CommandText::tr("Go to the next match"), {QKeySequence(Qt::Key_F3)}},
      {CommandId::FindPrevious, QStringLiteral("find_previous_btn"), CommandText::tr("Previous"),
       CommandText::tr("Find previous"), CommandText::tr("Go to the previous match"), {keys("Shift+F3")}},
      {CommandId::Replace, QString(), QString(), CommandText::tr("Replace in the text"),
       CommandText::tr("Replace matches in the box you were in, one by one or all at once"), {keys("Ctrl+H")}},
      {CommandId::GoToLine, QString(), QString(), CommandText::tr("Go to line"),
       CommandText::tr("Go to a line, or line:column, of the box you were in"), {keys("Ctrl+G")}},
      {CommandId::Diff, QStringLiteral("diff_btn"), CommandText::tr("⇄ &Diff"), CommandText::tr("Diff"),
       CommandText::tr("Show the changes from the input to the output in place of the output, or the output again"),
       {keys("Ctrl+D")}},
      {CommandId::NextChange, QString(), QString(), CommandText::tr("Next change"),
       CommandText::tr("Go to the next change in the diff"), {QKeySequence(Qt::Key_F8)}},
      {CommandId::PreviousChange, QString(), QString(), CommandText::tr("Previous change"),
       CommandText::tr("Go to the previous change in the diff"), {keys("Shift+F8")}},
      {CommandId::CompareWith, QStringLiteral("compare_with_btn"), CommandText::tr("Compare &with…"), QString(),
       CommandText::tr("Choose what the diff compares the input with: the output, a pasted text or a file"),
       {keys("Ctrl+Shift+D")}},
      {CommandId::CompareOutput, QString(), QString(), CommandText::tr("Compare with the output"),
       CommandText::tr("Show the changes from the input to the output"), {}},
      {CommandId::ComparePasted, QString(), QString(), CommandText::tr("Compare with a pasted text"),
       CommandText::tr("Show a box for a second text, and the changes from the input to it"), {}},
      {CommandId::CompareFile, QString(), QString(), CommandText::tr("Compare with a file…"),
       CommandText::tr("Show the changes from the input to a text file"), {}},
      {CommandId::GoToError, QString(), QString(), CommandText::tr("Go to error"),
       CommandText::tr("Put the cursor on the spot the last error points at, in the input or in an option"),
       {keys("Ctrl+E")}},
      {CommandId::Category, QString(), QString(), CommandText::tr("Show a category"), CommandText::tr("Show a category, in sidebar order"), {}},
      {CommandId::OperationMenu, QStringLiteral("operation_menu"), QString(), CommandText::tr("Operation"),
       CommandText::tr("Go to the operation menu"), {keys("Alt+M")}},
      {CommandId::InputBox, QStringLiteral("input_label"), CommandText::tr("&Input Text"), QString(),
       CommandText::tr("The text to transform"), {}},
      {CommandId::OutputBox, QStringLiteral("output_label"), CommandText::tr("O&utput Text"), QString(),
       CommandText::tr("The result of the last operation"), {}},
      {CommandId::Recipe, QStringLiteral("recipe_btn"), CommandText::tr("🧾 Recipe"), CommandText::tr("Recipe"),
       CommandText::tr("Show or hide the recipe: steps run one after the other"), {keys("Ctrl+R")}},
      {CommandId::Shortcuts, QString(), QString(), CommandText::tr("Keyboard shortcuts"), CommandText::tr("This list"), {QKeySequence(Qt::Key_F1)}},
      {CommandId::Messages, QString(), QString(), CommandText::tr("Recent messages"),
       CommandText::tr("List the recent status messages, to read them again (also a click on the status)"),
       {keys("Ctrl+Shift+M")}},
      {CommandId::Quit, QString(), QString(), CommandText::tr("Close the window"), CommandText::tr("Close the window (asks about unsaved changes)"),
       {QKeySequence::Quit}},
      {CommandId::AddStep, QStringLiteral("add_step_btn"), CommandText::tr("Add step"), QString(),
       CommandText::tr("Add the operation shown, with its options"), {}},
      {CommandId::ReplaceStep, QStringLiteral("replace_step_btn"), CommandText::tr("Replace"), QString(),
       CommandText::tr("Put the operation shown, with its options, in place of the selected step"), {}},
      {CommandId::RemoveStep, QStringLiteral("remove_step_btn"), CommandText::tr("Remove"), QString(),
       CommandText::tr("Remove the selected step"), {}},
      {CommandId::StepUp, QStringLiteral("step_up_btn"), CommandText::tr("Up"), QString(),
       CommandText::tr("Move the selected step up"), {keys("Alt+Up")}},
      {CommandId::StepDown, QStringLiteral("step_down_btn"), CommandText::tr("Down"), QString(),
       CommandText::tr("Move the selected step down"), {keys("Alt+Down")}},
      {CommandId::RunRecipe, QStringLiteral("run_recipe_btn"), CommandText::tr("Run recipe"), QString(),
       CommandText::tr("Run the ticked steps on the input box; the result goes to the output box"), {}},
      {CommandId::RunRecipeOnSelection, QString(), CommandText::tr("Run recipe on the selection"), QString(),
       CommandText::tr("Run the ticked steps on the selected text only; the rest of the input stays as it is"), {}},
      {CommandId::RunToStep, QStringLiteral("run_to_step_btn"), CommandText::tr("Run to here"), QString(),
       CommandText::tr("Run the ticked steps up to the selected one, to see what they make"), {}},
      {CommandId::OpenRecipe, QStringLiteral("open_recipe_btn"), CommandText::tr("Open…"), QString(),
       CommandText::tr("Open a recipe file"), {}},
      {CommandId::SaveRecipe, QStringLiteral("save_recipe_btn"), CommandText::tr("Save…"), QString(),
       CommandText::tr("Save the recipe to a file"), {}},
  };
  return table;
}

// A linear search, and the result points into the shared table, so it is good only until the table
// is next rebuilt.
const Command& command(CommandId id) {
  for (const Command& c : command_table())
    if (c.id == id) return c;
  // A CommandId added without a row would end up here and take on the texts and keys of Process,
  // the first row, with no error. Add the row together with the id.
  return command_table().front();  // every id has its row
}

// An explicit name wins, as "Find an operation" does over the shorter button text "🔎 Find". Save
// has no name, so its button text is turned into a spoken one. The result names both the action
// and its button.
QString spoken_name(const Command& c) { return c.name.isEmpty() ? spoken(c.text) : c.name; }

// For 3 this gives Alt+3. The number has to be a single digit, since "Alt+10" names no one key;
// the shortcut list shows the range 1 to 9.
QKeySequence category_keys(int number) { return QKeySequence(QStringLiteral("Alt+%1").arg(number)); }

// Collects the letters in two passes: first the marked letters of the table's texts, then the
// single letters bound directly as Alt keys to the operation menu. A letter is added once, however
// many rows use it. The marks sit in translated texts, so the result can differ from one language
// to another.
QString window_mnemonics() {
  QString letters;
  for (const Command& c : command_table()) {
    const QChar letter = mnemonic_of(c.text);
    if (!letter.isNull() && !letters.contains(letter)) letters += letter;
  }
  // Alt+M goes to the operation menu.
  for (const QKeySequence& k : command(CommandId::OperationMenu).keys) {
    // The portable form spells the modifier "Alt+" on any platform and in any language, which the
    // test below relies on. Five characters mean the prefix and one letter: "Alt+M" passes and
    // gives M, while a key such as "Alt+Up" has six and would be left out.
    const QString text = k.toString(QKeySequence::PortableText);
    if (text.startsWith(QLatin1String("Alt+")) && text.size() == 5 && !letters.contains(text.back()))
      letters += text.back();
  }
  return letters;
}

// Walks the table in its order and makes one row for each command that has a key to show, then
// adds rows for keys that belong to no command. The first text of a pair is the keys in the
// platform's own notation, the second what they do.
std::vector<std::pair<QString, QString>> shortcut_list() {
  const auto native = [](const QKeySequence& k) { return k.toString(QKeySequence::NativeText); };
  std::vector<std::pair<QString, QString>> rows;
  for (const Command& c : command_table()) {
    QStringList shown;
    // The Category row holds no keys of its own, because they depend on the category's number.
    // Without this line its list would stay empty and the row would be dropped below.
    if (c.id == CommandId::Category) shown << native(category_keys(1)) + QStringLiteral(" … ") + native(category_keys(9));
    // A label's mnemonic moves the focus to what it names.
    if (c.id == CommandId::InputBox || c.id == CommandId::OutputBox) continue;
    // A standard key the platform binds to nothing (Quit on some) has no row.
    for (const QKeySequence& k : c.keys)
      if (!k.isEmpty()) shown << native(k);
    // Taking the front needs at least one key in the list. Both rows have fixed, non-empty keys,
    // so keep it that way if they are changed, as the test for an empty list comes only
    // afterwards.
    if (c.id == CommandId::Process || c.id == CommandId::ProcessSelection) shown = QStringList{shown.front()};  // Ctrl+Enter is the same key on most keyboards
    // Commands reached by a button or a menu alone, such as Add step, have nothing to show here.
    if (shown.isEmpty()) continue;
    QString what = c.tip;
    // Recent files has no key and so no row; the row of Open File mentions it instead.
    if (c.id == CommandId::OpenFile) what += CommandText::tr(" (the arrow beside it lists recent files)");
    rows.emplace_back(shown.join(QStringLiteral(" / ")), what);
  }
  // The two label rows skipped above come back as one row. Their letters are read from the
  // translated labels: "&Input Text" and "O&utput Text" give Alt+I / Alt+U, and another language
  // gives its own.
  const QChar in = mnemonic_of(command(CommandId::InputBox).text), out = mnemonic_of(command(CommandId::OutputBox).text);
  const auto alt = [](QChar letter) { return QKeySequence(QStringLiteral("Alt+") + letter); };
  const auto either = [&](const QKeySequence& a, const QKeySequence& b) {
    return native(a) + QStringLiteral(" / ") + native(b);
  };
  rows.emplace_back(either(alt(in), alt(out)), CommandText::tr("Go to the input box / the output box"));
  // This row and the ones after it are written by hand, not taken from the table. A change to how
  // these keys behave has to be repeated here.
  rows.emplace_back(either(QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
                    CommandText::tr("Next / previous control, also from a text box"));
  rows.emplace_back(native(QKeySequence(Qt::CTRL | Qt::Key_Tab)), CommandText::tr("Type a tab character in a text box"));
  rows.emplace_back(either(QKeySequence(QKeySequence::Undo), QKeySequence(QKeySequence::Redo)),
                    CommandText::tr("Undo / redo in a text box, also after Process, Open and Clear"));
  rows.emplace_back(CommandText::tr("Alt + underlined letter"), CommandText::tr("The button, box or option with that letter"));
  return rows;
}

// The window is the parent, so it deletes this object along with its other children and window_
// stays valid for as long as this object is in use.
Commands::Commands(QWidget* window) : QObject(window), window_(window) {}

// Bind an id once. A second call would replace the entry in the map but leave the earlier action
// on the window with the same keys, and Qt runs neither action when a shortcut is ambiguous. The
// texts and keys are those of the language current at the time of the call.
void Commands::bind(CommandId id, std::function<void()> handler) {
  const Command& c = command(id);
  auto* action = new QAction(spoken_name(c), window_);
  action->setShortcuts(c.keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setToolTip(c.tip);
  // With this object as the context, the connection ends when it is destroyed, so a handler is not
  // called after that. The handler must not be empty, since calling an empty std::function throws.
  connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  // An action's shortcuts work only once it belongs to a widget; the window shortcut context set
  // above then makes them work wherever the focus is in that window.
  window_->addAction(action);
  actions_[id] = action;
}

// Null for a command that was not bound. Looking it up with find leaves the map as it is.
QAction* Commands::action(CommandId id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

// Does nothing for an unbound command. Disabling the action also stops its keys, and its signal
// carries the new state to the buttons made for it.
void Commands::set_enabled(CommandId id, bool enabled) {
  if (QAction* a = action(id)) a->setEnabled(enabled);
}

// Without an earlier bind() for the id, the button gets its look but no connection, and binding
// later does not add one. The parent owns the button.
QPushButton* Commands::make_button(CommandId id, QWidget* parent) const {
  auto* button = new QPushButton(parent);
  dress(button, id);
  button->setCursor(Qt::PointingHandCursor);
  if (QAction* a = action(id)) {
    connect(button, &QPushButton::clicked, a, &QAction::trigger);
    // The button is the context here, so the connection goes away with it and the action may
    // outlive its buttons.
    connect(a, &QAction::changed, button, [button, a] { button->setEnabled(a->isEnabled()); });
  }
  return button;
}

// Changes only what the button shows and says. A click still triggers the action the button was
// made for, so the handler of Process also receives the clicks made while the button reads Cancel.
void Commands::dress(QAbstractButton* button, CommandId id) {
  const Command& c = command(id);
  button->setObjectName(c.object_name);
  button->setText(c.text);
  button->setAccessibleName(spoken_name(c));
  button->setAccessibleDescription(c.tip);
  // The test guards front(), which needs a non-empty list. Process shows its tip with Ctrl+Return,
  // and Add step its tip alone.
  button->setToolTip(c.keys.isEmpty() ? c.tip : with_shortcut(c.tip, c.keys.front()));
}

// Fills the table first, then measures it, and last sets the dialog's size from those measures, in
// that order. The parent may be null, in which case the primary screen sets the limits. The caller
// gets the dialog unshown and decides when to delete it.
QDialog* make_shortcut_list(QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("shortcut_list"));
  dialog->setWindowTitle(CommandText::tr("Keyboard shortcuts"));
  auto* layout = new QVBoxLayout(dialog);
  auto* about = new QLabel(about_text(), dialog);
  about->setObjectName(QStringLiteral("about_label"));
  about->setWordWrap(true);
  about->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(about);
  const std::vector<std::pair<QString, QString>> rows = shortcut_list();
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, dialog);
  table->setObjectName(QStringLiteral("shortcuts_table"));
  table->setAccessibleName(CommandText::tr("Keyboard shortcuts"));
  table->setHorizontalHeaderLabels({CommandText::tr("Keys"), CommandText::tr("Action")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A list read from top to bottom: what does not fit the width wraps.
  table->setWordWrap(true);
  table->setTextElideMode(Qt::ElideNone);
  // With no sideways scrolling, text beyond the right edge could not be reached, which is why the
  // column widths are limited further down.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // The table takes ownership of its items.
    table->setItem(r, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].first));
    table->setItem(r, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].second));
  }
  // Gives both columns the width their contents ask for; the calculation below starts from these
  // widths.
  table->resizeColumnsToContents();
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // Close has the reject role, so pressing it emits rejected rather than accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);

  // As wide as the longest row, as far as the screen allows; past that the
  // actions wrap rather than scroll sideways.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen->availableGeometry();
  const QMargins m = layout->contentsMargins();
  // The width around the columns: layout margins, table frame and a vertical scroll bar. The bar
  // is counted even when it is not needed, so that it takes no room from the text when the height
  // is cut.
  const int chrome = m.left() + m.right() + 2 * table->frameWidth() +
                     table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  const int keys_width = table->columnWidth(0);
  // What nine tenths of the screen leave for the actions. With 1920 pixels of room, 40 around the
  // columns and 200 for the keys, that is 1728 - 40 - 200 = 1488.
  const int widest = room.width() * 9 / 10 - chrome - keys_width;
  // A column that already fits keeps its width. On a narrow screen the limit can become tiny or
  // negative, so the actions get at least the width of the keys: with 400 pixels of room and the
  // same 40 and 200, the limit is 120 and the column gets 200.
  if (table->columnWidth(1) > widest) table->setColumnWidth(1, std::max(widest, keys_width));
  table->horizontalHeader()->setStretchLastSection(true);
  // Row heights follow the contents only after the column has its final limit, so that wrapped
  // lines count in the height added up below.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  const int width = chrome + keys_width + table->columnWidth(1);
  const int inner = width - m.left() - m.right();
  // The three widgets stand one above the other with two gaps between them. The About text wraps,
  // so its height has to be asked for at the width it will really have.
  int height = m.top() + m.bottom() + 2 * layout->spacing() + about->heightForWidth(inner) +
               buttons->sizeHint().height() + table->horizontalHeader()->sizeHint().height() +
               2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r) height += table->rowHeight(r);
  // A list taller than 85 hundredths of the screen scrolls inside the table: with 1000 pixels of
  // room the dialog stops at 850.
  dialog->resize(width, std::min(height, room.height() * 85 / 100));
  return dialog;
}

// Blocks until the dialog is closed. The pointer then deletes it at once, although it has a
// parent, so that repeated openings do not pile up hidden dialogs on the window.
void show_shortcut_list(QWidget* parent) {
  const std::unique_ptr<QDialog> dialog(make_shortcut_list(parent));
  dialog->exec();
}

}  // namespace gw::app
