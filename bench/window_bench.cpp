// Drives the real window (offscreen) through the actions a user takes on a
// big text and measures, for each: the longest stall of the window's event
// loop (the largest gap between ticks of a 10 ms timer), the time the
// window's thread was busy, the time until the result was on screen, and
// the peak resident memory.
//
// usage: window_bench INPUT_FILE [ACTION...]
//   actions: open paste type process:NAME cancel live memory find:KIND diff:FILE (default: all but diff)
//   NAME: sort, upper, base64, regex
//   KIND: plain (a word, with case), fold (a word without case, which
//   folds the whole text), pattern (key=value pairs): the needle is typed
//   into the find bar, and the figures run until every match is found; a
//   second line gives the time until the first match was shown.
//   diff:FILE puts FILE in the output box and shows the diff view: the
//   figures run from the toggle until the view is drawn, and a second line
//   gives the texts' size and the peak as a multiple of it.
// One line of tab-separated figures per action on standard output:
//   action  stall_ms  busy_ms  result_ms  peak_mb
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>

#include "app/panels/diff_view.hpp"
#include "app/panels/find_bar.hpp"
#include "app/panels/options_area.hpp"
#include "app/shell/appearance.hpp"
#include "app/shell/command_palette.hpp"
#include "app/shell/commands.hpp"
#include "app/shell/dialogs.hpp"
#include "app/shell/main_window.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/workspace/file_actions.hpp"
#include "app/workspace/live_preview.hpp"
#include "app/workspace/workspace.hpp"
#include "core/text/text_store.hpp"

using gw::app::MainWindow;

namespace {

class FileDialogs final : public gw::app::Dialogs {
 public:
  QString path;
  std::optional<QString> open_filename(QWidget*, const QString&, const std::vector<gw::app::FileFilter>&) override {
    return path;
  }
  std::optional<QString> save_filename(QWidget*, const QString&, const std::vector<gw::app::FileFilter>&,
                                       const QString&) override {
    return std::nullopt;
  }
  void show_error(QWidget*, const QString&, const QString& message) override {
    std::fprintf(stderr, "error box: %s\n", qPrintable(message));
  }
  // Clearing or replacing a big text asks first: the benchmark says yes,
  // which is the first answer offered.
  Answer ask_yes_no_cancel(QWidget*, const QString&, const QString&) override { return Answer::Yes; }
  std::optional<int> ask(QWidget*, const QString&, const QString&, const QStringList&, int) override { return 0; }
};

long status_kib(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

// Starts a new peak for VmHWM.
void reset_peak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

struct Figures {
  double stall_ms = 0;
  double busy_ms = 0;
  double result_ms = 0;
  double peak_mb = 0;
};

// The processor time of the calling thread.
qint64 thread_cpu_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Measures the event loop while an action runs: ticks of a 10 ms timer and
// the processor time of the window's thread.
class Probe {
 public:
  Probe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      max_gap_ = std::max(max_gap_, now - last_tick_);
      last_tick_ = now;
    });
  }

  // Runs start() from the event loop, then the loop until done() holds;
  // finish() (on screen: a repaint) counts into the result time.
  Figures run(const std::function<void()>& start, const std::function<bool()>& done,
              const std::function<void()>& finish = [] {}) {
    reset_peak();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(2);
    Figures f;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!done()) return;
      finish();
      f.result_ms = clock_.nsecsElapsed() / 1e6;
      loop.quit();
    });
    clock_.start();
    last_tick_ = 0;
    max_gap_ = 0;
    const qint64 cpu_start = thread_cpu_ns();
    timer_.start();
    QTimer::singleShot(0, [&] {
      start();
      poll.start();
    });
    loop.exec();
    timer_.stop();
    const qint64 total = clock_.nsecsElapsed();
    max_gap_ = std::max(max_gap_, total - last_tick_);
    f.stall_ms = max_gap_ / 1e6;
    f.busy_ms = (thread_cpu_ns() - cpu_start) / 1e6;
    f.peak_mb = status_kib("VmHWM") / 1024.0;
    return f;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_tick_ = 0, max_gap_ = 0;
};

