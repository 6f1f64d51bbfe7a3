// Start-up and shutdown of the built application, run as a subprocess in a
// fresh working directory: its console lines, exit status and config.json.
#include <QDBusConnection>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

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

  // The command line is read before any part of the toolkit exists: help,
  // version and usage errors need no display.
  void the_command_line_is_answered_without_a_display_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");  // its start
    QTest::addColumn<QByteArray>("err");  // its first line
    const QByteArray usage = "\nUsage: glyphwise [--config FILE] [--new-window] [FILE]\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: glyphwise ") << QByteArray();
    QTest::newRow("--version after a file") << QStringList{"a.txt", "--version"} << 0 << QByteArray("glyphwise ")
                                            << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray()
                                    << "glyphwise: unknown option '--bogus'" + usage;
    QTest::newRow("unknown option with a value") << QStringList{"--bogus=1", "a.txt"} << 2 << QByteArray()
                                                 << "glyphwise: unknown option '--bogus'" + usage;
    QTest::newRow("unknown single-dash option") << QStringList{"-x"} << 2 << QByteArray()
                                                << "glyphwise: unknown option '-x'" + usage;
    QTest::newRow("a second file") << QStringList{"a.txt", "b.txt"} << 2 << QByteArray()
                                   << "glyphwise: only one FILE may be given (got 'a.txt' and 'b.txt')" + usage;
    QTest::newRow("a second file after --") << QStringList{"a.txt", "--", "-b.txt"} << 2 << QByteArray()
                                            << "glyphwise: only one FILE may be given (got 'a.txt' and '-b.txt')" + usage;
    QTest::newRow("--config without FILE") << QStringList{"--config"} << 2 << QByteArray()
                                           << "glyphwise: --config needs FILE" + usage;
    QTest::newRow("--config= without FILE") << QStringList{"--config=", "a.txt"} << 2 << QByteArray()
                                            << "glyphwise: --config needs FILE" + usage;
    QTest::newRow("a value for a flag that takes none") << QStringList{"--new-window=yes"} << 2 << QByteArray()
                                                        << "glyphwise: --new-window takes no value" + usage;
    QTest::newRow("a toolkit option without its value") << QStringList{"a.txt", "-platform"} << 2 << QByteArray()
                                                        << "glyphwise: -platform needs a value" + usage;
  }

  void the_command_line_is_answered_without_a_display() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A start would fail here, with status 1 and "Starting Glyphwise Tools...".
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run r = run_to_end(dir.path(), env, arguments);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, status);
    QVERIFY2(r.out.startsWith(out), r.out.constData());
    if (out.isEmpty()) QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith(err), r.err.constData());
    if (err.isEmpty()) QCOMPARE(r.err, QByteArray());
    QVERIFY(!QFile::exists(settings_in_home(dir.path())));
  }

  // The toolkit's own options are its: the window starts with them and
  // opens the one FILE, and after "--" a FILE may start with "-".
  void toolkit_options_and_a_file_after_dashes_start_the_window() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("-reverse"));
    write_bytes(file, "some notes\n");
    const QString named = dir.filePath(QStringLiteral("named.json"));
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()),
          {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=Fusion"),
           QStringLiteral("-qwindowgeometry"), QStringLiteral("900x650+10+20"), QStringLiteral("--reverse"),
           QStringLiteral("--config=") + named, QStringLiteral("--new-window"), QStringLiteral("--"),
           QStringLiteral("-reverse")});
    for (int i = 0; i < 300 && !read_bytes(named).contains("-reverse"); ++i) QTest::qWait(50);
    QVERIFY(read_bytes(named).contains(file.toUtf8()));
    QVERIFY(!QFile::exists(settings_in_home(dir.path())));
    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    const Run r = finish(p);
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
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
    const QString path = dir.filePath(QStringLiteral("config.json"));
    write_bytes(path, config);
    const Run r = run_to_end(dir.path(), offscreen(dir.path()));
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 1);
    QVERIFY2(r.out.startsWith(QByteArray(kStarting) + "Failed to start application: "), r.out.constData());
    QCOMPARE(r.out.count('\n'), 2);
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(read_bytes(path), config);
  }

  void a_settings_file_that_cannot_be_opened_fails_start_up() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("config.json")));
    const Run r = run_to_end(dir.path(), offscreen(dir.path()));
    QCOMPARE(r.exit_code, 1);
    QVERIFY2(r.out.startsWith(QByteArray(kStarting) + "Failed to start application: "), r.out.constData());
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
    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    const Run r = finish(p);
    QCOMPARE(r.exit_code, 0);
  }

  // Settings live in the desktop's settings folder; a config.json in the
  // working directory is still the one used while it exists, and --config
  // names another. Each start below opens a file, which stores it in the
  // recent files of the settings in use.
  void settings_are_kept_where_the_desktop_keeps_them() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    write_bytes(file, "some notes\n");
    const auto start_and_wait_for = [&](const QString& settings, const QStringList& arguments) {
      QProcess p;
      start(p, dir.path(), offscreen(dir.path()), arguments);
      for (int i = 0; i < 300 && !read_bytes(settings).contains("notes.txt"); ++i) QTest::qWait(50);
      ::kill(static_cast<pid_t>(p.processId()), SIGINT);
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
      ::kill(static_cast<pid_t>(p->processId()), SIGINT);
      QCOMPARE(finish(*p).exit_code, 0);
    }
    // The window that ended took its socket with it: the next start opens a
    // window again.
    QProcess again;
    start(again, dir.path(), offscreen(dir.path()));
    seen.clear();
    QVERIFY(wait_for_output(again, seen, kStarting));
    ::kill(static_cast<pid_t>(again.processId()), SIGINT);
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
        ::kill(static_cast<pid_t>(p.processId()), SIGINT);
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
    const QString path = dir.filePath(QStringLiteral("config.json"));
    if (!config.isNull()) write_bytes(path, config);
    QProcess p;
    start(p, dir.path(), offscreen(dir.path()));
    QByteArray seen;
    QVERIFY(wait_for_output(p, seen, kStarting));
    // Let the event loop run a while: the console shows nothing more.
    QTest::qWait(1500);
    seen += p.readAllStandardOutput();
    QCOMPARE(p.state(), QProcess::Running);
    QCOMPARE(seen, QByteArray(kStarting));

    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    Run r = finish(p);
    r.out.prepend(seen);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
    // No geometry was stored: the file is as it was, or still absent.
    if (config.isNull()) {
      QVERIFY(!QFile::exists(path));
      QVERIFY(!QFile::exists(settings_in_home(dir.path())));
    } else {
      QCOMPARE(read_bytes(path), config);
    }
  }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
