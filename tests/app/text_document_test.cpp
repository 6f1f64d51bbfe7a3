// The document behind the text boxes: its undo history and its counters,
// and boxes that show one document together.
#include <QPointer>
#include <QTest>

#include "app/widgets/text_box.hpp"
#include "app/workspace/text_document.hpp"

using gw::TextStore;
using gw::app::TextBox;
using gw::app::TextDocument;
using Kind = TextDocument::Kind;

namespace {

TextStore store(std::string text) { return TextStore(std::move(text)); }

void type(TextDocument& doc, std::string_view keys) {
  for (char c : keys) doc.replace(doc.store().size(), doc.store().size(), store(std::string(1, c)), Kind::Typing);
}

void type(TextBox& box, const QString& keys) {
  for (QChar c : keys) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

using Texts = std::vector<std::string>;

// Undoes until nothing is left to undo; the texts seen on the way.
Texts undo_all(TextDocument& doc) {
  Texts seen;
  while (doc.undo()) seen.push_back(doc.store().text());
  return seen;
}

}  // namespace

class TextDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void typing_at_one_place_is_one_undo_step() {
    {
      TextDocument doc;
      doc.set_store(store("start "));
      type(doc, "abc");
      QCOMPARE(doc.store().text(), std::string("start abc"));
      QCOMPARE(undo_all(doc), (Texts{"start ", ""}));
    }
    {  // the cursor moved between keys
      TextDocument doc;
      type(doc, "ab");
      doc.end_typing_step();
      type(doc, "c");
      QCOMPARE(undo_all(doc), (Texts{"ab", ""}));
    }
    {  // typing somewhere else, and an edit that is not typing
      TextDocument doc;
      type(doc, "ab");
      doc.replace(0, 0, store("x"), Kind::Typing);
      doc.replace(3, 3, store("y"), Kind::User);
      type(doc, "z");
      QCOMPARE(doc.store().text(), std::string("xabyz"));
      QCOMPARE(undo_all(doc), (Texts{"xaby", "xab", "ab", ""}));
    }
    {  // typing that replaces a selection, and a big chunk from an input method
      TextDocument doc;
      type(doc, "ab");
      doc.replace(0, 2, store("c"), Kind::Typing);
      type(doc, "d");
      doc.replace(2, 2, store(std::string(64, 'e')), Kind::Typing);
      QCOMPARE(undo_all(doc), (Texts{"cd", "c", "ab", ""}));
    }
  }

  void undo_and_redo_bring_texts_back_and_move_the_revision() {
    TextDocument doc;
    std::vector<TextDocument::Change> changes;
    int edits = 0;
    connect(&doc, &TextDocument::changed, this, [&](const TextDocument::Change& c) { changes.push_back(c); });
    connect(&doc, &TextDocument::edited, this, [&] { ++edits; });

    doc.set_store(store("one two"));
    QCOMPARE(edits, 0);  // the program's change is no user edit
    doc.replace(4, 7, store("2"), Kind::User, {7, 4});
    QCOMPARE(doc.store().text(), std::string("one 2"));
    QCOMPARE(edits, 1);
    QCOMPARE(doc.revision(), std::uint64_t(2));

    const auto undone = doc.undo();
    QVERIFY(undone);
    QCOMPARE(doc.store().text(), std::string("one two"));
    QCOMPARE(undone->cursor, std::size_t(7));  // the selection as it was
    QCOMPARE(undone->anchor, std::size_t(4));
    const auto redone = doc.redo();
    QVERIFY(redone);
    QCOMPARE(doc.store().text(), std::string("one 2"));
    QCOMPARE(redone->cursor, std::size_t(5));
    QCOMPARE(edits, 3);
    QCOMPARE(doc.revision(), std::uint64_t(4));
    QCOMPARE(doc.generation(), std::uint64_t(0));

    // Each change told once, with what it replaced.
    QCOMPARE(changes.size(), std::size_t(4));
    const TextDocument::Change& undo_change = changes[2];
    QCOMPARE(undo_change.at, std::size_t(4));
    QCOMPARE(undo_change.removed.text(), std::string("2"));
    QCOMPARE(undo_change.inserted.text(), std::string("two"));
    QVERIFY(changes[0].kind == Kind::Program && changes[1].kind == Kind::User);

    // A new edit after Undo leaves nothing to redo.
    doc.undo();
    doc.replace(0, 0, store(">"), Kind::User);
    QVERIFY(!doc.can_redo());
    QVERIFY(!doc.redo());
    QCOMPARE(doc.store().text(), std::string(">one two"));
  }