void print(const std::string& action, const Figures& f) {
  std::printf("%s\t%.1f\t%.1f\t%.1f\t%.0f\n", action.c_str(), f.stall_ms, f.busy_ms, f.result_ms, f.peak_mb);
  std::fflush(stdout);
}

void repaint(MainWindow& w) { w.repaint(); }

struct ProcessCase {
  const char* name;
  const char* category;
  const char* operation;
  std::function<void(MainWindow&)> options;
};

const std::vector<ProcessCase>& process_cases() {
  static const std::vector<ProcessCase> cases = {
      {"sort", "basic", "Sort Lines", [](MainWindow&) {}},
      {"upper", "format", "Uppercase", [](MainWindow&) {}},
      {"base64", "encoding", "Base64 Encode", [](MainWindow&) {}},
      {"regex", "basic", "Search & Replace",
       [](MainWindow& w) {
         gw::app::shown_option_as<QLineEdit>(w, "search_entry")->setText(QStringLiteral("(\\w+)=(\\w+)"));
         gw::app::shown_option_as<QLineEdit>(w, "replace_entry")->setText(QStringLiteral("\\2=\\1"));
         gw::app::shown_option_as<QCheckBox>(w, "regex_var")->setChecked(true);
       }},
  };
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench INPUT_FILE [open|paste|type|process:NAME|cancel|live|memory|diff:FILE]...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  gw::app::set_appearance_mode(gw::app::AppearanceMode::Dark);
  const QString input = QString::fromLocal8Bit(argv[1]);
  std::vector<std::string> actions;
  for (int i = 2; i < argc; ++i) actions.emplace_back(argv[i]);
  if (actions.empty())
    actions = {"open", "type", "paste", "process:sort", "process:upper", "process:base64", "process:regex",
               "cancel", "live", "find:plain", "find:fold", "find:pattern", "memory"};

  QTemporaryDir dir;
  FileDialogs dialogs;
  dialogs.path = input;
  MainWindow w(dialogs, dir.filePath(QStringLiteral("config.json")).toStdString());
  auto* input_box = w.findChild<gw::app::TextBox*>(QStringLiteral("input_text"));
  auto* output_box = w.findChild<gw::app::TextBox*>(QStringLiteral("output_text"));
  auto* stats_label = w.findChild<QLabel*>(QStringLiteral("stats_label"));
  auto* process_button = w.findChild<QPushButton*>(QStringLiteral("process_btn"));
  w.resize(1200, 800);
  w.show();
  QTest::qWait(200);
  const double empty_mb = status_kib("VmRSS") / 1024.0;
  std::fprintf(stderr, "empty window: %.0f MB resident\n", empty_mb);

  Probe probe;
  const auto open = [&] {
    return probe.run([&] { w.workspace().files().open_file(); }, [&] { return !w.is_busy(); }, [&] { repaint(w); });
  };
  for (const std::string& action : actions) {
    if (action == "open") {
      w.workspace().files().clear();
      print("open", open());
    } else if (action == "type") {
      if (input_box->is_empty()) open();
      input_box->setFocus();
      input_box->set_cursor_position(input_box->store().size());
      // Each key on its own, as a person types: the worst and the median
      // time the window's thread spends on one key, with its repaint.
      std::vector<double> keys;
      for (int i = 0; i < 21; ++i) {
        const qint64 start = thread_cpu_ns();
        QTest::keyClick(input_box, Qt::Key_X);
        input_box->viewport()->repaint();
        stats_label->repaint();
        keys.push_back((thread_cpu_ns() - start) / 1e6);
        QTest::qWait(20);
      }
      std::sort(keys.begin(), keys.end());
      // Then ten keys at ten a second through the event loop, with all
      // that a key sets going (the statistics, the accessibility
      // notices): the longest stall while typing.
      int typed = 0;
      QTimer typist;
      typist.setInterval(100);
      QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typed < 10) QTest::keyClick(input_box, Qt::Key_X);
        ++typed;
      });
      const Figures f = probe.run([&] { typist.start(); }, [&] { return typed > 12; });
      // stall: the longest while typing; busy: the median key; result: the worst key.
      std::printf("type\t%.1f\t%.1f\t%.1f\t%.0f\n", f.stall_ms, keys[keys.size() / 2], keys.back(),
                  status_kib("VmHWM") / 1024.0);
      std::fflush(stdout);
    } else if (action == "paste") {
      QFile f(input);
      if (!f.open(QIODevice::ReadOnly)) return 1;
      QGuiApplication::clipboard()->setText(QString::fromUtf8(f.readAll()));
      w.workspace().files().clear();
      input_box->setFocus();
      print("paste", probe.run([&] { QTest::keyClick(input_box, Qt::Key_V, Qt::ControlModifier); },
                               [&] { return !input_box->is_busy() && !input_box->is_empty(); },
                               [&] { repaint(w); }));
      QGuiApplication::clipboard()->clear();
    } else if (action.rfind("process:", 0) == 0) {
      if (input_box->is_empty()) open();
      const std::string name = action.substr(8);
      for (const ProcessCase& c : process_cases()) {
        if (name != c.name) continue;
        w.show_category(c.category);
        w.choose_operation(c.operation);
        c.options(w);
        print(action, probe.run([&] { w.run_command(gw::app::CommandId::Process); }, [&] { return !w.is_busy(); }, [&] { repaint(w); }));
      }
    } else if (action == "cancel") {
      if (input_box->is_empty()) open();
      // Each benchmarked operation is cancelled 300 ms into its run: the
      // figure is the time from the click until the window is idle.
      for (const ProcessCase& c : process_cases()) {
        w.show_category(c.category);
        w.choose_operation(c.operation);
        c.options(w);
        w.run_command(gw::app::CommandId::Process);
        QTest::qWait(300);
        const bool running = w.is_busy();
        Figures f = probe.run([&] { QTest::mouseClick(process_button, Qt::LeftButton); },
                              [&] { return !w.is_busy(); }, [&] { repaint(w); });
        print(std::string("cancel:") + c.name + (running ? "" : " (had finished)"), f);
      }
    } else if (action == "live") {
      // Live preview of Uppercase while ten keys are typed at the end, one
      // every 100 ms: the longest stall while typing, and the time from the
      // last key until its result is on screen (or live has paused, as it
      // does for big texts: then the result figure is 0).
      if (input_box->is_empty()) open();
      w.show_category("format");
      w.choose_operation("Uppercase");
      auto* live = w.findChild<gw::app::LivePreview*>();
      w.findChild<gw::app::ToggleSwitch*>(QStringLiteral("live_switch"))->setChecked(true);
      QTest::qWait(500);
      while (live->running()) QTest::qWait(50);
      input_box->setFocus();
      input_box->set_cursor_position(input_box->store().size());
      int typed = 0;
      QElapsedTimer since_last_key;
      QTimer typist;
      typist.setInterval(100);
      QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typed == 10) return;
        QTest::keyClick(input_box, Qt::Key_X);
        since_last_key.start();
        ++typed;
      });
      const std::string typed_result(10, 'X');
      double result_ms = 0;
      Figures f = probe.run([&] { typist.start(); },
                            [&] {
                              if (typed < 10) return false;
                              if (live->paused()) return true;
                              const gw::TextStore& out = output_box->store();
                              if (out.size() < typed_result.size() ||
                                  out.text(out.size() - typed_result.size(), out.size()) != typed_result || live->running())
                                return false;
                              return true;
                            },
                            [&] {
                              repaint(w);
                              result_ms = since_last_key.nsecsElapsed() / 1e6;
                            });
      f.result_ms = live->paused() ? 0 : result_ms;
      print(live->paused() ? "live (paused)" : "live", f);
      w.findChild<gw::app::ToggleSwitch*>(QStringLiteral("live_switch"))->setChecked(false);
    } else if (action == "parts") {
      // Where the window's thread spends its time on a result: taking the
      // result over, and drawing the window.
      if (input_box->is_empty()) open();
      const auto cpu_ms = [](const std::function<void()>& f) {
        const qint64 start = thread_cpu_ns();
        f();
        return (thread_cpu_ns() - start) / 1e6;
      };
      const gw::TextStore copy = input_box->store();
      std::printf("parts\tset_store %.1f ms\trepaint window %.1f ms\trepaint output %.1f ms\tscroll to end %.1f ms\n",
                  cpu_ms([&] { output_box->set_store(copy); }), cpu_ms([&] { w.repaint(); }),
                  cpu_ms([&] { output_box->viewport()->repaint(); }),
                  cpu_ms([&] { output_box->set_cursor_position(copy.size()); output_box->viewport()->repaint(); }));
    } else if (action == "memory") {
      // Both boxes full: the input and an output of its size.
      if (input_box->is_empty()) open();
      w.show_category("format");
      w.choose_operation("Uppercase");
      reset_peak();
      probe.run([&] { w.run_command(gw::app::CommandId::Process); }, [&] { return !w.is_busy(); }, [&] { repaint(w); });
      const double held_mb = (input_box->store().size() + output_box->store().size()) / 1048576.0;
      const double peak_mb = status_kib("VmHWM") / 1024.0;
      w.workspace().files().clear();
      QTest::qWait(500);
      const double after_clear_mb = status_kib("VmRSS") / 1024.0;
      std::printf("memory\theld %.0f MB\tpeak %.0f MB (%.2fx held + empty %.0f MB)\tafter Clear %.0f MB (+%.0f)\n", held_mb,
                  peak_mb, (peak_mb - empty_mb) / std::max(held_mb, 1.0), empty_mb, after_clear_mb,
                  after_clear_mb - empty_mb);
      std::fflush(stdout);
    } else if (action.rfind("find:", 0) == 0) {
      if (input_box->is_empty()) open();
      const std::string kind = action.substr(5);
      const QString needle = kind == "plain"  ? QStringLiteral("quick")
                             : kind == "fold" ? QStringLiteral("STRASSE")
                                              : QStringLiteral("\\w+=\\w+\\d");
      auto* bar = w.findChild<gw::app::FindBar*>(QStringLiteral("find_bar"));
      input_box->setFocus();
      input_box->set_cursor_position(0);
      QTest::keyClick(input_box, Qt::Key_F, Qt::ControlModifier);
      auto* field = w.findChild<QLineEdit*>(QStringLiteral("find_field"));
      w.findChild<QCheckBox*>(QStringLiteral("find_case_check"))->setChecked(kind != "fold");
      w.findChild<QCheckBox*>(QStringLiteral("find_pattern_check"))->setChecked(kind == "pattern");
      field->clear();
      QElapsedTimer since_typed;
      double first_ms = 0;
      const Figures f = probe.run(
          [&] {
            QTest::keyClicks(field, needle);
            since_typed.start();
          },
          [&] {
            if (first_ms == 0 && !bar->matches().empty()) first_ms = since_typed.nsecsElapsed() / 1e6;
            return bar->complete() && !bar->busy();
          },
          [&] { repaint(w); });
      print(action, f);
      std::printf("%s first\t%.1f\t%.1f\t%.1f\t%.0f\n", action.c_str(), f.stall_ms, f.busy_ms, first_ms, f.peak_mb);
      std::fprintf(stderr, "%s: %zu matches\n", action.c_str(), bar->matches().size());
      std::fflush(stdout);
      bar->close_bar();
    } else if (action.rfind("diff:", 0) == 0) {
      if (input_box->is_empty()) open();
      std::string other;
      {
        std::ifstream in(action.substr(5), std::ios::binary);
        if (!in) return 1;
        other.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      output_box->set_store(gw::TextStore(std::move(other)));
      auto* view = w.findChild<gw::app::DiffView*>(QStringLiteral("diff_view"));
      w.set_diff_shown(false);
      QTest::qWait(100);
      const Figures f = probe.run([&] { w.set_diff_shown(true); },
                                  [&] { return !w.is_busy() && view->model() != nullptr; }, [&] { repaint(w); });
      print("diff", f);
      const double texts_mb = (input_box->store().size() + output_box->store().size()) / 1048576.0;
      std::printf("diff-memory\ttexts %.0f MB\tpeak %.0f MB = %.2fx the texts (%.2fx less the empty window's %.0f MB)\t%s\n",
                  texts_mb, f.peak_mb, f.peak_mb / texts_mb, (f.peak_mb - empty_mb) / texts_mb, empty_mb,
                  qPrintable(view->summary_text()));
      std::fflush(stdout);
    } else {
      std::fprintf(stderr, "unknown action %s\n", action.c_str());
      return 2;
    }
  }
  return 0;
}
