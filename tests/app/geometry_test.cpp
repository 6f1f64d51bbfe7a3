// Window geometry texts: which are geometries, what they ask for, and how
// the window reports itself.
#include <QTest>

#include "app/shell/geometry.hpp"

using gw::app::Geometry;

// Checks how window geometry texts are parsed and written, and how a window is then sized and
// placed on a screen. QTest fills a table from the slot ending in _data, then runs the slot of the
// same name once per row, where QFETCH reads the columns back by name and type. The slots share no
// state and can run in any order.
class GeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QSize>("size");      // invalid QSize: none asked for
    QTest::addColumn<QString>("position");  // "x,y,from_right,from_bottom" or empty
    QTest::newRow("size") << "1200x800" << true << QSize(1200, 800) << "";
    QTest::newRow("size and position") << "900x700+30+40" << true << QSize(900, 700) << "30,40,0,0";
    // A plus followed by a negative number still counts from the left or top edge, so both flags
    // stay 0.
    QTest::newRow("negative position") << "900x700+-8+-20" << true << QSize(900, 700) << "-8,-20,0,0";
    // Here the minus is the separator and the offsets stay positive. Only the flags tell -0 from
    // +0.
    QTest::newRow("from the far edges") << "900x700-10-0" << true << QSize(900, 700) << "10,0,1,1";
    QTest::newRow("position only") << "+5+6" << true << QSize() << "5,6,0,0";
    QTest::newRow("leading equals") << "=640x480" << true << QSize(640, 480) << "";
    QTest::newRow("empty") << "" << true << QSize() << "";
    // QSize(0, 0) is a size that was asked for, while QSize() is -1 by -1 and stands for none.
    QTest::newRow("zero size") << "0x0" << true << QSize(0, 0) << "";
    // The width is too big for a 32-bit int, so it has to be clamped rather than overflow or be
    // rejected.
    QTest::newRow("huge size is clamped") << "99999999999x5" << true << QSize(QWIDGETSIZE_MAX, 5) << "";
    QTest::newRow("word") << "wide" << false << QSize() << "";
    QTest::newRow("missing height") << "800x" << false << QSize() << "";
    QTest::newRow("capital X") << "800X600" << false << QSize() << "";
    QTest::newRow("one offset") << "800x600+5" << false << QSize() << "";
    QTest::newRow("spaces") << " 800x600" << false << QSize() << "";
    QTest::newRow("trailing text") << "800x600+1+2px" << false << QSize() << "";
    // These are Arabic-Indic digits, which a Unicode-aware digit test would accept.
    QTest::newRow("non-ASCII digits") << "\u0668\u0660\u0660x600" << false << QSize() << "";
  }

  void parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QSize, size);
    QFETCH(QString, position);
    const auto g = gw::app::parse_geometry(text.toStdString());
    QCOMPARE(g.has_value(), valid);
    // Rows that are not geometries end here, so their size and position columns are never
    // compared.
    if (!g) return;
    QCOMPARE(g->size.value_or(QSize()), size);
    QString got;
    if (g->position)
      got = QStringLiteral("%1,%2,%3,%4")
                .arg(g->position->x)
                .arg(g->position->y)
                .arg(int(g->position->from_right))
                .arg(int(g->position->from_bottom));
    QCOMPARE(got, position);
  }

  void format_reads_back() {
    const std::string text = gw::app::format_geometry(QSize(1024, 700), QPoint(-8, 12));
    // The x of -8 is written as +-8, because a bare -8 would read back as 8 from the right edge.
    QCOMPARE(QString::fromStdString(text), QStringLiteral("1024x700+-8+12"));
    const auto g = gw::app::parse_geometry(text);
    QVERIFY(g && g->size && g->position);
    QCOMPARE(*g->size, QSize(1024, 700));
    QCOMPARE(g->position->x, -8);
  }

  // A size and the minimum bounded by the screen's free room, in
  // device-independent pixels: a 1600x1000 screen at 200% has 800x500.
  void fit_to_screen_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    // Must match the minimum that fit_to_screen() passes in, or the expected values no longer fit
    // the call.
    const QSize minimum(800, 600);
    QTest::newRow("room enough") << QSize(1200, 800) << QSize(1920, 1040) << QSize(1200, 800) << minimum;
    QTest::newRow("first start at 200%") << QSize(1200, 800) << QSize(800, 500) << QSize(800, 500) << QSize(800, 500);
    QTest::newRow("first start at 200% with a panel") << QSize(1200, 800) << QSize(800, 473) << QSize(800, 473) << QSize(800, 473);
    QTest::newRow("kept from a bigger screen") << QSize(2500, 1400) << QSize(1366, 740) << QSize(1366, 740) << minimum;
    // Width and height are bounded separately: 1500 is cut to 1280, while 700 fits and stays.
    QTest::newRow("too wide only") << QSize(1500, 700) << QSize(1280, 1000) << QSize(1280, 700) << minimum;
    QTest::newRow("below the minimum") << QSize(300, 200) << QSize(1920, 1040) << minimum << minimum;
    // The minimum itself shrinks to 640x480 first, and the wanted 300x200 is then raised to that.
    QTest::newRow("below the minimum on a tiny screen") << QSize(300, 200) << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("no screen known") << QSize(3000, 2000) << QSize() << QSize(3000, 2000) << minimum;
  }
  void fit_to_screen() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    const gw::app::Fitted fitted = gw::app::fit_to_screen(wanted, QSize(800, 600), available);
    QCOMPARE(fitted.size, size);
    QCOMPARE(fitted.minimum, minimum);
  }

  void far_edges_count_from_the_screen() {
    Geometry::Position p{10, 20, true, true};
    // 1920 - 800 - 10 = 1110 and 1080 - 600 - 20 = 460.
    QCOMPARE(gw::app::place(p, QSize(800, 600), QRect(0, 0, 1920, 1080)), QPoint(1110, 460));
  }
};

// No application object is made, so slots added here can't create widgets.
QTEST_APPLESS_MAIN(GeometryTest)
#include "geometry_test.moc"
