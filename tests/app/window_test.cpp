// The main window driven as a user drives it: category buttons, menus,
// option widgets, Process, the status bar, the file actions with real files,
// closing and the theme switch. Dialogs are answered by ScriptedDialogs.
#include <QAccessible>
#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QListWidget>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "app/panels/diff_view.hpp"
#include "app/panels/operation_panel.hpp"
#include "app/panels/options_area.hpp"
#include "app/shell/about.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/command_palette.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/translation.hpp"
#include "app/widgets/palette.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/widgets/toolbar.hpp"
#include "app/widgets/widgets.hpp"
#include "app/workspace/background.hpp"
#include "app/workspace/live_preview.hpp"
#include "app/workspace/task_controller.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/formats/json.hpp"
#include "core/formats/unified_diff.hpp"
#include "core/text/text.hpp"
#include "core/text/text_counts.hpp"
#include "core/text/text_position.hpp"
#include "held_pool.hpp"
#include "find_child.hpp"
#include "scripted_dialogs.hpp"
#include "../refusal_cases.hpp"
#include "../core/file_test_support.hpp"

using gw::app::CommandId;
using gw::app::Dialogs;
using gw::app::MainWindow;
using gw::app::TextBox;
using gw::app::test::HeldPool;
using gw::app::test::find;
using gw::app::test::ScriptedDialogs;

namespace {

// An unreadable file and an empty one both give an empty array, so comparing the result with
// QByteArray() also passes for a file that doesn't exist. A test that means "present but empty"
// has to ask QFile::exists as well, as the Save As step of save_asks_before_replacing_a_file does.
QByteArray read_bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The QFile is closed, and so flushed, when this returns, so the window reads the full bytes
// afterwards. A string literal passed as bytes ends at its first NUL, which is why the UTF-16 rows
// further down build their QByteArray with an explicit length.
void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // QVERIFY returns from this helper only: a failed open marks the test as failed, but the calling
  // test goes on with the file missing.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QString q(std::string_view s) { return gw::app::to_qstring(s); }

// The window's parts, found as a user's tools find them: by object name.
TextBox* input_box(const QWidget& w) { return find<TextBox>(w, "input_text"); }
TextBox* output_box(const QWidget& w) { return find<TextBox>(w, "output_text"); }
QPushButton* category_button(const QWidget& w, std::string_view key) {
  return find<QPushButton>(w, ("category_" + std::string(key)).c_str());
}
// The options frame of the shown category, while it has one.
QFrame* dynamic(const QWidget& w) {
  QFrame* frame = find<QFrame>(w, "dynamic_options");
  return frame != nullptr && frame->isVisibleTo(&w) ? frame : nullptr;
}
// The option widgets of the chosen operation.
QWidget* panel(const QWidget& w) {
  auto* area = w.findChild<gw::app::OptionsArea*>();
  return area != nullptr ? static_cast<QWidget*>(area->current_panel()) : nullptr;
}
QLineEdit* entry(const QWidget& w, std::string_view attribute) {
  QWidget* p = panel(w);
  return p ? p->findChild<QLineEdit*>(QString::fromUtf8(attribute.data(), qsizetype(attribute.size()))) : nullptr;
}
QCheckBox* check_box(const QWidget& w, std::string_view attribute) {
  QWidget* p = panel(w);
  return p ? p->findChild<QCheckBox*>(QString::fromUtf8(attribute.data(), qsizetype(attribute.size()))) : nullptr;
}
QRadioButton* radio(const QWidget& w, std::string_view attribute, std::string_view value) {
  QWidget* p = panel(w);
  return p ? p->findChild<QRadioButton*>(QString::fromStdString(std::string(attribute) + "=" + std::string(value)))
           : nullptr;
}
void click(const QWidget& w, const char* name) { QTest::mouseClick(find<QPushButton>(w, name), Qt::LeftButton); }

// A widget's text as shown: without its mnemonic mark.
QString shown(const QString& text) {
  QString out = text;
  // A doubled mark stands for a real ampersand, so it is parked as a private-use character while
  // the single marks are removed, and put back afterwards. "Case && &Format" becomes "Case &
  // Format"; removing every "&" in one go would give "Case  Format".
  out.replace(QLatin1String("&&"), QString(QChar(0xE000)));
  out.remove(QLatin1Char('&'));
  out.replace(QChar(0xE000), QLatin1Char('&'));
  return out;
}

// The fill colour of a button as drawn: a point left of its centred text.
QColor fill_of(QPushButton* button) {
  // grab() paints the button into a pixmap as it looks at this moment, with its hover and checked
  // state. The caller must therefore clear a hover left by a click before it compares colours.
  const QImage image = button->grab().toImage();
  return image.pixelColor(8, image.height() / 2);
}

// Types text as key presses, one code point at a time; LF is the Return key.
void type(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString unit(text[i]);
    // A character outside the Basic Multilingual Plane takes two UTF-16 units. Both go into one
    // key event, as halves sent apart would reach the text box as two broken characters. The index
    // moves on past the low half here.
    if (text[i].isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
    if (unit == QLatin1String("\n")) {
      QTest::keyClick(widget, Qt::Key_Return);
    } else if (unit == QLatin1String("\t")) {
      // Plain Tab moves the focus to the next control, even from inside a text box, so a tab
      // character is typed with Ctrl+Tab.
      QTest::keyClick(widget, Qt::Key_Tab, Qt::ControlModifier);
    } else {
      // The event carries the text and no particular key, so any character can be typed whether or
      // not Qt has a key code for it. Click sends both the press and the release.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, unit, Qt::NoModifier);
    }
  }
}

// The status line's timers, fired by hand in the order they fall due.
struct ManualTimers {
  // Callbacks are kept in the order the window asked for them. That is also the order they fall
  // due as long as the delays are equal, as the 3000 ms of the status messages are.
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> pending;
  void fire_next() {
    // There has to be a pending timer: front() of an empty vector is undefined. The tests check
    // the size of pending before they fire.
    auto [delay, then] = pending.front();
    // The entry is copied out and erased before the callback runs, so a callback that sets another
    // timer can append to the vector without disturbing the one being fired.
    pending.erase(pending.begin());
    then();
  }
};

// The runs that need something to run on: a selection, a ticked step.
enum class Run { ProcessSelection, RecipeOnSelection, Recipe };

// The answers of the question about unsaved edits on closing, and Esc.
constexpr int kCloseSaveInput = 0, kCloseSaveOutput = 1, kCloseDiscard = 2, kCloseCancel = 3, kEsc = -2;

// What a window holds when it is closed, for the table of closing cases.
enum CloseSetup { Plain, Typed, Opened, OpenedEdited, OpenedThenBlocked, OpenedEmptyOutput, StaleOutput, RefusedOutput };

// A language installed for one test, English again at its end.
struct Language {
  // Has to be created before open_window(), so that the window builds its texts in this language.
  // The window itself lives on until cleanup(), a little longer than this object.
  explicit Language(const char* language) : installed(gw::app::install_language(QString::fromLatin1(language))) {}
  // English comes back on each way out of a test, including the early return of a failed QVERIFY,
  // so the tests that follow don't run in a foreign language.
  ~Language() { gw::app::install_language(QStringLiteral("en")); }
  // What install_language answered. Tests check it first, so that a missing translation is
  // reported as such and not as a row of wrong texts.
  bool installed;
};

// The window's visible buttons and labels whose text would be cut off:
// wider than the room they have. Wrapped labels take more lines instead.
QStringList clipped(const QWidget& w) {
  QStringList out;
  for (QWidget* widget : w.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    const auto* label = qobject_cast<QLabel*>(widget);
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    const auto* menu = qobject_cast<QComboBox*>(widget);
    const QString text = label != nullptr    ? label->text()
                         : button != nullptr ? button->text()
                         : menu != nullptr   ? menu->currentText()
                                             : QString();
    if (text.isEmpty() || (label != nullptr && label->wordWrap())) continue;
    if (widget->sizeHint().width() > widget->width())
      out << QStringLiteral("%1 (%2 > %3)").arg(text).arg(widget->sizeHint().width()).arg(widget->width());
  }
  return out;
}

// The window's visible controls that stand on one another, or reach out of
// the widget that holds them (a part cut off): "Save As / Clear (19 px)".
QStringList overlapping(const QWidget& w) {
  QList<QWidget*> controls;
  for (QWidget* widget : w.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    const auto* label = qobject_cast<QLabel*>(widget);
    if ((label != nullptr && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(widget) ||
        qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QAbstractScrollArea*>(widget))
      controls << widget;
  }
  const auto in_window = [&](QWidget* widget) { return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size()); };
  // The part on screen: what the widgets holding it let through.
  const auto shown_part = [&](QWidget* widget) {
    QRect part = in_window(widget);
    for (QWidget* p = widget->parentWidget(); p != nullptr && p != &w; p = p->parentWidget()) part &= in_window(p);
    return part;
  };
  // What a scroll area shows may run on below its edge; anything else is
  // cut off by the widget holding it.
  const auto scrolled = [](QWidget* widget) {
    for (QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget())
      if (qobject_cast<QAbstractScrollArea*>(p) != nullptr) return true;
    return false;
  };
  QStringList out;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    QWidget* a = controls[i];
    if (!scrolled(a)) {
      for (QWidget* p = a->parentWidget(); p != nullptr && p != &w; p = p->parentWidget())
        if (!in_window(p).contains(in_window(a))) {
          out << QStringLiteral("%1 out of %2").arg(a->objectName(), p->objectName());
          break;
        }
    }
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      QWidget* b = controls[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect shared = shown_part(a).intersected(shown_part(b));
      if (shared.isEmpty()) continue;
      const auto name = [](QWidget* x) {
        if (auto* button = qobject_cast<QAbstractButton*>(x); button != nullptr && x->objectName().isEmpty()) return button->text();
        if (auto* label = qobject_cast<QLabel*>(x); label != nullptr && x->objectName().isEmpty()) return label->text();
        return x->objectName();
      };
      out << QStringLiteral("%1 / %2 (%3x%4 px)").arg(name(a), name(b)).arg(shared.width()).arg(shared.height());
    }
  }
  return out;
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  // The window is built on *dialogs_ and on a path inside dir_, so it must go first. Members are
  // destroyed in reverse order, and cleanup() keeps the same order by hand.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<MainWindow> window_;

  QString path(const QString& name) const { return dir_->filePath(name); }
  // The file doesn't exist until a test writes it or the window stores something, and several
  // tests use its absence as proof that nothing was stored.
  QString config_path() const { return path(QStringLiteral("config.json")); }

  MainWindow& open_window(const QByteArray& config = {}) {
    // A null array, the default, means no settings file at all. An empty array that isn't null
    // would write an empty file, which is another case.
    if (!config.isNull()) write_bytes(config_path(), config);
    // Calling this again replaces the window. The new one is fully built before the assignment
    // destroys the old one, so tests that restart the program close the first window beforehand.
    window_ = std::make_unique<MainWindow>(*dialogs_, config_path().toStdString());
    // "Ready" comes back only when a test fires the timers, so that a slow
    // machine can't replace a message before the test reads it.
    window_->set_status_timer([](std::chrono::milliseconds, std::function<void()>) {});
    // The window has to be shown and active before keys are sent: the keyboard focus and the
    // shortcuts depend on it. A window that doesn't become active only gives a warning, which
    // explains the failures that may follow.
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
    settle();
    return *window_;
  }

  // Reads the file from disk on each call, so it tells what has really been written and not what
  // the window holds in memory. A missing file and a missing key both give a default value.
  gw::json::Value stored(std::string_view key) const {
    const QByteArray bytes = read_bytes(config_path());
    if (bytes.isEmpty()) return {};
    gw::json::Value v = gw::json::parse(std::string_view(bytes.constData(), bytes.size()));
    const gw::json::Value* found = v.as_object().find(key);
    // The value is copied out, since what find returned points into the parsed document, which
    // ends with this function.
    return found ? *found : gw::json::Value();
  }

  QString status() const { return find<QLabel>(*window_, "status_label")->text(); }

  // The input box holds `text`, with the cursor at its end.
  void set_input(const std::string& text) {
    // Text set this way doesn't count as an edit by the user, so text_modified() stays as it was.
    // Tests that need unsaved work type a character afterwards.
    input_box(*window_)->set_text(text);
    // Positions in the box are byte offsets into the UTF-8 text, so size() is the very end even
    // when the text holds multi-byte characters.
    input_box(*window_)->set_cursor_position(text.size());
  }

  // The cursor on the character `at` names, which is selected (none at the
  // end of the text): in the input box, whose text is `input`, or in the option entry.
  void verify_spot(const gw::test::Spot& at, const std::string& input) {
    if (at.option.empty()) {
      TextBox* box = input_box(*window_);
      QVERIFY(box->hasFocus());
      const gw::TextPosition p = gw::text_position(input, box->cursor_position());
      QCOMPARE(p.line, at.line);
      QCOMPARE(p.column, at.column);
      QCOMPARE(box->selection_start(), box->cursor_position());
      QCOMPARE(gw::count_code_points(box->selected_text()), std::size_t(box->cursor_position() < input.size() ? 1 : 0));
      return;
    }
    QLineEdit* field = entry(*window_, at.option);
    QVERIFY(field != nullptr);
    QVERIFY(field->hasFocus());
    QCOMPARE(std::size_t(field->text().left(field->cursorPosition()).toUcs4().size()) + 1, at.column);
    QCOMPARE(field->selectionStart(), field->cursorPosition());
    QCOMPARE(field->selectedText().toUcs4().size(), 1);
  }

