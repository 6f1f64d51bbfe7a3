// glyphwise-screenshot THEME OUTPUT.png [options]: starts the application's
// window on the X display in $DISPLAY (tools/screenshot runs it under Xvfb),
// fills it with an example, lets the X server draw it and saves the screen.
//
//   --size WxH        the window's size (default 1200x800)
//   --input FILE      open FILE into the input box instead of the example
//   --marks           an input with the characters drawn as marks (CR, tab,
//                     paragraph separator, controls) and a long line
//   --category KEY    show this category (before --operation)
//   --operation NAME  choose this operation
//   --focus NAME      give the keyboard focus to the widget of this name
//   --no-process      leave the output box empty
//   --recipe FILE     open the recipe FILE and show the recipe area
//   --palette QUERY   open the command palette with QUERY typed
//   --live            start with live preview on (the output follows the input)
//   --diff            show the changes in place of the output (with
//                     --recipe: a longer list, and the recipe hidden again)
//   --compare NAME    compare a draft in the input with its revision, read
//                     from a file called NAME (the output left empty)
//   --find NEEDLE     open the find and replace bar on the input box with
//                     NEEDLE typed, its matches marked
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/panels/compare_pane.hpp"
#include "app/panels/find_bar.hpp"
#include "app/panels/options_area.hpp"
#include "app/shell/command_palette.hpp"
#include "app/shell/glyphwise_tools_app.hpp"
#include "app/shell/main_window.hpp"
#include "app/widgets/text_box.hpp"
#include "app/workspace/file_actions.hpp"
#include "core/operations/operations.hpp"
#include <QListWidget>
#include <optional>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: glyphwise-screenshot dark|light OUTPUT.png [--size WxH] [--input FILE] [--marks]\n"
               "       [--category KEY] [--operation NAME] [--focus NAME] [--no-process] [--recipe FILE]\n"
               "       [--palette QUERY] [--live] [--diff] [--compare NAME] [--find NEEDLE] [--error]\n");
  return 2;
}