  void the_history_keeps_at_most_its_limits() {
    {  // steps
      TextDocument doc;
      for (std::size_t i = 0; i < TextDocument::kUndoSteps + 5; ++i) doc.replace(0, 0, store("x"), Kind::User);
      QCOMPARE(undo_all(doc).size(), TextDocument::kUndoSteps);
      QCOMPARE(doc.store().size(), std::size_t(5));
    }
    {  // bytes replaced: the oldest steps go first
      const std::size_t half = TextDocument::kUndoLimit / 2 + 1;
      TextDocument doc;
      doc.set_store(store(std::string(half, 'a')));
      doc.set_store(store(std::string(half, 'b')));
      doc.set_store(store("c"));
      QCOMPARE(undo_all(doc).size(), std::size_t(1));
      QCOMPARE(doc.store().size(), half);
      QCOMPARE(doc.store().text(0, 1), std::string("b"));
    }
    {  // a replaced text of the limit is kept; a byte more clears the history
      TextDocument doc;
      doc.set_store(store(std::string(TextDocument::kUndoLimit, 'x')));
      doc.set_store(store(std::string(TextDocument::kUndoLimit + 1, 'y')));
      QVERIFY(doc.undo());
      QCOMPARE(doc.store().size(), TextDocument::kUndoLimit);
      QVERIFY(doc.can_undo());
      doc.redo();
      doc.replace(0, TextDocument::kUndoLimit + 1, store("y"), Kind::User);
      QVERIFY(!doc.can_undo());
      QVERIFY(!doc.can_redo());
      QCOMPARE(doc.store().text(), std::string("y"));
    }
  }

  void starting_over_moves_the_generation_and_is_undone_while_small() {
    TextDocument doc;
    doc.set_store(store("edited"));
    QCOMPARE(doc.generation(), std::uint64_t(0));
    doc.start_over(store("opened"));
    QCOMPARE(doc.generation(), std::uint64_t(1));
    QCOMPARE(doc.revision(), std::uint64_t(2));
    doc.undo();
    QCOMPARE(doc.store().text(), std::string("edited"));
    // Undo puts the text's own generation back; a later start gets a new
    // one, never one given before.
    QCOMPARE(doc.generation(), std::uint64_t(0));
    doc.redo();
    QCOMPARE(doc.generation(), std::uint64_t(1));

    doc.start_over(store(std::string(TextDocument::kUndoLimit + 1, 'z')));
    QVERIFY(doc.can_undo());
    doc.start_over(TextStore());
    QCOMPARE(doc.generation(), std::uint64_t(3));
    QVERIFY(!doc.can_undo());  // a text too big to keep
    QCOMPARE(doc.store().size(), std::size_t(0));
  }

