// The status line's long and lasting messages and the list of recent ones,
// the F1 list's keys and width, and the looks a picky user notices: the
// modified mark in the title, the sidebar's headings, a pressed toggle
// button and a disabled menu entry, in both modes.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "app/panels/status_bar.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/palette.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/widgets/widgets.hpp"
#include "core/operations/status.hpp"
#include "find_child.hpp"
#include "scripted_dialogs.hpp"

using gw::app::CommandId;
using gw::app::MainWindow;
using gw::app::StatusBar;
using gw::app::StatusKind;
using gw::app::test::find;
using gw::app::test::ScriptedDialogs;

namespace {


struct Language {
  explicit Language(const char* language) : installed(gw::app::install_language(QString::fromLatin1(language))) {}
  ~Language() { gw::app::install_language(QStringLiteral("en")); }
  bool installed;
};

// How the window told a status in its language before statuses came in
// fields: from its English wording, read back. Kept as the reference the
// translation from fields must give the same texts as.
struct StatusText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::Status)
};

QString status_read_back(const QString& text) {
  const auto title = [](const QString& name) { return gw::app::operation_title(name.toStdString()); };
  const auto with_position = [](const QString& reason) {
    static const QRegularExpression note(QStringLiteral(" \\(line (\\d+), column (\\d+)\\)$"));
    const QRegularExpressionMatch m = note.match(reason);
    if (!m.hasMatch()) return reason;
    return reason.left(m.capturedStart()) + StatusText::tr(" (line %1, column %2)").arg(m.captured(1), m.captured(2));
  };
  QRegularExpressionMatch m;
  if ((m = QRegularExpression(QStringLiteral("^Operation '(.+)' completed successfully$")).match(text)).hasMatch())
    return StatusText::tr("Operation '%1' completed successfully").arg(title(m.captured(1)));
  if ((m = QRegularExpression(QStringLiteral("^Operation '(.+?)' failed: (.*)$"),
                              QRegularExpression::DotMatchesEverythingOption).match(text)).hasMatch())
    return StatusText::tr("Operation '%1' failed: %2").arg(title(m.captured(1)), with_position(m.captured(2)));
  if ((m = QRegularExpression(QStringLiteral("^Error processing text: (.*)$"),
                              QRegularExpression::DotMatchesEverythingOption).match(text)).hasMatch())
    return StatusText::tr("Error processing text: %1").arg(m.captured(1));
  if (text == QLatin1String("Recipe completed: 1 step")) return StatusText::tr("Recipe completed: 1 step");
  if ((m = QRegularExpression(QStringLiteral("^Recipe completed: (\\d+) steps$")).match(text)).hasMatch())
    return StatusText::tr("Recipe completed: %1 steps").arg(m.captured(1));
  if (text == QLatin1String("No input text to process")) return StatusText::tr("No input text to process");
  return text;
}

void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// A dialog the window opened without waiting for it, once it shows.
QDialog* wait_for_dialog(const QWidget& w, const char* name) {
  QDialog* found = nullptr;
  const bool shown = QTest::qWaitFor(
      [&] {
        found = w.findChild<QDialog*>(QLatin1String(name));
        return found != nullptr && found->isVisible();
      },
      30000);
  return shown ? found : nullptr;
}

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The colour drawn at `at` in the widget as it shows now.
QColor pixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// The strongest contrast any pixel inside `rect` has with `background`:
// how dark (or bright) its ink is drawn.
double strongest_ink(const QImage& image, const QRect& rect, const QColor& background) {
  double strongest = 1;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      strongest = std::max(strongest, gw::app::contrast_ratio(image.pixelColor(x, y), background));
  return strongest;
}

}  // namespace

class StatusAndLooksTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<MainWindow> window_;
  // The timers that bring "Ready" back, fired when a test chooses.
  std::vector<std::function<void()>> timers_;

  QString path(const QString& name) const { return dir_->filePath(name); }

  MainWindow& open_window(QSize size = {1200, 800}, const QByteArray& config = {}) {
    if (!config.isNull()) write(QStringLiteral("config.json"), config);
    window_ = std::make_unique<MainWindow>(*dialogs_, path(QStringLiteral("config.json")).toStdString());
    window_->set_status_timer(
        [this](std::chrono::milliseconds, std::function<void()> then) { timers_.push_back(std::move(then)); });
    window_->resize(size);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("the window did not show");
    settle();
    return *window_;
  }

  void write(const QString& name, const QByteArray& bytes) {
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
  }

  void fire_timers() {
    for (auto pending = std::exchange(timers_, {}); auto& then : pending) then();
  }

  StatusBar* bar() const { return window_->findChild<StatusBar*>(); }
  QLabel* status_label() const { return find<QLabel>(*window_, "status_label"); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_ = std::make_unique<ScriptedDialogs>();
    timers_.clear();
    gw::app::set_appearance_mode(gw::app::AppearanceMode::Dark);
  }

  void cleanup() {
    window_.reset();
    dialogs_.reset();
    dir_.reset();
  }

  // ------------------------------------------------------------ status line

  // Each kind of status, told in the window's language from its fields,
  // reads as the window told it when it read the English wording back.
  void a_status_is_translated_from_its_fields_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "ja", "ar"}) QTest::newRow(language) << QString::fromLatin1(language);
  }
  void a_status_is_translated_from_its_fields() {
    QFETCH(QString, language);
    const Language chosen(language.toLatin1().constData());
    QVERIFY(chosen.installed);
    using Kind = gw::Status::Kind;
    const gw::TextPosition at{.offset = 40, .line = 3, .column = 14};
    const struct {
      gw::Status status;
      bool translated;  // the window's own wording, not only what an operation said
    } cases[] = {
        {{.kind = Kind::Cancelled}, false},
        {{.kind = Kind::NoInput, .operation = "Uppercase"}, true},
        {{.kind = Kind::Completed, .operation = "Sort Lines"}, true},
        {{.kind = Kind::Completed, .operation = "Search & Replace"}, true},
        {{.kind = Kind::Refused, .operation = "JSON Minify", .reason = "Invalid JSON"}, true},
        {{.kind = Kind::Refused, .operation = "JSON Minify", .reason = "Invalid JSON", .position = at}, true},
        {{.kind = Kind::Refused, .operation = "Extract Every Nth Line", .reason = "invalid value for N: '0'"}, true},
        {{.kind = Kind::Failed, .operation = "Sort Lines", .reason = "Not enough memory to complete the operation"},
         true},
        {{.kind = Kind::RecipeCompleted, .steps = 0}, true},
        {{.kind = Kind::RecipeCompleted, .steps = 1}, true},
        {{.kind = Kind::RecipeCompleted, .steps = 3}, true},
        {{.kind = Kind::StepFailed, .operation = "JSON Minify", .step = 1, .reason = "Error: Invalid JSON",
          .position = at},
         false},
        {{.kind = Kind::StepFailed, .operation = "JSON Minify", .step = 2, .reason = "Error: Invalid JSON"}, false},
        {{.kind = Kind::StepLeftNoText, .operation = "Remove Numbers", .step = 2}, false},
    };
    for (const auto& c : cases) {
      const QString english = QString::fromStdString(gw::status_text(c.status));
      const QString shown = gw::app::cycle_status(c.status);
      QCOMPARE(shown, status_read_back(english));
      if (c.translated) QVERIFY2(shown != english, qPrintable(shown));
    }
  }


  // Cut at a word with "…" where it does not fit, whole for the tooltip
  // and screen readers; a success cut so stays to be read, one that fits
  // makes way for "Ready".
  void a_long_message_is_cut_at_a_word_and_kept_whole_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut");
    QTest::newRow("900 wide: cut") << 900 << true;
    QTest::newRow("3000 wide: whole") << 3000 << false;
  }
  void a_long_message_is_cut_at_a_word_and_kept_whole() {
    QFETCH(int, width);
    QFETCH(bool, cut);
    MainWindow& w = open_window({width, 700});
    const QString message = QStringLiteral(
        "Opened: measurements-2026.txt (Latin-1). Some of its bytes were not UTF-8 and were read one by one as "
        "Latin-1 characters, so accented letters may show as two odd characters each");
    w.update_status(message);
    settle();
    QCOMPARE(status_label()->text(), message);
    QCOMPARE(status_label()->toolTip(), message);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(status_label());
    QCOMPARE(said->text(QAccessible::Name), message);
    const QString shown = bar()->shown_message();
    if (cut) {
      QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
      const QString head = shown.chopped(1);
      QVERIFY(message.startsWith(head));
      // Cut where a word ends, not inside one.
      QVERIFY2(!message.at(head.size()).isLetterOrNumber(), qPrintable(shown));
      QVERIFY(head.size() > 20);
      QVERIFY(status_label()->fontMetrics().horizontalAdvance(shown) <= status_label()->contentsRect().width());
    } else {
      QCOMPARE(shown, message);
    }
    fire_timers();
    QCOMPARE(bar()->message_stays(), cut);
    QCOMPARE(status_label()->text(), cut ? message : QStringLiteral("Ready"));
    QCOMPARE(find<QToolButton>(w, "dismiss_btn")->isVisible(), cut);
    if (cut) {
      QTest::mouseClick(find<QToolButton>(w, "dismiss_btn"), Qt::LeftButton);
      QCOMPARE(status_label()->text(), QStringLiteral("Ready"));
      QVERIFY(!find<QToolButton>(w, "dismiss_btn")->isVisible());
    }
  }

  // One word longer than the line is cut where it must be, still with "…".
  void a_single_long_word_is_cut_too() {
    open_window({900, 600});
    const QString word = QStringLiteral("x").repeated(400);
    window_->update_status(word);
    settle();
    const QString shown = bar()->shown_message();
    QVERIFY(shown.endsWith(QStringLiteral("…")));
    QVERIFY(shown.size() < word.size());
  }

  // A warning or an error outlasts every timer until another message
  // replaces it or the user dismisses it: a file read with stray bytes, a
  // config.json that is not JSON, an operation that failed.
  void what_matters_stays_until_replaced_or_dismissed_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("stray bytes in an opened file") << "stray bytes";
    QTest::newRow("config.json not JSON") << "bad config";
    QTest::newRow("an operation failed") << "failure";
  }
  void what_matters_stays_until_replaced_or_dismissed() {
    QFETCH(QString, cause);
    MainWindow& w = open_window({1200, 800}, cause == QLatin1String("bad config") ? QByteArray("{\"theme\": ") : QByteArray());
    if (cause == QLatin1String("stray bytes")) {
      write(QStringLiteral("mixed.txt"), "caf\xc3\xa9 \xff au lait");
      w.workspace().files().open_path(path(QStringLiteral("mixed.txt")));
      w.wait_until_idle();
      QVERIFY2(status_label()->text().startsWith(QStringLiteral("Opened: mixed.txt")), qPrintable(status_label()->text()));
    } else if (cause == QLatin1String("failure")) {
      w.show_category("encoding");
      QVERIFY(w.choose_operation("Base64 Decode"));
      find<gw::app::TextBox>(w, "input_text")->set_text("Zg=");
      w.run_command(CommandId::Process);
      w.wait_until_idle();
      QVERIFY2(status_label()->text().contains(QStringLiteral("failed")), qPrintable(status_label()->text()));
    } else {
      QVERIFY2(status_label()->text().contains(QStringLiteral("not valid JSON")), qPrintable(status_label()->text()));
    }
    const QString shown = status_label()->text();
    fire_timers();
    QCOMPARE(status_label()->text(), shown);
    QVERIFY(bar()->message_stays());
    QVERIFY(find<QToolButton>(w, "dismiss_btn")->isVisible());
    // A later short success replaces it, and goes in its time.
    w.update_status(QStringLiteral("Text cleared"));
    QVERIFY(!find<QToolButton>(w, "dismiss_btn")->isVisible());
    fire_timers();
    QCOMPARE(status_label()->text(), QStringLiteral("Ready"));
    // Dismissed by hand.
    w.update_status(QStringLiteral("Settings not saved"), StatusKind::Warning);
    fire_timers();
    QCOMPARE(status_label()->text(), QStringLiteral("Settings not saved"));
    QTest::mouseClick(find<QToolButton>(w, "dismiss_btn"), Qt::LeftButton);
    QCOMPARE(status_label()->text(), QStringLiteral("Ready"));
  }

  // The recent messages, newest first and whole, from the key, the palette's
  // command and a click on the status; a message that carries an action runs
  // it on a click instead.
  void earlier_messages_can_be_read_again() {
    MainWindow& w = open_window();
    const QString long_one = QStringLiteral("a warning long enough to be cut in the status line, ").repeated(4);
    w.update_status(QStringLiteral("first"));
    w.update_status(long_one, StatusKind::Warning);
    w.update_status(QStringLiteral("third"));
    fire_timers();
    QCOMPARE(status_label()->text(), QStringLiteral("Ready"));

    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QDialog* list = wait_for_dialog(w, "message_history");
    QVERIFY(list != nullptr);
    const QStringList listed = items(list->findChild<QListWidget*>(QStringLiteral("message_list")));
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed, (QStringList{QStringLiteral("third"), long_one, QStringLiteral("first")}));
    QCOMPARE(list->findChild<QListWidget*>(QStringLiteral("message_list"))->item(1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Warning: ") + long_one);
    // A message is copied whole.
    auto* message_list = list->findChild<QListWidget*>(QStringLiteral("message_list"));
    message_list->setCurrentRow(1);
    QTest::keyClick(message_list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), long_one);
    list->close();
    QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QDialog*>(QStringLiteral("message_history")) == nullptr, 30000);

    QTest::mouseClick(status_label(), Qt::LeftButton);
    QVERIFY(wait_for_dialog(w, "message_history") != nullptr);
    w.findChild<QDialog*>(QStringLiteral("message_history"))->close();
    QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QDialog*>(QStringLiteral("message_history")) == nullptr, 30000);

    // The palette offers the same command.
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    settle();
    find<QLineEdit>(w, "palette_field")->setText(QStringLiteral("recent messages"));
    auto* offered = find<QListWidget>(w, "palette_list");
    QVERIFY(offered->count() > 0);
    QVERIFY2(offered->item(0)->text().contains(QStringLiteral("Recent messages")), qPrintable(offered->item(0)->text()));
    QTest::keyClick(find<QLineEdit>(w, "palette_field"), Qt::Key_Return);
    QVERIFY(wait_for_dialog(w, "message_history") != nullptr);
    w.findChild<QDialog*>(QStringLiteral("message_history"))->close();
    QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QDialog*>(QStringLiteral("message_history")) == nullptr, 30000);

    int ran = 0;
    bar()->show_message(QStringLiteral("Error at line 3, column 7"), StatusKind::Error, [&] { ++ran; });
    QTest::mouseClick(status_label(), Qt::LeftButton);
    QCOMPARE(ran, 1);
    settle();
    QVERIFY(w.findChild<QDialog*>(QStringLiteral("message_history")) == nullptr);
    // Once replaced, the message's action goes with it.
    w.update_status(QStringLiteral("Text cleared"));
    QTest::mouseClick(status_label(), Qt::LeftButton);
    QCOMPARE(ran, 1);
    QVERIFY(wait_for_dialog(w, "message_history") != nullptr);
  }

  void the_history_keeps_the_latest_messages() {
    open_window();
    const int shown = static_cast<int>(StatusBar::kHistorySize) + 7;
    for (int i = 0; i < shown; ++i) window_->update_status(QStringLiteral("message %1").arg(i));
    const auto& history = bar()->history();
    QCOMPARE(history.size(), StatusBar::kHistorySize);
    QCOMPARE(history.front().text, QStringLiteral("message 7"));
    QCOMPARE(history.back().text, QStringLiteral("message %1").arg(shown - 1));
  }

  // ------------------------------------------------------------ F1 list

  // Every key as the user's keyboard names it: in German "Strg", never an
  // English "Ctrl" written into the list.
  void the_shortcut_list_names_keys_in_the_users_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::newRow("English") << "en" << "Ctrl";
    QTest::newRow("German") << "de" << "Strg";
  }
  void the_shortcut_list_names_keys_in_the_users_language() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    const Language chosen(language.toLatin1().constData());
    QVERIFY(chosen.installed);
    const auto native = [](const QKeySequence& k) { return k.toString(QKeySequence::NativeText); };
    const auto alt = [](gw::app::CommandId label) {
      return QKeySequence(QStringLiteral("Alt+") + gw::app::mnemonic_of(gw::app::command(label).text));
    };
    QCOMPARE(native(QKeySequence(Qt::CTRL | Qt::Key_Z)), control + QStringLiteral("+Z"));
    QString keys_column;
    for (const auto& [keys, what] : gw::app::shortcut_list()) keys_column += keys + QLatin1Char('\n');
    QStringList expected{native(QKeySequence(QKeySequence::Undo)), native(QKeySequence(QKeySequence::Redo)),
                         native(QKeySequence(Qt::CTRL | Qt::Key_Tab)), native(QKeySequence(Qt::SHIFT | Qt::Key_Tab)),
                         native(alt(gw::app::CommandId::InputBox)), native(alt(gw::app::CommandId::OutputBox))};
    for (const gw::app::Command& c : gw::app::command_table())
      if (!c.keys.isEmpty()) expected << native(c.keys.front());
    for (const QString& k : expected) QVERIFY2(keys_column.contains(k), qPrintable(k + QStringLiteral(" missing")));
    if (control != QLatin1String("Ctrl")) {
      QVERIFY2(!keys_column.contains(QStringLiteral("Ctrl")), qPrintable(keys_column));
      QVERIFY2(!keys_column.contains(QStringLiteral("Shift")), qPrintable(keys_column));
    }
    // The recent messages are one of the commands listed.
    QVERIFY(keys_column.contains(native(gw::app::command(gw::app::CommandId::Messages).keys.front())));
  }

  // The list is as wide as its rows: nothing scrolls sideways and no key is
  // wrapped, in a small window or a large one, in a long-worded language.
  void the_shortcut_list_fits_its_rows_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::newRow("English, 900x600") << "en" << QSize(900, 600);
    QTest::newRow("English, 1200x800") << "en" << QSize(1200, 800);
    QTest::newRow("German, 900x600") << "de" << QSize(900, 600);
    QTest::newRow("Russian, 1200x800") << "ru" << QSize(1200, 800);
  }
  void the_shortcut_list_fits_its_rows() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const Language chosen(language.toLatin1().constData());
    MainWindow& w = open_window(size);
    const std::unique_ptr<QDialog> dialog(gw::app::make_shortcut_list(&w));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    settle();
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("shortcuts_table"));
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
    const int keys_need = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(0);
    QVERIFY2(table->columnWidth(0) >= keys_need,
             qPrintable(QStringLiteral("%1 < %2").arg(table->columnWidth(0)).arg(keys_need)));
    QVERIFY(dialog->width() <= dialog->screen()->availableGeometry().width());
    // Each action is shown whole in its row, on as many lines as it takes.
    const QFontMetrics fm(table->font());
    for (int r = 0; r < table->rowCount(); ++r) {
      const QString text = table->item(r, 1)->text();
      const QRect needed = fm.boundingRect(QRect(0, 0, table->columnWidth(1) - 8, 10000), Qt::TextWordWrap, text);
      QVERIFY2(needed.height() <= table->rowHeight(r), qPrintable(text));
    }
  }

  // ------------------------------------------------------------ looks

  // The modified mark stands apart from the title's last word.
  void the_modified_mark_stands_apart_in_the_title() {
    MainWindow& w = open_window();
    const QString title = QStringLiteral("Glyphwise Tools - Professional Text Processing");
    QCOMPARE(w.windowHandle()->title(), title);
    QTest::keyClick(find<gw::app::TextBox>(w, "input_text"), Qt::Key_A);
    settle();
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.windowHandle()->title(), title + QStringLiteral(" *"));
    write(QStringLiteral("notes.txt"), "some notes");
    w.workspace().files().open_path(path(QStringLiteral("notes.txt")));
    w.wait_until_idle();
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("notes.txt - ") + title);
    QTest::keyClick(find<gw::app::TextBox>(w, "input_text"), Qt::Key_B);
    settle();
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("notes.txt* - ") + title);
  }

  // Each switch in the sidebar's settings has its own heading right above.
  void each_settings_switch_has_its_own_heading() {
    MainWindow& w = open_window();
    const auto top = [&](const char* name) { return find<QWidget>(w, name)->mapTo(&w, QPoint(0, 0)).y(); };
    const auto bottom = [&](const char* name) { return top(name) + find<QWidget>(w, name)->height(); };
    QCOMPARE(find<QLabel>(w, "theme_label")->text(), QStringLiteral("Theme:"));
    QCOMPARE(find<QLabel>(w, "restore_label")->text(), QStringLiteral("On start:"));
    QVERIFY(bottom("theme_label") <= top("theme_switch"));
    QVERIFY(bottom("theme_switch") <= top("restore_label"));
    QVERIFY(bottom("restore_label") <= top("restore_switch"));
    QVERIFY(find<QLabel>(w, "restore_label")->height() >= find<QLabel>(w, "restore_label")->sizeHint().height());
  }

  // A toggle button that is on (the pressed Diff) is drawn unlike a
  // disabled one, and unlike itself when off, with a clear ring.
  void a_pressed_toggle_button_does_not_look_disabled_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << int(gw::app::AppearanceMode::Dark);
    QTest::newRow("light") << int(gw::app::AppearanceMode::Light);
  }
  void a_pressed_toggle_button_does_not_look_disabled() {
    QFETCH(int, mode);
    gw::app::set_appearance_mode(gw::app::AppearanceMode(mode));
    MainWindow& w = open_window();
    auto* diff = find<QPushButton>(w, "diff_btn");
    const QPoint fill_at(6, diff->height() / 2), ring_at(1, diff->height() / 2);
    const QColor off = pixel(diff, fill_at);
    diff->setEnabled(false);
    const QColor disabled = pixel(diff, fill_at);
    diff->setEnabled(true);
    w.set_diff_shown(true);
    w.wait_until_idle();
    QVERIFY(diff->isChecked());
    if (diff->hasFocus()) find<gw::app::TextBox>(w, "input_text")->setFocus();
    settle();
    const QColor on = pixel(diff, fill_at), ring = pixel(diff, ring_at);
    QVERIFY2(on != disabled, qPrintable(on.name()));
    QVERIFY2(on != off, qPrintable(on.name()));
    QVERIFY2(gw::app::contrast_ratio(ring, on) >= 3, qPrintable(ring.name() + QStringLiteral(" on ") + on.name()));
    // Its text reads as well as an enabled button's.
    const gw::app::Colors& c = gw::app::colors(gw::app::AppearanceMode(mode));
    QVERIFY(gw::app::contrast_ratio(c.on_accent, on) >= 4.5);
  }

  // A disabled menu entry is drawn once, in the lighter disabled colour:
  // no pixel of it stands out more than that colour, and less than the
  // enabled entries' text.
  void a_disabled_menu_entry_is_drawn_lighter_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << int(gw::app::AppearanceMode::Dark);
    QTest::newRow("light") << int(gw::app::AppearanceMode::Light);
  }
  void a_disabled_menu_entry_is_drawn_lighter() {
    QFETCH(int, mode);
    gw::app::set_appearance_mode(gw::app::AppearanceMode(mode));
    MainWindow& w = open_window();
    auto* menu = find<QMenu>(w, "process_menu");
    menu->popup(w.mapToGlobal(QPoint(100, 100)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    settle();
    const QImage image = menu->grab().toImage();
    double enabled_ink = 21, disabled_ink = 1;
    int disabled_entries = 0;
    for (QAction* action : menu->actions()) {
      const QRect rect = menu->actionGeometry(action);
      const QColor background = image.pixelColor(rect.left() + 2, rect.top() + 1);
      const double ink = strongest_ink(image, rect.adjusted(2, 2, -2, -2), background);
      if (action->isEnabled()) {
        enabled_ink = std::min(enabled_ink, ink);
      } else {
        ++disabled_entries;
        disabled_ink = std::max(disabled_ink, ink);
        const QColor muted = gw::app::colors(gw::app::AppearanceMode(mode)).muted_text;
        QVERIFY2(ink <= gw::app::contrast_ratio(muted, background) + 0.05, qPrintable(action->text()));
      }
    }
    menu->close();
    QVERIFY(disabled_entries > 0);
    QVERIFY2(disabled_ink < enabled_ink, qPrintable(QStringLiteral("%1 >= %2").arg(disabled_ink).arg(enabled_ink)));
  }
};

QTEST_MAIN(StatusAndLooksTest)
#include "status_and_looks_test.moc"
