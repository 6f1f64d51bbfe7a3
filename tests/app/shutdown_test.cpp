// The application object in this process: the stored appearance is in force
// before the window is built; closing the window ends run() with status 0,
// silently, after storing the geometry; a failure that escapes a handler
// ends it with "An error occurred: " and status 1, after offering to save.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

#include "app/appearance.hpp"
#include "app/glyphwise_tools_app.hpp"
#include "app/main_window.hpp"
#include "app/toggle_switch.hpp"
#include "core/formats/json.hpp"
#include "scripted_dialogs.hpp"
#include "app/text_box.hpp"

namespace {

QByteArray read_bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Standard output of this process, caught in a file while it lives.
class CapturedOutput {
 public:
  explicit CapturedOutput(const QString& path) : path_(path) {
    std::fflush(stdout);
    saved_ = ::dup(1);
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
    ::dup2(::fileno(f), 1);
    std::fclose(f);
  }
  ~CapturedOutput() { restore(); }
  QByteArray finish() {
    restore();
    return read_bytes(path_);
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    ::dup2(saved_, 1);
    ::close(saved_);
    saved_ = -1;
  }
  QString path_;
  int saved_ = -1;
};

void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

struct Arguments {
  int argc = 1;
  char name[10] = "glyphwise";
  char* argv[2] = {name, nullptr};
};

}  // namespace

class ShutdownTest : public QObject {
  Q_OBJECT

 private slots:
  void closing_the_window_ends_run_silently_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("dark");
    QTest::newRow("no settings file") << QByteArray() << true;
    QTest::newRow("light") << QByteArray(R"({"theme": "light", "window_size": "1000x700+3+4"})") << false;
    QTest::newRow("dark") << QByteArray(R"({"theme": "dark"})") << true;
  }

  void closing_the_window_ends_run_silently() {
    QFETCH(QByteArray, config);
    QFETCH(bool, dark);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    if (!config.isNull()) write_bytes(path, config);
    Arguments args;
    // Another appearance first, as if an earlier window had left it.
    gw::app::set_appearance_mode(dark ? gw::app::AppearanceMode::Light : gw::app::AppearanceMode::Dark);
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, path.toStdString());

    // The toolkit tells the desktop the project's version.
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(GLYPHWISE_VERSION));
    // The stored mode is in force before the window shows its first frame.
    QCOMPARE(gw::app::appearance_mode(),
             dark ? gw::app::AppearanceMode::Dark : gw::app::AppearanceMode::Light);
    QCOMPARE(app.root->findChild<gw::app::ToggleSwitch*>(QStringLiteral("theme_switch"))->isChecked(), dark);

    CapturedOutput output(dir.filePath(QStringLiteral("stdout")));
    QTimer::singleShot(300, app.root.get(), [&] {
      app.root->resize(1234, 765);
      app.root->close();
    });
    const int status = app.run();
    QCOMPARE(status, 0);
    QCOMPARE(output.finish(), QByteArray());
    const QByteArray stored = read_bytes(path);
    QVERIFY2(stored.contains("\"window_size\": \"1234x765+"), stored.constData());
  }

  // A failure that escapes a handler ends the loop with status 1, after
  // offering to save the boxes as they stand.
  void a_failure_that_escapes_a_handler_ends_the_loop() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.json"));
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    Arguments args;
    auto scripted = std::make_unique<gw::app::test::ScriptedDialogs>();
    gw::app::test::ScriptedDialogs& dialogs = *scripted;
    dialogs.choices = {1, std::nullopt};  // "Save Output…", then Esc: the input is not saved
    dialogs.file_answers = {kept};
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, path.toStdString(), std::move(scripted));
    app.root->findChild<gw::app::TextBox*>(QStringLiteral("input_text"))->set_text("typed");
    app.root->findChild<gw::app::TextBox*>(QStringLiteral("output_text"))->set_text("result");
    CapturedOutput output(dir.filePath(QStringLiteral("stdout")));
    QTimer::singleShot(200, app.root.get(), [] { throw std::runtime_error("out of sorts"); });
    const int status = app.run();
    QCOMPARE(status, 1);
    QCOMPARE(output.finish(), QByteArray("An error occurred: out of sorts\n"));
    QCOMPARE(dialogs.kinds(), (QStringList{"ask", "save", "ask"}));
    QVERIFY(dialogs.asked[0].message.startsWith(QStringLiteral("An error occurred: out of sorts")));
    QCOMPARE(dialogs.asked[0].answers,
             (QStringList{QStringLiteral("Save &Input…"), QStringLiteral("Save &Output…"), QStringLiteral("&Close")}));
    QCOMPARE(dialogs.asked[2].answers, (QStringList{QStringLiteral("Save &Input…"), QStringLiteral("&Close")}));
    QCOMPARE(read_bytes(kept), QByteArray("result"));
    // The close handler did not run: no geometry was stored.
    QVERIFY(!QFile::exists(path));
  }
};

QTEST_APPLESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
