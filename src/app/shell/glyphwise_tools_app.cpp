#include "app/shell/glyphwise_tools_app.hpp"

#include <QSocketNotifier>
#include <QThreadPool>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <typeinfo>
#include <unistd.h>

#include "app/shell/appearance.hpp"
#include "app/shell/desktop_colours.hpp"
#include "app/shell/dialogs.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/single_instance.hpp"
#include "app/shell/translation.hpp"
#include "app/workspace/background.hpp"
#include "core/formats/json.hpp"
#include "version.hpp"

namespace gw::app {

namespace {

int g_interrupt_pipe[2] = {-1, -1};
std::atomic<bool> g_started{false};
QtMessageHandler g_previous_handler = nullptr;
// Qt names the reason in a warning before its fatal message.
std::string g_platform_reason;

void on_interrupt(int) {
  const int saved = errno;
  const char byte = 1;
  if (g_interrupt_pipe[1] >= 0) [[maybe_unused]] auto n = ::write(g_interrupt_pipe[1], &byte, 1);
  errno = saved;
}

std::string first_line(const QString& message) {
  QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
  if (line.isEmpty()) line = message.trimmed();
  return line.toStdString();
}

void message_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (!g_started && message.startsWith(QLatin1String("could not connect to display")))
      g_platform_reason = "could not connect to display";
    if (g_previous_handler) {
      g_previous_handler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    return;
  }
  // Qt aborts after a fatal message; leave first, with our own line.
  const bool started = g_started;
  std::string reason = started || g_platform_reason.empty() ? first_line(message) : g_platform_reason;
  std::fprintf(stdout, "%s%s\n", started ? "An error occurred: " : "Failed to start application: ",
               reason.c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "glyphwise: %s in the toolkit:\n%s\n",
               started ? "fatal error" : "start-up failed", qPrintable(message));
  std::fflush(stderr);
  std::_Exit(1);
}

std::string type_name(const std::exception& e) {
  int status = 0;
  const char* mangled = typeid(e).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

}  // namespace

void install_process_handlers() {
  // A console that started us with the interrupt ignored (a background job)
  // keeps it ignored.
  struct sigaction current {};
  ::sigaction(SIGINT, nullptr, &current);
  const bool ignored = current.sa_handler == SIG_IGN;
  if (!ignored && g_interrupt_pipe[0] < 0 && ::pipe2(g_interrupt_pipe, O_CLOEXEC) == 0) {
    ::fcntl(g_interrupt_pipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
  }
  g_previous_handler = qInstallMessageHandler(message_handler);
}

void mark_started() { g_started = true; }

void report_failure(const char* prefix, const std::exception& e, const char* stage) {
  std::fprintf(stdout, "%s%s\n", prefix, e.what());
  std::fflush(stdout);
  std::fprintf(stderr, "glyphwise: %s\n  exception: %s\n  message: %s\n", stage, type_name(e).c_str(),
               e.what());
  std::fflush(stderr);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    fail(e);
  } catch (...) {
    fail(std::runtime_error("unknown failure"));
  }
  return false;
}

// The first failure offers to save what the window holds, then ends the
// loop with status 1; one that comes while that offer is open only adds its
// report.
void Application::fail(const std::exception& e) {
  report_failure("An error occurred: ", e, "a failure escaped the event loop");
  if (failing_) return;
  failing_ = true;
  if (on_failure) {
    try {
      on_failure(QString::fromUtf8(e.what()));
    } catch (const std::exception& again) {
      report_failure("An error occurred: ", again, "saving after a failure failed");
    } catch (...) {
    }
  }
  QCoreApplication::exit(1);
}

GlyphwiseToolsApp::GlyphwiseToolsApp(int& argc, char** argv, std::string config_file,
                                     std::unique_ptr<Dialogs> dialogs_in, bool follow_desktop)
    : config(config_file) {
  setup_theme();
  qt_app = std::make_unique<Application>(argc, argv);
  install_language(language_from_environment());
  std::optional<std::string> followed;
  if (follow_desktop && !config.chosen("theme")) {
    if (const auto scheme = desktop_colour_scheme()) {
      followed = *scheme == DesktopScheme::Dark ? "dark" : "light";
      config.assume("theme", *followed);
      setup_theme();
    }
  }  QApplication::setApplicationName(QStringLiteral("Glyphwise Tools"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
  QApplication::setDesktopFileName(QStringLiteral("glyphwise"));
  apply_appearance();
  dialogs = dialogs_in ? std::move(dialogs_in) : std::make_unique<QtDialogs>();
  root = std::make_unique<MainWindow>(*dialogs, std::move(config_file));
  if (followed) root->assume_theme(*followed);
  qt_app->on_failure = [this](const QString& failure) { root->offer_rescue(failure); };
}

bool GlyphwiseToolsApp::finish_background_work() {
  instance.reset();
  root.reset();
  // Stopped work ends at its next look at the stop flag, well within this.
  constexpr int kGraceMs = 5000;
  return background_pool().waitForDone(kGraceMs);
}

GlyphwiseToolsApp::~GlyphwiseToolsApp() {
  instance.reset();
  root.reset();
  qt_app.reset();
}

void GlyphwiseToolsApp::listen_for_other_starts(std::unique_ptr<ChannelSocket> socket) {
  instance = std::make_unique<InstanceServer>(std::move(socket));
  // The start that handed the file over is told when the window can't take
  // it, and says so itself; the window's status says it too.
  const auto refusal = [this](const QString& file) -> std::optional<std::string> {
    MainWindow& w = *root;
    if (w.is_busy()) {
      w.update_status(MainWindow::tr("%1 was not opened: other work is running").arg(file), StatusKind::Warning);
      return "other work is running";
    }
    // Under an open question or error box a file would be opened behind
    // what the user is answering, and its own failure would stack another
    // box on top: starts in a row must not pile boxes up.
    if (QApplication::activeModalWidget() != nullptr) {
      w.update_status(MainWindow::tr("%1 was not opened: a dialog is open").arg(file), StatusKind::Warning);
      return "a dialog is open";
    }
    return std::nullopt;
  };
  instance->set_refusal(refusal);
  QObject::connect(instance.get(), &InstanceServer::requested, root.get(), [this, refusal](const QString& file) {
    MainWindow& w = *root;
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
    // Asked again: work may have started since the answer.
    if (file.isEmpty() || refusal(file)) return;
    w.open_handed_over(file);
  });
}

void GlyphwiseToolsApp::setup_theme() {
  const json::Value theme = config.get_theme();
  set_appearance_mode(theme.is_string() ? std::string_view(theme.as_string()) : std::string_view());
  set_color_theme("blue");
}

int GlyphwiseToolsApp::run(const std::optional<std::string>& file) {
  try {
    std::unique_ptr<QSocketNotifier> interrupts;
    if (g_interrupt_pipe[0] >= 0) {
      interrupts = std::make_unique<QSocketNotifier>(g_interrupt_pipe[0], QSocketNotifier::Read);
      QObject::connect(interrupts.get(), &QSocketNotifier::activated, [] {
        char buffer[16];
        [[maybe_unused]] auto n = ::read(g_interrupt_pipe[0], buffer, sizeof buffer);
        std::fputs("\nApplication interrupted by user\n", stdout);
        std::fflush(stdout);
        // exit(), unlike quit(), does not ask the window to close: the close
        // handler must not run after an interrupt.
        QCoreApplication::exit(0);
      });
    }
    root->show();
    // `glyphwise FILE` starts with FILE open, as Open File would open it.
    if (file) root->workspace().files().open_path(QString::fromStdString(*file));
    return QApplication::exec();
  } catch (const std::exception& e) {
    report_failure("An error occurred: ", e, "a failure escaped the event loop");
  } catch (...) {
    const std::runtime_error unknown("unknown failure");
    report_failure("An error occurred: ", unknown, "a failure escaped the event loop");
  }
  return 1;
}

}  // namespace gw::app
