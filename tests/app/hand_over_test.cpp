// Files handed to the window by other starts, in this process: what the
// window takes from its socket, and what a flood of requests does to it.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "app/panels/status_bar.hpp"
#include "app/shell/glyphwise_tools_app.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/single_instance.hpp"
#include "app/widgets/text_box.hpp"
#include "scripted_dialogs.hpp"

namespace {

struct Arguments {
  int argc = 1;
  char name[10] = "glyphwise";
  char* argv[2] = {name, nullptr};
};

void write_bytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Sends `message` as a start would, and gives back what the window
// answered before it closed the connection.
QByteArray send_to(const QByteArray& socket_path, const QByteArray& message) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socket_path.constData(), static_cast<std::size_t>(socket_path.size()) + 1);
  QByteArray answer = "(no connection)";
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    answer.clear();
    for (qsizetype done = 0; done < message.size();) {
      const ssize_t n = ::send(fd, message.constData() + done, static_cast<std::size_t>(message.size() - done), MSG_NOSIGNAL);
      if (n <= 0) break;
      done += n;
    }
    char buffer[64];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, n);
  }
  ::close(fd);
  return answer;
}

// Counts the message boxes that come up.
class BoxCounter : public QObject {
 public:
  int shown = 0;
  std::promise<void> first;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr && ++shown == 1) first.set_value();
    return false;
  }
};

// The offscreen platform can't raise a window, and says so each time.
QtMessageHandler g_test_handler = nullptr;
void quiet_about_raising(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.startsWith(QLatin1String("This plugin does not support")) && g_test_handler != nullptr)
    g_test_handler(type, context, message);
}

}  // namespace

class HandOverTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { g_test_handler = qInstallMessageHandler(quiet_about_raising); }

  // A start hands over what the window opens; nothing else gets through,
  // and while the error box of a failed file is open, the files after it
  // are turned away in the status bar instead of stacking boxes.
  void a_flood_of_requests_leaves_one_error_box() {
    QTemporaryDir dir;
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    qputenv("DISPLAY", ":81");
    qunsetenv("WAYLAND_DISPLAY");
    const QByteArray root = dir.path().toUtf8();
    write_bytes(dir.filePath(QStringLiteral("hostname")), "secret-host\n");

    // Each request, and what the window answers while the error box is
    // open: nothing to what is not a request, and a file is not taken.
    struct Request {
      QByteArray message;
      QByteArray answer;
    };
    const QByteArray refused = "not opened: a dialog is open\n";
    const auto open = [](const QByteArray& path) { return "{\"open\": \"" + path + "\"}\n"; };
    const std::vector<Request> requests = {
        {open("notes.txt"), ""},
        {open(root + "/hostname\\u0000.txt"), ""},
        {open(root + "/\\ud800.txt"), ""},
        {"{\"open\": 12}\n", ""},
        {"[\"open\"]\n", ""},
        {"open please\n", ""},
        {QByteArray(70 * 1024, 'a'), ""},
        {open(root + "/missing.txt"), refused},
        {"{}\n", "ok\n"},
    };

    Arguments args;
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, dir.filePath(QStringLiteral("config.json")).toStdString());
    gw::app::Claim channel = gw::app::claim_channel(std::nullopt);
    QVERIFY2(channel.socket, channel.problem.c_str());
    app.listen_for_other_starts(std::move(channel.socket));
    const QByteArray socket_path = root + "/glyphwise/x11-:81";
    auto* status = app.root->findChild<gw::app::StatusBar*>(QStringLiteral("status_frame"));
    status->set_timer([](std::chrono::milliseconds, std::function<void()>) {});  // messages stay
    BoxCounter boxes;
    qApp->installEventFilter(&boxes);

    int boxes_while_flooded = -1;
    QString status_while_flooded;
    std::vector<QByteArray> answers;
    // The first missing file brings its error box up; the flood comes while
    // it is open, as it would from a script that runs many starts at once.
    std::thread flood([&] {
      answers.push_back(send_to(socket_path, requests[7].message));
      boxes.first.get_future().wait_for(std::chrono::seconds(60));
      for (std::size_t i = 0; i < 299; ++i) answers.push_back(send_to(socket_path, requests[i % requests.size()].message));
      QMetaObject::invokeMethod(app.root.get(), [&] {
        boxes_while_flooded = boxes.shown;
        status_while_flooded = status->message();
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) box->reject();
        app.root->close();
      });
    });
    const int exit_status = app.run();
    flood.join();
    qApp->removeEventFilter(&boxes);

    QCOMPARE(exit_status, 0);
    QCOMPARE(boxes_while_flooded, 1);
    QCOMPARE(boxes.shown, 1);
    QVERIFY2(status_while_flooded.endsWith(QStringLiteral("was not opened: a dialog is open")),
             qPrintable(status_while_flooded));
    QCOMPARE(answers.front(), QByteArray("ok\n"));
    for (std::size_t i = 0; i < 299; ++i) {
      const Request& sent = requests[i % requests.size()];
      QVERIFY2(answers[i + 1] == sent.answer, sent.message.left(80).constData());
    }
    // Neither part of a path with a NUL nor anything else was opened.
    const std::string input = app.root->findChild<gw::app::TextBox*>(QStringLiteral("input_text"))->text();
    QVERIFY(input.find("secret-host") == std::string::npos);
    QFile config(dir.filePath(QStringLiteral("config.json")));
    QVERIFY(!config.open(QIODevice::ReadOnly) || !config.readAll().contains("hostname"));
  }

  // A file another start hands over replaces unsaved edits only after the
  // question, and Undo brings the edits back with no file: a later Save
  // can't write them into the file that was handed over.
  void a_file_handed_over_is_undone_with_its_file_state() {
    QTemporaryDir dir;
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    qputenv("DISPLAY", ":82");
    qunsetenv("WAYLAND_DISPLAY");
    const QString handed = dir.filePath(QStringLiteral("b.txt"));
    write_bytes(handed, "on disk");

    Arguments args;
    auto scripted = std::make_unique<gw::app::test::ScriptedDialogs>();
    gw::app::test::ScriptedDialogs& dialogs = *scripted;
    dialogs.choices = {0};  // replace the edits
    gw::app::GlyphwiseToolsApp app(args.argc, args.argv, dir.filePath(QStringLiteral("config.json")).toStdString(),
                                   std::move(scripted));
    gw::app::Claim channel = gw::app::claim_channel(std::nullopt);
    QVERIFY2(channel.socket, channel.problem.c_str());
    app.listen_for_other_starts(std::move(channel.socket));
    gw::app::MainWindow& w = *app.root;
    w.show();
    auto* input = w.findChild<gw::app::TextBox*>(QStringLiteral("input_text"));
    QTest::keyClicks(input, QStringLiteral("draft text"));
    QVERIFY(w.workspace().files().modified());

    const QByteArray socket_path = dir.path().toUtf8() + "/glyphwise/x11-:82";
    std::future<QByteArray> answer = std::async(std::launch::async, [&] {
      return send_to(socket_path, "{\"open\": \"" + handed.toUtf8() + "\"}\n");
    });
    QTRY_COMPARE_WITH_TIMEOUT(input->text(), std::string("on disk"), 30000);
    QCOMPARE(answer.get(), QByteArray("ok\n"));
    QCOMPARE(dialogs.kinds(), QStringList{QStringLiteral("ask")});
    QVERIFY(dialogs.asked[0].message.contains(QStringLiteral("b.txt")));
    QCOMPARE(w.workspace().files().current_file(), std::optional<QString>(handed));

    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), std::string("draft text"));
    QCOMPARE(w.workspace().files().current_file(), std::nullopt);
    QVERIFY(w.workspace().files().modified());
  }
};

QTEST_APPLESS_MAIN(HandOverTest)
#include "hand_over_test.moc"
