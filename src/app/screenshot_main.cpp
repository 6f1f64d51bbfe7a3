// glyphwise-screenshot THEME OUTPUT.png: starts the application's window on
// the X display in $DISPLAY (tools/screenshot runs it under Xvfb), fills it
// with a small example, lets the X server draw it and saves the screen.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/glyphwise_tools_app.hpp"
#include "app/main_window.hpp"
#include "app/text_box.hpp"

// The theme is checked before anything is created, so a wrong call exits with 2 and leaves no file
// behind; a start or save that fails gives 1.
int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "dark") != 0 && std::strcmp(argv[1], "light") != 0)) {
    std::fprintf(stderr, "usage: glyphwise-screenshot dark|light OUTPUT.png\n");
    return 2;
  }
  const std::string theme = argv[1];
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
  // Qt reads this variable when the application object is built, so it has to be set before `app`;
  // it also overrides whatever platform the caller's environment names.
  qputenv("QT_QPA_PLATFORM", "xcb");

  // Settings live in a folder that is deleted at the end of main. It is declared before `app`, and
  // so is destroyed after it.
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("config.json"));
  {
    // The block closes the file, and so flushes it, before the application is given its path.
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(("{\"theme\": \"" + theme + "\", \"window_size\": \"1200x800+0+0\"}").c_str());
  }

  int qt_argc = 1;
  gw::app::GlyphwiseToolsApp app(qt_argc, argv, config.toStdString());
  gw::app::MainWindow& w = *app.root;
  if (theme == "dark") {
    w.choose_operation("Sort Lines");
    w.option_check_box("natural_var")->setChecked(true);
    w.input_text->set_text("chapter 10: the river\nchapter 2: the bridge\nchapter 1: the road\n"
                           "chapter 21: the sea\nchapter 3: the forest");
  } else {
    w.show_category("sorting");
    w.choose_operation("Filter Lines (Pattern)");
    w.option_entry("pattern_entry")->setText(QStringLiteral("error"));
    w.input_text->set_text("09:12 info  service started\n09:13 error disk nearly full\n"
                           "09:15 info  backup done\n09:20 error timeout on /api/items\n"
                           "09:21 warn  retrying");
  }
  w.process_text();
  w.update_text_stats();

  // Stays 1 if the event loop ends before the picture is saved.
  int status = 1;
  QTimer::singleShot(2500, &w, [&] {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window id 0 means the whole screen, so the area is taken from the screen's top left corner,
    // where the +0+0 geometry above puts the window.
    const QPixmap shot = screen->grabWindow(0, 0, 0, w.frameGeometry().width(), w.frameGeometry().height());
    status = shot.save(output) ? 0 : 1;
    std::printf("%s: %dx%d\n", qPrintable(output), shot.width(), shot.height());
    QCoreApplication::exit(0);
  });
  gw::app::mark_started();
  app.run();
  return status;
}
