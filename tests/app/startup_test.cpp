// Start-up and shutdown of the built application, run as a subprocess in a
// fresh working directory: its console lines, exit status and config.json.
#include <QDBusConnection>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "stuck_file_system.hpp"

namespace {

constexpr char kStarting[] = "Starting Glyphwise Tools...\n";

struct Run {
  int exit_code = -1;
  QProcess::ExitStatus exit_status = QProcess::CrashExit;
  QByteArray out;
  QByteArray err;
};

// The settings folder of the started window, inside the test's folder: a
// test never touches the settings of the user running it.
QString settings_home(const QString& dir) { return dir + QStringLiteral("/xdg"); }
QString settings_in_home(const QString& dir) { return settings_home(dir) + QStringLiteral("/glyphwise/config.json"); }

QProcessEnvironment offscreen(const QString& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings_home(dir));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);  // where the open window listens for other starts
  return env;
}

void start(QProcess& p, const QString& dir, const QProcessEnvironment& env, const QStringList& arguments = {}) {
  p.setProgram(QStringLiteral(GLYPHWISE_APP));
  p.setArguments(arguments);
  p.setWorkingDirectory(dir);
  p.setProcessEnvironment(env);
  p.start();
  QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
}

Run finish(QProcess& p) {
  Run r;
  if (!p.waitForFinished(30000)) p.kill();
  r.exit_code = p.exitCode();
  r.exit_status = p.exitStatus();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

Run run_to_end(const QString& dir, const QProcessEnvironment& env, const QStringList& arguments = {}) {
  QProcess p;
  start(p, dir, env, arguments);
  return finish(p);
}

void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray read_bytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The interrupt signal to the process, while it runs (a kill of pid 0
// would go to the test's own process group).
void interrupt(QProcess& p) {
  if (p.state() == QProcess::Running && p.processId() > 0) ::kill(static_cast<pid_t>(p.processId()), SIGINT);
}

// Waits, while the process runs, until `file` holds `text`.
bool wait_for_file(QProcess& p, const QString& file, const QByteArray& text) {
  for (int i = 0; i < 300 && !read_bytes(file).contains(text) && p.state() == QProcess::Running; ++i)
    QTest::qWait(50);
  return read_bytes(file).contains(text);
}

// Waits until the process has written `text` to standard output.
bool wait_for_output(QProcess& p, QByteArray& seen, const QByteArray& text) {
  for (int i = 0; i < 300 && !seen.contains(text); ++i) {
    p.waitForReadyRead(100);
    seen += p.readAllStandardOutput();
  }
  return seen.contains(text);
}

// A desktop portal that prefers `scheme` (1 dark, 2 light), on a session
// bus of its own.
class FakePortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  explicit FakePortal(uint scheme) : scheme_(scheme) {}

 public slots:
  QDBusVariant Read(const QString& name_space, const QString& key) {
    if (name_space != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
    return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
  }

 private:
  uint scheme_;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void without_a_display_start_up_fails() {
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run r = run_to_end(dir.path(), env);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 1);
    QCOMPARE(r.out, QByteArray(kStarting) + "Failed to start application: could not connect to display\n");
    QVERIFY(!r.err.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("config.json"))));
    QVERIFY(!QFile::exists(settings_in_home(dir.path())));
  }

  void unusable_settings_fail_start_up_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("number") << QByteArray("12");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("text") << QByteArray("\"dark\"");
    QTest::newRow("not UTF-8") << QByteArray("{\"theme\": \"d\xE9rk\"}");
    QTest::newRow("window size no geometry") << QByteArray(R"({"window_size": "wide"})");
  }

  void unusable_settings_fail_start_up() {
    QFETCH(QByteArray, config);
    QTemporaryDir dir;
    const QString path = settings_in_home(dir.path());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    write_bytes(path, config);
    const Run r = run_to_end(dir.path(), offscreen(dir.path()));
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 1);
    QVERIFY2(r.out.startsWith(QByteArray(kStarting) + "Failed to start application: "), r.out.constData());
    QCOMPARE(r.out.count('\n'), 2);
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(read_bytes(path), config);
  }

  // What is not a file is refused at once: a FIFO or a device would keep
  // the window from ever coming up.
  void settings_that_are_not_a_file_fail_start_up_at_once_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("named");  // with --config, else in the settings folder
    QTest::newRow("directory in the settings folder") << QStringLiteral("directory") << false;
    QTest::newRow("FIFO in the settings folder") << QStringLiteral("FIFO") << false;
    QTest::newRow("FIFO named") << QStringLiteral("FIFO") << true;
    QTest::newRow("device named") << QStringLiteral("device") << true;
  }

  void settings_that_are_not_a_file_fail_start_up_at_once() {
    QFETCH(QString, kind);
    QFETCH(bool, named);
    QTemporaryDir dir;
    QString path = named ? dir.filePath(QStringLiteral("named.json")) : settings_in_home(dir.path());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == QLatin1String("directory")) QVERIFY(QDir().mkpath(path));
    if (kind == QLatin1String("FIFO")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("device")) path = QStringLiteral("/dev/zero");
    const Run r = run_to_end(dir.path(), offscreen(dir.path()),
                             named ? QStringList{QStringLiteral("--config"), path} : QStringList{});
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 1);
    QVERIFY2(r.out.startsWith(QByteArray(kStarting) + "Failed to start application: " + QFile::encodeName(path)),
             r.out.constData());
    QVERIFY2(r.out.contains("not a settings file"), r.out.constData());
  }

  // A config.json in the start folder is used only when it is the user's
  // own file of this application's settings: a project's config.json, or
  // one another user put there to catch the recent files and the texts,
  // stays as it was, byte for byte, and the settings go to the settings
  // folder.
  void start_folder_files_that_are_not_ours_are_left_untouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a project's own") << QStringLiteral("project");
    QTest::newRow("an array") << QStringLiteral("array");
    QTest::newRow("another user's") << QStringLiteral("owner");
    QTest::newRow("a link to another user's open file") << QStringLiteral("link");
    QTest::newRow("a FIFO") << QStringLiteral("FIFO");
    QTest::newRow("a directory") << QStringLiteral("directory");
  }

  void start_folder_files_that_are_not_ours_are_left_untouched() {
    QFETCH(QString, kind);
    constexpr uid_t kOtherUser = 4242;
    if ((kind == QLatin1String("owner") || kind == QLatin1String("link")) && ::geteuid() != 0)
      QSKIP("giving a file to another user needs root");
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("config.json"));
    const QByteArray ours = R"({"theme": "light", "restore_texts": true})";
    QString planted = here;  // the file whose bytes must stay
    QByteArray bytes;
    if (kind == QLatin1String("project")) {
      bytes = "{\n  \"name\": \"my-web-app\",\n  \"port\": 8080\n}\n";
    } else if (kind == QLatin1String("array")) {
      bytes = R"(["a","b"])";
    } else if (kind == QLatin1String("owner")) {
      bytes = ours;
    } else if (kind == QLatin1String("link")) {
      bytes = ours;
      planted = dir.filePath(QStringLiteral("theirs.json"));
      QVERIFY(QFile::link(planted, here));
    }
    if (!bytes.isNull()) {
      write_bytes(planted, bytes);
      if (kind == QLatin1String("owner") || kind == QLatin1String("link")) {
        QCOMPARE(::chown(QFile::encodeName(planted).constData(), kOtherUser, kOtherUser), 0);
        QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 0666), 0);
      }
    }
    if (kind == QLatin1String("FIFO")) QCOMPARE(::mkfifo(QFile::encodeName(here).constData(), 0666), 0);
    if (kind == QLatin1String("directory")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("config.json")));
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &before), 0);

    // A start that opens a file changes a setting (the recent files).
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()), {file});
    const QString settings = settings_in_home(dir.path());
    const bool stored = wait_for_file(p, settings, file.toUtf8());
    interrupt(p);
    const Run r = finish(p);
    QVERIFY2(stored, read_bytes(settings).constData());
    QCOMPARE(r.exit_code, 0);

    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_ino, before.st_ino);
    if (!bytes.isNull()) QCOMPARE(read_bytes(planted), bytes);
    if (kind == QLatin1String("link")) QCOMPARE(QFileInfo(here).symLinkTarget(), planted);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("session.json"))));
    QVERIFY(!QFile::exists(here + QStringLiteral(".bad")));
  }

  // The settings hold the recent files (and beside them the texts): the
  // folders made for them and the files written are the user's alone,
  // whatever the umask, and an older file open to others is closed.
  void settings_are_private_to_the_user_data() {
    QTest::addColumn<bool>("older");
    QTest::newRow("made afresh") << false;
    QTest::newRow("an older file open to others") << true;
  }

  void settings_are_private_to_the_user() {
    QFETCH(bool, older);
    QTemporaryDir dir;
    const QString settings = settings_in_home(dir.path());
    if (older) {
      QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
      write_bytes(settings, R"({"theme": "dark"})");
      QCOMPARE(::chmod(QFile::encodeName(settings).constData(), 0644), 0);
    }
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    const mode_t umask_before = ::umask(022);
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()), {file});
    ::umask(umask_before);
    const bool stored = wait_for_file(p, settings, "notes.txt");
    interrupt(p);
    QCOMPARE(finish(p).exit_code, 0);
    QVERIFY(stored);
    const auto mode = [](const QString& path) {
      struct stat st {};
      return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
    };
    QCOMPARE(mode(settings), mode_t(0600));
    if (!older) {
      QCOMPARE(mode(settings_home(dir.path())), mode_t(0700));
      QCOMPARE(mode(QFileInfo(settings).path()), mode_t(0700));
    }
  }

  // A session.json that is not a file is refused, not waited on: the
  // window comes up and opens the file it was given.
  void a_session_file_that_is_not_a_file_is_not_waited_on_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a directory") << false;
    QTest::newRow("a FIFO") << true;
  }

  void a_session_file_that_is_not_a_file_is_not_waited_on() {
    QFETCH(bool, fifo);
    QTemporaryDir dir;
    const QString settings = settings_in_home(dir.path());
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    write_bytes(settings, R"({"restore_texts": true})");
    const QString session = QFileInfo(settings).dir().filePath(QStringLiteral("session.json"));
    if (fifo) {
      QCOMPARE(::mkfifo(QFile::encodeName(session).constData(), 0600), 0);
    } else {
      QVERIFY(QDir().mkpath(session));
    }
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()), {file});
    const bool stored = wait_for_file(p, settings, "notes.txt");
    interrupt(p);
    const Run r = finish(p);
    QVERIFY(stored);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(QFileInfo(session).isDir(), !fifo);
  }

  // A read that hangs in the system (here a file system that never answers,
  // as a network mount whose server is gone) holds up neither the window
  // nor the end: the process ends when asked.
  void quitting_while_a_read_hangs_ends_the_process() {
    QTemporaryDir dir;
    const QString mount_point = dir.filePath(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(mount_point));
    gw::app::test::StuckFileSystem stuck(mount_point);
    if (!stuck.mounted()) QSKIP(("can't mount a FUSE file system here: " + stuck.error()).c_str());
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()), {stuck.file()});
    QTRY_VERIFY_WITH_TIMEOUT(stuck.read_waiting(), 30000);
    interrupt(p);
    const bool ended = p.waitForFinished(60000);
    if (!ended) p.kill();
    QVERIFY2(ended, "the process did not end while its read hung");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().endsWith("\nApplication interrupted by user\n"));
  }

  // `glyphwise FILE` opens FILE as Open File would: it goes on the recent
  // files at once.
  void a_file_named_on_the_command_line_is_opened() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()), {file});
    const QString config = settings_in_home(dir.path());
    for (int i = 0; i < 300 && !read_bytes(config).contains("notes.txt"); ++i) QTest::qWait(50);
    QVERIFY(read_bytes(config).contains(file.toUtf8()));
    interrupt(p);
    const Run r = finish(p);
    QCOMPARE(r.exit_code, 0);
  }

  // Settings live in the desktop's settings folder; a config.json of this
  // application's settings in the working directory is still the one used
  // while it exists, and --config names another. Each start below opens a file, which stores it in the
  // recent files of the settings in use.
  void settings_are_kept_where_the_desktop_keeps_them() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    const auto start_and_wait_for = [&](const QString& settings, const QStringList& arguments) {
      QProcess p;
      start(p, dir.path(), offscreen(dir.path()), arguments);
      for (int i = 0; i < 300 && !read_bytes(settings).contains("notes.txt"); ++i) QTest::qWait(50);
      interrupt(p);
      finish(p);
      return read_bytes(settings).contains(file.toUtf8());
    };
    QVERIFY(start_and_wait_for(settings_in_home(dir.path()), {file}));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("config.json"))));

    const QString named = dir.filePath(QStringLiteral("named.json"));
    QVERIFY(start_and_wait_for(named, {QStringLiteral("--config"), named, file}));

    const QString here = dir.filePath(QStringLiteral("config.json"));
    write_bytes(here, R"({"theme": "light"})");
    QVERIFY(start_and_wait_for(here, {file}));
    QVERIFY(read_bytes(here).contains("\"theme\": \"light\""));
  }

  // `glyphwise FILE` while a window is open opens FILE in that window and
  // ends; --new-window starts a window of its own.
  void a_second_start_hands_its_file_to_the_open_window() {
    QTemporaryDir dir;
    const QString first_file = dir.filePath(QStringLiteral("first.txt")), second_file = dir.filePath(QStringLiteral("second.txt"));
    write_bytes(first_file, "one\n");
    write_bytes(second_file, "two\n");
    const QString settings = settings_in_home(dir.path());
    QProcess first;
    start(first, dir.path(), offscreen(dir.path()), {first_file});
    for (int i = 0; i < 300 && !read_bytes(settings).contains("first.txt"); ++i) QTest::qWait(50);
    QVERIFY(read_bytes(settings).contains("first.txt"));

    // Named relative to the second start's working directory.
    const Run second = run_to_end(dir.path(), offscreen(dir.path()), {QStringLiteral("second.txt")});
    QCOMPARE(second.exit_code, 0);
    QCOMPARE(second.out, "Glyphwise Tools is open already: opened " + second_file.toUtf8() + " in its window\n");
    for (int i = 0; i < 300 && !read_bytes(settings).contains("second.txt"); ++i) QTest::qWait(50);
    QVERIFY(read_bytes(settings).contains(second_file.toUtf8()));
    QCOMPARE(first.state(), QProcess::Running);

    QProcess separate;
    start(separate, dir.path(), offscreen(dir.path()), {QStringLiteral("--new-window")});
    QByteArray seen;
    QVERIFY(wait_for_output(separate, seen, kStarting));
    QTest::qWait(1000);
    QCOMPARE(separate.state(), QProcess::Running);

    for (QProcess* p : {&first, &separate}) {
      interrupt(*p);
      QCOMPARE(finish(*p).exit_code, 0);
    }
    // The window that ended took its socket with it: the next start opens a
    // window again.
    QProcess again;
    start(again, dir.path(), offscreen(dir.path()));
    seen.clear();
    QVERIFY(wait_for_output(again, seen, kStarting));
    interrupt(again);
    QCOMPARE(finish(again).exit_code, 0);
  }

  // The first start follows the desktop's light or dark preference; a
  // stored choice stays.
  void the_first_start_follows_the_desktop_colours() {
    QTemporaryDir dir;
    QProcess bus;
    bus.setProgram(QStringLiteral("dbus-daemon"));
    bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    bus.start();
    QVERIFY2(bus.waitForStarted(10000), "dbus-daemon is needed (scripts/setup installs it)");
    QByteArray address;
    for (int i = 0; i < 100 && !address.contains('\n'); ++i) {
      bus.waitForReadyRead(100);
      address += bus.readAllStandardOutput();
    }
    address = address.trimmed();
    QVERIFY(!address.isEmpty());
    {
      QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("portal"));
      QVERIFY(connection.isConnected());
      FakePortal portal(2);
      QVERIFY(connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                        QDBusConnection::ExportAllSlots));
      QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

      QProcessEnvironment env = offscreen(dir.path());
      env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
      const QString file = dir.filePath(QStringLiteral("notes.txt"));
      write_bytes(file, "some notes\n");
      const QString here = dir.filePath(QStringLiteral("config.json"));
      for (const QByteArray& stored : {QByteArray(), QByteArray(R"({"theme": "dark"})")}) {
        QFile::remove(here);
        QFile::remove(settings_in_home(dir.path()));
        if (!stored.isNull()) write_bytes(here, stored);
        const QString settings = stored.isNull() ? settings_in_home(dir.path()) : here;
        QProcess p;
        start(p, dir.path(), env, {file});
        for (int i = 0; i < 300 && !read_bytes(settings).contains("notes.txt"); ++i) QTest::qWait(50);
        interrupt(p);
        finish(p);
        const QByteArray theme = stored.isNull() ? "\"theme\": \"light\"" : "\"theme\": \"dark\"";
        QVERIFY2(read_bytes(settings).contains(theme), read_bytes(settings).constData());
      }
      connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    bus.kill();
    bus.waitForFinished();
  }

  void interrupt_ends_the_loop_without_the_close_handler_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("no settings file") << QByteArray();
    QTest::newRow("light, placed") << QByteArray(R"({"theme": "light", "window_size": "900x650+10+20"})");
    QTest::newRow("bad JSON starts with defaults") << QByteArray("{");
  }

  void interrupt_ends_the_loop_without_the_close_handler() {
    QFETCH(QByteArray, config);
    QTemporaryDir dir;
    const QString path = settings_in_home(dir.path());
    if (!config.isNull()) {
      QVERIFY(QDir().mkpath(QFileInfo(path).path()));
      write_bytes(path, config);
    }
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()));
    QByteArray seen;
    QVERIFY(wait_for_output(p, seen, kStarting));
    // Let the event loop run a while: the console shows nothing more.
    QTest::qWait(1500);
    seen += p.readAllStandardOutput();
    QCOMPARE(p.state(), QProcess::Running);
    QCOMPARE(seen, QByteArray(kStarting));

    interrupt(p);
    Run r = finish(p);
    r.out.prepend(seen);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
    // No geometry was stored: the file is as it was, or still absent.
    if (config.isNull()) {
      QVERIFY(!QFile::exists(path));
    } else {
      QCOMPARE(read_bytes(path), config);
    }
  }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
