// The application object in this process: the stored appearance is in force
// before the window is built, and closing the window ends run() with status
// 0, silently, after storing the geometry.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "app/appearance.hpp"
#include "app/glyphwise_tools_app.hpp"
#include "app/main_window.hpp"
#include "app/toggle_switch.hpp"
#include "core/json.hpp"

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

}  // namespace

class ShutdownTest : public QObject {
  Q_OBJECT

 private slots:
  void closing_the_window_ends_run_silently() {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config.json"));
    {
      QFile f(config);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(R"({"theme": "light", "window_size": "1000x700+3+4"})");
    }
    int argc = 1;
    char name[] = "glyphwise";
    char* argv[] = {name, nullptr};
    gw::app::set_appearance_mode(gw::app::AppearanceMode::Dark);
    gw::app::GlyphwiseToolsApp app(argc, argv, config.toStdString());

    // The stored mode is in force before the window shows its first frame.
    QCOMPARE(gw::app::appearance_mode(), gw::app::AppearanceMode::Light);
    QVERIFY(!app.root->theme_switch->isChecked());
    QCOMPARE(app.root->size(), QSize(1000, 700));

    CapturedOutput output(dir.filePath(QStringLiteral("stdout")));
    QTimer::singleShot(300, app.root.get(), [&] {
      app.root->resize(1234, 765);
      app.root->close();
    });
    const int status = app.run();
    QCOMPARE(status, 0);
    QCOMPARE(output.finish(), QByteArray());
    const QByteArray stored = read_bytes(config);
    QVERIFY2(stored.contains("\"window_size\": \"1234x765+"), stored.constData());
  }
};

QTEST_APPLESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
