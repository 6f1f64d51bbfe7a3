// The text boxes give back exactly what they hold: set, typed, pasted and
// copied out, code point for code point.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "app/text_box.hpp"
#include "core/text.hpp"
#include "core/text_counts.hpp"

using gw::app::TextBox;

Q_DECLARE_METATYPE(std::string)

namespace {

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

std::string all_code_points_sample(bool with_surrogates) {
  std::string s;
  for (char32_t cp = 0; cp < 0x10000; ++cp)
    if (with_surrogates || cp < 0xD800 || cp > 0xDFFF) gw::append_utf8(s, cp);
  for (char32_t cp : {0x10000u, 0x1F600u, 0x1F5D1u, 0xE0001u, 0xFFFFDu, 0x10FFFFu}) gw::append_utf8(s, cp);
  return s;
}

bool has_lone_surrogate(const std::string& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
  return false;
}

// A lone high surrogate right before a lone low one: UTF-16 outside the
// box's codec (the clipboard, QString) reads the two as one pair.
bool has_surrogate_lookalike_pair(const std::string& s) {
  for (std::size_t i = 0; i + 4 < s.size(); ++i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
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
    QTest::newRow("NBSP") << std::string("a\u00A0b \u00A0");
    QTest::newRow("line separator") << std::string("a\u2028b");
    QTest::newRow("paragraph separator") << std::string("a\u2029b\u2029");
    QTest::newRow("tabs") << std::string("\ta\t\tb\t");
    QTest::newRow("astral") << std::string("\xF0\x9F\x98\x80x\xF0\x9F\x97\x91\xEF\xB8\x8F");
    QTest::newRow("Qt frame marks") << std::string("\uFDD0\uFDD1");
    QTest::newRow("the parking marks themselves")
        << std::string("\uFDD2\uFDD3\uFDD4\uFDE0\uFDD4\uFDE4x\uFDD4");
    QTest::newRow("lone surrogate") << std::string("a\xED\xA0\x80" "b");
    QTest::newRow("lone high before lone low") << std::string("\xED\xA0\xBD\xED\xB8\x80");
    QTest::newRow("controls") << std::string("\x01\x0B\x0C\x1C\x1F\x7F\xC2\x85", 9) + std::string(1, '\0');
    QTest::newRow("every BMP code point and some astral ones") << all_code_points_sample(true);
    QTest::newRow("all but the surrogates") << all_code_points_sample(false);
  }

  void round_trip() {
    QFETCH(std::string, text);
    TextBox box;
    box.set_text(text);
    const std::string back = box.text();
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

  void pasted_text_is_kept_data() { round_trip_data(); }
  void pasted_text_is_kept() {
    QFETCH(std::string, text);
    if (has_surrogate_lookalike_pair(text)) QSKIP("the clipboard pairs lone surrogates up");
    TextBox box;
    box.set_text("[]");
    box.set_cursor_position(1);
    QApplication::clipboard()->setText(gw::app::to_qstring(text));
    box.paste();
    QCOMPARE(bytes(box.text()), bytes("[" + text + "]"));
  }

  void copied_text_is_kept_data() { round_trip_data(); }
  void copied_text_is_kept() {
    QFETCH(std::string, text);
    if (has_lone_surrogate(text))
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
    const QString typed[] = {QStringLiteral("a"), QString(QChar(0xA0)), QStringLiteral("\t"),
                             QStringLiteral("\r"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QString(QChar(0x2029)), QString(QChar(0xFDD0)), QStringLiteral("b")};
    for (const QString& t : typed) {
      if (t == QLatin1String("\t")) {
        QTest::keyClick(&box, Qt::Key_Tab);
      } else {
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, t, Qt::NoModifier);
      }
    }
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(bytes(box.text()), QByteArray("a\xC2\xA0\t\r\xF0\x9F\x98\x80\xE2\x80\xA9\xEF\xB7\x90" "b\n\n"));
  }

  void key_releases_are_signalled() {
    TextBox box;
    int releases = 0;
    connect(&box, &TextBox::key_released, this, [&] { ++releases; });
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Shift);
    QCOMPARE(releases, 3);
  }

  void statistics_count_code_points_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("chars");
    QTest::newRow("a LF b") << std::string("a\nb") << 2 << 2 << 3;
    QTest::newRow("space") << std::string(" ") << 1 << 0 << 1;
    QTest::newRow("final LF") << std::string("a\nb\n") << 3 << 2 << 4;
    QTest::newRow("emoji") << std::string("\xF0\x9F\x98\x80") << 1 << 1 << 1;
    QTest::newRow("CR is not a line end") << std::string("a\rb") << 1 << 2 << 3;
    QTest::newRow("zero-width space is a word") << std::string("\u200B") << 1 << 1 << 1;
    QTest::newRow("ideographic space") << std::string("x\u3000y") << 1 << 2 << 3;
    QTest::newRow("parked characters") << std::string("a\r\u2029\uFDD0b\n") << 2 << 2 << 6;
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
