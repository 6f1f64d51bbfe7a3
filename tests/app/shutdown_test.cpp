// The application object in this process: the stored appearance is in force
// before the window is built; closing the window ends run() with status 0,
// silently, after storing the geometry; a failure that escapes a handler
// ends it with "An error occurred: " and status 1, after offering to save.
// A start-folder settings file that is not ours stays untouched to the end,
// and a read that hangs holds up neither the close nor the end.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shell/appearance.hpp"
#include "app/shell/glyphwise_tools_app.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/start_options.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/workspace/background.hpp"
#include "core/formats/json.hpp"
#include "scripted_dialogs.hpp"
#include "app/widgets/text_box.hpp"
#include "stuck_file_system.hpp"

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

  // A config.json in the start folder that is a link to another user's
  // file open to all is left alone through a whole run and its close: its
  // restore_texts is not obeyed, no session lands beside it, and the
  // settings, the session and the note about it go to the settings folder.
  void a_start_folder_file_not_ours_is_left_alone_through_a_close() {
    if (::geteuid() != 0) QSKIP("giving a file to another user needs root");
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("config.json"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.json"));
    const QByteArray planted = R"({"theme": "light", "restore_texts": true, "recent_files": []})";
    write_bytes(theirs, planted);
    QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 4242, 4242), 0);
    QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0666), 0);
    QVERIFY(QFile::link(theirs, here));
    const QByteArray xdg_before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("xdg"))));
    const QString cwd_before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const gw::app::SettingsChoice choice = gw::app::choose_settings({});
    QVERIFY(QDir::setCurrent(cwd_before));
    qputenv("XDG_CONFIG_HOME", xdg_before);
    const QString settings = dir.filePath(QStringLiteral("xdg/glyphwise/config.json"));
    QCOMPARE(QString::fromStdString(choice.file), settings);
    QCOMPARE(choice.passed_over, std::optional<std::string>(here.toStdString()));
    QCOMPARE(choice.why, gw::ConfigManager::Candidate::NotRegular);

    Arguments args;
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, choice.file,
                                   std::make_unique<gw::app::test::ScriptedDialogs>());
    app.root->note_settings_passed_over(*choice.passed_over, choice.why);
    auto* restore = app.root->findChild<gw::app::ToggleSwitch*>(QStringLiteral("restore_switch"));
    QVERIFY(!restore->isChecked());
    QString shown;
    QTimer::singleShot(0, app.root.get(), [&] {
      shown = app.root->findChild<QLabel*>(QStringLiteral("status_label"))->text();
      restore->click();
      app.root->findChild<gw::app::TextBox*>(QStringLiteral("input_text"))->set_text("a secret");
      app.root->close();
    });
    QCOMPARE(app.run(), 0);
    QCOMPARE(shown, QStringLiteral("%1 is not a regular file. It was left untouched; the settings are kept in %2.")
                        .arg(here, settings));
    QCOMPARE(read_bytes(theirs), planted);
    QCOMPARE(QFileInfo(here).symLinkTarget(), theirs);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("session.json"))));
    QVERIFY(read_bytes(settings).contains("\"restore_texts\": true"));
    QVERIFY(read_bytes(settings).contains("\"window_size\": "));
    QVERIFY(read_bytes(dir.filePath(QStringLiteral("xdg/glyphwise/session.json"))).contains("a secret"));
  }

  // Esc and Ctrl+Q while a read hangs in the system (a file system that
  // never answers, as a network mount whose server is gone): the window
  // closes at once, and the work that can't be waited for is left behind
  // rather than joined for ever.
  void closing_while_a_read_hangs_is_not_held_up() {
    QTemporaryDir dir;
    const QString mount_point = dir.filePath(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(mount_point));
    gw::app::test::StuckFileSystem stuck(mount_point);
    if (!stuck.mounted()) QSKIP(("can't mount a FUSE file system here: " + stuck.error()).c_str());
    Arguments args;
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, dir.filePath(QStringLiteral("config.json")).toStdString(),
                                   std::make_unique<gw::app::test::ScriptedDialogs>());
    bool was_busy = false;
    QTimer::singleShot(0, app.root.get(), [&] {
      app.root->workspace().files().open_path(stuck.file());
      QTRY_VERIFY_WITH_TIMEOUT(stuck.read_waiting(), 30000);
      was_busy = app.root->is_busy();
      app.root->run_command(gw::app::CommandId::Cancel);  // Esc
      app.root->close();        // Ctrl+Q
    });
    QCOMPARE(app.run(), 0);
    QVERIFY(was_busy);
    QVERIFY(!app.finish_background_work());
    QVERIFY(app.root == nullptr);
    // Broken off, the read fails and its worker ends.
    stuck.release();
    QVERIFY(gw::app::background_pool().waitForDone(60000));
  }
};

QTEST_APPLESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
