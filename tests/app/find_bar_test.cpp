// Finding, replacing and going to a line in the text boxes, driven through
// the real window by its keys, fields and buttons.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/panels/find_bar.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/main_window.hpp"
#include "app/widgets/qt_text.hpp"
#include "app/widgets/text_box.hpp"
#include "app/workspace/background.hpp"
#include "held_pool.hpp"
#include "find_child.hpp"
#include "scripted_dialogs.hpp"

using gw::app::FindBar;
using gw::app::MainWindow;
using gw::app::TextBox;
using gw::app::test::HeldPool;
using gw::app::test::find;
using gw::app::test::ScriptedDialogs;
using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

// Lets a data table carry a column of Spans: addColumn<Spans> and QFETCH store the value through
// Qt's metatype system. The macro specialises a Qt template, so it stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Spans)

namespace {


// Turns a literal of UTF-8 bytes into a QString. Literals with \x escapes are split where the next
// letter is a hex digit ("\x9f" "e"), or the escape would swallow it.
QString q(std::string_view s) { return gw::app::to_qstring(s); }

}  // namespace

// Each test slot gets a fresh window, made in init() and torn down in cleanup(). A test usually
// fills a box with put(), opens the bar with a shortcut through key(), types a needle with
// type_needle() and waits in settle_search(), as searches run on a background pool; only then are
// matches, selection and count compared. Positions in a box are byte offsets into its UTF-8 text,
// with the end exclusive: "ß" takes two.
class FindBarTest : public QObject {
  Q_OBJECT

 private:
  // Declared so that members destroyed in reverse order let the window go first, as cleanup() does
  // by hand: it was built on *dialogs_ and on a path inside dir_.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<MainWindow> window_;

  MainWindow& open_window() {
    // The settings path lies in this test's own temporary directory, so no test meets a
    // config.json left by another or the user's own.
    window_ = std::make_unique<MainWindow>(*dialogs_, dir_->filePath(QStringLiteral("config.json")).toStdString());
    // This timer drops its callback, so nothing scheduled through it runs and a status message can
    // still be compared after a slow search.
    window_->set_status_timer([](std::chrono::milliseconds, std::function<void()>) {});
    window_->show();
    window_->activateWindow();
    // Keyboard focus needs an active window. A failure only warns here; tests that depend on focus
    // then fail at their own checks.
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
    return *window_;
  }
  TextBox* input() const { return find<TextBox>(*window_, "input_text"); }
  TextBox* output() const { return find<TextBox>(*window_, "output_text"); }
  FindBar* bar() const { return find<FindBar>(*window_, "find_bar"); }
  QLineEdit* field(const char* name) const { return find<QLineEdit>(*window_, name); }
  QString count() const { return find<QLabel>(*window_, "find_count_label")->text(); }
  QString status() const { return find<QLabel>(*window_, "status_label")->text(); }
  std::string selected(TextBox* box) const { return box->selected_text(); }
  // Wrapped as a list of one span so that it compares directly with the lists from matches().
  Spans selection(TextBox* box) const { return {{box->selection_start(), box->selection_end()}}; }

