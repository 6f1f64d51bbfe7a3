// The text boxes give back exactly what they hold: set, typed, pasted and
// copied out, code point for code point.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "app/widgets/text_box.hpp"
#include "core/text/text.hpp"
#include "core/text/text_counts.hpp"

using gw::TextStore;
using gw::app::TextBox;
using gw::app::TextDocument;

// Drives TextBox and TextDocument through program calls, key events and the clipboard, then
// compares the UTF-8 bytes that come back with those that went in. One table of difficult strings
// feeds the set, paste and copy tests, so a row added there runs in all three; std::string is made
// a metatype so it can be a column of that table. Tests build their own boxes but share the one
// system clipboard, so they fill it just before pasting. Big pastes and copies finish later, and
// their tests wait before reading the result.
Q_DECLARE_METATYPE(std::string)

namespace {

// Takes the length from the string, so NUL bytes inside the text are compared too.
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Walks the BMP in ascending order. With surrogates included, U+DBFF comes right before U+DC00, so
// that sample holds a pair which UTF-16 would join.
std::string all_code_points_sample(bool with_surrogates) {
  std::string s;
  for (char32_t cp = 0; cp < 0x10000; ++cp)
    if (with_surrogates || cp < 0xD800 || cp > 0xDFFF) gw::append_utf8(s, cp);
  for (char32_t cp : {0x10000u, 0x1F600u, 0x1F5D1u, 0xE0001u, 0xFFFFDu, 0x10FFFFu}) gw::append_utf8(s, cp);
  return s;
}

// A lone high surrogate right before a lone low one: UTF-16 outside the
// box's codec (the clipboard, QString) reads the two as one pair.
bool has_surrogate_lookalike_pair(const std::string& s) {
  // Adding to i instead of subtracting from size() keeps strings shorter than five bytes from
  // wrapping around to a huge bound.
  for (std::size_t i = 0; i + 4 < s.size(); ++i) {
    // Plain char may be signed, and then a comparison with 0xED would never match.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    // In three-byte form a high surrogate is ED A0..AF xx and a low one ED B0..BF xx. ED A0 BD ED
    // B8 80 is U+D83D then U+DE00, which UTF-16 reads as U+1F600.
    if (b(0) == 0xED && b(1) >= 0xA0 && b(1) <= 0xAF && b(3) == 0xED && b(4) >= 0xB0) return true;
  }
  return false;
}

}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void round_trip_data() {
    QTest::addColumn<std::string>("text");
    QTest::newRow("empty") << std::string();
    QTest::newRow("final line feed") << std::string("a\n");
    QTest::newRow("only line feeds") << std::string("\n\n");
    QTest::newRow("CR LF") << std::string("a\r\nb\r\n");
    QTest::newRow("lone CR") << std::string("a\rb\r");
    QTest::newRow("CR before LF before CR") << std::string("\r\n\r");
    // Qt's own plain text export turns a no-break space into an ordinary one, so a box that relied
    // on it would fail here.
    QTest::newRow("NBSP") << std::string("a\u00A0b \u00A0");
    QTest::newRow("line separator") << std::string("a\u2028b");
    QTest::newRow("paragraph separator") << std::string("a\u2029b\u2029");
    QTest::newRow("tabs") << std::string("\ta\t\tb\t");
    QTest::newRow("astral") << std::string("\xF0\x9F\x98\x80x\xF0\x9F\x97\x91\xEF\xB8\x8F");
    QTest::newRow("Qt frame marks") << std::string("\uFDD0\uFDD1");
    QTest::newRow("the parking marks themselves")
        << std::string("\uFDD2\uFDD3\uFDD4\uFDE0\uFDD4\uFDE4x\uFDD4");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x80 escape.
    QTest::newRow("lone surrogate") << std::string("a\xED\xA0\x80" "b");
    QTest::newRow("lone high before lone low") << std::string("\xED\xA0\xBD\xED\xB8\x80");
    // The eight bytes written out and the literal's own terminator make 9; with the one appended,
    // the text ends in two NULs. Without the length the constructor would stop at the first NUL.
    QTest::newRow("controls") << std::string("\x01\x0B\x0C\x1C\x1F\x7F\xC2\x85", 9) + std::string(1, '\0');
    // This row has lone surrogates and a joinable pair, so the paste and copy tests skip it; the
    // next row gives them the same range without surrogates.
    QTest::newRow("every BMP code point and some astral ones") << all_code_points_sample(true);
    QTest::newRow("all but the surrogates") << all_code_points_sample(false);
  }

  void round_trip() {
    QFETCH(std::string, text);
    TextBox box;
    box.set_text(text);
    const std::string back = box.text();
    // The samples run to many thousands of bytes, so on a mismatch only 24 bytes are compared,
    // starting up to 8 before the first difference. That window always covers the difference: for
    // i = 20 it spans bytes 12 to 35, for i = 3 it starts at 0.
    if (back != text) {
      std::size_t i = 0;
      while (i < back.size() && i < text.size() && back[i] == text[i]) ++i;
      qWarning("first difference at byte %zu", i);
      QCOMPARE(bytes(back.substr(i > 8 ? i - 8 : 0, 24)), bytes(text.substr(i > 8 ? i - 8 : 0, 24)));
    }
    // UTF-16 pairs a lone high surrogate up with a lone low one after it.
    if (!has_surrogate_lookalike_pair(text))
      QCOMPARE(bytes(gw::app::from_qstring(gw::app::to_qstring(text))), bytes(text));
  }

  // Qt Test pairs a test with its table by the _data suffix, so sharing the table takes a
  // forwarding slot.
  void pasted_text_is_kept_data() { round_trip_data(); }
  void pasted_text_is_kept() {
    QFETCH(std::string, text);
    if (has_surrogate_lookalike_pair(text)) QSKIP("the clipboard pairs lone surrogates up");
    TextBox box;
    // Pasting between brackets shows characters lost or added at either end, such as a final line
    // feed. The text is read straight after paste(), so the rows must be small enough for the
    // paste to be finished by then.
    box.set_text("[]");
    box.set_cursor_position(1);
    QApplication::clipboard()->setText(gw::app::to_qstring(text));
    box.paste();
    QCOMPARE(bytes(box.text()), bytes("[" + text + "]"));
  }

  // A paste shows where it ended and keeps the rest reachable: the first
  // lines are hidden only when the text is longer than the box, and then the
  // scroll bar is there at once.
  void a_paste_leaves_the_text_reachable_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("fits") << 5;
    QTest::newRow("longer than the box") << 200;
    QTest::newRow("a little longer") << 12;
    QTest::newRow("big enough to convert beside the box") << 20000;
  }

  void a_paste_leaves_the_text_reachable() {
    QFETCH(int, lines);
    TextBox box;
    box.resize(300, 200);
    box.show();
    // A scroll bar counts as visible only while its window is shown, and the key click below needs
    // a box that can take focus.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("line %1 with enough words in it to wrap at least once in a box this narrow\n").arg(i);
    QApplication::clipboard()->setText(text);
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!box.is_busy(), 30000);
    QCoreApplication::processEvents();
    QScrollBar* bar = box.verticalScrollBar();
    // Must agree with the table: a new row is expected to overflow the box unless it has 5 lines
    // or fewer.
    if (lines <= 5) {
      QCOMPARE(box.top_position(), std::size_t(0));
      QVERIFY(!bar->isVisible());
    } else {
      QVERIFY(box.top_position() > 0);
      QVERIFY(bar->isVisible());
      QCOMPARE(bar->value(), bar->maximum());
    }
  }

  void copied_text_is_kept_data() { round_trip_data(); }
  void copied_text_is_kept() {
    QFETCH(std::string, text);
    if (gw::find_lone_surrogate(text) != std::string_view::npos)
      QSKIP("lone surrogates leave the program as U+FFFD");
    if (text.empty()) QSKIP("nothing to select");
    TextBox box;
    box.set_text(text);
    box.select_all();
    box.copy();
    QCOMPARE(bytes(gw::app::from_qstring(QApplication::clipboard()->text())), bytes(text));
  }

  void typed_text_is_kept() {
    TextBox box;
    box.show();
    // Each string travels as the text of a key event, so the box has to take the characters from
    // there and not from the key code.
    const QString typed[] = {QStringLiteral("a"), QString(QChar(0xA0)), QStringLiteral("\t"),
                             QStringLiteral("\r"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QString(QChar(0x2029)), QString(QChar(0xFDD0)), QStringLiteral("b")};
    for (const QString& t : typed) {
      if (t == QLatin1String("\t")) {
        QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
      } else {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, t, Qt::NoModifier);
      }
    }
    // Return and Shift+Return must both give a line feed, while the carriage return sent as text
    // above stays one.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(bytes(box.text()), QByteArray("a\xC2\xA0\t\r\xF0\x9F\x98\x80\xE2\x80\xA9\xEF\xB7\x90" "b\n\n"));
  }

  void key_releases_are_signalled() {
    TextBox box;
    int releases = 0;
    connect(&box, &TextBox::key_released, this, [&] { ++releases; });
    // A click is a press and a release. Left in an empty box and Shift alone change no text, yet
    // their releases must count.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Shift);
    QCOMPARE(releases, 3);
  }

  void typing_is_undone_in_one_step_and_program_changes_in_another() {
    TextBox box;
    box.show();
    box.set_text("start ");
    box.set_cursor_position(6);
    for (const char* key : {"a", "b", "c"})
      QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString::fromLatin1(key), Qt::NoModifier);
    QCOMPARE(box.text(), std::string("start abc"));
    // The history now has three steps: the first set_text, the three typed letters as one, and
    // this replacement. Two undos therefore lead back to "start ", not to an empty box.
    box.set_text("replaced by the program");
    box.undo();
    QCOMPARE(box.text(), std::string("start abc"));
    box.undo();
    QCOMPARE(box.text(), std::string("start "));
    box.redo();
    box.redo();
    QCOMPARE(box.text(), std::string("replaced by the program"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), std::string("start abc"));
  }

  // A step the program makes with the selection the document's view shows
  // (Open, Clear) gives it back on Undo. The box that last took a document
  // on is its view; a box that lets it go, or goes itself, is no longer.
  void the_box_shown_last_gives_the_document_its_selection() {
    // Declared before the boxes that use it, so it is destroyed after them.
    TextDocument document;
    QCOMPARE(document.view(), nullptr);
    auto first = std::make_unique<TextBox>();
    TextBox second;
    first->set_document(&document);
    first->set_text("hello world");
    first->set_cursor_position(2);
    // Passing true keeps the anchor at 2 and moves only the cursor, giving the selection 2 to 5
    // that Undo must return below.
    first->set_cursor_position(5, true);
    QCOMPARE(document.view(), first.get());
    QCOMPARE(document.shown_selection().cursor, first->cursor_position());
    QCOMPARE(document.shown_selection().anchor, first->anchor_position());

    document.start_over(TextStore(std::string("other")), document.shown_selection());
    const std::optional<TextDocument::Selection> back = document.undo();
    QVERIFY(back);
    QCOMPARE(back->cursor, std::size_t(5));
    QCOMPARE(back->anchor, std::size_t(2));

    second.set_document(&document);
    QCOMPARE(document.view(), &second);
    // The first box took the document on earlier, but it does not become the view again by itself;
    // it has to call set_document once more.
    second.set_document(nullptr);
    QCOMPARE(document.view(), nullptr);
    first->set_document(&document);
    first.reset();
    QCOMPARE(document.view(), nullptr);
    QCOMPARE(document.shown_selection().cursor, std::size_t(0));
  }

  void a_change_too_big_to_keep_clears_the_history() {
    TextBox box;
    box.set_text("small");
    // The limit concerns the text an edit replaces, not the new text: here only "small" has to be
    // kept. The insertion below replaces kUndoLimit + 1 bytes, so the edit goes through but the
    // earlier steps are dropped as well.
    box.set_text(std::string(TextBox::kUndoLimit + 1, 'x'));
    QVERIFY(box.can_undo());  // the small text was kept
    box.select_all();
    box.insert_text("y");  // replaces more than can be kept
    QVERIFY(!box.can_undo());
    QCOMPARE(box.text(), std::string("y"));
  }

  // A big clipboard text is converted off the window's thread; meanwhile
  // the box takes no edits, and the text arrives whole.
  void a_big_paste_arrives_exactly() {
    std::string text;
    // The size is in bytes. One unit is 16 bytes but 11 UTF-16 units, so the text is still about
    // twice kBackgroundChars when counted in UTF-16.
    while (text.size() < std::size_t(3 * TextBox::kBackgroundChars))
      text += "line\r\n\u00A0\xF0\x9F\x98\x80\u2029\t";
    TextBox box;
    box.set_text("[]");
    box.set_cursor_position(1);
    QApplication::clipboard()->setText(gw::app::to_qstring(text));
    box.paste();
    QVERIFY(box.is_busy());
    // Typed while the paste is under way, this q must be dropped; the size check below leaves room
    // for the two brackets only.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QStringLiteral("q"), Qt::NoModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!box.is_busy(), 30000);
    QCOMPARE(box.text().size(), text.size() + 2);
    QVERIFY(box.text() == "[" + text + "]");
    QCOMPARE(box.cursor_position(), text.size() + 1);
  }

  void a_big_copy_arrives_exactly() {
    std::string text;
    while (text.size() < std::size_t(3 * TextBox::kBackgroundChars)) text += "copy\r\n\u00A0\xF0\x9F\x98\x80 ";
    TextBox box;
    box.set_text(text);
    box.select_all();
    box.copy();
    // The copy may reach the clipboard later, so this polls until the lengths agree, both in
    // UTF-16 units, and only then compares the content.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text().size(), gw::app::to_qstring(text).size(), 30000);
    QVERIFY(gw::app::from_qstring(QApplication::clipboard()->text()) == text);
  }

  // An edit in the middle of a big text, undone.
  void editing_a_big_text() {
    std::string text;
    for (int i = 0; text.size() < (6u << 20); ++i) text += "row " + std::to_string(i) + "\n";
    TextBox box;
    box.resize(400, 300);
    box.show();
    box.set_text(text);
    // Rows 0 to 99999 take 988890 bytes and the next 100000 take 11 each, so both rows lie well
    // inside the 6 MiB and the selection is 1100000 bytes long.
    const std::size_t begin = text.find("row 100000\n"), end = text.find("row 200000\n");
    box.set_cursor_position(begin);
    box.set_cursor_position(end, true);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QStringLiteral("x"), Qt::NoModifier);
    std::string expected = text;
    expected.replace(begin, end - begin, "x");
    QVERIFY(box.text() == expected);
    QVERIFY(box.top_position() <= begin);  // the edit is on screen
    box.undo();
    QVERIFY(box.text() == text);
  }

  // Moving through a line far longer than a row, and a page of them.
  void moving_through_a_long_line() {
    std::string line;
    // Each word takes 6 bytes, so the line is 30000 bytes long with no line feed, and all its rows
    // come from wrapping.
    for (int i = 0; i < 5000; ++i) line += "word" + std::to_string(i % 10) + " ";
    TextBox box;
    box.resize(320, 240);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.set_text(line + "\nlast");
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    const std::size_t second_row = box.cursor_position();
    QVERIFY(second_row > 10 && second_row < 100);  // one row down, same column
    QTest::keyClick(&box, Qt::Key_End);
    // End must stop at the end of the wrapped row, about two rows into the text, and not run on to
    // the end of the line near 30000.
    QVERIFY(box.cursor_position() > second_row && box.cursor_position() < 2 * second_row + 10);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    // The 5 is the line feed plus the four letters of "last".
    QCOMPARE(box.cursor_position(), line.size() + 5);
    QVERIFY(box.top_position() > line.size() / 2);
    // Up from the last line must land in the last wrapped row of the long line, not at the line's
    // start.
    QTest::keyClick(&box, Qt::Key_Up);
    QVERIFY(box.cursor_position() < line.size() && box.cursor_position() > line.size() - 100);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(box.cursor_position(), std::size_t(0));
    QCOMPARE(box.top_position(), std::size_t(0));
    QTest::keyClick(&box, Qt::Key_PageDown);
    QVERIFY(box.top_position() > 0);
    QVERIFY(box.cursor_position() >= box.top_position());
    // Word moves and a double-click select words.
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.selected_text(), std::string("word0 "));
  }

  void statistics_count_code_points_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("chars");
    // Lines are line feeds plus one, so a final line feed opens an empty last line and a text
    // without any has one line.
    QTest::newRow("a LF b") << std::string("a\nb") << 2 << 2 << 3;
    QTest::newRow("space") << std::string(" ") << 1 << 0 << 1;
    QTest::newRow("final LF") << std::string("a\nb\n") << 3 << 2 << 4;
    QTest::newRow("emoji") << std::string("\xF0\x9F\x98\x80") << 1 << 1 << 1;
    QTest::newRow("CR is not a line end") << std::string("a\rb") << 1 << 2 << 3;
    QTest::newRow("zero-width space is a word") << std::string("\u200B") << 1 << 1 << 1;
    QTest::newRow("ideographic space") << std::string("x\u3000y") << 1 << 2 << 3;
    // CR and U+2029 separate words but end no line, and U+FDD0 counts as part of a word: the words
    // are "a" and U+FDD0 with "b", in six code points.
    QTest::newRow("marked characters") << std::string("a\r\u2029\uFDD0b\n") << 2 << 2 << 6;
  }

  void statistics_count_code_points() {
    QFETCH(std::string, text);
    QFETCH(int, lines);
    QFETCH(int, words);
    QFETCH(int, chars);
    TextBox box;
    box.set_text(text);
    const gw::TextCounts c = box.store().counts();
    QCOMPARE(int(c.lines()), lines);
    QCOMPARE(int(c.words), words);
    QCOMPARE(int(c.chars), chars);
  }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