  // One document in two boxes: an edit in either shows in both, each box
  // keeps its own place in the text, and layouts made before the change
  // are not used after it.
  void two_boxes_of_one_document_stay_in_step() {
    TextBox a, b;
    b.set_document(a.document());
    a.resize(300, 200);
    b.resize(300, 200);
    a.show();
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    int b_changes = 0, b_edits = 0;
    connect(&b, &TextBox::contents_changed, this, [&] { ++b_changes; });
    connect(&b, &TextBox::edited, this, [&] { ++b_edits; });

    a.set_text("ab\ncd");
    b.repaint();  // lays the lines out
    b.set_cursor_position(4);  // between c and d
    a.set_cursor_position(1);
    type(a, QStringLiteral("xyz"));
    QCOMPARE(b.text(), std::string("axyzb\ncd"));
    QCOMPARE(b.cursor_position(), std::size_t(7));  // still between c and d
    QCOMPARE(b_edits, 3);
    b.set_cursor_position(0);
    QTest::keyClick(&b, Qt::Key_End);
    QCOMPARE(b.cursor_position(), std::size_t(5));  // the new first line's end

    // Undo in b takes a's typing back; a's cursor stays in the text.
    b.undo();
    QCOMPARE(a.text(), std::string("ab\ncd"));
    QCOMPARE(b.cursor_position(), std::size_t(1));  // where the typing began
    QVERIFY(a.cursor_position() <= a.store().size());

    // A selection in b that a deletes collapses to where it was.
    b.set_cursor_position(1);
    b.set_cursor_position(4, true);
    a.set_cursor_position(0);
    a.set_cursor_position(5, true);
    QTest::keyClick(&a, Qt::Key_Delete);
    QCOMPARE(b.text(), std::string());
    QVERIFY(!b.has_selection());
    QCOMPARE(b.cursor_position(), std::size_t(0));
    QCOMPARE(b_changes, 6);

    // A long text scrolled in b: deleting lines above its first row keeps
    // the same row at the top.
    std::string lines;
    for (int i = 0; i < 400; ++i) lines += "line " + std::to_string(i) + "\n";
    a.set_text(lines);
    b.set_cursor_position(lines.size());
    const std::size_t top = b.top_position();
    QVERIFY(top > 0);
    const std::size_t cut = lines.find("line 10\n");
    a.set_cursor_position(0);
    a.set_cursor_position(cut, true);
    QTest::keyClick(&a, Qt::Key_Delete);
    QCOMPARE(b.top_position(), top - cut);
    b.repaint();
  }

  void undo_in_a_box_puts_its_selection_back() {
    TextBox box;
    box.show();
    box.set_text("hello world");
    box.set_cursor_position(11);
    box.set_cursor_position(6, true);
    type(box, QStringLiteral("!"));
    QCOMPARE(box.text(), std::string("hello !"));
    box.undo();
    QCOMPARE(box.text(), std::string("hello world"));
    QCOMPARE(box.cursor_position(), std::size_t(6));
    QCOMPARE(box.selected_text(), std::string("world"));
    box.redo();
    QCOMPARE(box.text(), std::string("hello !"));
    QCOMPARE(box.cursor_position(), std::size_t(7));
    QVERIFY(!box.has_selection());
  }

  // Moving the cursor between keys ends an undo step: the box tells its
  // document.
  void a_cursor_move_in_a_box_ends_the_typing_step() {
    TextBox box;
    box.show();
    type(box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Right);
    type(box, QStringLiteral("c"));
    box.undo();
    QCOMPARE(box.text(), std::string("ab"));
    box.undo();
    QCOMPARE(box.text(), std::string());
  }

  // A box's own document goes when it is given another; a box whose
  // document goes shows an empty one of its own and goes on working.
  void a_box_outlives_the_documents_it_shows() {
    TextDocument given;
    TextBox a, b;
    a.set_text("a's own");
    b.set_document(a.document());
    QPointer<TextDocument> own = a.document();
    a.set_document(&given);
    QVERIFY(own.isNull());
    QCOMPARE(a.text(), std::string());
    QVERIFY(b.document() != nullptr && b.document() != &given);
    QCOMPARE(b.text(), std::string());
    b.insert_text("typed");
    QCOMPARE(b.text(), std::string("typed"));

    {
      TextBox c;
      c.set_document(&given);
      c.insert_text("kept");
    }
    QCOMPARE(given.store().text(), std::string("kept"));  // the giver's
    given.set_store(store("changed after the box went"));
    QCOMPARE(a.text(), std::string("changed after the box went"));
  }
};

QTEST_MAIN(TextDocumentTest)
#include "text_document_test.moc"