  // The box holds `text` and has the focus, the cursor at `cursor`.
  void put(TextBox* box, const std::string& text, std::size_t cursor = 0) {
    // The text goes in before the cursor, since the cursor position is an offset into the new
    // text.
    box->set_text(text);
    box->setFocus(Qt::OtherFocusReason);
    // On a timeout the macro returns from put(), not from the test that called it: the failure is
    // recorded, but the caller's next lines still run.
    QTRY_VERIFY(box->hasFocus());
    box->set_cursor_position(cursor);
  }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to whatever has the focus, so the same call reaches the box, the find field or the
    // line field, and a test also exercises where the focus went. With no focus widget the window
    // gets the key.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window_.get(), static_cast<Qt::Key>(key), modifiers);
  }
  // Types `needle` into the find field as a person would.
  void type_needle(const QString& needle) {
    QLineEdit* f = field("find_field");
    // Emptying the field first means that typing the same needle again still changes the text. The
    // big search test relies on this to search anew after a cancel.
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Delete);
    type(f, needle);
  }
  // Types `text` as key presses, one code point at a time, any script.
  static void type(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      QString unit(text[i]);
      // A surrogate pair goes out in one event, or a character beyond the basic plane would arrive
      // as two broken halves.
      if (text[i].isHighSurrogate() && i + 1 < text.size()) unit += text[++i];
      // The event carries its text with an unknown key code, so the result doesn't depend on a
      // keyboard layout. It goes straight to the widget, which needs no focus.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, unit, Qt::NoModifier);
    }
  }
  // Every typed character changes the needle, so the wait is for the search of the last one. The
  // limit is well above the five seconds QTRY_VERIFY allows by default, for the tests with large
  // texts.
  void settle_search() { QTRY_VERIFY_WITH_TIMEOUT(bar()->complete() && !bar()->busy(), 30000); }
  void set_options(bool match_case, bool whole_word, bool pattern) {
    find<QCheckBox>(*window_, "find_case_check")->setChecked(match_case);
    find<QCheckBox>(*window_, "find_word_check")->setChecked(whole_word);
    find<QCheckBox>(*window_, "find_pattern_check")->setChecked(pattern);
  }

 private slots:
  // Qt Test runs this before each test and before each row of a data-driven one, so rows share no
  // text, options or undo history.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    dialogs_ = std::make_unique<ScriptedDialogs>();
    // Set before the window is built, so that every test draws in the same mode.
    gw::app::set_appearance_mode(gw::app::AppearanceMode::Dark);
    open_window();
  }
  void cleanup() {
    // The window goes before the dialogs it holds a reference to and the directory its settings
    // path points into.
    window_.reset();
    dialogs_.reset();
    dir_.reset();
  }

  // ------------------------------------------------------------ finding

  void goes_from_match_to_match_and_wraps_with_a_note() {
    // The matches are at 0, 8 and 18. With the cursor at 4 the first one from there is 8 to 11,
    // which is why the count starts at "2 of 3".
    put(input(), "one two one three one", 4);
    key(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar()->isVisible());
    QVERIFY(field("find_field")->hasFocus());
    type_needle(QStringLiteral("one"));
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{0, 3}, {8, 11}, {18, 21}}));
    // Typing goes to the first match from where the cursor was.
    QCOMPARE(selection(input()), (Spans{{8, 11}}));
    QCOMPARE(count(), QStringLiteral("2 of 3"));
    // Return and F3 both go forward: the first from 8 to 18, the second past the end to 0. Shift
    // turns each of them round, so Shift+F3 at 0 wraps back to 18.
    key(Qt::Key_Return);
    QCOMPARE(selection(input()), (Spans{{18, 21}}));
    QCOMPARE(count(), QStringLiteral("3 of 3"));
    key(Qt::Key_F3);
    QCOMPARE(selection(input()), (Spans{{0, 3}}));
    QCOMPARE(count(), QStringLiteral("1 of 3"));
    QCOMPARE(status(), QStringLiteral("Passed the end: went on from the top"));
    key(Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selection(input()), (Spans{{18, 21}}));
    QCOMPARE(status(), QStringLiteral("Passed the start: went on from the bottom"));
    key(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selection(input()), (Spans{{8, 11}}));
    // Off the matches, the count says how many there are.
    input()->set_cursor_position(5);
    QCOMPARE(count(), QStringLiteral("Matches: 3"));
    // Selecting 8 to 11 by hand, with `true` extending the selection from the cursor, is enough
    // for the bar to recognise the second match again.
    input()->set_cursor_position(8);
    input()->set_cursor_position(11, true);
    QCOMPARE(count(), QStringLiteral("2 of 3"));
    // Esc closes the bar and gives the focus back to the box, the match
    // still selected; F3 then opens it again on the same needle.
    key(Qt::Key_Escape);
    QVERIFY(!bar()->isVisible());
    QVERIFY(input()->hasFocus());
    QCOMPARE(selection(input()), (Spans{{8, 11}}));
    key(Qt::Key_F3);
    QVERIFY(bar()->isVisible());
    settle_search();
    // F3 goes on from the selection that Esc left at 8 to 11, so the reopened bar lands on the
    // next match.
    QCOMPARE(selection(input()), (Spans{{18, 21}}));
  }

  void finds_in_the_box_last_used_with_its_selection_as_the_needle() {
    put(input(), "apple pear apple");
    // The output box is filled last, so it has the focus when the bar opens and becomes the
    // target.
    put(output(), "pear plum pear pear", 5);
    // Selects the second "pear", 10 to 14, which becomes the needle and is counted as "2 of 3".
    output()->set_cursor_position(10);
    output()->set_cursor_position(14, true);
    key(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(field("find_field")->text(), QStringLiteral("pear"));
    settle_search();
    QCOMPARE(bar()->target(), output());
    QCOMPARE(bar()->matches(), (Spans{{0, 4}, {10, 14}, {15, 19}}));
    QCOMPARE(count(), QStringLiteral("2 of 3"));
    // Going to the input box searches there, the needle kept.
    input()->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(bar()->target(), input());
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{6, 10}}));
    // An edit of the text searches it again.
    input()->set_cursor_position(0);
    // The five bytes put in at the front make a new match at 0 and shift the old one from 6 to 11.
    input()->insert_text("pear ");
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{0, 4}, {11, 15}}));
    // A selection over more than one line is not taken as the needle.
    input()->set_cursor_position(0);
    // Selects the whole text, so the insert below replaces it with two lines.
    input()->set_cursor_position(input()->store().size(), true);
    input()->insert_text("x\ny");
    input()->select_all();
    key(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(field("find_field")->text(), QStringLiteral("pear"));
  }

  // Qt Test pairs this with the slot of the same name without _data, and runs that slot once for
  // each row.
  void matches_by_case_word_and_pattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("match_case");
    QTest::addColumn<bool>("whole_word");
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<Spans>("expected");
    // An empty value means that the row doesn't check the count label.
    QTest::addColumn<QString>("shown");
    // "Straße" is seven bytes, as its sharp s takes two, so the three words are at 0 to 7, 8 to 15
    // and 16 to 23.
    const QString strasse = q("Stra\xc3\x9f" "e STRASSE strasse");
    QTest::newRow("full case folding: ss finds sharp s") << strasse << q("strasse") << false << false << false
                                                         << Spans{{0, 7}, {8, 15}, {16, 23}} << QStringLiteral("1 of 3");
    QTest::newRow("match case") << strasse << q("strasse") << true << false << false << Spans{{16, 23}}
                                << QStringLiteral("1 of 1");
    // Sharp s folds to "ss", yet a match may not begin or end inside one folded character. Only
    // the real s after its two bytes is found, at 2 to 3.
    QTest::newRow("sharp s is not half found") << q("\xc3\x9fs") << q("s") << false << false << false << Spans{{2, 3}}
                                               << QString();
    // "I ı i İ": dotless i and capital dotted I are letters of their own.
    const QString turkish = q("I \xc4\xb1 i \xc4\xb0");
    QTest::newRow("i finds I, not dotless or dotted") << turkish << q("i") << false << false << false
                                                      << Spans{{0, 1}, {5, 6}} << QString();
    QTest::newRow("dotless i finds itself") << turkish << q("\xc4\xb1") << false << false << false << Spans{{2, 4}}
                                            << QString();
    QTest::newRow("i and a combining dot find dotted I") << turkish << q("i\xcc\x87") << false << false << false
                                                         << Spans{{7, 9}} << QString();
    // "cafe" and a combining acute, then a plain "cafe".
    const QString cafe = q("cafe\xcc\x81 cafe");
    QTest::newRow("a match keeps its marks") << cafe << q("cafe") << true << false << false << Spans{{7, 11}}
                                             << QString();
    QTest::newRow("no normalisation") << cafe << q("caf\xc3\xa9") << false << false << false << Spans{}
                                      << QStringLiteral("No matches");
    // Underscore and é count as word characters, as letters do, so "cat_" and "écat" are passed
    // over like "concat" and "cats". That leaves the words at 0 and 27.
    QTest::newRow("whole word") << q("cat concat cat_ cats \xc3\xa9" "cat cat") << q("cat") << false << true << false
                                << Spans{{0, 3}, {27, 30}} << QString();
    // The combining accent belongs to the word before it, so the "cat" at 3 doesn't start a word
    // and the one at 7 does.
    QTest::newRow("whole word past a mark") << q("e\xcc\x81" "cat cat") << q("cat") << false << true << false
                                            << Spans{{7, 10}} << QString();
    QTest::newRow("pattern") << q("a1 b22 c333") << q("\\d+") << true << false << true
                             << Spans{{1, 2}, {4, 6}, {8, 11}} << QString();
    QTest::newRow("pattern without case") << q("Ab ab AB") << q("ab") << false << false << true
                                          << Spans{{0, 2}, {3, 5}, {6, 8}} << QString();
    QTest::newRow("pattern letters are any script") << q("\xc3\xbc" "ber 12") << q("\\w+") << true << false << true
                                                    << Spans{{0, 5}, {6, 8}} << QString();
    // In "cats" the pattern can match "cat", but an s follows, so the whole word rule drops it.
    QTest::newRow("pattern as whole words") << q("cat concat cats") << q("c\\w*t") << true << true << true
                                            << Spans{{0, 3}, {4, 10}} << QString();
    QTest::newRow("empty matches are passed over") << q("aaa") << q("x*") << true << false << true << Spans{}
                                                   << QStringLiteral("No matches");
    QTest::newRow("plain text is not a pattern") << q("a.c abc") << q("a.c") << false << false << false
                                                 << Spans{{0, 3}} << QString();
  }

  void matches_by_case_word_and_pattern() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, match_case);
    QFETCH(bool, whole_word);
    QFETCH(bool, pattern);
    QFETCH(Spans, expected);
    QFETCH(QString, shown);
    // The cursor is left at 0, so the first match in the text is the one that gets selected below.
    put(input(), gw::app::from_qstring(text));
    key(Qt::Key_F, Qt::ControlModifier);
    set_options(match_case, whole_word, pattern);
    type_needle(needle);
    settle_search();
    QCOMPARE(bar()->matches(), expected);
    // The first match is selected and counted.
    if (!expected.empty()) QCOMPARE(selection(input()), (Spans{expected.front()}));
    if (!shown.isEmpty()) QCOMPARE(count(), shown);
  }

  void a_bad_pattern_is_explained_and_finds_nothing() {
    put(input(), "a(b) c\\q");
    key(Qt::Key_F, Qt::ControlModifier);
    set_options(false, false, true);
    // An open group, an unknown escape and a repeat whose minimum exceeds its maximum. The text
    // holds "(" and "\q" literally, so quietly falling back to a plain search would show up as
    // matches.
    for (const char* bad : {"(", "\\q", "a{2,1}"}) {
      type_needle(QString::fromLatin1(bad));
      settle_search();
      QVERIFY2(count().startsWith(QStringLiteral("Not a valid pattern: ")), qPrintable(count()));
      QVERIFY(bar()->matches().empty());
      QVERIFY(field("find_field")->property("invalid").toBool());
      key(Qt::Key_Return);  // nothing to go to, and no crash
      QCOMPARE(input()->text(), std::string("a(b) c\\q"));
    }
    // A text the pattern engine can't take is said so; read plainly, it is
    // searched.
    put(input(), "a\xED\xA0\x80" "b a");
    type_needle(QStringLiteral("a"));
    settle_search();
    QCOMPARE(count(), QStringLiteral("Patterns cannot match text that contains a lone surrogate (at position 1)"));
    QVERIFY(bar()->matches().empty());
    // The needle itself is well formed; the text is what stops the search, so the field isn't
    // marked.
    QVERIFY(!field("find_field")->property("invalid").toBool());
    // Unticking the box is enough to search again, with no key typed.
    find<QCheckBox>(*window_, "find_pattern_check")->setChecked(false);
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{0, 1}, {6, 7}}));
    put(input(), "a(b) c\\q");
    // The same text read plainly finds itself.
    find<QCheckBox>(*window_, "find_pattern_check")->setChecked(false);
    type_needle(QStringLiteral("\\q"));
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{6, 8}}));
    QVERIFY(!field("find_field")->property("invalid").toBool());
  }

  // ------------------------------------------------------------ replacing

  void replaces_one_then_all_in_one_undo_step() {
    put(input(), "a cat, a cat, a cat, a Cat");
    key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(field("replace_field")->isVisible());
    type_needle(QStringLiteral("cat"));
    settle_search();
    QCOMPARE(selection(input()), (Spans{{2, 5}}));
    type(field("replace_field"), QStringLiteral("dog"));
    QTest::mouseClick(find<QPushButton>(*window_, "replace_btn"), Qt::LeftButton);
    QCOMPARE(input()->text(), std::string("a dog, a cat, a cat, a Cat"));
    settle_search();
    // Replace goes on to the next match.
    QCOMPARE(selection(input()), (Spans{{9, 12}}));
    // Case isn't matched here, so "Cat" is replaced along with the two left of "cat": three in
    // all. The new text goes in as typed, without taking over the capital.
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(input()->text(), std::string("a dog, a dog, a dog, a dog"), 30000);
    QCOMPARE(status(), QStringLiteral("Replaced: 3"));
    QVERIFY(window_->workspace().files().modified());
    settle_search();
    QCOMPARE(count(), QStringLiteral("No matches"));
    // One Undo takes all of Replace All back, the next the single Replace.
    input()->undo();
    QCOMPARE(input()->text(), std::string("a dog, a cat, a cat, a Cat"));
    input()->undo();
    QCOMPARE(input()->text(), std::string("a cat, a cat, a cat, a Cat"));
  }

  void replaces_with_the_groups_and_context_of_a_pattern() {
    put(input(), "John Smith, Ada Lovelace, ya xa");
    key(Qt::Key_H, Qt::ControlModifier);
    set_options(true, false, true);
    type_needle(QStringLiteral("(\\w+) (\\w+)"));
    settle_search();
    type(field("replace_field"), QStringLiteral("\\2 \\1"));
    QTest::mouseClick(find<QPushButton>(*window_, "replace_btn"), Qt::LeftButton);
    QCOMPARE(input()->text(), std::string("Smith John, Ada Lovelace, ya xa"));
    // The pattern also matches the pair already swapped, so "Smith John" turns back into "John
    // Smith" while the other two pairs are swapped for the first time.
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(input()->text(), std::string("John Smith, Lovelace Ada, xa ya"), 30000);
    // A single replacement sees what stands before the match.
    type_needle(QStringLiteral("(?<=y)a"));
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{30, 31}}));
    field("replace_field")->clear();
    // \g<0> stands for the whole match, so "a" becomes "<a>".
    type(field("replace_field"), QStringLiteral("<\\g<0>>"));
    // Takes the selection off the match, so that the first click has to go there before the second
    // replaces it.
    input()->set_cursor_position(0);
    QTest::mouseClick(find<QPushButton>(*window_, "replace_btn"), Qt::LeftButton);  // goes to the match
    QTest::mouseClick(find<QPushButton>(*window_, "replace_btn"), Qt::LeftButton);  // replaces it
    QCOMPARE(input()->text(), std::string("John Smith, Lovelace Ada, xa y<a>"));
    // Replace All replaces the matches the bar counts: empty ones, which
    // the Search & Replace operation would replace, are not among them.
    field("replace_field")->setText(QStringLiteral("-"));
    // There is no q in the text, so this pattern matches nothing but empty strings.
    type_needle(QStringLiteral("q*"));
    settle_search();
    QCOMPARE(count(), QStringLiteral("No matches"));
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Nothing to replace"), 30000);
    QCOMPARE(input()->text(), std::string("John Smith, Lovelace Ada, xa y<a>"));
    // A template that names no group of the pattern changes nothing.
    field("replace_field")->setText(QStringLiteral("\\9"));
    type_needle(QStringLiteral("a"));
    settle_search();
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(status().startsWith(QStringLiteral("Not a valid replacement: ")), 30000);
    QCOMPARE(input()->text(), std::string("John Smith, Lovelace Ada, xa y<a>"));
  }

  void replaces_in_the_output_box_and_not_while_it_is_busy() {
    put(input(), "cat");
    put(output(), "cat and cat");
    key(Qt::Key_H, Qt::ControlModifier);
    type_needle(QStringLiteral("cat"));
    settle_search();
    QCOMPARE(bar()->target(), output());
    field("replace_field")->setText(QStringLiteral("dog"));
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(output()->text(), std::string("dog and dog"), 30000);
    QCOMPARE(input()->text(), std::string("cat"));
    output()->undo();
    QCOMPARE(output()->text(), std::string("cat and cat"));
    // While Process makes a result the output box takes no edits: nor does
    // Replace, which says so.
    settle_search();
    {
      // Keeps the background work from finishing, or Process could be done with so short a text
      // before the clicks arrive. The block ends before wait_until_idle(), which needs that work
      // to run.
      HeldPool held;
      window_->run_command(gw::app::CommandId::Process);
      QVERIFY(window_->is_busy());
      QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
      QCOMPARE(status(), QStringLiteral("Nothing replaced: the box takes no edits while work runs"));
      QTest::mouseClick(find<QPushButton>(*window_, "replace_btn"), Qt::LeftButton);
      QCOMPARE(status(), QStringLiteral("Nothing replaced: the box takes no edits while work runs"));
      QVERIFY(!bar()->busy());
      QCOMPARE(output()->text(), std::string("cat and cat"));
    }
    window_->wait_until_idle();
  }

  // ------------------------------------------------------------ go to line

  void goes_to_a_line_and_column_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("position");  // -1: refused
    QTest::addColumn<QString>("note");
    // "ab" CR LF, "cd", an empty line, "xüz": the box counts lines by line
    // feeds and shows the CR as a character of the first line.
    QTest::newRow("a line") << "2" << 4 << QString();
    QTest::newRow("the first line") << "1" << 0 << QString();
    QTest::newRow("a column") << "2:2" << 5 << QString();
    QTest::newRow("the end of a line") << "2:3" << 6 << QString();
    QTest::newRow("the CR is a column") << "1:3" << 2 << QString();
    QTest::newRow("before the line feed") << "1:4" << 3 << QString();
    QTest::newRow("an empty line") << "3" << 7 << QString();
    QTest::newRow("columns are characters") << " 4 : 3 " << 11 << QString();
    QTest::newRow("the very end") << "4:4" << 12 << QString();
    QTest::newRow("past the last line") << "5" << -1 << QStringLiteral("There is no line 5: lines go from 1 to 4");
    QTest::newRow("line 0") << "0" << -1 << QStringLiteral("There is no line 0: lines go from 1 to 4");
    // Too large for a 64-bit number, yet it is refused as a missing line and shown back as typed.
    QTest::newRow("a huge line") << "99999999999999999999999" << -1
                                 << QStringLiteral("There is no line 99999999999999999999999: lines go from 1 to 4");
    QTest::newRow("past the line's end") << "2:4" << -1 << QStringLiteral("Line 2 has columns 1 to 3");
    QTest::newRow("column 0") << "2:0" << -1 << QStringLiteral("Line 2 has columns 1 to 3");
    QTest::newRow("not a number") << "two" << -1 << QStringLiteral("Type a line number, or line:column");
    QTest::newRow("negative") << "-1" << -1 << QStringLiteral("Type a line number, or line:column");
  }

  void goes_to_a_line_and_column() {
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, note);
    // The cursor starts at 1, a position no accepted row leads to, so a refused row shows that it
    // stayed and an accepted one that it moved.
    put(input(), "ab\r\ncd\n\nx\xc3\xbcz", 1);
    key(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(field("line_field")->hasFocus());
    QCOMPARE(field("line_field")->placeholderText(), QStringLiteral("A line from 1 to 4, or line:column"));
    type(field("line_field"), typed);
    key(Qt::Key_Return);
    if (position < 0) {
      QCOMPARE(find<QLabel>(*window_, "line_note_label")->text(), note);
      QVERIFY(field("line_field")->property("invalid").toBool());
      QVERIFY(bar()->isVisible());
      QCOMPARE(input()->cursor_position(), std::size_t{1});
    } else {
      QCOMPARE(input()->cursor_position(), static_cast<std::size_t>(position));
      QVERIFY(!bar()->isVisible());
      QVERIFY(input()->hasFocus());
    }
  }

  void goes_to_a_line_of_an_opened_crlf_file() {
    const QString path = dir_->filePath(QStringLiteral("crlf.txt"));
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.write("one\r\ntwo\r\nthree\r\n") > 0);
    }
    window_->workspace().files().open_path(path);
    window_->wait_until_idle();
    input()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(input()->hasFocus());
    const std::string text = input()->text();
    // One more than the line feeds, since the text after the last one counts as a line even when
    // empty. Counting in the box's own text keeps the expectation right whether or not it holds
    // the CRs.
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    key(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(field("line_field")->placeholderText(), QStringLiteral("A line from 1 to %1, or line:column").arg(lines));
    type(field("line_field"), QStringLiteral("3"));
    key(Qt::Key_Return);
    QCOMPARE(input()->cursor_position(), text.find("three"));
  }

  // ------------------------------------------------------------ big texts

  void a_big_search_runs_beside_the_window_and_can_be_cancelled() {
    std::string big(32 << 20, 'x');
    // Puts one needle in each MiB, at 1000 + k * 2^20 for k from 0 to 31, overwriting six bytes so
    // that the size stays the same.
    for (std::size_t at = 1000; at < big.size(); at += 1 << 20) big.replace(at, 6, "needle");
    put(input(), big);
    key(Qt::Key_F, Qt::ControlModifier);
    {
      // With the pool held the search can't finish, so the busy state and the Cancel button are
      // there to be checked.
      HeldPool held;
      type_needle(QStringLiteral("needle"));
      QVERIFY(bar()->busy());
      QVERIFY(find<QPushButton>(*window_, "find_cancel_btn")->isVisible());
      QVERIFY(count().startsWith(QStringLiteral("Searching")));
      // Made after the typing, so the searches of the shorter needles on the way don't count as
      // ended work.
      QSignalSpy ended(bar(), &FindBar::work_ended);
      QTest::mouseClick(find<QPushButton>(*window_, "find_cancel_btn"), Qt::LeftButton);
      QCOMPARE(ended.count(), 1);
      QVERIFY(!bar()->busy());
      QCOMPARE(count(), QStringLiteral("Search cancelled: 0 found"));
      // waitForDone() below would wait on a pool that is still held.
      held.release();
    }
    // The cancelled work ends on its thread and brings nothing back.
    gw::app::background_pool().waitForDone();
    // Delivers whatever the worker thread may have queued for the window, so that a late result
    // would show in the label.
    QCoreApplication::processEvents();
    QCOMPARE(count(), QStringLiteral("Search cancelled: 0 found"));
    QVERIFY(bar()->matches().empty());
    // Searched again, it finds every match, across the chunks it reads.
    type_needle(QStringLiteral("needle"));
    settle_search();
    QCOMPARE(bar()->matches().size(), std::size_t{32});
    QCOMPARE(bar()->matches().back().first, std::size_t{1000 + (31 << 20)});
    // Without case too, where the text is folded chunk by chunk.
    find<QCheckBox>(*window_, "find_case_check")->setChecked(false);
    type_needle(QStringLiteral("NEEDLE"));
    settle_search();
    QCOMPARE(bar()->matches().size(), std::size_t{32});
    // Closing stops a search that runs.
    {
      HeldPool held;
      type_needle(QStringLiteral("needl"));
      QVERIFY(bar()->busy());
      key(Qt::Key_Escape);
      QVERIFY(!bar()->busy());
      QVERIFY(!bar()->isVisible());
    }
  }

  void keeps_a_million_matches_and_counts_the_rest_as_more() {
    // Ten matches more than the bar keeps, so the count has to say "or more", while Replace All
    // still reaches all of them.
    put(input(), std::string(FindBar::kMaxMatches + 10, 'a'));
    key(Qt::Key_F, Qt::ControlModifier);
    set_options(true, false, false);
    type_needle(QStringLiteral("a"));
    settle_search();
    QCOMPARE(bar()->matches().size(), FindBar::kMaxMatches);
    QCOMPARE(count(), QStringLiteral("1 of %1 or more").arg(FindBar::kMaxMatches));
    // Replace All is not bound by it.
    type(field("replace_field"), QStringLiteral("b"));
    key(Qt::Key_H, Qt::ControlModifier);
    QTest::mouseClick(find<QPushButton>(*window_, "replace_all_btn"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Replaced: %1").arg(FindBar::kMaxMatches + 10), 30000);
    QCOMPARE(input()->text(), std::string(FindBar::kMaxMatches + 10, 'b'));
  }

  void marks_the_matches_on_screen_while_the_bar_is_open() {
    put(input(), "one two one\nthree one");
    key(Qt::Key_F, Qt::ControlModifier);
    type_needle(QStringLiteral("one"));
    settle_search();
    // The colour just inside the top of a character cell, where no glyph
    // reaches: a match's differs from its neighbour's while the bar shows.
    const auto cell = [&](std::size_t at) {
      // The cursor's rectangle gives the place of a character on screen. Reading it moves the
      // cursor, so all three cells are measured before the cursor is parked at 15.
      input()->set_cursor_position(at);
      return static_cast<QWidget*>(input())->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    };
    // Position 8 begins the second "one", 5 is the w of "two" and 18 begins the "one" on the next
    // line.
    const QRectF match = cell(8), plain = cell(5), next_line = cell(18);
    input()->set_cursor_position(15);  // no match selected: all are marks
    const auto colour = [&](const QRectF& r) {
      const QImage shot = input()->viewport()->grab().toImage();
      return shot.pixelColor(QPoint(static_cast<int>(r.left()) + 3, static_cast<int>(r.top()) + 1));
    };
    QVERIFY(colour(match) != colour(plain));
    QCOMPARE(colour(next_line), colour(match));
    key(Qt::Key_Escape);
    QCOMPARE(colour(match), colour(plain));
  }

  void a_match_across_chunks_is_found_once() {
    // A match that starts just before the end of the first chunk and ends
    // in the second, and one of a folded needle there.
    const std::size_t chunk = gw::app::TextFinder::kChunkBytes;
    std::string text(chunk + 64, '.');
    text.replace(chunk - 3, 6, "abcdef");
    put(input(), text);
    key(Qt::Key_F, Qt::ControlModifier);
    for (bool match_case : {true, false}) {
      find<QCheckBox>(*window_, "find_case_check")->setChecked(match_case);
      type_needle(QStringLiteral("abcdef"));
      settle_search();
      QCOMPARE(bar()->matches(), (Spans{{chunk - 3, chunk + 3}}));
    }
    // A character of two bytes across the end of the chunk, folded to two
    // characters: "straße" found by "STRASSE".
    text.replace(chunk - 5, 7, "stra\xc3\x9f" "e");
    put(input(), text);
    find<QCheckBox>(*window_, "find_case_check")->setChecked(false);
    type_needle(QStringLiteral("STRASSE"));
    settle_search();
    QCOMPARE(bar()->matches(), (Spans{{chunk - 5, chunk + 2}}));
  }
};

// Supplies a main() that creates the QApplication and runs the slots. As the Q_OBJECT class is
// defined in a .cpp, its moc output has to be included here too, or the meta-object code would be
// missing at link time.
QTEST_MAIN(FindBarTest)
#include "find_bar_test.moc"