std::string marks_sample() {
  std::string s = "Windows line\r\nold Mac line\rtab\tseparated\tcolumns\n";
  s += "no-break\u00A0space, line\u2028separator, paragraph\u2029separator\n";
  s += "controls: \x01\x1B\x7F and a lone surrogate: \xED\xA0\x80\n";
  s += "emoji 😀👍🏽🇩🇪, Greek λόγος, Arabic مرحبا, CJK 漢字\n";
  for (int i = 0; i < 400; ++i) s += "long_line_without_spaces_";
  s += "\nthe end\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "dark") != 0 && std::strcmp(argv[1], "light") != 0)) return usage();
  const std::string theme = argv[1];
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
  std::string size = "1200x800", input, category, operation, focus;
  std::string recipe, palette, compare, needle;
  bool marks = false, process = true, live = false, diff = false, error = false;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--size") size = value();
    else if (arg == "--input") input = value();
    else if (arg == "--marks") marks = true;
    else if (arg == "--category") category = value();
    else if (arg == "--operation") operation = value();
    else if (arg == "--focus") focus = value();
    else if (arg == "--no-process") process = false;
    else if (arg == "--recipe") recipe = value();
    else if (arg == "--palette") palette = value();
    else if (arg == "--live") live = true;
    else if (arg == "--diff") diff = true;
    else if (arg == "--compare") compare = value();
    else if (arg == "--find") needle = value();
    else if (arg == "--error") error = true;
    else return usage();
  }
  qputenv("QT_QPA_PLATFORM", "xcb");

  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("config.json"));
  {
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(("{\"theme\": \"" + theme + "\", \"window_size\": \"" + size + "+0+0\", \"live_preview\": " +
             (live ? "true" : "false") + "}")
                .c_str());
  }

  int qt_argc = 1;
  gw::app::GlyphwiseToolsApp app(qt_argc, argv, config.toStdString());
  gw::app::MainWindow& w = *app.root;
  // A picture shows the status its scene ends with, however long drawing
  // it takes: the line does not go back to "Ready" meanwhile.
  w.set_status_timer([](std::chrono::milliseconds, std::function<void()>) {});
  auto* input_box = w.findChild<gw::app::TextBox*>(QStringLiteral("input_text"));
  if (!category.empty()) w.show_category(category);
  if (!operation.empty()) w.choose_operation(operation);
  if (!compare.empty()) {
    process = false;
    input_box->set_text("Meeting notes, 3 March\nAttendees: Ana, Bruno, Chen\n\n- Budget review moved to Friday\n"
                        "- New office opens in April\n- Chen presents the survey results\n- Printer on floor 2 fixed\n\n"
                        "Next meeting: 10 March\n");
    const QString revision = dir.filePath(QString::fromStdString(compare));
    QFile f(revision);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write("Meeting notes, 3 March\nAttendees: Ana, Bruno, Chen, Dana\n\n- Budget review moved to Thursday\n"
            "- New office opens in April\n- Dana joins the support team\n- Chen presents the survey results\n\n"
            "Next meeting: 17 March, room 4\n");
    f.close();
    w.findChild<gw::app::ComparePane*>()->compare_with_file(revision, gw::app::read_text(revision).text);
  } else if (!input.empty()) {
    w.workspace().files().open_path(QString::fromLocal8Bit(input.c_str()));
  } else if (marks) {
    input_box->set_text(marks_sample());
  } else if (error) {
    input_box->set_text("{\n  \"name\": \"Glyphwise\",\n  \"tags\": [\"text\", \"tools\"],\n  \"size\": 12,,\n"
                        "  \"theme\": \"dark\"\n}\n");
  } else if (!recipe.empty() && diff) {
    input_box->set_text("  banana 10\napple 2\n\n banana 10 \ncherry 1\napple 2\n  kiwi 4\nfig 12\n"
                        "date 7\n\nelderberry 3 \ngrape 5\n");
  } else if (!recipe.empty()) {
    input_box->set_text("  banana 10\napple 2\n\n banana 10 \ncherry 1\napple 2\n");
  } else if (category.empty() && operation.empty()) {
    if (theme == "dark") {
      w.choose_operation(gw::operations::sort_lines().name);
      gw::app::shown_option_as<QCheckBox>(w, "natural_var")->setChecked(true);
      input_box->set_text("chapter 10: the river\nchapter 2: the bridge\nchapter 1: the road\n"
                             "chapter 21: the sea\nchapter 3: the forest");
    } else {
      w.show_category("sorting");
      w.choose_operation(gw::operations::filter_lines_pattern().name);
      gw::app::shown_option_as<QLineEdit>(w, "pattern_entry")->setText(QStringLiteral("error"));
      input_box->set_text("09:12 info  service started\n09:13 error disk nearly full\n"
                             "09:15 info  backup done\n09:20 error timeout on /api/items\n"
                             "09:21 warn  retrying");
    }
  }
  w.wait_until_idle();
  if (!recipe.empty()) {
    w.open_recipe_file(QString::fromLocal8Bit(recipe.c_str()));
    w.wait_until_idle();
    w.findChild<QListWidget*>(QStringLiteral("recipe_list"))->setCurrentRow(0);
    w.workspace().processor().run_recipe(w.recipe(), gw::app::Processor::whole());
  } else if (process && input.empty()) {
    w.run_command(gw::app::CommandId::Process);
  }
  if (error) {
    // The refusal's status, clicked: the cursor goes to the bad character.
    w.wait_until_idle();
    if (auto* status = w.findChild<QLabel*>(QStringLiteral("status_label"))) {
      QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), status->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(status, &release);
    }
  }
  if (diff) {
    w.wait_until_idle();
    if (!recipe.empty()) w.run_command(gw::app::CommandId::Recipe);
    w.set_diff_shown(true);
    w.wait_until_idle();
  }

  int status = 1;
  QTimer::singleShot(2500, &w, [&] {
    if (!focus.empty()) {
      w.activateWindow();
      if (auto* target = w.findChild<QWidget*>(QString::fromStdString(focus))) target->setFocus(Qt::TabFocusReason);
    }
  });
  if (!needle.empty()) {
    QTimer::singleShot(2600, &w, [&] {
      w.activateWindow();
      input_box->setFocus(Qt::OtherFocusReason);
      input_box->set_cursor_position(0);
      auto* bar = w.findChild<gw::app::FindBar*>();
      bar->open_replace();
      auto* field = w.findChild<QLineEdit*>(QStringLiteral("find_field"));
      field->setText(QString::fromStdString(needle));
      emit field->textEdited(field->text());
      w.findChild<QLineEdit*>(QStringLiteral("replace_field"))->setText(QStringLiteral("ERROR"));
    });
  }
  if (!palette.empty()) {
    QTimer::singleShot(2600, &w, [&] {
      w.run_command(gw::app::CommandId::FindOperation);
      w.findChild<gw::app::CommandPalette*>()->field()->setText(QString::fromStdString(palette));
    });
  }
  QTimer::singleShot(3000, &w, [&] {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0, 0, 0, w.frameGeometry().width(), w.frameGeometry().height());
    status = shot.save(output) ? 0 : 1;
    std::printf("%s: %dx%d\n", qPrintable(output), shot.width(), shot.height());
    QCoreApplication::exit(0);
  });
  gw::app::mark_started();
  app.run();
  return status;
}