  // The panel's options as a case gives them.
  static void set_options(const QWidget& w, const gw::OptionValues& options) {
    for (const auto& [attribute, value] : options) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        if (QLineEdit* field = entry(w, attribute)) field->setText(q(*text));
        if (QRadioButton* button = radio(w, attribute, *text)) button->setChecked(true);
      } else if (QCheckBox* box = check_box(w, attribute)) {
        box->setChecked(std::get<bool>(value));
      }
    }
  }

  // Lets Qt show and lay out the widgets that a panel just built.
  static void settle() {
    // Posted events come first, as layout requests are among them; the second call then handles
    // what the first one caused. Without this, positions and sizes read right after a panel change
    // could still be the old ones.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  void choose(std::string_view operation) {
    // The operation is named by its English catalogue name whatever the language of the window.
    // Tests first bring up the category with show() when it isn't the current one, or use
    // go_to_operation, which does both. The QVERIFY leaves only this helper, not the test.
    QVERIFY(window_->choose_operation(operation));
    settle();
  }
  void show(std::string_view category) {
    // A real click on the category button. It leaves the first operation of the category chosen
    // with fresh options, even if that category was already shown.
    QTest::mouseClick(category_button(*window_, std::string(category)), Qt::LeftButton);
    settle();
  }

 private slots:
  void init() {
    // A new folder for each test, so no settings, session or text file carries over from the one
    // before.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_ = std::make_unique<ScriptedDialogs>();
    // The appearance mode belongs to the whole application and not to a window, so a light mode
    // left by an earlier test has to be undone here.
    gw::app::set_appearance_mode(gw::app::AppearanceMode::Dark);
  }

  void cleanup() {
    // The window goes first, while the dialogs and the folder it was built on still exist. This
    // also runs after a failed test.
    window_.reset();
    dialogs_.reset();
    dir_.reset();
  }

  // ------------------------------------------------------------ building

  void builds_the_window_as_laid_out() {
    MainWindow& w = open_window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Glyphwise Tools - Professional Text Processing[*]"));
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(w.size(), QSize(1200, 800));
    QCOMPARE(w.minimumSize(), QSize(800, 600));
    QCOMPARE(find<QFrame>(w, "sidebar")->width(), 280);
    QCOMPARE(find<QLabel>(w, "logo_label")->text(), QStringLiteral("Glyphwise Tools"));
    QCOMPARE(find<QLabel>(w, "logo_label")->font().pixelSize(), 20);
    QVERIFY(find<QLabel>(w, "logo_label")->font().bold());

    QStringList labels;
    for (const gw::Category& c : gw::categories()) {
      QPushButton* b = category_button(w, std::string(c.key));
      labels << b->text().replace(QLatin1String("&&"), QLatin1String("&"));  // "&&" shows one "&"
      QCOMPARE(b->height(), 40);
      QCOMPARE(b->font().pixelSize(), 14);
    }
    QCOMPARE(labels, (QStringList{"📝 Basic Text", "📊 Statistics", "🧹 Cleaning", "🔢 Encoding",
                                  "📐 Line Tools", "🔃 Sorting", "🔤 Case & Format", "🎲 Generators",
                                  "🔧 Special Tools"}));
    QCOMPARE(find<QLabel>(w, "theme_label")->text(), QStringLiteral("Theme:"));
    QCOMPARE(find<gw::app::ToggleSwitch>(w, "theme_switch")->text(), QStringLiteral("Dark Mode"));
    QCOMPARE(shown(find<QPushButton>(w, "open_btn")->text()), QStringLiteral("📁 Open File"));
    QCOMPARE(shown(find<QPushButton>(w, "save_btn")->text()), QStringLiteral("💾 Save"));
    QCOMPARE(shown(find<QPushButton>(w, "save_as_btn")->text()), QStringLiteral("💾 Save As"));
    QCOMPARE(shown(find<QPushButton>(w, "clear_btn")->text()), QString::fromUtf8("\xF0\x9F\x97\x91\xEF\xB8\x8F Clear"));
    for (QPushButton* b : {find<QPushButton>(w, "open_btn"), find<QPushButton>(w, "save_btn"), find<QPushButton>(w, "save_as_btn"), find<QPushButton>(w, "clear_btn")}) QCOMPARE(b->width(), 100);
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QString::fromUtf8("\xE2\x9E\xA1\xEF\xB8\x8F\nProcess"));
    QCOMPARE(find<QPushButton>(w, "process_btn")->size(), QSize(80, 60));
    QCOMPARE(shown(find<QPushButton>(w, "copy_btn")->text()), QStringLiteral("📋 Copy Output"));
    QCOMPARE(find<QPushButton>(w, "copy_btn")->width(), 120);
    QCOMPARE(shown(find<QLabel>(w, "input_label")->text()), QStringLiteral("Input Text"));
    QCOMPARE(shown(find<QLabel>(w, "output_label")->text()), QStringLiteral("Output Text"));
    QCOMPARE(find<QLabel>(w, "status_label")->text(), QStringLiteral("Ready"));
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());
    QVERIFY(!w.workspace().files().current_file().has_value());
    QVERIFY(!w.workspace().files().modified());

    // The shortcuts are named in the tooltips.
    QVERIFY(find<QPushButton>(w, "open_btn")->toolTip().contains(QStringLiteral("Ctrl+O")));
    QVERIFY(find<QPushButton>(w, "save_btn")->toolTip().contains(QStringLiteral("Ctrl+S")));
    QVERIFY(find<QPushButton>(w, "save_as_btn")->toolTip().contains(QStringLiteral("Ctrl+Shift+S")));
    QVERIFY(find<QPushButton>(w, "process_btn")->toolTip().contains(QStringLiteral("Ctrl+Return")));

    // Both boxes get the stored font; "Consolas" falls back to an installed
    // fixed-pitch family when it is missing.
    QCOMPARE(input_box(w)->font().pixelSize(), 12);
    QVERIFY2(QFontInfo(input_box(w)->font()).fixedPitch(), qPrintable(QFontInfo(input_box(w)->font()).family() + " / " + input_box(w)->font().family()));
    QCOMPARE(output_box(w)->font(), input_box(w)->font());

    // Nothing was written by building the window.
    QVERIFY(!QFile::exists(config_path()));
  }

  void geometry_and_resizing() {
    MainWindow& w = open_window(R"({"window_size": "900x700+30+40"})");
    QCOMPARE(w.size(), QSize(900, 700));
    QCOMPARE(w.pos(), QPoint(30, 40));

    // Extra room goes to the main area and the text area; the sidebar keeps
    // its width, the status bar its height, the two boxes share equally.
    const int status_height = find<QFrame>(w, "status_frame")->height();
    const int input_width = input_box(w)->width();
    const int box_height = input_box(w)->height();
    w.resize(1300, 900);
    settle();
    QCOMPARE(find<QFrame>(w, "sidebar")->width(), 280);
    QCOMPARE(find<QFrame>(w, "status_frame")->height(), status_height);
    QVERIFY(input_box(w)->width() > input_width);
    QVERIFY(qAbs(input_box(w)->width() - output_box(w)->width()) <= 1);
    QCOMPARE(input_box(w)->height(), box_height + 200);
    // The settings frame stays at the bottom of the sidebar.
    QVERIFY(find<QFrame>(w, "settings_frame")->geometry().top() >
            category_button(w, "special")->mapTo(find<QFrame>(w, "sidebar"), QPoint(0, 0)).y() + 40);
    QCOMPARE(find<QFrame>(w, "settings_frame")->mapTo(find<QFrame>(w, "sidebar"), QPoint(0, find<QFrame>(w, "settings_frame")->height())).y(),
             find<QFrame>(w, "sidebar")->height() - 20);

    w.resize(100, 100);
    QCOMPARE(w.size(), QSize(800, 600));
  }

  void a_stored_size_below_the_minimum_gives_the_minimum() {
    // Too small is still a well-formed size: it is read and then raised to the minimum. Only a
    // text that can't be read as a geometry is an error, which the next test covers.
    MainWindow& w = open_window(R"({"window_size": "300x200"})");
    QCOMPARE(w.size(), QSize(800, 600));
  }

  // Whatever the screen and its scale (a run of this suite starts on a
  // 1600x1000 screen at 200%), the first start and a size kept from a
  // bigger screen fit the room the screen leaves, and so does the minimum:
  // the status bar and the buttons under the boxes are on screen.
  void the_window_fits_the_screen() {
    for (const QByteArray& config : {QByteArray(), QByteArray(R"({"window_size": "4000x3000"})")}) {
      MainWindow& w = open_window(config);
      const QRect available = w.screen()->availableGeometry();
      QVERIFY2(w.width() <= available.width() && w.height() <= available.height(),
               qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(w.width()).arg(w.height()).arg(available.width()).arg(available.height())));
      QVERIFY(w.minimumWidth() <= available.width() && w.minimumHeight() <= available.height());
      if (available.width() >= 1200 && available.height() >= 800 && config.isNull()) QCOMPARE(w.size(), QSize(1200, 800));
      for (const char* name : {"status_frame", "copy_btn", "process_btn", "clear_btn"}) {
        auto* part = find<QWidget>(w, name);
        QVERIFY2(part->isVisible(), name);
        const QRect in_window(part->mapTo(&w, QPoint(0, 0)), part->size());
        QVERIFY2(w.rect().contains(in_window), name);
      }
      const QStringList wrong = overlapping(w);
      QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
      QVERIFY2(find<QFrame>(w, "sidebar")->layout()->minimumSize().height() <= w.height(),
               qPrintable(QString::number(find<QFrame>(w, "sidebar")->layout()->minimumSize().height())));
      w.resize(100, 100);
      QCOMPARE(w.size(), w.minimumSize());
      window_.reset();
    }
  }

  void a_stored_window_size_that_is_no_geometry_fails() {
    // Four ways to be no geometry: no numbers at all, a height left out, a JSON number in place of
    // a text, and only one of the two offsets.
    for (const char* config : {R"({"window_size": "big"})", R"({"window_size": "800x"})",
                               R"({"window_size": 1200})", R"({"window_size": "1200x800+5"})"}) {
      write_bytes(config_path(), config);
      // The constructor is called directly, since it is the one that throws. Nothing is left in
      // window_, and each round writes its own settings file first.
      QVERIFY_THROWS_EXCEPTION(gw::app::GeometryError,
                               MainWindow(*dialogs_, config_path().toStdString()));
    }
  }

  // ------------------------------------------------------------ categories

  void category_buttons_show_panels_and_colours() {
    MainWindow& w = open_window();
    QCOMPARE(w.shown_category(), std::string("basic"));
    // The mode is switched while the window is open, so this also shows that existing buttons take
    // on new colours and not only those built later.
    for (gw::app::AppearanceMode mode : {gw::app::AppearanceMode::Dark, gw::app::AppearanceMode::Light}) {
      gw::app::set_appearance_mode(mode);
      const bool dark = mode == gw::app::AppearanceMode::Dark;
      // The button of the shown category stands out from the others: lighter than they are in dark
      // mode (89 against 64), darker in light mode (166 against 191).
      const QColor shown = dark ? QColor(89, 89, 89) : QColor(166, 166, 166);
      const QColor other = dark ? QColor(64, 64, 64) : QColor(191, 191, 191);
      for (const gw::Category& c : gw::categories()) {
        show(c.key);
        QCOMPARE(w.shown_category(), std::string(c.key));
        QLabel* title = find<QFrame>(w, "options_frame")->findChild<QLabel*>(QStringLiteral("panel_title"));
        QVERIFY(title);
        QCOMPARE(title->text(), q(c.panel_title));
        QCOMPARE(title->font().pixelSize(), 16);
        // Showing a category leaves its first operation chosen, and the menu has to agree with
        // what the window holds.
        QCOMPARE(w.operation_var(), std::string(c.operations.front().name));
        QCOMPARE(find<QComboBox>(w, "operation_menu")->count(), static_cast<int>(c.operations.size()));
        QCOMPARE(find<QComboBox>(w, "operation_menu")->currentText(), q(c.operations.front().name));
        // The statistics and encoding categories have no option widgets, so their options frame
        // stays hidden.
        QCOMPARE(bool(dynamic(w)), c.key != "stats" && c.key != "encoding");
        // A QCOMPARE per button would stop at the first; name the culprit.
        QMouseEvent leave(QEvent::Leave, QPointF(), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        for (const gw::Category& other_category : gw::categories()) {
          const std::string key(other_category.key);
          QPushButton* button = category_button(w, key);
          // The click in show() leaves the button in its hovered look. A Leave event takes that
          // away, so the pixel read below is the resting colour.
          QCoreApplication::sendEvent(button, &leave);
          const QColor expected = key == c.key ? shown : other;
          // Compared by hand, as the message can then name the category along with both colours.
          if (fill_of(button) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 drawn %2, expected %3")
                                 .arg(QString::fromStdString(key), fill_of(button).name(), expected.name())));
        }
      }
    }
  }

  // Compares the built widgets with the catalogue one by one, for each operation: their number,
  // order from top to bottom, text, placeholder, starting state and left edge. Option values are
  // compared at the end, so a widget that looks right but isn't connected to its option is found
  // too.
  void every_operation_shows_its_widgets_in_order() {
    MainWindow& w = open_window();
    for (const gw::Category& c : gw::categories()) {
      show(c.key);
      for (const gw::Operation& op : c.operations) {
        choose(op.name);
        QCOMPARE(w.operation_var(), std::string(op.name));
        if (c.key == "stats" || c.key == "encoding") {
          QVERIFY(!dynamic(w));
          continue;
        }
        // An operation without widgets still shows the options frame when its category has one.
        // The panel in it is then empty, and the values are whatever the catalogue gives for no
        // options.
        if (op.widgets.empty()) {
          QVERIFY(dynamic(w) && panel(w)->findChildren<QWidget*>().isEmpty());
          QCOMPARE(w.option_values(), gw::initial_option_values(op));
          continue;
        }
        QWidget* column = panel(w)->findChild<QWidget*>(QStringLiteral("option_column"));
        QVERIFY(column);
        // Only direct children count as option widgets. The parts Qt builds inside a widget of its
        // own would otherwise spoil the count.
        QList<QWidget*> widgets = column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(widgets.size(), static_cast<qsizetype>(op.widgets.size()));
        // Child order is the order of creation, which says nothing about the screen. Sorting by y
        // gives the order the user sees, and that has to match the catalogue.
        std::sort(widgets.begin(), widgets.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        for (std::size_t i = 0; i < op.widgets.size(); ++i) {
          const gw::Widget& wanted = op.widgets[i];
          QWidget* widget = widgets[static_cast<qsizetype>(i)];
          // One left edge for the whole panel.
          QCOMPARE(widget->x(), 0);
          switch (wanted.kind) {
            case gw::WidgetKind::Label:
              QCOMPARE(shown(qobject_cast<QLabel*>(widget)->text()), q(wanted.text));
              break;
            case gw::WidgetKind::Entry: {
              auto* entry = qobject_cast<QLineEdit*>(widget);
              QVERIFY(entry);
              // An entry starts empty and only shows its placeholder; the default lies in the
              // operation and not in the field.
              QCOMPARE(entry->text(), QString());
              QCOMPARE(entry->placeholderText(), q(wanted.placeholder));
              // Text entries take the column's width, number entries what a
              // long number needs.
              const bool number = !wanted.placeholder.empty() &&
                                  wanted.placeholder.find_first_not_of("-0123456789") == std::string_view::npos;
              // A number entry is known by its placeholder: not empty, and made of digits and
              // minus signs alone. "10" makes a number entry, while "10 lines" or an empty
              // placeholder makes a text entry that fills the column.
              if (number) {
                QVERIFY(entry->width() < 200);
              } else {
                QCOMPARE(entry->width(), column->width());
              }
              // An entry has no caption of its own, so a screen reader depends on this name.
              QVERIFY(!entry->accessibleName().isEmpty());
              break;
            }
            case gw::WidgetKind::CheckBox:
              QCOMPARE(shown(qobject_cast<QCheckBox*>(widget)->text()), q(wanted.text));
              QCOMPARE(qobject_cast<QCheckBox*>(widget)->isChecked(), wanted.initially_on);
              break;
            case gw::WidgetKind::RadioButton:
              QCOMPARE(shown(qobject_cast<QRadioButton*>(widget)->text()), q(wanted.text));
              QCOMPARE(qobject_cast<QRadioButton*>(widget)->isChecked(), wanted.initially_on);
              break;
          }
        }
        QCOMPARE(w.option_values(), gw::initial_option_values(op));
      }
    }
  }

  void choosing_another_operation_rebuilds_at_initial_values() {
    MainWindow& w = open_window();
    choose("Sort Lines");
    // The click goes near the left edge, onto the check mark. A check box answers only on its mark
    // and text, and the middle of a box stretched over the column may lie beyond both.
    QTest::mouseClick(check_box(w, "natural_var"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(std::get<bool>(w.option_values().at("natural_var")), true);
    choose("Reverse Lines");
    QVERIFY(!check_box(w, "natural_var"));
    choose("Sort Lines");
    QVERIFY(!check_box(w, "reverse_var")->isChecked());
    QVERIFY(!check_box(w, "natural_var")->isChecked());
    // The whole map is compared, so a value left behind by "Reverse Lines" or a missing key would
    // also show.
    QCOMPARE(w.option_values(), (gw::OptionValues{{"reverse_var", false}, {"natural_var", false}}));
  }

  void the_shown_category_button_resets_its_panel() {
    MainWindow& w = open_window();
    QTest::keyClicks(entry(w, "prefix_entry"), "> ");
    QCOMPARE(std::get<std::string>(w.option_values().at("prefix_entry")), std::string("> "));
    // Clicking the category that is already shown counts as a fresh start: the entry typed above
    // is gone, although neither category nor operation changed.
    QTest::mouseClick(category_button(w, "basic"), Qt::LeftButton);
    QCOMPARE(w.operation_var(), std::string("Add Prefix/Suffix"));
    QCOMPARE(entry(w, "prefix_entry")->text(), QString());

    // The same click also leads back from another operation to the first one of the category, and
    // its widgets replace those of "Search & Replace".
    choose("Search & Replace");
    QTest::mouseClick(category_button(w, "basic"), Qt::LeftButton);
    QCOMPARE(find<QComboBox>(w, "operation_menu")->currentText(), QStringLiteral("Add Prefix/Suffix"));
    QVERIFY(entry(w, "prefix_entry"));
    QVERIFY(!entry(w, "search_entry"));
  }

  void radio_groups_hold_the_chosen_value() {
    MainWindow& w = open_window();
    show("cleaning");
    choose("Trim Lines");
    QCOMPARE(std::get<std::string>(w.option_values().at("trim_mode")), std::string("both"));
    // The group is one option with a text value: choosing "right" replaces "both" in the values
    // and also switches the other button off.
    QTest::mouseClick(radio(w, "trim_mode", "right"), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(std::get<std::string>(w.option_values().at("trim_mode")), std::string("right"));
    QVERIFY(!radio(w, "trim_mode", "both")->isChecked());
    // Choosing the operation that is already chosen builds the panel anew, so the option is back
    // at its initial value.
    choose("Trim Lines");
    QCOMPARE(std::get<std::string>(w.option_values().at("trim_mode")), std::string("both"));
  }

  void menus_without_a_change_handler_change_only_the_operation() {
    MainWindow& w = open_window();
    for (const char* key : {"encoding", "stats"}) {
      show(key);
      // The list holds the widgets' addresses. Comparing it again after the choice shows that the
      // very same widgets are still there, in the same order, so nothing was built anew.
      const QList<QWidget*> before = find<QFrame>(w, "options_frame")->findChildren<QWidget*>();
      const gw::Category* c = gw::find_category(key);
      const std::string last(c->operations.back().name);
      // The last operation is taken because the first one is already chosen after show(); it is a
      // real change as long as the category has more than one.
      choose(last);
      QCOMPARE(w.operation_var(), last);
      QCOMPARE(find<QComboBox>(w, "operation_menu")->currentText(), q(last));
      QCOMPARE(find<QFrame>(w, "options_frame")->findChildren<QWidget*>(), before);
    }
  }

  // ------------------------------------------------------------ the cycle

  // An entry whose text the operation replaces by its default says so; the
  // run still reads it as the operation does, and a recipe won't take it.
  void an_entry_not_used_as_typed_says_so() {
    MainWindow& w = open_window();
    show("lines");
    choose("Extract Every Nth Line");
    QLineEdit* nth = entry(w, "nth_entry");
    QTest::keyClicks(nth, QStringLiteral("abc"));
    QCOMPARE(nth->property("invalid").toBool(), true);
    QCOMPARE(nth->toolTip(), QStringLiteral("not a whole number: 2 is used instead"));
    set_input("1\n2\n3\n4");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), gw::run_cycle("Extract Every Nth Line", {{"nth_entry", std::string()}}, "1\n2\n3\n4").output);
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    click(w, "add_step_btn");
    QVERIFY2(status().startsWith(QStringLiteral("Not taken into the recipe: option 'nth_entry' takes a whole number")),
             qPrintable(status()));
    QVERIFY(w.recipe().steps.empty());
    nth->setText(QStringLiteral("3"));
    QCOMPARE(nth->property("invalid").toBool(), false);
    QCOMPARE(nth->toolTip(), QString());
    click(w, "add_step_btn");
    QCOMPARE(w.recipe().steps.size(), std::size_t(1));
  }

  void process_runs_the_cycle_with_the_live_options() {
    MainWindow& w = open_window();
    set_input("one\ntwo");
    QTest::keyClicks(entry(w, "prefix_entry"), "> ");
    QTest::keyClicks(entry(w, "suffix_entry"), ";");
    QTest::mouseClick(find<QPushButton>(w, "process_btn"), Qt::LeftButton);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("> one;\n> two;"));
    QCOMPARE(status(), QStringLiteral("Operation 'Add Prefix/Suffix' completed successfully"));
    // The cycle leaves the document state alone.
    QVERIFY(!w.workspace().files().modified());
    QVERIFY(!w.workspace().files().current_file().has_value());
  }

  void blank_input_empties_the_output() {
    MainWindow& w = open_window();
    for (const std::string& blank : {std::string("   \n"), std::string(), std::string("\t\u3000")}) {
      output_box(w)->set_text("old output");
      set_input(blank);
      w.run_command(CommandId::Process);
      window_->wait_until_idle();
      QCOMPARE(output_box(w)->text(), std::string());
      QCOMPARE(status(), QStringLiteral("No input text to process"));
    }
    // Zero-width spaces are not blank.
    set_input("\u200B\u200B");
    w.run_command(CommandId::Process);
    window_->wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Operation 'Add Prefix/Suffix' completed successfully"));
    QCOMPARE(output_box(w)->text(), std::string("\u200B\u200B"));
  }

  void a_typed_final_line_feed_reaches_the_operation() {
    MainWindow& w = open_window();
    choose("Reverse Lines");
    type(input_box(w), QStringLiteral("  a\nb\n"));
    QCOMPARE(input_box(w)->text(), std::string("  a\nb\n"));
    QTest::keyClick(input_box(w), Qt::Key_Return, Qt::ControlModifier);  // the Process shortcut
    window_->wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("\nb\n  a"));
    QCOMPARE(status(), QStringLiteral("Operation 'Reverse Lines' completed successfully"));

    QTest::keyClick(input_box(w), Qt::Key_Backspace);
    QCOMPARE(input_box(w)->text(), std::string("  a\nb"));
    w.run_command(CommandId::Process);
    window_->wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("b\n  a"));
  }

  // An opened file's final line end closes its last line, as the command
  // line takes it: the window's output, saved, is the command line's bytes
  // for the same file. CR LF files are saved in their own form.
  void a_file_gives_the_command_lines_bytes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("reverse, final LF") << QByteArray("one\ntwo\n") << "Reverse Lines" << QByteArray("two\none\n");
    QTest::newRow("reverse, no final LF") << QByteArray("one\ntwo") << "Reverse Lines" << QByteArray("two\none");
    QTest::newRow("reverse, an empty last line") << QByteArray("one\ntwo\n\n") << "Reverse Lines"
                                                 << QByteArray("\ntwo\none\n");
    QTest::newRow("sort") << QByteArray("b\nc\na\n") << "Sort Lines" << QByteArray("a\nb\nc\n");
    QTest::newRow("numbers") << QByteArray("one\ntwo\n") << "Add Line Numbers" << QByteArray("  1. one\n  2. two\n");
    QTest::newRow("duplicates") << QByteArray("x\ny\nx\n") << "Remove Duplicate Lines" << QByteArray("x\ny\n");
    QTest::newRow("shuffled, one line") << QByteArray("only\n") << "Randomize Lines" << QByteArray("only\n");
    QTest::newRow("only a line end") << QByteArray("\n") << "Reverse Lines" << QByteArray();
    QTest::newRow("CR LF, numbers") << QByteArray("one\r\ntwo\r\n") << "Add Line Numbers"
                                    << QByteArray("  1. one\r\n  2. two\r\n");
    QTest::newRow("CR LF, sort") << QByteArray("a\r\nb\r\n") << "Sort Lines" << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR LF, case") << QByteArray("one\r\ntwo\r\n") << "Uppercase" << QByteArray("ONE\r\nTWO\r\n");
  }

  void a_file_gives_the_command_lines_bytes() {
    QFETCH(QByteArray, file);
    QFETCH(QString, operation);
    QFETCH(QByteArray, output);
    const QString input_file = path(QStringLiteral("input.txt"));
    write_bytes(input_file, file);
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWISE_CLI), {operation, QStringLiteral("-i"), input_file});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardOutput(), output);

    MainWindow& w = open_window();
    w.go_to_operation(operation.toStdString());
    w.workspace().files().open_path(input_file);
    w.wait_until_idle();
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    if (output.isEmpty()) {
      QCOMPARE(output_box(w)->text(), std::string());
      QCOMPARE(status(), QStringLiteral("No input text to process"));
      return;
    }
    const QString saved = path(QStringLiteral("saved.txt"));
    dialogs_->file_answers = {saved};
    if (file.contains("\r\n")) dialogs_->choices = {1};  // keep the file's own form
    w.workspace().files().save_as();
    w.wait_until_idle();
    QCOMPARE(read_bytes(saved), output);

    // Live preview hands the file over the same way.
    output_box(w)->clear();
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    w.wait_until_idle();
    if (operation != QStringLiteral("Randomize Lines"))
      QCOMPARE(QByteArray::fromStdString(output_box(w)->text()), QByteArray(output).replace("\r\n", "\n"));
  }

  // Typed text is the operation's as typed: a final line feed typed at the
  // end starts an empty last line, whatever a file would do.
  void typed_text_keeps_its_final_line_feed() {
    MainWindow& w = open_window();
    const QString input_file = path(QStringLiteral("input.txt"));
    write_bytes(input_file, "one\ntwo\n");
    w.workspace().files().open_path(input_file);
    w.wait_until_idle();
    w.workspace().files().clear();
    choose("Reverse Lines");
    type(input_box(w), QStringLiteral("one\ntwo\n"));
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("\ntwo\none"));
  }

  void refusals_and_failures() {
    MainWindow& w = open_window();
    const gw::Operation* minify = gw::find_operation("JSON Minify");
    const gw::Operation* numbers = gw::find_operation("Add Line Numbers");
    if (!minify->run || !numbers->run) QSKIP("the operations used here are not built yet");

    show("format");
    choose("JSON Minify");
    set_input("{not json");
    w.run_command(CommandId::Process);
    window_->wait_until_idle();
    // A refusal: its text in the output box, the operation reported as failed.
    QCOMPARE(output_box(w)->text(), std::string("Error: Invalid JSON"));
    QCOMPARE(status(), QStringLiteral("Operation 'JSON Minify' failed: Invalid JSON (line 1, column 2)"));

    show("lines");
    QTest::keyClicks(entry(w, "start_num_entry"), QString(4301, QLatin1Char('9')));
    set_input("a");
    output_box(w)->set_text("kept until the failure is shown");
    w.run_command(CommandId::Process);
    window_->wait_until_idle();
    QVERIFY(output_box(w)->text().starts_with("Error: "));
    QVERIFY2(status().startsWith(QStringLiteral("Error processing text: ")), qPrintable(status()));
    QVERIFY(status().contains(QStringLiteral("4300")));
    QCOMPARE(input_box(w)->text(), std::string("a"));
  }

  // Every refusal: its text in the output box, a status that says the
  // operation failed, and a recipe that stops at it.
  void every_refusal_reads_as_a_failure_data() {
    // A row holds the position in the full list of cases. Cases that can't go into a recipe are
    // left out of the table, so this number and the row's own position may differ.
    QTest::addColumn<int>("index");
    const auto& cases = gw::test::refusal_cases();
    for (std::size_t i = 0; i < cases.size(); ++i)
      if (cases[i].in_recipe)
        QTest::newRow(qPrintable(q(cases[i].operation) + QStringLiteral(": ") + q(cases[i].text).left(40)))
            << int(i);
  }

  void every_refusal_reads_as_a_failure() {
    QFETCH(int, index);
    const gw::test::RefusalCase& c = gw::test::refusal_cases()[static_cast<std::size_t>(index)];
    MainWindow& w = open_window();
    w.go_to_operation(c.operation);
    settle();
    for (const auto& [attribute, value] : c.options) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        if (QLineEdit* field = entry(w, attribute)) field->setText(q(*text));
        if (QRadioButton* button = radio(w, attribute, *text)) button->setChecked(true);
      } else {
        QCheckBox* box = check_box(w, attribute);
        QVERIFY(box != nullptr);
        box->setChecked(std::get<bool>(value));
      }
    }
    set_input(c.input);
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), c.text);
    std::string_view reason = c.text;
    if (reason.starts_with("Error: ")) reason.remove_prefix(7);
    QCOMPARE(status(), q("Operation '" + std::string(c.operation) + "' failed: " + std::string(reason) +
                         gw::test::input_note(c.at)));
    if (c.at.line != 0) {
      QTest::keyClick(input_box(w), Qt::Key_E, Qt::ControlModifier);  // Go to error
      verify_spot(c.at, c.input);
    }

    w.run_command(CommandId::Recipe);
    click(w, "add_step_btn");
    w.go_to_operation("Uppercase");
    click(w, "add_step_btn");
    output_box(w)->clear();
    w.run_command(CommandId::RunRecipe);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), c.text);
    QCOMPARE(status(), q("Step 1 (" + std::string(c.operation) + "): " + c.text + gw::test::input_note(c.at)));
  }

  // A refusal that points: a click on its status puts the cursor on the bad
  // character, selected, in the input box or in the option entry.
  void a_refusal_leads_to_its_spot_data() {
    QTest::addColumn<int>("index");
    const auto& cases = gw::test::pointing_cases();
    for (std::size_t i = 0; i < cases.size(); ++i)
      QTest::newRow(qPrintable(q(cases[i].operation) + QStringLiteral(" ") + QString::number(i))) << int(i);
  }

  void a_refusal_leads_to_its_spot() {
    QFETCH(int, index);
    const gw::test::RefusalCase& c = gw::test::pointing_cases()[static_cast<std::size_t>(index)];
    MainWindow& w = open_window();
    w.go_to_operation(c.operation);
    settle();
    set_options(w, c.options);
    set_input(c.input);
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), c.text);
    QVERIFY2(status().endsWith(q(gw::test::input_note(c.at))), qPrintable(status()));
    QTest::mouseClick(find<QLabel>(w, "status_label"), Qt::LeftButton);
    verify_spot(c.at, c.input);
  }

  // Run on a selection, the refusal tells and leads to its spot in the whole
  // input; once the input changes the spot is gone, and a success leaves none.
  void a_spot_is_in_the_whole_input_and_goes_with_a_change() {
    MainWindow& w = open_window();
    w.go_to_operation("JSON Minify");
    settle();
    const std::string input = "caf\u00e9\r\n\u00e9t\u00e9 [1,\n 2,]\nend";
    set_input(input);
    TextBox* box = input_box(w);
    const std::size_t start = input.find('[');
    box->set_cursor_position(start);
    box->set_cursor_position(input.find("\nend"), true);
    w.run_command(CommandId::ProcessSelection);
    w.wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Operation 'JSON Minify' failed: Invalid JSON (line 3, column 4)"));
    box->set_cursor_position(0);
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    verify_spot({3, 4}, input);

    box->insert_text("x");
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(status().contains(QStringLiteral("changed")), qPrintable(status()));
    QCOMPARE(box->cursor_position(), input.find(']') + 1);

    set_input("[1]");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(status().startsWith(QStringLiteral("No error to go to")), qPrintable(status()));
  }

  // Process selection runs the operation on the selected bytes only; the
  // output is the whole input with them replaced. Selected whole lines keep
  // their last line end, so the line after them stays its own.
  // An edited big input lies in pieces; an operation that can take it piece
  // by piece gives what the cycle gives on the whole text, without a copy.
  void an_edited_input_is_processed_piece_by_piece() {
    MainWindow& w = open_window();
    std::string lines;
    for (int i = 0; lines.size() < 400'000; ++i)
      lines += (i % 7 == 0 ? "  " : "") + std::to_string(i * 7919 % 1000) + " caf\u00e9 \u03c3\u03bf\u03c6\u03af\u03b1\t\n";
    const std::string blank(300'000, ' ');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"format", "Uppercase"},  {"cleaning", "Trim Lines"}, {"lines", "Add Line Numbers"},
        {"stats", "Line Count"},  {"basic", "Sort Lines"},    {"format", "Uppercase"}};
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const auto& [category, operation] = cases[k];
      show(category);
      choose(operation);
      set_input(k + 1 == cases.size() ? blank : lines);
      input_box(w)->set_cursor_position(200'000);
      QTest::keyClick(input_box(w), Qt::Key_X);
      QVERIFY(!input_box(w)->store().contiguous());
      const std::string text = input_box(w)->text();
      const gw::CycleResult expected = gw::run_cycle(operation, gw::initial_option_values(*gw::find_operation(operation)), text);
      w.run_command(CommandId::Process);
      w.wait_until_idle();
      QVERIFY2(output_box(w)->text() == expected.output, operation.c_str());
      QCOMPARE(status(), QString::fromStdString(expected.status));
    }
  }

  void process_the_selection() {
    struct Case {
      const char* operation;
      std::string input;
      std::size_t anchor, cursor;  // bytes; the box moves a cut inside a character back to its start
      std::string output;
    };
    const Case cases[] = {
        {"Uppercase", "abc def", 7, 4, "abc DEF"},
        {"Uppercase", "ab\r\ncd\r\nef", 1, 5, "aB\r\nCd\r\nef"},   // across a CR LF
        {"Uppercase", "ab\r\ncd\r\nef", 4, 7, "ab\r\nCD\r\nef"},   // ending between CR and LF
        {"Uppercase", "x\xc3\xa9y", 0, 2, "X\xc3\xa9y"},              // ending inside é
        {"Uppercase", "e\xcc\x81" "a", 0, 1, "E\xcc\x81" "a"},              // a letter without its mark
        {"Sort Lines", "c\nb\na\nz", 0, 4, "b\nc\na\nz"},
        {"Sort Lines", "q\nc\nb\n", 2, 6, "q\nb\nc\n"},
        {"Base64 Encode", "key: hello\nnext", 5, 10, "key: aGVsbG8=\nnext"},
        {"Base64 Encode", "hi\r\nthere", 0, 4, "aGk=\r\nthere"},
    };
    MainWindow& w = open_window();
    for (const Case& c : cases) {
      w.go_to_operation(c.operation);
      set_input(c.input);
      input_box(w)->set_cursor_position(c.anchor);
      input_box(w)->set_cursor_position(c.cursor, true);
      QTest::keyClick(input_box(w), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
      w.wait_until_idle();
      QVERIFY2(output_box(w)->text() == c.output, qPrintable(QStringLiteral("%1 on %2: %3").arg(c.operation, QString::fromStdString(c.input).toHtmlEscaped(), QString::fromStdString(output_box(w)->text()))));
      QCOMPARE(input_box(w)->text(), c.input);
      if (c.anchor != c.cursor)
        QVERIFY2(status().endsWith(QStringLiteral("on the selection (%1 characters); the rest of the input is unchanged")
                                       .arg(QString::fromStdString(input_box(w)->selected_text()).size())),
                 qPrintable(status()));
    }

    // A refusal shows alone, not spliced into the text around it.
    w.go_to_operation("JSON Minify");
    set_input("keep {bad keep");
    input_box(w)->set_cursor_position(5);
    input_box(w)->set_cursor_position(9, true);
    w.run_command(CommandId::ProcessSelection);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("Error: Invalid JSON"));
    QVERIFY(status().startsWith(QStringLiteral("Operation 'JSON Minify' failed")));

    // The recipe runs on a selection too, from the Process button's menu.
    w.run_command(CommandId::Recipe);
    w.go_to_operation("Uppercase");
    click(w, "add_step_btn");
    w.go_to_operation("Sort Lines");
    click(w, "add_step_btn");
    set_input("b\na\nq");
    input_box(w)->set_cursor_position(0);
    input_box(w)->set_cursor_position(4, true);
    auto* menu = find<QMenu>(w, "process_menu");
    QAction* on_selection = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("Run recipe on the selection")) on_selection = a;
    QVERIFY(on_selection);
    on_selection->trigger();
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("A\nB\nq"));
  }

  // A run that needs a selection or a ticked step is not offered without
  // one, and asked for by a key or the palette it says why instead of
  // running on something else.
  void a_run_with_nothing_to_run_on_says_so_data() {
    QTest::addColumn<int>("run");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("steps");  // 0: none, 1: one not ticked, 2: one ticked
    QTest::addColumn<QString>("refusal");  // empty: it runs
    const QString no_selection = QStringLiteral("Nothing is selected in the input: select the text to run on first");
    const QString no_step = QStringLiteral("The recipe has no ticked step to run: add a step, or tick one");
    const int process = int(Run::ProcessSelection), on_selection = int(Run::RecipeOnSelection), recipe = int(Run::Recipe);
    QTest::newRow("process selection, none") << process << false << 0 << no_selection;
    QTest::newRow("process selection") << process << true << 0 << QString();
    QTest::newRow("recipe on selection, empty, none selected") << on_selection << false << 0 << no_selection;
    QTest::newRow("recipe on selection, empty") << on_selection << true << 0 << no_step;
    QTest::newRow("recipe on selection, nothing ticked") << on_selection << true << 1 << no_step;
    QTest::newRow("recipe on selection, none selected") << on_selection << false << 2 << no_selection;
    QTest::newRow("recipe on selection") << on_selection << true << 2 << QString();
    QTest::newRow("recipe, empty") << recipe << false << 0 << no_step;
    QTest::newRow("recipe, nothing ticked") << recipe << false << 1 << no_step;
  }

  void a_run_with_nothing_to_run_on_says_so() {
    QFETCH(int, run);
    QFETCH(bool, selected);
    QFETCH(int, steps);
    QFETCH(QString, refusal);
    MainWindow& w = open_window();
    w.go_to_operation("Uppercase");
    if (steps > 0) {
      click(w, "add_step_btn");
      if (steps == 1) find<QListWidget>(w, "recipe_list")->item(0)->setCheckState(Qt::Unchecked);
    }
    set_input("ab\ncd");
    if (selected) input_box(w)->set_cursor_position(1, true);
    output_box(w)->set_text("before");
    auto* menu = find<QMenu>(w, "process_menu");
    const QString wanted = run == int(Run::ProcessSelection) ? QStringLiteral("Process selection")
                                                             : QStringLiteral("Run recipe on the selection");
    QAction* action = nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == wanted) action = a;
    QVERIFY(action);
    emit menu->aboutToShow();
    if (run != int(Run::Recipe)) QCOMPARE(action->isEnabled(), refusal.isEmpty());
    emit menu->aboutToHide();
    QVERIFY(action->isEnabled());  // its key and the palette still reach it
    if (run == int(Run::Recipe)) {
      // The run itself: its button and keys are off while no step is ticked.
      w.workspace().processor().run_recipe(w.recipe(), gw::app::Processor::whole());
    } else {
      action->trigger();
    }
    w.wait_until_idle();
    if (refusal.isEmpty()) {
      QCOMPARE(output_box(w)->text(), std::string("aB\nCD"));
    } else {
      QCOMPARE(status(), refusal);
      QCOMPARE(output_box(w)->text(), std::string("before"));
    }
  }

  // Live preview: the output follows the input, the operation and its
  // options a moment after the last change.
  void live_preview_follows_the_input() {
    MainWindow& w = open_window();
    choose("Sort Lines");
    output_box(w)->set_text("before live");
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    QCOMPARE(stored("live_preview").as_bool(), true);
    input_box(w)->setFocus();
    type(input_box(w), QStringLiteral("b\na"));
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("a\nb"));
    check_box(w, "reverse_var")->click();  // an option counts as a change
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("b\na"));
    type(input_box(w), QStringLiteral("\nc"));
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("c\nb\na"));
    // The previews make one undo step, and no status flashes for them.
    QCOMPARE(status(), QStringLiteral("Live preview on: the output follows the input"));
    output_box(w)->undo();
    QCOMPARE(output_box(w)->text(), std::string("before live"));
  }

  // A preview that is refused points as Process does; one that succeeds
  // leaves no spot behind.
  void a_refused_preview_leads_to_its_spot() {
    MainWindow& w = open_window();
    w.go_to_operation("JSON Minify");
    settle();
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    input_box(w)->setFocus();
    type(input_box(w), QStringLiteral("[1,\n2 3]"));
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("Error: Invalid JSON"));
    QCOMPARE(status(), QStringLiteral("Operation 'JSON Minify' failed: Invalid JSON (line 2, column 3)"));
    QTest::mouseClick(find<QLabel>(w, "status_label"), Qt::LeftButton);
    verify_spot({2, 3}, "[1,\n2 3]");

    input_box(w)->set_text("[1]");
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("[1]"));
    QTest::keyClick(input_box(w), Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(status().startsWith(QStringLiteral("No error to go to")), qPrintable(status()));
  }

  // A newer change stops a preview still running: only the newest text's
  // result shows, and the stopped run's never does, whichever ends first.
  void a_change_cancels_the_running_preview() {
    MainWindow& w = open_window();
    choose("Sort Lines");
    set_input("b\na");
    auto* live = w.findChild<gw::app::LivePreview*>();
    QSignalSpy started(&live->tasks(), &gw::app::TaskController::started);
    int results = 0;
    QObject watching;
    connect(live, &gw::app::LivePreview::shown, &watching, [&] { ++results; });
    HeldPool held;
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    QVERIFY(started.wait(30000));  // the run for "b\na", held from ending
    set_input("z\ny\nx");
    QVERIFY(started.wait(30000));  // the newer text's run, which stopped it
    QCOMPARE(live->tasks().cancelling(), 1);
    held.release();
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("x\ny\nz"));
    QCOMPARE(results, 1);
  }

  // Live says so when the chosen operation waits for Process, whether live
  // is switched on, the operation chosen or the input typed.
  void live_says_what_waits_for_process_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("step");  // 0: switched on, 1: chosen while on, 2: typed while on
    QTest::newRow("random string, typed") << "Random String" << 2;
    QTest::newRow("lorem ipsum, switched on") << "Lorem Ipsum" << 0;
    QTest::newRow("randomize lines, chosen") << "Randomize Lines" << 1;
    QTest::newRow("number sequence, typed") << "Number Sequence" << 2;
  }

  void live_says_what_waits_for_process() {
    QFETCH(QString, operation);
    QFETCH(int, step);
    MainWindow& w = open_window();
    set_input("a\nb");
    if (step != 1) w.go_to_operation(operation.toStdString());
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    w.wait_until_idle();
    const std::string before = output_box(w)->text();
    if (step == 1) w.go_to_operation(operation.toStdString());
    if (step == 2) type(input_box(w), QStringLiteral("c"));
    w.wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Live preview does not run '%1': press Process to run it").arg(operation));
    QCOMPARE(output_box(w)->text(), before);
  }

  // Random operations and generators wait for Process; a text past the
  // size live follows pauses it, and a small one brings it back.
  void live_waits_for_random_operations_and_pauses_for_big_texts() {
    MainWindow& w = open_window();
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    choose("Randomize Lines");
    type(input_box(w), QStringLiteral("a\nb\nc"));
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string());
    choose("Reverse Lines");
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("c\nb\na"));
    set_input(std::string(gw::app::LivePreview::kSizeLimit, 'x'));
    w.wait_until_idle();
    QVERIFY2(status().startsWith(QStringLiteral("Live paused: 8.0 MB")), qPrintable(status()));
    QCOMPARE(output_box(w)->text(), std::string("c\nb\na"));
    set_input("1\n2");
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("2\n1"));
  }

  // With "Restore texts on start" on, the texts, the operation with its
  // options and the recipe come back after a restart, from a file only the
  // user can read; with it off nothing is kept.
  void texts_come_back_after_a_restart() {
    const QString session = QFileInfo(config_path()).dir().filePath(QStringLiteral("session.json"));
    {
      MainWindow& w = open_window();
      QVERIFY(!find<gw::app::ToggleSwitch>(w, "restore_switch")->isChecked());
      QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "restore_switch"), Qt::LeftButton);
      QCOMPARE(stored("restore_texts").as_bool(), true);
      w.run_command(CommandId::Recipe);
      w.go_to_operation("Sort Lines");
      click(w, "add_step_btn");
      w.go_to_operation("Add Prefix/Suffix");
      entry(w, "prefix_entry")->setText(QStringLiteral("> "));
      set_input("token: s3cr\xc3\xa9t\r\n\tend");
      output_box(w)->set_text("old result");
      QVERIFY(w.close());
    }
    QCOMPARE(QFile::permissions(session) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    {
      MainWindow& w = open_window();
      QTRY_COMPARE_WITH_TIMEOUT(input_box(w)->text(), std::string("token: s3cr\xc3\xa9t\r\n\tend"), 30000);
      QCOMPARE(output_box(w)->text(), std::string("old result"));
      QCOMPARE(w.operation_var(), std::string("Add Prefix/Suffix"));
      QCOMPARE(entry(w, "prefix_entry")->text(), QStringLiteral("> "));
      QCOMPARE(find<QListWidget>(w, "recipe_list")->count(), 1);
      QVERIFY(!w.workspace().files().modified());
      // Off: the kept file goes at once, and closing keeps nothing.
      QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "restore_switch"), Qt::LeftButton);
      QVERIFY(!QFile::exists(session));
      QVERIFY(w.close());
      QVERIFY(!QFile::exists(session));
    }
    MainWindow& w = open_window();
    w.wait_until_idle();
    QCOMPARE(input_box(w)->text(), std::string());
  }

  // A session file that is not a regular file, or that another user put
  // beside the settings, is not read: the status says why.
  void a_session_file_that_is_not_ours_is_refused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("%1 is a folder, not a file.");
    QTest::newRow("a FIFO") << QStringLiteral("FIFO")
                           << QStringLiteral("%1 is a named pipe (FIFO), not a file: reading it could wait for ever.");
    QTest::newRow("another user's") << QStringLiteral("owner") << QStringLiteral("%1 belongs to another user.");
  }

  void a_session_file_that_is_not_ours_is_refused() {
    QFETCH(QString, kind);
    QFETCH(QString, told);
    if (kind == QLatin1String("owner") && ::geteuid() != 0) QSKIP("giving a file to another user needs root");
    const QString session = path(QStringLiteral("session.json"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(session));
    if (kind == QLatin1String("FIFO")) QCOMPARE(::mkfifo(QFile::encodeName(session).constData(), 0600), 0);
    if (kind == QLatin1String("owner")) {
      write_bytes(session, R"({"session": 1, "input": "planted", "operation": "Uppercase"})");
      QCOMPARE(::chown(QFile::encodeName(session).constData(), 4242, 4242), 0);
    }
    MainWindow& w = open_window(R"({"restore_texts": true})");
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("The texts were not brought back: %1").arg(told.arg(session)), 30000);
    QCOMPARE(input_box(w)->text(), std::string());
    set_input("a secret");
    QVERIFY(w.close());
    // The texts kept at close are the user's alone, not handed to the
    // owner of the file they replaced.
    if (kind == QLatin1String("owner")) {
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(session).constData(), &st), 0);
      QCOMPARE(st.st_uid, ::geteuid());
      QCOMPARE(st.st_mode & 07777, mode_t(0600));
      QVERIFY(read_bytes(session).contains("a secret"));
    }
  }

  // Every key the window stores is one the settings store knows for its
  // own: a config.json it wrote is taken for its settings where earlier
  // versions kept them.
  void the_settings_the_window_writes_are_known_as_its_own() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("notes.txt"));
    write_bytes(file, "notes");
    w.workspace().files().open_path(file);
    w.wait_until_idle();
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "live_switch"), Qt::LeftButton);
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "restore_switch"), Qt::LeftButton);
    QVERIFY(w.close());
    const QByteArray written = read_bytes(config_path());
    for (const char* key : {"recent_files", "theme", "live_preview", "restore_texts", "window_size"})
      QVERIFY2(written.contains(QByteArray("\"") + key + "\""), key);
    QCOMPARE(gw::ConfigManager::examine_candidate(config_path().toStdString()), gw::ConfigManager::Candidate::Ours);
  }

  // ------------------------------------------------------------ status bar

  void a_status_message_returns_to_ready_after_3000_ms() {
    MainWindow& w = open_window();
    ManualTimers timers;
    // Replaces the timer that open_window() set, which drops its callbacks. Here each delay and
    // callback is kept, and the test decides when time has passed.
    w.set_status_timer([&](std::chrono::milliseconds delay, std::function<void()> then) {
      timers.pending.emplace_back(delay, std::move(then));
    });
    w.update_status(QStringLiteral("Text cleared"));
    QCOMPARE(status(), QStringLiteral("Text cleared"));
    QCOMPARE(timers.pending.size(), std::size_t(1));
    // The delay is checked as the number the window asked for, so the test itself doesn't have to
    // wait three seconds.
    QCOMPARE(timers.pending[0].first.count(), 3000);
    timers.fire_next();
    QCOMPARE(status(), QStringLiteral("Ready"));
  }

  // A message stays its full 3000 ms: the timer of an earlier message
  // leaves a later one alone.
  void each_message_stays_its_full_time() {
    MainWindow& w = open_window();
    ManualTimers timers;
    w.set_status_timer([&](std::chrono::milliseconds delay, std::function<void()> then) {
      timers.pending.emplace_back(delay, std::move(then));
    });
    // Two messages in a row leave two timers pending. Were the first one allowed to act, it would
    // put "Ready" over the second message before that had its full time.
    w.update_status(QStringLiteral("first"));
    w.update_status(QStringLiteral("second"));
    QCOMPARE(timers.pending.size(), std::size_t(2));
    QCOMPARE(status(), QStringLiteral("second"));
    timers.fire_next();  // the first message's timer falls due first
    QCOMPARE(status(), QStringLiteral("second"));
    timers.fire_next();  // the second's own timer
    QCOMPARE(status(), QStringLiteral("Ready"));
  }

  void live_statistics_on_every_key_release_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The counts follow the text and not its bytes: a final line feed begins another line, so
    // "a\nb\n" has three, an emoji is one character though it takes four bytes, and a no-break
    // space separates words like an ordinary one.
    QTest::newRow("two lines") << "a\nb" << "Lines: 2 | Words: 2 | Characters: 3";
    QTest::newRow("one space") << " " << "Lines: 1 | Words: 0 | Characters: 1";
    QTest::newRow("final line feed") << "a\nb\n" << "Lines: 3 | Words: 2 | Characters: 4";
    QTest::newRow("emoji") << "x 😀" << "Lines: 1 | Words: 2 | Characters: 3";
    QTest::newRow("nbsp separates") << QString::fromUtf8("a\u00A0b") << "Lines: 1 | Words: 2 | Characters: 3";
  }

  void live_statistics_on_every_key_release() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    MainWindow& w = open_window();
    type(input_box(w), typed);
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), expected);
    QVERIFY(w.workspace().files().modified());
  }

  // The statistics always describe what the input box holds, however it
  // changed: typed, set by the program, cleared.
  void statistics_always_describe_the_input() {
    MainWindow& w = open_window();
    type(input_box(w), QStringLiteral(" "));
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QStringLiteral("Lines: 1 | Words: 0 | Characters: 1"));
    QTest::keyClick(input_box(w), Qt::Key_Backspace);
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());

    type(input_box(w), QStringLiteral("abc"));
    set_input("x y z w");
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QStringLiteral("Lines: 1 | Words: 4 | Characters: 7"));

    // An edit in the middle joins two words.
    input_box(w)->set_cursor_position(2);
    QTest::keyClick(input_box(w), Qt::Key_Backspace);
    QCOMPARE(input_box(w)->text(), std::string("xy z w"));
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QStringLiteral("Lines: 1 | Words: 3 | Characters: 6"));

    // Pasting without a key release counts too.
    QGuiApplication::clipboard()->setText(QStringLiteral("\nnew line"));
    input_box(w)->paste();
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QStringLiteral("Lines: 2 | Words: 5 | Characters: 15"));

    // Key releases in the output box do nothing.
    w.workspace().files().clear();
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());
    type(output_box(w), QStringLiteral("typed into the output"));
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());
  }

  // A paste too big to take at once shows as work until it has landed,
  // and no longer.
  void a_big_paste_shows_as_work_until_it_lands() {
    MainWindow& w = open_window();
    const QString text(TextBox::kBackgroundChars + 10, QLatin1Char('p'));
    QGuiApplication::clipboard()->setText(text);
    QSignalSpy busy(input_box(w), &TextBox::busy_changed);
    input_box(w)->setFocus();
    QTest::keySequence(input_box(w), QKeySequence::Paste);
    QCOMPARE(status(), QStringLiteral("Pasting…"));
    QVERIFY(find<QWidget>(w, "progress_bar")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(busy.count(), 2, 30000);
    QCOMPARE(input_box(w)->store().size(), std::size_t(text.size()));
    QCOMPARE(status(), QStringLiteral("Ready"));
    QVERIFY(!find<QWidget>(w, "progress_bar")->isVisible());
    type(input_box(w), QStringLiteral("x"));
    QCOMPARE(status(), QStringLiteral("Ready"));
  }

  // Only a change of the input's text is unsaved work: moving, selecting,
  // copying, choosing operations or the theme never asks on closing.
  void only_edits_mark_the_input_modified_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("modified");
    // The number picks a branch of the switch in the test, and the flag says whether that action
    // has to count as an edit.
    QTest::newRow("arrows, Home, End") << 0 << false;
    QTest::newRow("select all and copy") << 1 << false;
    QTest::newRow("category, operation and theme") << 2 << false;
    QTest::newRow("typing") << 3 << true;
    QTest::newRow("paste") << 4 << true;
    QTest::newRow("delete") << 5 << true;
  }

  void only_edits_mark_the_input_modified() {
    QFETCH(int, action);
    QFETCH(bool, modified);
    MainWindow& w = open_window();
    set_input("some text\nmore");
    QVERIFY(!w.workspace().files().modified());
    input_box(w)->setFocus();
    switch (action) {
      case 0:
        for (auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
          QTest::keyClick(input_box(w), key);
        break;
      case 1:
        QTest::keyClick(input_box(w), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input_box(w), Qt::Key_C, Qt::ControlModifier);
        break;
      case 2:
        QTest::keyClick(input_box(w), Qt::Key_7, Qt::AltModifier);  // a category by its shortcut
        choose("Lowercase");
        input_box(w)->setFocus();
        QTest::keyClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::Key_Space);
        break;
      case 3: type(input_box(w), QStringLiteral("x")); break;
      case 4:
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(input_box(w), Qt::Key_V, Qt::ControlModifier);
        break;
      case 5: QTest::keyClick(input_box(w), Qt::Key_Backspace); break;
    }
    QCOMPARE(w.workspace().files().modified(), modified);
    QCOMPARE(w.isWindowModified(), modified);
    if (modified) dialogs_->choices = {kCloseCancel};
    QCOMPARE(w.close(), !modified);
    if (modified) {
      QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("ask")});
      QCOMPARE(dialogs_->asked[0].title, QStringLiteral("Unsaved Changes"));
    } else {
      QCOMPARE(dialogs_->kinds(), QStringList{});
    }
  }

  // ------------------------------------------------------------ files

  void open_file_cancelled_changes_nothing() {
    MainWindow& w = open_window();
    set_input("kept");
    type(input_box(w), QStringLiteral("!"));
    dialogs_->file_answers = {std::nullopt};
    w.workspace().files().open_file();
    window_->wait_until_idle();
    QCOMPARE(dialogs_->asked.size(), std::size_t(1));
    QCOMPARE(dialogs_->asked[0].title, QStringLiteral("Open Text File"));
    QCOMPARE(dialogs_->asked[0].filters,
             (std::vector<gw::app::FileFilter>{
                 {"Text files", {"*.txt"}},
                 {"All text files", {"*.txt", "*.md", "*.csv", "*.json", "*.log"}},
                 {"All files", {"*.*"}}}));
    QCOMPARE(input_box(w)->text(), std::string("kept!"));
    QCOMPARE(status(), QStringLiteral("Ready"));
    QVERIFY(w.workspace().files().modified());
    QVERIFY(!w.workspace().files().current_file().has_value());
  }

  void open_file_replaces_the_input() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("notes.txt"));
    write_bytes(file, "first\r\nsecond\u00A0\u2028third\u2029 \xF0\x9F\x98\x80\n");
    output_box(w)->set_text("output stays");
    type(input_box(w), QStringLiteral("typed"));
    QVERIFY(w.workspace().files().modified());
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();  // Undo brings the typed text back: nothing is asked
    window_->wait_until_idle();
    QCOMPARE(input_box(w)->text(), std::string("first\nsecond\u00A0\u2028third\u2029 \xF0\x9F\x98\x80\n"));
    QCOMPARE(output_box(w)->text(), std::string("output stays"));
    QCOMPARE(status(), QStringLiteral("Opened: notes.txt (UTF-8 · mixed line ends)"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(file));
    QVERIFY(!w.workspace().files().modified());
    const gw::json::Value recent = stored("recent_files");
    QVERIFY(recent.is_array());
    QCOMPARE(recent.as_array().front().as_string(), file.toStdString());
    // The statistics describe the opened text at once.
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QStringLiteral("Lines: 3 | Words: 4 | Characters: 23"));
    // Closing right away asks nothing.
    QVERIFY(w.close());
    QCOMPARE(dialogs_->kinds(), (QStringList{"open"}));
  }

  // Undo of an opened file brings back the text with the file it was in,
  // its form and its modified mark, and Redo the opened file's: Save after
  // Undo never writes into the file that Undo took away. Every way a file
  // comes in asks first when it would replace unsaved edits.
  void undoing_an_open_brings_back_the_file_state_data() {
    QTest::addColumn<QString>("how");  // "dialog", "drop", "handed over"
    QTest::addColumn<bool>("from_a_file");  // the draft was typed into a.txt, opened as Latin-1 with CR LF
    for (const char* how : {"dialog", "drop", "handed over"}) {
      QTest::addRow("%s, typed without a file", how) << QString::fromLatin1(how) << false;
      QTest::addRow("%s, typed into a file", how) << QString::fromLatin1(how) << true;
    }
  }

  void undoing_an_open_brings_back_the_file_state() {
    QFETCH(QString, how);
    QFETCH(bool, from_a_file);
    MainWindow& w = open_window();
    const QString a = path(QStringLiteral("a.txt")), b = path(QStringLiteral("b.txt"));
    write_bytes(a, "caf\xE9\r\n");
    write_bytes(b, "on disk");
    if (from_a_file) {
      dialogs_->file_answers = {a};
      w.workspace().files().open_file();
      w.wait_until_idle();
    }
    type(input_box(w), QStringLiteral("draft text"));
    const std::string draft = input_box(w)->text();
    const QString form_before = find<QLabel>(w, "form_label")->text();
    const QString title_before = w.windowTitle();
    QCOMPARE(form_before.isEmpty(), !from_a_file);

    dialogs_->asked.clear();
    const auto open_b = [&] {
      if (how == QLatin1String("dialog")) {
        dialogs_->file_answers = {b};
        w.workspace().files().open_file();
      } else if (how == QLatin1String("drop")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(b)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &drop);
        QCoreApplication::sendPostedEvents(&w);  // the file is taken once the drop has ended
      } else {
        w.open_handed_over(b);  // what the window does with a file another start hands it
      }
      w.wait_until_idle();
    };
    // A file chosen with Open File replaces the edits at once (Undo is the
    // way back); one that comes from outside asks first, and "Keep It" (and
    // Return) keeps the edits and the file.
    const bool chosen = how == QLatin1String("dialog");
    if (!chosen) {
      dialogs_->choices = {1};
      open_b();
      QCOMPARE(dialogs_->kinds(), QStringList{"ask"});
      const ScriptedDialogs::Asked& question = dialogs_->asked.back();
      QCOMPARE(question.title, QStringLiteral("Unsaved Changes"));
      QVERIFY2(question.message.contains(QStringLiteral("b.txt")), qPrintable(question.message));
      QCOMPARE(question.answers, (QStringList{QStringLiteral("&Replace"), QStringLiteral("&Keep It")}));
      QCOMPARE(question.default_answer, 1);
      QCOMPARE(input_box(w)->text(), draft);
      QVERIFY(w.workspace().files().modified());
      dialogs_->choices = {0};
    }
    dialogs_->asked.clear();
    open_b();
    QCOMPARE(dialogs_->kinds(), chosen ? QStringList{"open"} : QStringList{"ask"});
    QCOMPARE(input_box(w)->text(), std::string("on disk"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(b));
    QVERIFY(!w.workspace().files().modified());

    QTest::keyClick(input_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input_box(w)->text(), draft);
    QCOMPARE(w.workspace().files().current_file(), from_a_file ? std::optional<QString>(a) : std::nullopt);
    QVERIFY(w.workspace().files().modified());
    QCOMPARE(find<QLabel>(w, "form_label")->text(), form_before);
    QCOMPARE(w.windowTitle(), title_before);
    QVERIFY(w.isWindowModified());

    // A result of the draft goes where the draft belongs, never into b.txt.
    show("format");
    choose("Uppercase");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    dialogs_->asked.clear();
    dialogs_->file_answers = {std::nullopt};
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), from_a_file ? QStringList{} : QStringList{"save"});
    QCOMPARE(read_bytes(b), QByteArray("on disk"));
    if (from_a_file) QCOMPARE(read_bytes(a), QByteArray("DRAFT TEXTCAF\xC3\x89\n"));

    // Redo brings the opened file back as it was opened.
    QTest::keyClick(input_box(w), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(input_box(w)->text(), std::string("on disk"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(b));
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(encoding_shown(w), QStringLiteral("UTF-8"));
    QCOMPARE(line_end_shown(w), QStringLiteral("LF"));
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("b.txt")));
  }

  void open_file_that_cannot_be_read() {
    MainWindow& w = open_window();
    set_input("as it was");
    dialogs_->file_answers = {path(QStringLiteral("missing.txt"))};
    w.workspace().files().open_file();
    window_->wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error"}));
    QCOMPARE(dialogs_->asked[1].title, QStringLiteral("Error"));
    QVERIFY(dialogs_->asked[1].message.startsWith(QStringLiteral("Error reading file: ")));
    QCOMPARE(input_box(w)->text(), std::string("as it was"));
    QVERIFY(!w.workspace().files().current_file().has_value());
    QCOMPARE(status(), QStringLiteral("Ready"));
  }

  // What is not a regular file is refused at once, with what it is, and
  // nothing waits on it: Esc has nothing to stop, and the window closes.
  void opening_what_is_not_a_file_is_refused_at_once_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("%1 is a folder, not a file.");
    QTest::newRow("a FIFO without a writer")
        << QStringLiteral("FIFO") << QStringLiteral("%1 is a named pipe (FIFO), not a file: reading it could wait for ever.");
    QTest::newRow("a device that never ends") << QStringLiteral("device") << QStringLiteral("%1 is a device, not a file.");
  }

  void opening_what_is_not_a_file_is_refused_at_once() {
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QString refused = path(QStringLiteral("refused"));
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(refused));
    if (kind == QLatin1String("FIFO")) QCOMPARE(::mkfifo(QFile::encodeName(refused).constData(), 0600), 0);
    if (kind == QLatin1String("device")) refused = QStringLiteral("/dev/zero");
    MainWindow& w = open_window();
    set_input("as it was");
    dialogs_->file_answers = {refused};
    w.workspace().files().open_file();
    QTRY_VERIFY_WITH_TIMEOUT(!w.is_busy(), 30000);
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error"}));
    QCOMPARE(dialogs_->asked[1].title, QStringLiteral("Error"));
    QCOMPARE(dialogs_->asked[1].message, told.arg(refused));
    QCOMPARE(input_box(w)->text(), std::string("as it was"));
    QVERIFY(!w.workspace().files().current_file().has_value());
    QVERIFY(!QFile::exists(config_path()));  // not among the recent files
    // The recipe editor's Open refuses it the same way.
    w.open_recipe_file(refused);
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error", "error"}));
    QCOMPARE(dialogs_->asked[2].message, told.arg(refused));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.close());
  }

  void save_without_a_current_file_asks_for_a_name() {
    MainWindow& w = open_window();
    output_box(w)->set_text("result");
    dialogs_->file_answers = {std::nullopt};
    w.workspace().files().save();
    window_->wait_until_idle();
    QCOMPARE(dialogs_->asked.size(), std::size_t(1));
    QCOMPARE(dialogs_->asked[0].kind, QStringLiteral("save"));
    QCOMPARE(dialogs_->asked[0].title, QStringLiteral("Save Text File"));
    QCOMPARE(dialogs_->asked[0].default_extension, QStringLiteral(".txt"));
    QCOMPARE(dialogs_->asked[0].filters,
             (std::vector<gw::app::FileFilter>{{"Text files", {"*.txt"}}, {"All files", {"*.*"}}}));
    QVERIFY(!w.workspace().files().current_file().has_value());
    QCOMPARE(status(), QStringLiteral("Ready"));
    QVERIFY(!QFile::exists(config_path()));
  }

  void save_as_then_save() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("out/deeper/result.txt"));
    type(input_box(w), QStringLiteral("x"));
    output_box(w)->set_text("line one\nline two\u00A0\r");
    dialogs_->file_answers = {file};
    w.workspace().files().save_as();
    window_->wait_until_idle();
    QCOMPARE(read_bytes(file), QByteArray("line one\nline two\xC2\xA0\r"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(file));
    QCOMPARE(status(), QStringLiteral("Saved: result.txt"));
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(stored("recent_files").as_array().front().as_string(), file.toStdString());

    // Save writes the output box to the same file, without a dialog, and
    // leaves the recent files alone.
    const QByteArray config_before = read_bytes(config_path());
    output_box(w)->set_text("changed");
    type(input_box(w), QStringLiteral("y"));
    QTest::keyClick(input_box(w), Qt::Key_S, Qt::ControlModifier);  // the Save shortcut
    window_->wait_until_idle();
    QCOMPARE(read_bytes(file), QByteArray("changed"));
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("save")});
    QCOMPARE(read_bytes(config_path()), config_before);
    QVERIFY(!w.workspace().files().modified());
    type(input_box(w), QStringLiteral("z"));
    QVERIFY(w.workspace().files().modified());
    QTest::mouseClick(find<QPushButton>(w, "save_btn"), Qt::LeftButton);
    window_->wait_until_idle();
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("save")});
  }

  // Save asks before it replaces a file with what the user can't mean to
  // keep; Return keeps the file. A new file replaces nothing: no question.
  void save_asks_before_replacing_a_file_data() {
    // The setup number says what happened before Save: 0 only opened b.txt, 1 ran on a.txt first,
    // 2 ran on b.txt, 3 had text put straight into the output box. A choice of 0 is "Write
    // Anyway", 1 is "Cancel", and -1 means that no question may come.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("question");  // the start of the question, empty: none
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("file");  // b.txt afterwards
    QTest::newRow("right after Open") << 0 << QStringLiteral("The output box is empty. Replace the contents of b.txt")
                                      << 1 << QByteArray("bee");
    QTest::newRow("a result made before b.txt was opened")
        << 1 << QStringLiteral("The output was made from the text the input box held before b.txt was opened") << 1
        << QByteArray("bee");
    QTest::newRow("the same, written anyway")
        << 1 << QStringLiteral("The output was made from the text the input box held before b.txt was opened") << 0
        << QByteArray("FROM A");
    QTest::newRow("a result of b.txt") << 2 << QString() << -1 << QByteArray("BEE");
    QTest::newRow("typed into the output box") << 3 << QString() << -1 << QByteArray("typed");
  }

  void save_asks_before_replacing_a_file() {
    QFETCH(int, setup);
    QFETCH(QString, question);
    QFETCH(int, choice);
    QFETCH(QByteArray, file);
    MainWindow& w = open_window();
    const QString a = path(QStringLiteral("a.txt")), b = path(QStringLiteral("b.txt"));
    write_bytes(a, "from a");
    write_bytes(b, "bee");
    show("format");
    choose("Uppercase");
    const auto open = [&](const QString& which) {
      dialogs_->file_answers.push_back(which);
      QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
      w.wait_until_idle();
    };
    const auto process = [&] {
      w.run_command(CommandId::Process);
      w.wait_until_idle();
    };
    if (setup == 1) {
      open(a);
      process();
    }
    open(b);
    if (setup == 2) process();
    if (setup == 3) output_box(w)->set_text("typed");
    dialogs_->asked.clear();
    if (choice >= 0) dialogs_->choices.push_back(choice);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    w.wait_until_idle();
    if (question.isEmpty()) {
      QCOMPARE(dialogs_->kinds(), QStringList{});
    } else {
      QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("ask")});
      QVERIFY2(dialogs_->asked[0].message.startsWith(question), qPrintable(dialogs_->asked[0].message));
      QCOMPARE(dialogs_->asked[0].answers, (QStringList{QStringLiteral("&Write Anyway"), QStringLiteral("&Cancel")}));
      QCOMPARE(dialogs_->asked[0].default_answer, 1);
    }
    QCOMPARE(read_bytes(b), file);
    QCOMPARE(status(), choice == 1 ? QStringLiteral("Opened: b.txt") : QStringLiteral("Saved: b.txt"));

    // Save As to a new file replaces nothing, even with an empty output.
    if (setup == 0) {
      const QString fresh = path(QStringLiteral("fresh.txt"));
      dialogs_->asked.clear();
      dialogs_->file_answers.push_back(fresh);
      w.workspace().files().save_as();
      w.wait_until_idle();
      QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("save")});
      QVERIFY(QFile::exists(fresh));
      QCOMPARE(read_bytes(fresh), QByteArray());
    }
  }

  // A read-only file is replaced only when the user says so, and then
  // stays read-only; Return and Esc keep it. The mode decides, so that
  // this holds when the tests run as root too, whom it does not stop.
  void save_asks_before_replacing_a_read_only_file_data() {
    QTest::addColumn<int>("choice");  // -1: Esc
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("Return keeps it") << 1 << QByteArray("old\n");
    QTest::newRow("Esc keeps it") << -1 << QByteArray("old\n");
    QTest::newRow("written anyway") << 0 << QByteArray("new");
  }

  void save_asks_before_replacing_a_read_only_file() {
    QFETCH(int, choice);
    QFETCH(QByteArray, file);
    MainWindow& w = open_window();
    const QString ro = path(QStringLiteral("ro.txt"));
    write_bytes(ro, "old\n");
    QVERIFY(::chmod(QFile::encodeName(ro).constData(), 0444) == 0);
    dialogs_->file_answers.push_back(ro);
    w.workspace().files().open_file();
    w.wait_until_idle();
    output_box(w)->set_text("new");
    dialogs_->asked.clear();
    dialogs_->choices.push_back(choice < 0 ? std::nullopt : std::optional<int>(choice));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("ask")});
    QCOMPARE(dialogs_->asked[0].message,
             QStringLiteral("ro.txt is read-only. Replace its contents anyway? It stays read-only."));
    QCOMPARE(dialogs_->asked[0].answers, (QStringList{QStringLiteral("&Write Anyway"), QStringLiteral("&Cancel")}));
    QCOMPARE(dialogs_->asked[0].default_answer, 1);
    QCOMPARE(read_bytes(ro), file);
    QCOMPARE(status(), choice == 0 ? QStringLiteral("Saved: ro.txt") : QStringLiteral("Opened: ro.txt"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(ro).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0444u);
  }

  // What a file was is told at Open and kept in the status bar; Save
  // writes UTF-8 with LF and says so when that differs, Save As can give
  // the file back in its own form, and later Saves keep that choice.
  void files_keep_or_tell_their_form_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("opened");  // the status after Open
    QTest::addColumn<QString>("label");  // the form opened, when Save writes another
    QTest::addColumn<QByteArray>("saved");  // by Save, in UTF-8 with LF
    QTest::addColumn<QString>("save_status");
    QTest::addColumn<bool>("asks_to_keep");  // Save As offers the file's own form
    const QString stray = QStringLiteral(
        "Read as Latin-1: byte 0xFF on line 1 (offset 6) is not UTF-8; the file's UTF-8 characters show as two or "
        "more characters each");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringLiteral("Opened: f.txt") << QString()
                        << QByteArray("a\nb\n") << QStringLiteral("Saved: f.txt") << false;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("Opened: f.txt (UTF-8 · CR LF)")
                           << QStringLiteral("UTF-8 · CR LF →") << QByteArray("a\nb\n")
                           << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as UTF-8 · CR LF") << true;
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringLiteral("Opened: f.txt (UTF-8 · CR)")
                        << QStringLiteral("UTF-8 · CR →") << QByteArray("a\nb\n")
                        << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as UTF-8 · CR") << true;
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\r\n") << QStringLiteral("Opened: f.txt (UTF-8 · mixed line ends)")
                           << QStringLiteral("UTF-8 · mixed line ends →") << QByteArray("a\nb\nc\n")
                           << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as UTF-8 · CR LF") << true;
    QTest::newRow("Latin-1") << QByteArray("caf\xE9\n") << QStringLiteral("Opened: f.txt (Latin-1 · LF)")
                             << QStringLiteral("Latin-1 · LF →") << QByteArray("caf\xC3\xA9\n")
                             << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as Latin-1 · LF") << true;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFhi\n") << QStringLiteral("Opened: f.txt (UTF-8 with BOM · LF)")
                                    << QString() << QByteArray("\xEF\xBB\xBFhi\n")
                                    << QStringLiteral("Saved: f.txt") << false;
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEh\0i\0\r\0\n\0", 10)
                               << QStringLiteral("Opened: f.txt (UTF-16 LE with BOM · CR LF)")
                               << QStringLiteral("UTF-16 LE with BOM · CR LF →") << QByteArray("hi\n")
                               << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as UTF-16 LE with BOM · CR LF")
                               << true;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0h\0i\0\n", 8)
                               << QStringLiteral("Opened: f.txt (UTF-16 BE with BOM · LF)")
                               << QStringLiteral("UTF-16 BE with BOM · LF →") << QByteArray("hi\n")
                               << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as UTF-16 BE with BOM · LF")
                               << true;
    QTest::newRow("UTF-8 with a stray byte")
        << QByteArray("caf\xC3\xA9 \xFF\n") << QStringLiteral("Opened: f.txt (Latin-1 · LF). ") + stray
        << QStringLiteral("⚠ Latin-1 · LF →") << QByteArray("caf\xC3\x83\xC2\xA9 \xC3\xBF\n")
        << QStringLiteral("Saved: f.txt as UTF-8 · LF; opened as Latin-1 · LF") << true;
  }

  void files_keep_or_tell_their_form() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, opened);
    QFETCH(QString, label);
    QFETCH(QByteArray, saved);
    QFETCH(QString, save_status);
    QFETCH(bool, asks_to_keep);
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt")), kept = path(QStringLiteral("kept.txt"));
    write_bytes(file, bytes);
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    QCOMPARE(status(), opened);
    QCOMPARE(find<QLabel>(w, "form_label")->text(), label);
    // What Save writes stands on the buttons beside it.
    QCOMPARE(find<QToolButton>(w, "encoding_btn")->text(), QStringLiteral("UTF-8"));
    QCOMPARE(find<QToolButton>(w, "line_end_btn")->text(), QStringLiteral("LF"));
    const bool garbled = label.startsWith(QStringLiteral("⚠"));
    if (garbled) QVERIFY(find<QLabel>(w, "form_label")->toolTip().contains(QStringLiteral("Read as Latin-1: byte 0xFF on line 1")));

    // Save: the output as the input came in, in UTF-8 with LF.
    output_box(w)->set_store(input_box(w)->store());
    if (garbled) dialogs_->choices = {0};  // told again, and written anyway
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), garbled ? (QStringList{"open", "ask"}) : QStringList{"open"});
    if (garbled) QVERIFY(dialogs_->asked[1].message.startsWith(QStringLiteral("Read as Latin-1: byte 0xFF on line 1")));
    QCOMPARE(read_bytes(file), saved);
    QCOMPARE(status(), save_status);

    // Save As keeping the file's own form gives back its bytes; Save then
    // keeps writing that form.
    dialogs_->asked.clear();
    dialogs_->file_answers = {kept};
    if (asks_to_keep) dialogs_->choices = {1};
    w.workspace().files().save_as();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), asks_to_keep ? (QStringList{"save", "ask"}) : QStringList{"save"});
    if (asks_to_keep) {
      QCOMPARE(dialogs_->asked[1].answers.size(), qsizetype(3));
      QVERIFY(dialogs_->asked[1].answers[0].startsWith(QStringLiteral("Save as &UTF-8 · LF")));
      QCOMPARE(dialogs_->asked[1].default_answer, 0);
    }
    QCOMPARE(read_bytes(kept), asks_to_keep ? (label.contains(QStringLiteral("mixed")) ? QByteArray("a\r\nb\r\nc\r\n") : bytes)
                                            : saved);
    QCOMPARE(status(), QStringLiteral("Saved: kept.txt"));
    QVERIFY(!find<QLabel>(w, "form_label")->text().contains(QStringLiteral("→")));
    write_bytes(kept, "");
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(read_bytes(kept), asks_to_keep ? (label.contains(QStringLiteral("mixed")) ? QByteArray("a\r\nb\r\nc\r\n") : bytes)
                                            : saved);
  }

  // Save As of a character the file's own encoding can't hold refuses and
  // leaves the file as it was.
  void keeping_latin1_refuses_what_it_cannot_hold() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, "caf\xE9\n");
    dialogs_->file_answers = {file, file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    output_box(w)->set_text("price \u20AC\n");
    dialogs_->choices = {1};
    w.workspace().files().save_as();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "save", "ask", "error"}));
    QCOMPARE(dialogs_->asked[3].message,
             QStringLiteral("Error writing file: line 1 holds U+20AC (\u20AC), which Latin-1 can't hold"));
    QCOMPARE(read_bytes(file), QByteArray("caf\xE9\n"));
  }

  // ------------------------------------------------------------ encodings

  // A fixture made by iconv (tests/data/encodings).
  static QByteArray fixture(const char* name) {
    return read_bytes(QStringLiteral(GLYPHWISE_ENCODINGS_DIR "/") + QLatin1String(name));
  }
  static QString sample_text() { return QStringLiteral("Café – “naïve” €5\nSecond line ™\n"); }

  // An entry of one of the status bar's form menus, by its name.
  static QAction* form_choice(const QWidget& w, const char* menu, const QString& name) {
    QMenu* m = find<QMenu>(w, menu);
    QAction* a = m ? m->findChild<QAction*>(name) : nullptr;
    if (a == nullptr) qWarning("no entry %s in %s", qPrintable(name), menu);
    return a;
  }
  static QString encoding_shown(const QWidget& w) { return find<QToolButton>(w, "encoding_btn")->text(); }
  static QString line_end_shown(const QWidget& w) { return find<QToolButton>(w, "line_end_btn")->text(); }

  // Opens `file` as Open File does, then reads it again in the encoding of
  // the reopen menu's entry `key`.
  void open_then_reopen(MainWindow& w, const QString& file, const QString& key) {
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    form_choice(w, "reopen_menu", QStringLiteral("reopen_") + key)->trigger();
    w.wait_until_idle();
  }

  void reopening_reads_the_file_in_that_encoding_and_save_gives_it_back_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");  // the buttons, after the reopening
    QTest::addColumn<QString>("line_end");
    QTest::addColumn<QString>("reopened");  // the status
    const QString latin1_text = QStringLiteral("Café naïve\nSecond line\n");
    QTest::newRow("UTF-8") << fixture("sample.utf8.txt") << "utf8" << sample_text() << "UTF-8" << "LF"
                           << "Reopened: f.txt";
    QTest::newRow("UTF-8 with BOM, CR LF")
        << fixture("sample.utf8-bom.crlf.txt") << "utf8" << QStringLiteral("\uFEFF") + sample_text()
        << "UTF-8 with BOM" << "CR LF" << "Reopened: f.txt (UTF-8 with BOM · CR LF)";
    QTest::newRow("Windows-1252, CR LF") << fixture("sample.cp1252.crlf.txt") << "windows1252" << sample_text()
                                         << "Windows-1252" << "CR LF" << "Reopened: f.txt (Windows-1252 · CR LF)";
    QTest::newRow("Latin-1, CR") << fixture("sample.latin1.cr.txt") << "latin1" << latin1_text << "Latin-1" << "CR"
                                 << "Reopened: f.txt (Latin-1 · CR)";
    QTest::newRow("UTF-16 LE without a mark") << fixture("sample.utf16le.txt") << "utf16le" << sample_text()
                                              << "UTF-16 LE" << "LF" << "Reopened: f.txt (UTF-16 LE · LF)";
    QTest::newRow("UTF-16 BE with its mark") << fixture("sample.utf16be-bom.txt") << "utf16be" << sample_text()
                                             << "UTF-16 BE with BOM" << "LF"
                                             << "Reopened: f.txt (UTF-16 BE with BOM · LF)";
  }

  // Reopening replaces the input with the file in the chosen encoding, and
  // that encoding is the file's from then on: Save writes the same bytes.
  void reopening_reads_the_file_in_that_encoding_and_save_gives_it_back() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    QFETCH(QString, line_end);
    QFETCH(QString, reopened);
    QVERIFY(!bytes.isEmpty());
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, bytes);
    output_box(w)->set_text("kept");
    open_then_reopen(w, file, key);
    QCOMPARE(dialogs_->kinds(), QStringList{"open"});
    QCOMPARE(q(input_box(w)->text()), text);
    QCOMPARE(q(output_box(w)->text()), QStringLiteral("kept"));
    QCOMPARE(status(), reopened);
    QCOMPARE(encoding_shown(w), encoding);
    QCOMPARE(line_end_shown(w), line_end);
    QVERIFY(!w.workspace().files().modified());

    write_bytes(file, "changed meanwhile");
    output_box(w)->set_store(input_box(w)->store());
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), QStringList{"open"});
    QCOMPARE(read_bytes(file), bytes);
    QCOMPARE(status(), QStringLiteral("Saved: f.txt"));
  }

  // Bytes that are not valid in the encoding chosen refuse the file: the
  // input, its edits and the file's form stay as they were.
  void a_refused_reopening_keeps_the_input_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("why");
    QTest::newRow("odd length") << QByteArray("h\0i", 3) << "utf16le" << "3 bytes, an odd number, can't be UTF-16 LE";
    QTest::newRow("lone surrogate") << QByteArray("\0a\xD8\0", 4) << "utf16be"
                                    << "the UTF-16 BE unit 0xD800 on line 1 (offset 2) is half a surrogate pair "
                                       "without its other half";
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9\n") << "utf8" << "byte 0xE9 on line 1 (offset 3) is not UTF-8";
  }

  void a_refused_reopening_keeps_the_input() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, why);
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, bytes);
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    type(input_box(w), QStringLiteral("typed"));
    const std::string before = input_box(w)->text();
    const QString shown_before = encoding_shown(w);
    form_choice(w, "reopen_menu", QStringLiteral("reopen_") + key)->trigger();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error"}));
    QCOMPARE(dialogs_->asked[1].title, QStringLiteral("Error"));
    QCOMPARE(dialogs_->asked[1].message, QStringLiteral("Error reading file: ") + file + QStringLiteral(": ") + why);
    QCOMPARE(input_box(w)->text(), before);
    QVERIFY(w.workspace().files().modified());
    QCOMPARE(encoding_shown(w), shown_before);
  }

  void save_writes_the_form_the_status_bar_shows_data() {
    QTest::addColumn<QString>("encoding_key");
    QTest::addColumn<QString>("line_end_key");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("line_end");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Windows-1252, CR LF") << "windows1252" << "crlf" << "Windows-1252" << "CR LF"
                                         << fixture("sample.cp1252.crlf.txt");
    QTest::newRow("UTF-16 LE without a mark") << "utf16le" << "lf" << "UTF-16 LE" << "LF" << fixture("sample.utf16le.txt");
    QTest::newRow("UTF-16 BE with a mark") << "utf16be_bom" << "lf" << "UTF-16 BE with BOM" << "LF"
                                           << fixture("sample.utf16be-bom.txt");
    QTest::newRow("UTF-8 with a mark, CR LF") << "utf8_bom" << "crlf" << "UTF-8 with BOM" << "CR LF"
                                              << fixture("sample.utf8-bom.crlf.txt");
  }

  // The encoding and line ends chosen on the status bar are what Save
  // writes, with no Save As.
  void save_writes_the_form_the_status_bar_shows() {
    QFETCH(QString, encoding_key);
    QFETCH(QString, line_end_key);
    QFETCH(QString, encoding);
    QFETCH(QString, line_end);
    QFETCH(QByteArray, bytes);
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, fixture("sample.utf8.txt"));
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    QCOMPARE(encoding_shown(w), QStringLiteral("UTF-8"));
    QCOMPARE(line_end_shown(w), QStringLiteral("LF"));
    form_choice(w, "save_encoding_menu", QStringLiteral("save_") + encoding_key)->trigger();
    form_choice(w, "line_end_menu", QStringLiteral("line_end_") + line_end_key)->trigger();
    QCOMPARE(encoding_shown(w), encoding);
    QCOMPARE(line_end_shown(w), line_end);
    QVERIFY(form_choice(w, "save_encoding_menu", QStringLiteral("save_") + encoding_key)->isChecked());
    QVERIFY(!form_choice(w, "save_encoding_menu", QStringLiteral("save_latin1"))->isChecked());
    QVERIFY(form_choice(w, "line_end_menu", QStringLiteral("line_end_") + line_end_key)->isChecked());
    output_box(w)->set_text(sample_text().toStdString());
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), QStringList{"open"});
    QCOMPARE(read_bytes(file), bytes);
  }

  // A character the chosen encoding can't hold refuses the save and leaves
  // the file alone.
  void save_in_a_narrower_encoding_refuses_what_it_cannot_hold() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, fixture("sample.utf8.txt"));
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    form_choice(w, "save_encoding_menu", QStringLiteral("save_latin1"))->trigger();
    output_box(w)->set_store(input_box(w)->store());
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error"}));
    QCOMPARE(dialogs_->asked[1].message,
             QStringLiteral("Error writing file: line 1 holds U+2013 (–), which Latin-1 can't hold"));
    QCOMPARE(read_bytes(file), fixture("sample.utf8.txt"));
  }

  // Reopening replaces edits as Open does: one step that Undo takes back.
  void reopening_after_edits_is_undone_in_one_step() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, fixture("sample.cp1252.crlf.txt"));
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    type(input_box(w), QStringLiteral("typed"));
    const std::string edited = input_box(w)->text();
    const QString save_form_before = find<QToolButton>(w, "encoding_btn")->accessibleName();
    form_choice(w, "reopen_menu", QStringLiteral("reopen_windows1252"))->trigger();
    w.wait_until_idle();
    QCOMPARE(q(input_box(w)->text()), sample_text());
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(find<QToolButton>(w, "encoding_btn")->accessibleName(), QStringLiteral("Save with Encoding, Windows-1252"));
    // Undo brings back the edits with the form they were to be saved in.
    input_box(w)->undo();
    QCOMPARE(input_box(w)->text(), edited);
    QVERIFY(w.workspace().files().modified());
    QCOMPARE(find<QToolButton>(w, "encoding_btn")->accessibleName(), save_form_before);
  }

  // Bad bytes read as U+FFFD are gone: writing the text over their file
  // says so first, once.
  void replacing_bad_bytes_is_told_before_they_are_written_over() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    const QByteArray bytes("ok \xFF\xC3 end\n");
    write_bytes(file, bytes);
    open_then_reopen(w, file, QStringLiteral("utf8_replacing"));
    QCOMPARE(q(input_box(w)->text()), QStringLiteral("ok \uFFFD\uFFFD end\n"));
    QCOMPARE(status(), QStringLiteral("Reopened: f.txt; bad bytes shown as U+FFFD: 2"));
    QVERIFY(find<QLabel>(w, "form_label")->text().startsWith(QStringLiteral("⚠ U+FFFD")));
    QVERIFY(find<QLabel>(w, "form_label")->toolTip().contains(QStringLiteral("2 bad byte sequences were read as U+FFFD")));
    output_box(w)->set_store(input_box(w)->store());
    dialogs_->choices = {1};
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "ask"}));
    QVERIFY(dialogs_->asked[1].message.contains(QStringLiteral("the original bytes are lost")));
    QCOMPARE(read_bytes(file), bytes);
    dialogs_->choices = {0};
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(read_bytes(file), QByteArray("ok \xEF\xBF\xBD\xEF\xBF\xBD end\n"));
    // The file holds what the text shows now: nothing more to lose.
    w.workspace().files().save();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "ask", "ask"}));
    QVERIFY(!find<QLabel>(w, "form_label")->text().contains(QStringLiteral("U+FFFD")));
  }

  // The three commands are in the palette and the F1 list, and work only
  // for a current file, as the buttons show only with one.
  void the_form_commands_follow_the_current_file() {
    MainWindow& w = open_window();
    QStringList tips;
    for (const auto& [keys, what] : gw::app::shortcut_list()) tips << keys + QStringLiteral(" ") + what;
    QVERIFY(tips.join(QLatin1Char('\n')).contains(QStringLiteral("Ctrl+Shift+R Read the current file again")));
    const auto action = [&](const char* text) -> QAction* {
      for (QAction* a : w.actions())
        if (a->text() == QLatin1String(text)) return a;
      qWarning("no action %s", text);
      return nullptr;
    };
    QAction* reopen = action("Reopen with Encoding");
    QVERIFY(reopen && action("Save with Encoding") && action("Line ends"));
    QVERIFY(!reopen->isEnabled());
    QVERIFY(!find<QToolButton>(w, "encoding_btn")->isVisible());
    QVERIFY(!form_choice(w, "reopen_menu", QStringLiteral("reopen_latin1"))->isEnabled());
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, "x\n");
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    QVERIFY(reopen->isEnabled());
    QVERIFY(find<QToolButton>(w, "encoding_btn")->isVisible());
    // Their keys work from the input box too.
    const std::pair<Qt::Key, const char*> keyed[] = {
        {Qt::Key_R, "reopen_menu"}, {Qt::Key_E, "save_encoding_menu"}, {Qt::Key_L, "line_end_menu"}};
    for (const auto& [key, menu] : keyed) {
      input_box(w)->setFocus();
      QTest::keyClick(input_box(w), key, Qt::ControlModifier | Qt::ShiftModifier);
      QTRY_VERIFY_WITH_TIMEOUT(find<QMenu>(w, menu)->isVisible(), 30000);
      find<QMenu>(w, menu)->close();
    }
    QVERIFY(w.findChild<gw::app::CommandPalette*>() != nullptr);
    w.workspace().files().clear();
    QVERIFY(!reopen->isEnabled());
    QVERIFY(!find<QToolButton>(w, "encoding_btn")->isVisible());
  }

  // What Save and Save As say: whole sentences, the file being saved by
  // name whatever failed, and a way out of every question.
  void saving_says_what_it_means_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("said");  // the message of the last box, %1 the folder of the test
    const QString latin1 = QStringLiteral("Latin-1 · CR LF");
    QTest::newRow("a stray byte") << "stray byte" << QStringList{"open", "ask"}
                                  << QStringLiteral(
                                         "Read as Latin-1: byte 0xFF on line 1 (offset 6) is not UTF-8; the file's "
                                         "UTF-8 characters show as two or more characters each. Saving writes them "
                                         "as they show now. Write f.txt as UTF-8 anyway? (Save As can keep the file's "
                                         "own form.)");
    QTest::newRow("the form question cancelled") << "form cancelled" << QStringList{"open", "save", "ask"}
                                                 << QStringLiteral("f.txt was opened as %1. Save kept.txt as UTF-8 · "
                                                                   "LF, or keep %1?")
                                                        .arg(latin1);
    QTest::newRow("the form question, Esc") << "form esc" << QStringList{"open", "save", "ask"}
                                            << QStringLiteral("f.txt was opened as %1. Save kept.txt as UTF-8 · LF, "
                                                              "or keep %1?")
                                                   .arg(latin1);
    QTest::newRow("a read-only folder") << "read-only folder" << QStringList{"save", "error"}
                                        << QStringLiteral("Error writing file: %1/ro/new.txt: no file can be made in "
                                                          "the folder %1/ro: Permission denied");
    QTest::newRow("a folder that can't be made") << "no folder" << QStringList{"save", "error"}
                                                 << QStringLiteral("Error writing file: %1/plain/new.txt: the folder "
                                                                   "%1/plain can't be made: Not a directory");
  }

  void saving_says_what_it_means() {
    QFETCH(QString, action);
    QFETCH(QStringList, asked);
    QFETCH(QString, said);
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt")), kept = path(QStringLiteral("kept.txt"));
    output_box(w)->set_text("result");
    std::optional<gw::test::Unprivileged> user;
    if (action.startsWith(QLatin1String("form")) || action == QLatin1String("stray byte")) {
      write_bytes(file, action == QLatin1String("stray byte") ? QByteArray("caf\xC3\xA9 \xFF") : QByteArray("caf\xE9\r\n"));
      dialogs_->file_answers = {file};
      w.workspace().files().open_file();
      w.wait_until_idle();
      output_box(w)->set_text("result");
    }
    if (action == QLatin1String("stray byte")) {
      dialogs_->choices = {1};
      w.workspace().files().save();
    } else if (action.startsWith(QLatin1String("form"))) {
      dialogs_->file_answers = {kept};
      dialogs_->choices = {action == QLatin1String("form cancelled") ? std::optional<int>(2) : std::nullopt};
      w.workspace().files().save_as();
    } else {
      if (action == QLatin1String("read-only folder")) {
        QVERIFY(QDir().mkdir(path(QStringLiteral("ro"))));
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::permissions(dir_->path()) | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("ro")), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
        user.emplace();
        if (!user->active()) QSKIP("can't drop privileges");
      } else {
        write_bytes(path(QStringLiteral("plain")), "a file, not a folder");
      }
      dialogs_->file_answers = {path(action == QLatin1String("read-only folder") ? QStringLiteral("ro/new.txt")
                                                                              : QStringLiteral("plain/new.txt"))};
      w.workspace().files().save_as();
    }
    w.wait_until_idle();
    user.reset();
    QCOMPARE(dialogs_->kinds(), asked);
    QCOMPARE(dialogs_->asked.back().message, said.contains(QLatin1String("%1")) ? said.arg(dir_->path()) : said);
    if (action.startsWith(QLatin1String("form"))) {
      QCOMPARE(dialogs_->asked.back().answers,
               (QStringList{QStringLiteral("Save as &UTF-8 · LF"), QStringLiteral("&Keep Latin-1 · CR LF"),
                            QStringLiteral("&Cancel")}));
    }
    // Nothing was written, and the state is as it was.
    QVERIFY(!QFile::exists(kept));
    if (action == QLatin1String("stray byte")) QCOMPARE(read_bytes(file), QByteArray("caf\xC3\xA9 \xFF"));
    QCOMPARE(w.workspace().files().current_file(), action.startsWith(QLatin1String("form")) || action == QLatin1String("stray byte")
                                   ? std::optional<QString>(file)
                                   : std::nullopt);
    QVERIFY(!status().startsWith(QStringLiteral("Saved")));
  }

  void a_failed_write_keeps_the_state() {
    MainWindow& w = open_window();
    write_bytes(path(QStringLiteral("plain")), "a file, not a folder");
    const QString file = path(QStringLiteral("plain/inside.txt"));
    output_box(w)->set_text("result");
    type(input_box(w), QStringLiteral("x"));
    dialogs_->file_answers = {file};
    w.workspace().files().save_as();
    window_->wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"save", "error"}));
    QCOMPARE(dialogs_->asked[1].title, QStringLiteral("Error"));
    QVERIFY(dialogs_->asked[1].message.startsWith(QStringLiteral("Error writing file: ")));
    QVERIFY(!w.workspace().files().current_file().has_value());
    QVERIFY(w.workspace().files().modified());
    QCOMPARE(output_box(w)->text(), std::string("result"));
    QCOMPARE(status(), QStringLiteral("Ready"));
  }

  void clear_forgets_the_file_and_empties_the_statistics() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("a.txt"));
    write_bytes(file, "content");
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    window_->wait_until_idle();
    type(input_box(w), QStringLiteral("!"));
    output_box(w)->set_text("out");
    QTest::mouseClick(find<QPushButton>(w, "clear_btn"), Qt::LeftButton);
    QCOMPARE(input_box(w)->text(), std::string());
    QCOMPARE(output_box(w)->text(), std::string());
    QVERIFY(!w.workspace().files().current_file().has_value());
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(status(), QStringLiteral("Text cleared"));
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("open")});
  }

  void copy_output() {
    MainWindow& w = open_window();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    output_box(w)->set_text("  \n \n");
    click(w, "copy_btn");
    QCOMPARE(status(), QStringLiteral("No output to copy"));
    QCOMPARE(clipboard->text(), QStringLiteral("untouched"));

    output_box(w)->set_text(" a\u00A0b\r\n\u2029😀 ");
    QTest::mouseClick(find<QPushButton>(w, "copy_btn"), Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Output copied to clipboard"));
    QCOMPARE(clipboard->text(), QString::fromUtf8(" a\u00A0b\r\n\u2029😀 "));
  }

  // ------------------------------------------------------------ work off the window's thread

  // An input on which this pattern works for minutes: every start position
  // walks the rest of the run of a's and back.
  void start_a_long_run(MainWindow& w) {
    choose("Search & Replace");
    entry(w, "search_entry")->setText(QStringLiteral("(?:a|b)*!X"));
    entry(w, "replace_entry")->setText(QStringLiteral("-"));
    check_box(w, "regex_var")->setChecked(true);
    set_input(std::string(400'000, 'a') + "!ZX");
    w.run_command(CommandId::Process);
    QVERIFY(w.is_busy());
  }

  void cancel_leaves_both_boxes_as_they_were() {
    MainWindow& w = open_window();
    output_box(w)->set_text("the previous output");
    start_a_long_run(w);
    QVERIFY(output_box(w)->is_read_only());
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("⏹\nCancel"));
    QTest::mouseClick(find<QPushButton>(w, "process_btn"), Qt::LeftButton);
    QVERIFY(!w.is_busy());
    QCOMPARE(status(), QStringLiteral("Cancelled"));
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("➡️\nProcess"));
    QVERIFY(!output_box(w)->is_read_only());
    // The stopped run's result never arrives.
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("the previous output"));
    QCOMPARE(input_box(w)->store().size(), std::size_t(400'003));
  }

  void escape_cancels_and_a_second_process_is_not_queued() {
    MainWindow& w = open_window();
    start_a_long_run(w);
    w.run_command(CommandId::Process);
    QVERIFY(status().contains(QStringLiteral("still running")));
    QTest::keyClick(input_box(w), Qt::Key_Escape);
    QVERIFY(!w.is_busy());
    QCOMPARE(status(), QStringLiteral("Cancelled"));
    w.wait_until_idle();
    QVERIFY(!w.is_busy());
    QCOMPARE(status(), QStringLiteral("Cancelled"));
  }

  void a_run_after_a_cancelled_one_shows_only_its_own_result() {
    MainWindow& w = open_window();
    start_a_long_run(w);
    w.run_command(CommandId::Cancel);
    // The stopped run may still be ending on its thread.
    choose("Reverse Lines");
    set_input("one\ntwo");
    w.run_command(CommandId::Process);
    // Waits for the stopped run to end as well.
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("two\none"));
    QCOMPARE(status(), QStringLiteral("Operation 'Reverse Lines' completed successfully"));
  }

  // The window answers and draws while work runs, however many threads
  // the work beside it takes: on a machine with one core a run takes the
  // only one.
  void the_window_answers_while_work_runs() {
    MainWindow& w = open_window();
    choose("Sort Lines");
    set_input("b\na");
    HeldPool held;
    w.run_command(CommandId::Process);
    bool fired = false;
    QTimer::singleShot(20, &w, [&] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, 30000);
    QVERIFY(w.is_busy());
    // Switching the category, resizing and drawing go on as usual.
    show("sorting");
    QCOMPARE(w.shown_category(), std::string("sorting"));
    w.resize(1000, 700);
    settle();
    QCOMPARE(w.grab().size(), QSize(1000, 700));
    QVERIFY(w.is_busy());
    QVERIFY(!find<QPushButton>(w, "open_btn")->isEnabled());
    w.run_command(CommandId::Cancel);
    QVERIFY(find<QPushButton>(w, "open_btn")->isEnabled());
  }

  // The statistics of a big text stay exact through Open, an edit in the
  // middle, a paste and Clear.
  void statistics_of_a_big_text() {
    MainWindow& w = open_window();
    std::string text;
    for (int i = 0; text.size() < (3u << 20); ++i)
      text += "line " + std::to_string(i) + " w\u00E9rds \u3000 \xF0\x9F\x98\x80\r\n";
    const QString file = path(QStringLiteral("big.txt"));
    write_bytes(file, QByteArray::fromStdString(text));
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    std::string expected = text;  // CR LF is read as LF
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
      expected.erase(at, 1);
    QCOMPARE(input_box(w)->text(), expected);
    const auto expect_stats = [&](const std::string& t) {
      const gw::TextCounts c = gw::count_text(t);
      QCOMPARE(find<QLabel>(w, "stats_label")->text(),
               QStringLiteral("Lines: %1 | Words: %2 | Characters: %3").arg(c.lines()).arg(c.words).arg(c.chars));
    };
    expect_stats(expected);

    const std::size_t middle = expected.find("line 50000 ");
    input_box(w)->set_cursor_position(middle + 4);
    QTest::keyClick(input_box(w), Qt::Key_Delete);  // "line 50000" becomes "line50000"
    expected.erase(middle + 4, 1);
    QCOMPARE(input_box(w)->text(), expected);
    expect_stats(expected);

    QGuiApplication::clipboard()->setText(QStringLiteral(" two words\n"));
    input_box(w)->paste();
    expected.insert(middle + 4, " two words\n");
    expect_stats(expected);

    w.workspace().files().clear();
    QCOMPARE(find<QLabel>(w, "stats_label")->text(), QString());
  }

  // ------------------------------------------------------------ diff view

  gw::app::DiffView* diff_view(const QWidget& w) { return find<gw::app::DiffView>(w, "diff_view"); }

  // Shows the diff of `input` against `output` and waits for it.
  gw::app::DiffView* show_diff(MainWindow& w, const std::string& input, const std::string& output) {
    // Presses the key that switches the view, so the diff has to be hidden when this is called. A
    // test that calls it twice hides the view in between; otherwise the second call would close
    // it.
    set_input(input);
    output_box(w)->set_text(output);
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    w.wait_until_idle();
    return diff_view(w);
  }

  void the_diff_view_shows_each_line_with_what_changed() {
    MainWindow& w = open_window();
    gw::app::DiffView* view = show_diff(w, "alpha\nbeta\ngamma\ndelta", "alpha\nbeta two\ndelta\nepsilon");
    QVERIFY(w.diff_shown());
    QVERIFY(view->isVisible());
    QVERIFY(!output_box(w)->isVisible());
    QVERIFY(find<QPushButton>(w, "diff_btn")->isChecked());
    const gw::app::DiffModel* model = view->model();
    QVERIFY(model != nullptr);
    const QStringList expected = {
        "unchanged line 1: alpha",       "changed input line 2, before: beta", "changed output line 2, after: beta two (put in: “ two”)",
        "removed input line 3: gamma",   "unchanged line 4: delta",            "added output line 4: epsilon",
    };
    QStringList rows;
    for (std::size_t r = 0; r < model->row_count(); ++r) rows << model->describe(r);
    QCOMPARE(rows, expected);
    // The changed characters of the new line: " two", after "beta".
    const gw::diff::Comparison& c = model->comparison();
    QCOMPARE(c.pairs.size(), std::size_t(1));
    QCOMPARE(c.new_ranges(c.pairs[0]).size(), std::size_t(1));
    // A range is a start and a length in bytes: " two" begins at byte 4 of "beta two" and is 4
    // bytes long.
    QCOMPARE(c.new_ranges(c.pairs[0])[0], (gw::diff::ByteRange{4, 4}));
    // Nothing was taken out of the old line, so it has no marked range.
    QVERIFY(c.old_ranges(c.pairs[0]).empty());
    // The summary, above the view, in the status bar and for screen readers.
    const QString summary = QStringLiteral("1 line changed, 1 added, 1 removed");
    QCOMPARE(view->summary_text(), summary);
    QCOMPARE(status(), summary);
    QCOMPARE(view->accessibleDescription(), summary);
    // The current row starts on the first change, and is what the reader says.
    QCOMPARE(view->current_row(), std::size_t(1));
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Value), expected[1]);
    // The keyboard reaches it in the output box's place, and moves through it.
    find<gw::app::ToggleSwitch>(w, "live_switch")->setFocus(Qt::TabFocusReason);
    // In the tab order the output box comes after the live switch. With the diff shown, the view
    // takes that place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Value), expected[2]);
    // Tab leads out of the view, while the arrow keys move within it.
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QPushButton>(w, "diff_btn")));

    // The output stays as it was, for Save and Copy; toggling again shows it.
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!w.diff_shown());
    QVERIFY(output_box(w)->isVisible());
    QCOMPARE(output_box(w)->text(), std::string("alpha\nbeta two\ndelta\nepsilon"));
  }

  void the_diff_follows_the_output() {
    MainWindow& w = open_window();
    gw::app::DiffView* view = show_diff(w, "b\na", "b\na");
    QCOMPARE(view->summary_text(), QStringLiteral("No changes"));
    choose("Sort Lines");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(view->summary_text(), QStringLiteral("0 lines changed, 1 added, 1 removed"));
    QCOMPARE(output_box(w)->text(), std::string("a\nb"));
  }

  void f8_and_shift_f8_go_from_change_to_change() {
    MainWindow& w = open_window();
    std::string input, output;
    for (int i = 1; i <= 60; ++i) {
      const std::string line = "line " + std::to_string(i) + "\n";
      input += line;
      // Three lines are changed only in case, so each is paired with its old line and takes up two
      // rows. Each change pushes the rows after it down by one.
      output += i == 10 || i == 30 || i == 50 ? "LINE " + std::to_string(i) + "\n" : line;
    }
    gw::app::DiffView* view = show_diff(w, input, output);
    // Rows 9, 29 and 49 hold the changed lines, each old line before its new one.
    QCOMPARE(view->model()->change_rows(), (std::vector<std::size_t>{9, 30, 51}));
    QCOMPARE(view->current_row(), std::size_t(9));
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(view->current_row(), std::size_t(30));
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(view->current_row(), std::size_t(51));
    // At the last change the row stays where it is and the status says so; the keys don't go round
    // to the first one.
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(view->current_row(), std::size_t(51));
    QCOMPARE(status(), QStringLiteral("No change after this one"));
    QTest::keyClick(&w, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(view->current_row(), std::size_t(30));
    // From a row between changes, both ways.
    view->set_current_row(40);
    // Row 40 lies between the changes at 30 and 51, so going back has to find 30.
    QTest::keyClick(&w, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(view->current_row(), std::size_t(30));
    view->set_current_row(0);
    // Before the first change there is nowhere to go back to, and the row stays at 0.
    QTest::keyClick(&w, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(view->current_row(), std::size_t(0));
    QCOMPARE(status(), QStringLiteral("No change before this one"));
    // The change gone to is on screen.
    view->setFocus();
    QTest::keyClick(&w, Qt::Key_F8);
    // The scroll bar counts in rows, so row 9 is visible when it lies between the first row shown
    // and one page further.
    QVERIFY(view->verticalScrollBar()->value() <= 9 && view->verticalScrollBar()->value() + view->verticalScrollBar()->pageStep() > 9);
  }

  // A line whose changed middle is too long to search character by
  // character: the change is the span between what the two lines share at
  // their start and end, and the view says the comparison was cut short
  // and scrolls to where the change starts.
  void a_long_line_is_compared_in_bounded_work_and_shown_where_it_changed() {
    MainWindow& w = open_window();
    const std::string start(300'000, 'c');
    std::string old_middle, new_middle;
    // The two middles are 1.2 million characters each, and differ at every position, since one is
    // the other shifted by a letter. An exact search would find most of it in common, but only at
    // a great cost.
    for (int i = 0; i < 600'000; ++i) {
      old_middle += "ab";
      new_middle += "ba";
    }
    gw::app::DiffView* view = show_diff(w, "first\n" + start + old_middle + "!", "first\n" + start + new_middle + "!");
    QVERIFY(view->model()->comparison().cut_short);
    // The line is still counted as one changed line. The note that the comparison was cut short
    // tells the reader that the marked span may be larger than it had to be.
    QVERIFY2(view->summary_text().startsWith(QStringLiteral("1 line changed, 0 added, 0 removed. The comparison was cut short")),
             qPrintable(view->summary_text()));
    QCOMPARE(view->current_row(), std::size_t(1));
    const int shift = view->horizontalScrollBar()->value();
    // The view is scrolled sideways so that the characters from 300,000 on, where the lines begin
    // to differ, are on screen. At the left edge both lines would look the same.
    QVERIFY2(shift <= 300'000 && shift + view->horizontalScrollBar()->pageStep() > 300'008, qPrintable(QString::number(shift)));
    const QString said = view->model()->describe(2);
    // What a screen reader says stays short even for a line of 1.5 million characters: the
    // inserted text is cut after 40 characters, which is "ba" twenty times.
    QVERIFY(said.size() < 600);
    QVERIFY2(said.endsWith(QStringLiteral("… (put in: “%1…”)").arg(QString(QStringLiteral("ba")).repeated(20))),
             qPrintable(said.right(60)));
  }

  void a_comparison_can_be_cancelled() {
    MainWindow& w = open_window();
    const std::string output = "two\none";
    set_input("one\ntwo");
    output_box(w)->set_text(output);
    // The comparison stays under way until the pool is let go: long enough
    // to show as work.
    HeldPool held;
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(w.is_busy());
    QTRY_COMPARE_WITH_TIMEOUT(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("⏹\nCancel"), 30000);
    QVERIFY(status().startsWith(QStringLiteral("Comparing…")));
    QTest::keyClick(diff_view(w), Qt::Key_Escape);
    QVERIFY(!w.is_busy());
    QCOMPARE(status(), QStringLiteral("Cancelled"));
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("➡️\nProcess"));
    QVERIFY(!w.diff_shown());
    QVERIFY(output_box(w)->isVisible());
    QVERIFY(!find<QPushButton>(w, "diff_btn")->isChecked());
    // The stopped comparison never shows.
    held.release();
    w.wait_until_idle();
    QVERIFY(diff_view(w)->model() == nullptr);
    QCOMPARE(output_box(w)->store().size(), output.size());
  }

  // Comparisons run beside other work: a diff shown never holds up Process.
  void process_runs_while_the_diff_is_shown() {
    MainWindow& w = open_window();
    show_diff(w, "one\ntwo", "one\ntwo");
    show("format");
    choose("Uppercase");
    input_box(w)->set_text("three\nfour");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("THREE\nFOUR"));
    QCOMPARE(status(), QStringLiteral("Operation 'Uppercase' completed successfully"));
    QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("2 lines changed, 0 added, 0 removed"));
    // A comparison that follows the texts leaves the status alone.
    QCOMPARE(status(), QStringLiteral("Operation 'Uppercase' completed successfully"));
  }

  // ------------------------------------------------------------ comparing with another text

  // One of the choices under Compare with…, as its menu offers it.
  QAction* compare_choice(const QWidget& w, gw::app::CommandId id) {
    for (QAction* a : find<QMenu>(w, "compare_menu")->actions())
      if (a->text() == gw::app::spoken_name(gw::app::command(id))) return a;
    qWarning("Compare with… offers no %s", qPrintable(gw::app::spoken_name(gw::app::command(id))));
    return nullptr;
  }
  QString compare_header(const QWidget& w) { return find<QLabel>(w, "compare_header")->text(); }
  TextBox* pasted_box(const QWidget& w) { return find<TextBox>(w, "compare_text"); }

  // `text` pasted into the second box, as a user pastes it.
  void paste_second_text(MainWindow& w, const std::string& text) {
    compare_choice(w, gw::app::CommandId::ComparePasted)->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pasted_box(w)));
    if (pasted_box(w)->is_empty()) {
      // Nothing is compared with an empty box: it waits for the text.
      QVERIFY(!w.is_busy());
      QVERIFY(diff_view(w)->model() == nullptr);
      QCOMPARE(diff_view(w)->summary_text(),
               QStringLiteral("Paste or type the second text above; the changes from the input to it show here."));
    }
    QGuiApplication::clipboard()->setText(q(text));
    pasted_box(w)->paste();
    w.wait_until_idle();
  }

  // The blocks of changes in `diff -u`'s output: each run of lines marked
  // "-" or "+" between equal lines, as where it starts and how many lines it
  // has on each side, numbered from 0 as the view numbers them.
  static std::vector<std::array<std::size_t, 4>> blocks_of(const QByteArray& unified) {
    std::vector<std::array<std::size_t, 4>> blocks;
    static const QRegularExpression at(QStringLiteral("^@@ -(\\d+)(?:,(\\d+))? \\+(\\d+)(?:,(\\d+))? @@"));
    std::size_t old_line = 0, new_line = 0;
    bool in_block = false;
    // From the first block on: the two header lines could be taken for a
    // removed and an added line.
    const qsizetype first = unified.indexOf("@@");
    if (first < 0) return blocks;
    for (const QByteArray& line : unified.mid(first).split('\n')) {
      if (const QRegularExpressionMatch m = at.match(QString::fromUtf8(line)); m.hasMatch()) {
        // "s,0" names the line after which nothing stands.
        const auto start = [&](int s, int count) {
          const std::size_t n = m.captured(s).toULongLong();
          return m.captured(count) == QLatin1String("0") ? n : n - 1;
        };
        old_line = start(1, 2);
        new_line = start(3, 4);
        in_block = false;
      } else if (line.startsWith('-') || line.startsWith('+')) {
        if (!in_block) blocks.push_back({old_line, 0, new_line, 0});
        in_block = true;
        const bool removed = line.startsWith('-');
        ++blocks.back()[removed ? 1 : 3];
        ++(removed ? old_line : new_line);
      } else if (line.startsWith(' ')) {
        in_block = false;
        ++old_line;
        ++new_line;
      }
    }
    return blocks;
  }

  // The input compared with a second text, pasted or opened from a file,
  // shows what `diff -u` finds between the two files. The rule: the two
  // header lines, which name the files and their times, are left out; from
  // the first "@@" on, the unified diff of what the view compares is
  // byte for byte diff's, and the view's blocks of changes are diff's
  // blocks. The files are UTF-8 and end with a line end, so that the text
  // as read is the file's bytes and the box's last (empty) line is equal
  // on both sides.
  void comparing_with_a_second_text_shows_what_diff_u_finds_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QByteArray long_first, long_second;
    for (int i = 1; i <= 300; ++i) {
      const QByteArray line = "line " + QByteArray::number(i) + " of the report\n";
      long_first += line;
      if (i % 37 == 0) long_second += "inserted before " + QByteArray::number(i) + "\n";
      if (i % 53 != 0) long_second += i % 41 == 0 ? "LINE " + QByteArray::number(i) + " reworded\n" : line;
    }
    QTest::newRow("changed, added and removed lines")
        << QByteArray("alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\ntheta\niota\nkappa\n")
        << QByteArray("alpha\nBETA\ngamma\ndelta\nepsilon\nnew one\nzeta\neta\ntheta\nkappa\nlambda\n");
    QTest::newRow("blocks far apart, and close enough to join") << long_first << long_second;
    QTest::newRow("everything different") << QByteArray("one\ntwo\n") << QByteArray("drei\nvier\nfünf\n");
    QTest::newRow("nothing different") << QByteArray("same\ntext\n") << QByteArray("same\ntext\n");
  }

  void comparing_with_a_second_text_shows_what_diff_u_finds() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const QString first_file = path(QStringLiteral("first.txt")), second_file = path(QStringLiteral("second.txt"));
    write_bytes(first_file, first);
    write_bytes(second_file, second);
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), QStringLiteral("--minimal"), first_file, second_file});
    QVERIFY(diff.waitForFinished(30000));
    QCOMPARE(diff.exitCode(), first == second ? 0 : 1);
    const QByteArray real = diff.readAllStandardOutput();
    const auto body = [](const QByteArray& unified) { return unified.mid(std::max<qsizetype>(0, unified.indexOf("@@"))); };

    MainWindow& w = open_window();
    w.workspace().files().open_path(first_file);
    w.wait_until_idle();
    output_box(w)->set_text("an output that is not compared");
    // What the view compares, written as diff writes it.
    const auto shown_unified = [&] {
      const gw::app::DiffModel* model = diff_view(w)->model();
      const std::string old_text = model->text(true).text(), new_text = model->text(false).text();
      const gw::diff::Comparison c =
          gw::diff::compare(old_text, new_text, {gw::diff::LineModel::File, gw::diff::Detail::Lines});
      std::string out;
      gw::diff::write_unified(old_text, new_text, c, "first.txt", "second.txt", [&](std::string_view s) { out += s; });
      return QByteArray::fromStdString(out);
    };
    const auto shown_blocks = [&] {
      std::vector<std::array<std::size_t, 4>> blocks;
      for (const gw::diff::Hunk& h : diff_view(w)->model()->comparison().hunks)
        blocks.push_back({h.old_lines.start, h.old_lines.count, h.new_lines.start, h.new_lines.count});
      return blocks;
    };

    for (const bool from_file : {false, true}) {
      if (w.diff_shown()) QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);  // the output again
      QVERIFY(!w.diff_shown());
      if (from_file) {
        dialogs_->file_answers = {second_file};
        compare_choice(w, gw::app::CommandId::CompareFile)->trigger();
        w.wait_until_idle();
        QCOMPARE(dialogs_->asked.back().title, QStringLiteral("Compare With a File"));
        QCOMPARE(dialogs_->asked.back().filters.size(), std::size_t(3));  // Open File's
        QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ second.txt"));
        QCOMPARE(diff_view(w)->accessibleName(), QStringLiteral("Changes from the input to second.txt"));
        QVERIFY(!pasted_box(w)->isVisible());
      } else {
        paste_second_text(w, second.toStdString());
        QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
        QCOMPARE(diff_view(w)->accessibleName(), QStringLiteral("Changes from the input to the pasted text"));
        QCOMPARE(diff_view(w)->toolTip(),
                 QStringLiteral("Changes from the input to the pasted text. F8 and Shift+F8 go from change to change; "
                                "Ctrl+D shows the output again."));
        QVERIFY(pasted_box(w)->isVisible());
      }
      QVERIFY(w.diff_shown());
      QVERIFY(find<QPushButton>(w, "diff_btn")->isChecked());
      QCOMPARE(shown_unified().isEmpty(), first == second);
      QCOMPARE(body(shown_unified()), body(real));
      QCOMPARE(shown_blocks(), blocks_of(real));
      QCOMPARE(status(), diff_view(w)->summary_text());
    }
    // Neither box was touched, nor the current file.
    QCOMPARE(QByteArray::fromStdString(input_box(w)->text()), first);
    QCOMPARE(output_box(w)->text(), std::string("an output that is not compared"));
    QCOMPARE(*w.workspace().files().current_file(), QFileInfo(first_file).absoluteFilePath());
    QVERIFY(!w.workspace().files().modified());
  }

  // The pasted text is compared as it is edited; the way back compares the
  // output again, and the pasted text waits in its box for the next time.
  void compare_with_goes_back_to_the_output() {
    MainWindow& w = open_window();
    set_input("one\ntwo\nthree");
    output_box(w)->set_text("one\ntwo\nthree");
    paste_second_text(w, "one\n2\nthree");
    QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("1 line changed, 0 added, 0 removed"));
    QVERIFY(compare_choice(w, gw::app::CommandId::ComparePasted)->isChecked());
    QVERIFY(!compare_choice(w, gw::app::CommandId::CompareOutput)->isChecked());
    pasted_box(w)->set_cursor_position(pasted_box(w)->store().size());
    type(pasted_box(w), QStringLiteral("\nfour"));
    w.wait_until_idle();
    QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("1 line changed, 1 added, 0 removed"));
    // A screen reader hears of the second text's lines, not the output's.
    const auto said = [&] {
      QStringList rows;
      for (std::size_t r = 0; r < diff_view(w)->model()->row_count(); ++r) rows << diff_view(w)->model()->describe(r);
      return rows;
    };
    QCOMPARE(said().filter(QStringLiteral("second text")),
             (QStringList{"changed line 2 of the second text, after: 2 (put in: “2”)", "added line 4 of the second text: four"}));
    QVERIFY(said().filter(QStringLiteral("output")).isEmpty());
    // ⇄ Diff hides and shows it again as it was chosen; the header shows
    // with the view.
    QVERIFY(find<QLabel>(w, "compare_header")->isVisible());
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!find<QLabel>(w, "compare_header")->isVisible());
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    w.wait_until_idle();
    QVERIFY(find<QLabel>(w, "compare_header")->isVisible());
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
    QCOMPARE(diff_view(w)->model()->text(false).text(), std::string("one\n2\nthree\nfour"));

    compare_choice(w, gw::app::CommandId::CompareOutput)->trigger();
    w.wait_until_idle();
    QVERIFY(w.diff_shown());
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Output"));
    QVERIFY(!pasted_box(w)->isVisible());
    QCOMPARE(diff_view(w)->accessibleName(), QStringLiteral("Changes from the input to the output"));
    QCOMPARE(diff_view(w)->model()->text(false).text(), std::string("one\ntwo\nthree"));
    QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("No changes"));
    QVERIFY(compare_choice(w, gw::app::CommandId::CompareOutput)->isChecked());
    QVERIFY(!compare_choice(w, gw::app::CommandId::ComparePasted)->isChecked());
    // The output is followed again, the pasted text no longer.
    output_box(w)->set_text("one\nthree");
    pasted_box(w)->set_text("something else");
    w.wait_until_idle();
    QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("0 lines changed, 0 added, 1 removed"));
    compare_choice(w, gw::app::CommandId::ComparePasted)->trigger();
    w.wait_until_idle();
    QCOMPARE(pasted_box(w)->text(), std::string("something else"));
    QCOMPARE(diff_view(w)->model()->text(false).text(), std::string("something else"));

    // A file is read as Open reads it: UTF-16 with its byte-order mark and
    // CR LF line ends give the text they hold.
    const QString utf16 = path(QStringLiteral("utf16.txt"));
    QByteArray bytes("\xFF\xFE");
    for (const char c : std::string_view("one\r\n2\r\nthree")) bytes.append(c).append('\0');
    write_bytes(utf16, bytes);
    dialogs_->file_answers = {utf16};
    compare_choice(w, gw::app::CommandId::CompareFile)->trigger();
    w.wait_until_idle();
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ utf16.txt"));
    QCOMPARE(diff_view(w)->model()->text(false).text(), std::string("one\n2\nthree"));
    QCOMPARE(input_box(w)->text(), std::string("one\ntwo\nthree"));
    QVERIFY(!w.workspace().files().current_file().has_value());
    compare_choice(w, gw::app::CommandId::ComparePasted)->trigger();
    w.wait_until_idle();

    // A file that can't be read is refused as Open refuses it, and what
    // was compared stays.
    const QString fifo = path(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dialogs_->file_answers = {fifo};
    compare_choice(w, gw::app::CommandId::CompareFile)->trigger();
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "open", "error"}));
    QCOMPARE(dialogs_->asked[2].message,
             QStringLiteral("%1 is a named pipe (FIFO), not a file: reading it could wait for ever.").arg(fifo));
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
    QVERIFY(compare_choice(w, gw::app::CommandId::ComparePasted)->isChecked());
    QVERIFY(!compare_choice(w, gw::app::CommandId::CompareFile)->isChecked());
    // A dialog cancelled changes nothing either.
    dialogs_->file_answers = {std::nullopt};
    compare_choice(w, gw::app::CommandId::CompareFile)->trigger();
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
    QVERIFY(!compare_choice(w, gw::app::CommandId::CompareFile)->isChecked());
  }

  // A big comparison with a second text, and the reading of a big file to
  // compare with, stop at Cancel; nothing of them shows afterwards.
  void a_big_comparison_with_a_second_text_can_be_cancelled() {
    MainWindow& w = open_window();
    std::string first, second;
    for (int i = 0; i < 200'000; ++i) {
      first += "row " + std::to_string(i) + "\n";
      second += "row " + std::to_string((i * 7919) % 200'000) + "\n";
    }
    set_input(first);
    {
      HeldPool held;
      compare_choice(w, gw::app::CommandId::ComparePasted)->trigger();
      pasted_box(w)->set_text(second);
      QTRY_COMPARE_WITH_TIMEOUT(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("⏹\nCancel"), 30000);
      QCOMPARE(diff_view(w)->summary_text(), QStringLiteral("Comparing the input with the pasted text…"));
      QTest::keyClick(pasted_box(w), Qt::Key_Escape);
      QVERIFY(!w.is_busy());
      QCOMPARE(status(), QStringLiteral("Cancelled"));
      QVERIFY(!w.diff_shown());
      QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("➡️\nProcess"));
    }
    w.wait_until_idle();
    QVERIFY(diff_view(w)->model() == nullptr);
    QCOMPARE(pasted_box(w)->store().size(), second.size());

    const QString big = path(QStringLiteral("big.txt"));
    write_bytes(big, QByteArray::fromStdString(second));
    {
      HeldPool held;
      dialogs_->file_answers = {big};
      compare_choice(w, gw::app::CommandId::CompareFile)->trigger();
      QVERIFY(w.is_busy());
      QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("⏹\nCancel"));
      QTest::keyClick(&w, Qt::Key_Escape);
      QVERIFY(!w.is_busy());
      QCOMPARE(status(), QStringLiteral("Cancelled"));
    }
    w.wait_until_idle();
    QVERIFY(!w.diff_shown());
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
    QVERIFY(!compare_choice(w, gw::app::CommandId::CompareFile)->isChecked());
    QCOMPARE(input_box(w)->store().size(), first.size());
  }

  // Compare with… is a command as the others are: its key, its place in
  // the F1 list and the palette, its button after ⇄ Diff, a menu that the
  // key opens, and each choice in the palette too.
  void compare_with_is_a_command() {
    MainWindow& w = open_window();
    const gw::app::Command& c = gw::app::command(gw::app::CommandId::CompareWith);
    QCOMPARE(c.keys.front(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    bool listed = false;
    for (const auto& [keys, what] : gw::app::shortcut_list()) listed |= keys == QKeySequence(QStringLiteral("Ctrl+Shift+D")).toString(QKeySequence::NativeText) && what == c.tip;
    QVERIFY(listed);
    auto* button = find<QPushButton>(w, "compare_with_btn");
    QCOMPARE(button->accessibleName(), QStringLiteral("Compare with…"));
    QCOMPARE(button->menu(), find<QMenu>(w, "compare_menu"));
    QStringList offered;
    for (QAction* a : button->menu()->actions()) offered << a->text();
    QCOMPARE(offered, (QStringList{"Compare with the output", "Compare with a pasted text", "Compare with a file…"}));
    // The palette runs a choice.
    auto* palette = w.findChild<gw::app::CommandPalette*>();
    w.run_command(CommandId::FindOperation);
    QTest::keyClicks(palette->field(), QStringLiteral("compare with a pasted"));
    auto* list = palette->findChild<QListWidget*>(QStringLiteral("palette_list"));
    QCOMPARE(list->count(), 1);
    QTest::keyClick(palette->field(), Qt::Key_Return);
    w.wait_until_idle();
    QVERIFY(w.diff_shown());
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
    // In screen order: the second box, then the view.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pasted_box(w)));
    QTest::keyClick(pasted_box(w), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(diff_view(w)));
    QTest::keyClick(diff_view(w), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QPushButton>(w, "diff_btn")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
    // The key opens the menu, and leaves what is compared as it was when
    // it is closed without a choice.
    bool opened = false;
    connect(button->menu(), &QMenu::aboutToShow, button->menu(), [&] {
      opened = true;
      QMetaObject::invokeMethod(button->menu(), [menu = button->menu()] { menu->close(); }, Qt::QueuedConnection);
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(opened);
    QCOMPARE(compare_header(w), QStringLiteral("Input ⇄ Pasted text"));
  }

  // ------------------------------------------------------------ keyboard and screen readers

  void tab_follows_the_screen_order() {
    MainWindow& w = open_window();
    show("generators");
    choose("Random String");
    std::vector<QWidget*> expected;
    for (const gw::Category& c : gw::categories()) expected.push_back(category_button(w, std::string(c.key)));
    for (QWidget* b : std::initializer_list<QWidget*>{find<QPushButton>(w, "open_btn"), find<QToolButton>(w, "recent_btn"), find<QPushButton>(w, "save_btn"), find<QPushButton>(w, "save_as_btn"),
                                                      find<QPushButton>(w, "clear_btn")})
      expected.push_back(b);
    expected.push_back(find<QComboBox>(w, "operation_menu"));
    expected.push_back(find<QPushButton>(w, "find_btn"));
    expected.push_back(find<QPushButton>(w, "recipe_btn"));
    QList<QWidget*> options;
    for (QWidget* o : panel(w)->findChildren<QWidget*>())
      if (o->focusPolicy() & Qt::TabFocus) options.push_back(o);
    std::stable_sort(options.begin(), options.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QVERIFY(options.size() >= 4);
    for (QWidget* o : options) expected.push_back(o);
    for (QWidget* b : std::initializer_list<QWidget*>{input_box(w), find<QPushButton>(w, "process_btn"), find<QToolButton>(w, "process_menu_btn"), static_cast<QWidget*>(find<gw::app::ToggleSwitch>(w, "live_switch")), output_box(w), find<QPushButton>(w, "diff_btn"), find<QPushButton>(w, "compare_with_btn"), find<QPushButton>(w, "to_input_btn"),
                                                      find<QPushButton>(w, "copy_btn"), find<gw::app::ToggleSwitch>(w, "theme_switch"),
                                                      find<gw::app::ToggleSwitch>(w, "restore_switch")})
      expected.push_back(b);

    expected.front()->setFocus(Qt::TabFocusReason);
    for (std::size_t k = 1; k < expected.size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == expected[k],
               qPrintable(QStringLiteral("step %1: %2 instead of %3")
                              .arg(k)
                              .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none",
                                   expected[k]->objectName())));
    }
    // And back, out of a text box with Shift+Tab.
    output_box(w)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(output_box(w), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<gw::app::ToggleSwitch>(w, "live_switch")));
  }

  // Past the buttons under the boxes, Tab goes on through the find bar and
  // the status bar's controls, then to the switches at the sidebar's foot.
  void tab_reaches_the_find_bar_and_the_status_bar() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("f.txt"));
    write_bytes(file, "one\n");
    dialogs_->file_answers = {file};
    w.workspace().files().open_file();
    w.wait_until_idle();
    input_box(w)->setFocus();
    QTest::keyClick(input_box(w), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(find<QWidget>(w, "find_bar")->isVisible());
    find<QPushButton>(w, "copy_btn")->setFocus(Qt::TabFocusReason);
    QStringList seen;
    while (seen.size() < 20 && QApplication::focusWidget() != find<QWidget>(w, "theme_switch")) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, (QStringList{"find_field", "find_previous_btn", "find_next_btn", "find_close_btn", "find_case_check",
                                "find_word_check", "find_pattern_check", "replace_field", "replace_btn",
                                "replace_all_btn", "encoding_btn", "line_end_btn", "theme_switch"}));
  }

  void every_control_has_a_name_and_a_role() {
    MainWindow& w = open_window();
    const auto check = [&](const QString& where) {
      for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&w) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a);
        const QString name = a->text(QAccessible::Name);
        const QString what = where + QLatin1Char('/') + widget->objectName();
        QVERIFY2(!name.isEmpty(), qPrintable(what));
        // Read without pictographs or mnemonic marks, and saying at least
        // the words the control shows ("Case & Format", not "Case  Format").
        for (QChar c : name) QVERIFY2(c.unicode() < 0x2190 && !c.isSurrogate(), qPrintable(what + ": " + name));
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
          QString words = shown(button->text()).simplified();
          while (!words.isEmpty() && (words.front().isSurrogate() || words.front().unicode() >= 0x2190 ||
                                      words.front() == QChar(0xFE0F) || words.front() == QLatin1Char(' ')))
            words.remove(0, 1);
          QVERIFY2(name.contains(words, Qt::CaseInsensitive), qPrintable(what + ": " + name + " / " + words));
        }
        static const QList<QAccessible::Role> kRoles = {QAccessible::Button, QAccessible::PushButton,
                                                         QAccessible::ButtonMenu,
                                                         QAccessible::CheckBox, QAccessible::RadioButton,
                                                         QAccessible::ComboBox, QAccessible::EditableText,
                                                         QAccessible::List};
        QVERIFY2(kRoles.contains(a->role()), qPrintable(what + QStringLiteral(": role %1").arg(a->role())));
      }
    };
    for (const gw::Category& c : gw::categories()) {
      show(c.key);
      for (const gw::Operation& op : c.operations) {
        choose(op.name);
        check(q(op.name));
      }
    }
    // The diff view in the output box's place.
    w.set_diff_shown(true);
    w.wait_until_idle();
    check(QStringLiteral("diff"));
    w.set_diff_shown(false);
    // The narrow sidebar, whose buttons and switches show no text.
    w.resize(900, 600);
    settle();
    check(QStringLiteral("narrow"));
    // The text boxes give their text exactly: a CR is a CR.
    input_box(w)->set_text("a\r\nb\u2029c");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(input_box(w));
    QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()),
             QString::fromUtf8("a\r\nb\u2029c"));
    QCOMPARE(box->textInterface()->characterCount(), 6);
  }

  // In a narrow window the sidebar shows icons only: each switch keeps its
  // name for a screen reader, says it in a tooltip, and shows a pictograph
  // of its own above it; widened again, the texts come back.
  void the_narrow_sidebar_tells_the_switches_apart() {
    MainWindow& w = open_window();
    const auto name_of = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    auto* theme = find<gw::app::ToggleSwitch>(w, "theme_switch");
    auto* restore = find<gw::app::ToggleSwitch>(w, "restore_switch");
    const QString theme_name = name_of(theme), restore_name = name_of(restore);
    QCOMPARE(theme_name, QStringLiteral("Dark Mode"));
    QVERIFY(!restore_name.isEmpty());
    for (const char* cue : {"theme_cue", "restore_cue"}) QVERIFY(!find<QLabel>(w, cue)->isVisible());

    w.resize(900, 600);
    settle();
    QVERIFY(find<QFrame>(w, "sidebar")->width() < 100);
    QCOMPARE(name_of(theme), theme_name);
    QCOMPARE(name_of(restore), restore_name);
    QVERIFY(theme->text().isEmpty() && restore->text().isEmpty());
    QVERIFY(theme->toolTip().contains(QStringLiteral("Dark Mode")));
    QVERIFY(!restore->toolTip().isEmpty());
    auto* theme_cue = find<QLabel>(w, "theme_cue");
    auto* restore_cue = find<QLabel>(w, "restore_cue");
    QVERIFY(theme_cue->isVisible() && restore_cue->isVisible());
    // All of the narrow sidebar fits the window's least height.
    QVERIFY2(find<QFrame>(w, "sidebar")->layout()->minimumSize().height() <= w.height(),
             qPrintable(QString::number(find<QFrame>(w, "sidebar")->layout()->minimumSize().height())));
    QVERIFY(!theme_cue->text().isEmpty() && theme_cue->text() != restore_cue->text());
    // Each cue stands just above its own switch, within the sidebar.
    for (auto [cue, under] : {std::pair<QWidget*, QWidget*>{theme_cue, theme}, {restore_cue, restore}}) {
      const QRect c(cue->mapTo(&w, QPoint(0, 0)), cue->size()), s(under->mapTo(&w, QPoint(0, 0)), under->size());
      QVERIFY(c.bottom() < s.top() && s.top() - c.bottom() < 12);
      QVERIFY(find<QFrame>(w, "sidebar")->geometry().contains(c));
      QCOMPARE(cue->toolTip().isEmpty(), false);
    }

    w.resize(1200, 800);
    settle();
    QCOMPARE(theme->text(), QStringLiteral("Dark Mode"));
    QVERIFY(!restore->text().isEmpty());
    QVERIFY(!theme_cue->isVisible() && !restore_cue->isVisible());
    QCOMPARE(name_of(theme), theme_name);
  }

  // Flipping the theme restyles every widget: in a narrow window the
  // sidebar's icons keep their size, every widget its font, and an options
  // area that had room for its options still shows them without a scroll
  // bar.
  void flipping_the_theme_keeps_sizes_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("fits");  // its options fit the area at 900x600
    QTest::newRow("two check boxes") << "Sort Lines" << true;
    QTest::newRow("no options") << "Reverse Lines" << true;
    QTest::newRow("a category without options") << "Full Analysis" << true;
    QTest::newRow("two entries") << "Add Prefix/Suffix" << false;
  }
  void flipping_the_theme_keeps_sizes() {
    QFETCH(QString, operation);
    QFETCH(bool, fits);
    MainWindow& w = open_window();
    w.resize(900, 600);
    settle();
    w.go_to_operation(operation.toStdString());
    settle();
    // Where each widget stands, and the size of the font of each that
    // shows text.
    const auto sizes = [&] {
      QStringList out;
      for (QWidget* widget : w.findChildren<QWidget*>()) {
        // The status line's message changes with the flip.
        if (!widget->isVisible() || widget->objectName() == QLatin1String("status_label")) continue;
        const bool text = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                          qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                          qobject_cast<TextBox*>(widget);
        out << QStringLiteral("%1 %2 %3").arg(widget->objectName()).arg(text ? QFontInfo(widget->font()).pixelSize() : 0)
                   .arg(QStringLiteral("%1,%2 %3x%4").arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height()));
      }
      return out;
    };
    QScrollBar* scroll_bar = find<QScrollArea>(w, "options_scroll")->verticalScrollBar();
    QCOMPARE(scroll_bar->isVisible(), !fits);
    const QStringList before = sizes();
    const int icon = QFontInfo(category_button(w, "basic")->font()).pixelSize();
    QVERIFY(icon > 14);
    for (int flip = 0; flip < 2; ++flip) {
      QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
      settle();
      QCOMPARE(QFontInfo(category_button(w, "basic")->font()).pixelSize(), icon);
      QCOMPARE(scroll_bar->isVisible(), !fits);
    }
    QCOMPARE(sizes(), before);
    // Showing another category and coming back keeps them too.
    show("stats");
    show("basic");
    QCOMPARE(QFontInfo(category_button(w, "stats")->font()).pixelSize(), icon);
    QCOMPARE(QFontInfo(category_button(w, "basic")->font()).pixelSize(), icon);
    QVERIFY(category_button(w, "basic")->font().bold() && !category_button(w, "stats")->font().bold());
  }

  void colours_meet_the_contrast_they_need_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("dark") << int(gw::app::AppearanceMode::Dark);
    QTest::newRow("light") << int(gw::app::AppearanceMode::Light);
  }

  void colours_meet_the_contrast_they_need() {
    QFETCH(int, mode);
    // Each pair brings its own minimum, since large text or borders may need less contrast than
    // small text. A new colour is covered only once it is in this list.
    for (const gw::app::ContrastPair& pair : gw::app::contrast_pairs(gw::app::AppearanceMode(mode))) {
      const double ratio = gw::app::contrast_ratio(pair.foreground, pair.background);
      QVERIFY2(ratio >= pair.minimum, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, needs %5:1")
                                                     .arg(QString::fromLatin1(pair.what), pair.foreground.name(),
                                                          pair.background.name())
                                                     .arg(ratio, 0, 'f', 2)
                                                     .arg(pair.minimum)));
    }
    // White on black is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. It checks the
    // formula itself, on which the rows above depend.
    QCOMPARE(gw::app::contrast_ratio(Qt::white, Qt::black), 21.0);
  }

  // At 900x600 the boxes keep eight lines whatever the operation, and do
  // not change height from one operation to the next.
  void boxes_keep_their_height_in_a_small_window() {
    MainWindow& w = open_window();
    w.resize(900, 600);
    settle();
    const int line = QFontMetrics(input_box(w)->font()).lineSpacing();
    int height = -1;
    for (const gw::Category& c : gw::categories()) {
      show(c.key);
      for (const gw::Operation& op : c.operations) {
        choose(op.name);
        // The viewport is measured and not the box, so frames and scroll bars don't count as room
        // for text.
        const int now = input_box(w)->viewport()->height();
        QVERIFY2(now >= 8 * line, qPrintable(q(op.name) + QStringLiteral(": %1 px").arg(now)));
        // The first operation sets the height, with -1 meaning that nothing was measured yet. All
        // later ones have to match it to the pixel, or the boxes would jump when the user
        // switches.
        if (height < 0) height = now;
        QCOMPARE(now, height);
      }
    }
  }

  void undo_brings_back_what_clear_and_process_replaced() {
    MainWindow& w = open_window();
    choose("Reverse Lines");
    const QString doc = path(QStringLiteral("doc.txt"));
    write_bytes(doc, "one\ntwo");
    dialogs_->file_answers = {doc};
    w.workspace().files().open_file();
    w.wait_until_idle();
    dialogs_->asked.clear();
    output_box(w)->set_text("earlier output");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("two\none"));
    QTest::keyClick(output_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output_box(w)->text(), std::string("earlier output"));

    w.workspace().files().clear();
    QCOMPARE(input_box(w)->text(), std::string());
    QVERIFY(!w.workspace().files().current_file().has_value());
    // The file comes back with its text, as it was: unmodified.
    QTest::keyClick(input_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input_box(w)->text(), std::string("one\ntwo"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(doc));
    QVERIFY(!w.workspace().files().modified());
    QVERIFY(dialogs_->asked.empty());
  }

  // Undo of an Open or a Clear gives back the selection the boxes showed
  // before it, as any other step does.
  void undoing_an_open_or_a_clear_gives_back_the_selection_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("open") << false;
    QTest::newRow("clear") << true;
  }

  void undoing_an_open_or_a_clear_gives_back_the_selection() {
    QFETCH(bool, clear);
    MainWindow& w = open_window();
    set_input("first line\nsecond line");
    input_box(w)->set_cursor_position(6);
    input_box(w)->set_cursor_position(10, true);
    output_box(w)->set_text("output text");
    output_box(w)->set_cursor_position(7);
    output_box(w)->set_cursor_position(3, true);
    if (clear) {
      w.workspace().files().clear();
    } else {
      const QString other = path(QStringLiteral("other.txt"));
      write_bytes(other, "other");
      dialogs_->file_answers = {other};
      w.workspace().files().open_file();
      w.wait_until_idle();
      QCOMPARE(input_box(w)->text(), std::string("other"));
    }
    QTest::keyClick(input_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input_box(w)->text(), std::string("first line\nsecond line"));
    QCOMPARE(input_box(w)->selected_text(), std::string("line"));
    QCOMPARE(input_box(w)->cursor_position(), std::size_t(10));
    if (!clear) return;
    QTest::keyClick(output_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output_box(w)->text(), std::string("output text"));
    QCOMPARE(output_box(w)->selected_text(), std::string("put "));
    QCOMPARE(output_box(w)->anchor_position(), std::size_t(7));
  }

  void clearing_a_text_too_big_to_undo_asks_first() {
    MainWindow& w = open_window();
    set_input(std::string(TextBox::kUndoLimit + 1, 'x'));
    dialogs_->choices = {1, std::nullopt};  // "Keep It", then Esc
    w.workspace().files().clear();
    w.workspace().files().clear();
    QCOMPARE(input_box(w)->store().size(), TextBox::kUndoLimit + 1);
    dialogs_->choices = {0};
    w.workspace().files().clear();
    QVERIFY(input_box(w)->is_empty());
    QCOMPARE(dialogs_->kinds(), (QStringList{"ask", "ask", "ask"}));
    // Return keeps the text: the destructive answer is not the default.
    QCOMPARE(dialogs_->asked[0].default_answer, 1);
    QCOMPARE(dialogs_->asked[0].answers, (QStringList{QStringLiteral("C&lear"), QStringLiteral("&Keep It")}));
  }

  // Each part binds its own commands: every key of the table reaches
  // exactly one of the window's actions, none left without a handler and
  // none taken twice (Qt then calls neither).
  void every_command_key_is_bound_once() {
    MainWindow& w = open_window();
    for (const gw::app::Command& c : gw::app::command_table()) {
      if (c.keys.isEmpty()) continue;
      int bound = 0;
      for (const QAction* a : w.actions())
        if (a->shortcuts().contains(c.keys.front())) ++bound;
      QVERIFY2(bound == 1, qPrintable(QStringLiteral("%1: %2 actions").arg(c.keys.front().toString()).arg(bound)));
    }
  }

  void shortcuts_reach_categories_and_actions() {
    MainWindow& w = open_window();
    QTest::keyClick(&w, Qt::Key_3, Qt::AltModifier);
    // The digits follow the order of the category buttons, and cleaning is the third.
    QCOMPARE(w.shown_category(), std::string("cleaning"));
    settle();
    QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QComboBox>(w, "operation_menu")));
    output_box(w)->set_text("copied");
    // With Shift, Ctrl+C copies the whole output wherever the focus is. Here it is on the
    // operation menu.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
    QTest::keyClick(&w, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(status(), QStringLiteral("Text cleared"));
    QVERIFY(find<QPushButton>(w, "copy_btn")->toolTip().contains(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(category_button(w, "cleaning")->toolTip().contains(QStringLiteral("Alt+3")));
  }

  // ------------------------------------------------------------ finding, chaining, dropping

  void the_palette_finds_and_shows_an_operation() {
    MainWindow& w = open_window();
    show("generators");
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(w.findChild<gw::app::CommandPalette*>()->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.findChild<gw::app::CommandPalette*>()->field()));
    QTest::keyClicks(w.findChild<gw::app::CommandPalette*>()->field(), QStringLiteral("alph"));
    QCOMPARE(w.findChild<gw::app::CommandPalette*>()->listed().front(), std::string("Sort Lines"));
    QTest::keyClick(w.findChild<gw::app::CommandPalette*>()->field(), Qt::Key_Return);
    settle();
    QVERIFY(!w.findChild<gw::app::CommandPalette*>()->isVisible());
    QCOMPARE(w.shown_category(), std::string("basic"));
    QCOMPARE(w.operation_var(), std::string("Sort Lines"));
    QVERIFY(check_box(w, "natural_var"));

    // Arrows move; an empty field lists what was used last.
    w.run_command(CommandId::FindOperation);
    QTest::keyClicks(w.findChild<gw::app::CommandPalette*>()->field(), QStringLiteral("json"));
    QTest::keyClick(w.findChild<gw::app::CommandPalette*>()->field(), Qt::Key_Down);
    const std::string second = w.findChild<gw::app::CommandPalette*>()->listed().at(1);
    QTest::keyClick(w.findChild<gw::app::CommandPalette*>()->field(), Qt::Key_Return);
    settle();
    QCOMPARE(w.operation_var(), second);
    w.run_command(CommandId::FindOperation);
    QCOMPARE(w.findChild<gw::app::CommandPalette*>()->listed(), (std::vector<std::string>{second, "Sort Lines"}));
    QTest::keyClick(w.findChild<gw::app::CommandPalette*>()->field(), Qt::Key_Escape);
    QVERIFY(!w.findChild<gw::app::CommandPalette*>()->isVisible());
    QCOMPARE(w.operation_var(), second);

    // The window's commands are found too, and run when chosen.
    auto* palette = w.findChild<gw::app::CommandPalette*>();
    w.run_command(CommandId::FindOperation);
    QTest::keyClicks(palette->field(), QStringLiteral("save as"));
    auto* list = palette->findChild<QListWidget*>(QStringLiteral("palette_list"));
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Save As")));
    dialogs_->file_answers = {std::nullopt};
    QTest::keyClick(palette->field(), Qt::Key_Return);
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("save")});
  }

  void output_to_input_chains_by_hand() {
    MainWindow& w = open_window();
    choose("Reverse Lines");
    set_input("a\nb");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(input_box(w)->text(), std::string("b\na"));
    QCOMPARE(output_box(w)->text(), std::string());
    QVERIFY(w.workspace().files().modified());
    QTest::keyClick(input_box(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input_box(w)->text(), std::string("a\nb"));
  }

  void dropping_files_opens_the_first() {
    MainWindow& w = open_window();
    const QString first = path(QStringLiteral("first.txt")), second = path(QStringLiteral("second.txt"));
    write_bytes(first, "caf\xE9 latin-1\r\n");  // read as Open File reads it
    write_bytes(second, "other");
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &drop);
    QCoreApplication::sendPostedEvents(&w);  // the file is taken once the drop has ended
    w.wait_until_idle();
    QCOMPARE(input_box(w)->text(), std::string("caf\u00E9 latin-1\n"));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(first));
    QCOMPARE(status(), QStringLiteral("Opened: first.txt (Latin-1 · CR LF) (1 more dropped; only the first is opened)"));
    QCOMPARE(stored("recent_files").as_array().front().as_string(), first.toStdString());
    delete data;

    // Edited input is replaced as Open replaces it, once the question is
    // answered: Undo brings it back.
    type(input_box(w), QStringLiteral("!"));
    dialogs_->choices = {0};
    w.open_dropped({second});
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), QStringList{"ask"});
    QCOMPARE(input_box(w)->text(), std::string("other"));
    input_box(w)->undo();
    QCOMPARE(input_box(w)->text(), std::string("!caf\u00E9 latin-1\n"));
  }

  void dropping_text_on_a_box_inserts_it() {
    MainWindow& w = open_window();
    set_input("[]");
    auto* data = new QMimeData;
    data->setText(QStringLiteral("dropped"));
    const QPoint at = input_box(w)->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input_box(w)->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(input_box(w)->viewport(), &drop);
    QCOMPARE(input_box(w)->text(), std::string("dropped[]"));
    QVERIFY(w.workspace().files().modified());
    delete data;
  }

  void the_recent_files_menu() {
    const QString kept = path(QStringLiteral("kept.txt")), gone = path(QStringLiteral("gone.txt"));
    write_bytes(kept, "kept");
    MainWindow& w = open_window(QStringLiteral(R"({"recent_files": ["%1", "%2"]})").arg(gone, kept).toUtf8());
    emit find<QMenu>(w, "recent_menu")->aboutToShow();
    const QList<QAction*> actions = find<QMenu>(w, "recent_menu")->actions();
    QCOMPARE(actions.size(), 2);
    QVERIFY(actions[0]->text().contains(QStringLiteral("missing")));
    QCOMPARE(actions[1]->text(), QStringLiteral("kept.txt"));
    actions[0]->trigger();
    QCOMPARE(stored("recent_files").as_array().size(), std::size_t(1));
    actions[1]->trigger();
    w.wait_until_idle();
    QCOMPARE(input_box(w)->text(), std::string("kept"));
    QCOMPARE(status(), QStringLiteral("Opened: kept.txt"));

    // A name relative to the working folder (`glyphwise notes.txt`) is
    // kept as the whole path, which still names the file from elsewhere.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    write_bytes(path(QStringLiteral("notes.txt")), "notes");
    w.workspace().files().open_path(QStringLiteral("notes.txt"));
    w.wait_until_idle();
    QDir::setCurrent(before);
    QCOMPARE(stored("recent_files").as_array().front().as_string(), path(QStringLiteral("notes.txt")).toStdString());
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(path(QStringLiteral("notes.txt"))));
  }

  // ------------------------------------------------------------ recipes

  void building_saving_and_reopening_a_recipe() {
    MainWindow& w = open_window();
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    settle();
    QVERIFY(find<QFrame>(w, "recipe_frame")->isVisible());
    show("cleaning");
    choose("Trim Lines");
    radio(w, "trim_mode", "left")->setChecked(true);
    click(w, "add_step_btn");
    show("basic");
    choose("Sort Lines");
    check_box(w, "reverse_var")->setChecked(true);
    click(w, "add_step_btn");
    choose("Remove Empty Lines");
    click(w, "add_step_btn");
    QCOMPARE(w.recipe().steps.size(), std::size_t(3));
    QCOMPARE(std::get<std::string>(w.recipe().steps[0].options.at("trim_mode")), std::string("left"));
    QCOMPARE(w.recipe().steps[1].options.size(), std::size_t(1));  // only what differs from a fresh panel

    // Reorder, disable, edit by selecting a step.
    find<QListWidget>(w, "recipe_list")->setCurrentRow(2);
    click(w, "step_up_btn");
    QCOMPARE(w.recipe().steps[1].operation, std::string("Remove Empty Lines"));
    find<QListWidget>(w, "recipe_list")->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!w.recipe().steps[1].enabled);
    find<QListWidget>(w, "recipe_list")->setCurrentRow(0);
    QCOMPARE(w.operation_var(), std::string("Trim Lines"));
    QVERIFY(radio(w, "trim_mode", "left")->isChecked());
    radio(w, "trim_mode", "right")->setChecked(true);
    click(w, "replace_step_btn");
    QCOMPARE(std::get<std::string>(w.recipe().steps[0].options.at("trim_mode")), std::string("right"));

    set_input("  b  \n\n a \n");
    w.run_command(CommandId::RunRecipe);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string(" a\n  b\n\n"));
    QCOMPARE(status(), QStringLiteral("Recipe completed: 2 steps"));

    const QString file = path(QStringLiteral("tidy.json"));
    dialogs_->file_answers = {file};
    click(w, "save_recipe_btn");
    w.wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Recipe saved: tidy.json"));
    click(w, "remove_step_btn");
    dialogs_->file_answers = {file};
    click(w, "open_recipe_btn");
    w.wait_until_idle();
    QCOMPARE(w.recipe().steps.size(), std::size_t(3));
    QVERIFY(!w.recipe().steps[1].enabled);
  }

  // Save Recipe writes beside the window, as Save writes a text; a write
  // that fails is told in an error box and leaves what was at the path as
  // it was, with no half-written file and no "saved" said.
  void saving_a_recipe_runs_beside_the_window_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("blocker");  // what stands in the way: "", "file" or "folder"
    QTest::newRow("written") << QStringLiteral("steps.json") << QString();
    QTest::newRow("folder under a file") << QStringLiteral("plain/steps.json") << QStringLiteral("file");
    QTest::newRow("a folder in its place") << QStringLiteral("steps.json") << QStringLiteral("folder");
  }

  void saving_a_recipe_runs_beside_the_window() {
    QFETCH(QString, target);
    QFETCH(QString, blocker);
    MainWindow& w = open_window();
    w.run_command(CommandId::Recipe);
    settle();
    show("basic");
    choose("Sort Lines");
    click(w, "add_step_btn");
    if (blocker == QLatin1String("file")) write_bytes(path(QStringLiteral("plain")), "kept\n");
    if (blocker == QLatin1String("folder")) QVERIFY(QDir(dir_->path()).mkdir(target));
    dialogs_->asked.clear();
    dialogs_->file_answers = {path(target)};
    click(w, "save_recipe_btn");
    // Not written on the window's thread: the save is work under way.
    QVERIFY(w.is_busy());
    w.wait_until_idle();
    QVERIFY(!w.is_busy());
    if (blocker.isEmpty()) {
      QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("save")});
      QCOMPARE(status(), QStringLiteral("Recipe saved: steps.json"));
      QVERIFY(read_bytes(path(target)).contains("\"Sort Lines\""));
      return;
    }
    QCOMPARE(dialogs_->kinds(), (QStringList{QStringLiteral("save"), QStringLiteral("error")}));
    QVERIFY2(dialogs_->asked.back().message.startsWith(QStringLiteral("Error writing file")),
             qPrintable(dialogs_->asked.back().message));
    QVERIFY2(!status().contains(QStringLiteral("saved")), qPrintable(status()));
    if (blocker == QLatin1String("file")) {
      QCOMPARE(read_bytes(path(QStringLiteral("plain"))), QByteArray("kept\n"));
    } else {
      QVERIFY(QFileInfo(path(target)).isDir());
    }
    // Nothing was left beside the target either.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("steps")), QStringList());
  }

  // The recipe beside the main area: it leaves the options and the boxes
  // their room at 900x600, says how to start, shows each step's options in
  // one line, disables what can't apply, reorders by keys and by dragging,
  // and runs up to the selected step.
  void the_recipe_panel() {
    MainWindow& w = open_window();
    w.resize(900, 600);
    w.run_command(CommandId::Recipe);
    settle();
    auto* panel = find<QFrame>(w, "recipe_frame");
    QVERIFY(panel->isVisible());
    QVERIFY(find<QLabel>(w, "empty_recipe_label")->isVisible());
    for (const char* name : {"replace_step_btn", "remove_step_btn", "step_up_btn", "step_down_btn", "run_to_step_btn",
                             "run_recipe_btn", "save_recipe_btn"})
      QVERIFY2(!find<QPushButton>(w, name)->isEnabled(), name);
    // Nothing cut off: every control lies inside the window, and the boxes
    // keep eight lines.
    const int line = QFontMetrics(input_box(w)->font()).lineSpacing();
    QVERIFY(input_box(w)->viewport()->height() >= 8 * line);
    for (QWidget* c : w.findChildren<QWidget*>()) {
      if (!c->isVisible() || !(c->focusPolicy() & Qt::TabFocus)) continue;
      const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
      QVERIFY2(w.rect().contains(at), qPrintable(c->objectName()));
    }

    show("cleaning");
    choose("Trim Lines");
    radio(w, "trim_mode", "left")->setChecked(true);
    click(w, "add_step_btn");
    show("lines");
    choose("Add Line Numbers");
    entry(w, "start_num_entry")->setText(QStringLiteral("0"));
    click(w, "add_step_btn");
    auto* list = find<QListWidget>(w, "recipe_list");
    QCOMPARE(list->item(0)->text(), QStringLiteral("1. Trim Lines — Trim left only"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("2. Add Line Numbers — Start number: \"0\""));
    QVERIFY(!find<QLabel>(w, "empty_recipe_label")->isVisible());
    QVERIFY(!find<QPushButton>(w, "step_down_btn")->isEnabled());  // the last step is selected
    QVERIFY(find<QPushButton>(w, "step_up_btn")->isEnabled());

    // Alt+Up moves the selected step; so does a drag.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(w.recipe().steps[0].operation, std::string("Add Line Numbers"));
    QCOMPARE(list->currentRow(), 0);
    list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0);
    settle();
    QCOMPARE(w.recipe().steps[0].operation, std::string("Trim Lines"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("1. Trim Lines — Trim left only"));

    // Run to here: the steps up to the selected one.
    set_input("  b\n  a");
    list->setCurrentRow(0);
    click(w, "run_to_step_btn");
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("b\na"));
    click(w, "run_recipe_btn");
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("  0. b\n  1. a"));
  }

  // Showing the recipe leaves the operation chosen as it is; selecting a
  // step shows that step's.
  void showing_the_recipe_keeps_the_chosen_operation() {
    MainWindow& w = open_window();
    const QString file = path(QStringLiteral("steps.json"));
    write_bytes(file, R"({"recipe": 1, "steps": [{"operation": "Uppercase"}, {"operation": "Sort Lines"}]})");
    w.go_to_operation("Reverse Lines");
    w.open_recipe_file(file);  // shows the recipe
    w.wait_until_idle();
    settle();
    auto* list = find<QListWidget>(w, "recipe_list");
    QVERIFY(list->isVisible());
    QCOMPARE(w.operation_var(), std::string("Reverse Lines"));
    w.run_command(CommandId::Recipe);
    QVERIFY(!list->isVisible());
    w.go_to_operation("Trim Lines");
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    settle();
    QVERIFY(list->isVisible());
    QVERIFY(list->hasFocus());
    QCOMPARE(w.shown_category(), std::string("cleaning"));
    QCOMPARE(w.operation_var(), std::string("Trim Lines"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(w.operation_var(), std::string("Uppercase"));
  }

  void a_recipe_that_cant_be_used_keeps_the_current_one() {
    MainWindow& w = open_window();
    choose("Reverse Lines");
    click(w, "add_step_btn");
    const QString file = path(QStringLiteral("bad.json"));
    write_bytes(file, R"({"recipe": 1, "steps": [{"operation": "Reverse Lines"}, {"operation": "Sort Lnes"}]})");
    dialogs_->file_answers = {file};
    click(w, "open_recipe_btn");
    w.wait_until_idle();
    QCOMPARE(dialogs_->kinds(), (QStringList{"open", "error"}));
    QVERIFY(dialogs_->asked[1].message.contains(QStringLiteral("step 2: operation 'Sort Lnes' does not exist")));
    QCOMPARE(w.recipe().steps.size(), std::size_t(1));
  }

  // A recipe is as long as memory allows: 100,000 steps open into the
  // panel and run to their end.
  void a_recipe_of_a_hundred_thousand_steps_runs() {
    MainWindow& w = open_window();
    QByteArray steps;
    for (int i = 0; i < 100'000; ++i) steps += R"({"operation": "ROT13 Cipher"}, )";
    const QString file = path(QStringLiteral("long.json"));
    write_bytes(file, R"({"recipe": 1, "steps": [)" + steps + R"({"operation": "Reverse Lines"}]})");
    dialogs_->file_answers = {file};
    click(w, "open_recipe_btn");
    // Read and checked beside the window, as Open reads a text: the window
    // goes on while it is.
    QVERIFY(w.is_busy());
    w.wait_until_idle();
    QCOMPARE(w.recipe().steps.size(), std::size_t(100'001));
    set_input("Abc\nxyz");
    w.run_command(CommandId::RunRecipe);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("xyz\nAbc"));
    QCOMPARE(status(), QStringLiteral("Recipe completed: 100001 steps"));
  }

  // One recipe file, the same bytes out of the window and the command line.
  void a_recipe_gives_the_same_output_in_the_window_and_the_cli() {
    MainWindow& w = open_window();
    const QString recipe = path(QStringLiteral("chain.json"));
    write_bytes(recipe, R"({"recipe": 1, "steps": [
        {"operation": "Trim Lines"},
        {"operation": "Remove Duplicate Lines"},
        {"operation": "Sort Lines", "options": {"natural_var": true}},
        {"operation": "HTML Escape", "enabled": false},
        {"operation": "Add Line Numbers", "options": {"start_num_entry": "7"}},
        {"operation": "Uppercase"}]})");
    const std::string input = " item 10 \r\nitem 2\n\u00E9t\u00E9 \xF0\x9F\x98\x80\nitem 2\n  <b>&</b>\n stra\u00DFe";
    const QString input_file = path(QStringLiteral("input.txt"));
    write_bytes(input_file, QByteArray::fromStdString(input));
    dialogs_->file_answers = {recipe, input_file};
    click(w, "open_recipe_btn");
    w.wait_until_idle();
    w.workspace().files().open_file();
    w.wait_until_idle();
    w.run_command(CommandId::RunRecipe);
    w.wait_until_idle();
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWISE_CLI), {QStringLiteral("--recipe"), recipe, QStringLiteral("-i"), input_file});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray from_cli = cli.readAllStandardOutput();
    QVERIFY(from_cli.contains("STRASSE"));
    // The window reads the file as Open File does (CR LF as LF), the
    // command line as it is; compare what each made of the same text.
    QProcess plain;
    plain.start(QStringLiteral(GLYPHWISE_CLI), {QStringLiteral("--exact"), QStringLiteral("--recipe"), recipe});
    plain.write(QByteArray::fromStdString(input_box(w)->text()));
    plain.closeWriteChannel();
    QVERIFY(plain.waitForFinished(30000));
    QCOMPARE(QByteArray::fromStdString(output_box(w)->text()), plain.readAllStandardOutput());
    QCOMPARE(status(), QStringLiteral("Recipe completed: 5 steps"));
  }

  // ------------------------------------------------------------ closing

  // Closing never loses what the user asked to keep: when the save that
  // "Yes" asks for is not done (its dialog or a question is turned down, or
  // the write fails), the window stays open with everything in it.

  // Closing with unsaved edits of the input asks what to write: the input
  // to a file of its own, the output into the current file, or nothing.
  void closing_data() {
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("answer");  // to the question about the edits: a button, kEsc, -1: none asked
    QTest::addColumn<int>("choice");  // to the question before writing, -1: none asked
    QTest::addColumn<QString>("save_to");  // the name given in a save dialog, if one comes; empty: cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QByteArray>("file");  // doc.txt afterwards
    const int input = kCloseSaveInput, output = kCloseSaveOutput, discard = kCloseDiscard, cancel = kCloseCancel;
    const QString none;
    QTest::newRow("unmodified") << int(Plain) << -1 << -1 << none << true << QStringList{} << QByteArray();
    QTest::newRow("opened, pressed Down") << int(Opened) << -1 << -1 << none << true << QStringList{}
                                          << QByteArray("on disk");
    QTest::newRow("cancel") << int(OpenedEdited) << cancel << -1 << none << false << QStringList{"ask"}
                            << QByteArray("on disk");
    QTest::newRow("esc") << int(OpenedEdited) << kEsc << -1 << none << false << QStringList{"ask"}
                         << QByteArray("on disk");
    QTest::newRow("discard") << int(OpenedEdited) << discard << -1 << none << true << QStringList{"ask"}
                             << QByteArray("on disk");
    QTest::newRow("input saved") << int(OpenedEdited) << input << -1 << QStringLiteral("kept.txt") << true
                                 << QStringList{"ask", "save"} << QByteArray("on disk");
    QTest::newRow("input saved, typed without a file") << int(Typed) << input << -1 << QStringLiteral("kept.txt")
                                                       << true << QStringList{"ask", "save"} << QByteArray();
    QTest::newRow("input, dialog cancelled") << int(OpenedEdited) << input << -1 << none << false
                                             << QStringList{"ask", "save"} << QByteArray("on disk");
    QTest::newRow("input, the write fails") << int(OpenedEdited) << input << -1 << QStringLiteral("blocked/kept.txt")
                                            << false << QStringList{"ask", "save", "error"} << QByteArray("on disk");
    QTest::newRow("output with a file") << int(OpenedEdited) << output << -1 << none << true << QStringList{"ask"}
                                        << QByteArray("the output");
    QTest::newRow("output, save as cancelled") << int(Typed) << output << -1 << none << false
                                               << QStringList{"ask", "save"} << QByteArray();
    QTest::newRow("output, the write fails") << int(OpenedThenBlocked) << output << -1 << none << false
                                             << QStringList{"ask", "error"} << QByteArray();
    QTest::newRow("output, empty output kept out") << int(OpenedEmptyOutput) << output << 1 << none << false
                                                   << QStringList{"ask", "ask"} << QByteArray("on disk");
    QTest::newRow("output, empty output written") << int(OpenedEmptyOutput) << output << 0 << none << true
                                                  << QStringList{"ask", "ask"} << QByteArray("");
    QTest::newRow("output, stale output kept out") << int(StaleOutput) << output << 1 << none << false
                                                   << QStringList{"ask", "ask"} << QByteArray("on disk");
    QTest::newRow("output, refused output kept out") << int(RefusedOutput) << output << -1 << none << false
                                                     << QStringList{"ask", "ask"} << QByteArray("on disk");
  }

  void closing() {
    QFETCH(int, setup);
    QFETCH(int, answer);
    QFETCH(int, choice);
    QFETCH(QString, save_to);
    QFETCH(bool, closes);
    QFETCH(QStringList, asked);
    QFETCH(QByteArray, file);
    MainWindow& w = open_window(R"({"theme": "dark", "window_size": "1000x700+12+34"})");
    const QString doc = path(QStringLiteral("doc.txt"));
    const auto open = [&](const QString& which) {
      dialogs_->file_answers.push_back(which);
      w.workspace().files().open_file();
      window_->wait_until_idle();
    };
    if (setup != Plain && setup != Typed) write_bytes(doc, "on disk");
    QVERIFY(QDir().mkpath(path(QStringLiteral("blocked/kept.txt"))));  // a folder in the way: a write there fails
    switch (setup) {
      case Plain: break;
      case Typed:
        output_box(w)->set_text("the output");
        type(input_box(w), QStringLiteral("typed"));
        break;
      case Opened:
        open(doc);
        QTest::keyClick(input_box(w), Qt::Key_Down);
        break;
      case OpenedEdited:
      case OpenedThenBlocked:
        // As a person works: a file opened, processed, and then the input
        // edited.
        open(doc);
        show("format");
        choose("Uppercase");
        w.run_command(CommandId::Process);
        w.wait_until_idle();
        output_box(w)->set_text("the output");
        type(input_box(w), QStringLiteral("work "));
        if (setup == OpenedThenBlocked) {
          QVERIFY(QFile::remove(doc));
          QVERIFY(QDir().mkdir(doc));  // a folder where the file was: the write fails
        }
        break;
      case OpenedEmptyOutput:
        open(doc);
        type(input_box(w), QStringLiteral("x"));
        break;
      case StaleOutput: {
        const QString a = path(QStringLiteral("a.txt"));
        write_bytes(a, "from a");
        open(a);
        show("format");
        choose("Uppercase");
        w.run_command(CommandId::Process);
        w.wait_until_idle();
        open(doc);
        type(input_box(w), QStringLiteral("x"));
        break;
      }
      case RefusedOutput:
        open(doc);
        show("format");
        choose("JSON Minify");
        set_input("{\"name\": \"x\", broken: }");
        w.run_command(CommandId::Process);
        w.wait_until_idle();
        QVERIFY(find<QLabel>(w, "status_label")->text().contains(QStringLiteral("failed")));
        type(input_box(w), QStringLiteral("x"));
        break;
    }
    dialogs_->asked.clear();
    if (answer != -1) dialogs_->choices.push_back(answer == kEsc ? std::nullopt : std::optional<int>(answer));
    // For a save dialog, if one comes.
    dialogs_->file_answers.push_back(save_to.isEmpty() ? std::nullopt : std::optional<QString>(path(save_to)));
    if (choice >= 0) dialogs_->choices.push_back(choice);
    if (setup == RefusedOutput) dialogs_->choices.push_back(std::nullopt);  // Esc

    const QByteArray config_before = read_bytes(config_path());
    const std::string input_before = input_box(w)->text(), output_before = output_box(w)->text();
    // The window closes once the save it asked for is on disk.
    w.close();
    w.wait_until_idle();
    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(dialogs_->kinds(), asked);
    if (answer != -1) {
      // The question says what each answer writes, and Return writes
      // nothing over anything.
      const ScriptedDialogs::Asked& edits = dialogs_->asked.front();
      const bool with_file = setup != Typed;
      QCOMPARE(edits.title, QStringLiteral("Unsaved Changes"));
      QCOMPARE(edits.answers, (QStringList{QStringLiteral("Save &Input…"),
                                           with_file ? QStringLiteral("Save &Output") : QStringLiteral("Save &Output…"),
                                           QStringLiteral("&Discard"), QStringLiteral("&Cancel")}));
      QCOMPARE(edits.default_answer, kCloseSaveInput);
      QCOMPARE(edits.message,
               QStringLiteral("The input box holds edits that are not saved.\n\nSave Input… writes the input to a "
                              "file of its own.\n") +
                   (with_file ? QStringLiteral("Save Output writes the output box into doc.txt; the edits of the "
                                               "input are not kept.")
                              : QStringLiteral("Save Output… writes the output box to a file you choose; the edits "
                                               "of the input are not kept.")) +
                   QStringLiteral("\nDiscard closes the window, and the edits are lost."));
      if (asked.size() > 1 && asked[1] == QLatin1String("save"))
        QCOMPARE(dialogs_->asked[1].title,
                 answer == kCloseSaveInput ? QStringLiteral("Save Input Text") : QStringLiteral("Save Text File"));
    }
    for (std::size_t i = 1; i < dialogs_->asked.size(); ++i)
      if (const auto& a = dialogs_->asked[i]; a.kind == QLatin1String("ask")) {
        QVERIFY2(a.message.contains(QStringLiteral("doc.txt")), qPrintable(a.message));
        QCOMPARE(a.default_answer, 1);  // Return keeps the file
      }
    if (closes) {
      QCOMPARE(stored("window_size").as_string(), std::string("1000x700+12+34"));
    } else {
      QCOMPARE(read_bytes(config_path()), config_before);
      QCOMPARE(input_box(w)->text(), input_before);
      QCOMPARE(output_box(w)->text(), output_before);
      QVERIFY(w.workspace().files().modified());
    }
    // The input went to its own file, as typed; the current file kept what
    // it had.
    if (answer == kCloseSaveInput && closes) QCOMPARE(read_bytes(path(save_to)), QByteArray::fromStdString(input_before));
    if (setup != Plain && setup != Typed && setup != OpenedThenBlocked) QCOMPARE(read_bytes(doc), file);
  }

  // Asking to close again while the question is open gets no second
  // question: the first request decides.
  void a_second_close_request_waits_for_the_first() {
    MainWindow& w = open_window();
    type(input_box(w), QStringLiteral("typed"));
    std::optional<bool> second;
    dialogs_->while_asking = [&] {
      w.close();
      second = w.on_closing();
    };
    dialogs_->choices = {kCloseCancel};
    QVERIFY(!w.close());
    QCOMPARE(second, std::optional<bool>(false));
    QVERIFY(w.isVisible());
    QCOMPARE(dialogs_->kinds(), QStringList{QStringLiteral("ask")});
  }

  void closing_stores_the_geometry_the_window_has() {
    MainWindow& w = open_window();
    w.resize(1111, 777);
    w.move(5, 6);
    QVERIFY(w.close());
    // The geometry is taken at the moment of closing: 1111 by 777 at 5, 6, in the same form in
    // which it is read at the start.
    QCOMPARE(stored("window_size").as_string(), std::string("1111x777+5+6"));
  }

  // ------------------------------------------------------------ theme

  void theme_switch_starts_from_the_stored_theme_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("first_flip");
    // No file means dark, the default. Any stored value other than "dark" leaves the switch off,
    // whether it is another word or not a text at all, so the first flip then leads to dark.
    QTest::newRow("no file") << QByteArray() << true << "light";
    QTest::newRow("dark") << QByteArray(R"({"theme": "dark"})") << true << "light";
    QTest::newRow("light") << QByteArray(R"({"theme": "light"})") << false << "dark";
    QTest::newRow("other") << QByteArray(R"({"theme": "system"})") << false << "dark";
    QTest::newRow("not a text") << QByteArray(R"({"theme": 7})") << false << "dark";
  }

  void theme_switch_starts_from_the_stored_theme() {
    QFETCH(QByteArray, config);
    QFETCH(bool, on);
    QFETCH(QString, first_flip);
    MainWindow& w = open_window(config);
    QCOMPARE(find<gw::app::ToggleSwitch>(w, "theme_switch")->isChecked(), on);
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
    QCOMPARE(find<gw::app::ToggleSwitch>(w, "theme_switch")->isChecked(), !on);
    // The theme is stored with the flip, and the application's mode changes along with it; the
    // test checks file, status and mode together.
    QCOMPARE(QString::fromStdString(stored("theme").as_string()), first_flip);
    QCOMPARE(status(), QStringLiteral("Theme changed to %1 mode").arg(first_flip));
    QCOMPARE(gw::app::appearance_mode(), first_flip == QLatin1String("dark")
                                             ? gw::app::AppearanceMode::Dark
                                             : gw::app::AppearanceMode::Light);
  }

  // A settings file that is not JSON is kept aside at the first change,
  // and the window says so; a settings write that fails is shown too.
  void settings_problems_reach_the_status_bar() {
    MainWindow& w = open_window("{ \"theme\": \"light\", broken");
    QVERIFY2(status().contains(QStringLiteral("is not valid JSON")), qPrintable(status()));
    QVERIFY(status().contains(QStringLiteral("config.json.bad")));
    QVERIFY(!QFile::exists(config_path() + QStringLiteral(".bad")));
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
    QCOMPARE(read_bytes(config_path() + QStringLiteral(".bad")), QByteArray("{ \"theme\": \"light\", broken"));
    QCOMPARE(stored("theme").as_string(), std::string("light"));
    window_.reset();

    write_bytes(path(QStringLiteral("plain")), "a file, not a folder");
    window_ = std::make_unique<MainWindow>(*dialogs_, path(QStringLiteral("plain/config.json")).toStdString());
    window_->set_status_timer([](std::chrono::milliseconds, std::function<void()>) {});
    find<gw::app::ToggleSwitch>(*window_, "theme_switch")->click();
    QVERIFY2(status().startsWith(QStringLiteral("Theme changed to light mode. Settings not saved: ")),
             qPrintable(status()));
  }

  void flipping_twice_writes_twice_and_returns() {
    MainWindow& w = open_window();
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
    const QByteArray first = read_bytes(config_path());
    QVERIFY(first.contains("\"theme\": \"light\""));
    // A new file holds the defaults in their order.
    QVERIFY(first.startsWith("{\n    \"theme\": \"light\",\n    \"window_size\": \"1200x800\","));
    QTest::mouseClick(find<gw::app::ToggleSwitch>(w, "theme_switch"), Qt::LeftButton);
    QCOMPARE(stored("theme").as_string(), std::string("dark"));
    QCOMPARE(gw::app::appearance_mode(), gw::app::AppearanceMode::Dark);
    QVERIFY(find<gw::app::ToggleSwitch>(w, "theme_switch")->isChecked());
    QCOMPARE(status(), QStringLiteral("Theme changed to dark mode"));
    // Nothing else of the window changed.
    QVERIFY(!w.workspace().files().modified());
    QCOMPARE(w.shown_category(), std::string("basic"));
  }

  // ------------------------------------------------------------ languages

  void the_locale_names_the_language_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // Each row is named after its locale, so a failure tells which one was read wrongly. An empty
    // language means that no translation is shipped for it, which is not the same as English.
    const auto row = [](const char* locale, const char* language) {
      QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(language);
    };
    row("de_DE.UTF-8", "de");
    row("de_AT@euro", "de");
    row("fr-CA", "fr");
    row("pt_BR.UTF-8", "pt_BR");
    row("pt_PT", "pt_BR");  // the one Portuguese shipped
    row("zh_CN.GB18030", "zh_CN");
    row("zh_SG", "zh_CN");
    row("zh_TW", "");  // traditional script: not the simplified translation
    row("ar_EG.UTF-8", "ar");
    row("ja_JP", "ja");
    row("en_GB.UTF-8", "en");
    row("C", "en");
    row("POSIX", "en");
    row("C.UTF-8", "en");
    row("pseudo", "pseudo");
    row("nl_NL", "");
  }
  void the_locale_names_the_language() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // The encoding after the dot and the variant after "@" play no part, and a dash does as well
    // as an underscore. The country matters only where it decides between scripts or variants.
    QCOMPARE(gw::app::language_of_locale(locale), language);
  }

  // LANGUAGE's list first, its first shipped or English entry; else the
  // first of LC_ALL, LC_MESSAGES and LANG that is set decides, English when
  // it names a language not shipped.
  void the_environment_names_the_language_data() {
    QTest::addColumn<QStringList>("settings");  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QTest::addColumn<QString>("language");
    // An empty text stands for a variable that is not set; the test removes it from the
    // environment.
    QTest::newRow("nothing set") << QStringList{"", "", "", ""} << "en";
    QTest::newRow("LANG") << QStringList{"", "", "", "de_DE.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"", "", "ar_EG.UTF-8", "de_DE.UTF-8"} << "ar";
    QTest::newRow("LC_ALL over both") << QStringList{"", "ja_JP.UTF-8", "ar_EG.UTF-8", "de_DE.UTF-8"} << "ja";
    QTest::newRow("LANGUAGE over all") << QStringList{"ru", "ja_JP.UTF-8", "", "de_DE.UTF-8"} << "ru";
    // Dutch isn't shipped, so the list is read on to Italian. A list with nothing usable in it is
    // passed over, and the locale variables decide, as in the row with "nl" alone.
    QTest::newRow("LANGUAGE's first we ship") << QStringList{"nl:it:de", "", "", ""} << "it";
    QTest::newRow("LANGUAGE's English first") << QStringList{"en_US:de", "", "", "fr_FR.UTF-8"} << "en";
    QTest::newRow("LANGUAGE with none shipped") << QStringList{"nl", "", "", "es_ES.UTF-8"} << "es";
    // The first locale variable that is set decides alone. LC_ALL names Dutch, so the answer is
    // English, even though LANG names German, which is shipped.
    QTest::newRow("a locale not shipped") << QStringList{"", "nl_NL.UTF-8", "", "de_DE.UTF-8"} << "en";
  }
  void the_environment_names_the_language() {
    QFETCH(QStringList, settings);
    QFETCH(QString, language);
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<QByteArray>> before;
    // Remembers whether a variable was set at all, as an unset one and an empty one are not the
    // same to other programs and tests.
    for (const char* name : names) before.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    for (std::size_t i = 0; i < 4; ++i) {
      if (settings[static_cast<qsizetype>(i)].isEmpty()) qunsetenv(names[i]);
      else qputenv(names[i], settings[static_cast<qsizetype>(i)].toLatin1());
    }
    const QString found = gw::app::language_from_environment();
    // The environment is put back before the comparison. A failed QCOMPARE leaves the function at
    // once, and the tests that follow would run with the wrong language settings.
    for (std::size_t i = 0; i < 4; ++i) {
      if (before[i]) qputenv(names[i], *before[i]);
      else qunsetenv(names[i]);
    }
    QCOMPARE(found, language);
  }

  // The German window: its own texts and the catalogue's translated, what
  // it keeps and runs English, the results untouched.
  void the_window_in_german() {
    const Language german("de");
    QVERIFY(german.installed);
    MainWindow& w = open_window();
    QCOMPARE(category_button(w, "basic")->text(), QStringLiteral("\U0001F4DD Grundfunktionen"));
    QCOMPARE(category_button(w, "basic")->toolTip(), QStringLiteral("Werkzeuge für Grundfunktionen anzeigen (Alt+1)"));
    QCOMPARE(find<QLabel>(w, "panel_title")->text(), QStringLiteral("Grundlegende Textbearbeitung"));
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("➡️\nVerarbeiten"));
    QCOMPARE(shown(find<QLabel>(w, "input_label")->text()), QStringLiteral("Eingabetext"));
    QCOMPARE(find<QLabel>(w, "operation_description")->text(), QStringLiteral("Fügt vor und nach jeder Zeile einen Text ein."));
    auto* menu = find<QComboBox>(w, "operation_menu");
    QCOMPARE(menu->itemText(0), QStringLiteral("Präfix/Suffix hinzufügen"));
    QCOMPARE(menu->itemData(0).toString(), QStringLiteral("Add Prefix/Suffix"));
    QCOMPARE(entry(w, "prefix_entry")->placeholderText(), QStringLiteral("Text vor jeder Zeile"));
    QCOMPARE(entry(w, "prefix_entry")->accessibleName(), QStringLiteral("Präfix"));
    QCOMPARE(status(), QStringLiteral("Bereit"));
    // The F1 list and its About text.
    QVERIFY(gw::app::about_text().contains(QStringLiteral("Professionelle Werkzeuge")));
    const auto f1 = gw::app::shortcut_list();
    QVERIFY(std::any_of(f1.begin(), f1.end(), [](const auto& row) {
      return row.second == QStringLiteral("Die gewählte Operation auf die Eingabe anwenden");
    }));

    // The menu chooses by the operation's own name.
    menu->setCurrentIndex(3);
    emit menu->activated(3);
    settle();
    QCOMPARE(w.operation_var(), std::string("Sort Lines"));
    QCOMPARE(shown(check_box(w, "natural_var")->text()), QStringLiteral("Natürliche Sortierung"));
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Kein Eingabetext zum Verarbeiten"));
    set_input("b\nder text bleibt\na");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    QCOMPARE(output_box(w)->text(), std::string("a\nb\nder text bleibt"));
    QCOMPARE(status(), QStringLiteral("Operation 'Zeilen sortieren' erfolgreich abgeschlossen"));
    // A refusal's own words are the operation's, as the output box shows them.
    show("encoding");
    choose("Base64 Decode");
    set_input("Zg=");
    w.run_command(CommandId::Process);
    w.wait_until_idle();
    // ... and where it points, in the window's language.
    QCOMPARE(status(),
             QStringLiteral("Operation 'Base64 dekodieren' fehlgeschlagen: Invalid base64 input (Zeile 1, Spalte 1)"));
    QCOMPARE(output_box(w)->text(), std::string("Error: Invalid base64 input"));
  }

  // The palette finds an operation by its German name and its English one.
  void the_palette_finds_translated_and_english_names_data() {
    QTest::addColumn<QString>("query");
    // Each search must find "Sort Lines", which is compared by its English name, as listed() gives
    // the names from the catalogue and not the shown ones.
    QTest::newRow("German") << "zeilen sortieren";
    QTest::newRow("German, a word begun") << "sortier";
    QTest::newRow("German, capitals") << "ZEILEN SORTIEREN";
    QTest::newRow("English") << "sort lines";
    QTest::newRow("English keyword") << "alphabetize";
  }
  void the_palette_finds_translated_and_english_names() {
    QFETCH(QString, query);
    const Language german("de");
    MainWindow& w = open_window();
    QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
    settle();
    auto* palette = w.findChild<gw::app::CommandPalette*>();
    QVERIFY(palette->isVisible());
    find<QLineEdit>(w, "palette_field")->setText(query);
    const std::vector<std::string> listed = palette->listed();
    QVERIFY(std::find(listed.begin(), listed.end(), "Sort Lines") != listed.end());
    // The list entry names the category in German beside the operation. Either of two categories
    // may come first, depending on the search.
    QVERIFY(find<QListWidget>(w, "palette_list")->item(0)->text().contains(QStringLiteral("Sortieren & Filtern")) ||
            find<QListWidget>(w, "palette_list")->item(0)->text().contains(QStringLiteral("Grundlegende Textbearbeitung")));
  }

  // Arabic lays the window out right to left, in Arabic.
  void the_window_in_arabic() {
    const Language arabic("ar");
    QVERIFY(arabic.installed);
    MainWindow& w = open_window();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(w.isRightToLeft());
    QCOMPARE(category_button(w, "stats")->text(), QStringLiteral("\U0001F4CA إحصاءات"));
    QCOMPARE(shown(find<QPushButton>(w, "process_btn")->text()), QStringLiteral("⬅️\nمعالجة(P)"));
    QCOMPARE(find<QComboBox>(w, "operation_menu")->itemText(0), QStringLiteral("إضافة بادئة/لاحقة"));
    QCOMPARE(status(), QStringLiteral("جاهز"));
    // The sidebar stands at the right edge.
    QVERIFY(find<QFrame>(w, "sidebar")->mapTo(&w, QPoint(0, 0)).x() > w.width() / 2);
  }

  // Process's arrow points from the input box to the output box, whichever
  // side the window's direction puts each on.
  void the_process_arrow_points_from_input_to_output_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Arabic") << "ar";
  }
  void the_process_arrow_points_from_input_to_output() {
    QFETCH(QString, language);
    const Language chosen(language.toLatin1().constData());
    MainWindow& w = open_window();
    const int input_x = input_box(w)->mapTo(&w, QPoint(0, 0)).x(), output_x = output_box(w)->mapTo(&w, QPoint(0, 0)).x();
    const QString text = find<QPushButton>(w, "process_btn")->text();
    const bool right = text.contains(QChar(0x27A1)), left = text.contains(QChar(0x2B05));
    QVERIFY2(right != left, qPrintable(text));
    QCOMPARE(right, input_x < output_x);
  }

  // In a right-to-left window a mnemonic stands on a Latin letter of its
  // own, in parentheses: marked inside an Arabic word, the underline would
  // cut the letters' joining. Elsewhere the letter is a Latin one too.
  void mnemonics_keep_arabic_words_whole() {
    const Language arabic("ar");
    MainWindow& w = open_window();
    w.run_command(CommandId::Recipe);
    settle();
    QStringList texts;
    for (const gw::app::Command& c : gw::app::command_table()) texts << c.text;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    }
    int marked = 0;
    for (const QString& text : texts) {
      const QChar letter = gw::app::mnemonic_of(text);
      if (letter.isNull()) continue;
      ++marked;
      const qsizetype at = text.indexOf(QStringLiteral("&") + letter, 0, Qt::CaseInsensitive);
      QVERIFY2(letter.unicode() < 0x80, qPrintable(text));
      // "(&P)" stands apart: no Arabic letter touches the marked one.
      const QChar before = at > 0 ? text.at(at - 1) : QChar(), after = at + 2 < text.size() ? text.at(at + 2) : QChar();
      for (QChar neighbour : {before, after})
        QVERIFY2(neighbour.isNull() || neighbour.script() != QChar::Script_Arabic, qPrintable(text));
    }
    QVERIFY(marked >= 8);
    // The letters still reach their controls.
    QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(input_box(w)));
  }

  // Each line of a box reads in the direction of its first strong
  // character and starts at that edge; a line with none (an empty box)
  // follows the window. The arrow keys move the way the line reads.
  void text_boxes_follow_the_direction_of_each_line_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");        // in characters
    QTest::addColumn<bool>("at_the_right");  // the cursor stands in the box's right half
    const QString arabic = QStringLiteral("مرحبا بالعالم");
    QTest::newRow("English window, Latin line") << "en" << "hello world" << 0 << false;
    QTest::newRow("English window, Arabic line") << "en" << arabic << 0 << true;
    QTest::newRow("English window, empty box") << "en" << "" << 0 << false;
    QTest::newRow("Arabic window, Arabic line") << "ar" << arabic << 0 << true;
    QTest::newRow("Arabic window, Arabic line, its end") << "ar" << arabic << 13 << true;
    QTest::newRow("Arabic window, Latin line") << "ar" << "hello world" << 0 << false;
    QTest::newRow("Arabic window, Latin line, its end") << "ar" << "hello world" << 11 << false;
    QTest::newRow("Arabic window, empty box") << "ar" << "" << 0 << true;
    QTest::newRow("Arabic window, Latin after a neutral start") << "ar" << "12. hello" << 0 << false;
    QTest::newRow("Arabic window, second line Latin") << "ar" << arabic + "\nhello" << 14 << false;
  }
  void text_boxes_follow_the_direction_of_each_line() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(bool, at_the_right);
    const Language chosen(language.toLatin1().constData());
    MainWindow& w = open_window();
    TextBox* box = input_box(w);
    box->set_text(text.toStdString());
    box->set_cursor_position(text.left(cursor).toStdString().size());
    box->setFocus(Qt::OtherFocusReason);
    const QRect caret = static_cast<QWidget*>(box)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY(caret.isValid());
    const int middle = box->viewport()->width() / 2;
    QVERIFY2((caret.x() > middle) == at_the_right, qPrintable(QStringLiteral("caret at %1 of %2").arg(caret.x()).arg(2 * middle)));
  }

  // A click at the edge a line starts from puts the cursor at its start,
  // at the other end of its words at its end.
  void a_click_finds_its_place_in_either_direction() {
    MainWindow& w = open_window();
    TextBox* box = input_box(w);
    const int right_edge = box->viewport()->width() - 3;
    for (const auto& [line, starts_right] : {std::pair{std::string("abc def"), false}, std::pair{std::string("مرحبا بكم"), true}}) {
      box->set_text(line);
      const int y = QFontMetrics(box->font()).height() / 2 + 4;
      QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(starts_right ? right_edge : 5, y));
      QCOMPARE(box->cursor_position(), std::size_t{0});
      QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(starts_right ? 5 : right_edge, y));
      QCOMPARE(box->cursor_position(), line.size());
    }
  }

  // The right arrow goes on in a left-to-right line and back in a
  // right-to-left one.
  void arrow_keys_move_the_way_the_line_reads() {
    MainWindow& w = open_window();
    TextBox* box = input_box(w);
    for (const auto& [line, right_moves_on] : {std::pair{std::string("abcdef"), true}, std::pair{std::string("مرحبا"), false}}) {
      box->set_text(line);
      const std::size_t middle = gw::app::to_qstring(line).left(2).toStdString().size();
      box->set_cursor_position(middle);
      box->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(box, Qt::Key_Right);
      QCOMPARE(box->cursor_position() > middle, right_moves_on);
      box->set_cursor_position(middle);
      QTest::keyClick(box, Qt::Key_Left);
      QCOMPARE(box->cursor_position() > middle, !right_moves_on);
      // With Shift, the selection grows the same way.
      box->set_cursor_position(middle);
      QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
      QVERIFY(box->has_selection());
      QCOMPARE(box->cursor_position() > middle, right_moves_on);
    }
  }

  // The window words a comparison's summary itself, to translate it: in
  // English exactly as the command line's diff words it.
  void the_diff_summary_in_english_is_the_cores() {
    // The summaries cover nothing changed, ones, and larger counts, so singular, plural and the
    // wording for no changes are all compared.
    for (const gw::diff::Summary summary : {gw::diff::Summary{}, gw::diff::Summary{1, 0, 0}, gw::diff::Summary{0, 1, 1},
                                            gw::diff::Summary{2, 1, 0}, gw::diff::Summary{1, 21, 100}})
      QCOMPARE(gw::app::describe_summary(summary), q(gw::diff::describe(summary)));
  }

  // Each count takes its own plural form where the language has them.
  void the_diff_summary_counts_in_plural_forms() {
    {
      // The three numbers are changed, added and removed lines. German has a singular for 1 only,
      // and here it shows in the word for the line.
      const Language german("de");
      QCOMPARE(gw::app::describe_summary({1, 2, 0}), QStringLiteral("1 Zeile geändert, 2 hinzugefügt, 0 entfernt"));
      QCOMPARE(gw::app::describe_summary({3, 0, 0}), QStringLiteral("3 Zeilen geändert, 0 hinzugefügt, 0 entfernt"));
    }
    const Language russian("ru");
    // Russian has three forms, chosen by the last digits: 1 and 21 take the first, 2, 3 and 22 the
    // second, 5 and 11 the third. Since the counts differ, each part of the sentence has to pick
    // its form by its own number.
    QCOMPARE(gw::app::describe_summary({1, 2, 5}), QStringLiteral("1 строка изменена, 2 добавлены, 5 удалено"));
    QCOMPARE(gw::app::describe_summary({21, 22, 11}), QStringLiteral("21 строка изменена, 22 добавлены, 11 удалено"));
    QCOMPARE(gw::app::describe_summary({3, 1, 0}), QStringLiteral("3 строки изменены, 1 добавлена, 0 удалено"));
  }

  // The diff view in German: its button, what a screen reader hears of a
  // row, its summary, and the status at the last change.
  void the_diff_view_in_german() {
    const Language german("de");
    MainWindow& w = open_window();
    QCOMPARE(shown(find<QPushButton>(w, "diff_btn")->text()), QStringLiteral("⇄ Vergleich"));
    gw::app::DiffView* view = show_diff(w, "alpha\nbeta", "alpha\nbeta two\ngamma");
    QCOMPARE(view->summary_text(), QStringLiteral("1 Zeile geändert, 1 hinzugefügt, 0 entfernt"));
    QCOMPARE(status(), view->summary_text());
    QCOMPARE(view->accessibleName(), QStringLiteral("Änderungen von der Eingabe zur Ausgabe"));
    QCOMPARE(view->model()->describe(2), QStringLiteral("geänderte Ausgabezeile 2, nachher: beta two (eingefügt: „ two“)"));
    // A line's own text is said as it is, whatever marks it holds.
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    // The view was switched off just before, so this call switches it on again. "%1" and "%2" are
    // placeholders of Qt's texts; in the user's line they must stay as they are and not be filled
    // in.
    view = show_diff(w, "a", "a %1 %2");
    QCOMPARE(view->model()->describe(1), QStringLiteral("geänderte Ausgabezeile 1, nachher: a %1 %2 (eingefügt: „ %1 %2“)"));
    // The line with the only change is current already, so the key finds nothing further and the
    // status says so in German.
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(status(), QStringLiteral("Keine Änderung nach dieser"));
  }

  // Every text the window shows goes through translation: in the pseudo
  // language each one is bracketed, so a text left out shows as it is.
  void every_shown_text_is_translated() {
    const Language pseudo("pseudo");
    QVERIFY(pseudo.installed);
    // Longer by 40% and accented, with what the window fills in or reads
    // kept: placeholders, mnemonic marks, character references.
    const QString save_as = QCoreApplication::translate("gw::app::FileActions", "Save as &%1");
    QVERIFY2(save_as.startsWith(QStringLiteral("[Śáṽé áś &%1")) && save_as.size() >= 11 * 1.4, qPrintable(save_as));
    QVERIFY(QCoreApplication::translate("Description", "Decodes HTML character references (&amp;, &#233;, ...).")
                .contains(QStringLiteral("(&amp;, &#233;, ")));
    QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QStringLiteral("Ctrl"));  // the toolkit's own
    MainWindow& w = open_window();
    w.run_command(CommandId::Recipe);
    const auto untranslated = [&] {
      QStringList out;
      for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QStringList texts;
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text() << button->toolTip();
        if (auto* line = qobject_cast<QLineEdit*>(widget)) texts << line->placeholderText();
        if (auto* box = qobject_cast<QComboBox*>(widget))
          for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        for (const QString& text : texts)
          if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) && !text.contains(QLatin1Char('[')))
            out << text;
      }
      return out;
    };
    for (const gw::Category& category : gw::categories()) {
      show(category.key);
      for (const gw::Operation& op : category.operations) {
        choose(op.name);
        const QStringList left = untranslated();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
      }
    }
    // The diff view shown, and a changed row as it is said.
    gw::app::DiffView* view = show_diff(w, "alpha\nbeta", "alpha\nbeta two");
    QVERIFY2(untranslated().isEmpty(), qPrintable(untranslated().join(QStringLiteral(" | "))));
    for (const QString& text : {view->accessibleName(), view->toolTip(), view->model()->summary(), view->model()->describe(1),
                                view->model()->describe(2)})
      QVERIFY2(text.startsWith(QLatin1Char('[')) && !text.contains(QStringLiteral("changed")), qPrintable(text));
  }

  // At 900x600 no button or label is cut off, whichever operation shows.
  void nothing_is_clipped_at_900x600_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
    QTest::newRow("Italian") << "it";
    QTest::newRow("Brazilian Portuguese") << "pt_BR";
    QTest::newRow("Russian") << "ru";
    QTest::newRow("Simplified Chinese") << "zh_CN";
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("Arabic") << "ar";
  }
  // Nor does any control stand on another or reach out of what holds it,
  // with the recipe beside the main area or not.
  void nothing_is_clipped_at_900x600() {
    QFETCH(QString, language);
    const Language chosen(language.toLatin1().constData());
    MainWindow& w = open_window();
    w.resize(900, 600);
    settle();
    for (const bool recipe : {false, true}) {
      if (recipe) {
        w.run_command(CommandId::Recipe);
        settle();
      }
      for (const gw::Category& category : gw::categories()) {
        show(category.key);
        for (const gw::Operation& op : category.operations) {
          choose(op.name);
          const QStringList wrong = clipped(w) + overlapping(w);
          QVERIFY2(wrong.isEmpty(), qPrintable(QString::fromStdString(std::string(op.name)) +
                                               (recipe ? QStringLiteral(", with the recipe: ") : QStringLiteral(": ")) +
                                               wrong.join(QStringLiteral(" | "))));
        }
      }
    }
  }

  // Short of room, the file buttons drop their icons and keep their words,
  // names and mnemonics; with room again, the icons come back.
  void file_buttons_short_of_room_keep_their_words() {
    const Language german("de");
    MainWindow& w = open_window();
    const char* const names[] = {"open_btn", "save_btn", "save_as_btn", "clear_btn"};
    QStringList texts, spoken;
    for (const char* name : names) {
      texts << find<QPushButton>(w, name)->text();
      spoken << find<QPushButton>(w, name)->accessibleName();
    }
    w.resize(900, 600);
    w.run_command(CommandId::Recipe);
    settle();
    for (qsizetype i = 0; i < 4; ++i) {
      auto* button = find<QPushButton>(w, names[i]);
      QCOMPARE(button->text(), gw::app::without_leading_icon(texts[i]));
      QVERIFY(button->text() != texts[i] && texts[i].endsWith(button->text()));
      QCOMPARE(button->accessibleName(), spoken[i]);
      QCOMPARE(gw::app::mnemonic_of(button->text()), gw::app::mnemonic_of(texts[i]));
    }
    w.run_command(CommandId::Recipe);
    settle();
    for (qsizetype i = 0; i < 4; ++i) QCOMPARE(find<QPushButton>(w, names[i])->text(), texts[i]);
  }

  // The operation menu is as wide as its longest name in every category,
  // and its list as wide as its longest entry, however narrow the window.
  void the_operation_menu_shows_whole_names_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1200x800") << QSize(1200, 800);
    QTest::newRow("900x600") << QSize(900, 600);
  }
  void the_operation_menu_shows_whole_names() {
    QFETCH(QSize, size);
    const Language german("de");
    MainWindow& w = open_window();
    w.resize(size);
    settle();
    auto* menu = find<QComboBox>(w, "operation_menu");
    for (const gw::Category& category : gw::categories()) {
      show(category.key);
      int widest = 0;
      for (int i = 0; i < menu->count(); ++i) widest = std::max(widest, menu->fontMetrics().horizontalAdvance(menu->itemText(i)));
      QVERIFY2(menu->width() > widest, qPrintable(QStringLiteral("%1: %2 for %3").arg(q(category.key)).arg(menu->width()).arg(widest)));
      menu->showPopup();
      QTRY_VERIFY(menu->view()->isVisible());
      QVERIFY2(menu->view()->viewport()->width() >= menu->view()->sizeHintForColumn(0), qPrintable(q(category.key)));
      menu->hidePopup();
    }
  }

  // A recipe built and saved in the German window names operations and
  // options in English: the command line runs it to the same output.
  void a_recipe_saved_in_german_runs_in_the_cli() {
    const Language german("de");
    MainWindow& w = open_window();
    w.run_command(CommandId::Recipe);
    settle();
    choose("Sort Lines");
    check_box(w, "natural_var")->setChecked(true);
    click(w, "add_step_btn");
    show("lines");
    choose("Add Line Numbers");
    entry(w, "start_num_entry")->setText(QStringLiteral("7"));
    click(w, "add_step_btn");
    QVERIFY(find<QListWidget>(w, "recipe_list")->item(0)->text().startsWith(QStringLiteral("1. Zeilen sortieren — Natürliche Sortierung: an")));
    const QString recipe = path(QStringLiteral("german.json"));
    dialogs_->file_answers = {recipe};
    click(w, "save_recipe_btn");
    w.wait_until_idle();
    const QByteArray saved = read_bytes(recipe);
    QVERIFY(saved.contains("\"Sort Lines\""));
    QVERIFY(saved.contains("\"Add Line Numbers\""));
    QVERIFY(!saved.contains("Zeilen"));
    set_input("item 10\nitem 2\nitem 1");
    w.run_command(CommandId::RunRecipe);
    w.wait_until_idle();
    QCOMPARE(status(), QStringLiteral("Rezept abgeschlossen: 2 Schritte"));
    QProcess cli;
    cli.start(QStringLiteral(GLYPHWISE_CLI), {QStringLiteral("--exact"), QStringLiteral("--recipe"), recipe});
    cli.write("item 10\nitem 2\nitem 1");
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardOutput(), QByteArray::fromStdString(output_box(w)->text()));
    QCOMPARE(output_box(w)->text(), std::string("  7. item 1\n  8. item 2\n  9. item 10"));
  }
};

// Provides main() with a QApplication and runs the tests of the class. Since the class with its
// Q_OBJECT is declared in a .cpp file, the generated .moc file has to be included after it.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
