// Start-up and shutdown of the built application, run as a subprocess in a
// fresh working directory: its console lines, exit status and config.json.
#include <QDBusConnection>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "stuck_file_system.hpp"

namespace {

// Exact output comparisons build on this line, so the line feed belongs to it. wait_for_output()
// also uses it as the sign that a start goes on to a window of its own.
constexpr char kStarting[] = "Starting Glyphwise Tools...\n";

// What one finished process left behind. The initial values describe a run that never ended
// properly; finish() overwrites all four.
struct Run {
  int exit_code = -1;
  QProcess::ExitStatus exit_status = QProcess::CrashExit;
  QByteArray out;
  QByteArray err;
};

// The settings folder of the started window, inside the test's folder: a
// test never touches the settings of the user running it.
QString settings_home(const QString& dir) { return dir + QStringLiteral("/xdg"); }
// Must agree with offscreen(), which hands settings_home() to the application as XDG_CONFIG_HOME.
QString settings_in_home(const QString& dir) { return settings_home(dir) + QStringLiteral("/glyphwise/config.json"); }

// Starts from the environment of the test runner and replaces three variables. Settings folder and
// runtime folder both lie in `dir`, so starts with the same `dir` find each other's window and
// settings, and starts with another `dir` do not.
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

// Waits up to 30 seconds for the process to end by itself before killing it. The output is only
// what has not been read yet: a caller that took some earlier, as wait_for_output() does, has to
// put it back in front.
Run finish(QProcess& p) {
  Run r;
  if (!p.waitForFinished(30000)) p.kill();
  r.exit_code = p.exitCode();
  r.exit_status = p.exitStatus();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

// For starts that are expected to end without help. No signal is sent, so a start that opened a
// window would sit here until finish() loses patience.
Run run_to_end(const QString& dir, const QProcessEnvironment& env, const QStringList& arguments = {}) {
  QProcess p;
  start(p, dir, env, arguments);
  return finish(p);
}

// The file is closed when `f` goes out of scope, so the bytes are written out before the caller
// starts a process that reads them.
void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A missing file gives an empty array instead of a failure, which lets the waiting loops below ask
// for a settings file before it exists.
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

// How long a test waits for what a started window does: long enough for a
// machine under any load, so that only a window that never does it fails.
constexpr int kPatienceMs = 30000;

// Waits, while the process runs, until `file` holds `text`.
bool wait_for_file(QProcess& p, const QString& file, const QByteArray& text) {
  const QDeadlineTimer deadline(kPatienceMs);
  while (!read_bytes(file).contains(text) && p.state() == QProcess::Running && !deadline.hasExpired())
    QTest::qWait(50);
  return read_bytes(file).contains(text);
}

// Waits until the process has written `text` to standard output.
bool wait_for_output(QProcess& p, QByteArray& seen, const QByteArray& text) {
  const QDeadlineTimer deadline(kPatienceMs);
  while (!seen.contains(text) && !deadline.hasExpired()) {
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
  // The portal's Read method answers with a variant inside a variant, hence the double wrapping.
  // The number stays a uint so that it travels as the unsigned D-Bus type. Other keys get an empty
  // variant.
  QDBusVariant Read(const QString& name_space, const QString& key) {
    if (name_space != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
    return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
  }

 private:
  uint scheme_;
};


// --- The channel between starts: other users, planted files, displays.

// Another local user: nobody. Acting as one needs root, as the CI has.
constexpr uid_t kOtherUser = 65534;
constexpr char kOtherUserNeedsRoot[] = "acting as another local user needs root (the CI runs the tests as root)";

sockaddr_un unix_address(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
  return address;
}

// A socket that someone listens on but never answers; the channel's own
// name for a display whose window this stands in for.
int listen_silently(const QByteArray& path) {
  const sockaddr_un address = unix_address(path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

// In a forked child: takes the identity of `user`, for good.
bool become(uid_t user) {
  const gid_t group = static_cast<gid_t>(user);
  return ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0 && ::setresuid(user, user, user) == 0;
}

// Sends `message` to the socket at `path` as another user would, from a
// process of its own; what came back before the socket was closed.
QByteArray send_as(uid_t user, const QByteArray& path, const QByteArray& message) {
  const sockaddr_un address = unix_address(path);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    // Only calls of the system from here on: this process has threads.
    ::close(report[0]);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (!become(user) || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(2);
    [[maybe_unused]] ssize_t n = ::send(fd, message.constData(), static_cast<std::size_t>(message.size()), MSG_NOSIGNAL);
    char buffer[256];
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) n = ::write(report[1], buffer, static_cast<std::size_t>(n));
    ::_exit(0);
  }
  ::close(report[1]);
  QByteArray answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(could not connect)";
  return answer;
}

struct Heard {
  int connections = -1;
  QByteArray bytes;
};

// What came to a silent socket: the connections waiting there, and what
// they sent. Only calls of the system, so that a forked child can use it.
void take_what_came(int listening, int& connections, char* bytes, std::size_t capacity, std::size_t& size) {
  ::fcntl(listening, F_SETFL, O_NONBLOCK);
  connections = 0;
  size = 0;
  for (int c; (c = ::accept(listening, nullptr, nullptr)) >= 0; ::close(c)) {
    ++connections;
    for (ssize_t n; size < capacity && (n = ::recv(c, bytes + size, capacity - size, MSG_DONTWAIT)) > 0;)
      size += static_cast<std::size_t>(n);
  }
}

// A socket at `path` that listens and never answers, of this user or, in a
// process of its own, of another user, who first makes `folder` there with
// `mode`. Afterwards it tells who connected and what they sent.
class SilentListener {
 public:
  explicit SilentListener(const QByteArray& path) : fd_(listen_silently(path)), listening_(fd_ >= 0) {}

  SilentListener(const QByteArray& path, uid_t user, const QByteArray& folder, mode_t mode) {
    int ready[2], control[2], report[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(control, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      // Only calls of the system from here on: this process has threads.
      ::close(ready[0]);
      ::close(control[1]);
      ::close(report[0]);
      if (!become(user)) ::_exit(2);
      if (!folder.isEmpty() && (::mkdir(folder.constData(), mode) != 0 || ::chmod(folder.constData(), mode) != 0))
        ::_exit(3);
      const int listening = listen_silently(path);
      if (listening < 0) ::_exit(4);
      [[maybe_unused]] ssize_t n = ::write(ready[1], "r", 1);
      char byte;
      while (::read(control[0], &byte, 1) > 0) {
      }
      int connections = 0;
      char bytes[4096];
      std::size_t size = 0;
      take_what_came(listening, connections, bytes, sizeof bytes, size);
      n = ::write(report[1], &connections, sizeof connections);
      n = ::write(report[1], bytes, size);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(control[0]);
    ::close(report[1]);
    control_ = control[1];
    report_ = report[0];
    char byte;
    listening_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }

  ~SilentListener() { heard(); }
  bool listening() const { return listening_; }

  // Ends the listening.
  Heard heard() {
    Heard h;
    if (child_ > 0) {
      ::close(control_);
      if (::read(report_, &h.connections, sizeof h.connections) != sizeof h.connections) h.connections = -1;
      char buffer[4096];
      for (ssize_t n; (n = ::read(report_, buffer, sizeof buffer)) > 0;) h.bytes.append(buffer, n);
      ::close(report_);
      ::waitpid(child_, nullptr, 0);
      child_ = -1;
    } else if (fd_ >= 0) {
      char bytes[4096];
      std::size_t size = 0;
      take_what_came(fd_, h.connections, bytes, sizeof bytes, size);
      h.bytes = QByteArray(bytes, static_cast<qsizetype>(size));
      ::close(fd_);
      fd_ = -1;
    }
    listening_ = false;
    return h;
  }

 private:
  int fd_ = -1;
  bool listening_ = false;
  pid_t child_ = -1;
  int control_ = -1;
  int report_ = -1;
};

// A stale socket: bound, then left behind by a process that ended.
bool leave_stale_socket(const QByteArray& path) {
  const int fd = listen_silently(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Starts of the window on display :73 whose channel lives in `tmp`, as a
// temporary folder everyone may write in.
QProcessEnvironment channel_environment(const QString& dir, const QString& tmp) {
  QProcessEnvironment env = offscreen(dir);
  env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("TMPDIR"), tmp);
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":73"));
  return env;
}

// A temporary folder like /tmp inside the test's folder, which other users
// can reach.
QString shared_tmp(const QTemporaryDir& dir) {
  const QString tmp = dir.filePath(QStringLiteral("tmp"));
  QDir().mkdir(tmp);
  ::chmod(QFile::encodeName(dir.path()).constData(), 0711);
  ::chmod(QFile::encodeName(tmp).constData(), 01777);
  return tmp;
}

QByteArray own_channel_folder(const QString& tmp) {
  return QFile::encodeName(tmp) + "/glyphwise-" + QByteArray::number(::geteuid());
}

enum class Plant {
  OthersFolder,
  OthersOpenFolder,
  OurOpenFolder,
  FolderLink,
  FolderFile,
  SocketFile,
  SocketLink,
  OthersSocket,
  OthersListener
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void without_a_display_start_up_fails() {
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    // offscreen() copied these from the runner. With either one left in place, a desktop session
    // could offer the process a display and the start would not fail.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Run r = run_to_end(dir.path(), env);
    QCOMPARE(r.exit_status, QProcess::NormalExit);
    QCOMPARE(r.exit_code, 1);
    QCOMPARE(r.out, QByteArray(kStarting) + "Failed to start application: could not connect to display\n");
    QVERIFY(!r.err.isEmpty());
    // A failed start leaves no settings behind, neither in the working directory nor in the
    // settings folder.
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
    wait_for_file(p, named, "-reverse");
    QVERIFY(read_bytes(named).contains(file.toUtf8()));
    QVERIFY(!QFile::exists(settings_in_home(dir.path())));
    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    const Run r = finish(p);
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
  }

  // The first five are valid JSON whose top level is not an object, and the last is an object with
  // an unusable value. Broken JSON such as "{" is a different case: it starts with defaults, as
  // the interrupt test shows.
  void unusable_settings_fail_start_up_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("number") << QByteArray("12");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("text") << QByteArray("\"dark\"");
    // The escape ends at the r, which is no hex digit. The byte E9 opens a three-byte sequence in
    // UTF-8, and r cannot continue one.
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
    // The console names both files, which a long status line may not fit.
    QVERIFY2(r.out.contains(QFile::encodeName(here) + " as it is") && r.out.contains(QFile::encodeName(settings)),
             r.out.constData());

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
    wait_for_file(p, config, "notes.txt");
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
      wait_for_file(p, settings, "notes.txt");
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
    wait_for_file(first, settings, "first.txt");
    QVERIFY(read_bytes(settings).contains("first.txt"));

    // Named relative to the second start's working directory.
    const Run second = run_to_end(dir.path(), offscreen(dir.path()), {QStringLiteral("second.txt")});
    QCOMPARE(second.exit_code, 0);
    QCOMPARE(second.out, "Glyphwise Tools is open already: its window opens " + second_file.toUtf8() + "\n");
    wait_for_file(first, settings, "second.txt");
    QVERIFY(read_bytes(settings).contains(second_file.toUtf8()));
    QCOMPARE(first.state(), QProcess::Running);

    // A file the window could not open is not handed over: the start says
    // why and fails, and claims nothing.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const struct {
      const char* name;
      QByteArray why;
    } unopenable[] = {
        {"missing.txt", " can't be read: No such file or directory"},
        {"folder", " is a folder, not a file"},
    };
    for (const auto& u : unopenable) {
      const Run failed = run_to_end(dir.path(), offscreen(dir.path()), {QString::fromLatin1(u.name)});
      QCOMPARE(failed.exit_code, 1);
      QCOMPARE(failed.out, QByteArray());
      QCOMPARE(failed.err, "Glyphwise Tools is open already: " + dir.filePath(QString::fromLatin1(u.name)).toUtf8() + u.why + "\n");
    }
    QCOMPARE(first.state(), QProcess::Running);

    // The separate window opens its file itself, and is still there once
    // it has.
    const QString third_file = dir.filePath(QStringLiteral("third.txt"));
    write_bytes(third_file, "three\n");
    QProcess separate;
    start(separate, dir.path(), offscreen(dir.path()), {QStringLiteral("--new-window"), third_file});
    wait_for_file(separate, settings, "third.txt");
    QVERIFY(read_bytes(settings).contains(third_file.toUtf8()));
    QCOMPARE(separate.state(), QProcess::Running);

    for (QProcess* p : {&first, &separate}) {
      interrupt(*p);
      const Run r = finish(*p);
      QCOMPARE(r.exit_code, 0);
      QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
    }
    // The window that ended took its socket with it: the next start opens a
    // window again.
    QProcess again;
    start(again, dir.path(), offscreen(dir.path()));
    QByteArray seen;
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
        wait_for_file(p, settings, "notes.txt");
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

  // The last row is no valid JSON at all and still starts, unlike the readable but unusable files
  // above.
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
    // Another start is answered from the event loop: by then the loop has
    // run, and the console shows nothing more.
    const Run other = run_to_end(dir.path(), offscreen(dir.path()));
    QCOMPARE(other.out, QByteArray("Glyphwise Tools is open already: its window comes to the front\n"));
    while (p.waitForReadyRead(0)) seen += p.readAllStandardOutput();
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

  // The channel lives in a folder of the user's own with mode 0700: in the
  // runtime folder when that is the user's own with mode 0700, else in the
  // temporary folder. A socket left behind by a window that crashed is taken
  // over; the window that ends takes its socket with it.
  void the_channel_lives_in_a_private_folder_data() {
    QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR: none, "rt" in the test's folder, or "relative"
    QTest::addColumn<int>("runtime_mode");
    QTest::addColumn<bool>("runtime_of_another_user");
    QTest::addColumn<bool>("stale_socket");
    QTest::addColumn<bool>("in_runtime");
    QTest::newRow("runtime folder") << "rt" << 0700 << false << false << true;
    QTest::newRow("runtime folder, a stale socket") << "rt" << 0700 << false << true << true;
    QTest::newRow("no runtime folder") << "" << 0 << false << false << false;
    QTest::newRow("no runtime folder, a stale socket") << "" << 0 << false << true << false;
    QTest::newRow("runtime folder open to others") << "rt" << 0755 << false << false << false;
    QTest::newRow("relative runtime folder") << "relative" << 0700 << false << false << false;
    QTest::newRow("another user's runtime folder") << "rt" << 0700 << true << false << false;
  }

  void the_channel_lives_in_a_private_folder() {
    QFETCH(QString, runtime);
    QFETCH(int, runtime_mode);
    QFETCH(bool, runtime_of_another_user);
    QFETCH(bool, stale_socket);
    QFETCH(bool, in_runtime);
    if (runtime_of_another_user && ::geteuid() != 0) QSKIP(kOtherUserNeedsRoot);
    QTemporaryDir dir;
    const QString tmp = shared_tmp(dir);
    QProcessEnvironment env = channel_environment(dir.path(), tmp);
    const QString rt = dir.filePath(QStringLiteral("rt"));
    if (!runtime.isEmpty()) {
      QVERIFY(QDir().mkdir(rt));
      QCOMPARE(::chmod(QFile::encodeName(rt).constData(), static_cast<mode_t>(runtime_mode)), 0);
      if (runtime_of_another_user) QCOMPARE(::chown(QFile::encodeName(rt).constData(), kOtherUser, kOtherUser), 0);
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime == QLatin1String("relative") ? QStringLiteral("rt") : rt);
    }
    const QByteArray folder = in_runtime ? QFile::encodeName(rt) + "/glyphwise" : own_channel_folder(tmp);
    const QByteArray socket = folder + "/x11-:73";
    if (stale_socket) {
      QCOMPARE(::mkdir(folder.constData(), 0700), 0);
      QVERIFY(leave_stale_socket(socket));
    }

    QProcess window;
    start(window, dir.path(), env);
    QByteArray seen;
    QVERIFY(wait_for_output(window, seen, kStarting));
    struct stat st {};
    QCOMPARE(::lstat(folder.constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_mode & 07777, 0700u);
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(::lstat(socket.constData(), &st), 0);
    QVERIFY(S_ISSOCK(st.st_mode));
    QCOMPARE(st.st_uid, ::geteuid());

    const Run second = run_to_end(dir.path(), env);
    QCOMPARE(second.out, QByteArray("Glyphwise Tools is open already: its window comes to the front\n"));
    QCOMPARE(second.exit_code, 0);

    interrupt(window);
    Run first = finish(window);
    first.out.prepend(seen);
    QCOMPARE(first.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
    QCOMPARE(first.exit_code, 0);
    QVERIFY(::lstat(socket.constData(), &st) != 0);
  }

  // What the channel finds where its folder or its socket should be, when
  // that is not this user's own private folder and socket: the start opens
  // a window of its own, says why, sends nothing to anyone, and leaves what
  // it found as it was. The listeners never answer: a start that sent them
  // a path would wait for an answer and say so instead.
  void a_place_not_of_our_own_is_left_alone_data() {
    QTest::addColumn<int>("plant");
    QTest::addColumn<QString>("problem");  // %1 the folder, %2 the socket
    QTest::addColumn<int>("connections");  // to the listener: only to ask who it is
    QTest::newRow("another user's folder") << int(Plant::OthersFolder)
                                           << "%1 belongs to user 65534, not to this one" << 0;
    QTest::newRow("another user's folder open to all") << int(Plant::OthersOpenFolder)
                                                       << "%1 belongs to user 65534, not to this one" << 0;
    QTest::newRow("our folder open to others") << int(Plant::OurOpenFolder) << "%1 has mode 0755, not 0700" << 0;
    QTest::newRow("folder is a symbolic link") << int(Plant::FolderLink)
                                               << "%1 is a symbolic link; it is left as it is" << 0;
    QTest::newRow("folder is a file") << int(Plant::FolderFile) << "%1 is not a folder; it is left as it is" << 0;
    QTest::newRow("socket is a file") << int(Plant::SocketFile) << "%2 is not a socket; it is left as it is" << 0;
    QTest::newRow("socket is a symbolic link") << int(Plant::SocketLink)
                                               << "%2 is a symbolic link; it is left as it is" << 0;
    QTest::newRow("another user's socket") << int(Plant::OthersSocket)
                                           << "%2 belongs to user 65534; it is left as it is" << 0;
    QTest::newRow("another user listens on our socket") << int(Plant::OthersListener)
                                                        << "the window listening at %2 belongs to user 65534" << 1;
  }

  void a_place_not_of_our_own_is_left_alone() {
    QFETCH(int, plant);
    QFETCH(QString, problem);
    QFETCH(int, connections);
    const auto planted = static_cast<Plant>(plant);
    const bool other_user = planted == Plant::OthersFolder || planted == Plant::OthersOpenFolder ||
                            planted == Plant::OthersSocket || planted == Plant::OthersListener;
    if (other_user && ::geteuid() != 0) QSKIP(kOtherUserNeedsRoot);
    QTemporaryDir dir;
    const QString tmp = shared_tmp(dir);
    const QByteArray folder = own_channel_folder(tmp);
    const QByteArray socket = folder + "/x11-:73";
    // A private folder elsewhere, for a socket of our own to point at.
    const QByteArray elsewhere = QFile::encodeName(dir.filePath(QStringLiteral("elsewhere")));
    QCOMPARE(::mkdir(elsewhere.constData(), 0700), 0);
    // Another user's own folder, inside the shared one.
    const QByteArray theirs = QFile::encodeName(tmp) + "/theirs";

    std::unique_ptr<SilentListener> listener;
    switch (planted) {
      case Plant::OthersFolder:
      case Plant::OthersOpenFolder:
        listener = std::make_unique<SilentListener>(socket, kOtherUser, folder,
                                                    planted == Plant::OthersFolder ? 0700 : 0777);
        break;
      case Plant::OurOpenFolder:
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QCOMPARE(::chmod(folder.constData(), 0755), 0);
        listener = std::make_unique<SilentListener>(socket);
        break;
      case Plant::FolderLink:
        listener = std::make_unique<SilentListener>(elsewhere + "/x11-:73");
        QCOMPARE(::symlink(elsewhere.constData(), folder.constData()), 0);
        break;
      case Plant::FolderFile:
        write_bytes(QFile::decodeName(folder), "planted");
        break;
      case Plant::SocketFile:
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        write_bytes(QFile::decodeName(socket), "planted");
        break;
      case Plant::SocketLink:
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        listener = std::make_unique<SilentListener>(elsewhere + "/live");
        QCOMPARE(::symlink((elsewhere + "/live").constData(), socket.constData()), 0);
        break;
      case Plant::OthersSocket:
      case Plant::OthersListener:
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        listener = std::make_unique<SilentListener>(theirs + "/x11-:73", kOtherUser, theirs, 0700);
        QVERIFY(listener->listening());
        // Moved into our folder, where the other user could not have made it
        // (root can); made ours in name for the second case.
        QCOMPARE(::rename((theirs + "/x11-:73").constData(), socket.constData()), 0);
        if (planted == Plant::OthersListener) QCOMPARE(::lchown(socket.constData(), ::geteuid(), ::getegid()), 0);
        break;
    }
    if (listener) QVERIFY(listener->listening());
    const bool folder_planted = planted == Plant::OthersFolder || planted == Plant::OthersOpenFolder ||
                                planted == Plant::OurOpenFolder || planted == Plant::FolderLink ||
                                planted == Plant::FolderFile;
    const QByteArray planted_path = folder_planted ? folder : socket;
    struct stat before {};
    QCOMPARE(::lstat(planted_path.constData(), &before), 0);

    const QString secret = dir.filePath(QStringLiteral("tax-return.txt"));
    write_bytes(secret, "income\n");
    QProcess p;
    start(p, dir.path(), channel_environment(dir.path(), tmp), {secret});
    const QByteArray line = "Glyphwise Tools opens a window of its own: " +
                            QString(problem)
                                .replace(QLatin1String("%1"), QFile::decodeName(folder))
                                .replace(QLatin1String("%2"), QFile::decodeName(socket))
                                .toUtf8() + "\n";
    QByteArray seen;
    QVERIFY2(wait_for_output(p, seen, QByteArray(kStarting) + line), seen.constData());
    // It is a window of its own: it opens the file itself.
    const QString settings = settings_in_home(dir.path());
    wait_for_file(p, settings, "tax-return.txt");
    QVERIFY(read_bytes(settings).contains(secret.toUtf8()));
    interrupt(p);
    QCOMPARE(finish(p).exit_code, 0);

    if (listener) {
      const Heard heard = listener->heard();
      QCOMPARE(heard.connections, connections);
      QCOMPARE(heard.bytes, QByteArray());
    }
    struct stat after {};
    QCOMPARE(::lstat(planted_path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    if (S_ISREG(after.st_mode)) QCOMPARE(read_bytes(QFile::decodeName(planted_path)), QByteArray("planted"));
  }

  // One channel per desktop session: Wayland's display names it when there
  // is one, else X11's, whatever the screen.
  void a_start_on_another_display_opens_a_window_there_data() {
    QTest::addColumn<QString>("window_wayland");
    QTest::addColumn<QString>("window_x11");
    QTest::addColumn<QString>("start_wayland");
    QTest::addColumn<QString>("start_x11");
    QTest::addColumn<bool>("handed_over");
    QTest::newRow("same X11 display") << "" << ":71" << "" << ":71" << true;
    QTest::newRow("same X11 display, another screen") << "" << ":71" << "" << ":71.1" << true;
    QTest::newRow("another X11 display") << "" << ":71" << "" << ":72" << false;
    QTest::newRow("same Wayland session") << "wayland-71" << ":71" << "wayland-71" << ":71" << true;
    QTest::newRow("another Wayland session") << "wayland-71" << ":71" << "wayland-72" << ":71" << false;
  }

  void a_start_on_another_display_opens_a_window_there() {
    QFETCH(QString, window_wayland);
    QFETCH(QString, window_x11);
    QFETCH(QString, start_wayland);
    QFETCH(QString, start_x11);
    QFETCH(bool, handed_over);
    QTemporaryDir dir;
    const auto on_display = [&](const QString& wayland, const QString& x11) {
      QProcessEnvironment env = offscreen(dir.path());
      env.remove(QStringLiteral("WAYLAND_DISPLAY"));
      if (!wayland.isEmpty()) env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
      env.insert(QStringLiteral("DISPLAY"), x11);
      return env;
    };
    QProcess window;
    start(window, dir.path(), on_display(window_wayland, window_x11));
    QByteArray seen;
    QVERIFY(wait_for_output(window, seen, kStarting));

    QProcess second;
    start(second, dir.path(), on_display(start_wayland, start_x11));
    if (handed_over) {
      const Run r = finish(second);
      QCOMPARE(r.out, QByteArray("Glyphwise Tools is open already: its window comes to the front\n"));
      QCOMPARE(r.exit_code, 0);
    } else {
      QByteArray second_seen;
      QVERIFY(wait_for_output(second, second_seen, kStarting));
      interrupt(second);
      Run r = finish(second);
      r.out.prepend(second_seen);
      QCOMPARE(r.out, QByteArray(kStarting) + "\nApplication interrupted by user\n");
    }
    interrupt(window);
    QCOMPARE(finish(window).exit_code, 0);
  }

  // Idle connections neither keep a start out nor use the window's
  // descriptors up: the window holds a few, each for a moment, and takes a
  // new one in the place of the oldest, also when it has no descriptor left
  // (its limit lowered to a few more than it uses).
  void idle_connections_do_not_close_the_channel_data() {
    QTest::addColumn<bool>("at_descriptor_limit");
    QTest::newRow("many connections") << false;
    QTest::newRow("at the descriptor limit") << true;
  }

  void idle_connections_do_not_close_the_channel() {
    QFETCH(bool, at_descriptor_limit);
    constexpr int kIdle = 1100;
    rlimit own{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_cur < kIdle + 100) {
      if (own.rlim_max < kIdle + 100) QSKIP("the descriptor limit is too low for this test");
      own.rlim_cur = kIdle + 100;
      QCOMPARE(::setrlimit(RLIMIT_NOFILE, &own), 0);
    }
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":74"));
    const QString first_file = dir.filePath(QStringLiteral("first.txt")), second_file = dir.filePath(QStringLiteral("second.txt"));
    write_bytes(first_file, "one\n");
    write_bytes(second_file, "two\n");
    const QString settings = settings_in_home(dir.path());
    QProcess window;
    start(window, dir.path(), env, {first_file});
    wait_for_file(window, settings, "first.txt");
    QVERIFY(read_bytes(settings).contains("first.txt"));
    const pid_t pid = static_cast<pid_t>(window.processId());
    if (at_descriptor_limit) {
      const qsizetype open = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
      QVERIFY(open > 0);
      rlimit limit{};
      QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, nullptr, &limit), 0);
      limit.rlim_cur = static_cast<rlim_t>(open) + 4;
      QCOMPARE(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
    }

    const QByteArray socket = QFile::encodeName(dir.path()) + "/glyphwise/x11-:74";
    const sockaddr_un address = unix_address(socket);
    std::vector<int> idle;
    const auto close_idle = qScopeGuard([&] {
      for (int fd : idle) ::close(fd);
    });
    for (int i = 0; i < kIdle; ++i) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      QVERIFY(fd >= 0);
      idle.push_back(fd);
      QVERIFY2(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, std::strerror(errno));
    }
    // A start gets through all the same.
    const Run forward = run_to_end(dir.path(), env);
    QCOMPARE(forward.out, QByteArray("Glyphwise Tools is open already: its window comes to the front\n"));
    QCOMPARE(window.state(), QProcess::Running);

    // Every idle connection is closed by the window, none is kept.
    std::vector<pollfd> waiting;
    for (int fd : idle) waiting.push_back({fd, POLLIN, 0});
    for (int round = 0; round < 600 && !waiting.empty(); ++round) {
      ::poll(waiting.data(), waiting.size(), 100);
      std::erase_if(waiting, [](const pollfd& w) {
        char byte;
        return (w.revents & (POLLIN | POLLHUP)) != 0 && ::recv(w.fd, &byte, 1, MSG_DONTWAIT) == 0;
      });
    }
    QCOMPARE(waiting.size(), std::size_t{0});

    const Run second = run_to_end(dir.path(), env, {second_file});
    QCOMPARE(second.out, "Glyphwise Tools is open already: its window opens " + second_file.toUtf8() + "\n");
    wait_for_file(window, settings, "second.txt");
    QVERIFY(read_bytes(settings).contains(second_file.toUtf8()));
    interrupt(window);
    QCOMPARE(finish(window).exit_code, 0);
  }

  // The window takes nothing from another user, even one who can reach its
  // socket (here through a folder opened to all).
  void the_window_turns_another_user_away() {
    if (::geteuid() != 0) QSKIP(kOtherUserNeedsRoot);
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":75"));
    QProcess window;
    start(window, dir.path(), env);
    QByteArray seen;
    QVERIFY(wait_for_output(window, seen, kStarting));
    const QByteArray folder = QFile::encodeName(dir.path()) + "/glyphwise", socket = folder + "/x11-:75";
    for (const QByteArray& path : {QFile::encodeName(dir.path()), folder}) QCOMPARE(::chmod(path.constData(), 0711), 0);
    QCOMPARE(::chmod(socket.constData(), 0666), 0);
    const QString planted = dir.filePath(QStringLiteral("planted.txt")), own = dir.filePath(QStringLiteral("own.txt"));
    write_bytes(planted, "theirs\n");
    write_bytes(own, "mine\n");

    QCOMPARE(send_as(kOtherUser, socket, "{\"open\": \"" + planted.toUtf8() + "\"}\n"), QByteArray());
    for (const QByteArray& path : {QFile::encodeName(dir.path()), folder}) QCOMPARE(::chmod(path.constData(), 0700), 0);
    // The window's user is still heard, and was heard alone.
    const Run r = run_to_end(dir.path(), env, {own});
    QCOMPARE(r.out, "Glyphwise Tools is open already: its window opens " + own.toUtf8() + "\n");
    const QString settings = settings_in_home(dir.path());
    wait_for_file(window, settings, "own.txt");
    QVERIFY(read_bytes(settings).contains(own.toUtf8()));
    QVERIFY(!read_bytes(settings).contains("planted.txt"));
    interrupt(window);
    QCOMPARE(finish(window).exit_code, 0);
  }

  // Starts at once, as a file manager makes them for several files, over a
  // socket a crashed window left behind: one of them opens the window, the
  // others hand their files to it.
  void starts_at_once_open_one_window() {
    QTemporaryDir dir;
    QProcessEnvironment env = offscreen(dir.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":76"));
    const QByteArray folder = QFile::encodeName(dir.path()) + "/glyphwise";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QVERIFY(leave_stale_socket(folder + "/x11-:76"));
    constexpr int kStarts = 8;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < kStarts; ++i) {
      const QString file = dir.filePath(QStringLiteral("file%1.txt").arg(i));
      write_bytes(file, "text\n");
      starts.push_back(std::make_unique<QProcess>());
      start(*starts.back(), dir.path(), env, {file});
    }
    // Every start has told what it did before any window ends: a line on
    // its output, or its end (a start the window turned away while it was
    // opening a file).
    std::vector<QByteArray> first_lines(kStarts);
    for (int i = 0; i < kStarts; ++i) {
      QProcess& p = *starts[i];
      const QDeadlineTimer deadline(kPatienceMs);
      while (!first_lines[i].contains('\n') && p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        p.waitForReadyRead(100);
        first_lines[i] += p.readAllStandardOutput();
      }
      first_lines[i] += p.readAllStandardOutput();
    }
    int windows = 0, handed_over = 0, turned_away = 0;
    for (int i = 0; i < kStarts; ++i) {
      QProcess& p = *starts[i];
      if (first_lines[i].startsWith("Glyphwise Tools is open already: its window opens ")) {
        ++handed_over;
        QCOMPARE(finish(p).exit_code, 0);
      } else if (first_lines[i].isEmpty()) {
        ++turned_away;
        const Run r = finish(p);
        QCOMPARE(r.exit_code, 1);
        QVERIFY2(r.err.endsWith(" was not opened: other work is running\n"), r.err.constData());
      } else {
        ++windows;
        QCOMPARE(first_lines[i], QByteArray(kStarting));
        interrupt(p);
        QCOMPARE(finish(p).exit_code, 0);
      }
    }
    QCOMPARE(windows, 1);
    QCOMPARE(handed_over + turned_away, kStarts - 1);
  }
};

// This process shows no window itself, but QProcess, qWait and D-Bus need the core application and
// its event loop.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
