/*
 * A panel inside the window that finds operations and commands by typed text. open() takes the
 * recent operations, empties the field and shows the panel; each change of the text then has
 * refill() build the list again. The field keeps the keyboard throughout, and eventFilter() turns
 * its arrow, Enter and Escape keys into moves, a choice or closing. A row carries either an
 * operation's name under UserRole or an index into commands_ under UserRole + 1, which is how
 * choose_current() knows whether to emit chosen() or trigger an action. Commands must therefore
 * not be replaced while rows are shown.
 */
#include "app/shell/command_palette.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shell/commands.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/qt_text.hpp"
#include "core/operations/search.hpp"

namespace gw::app {

namespace {
// An upper limit: open() makes the panel narrower in a small window.
constexpr int kWidth = 460;
constexpr int kRows = 10;
}  // namespace

CommandPalette::CommandPalette(QWidget* window) : QFrame(window) {
  setObjectName(QStringLiteral("command_palette"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("palette_field"));
  field_->setPlaceholderText(tr("Find an operation or a command: sort, dedupe, save…"));
  field_->setAccessibleName(tr("Find an operation"));
  field_->setAccessibleDescription(tr("Type to filter; arrows move, Enter chooses, Esc closes"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("palette_list"));
  list_->setAccessibleName(tr("Operations found"));
  // A click on a row must not take the focus from the field: losing it hides the panel, and the
  // click would choose nothing.
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setUniformItemSizes(true);
  layout->addWidget(field_);
  layout->addWidget(list_);
  field_->installEventFilter(this);
  connect(field_, &QLineEdit::textChanged, this, [this] { refill(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { choose_current(); });
  hide();
}

void CommandPalette::open(const std::vector<std::string>& recent) {
  recent_ = recent;
  field_->clear();
  // clear() signals a change only when the field held text, so the list is filled here for the
  // other case.
  refill();
  QWidget* window = parentWidget();
  const int row = list_->fontMetrics().height() + 8;
  resize(std::min(kWidth, window->width() - 40), field_->sizeHint().height() + kRows * row + 28);
  // Centred, and at most 120 down: in a window of 1200x800 the panel is 460 wide and stands at
  // (370, 120); in one 600 high it stands at 100.
  move((window->width() - width()) / 2, std::min(120, window->height() / 6));
  show();
  raise();
  field_->setFocus(Qt::ShortcutFocusReason);
}

// Command rows have no UserRole data and are left out, so this gives just the operations, by their
// catalogue names and in the order shown.
std::vector<std::string> CommandPalette::listed() const {
  std::vector<std::string> names;
  for (int i = 0; i < list_->count(); ++i)
    if (!list_->item(i)->data(Qt::UserRole).isNull())
      names.push_back(from_qstring(list_->item(i)->data(Qt::UserRole).toString()));
  return names;
}

namespace {

// The operations' names and categories in the language shown, where they
// differ from the English ones, in lower case.
OtherNames translated_names() {
  // Keyed by the catalogue name, with the translated name and category joined into one searchable
  // text. An operation is entered when either of the two differs, so with an English window the
  // map stays empty.
  OtherNames names;
  for (const Category& category : categories())
    for (const Operation& op : category.operations) {
      const QString name = operation_title(op.name), title = category_title(category);
      if (name != to_qstring(op.name) || title != to_qstring(category.panel_title))
        names.emplace(std::string(op.name), from_qstring((name + QLatin1Char(' ') + title).toLower()));
    }
  return names;
}

}  // namespace

void CommandPalette::refill() {
  list_->clear();
  const std::string query = from_qstring(field_->text());
  std::vector<const Operation*> found;
  // Nothing but spaces counts as no query, and the recent operations are listed.
  if (query.find_first_not_of(' ') == std::string::npos) {
    // A recent name that the catalogue doesn't have is passed over.
    for (const std::string& name : recent_)
      if (const Operation* op = find_operation(name)) found.push_back(op);
  } else {
    found = search_operations(from_qstring(field_->text().toLower()), translated_names());
  }
  for (const Operation* op : found) {
    // Used without a null check: each operation found has to belong to a category.
    const Category* category = category_of(op->name);
    const QString name = operation_title(op->name), title = category_title(*category),
                  description = operation_description(op->description);
    auto* item = new QListWidgetItem(QStringLiteral("%1    —  %2\n%3").arg(name, title, description));
    // The row shows translated texts but carries the catalogue name, so what chosen() reports
    // doesn't depend on the language.
    item->setData(Qt::UserRole, to_qstring(op->name));
    item->setData(Qt::AccessibleTextRole, QStringLiteral("%1, %2: %3").arg(name, title, description));
    list_->addItem(item);
  }
  // The window's commands whose names every word of the query matches.
  const QStringList words = field_->text().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Without a word in the query no command is listed, so the recent operations stand alone.
  for (std::size_t i = 0; i < commands_.size() && !words.isEmpty(); ++i) {
    const auto& [name, action] = commands_[i];
    if (!action->isEnabled()) continue;
    const bool all = std::all_of(words.begin(), words.end(), [&, &name = name](const QString& w) {
      return word_match(from_qstring(w), from_qstring(name.toLower())) > 0;
    });
    if (!all) continue;
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    auto* item = new QListWidgetItem(keys.isEmpty() ? name : QStringLiteral("%1    —  %2").arg(name, keys));
    item->setData(Qt::UserRole + 1, static_cast<int>(i));
    list_->addItem(item);
  }
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void CommandPalette::choose_current() {
  QListWidgetItem* item = list_->currentItem();
  // With an empty list Enter does nothing and the panel stays open.
  if (item == nullptr) return;
  hide();
  if (const QVariant command = item->data(Qt::UserRole + 1); !command.isNull()) {
    commands_[static_cast<std::size_t>(command.toInt())].second->trigger();
    return;
  }
  emit chosen(item->data(Qt::UserRole).toString());
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int rows = list_->count();
    switch (key->key()) {
      case Qt::Key_Down:
      case Qt::Key_Up:
        if (rows > 0) {
          const int step = key->key() == Qt::Key_Down ? 1 : -1;
          // Adding the number of rows keeps the value from going negative, so the selection wraps:
          // of 5 rows, Up from row 0 gives (0 - 1 + 5) % 5 = 4, and Down from row 4 gives 0. The
          // test above avoids a division by zero.
          list_->setCurrentRow((list_->currentRow() + step + rows) % rows);
        }
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        choose_current();
        return true;
      case Qt::Key_Escape:
        hide();
        if (parentWidget()) parentWidget()->setFocus();
        return true;
      default:
        break;
    }
  }
  // Hiding the panel also takes the focus from the field; the isVisible() test keeps that from
  // being handled as a click elsewhere.
  if (watched == field_ && event->type() == QEvent::FocusOut && isVisible() && !field_->hasFocus()) {
    // Clicking elsewhere closes it, as a menu would.
    hide();
  }
  return QFrame::eventFilter(watched, event);
}

// Rows for commands later appear in the order of the command table. The actions are held as plain
// pointers, so they have to live as long as the palette can offer them.
void CommandPalette::offer_commands(const Commands& commands) {
  std::vector<std::pair<QString, QAction*>> offered;
  for (const Command& c : command_table())
    if (QAction* a = commands.action(c.id); a != nullptr && c.id != CommandId::FindOperation)
      offered.emplace_back(spoken_name(c), a);
  set_commands(std::move(offered));
}

}  // namespace gw::app
