// The application object and the start-up machinery around it: the console
// lines, the failure paths, and the interrupt signal that ends the event
// loop.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/dialogs.hpp"
#include "core/files/config_manager.hpp"

namespace gw::app {

class MainWindow;
class ChannelSocket;
class InstanceServer;

// The toolkit's application with one addition: a failure that escapes an
// event handler ends the event loop with "An error occurred: " instead of
// unwinding through Qt.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Called with the failure's description before the loop ends, to let the
  // user keep what the window holds.
  std::function<void(const QString& failure)> on_failure;

 private:
  void fail(const std::exception& e);
  bool failing_ = false;
};

class GlyphwiseToolsApp {
 public:
  // Creates `config`, applies its appearance mode, then creates the toolkit's
  // application and `root`. Throws when any of that fails.
  // `dialogs` answers the window's questions (the toolkit's own when null).
  // With `follow_desktop`, settings that hold no choice of light or dark yet
  // take the desktop's preference.
  GlyphwiseToolsApp(int& argc, char** argv, std::string config_file = "config.json",
                    std::unique_ptr<Dialogs> dialogs = nullptr, bool follow_desktop = false);
  ~GlyphwiseToolsApp();

  void setup_theme();

  // Other starts of the application on this display hand their file to
  // this window from now on, through `socket` (see single_instance.hpp).
  void listen_for_other_starts(std::unique_ptr<ChannelSocket> socket);

  // Shows the window, opens `file` in it when given, and runs the event loop
  // until the window is closed, the interrupt signal arrives or a failure
  // escapes a handler. Never throws. The exit status: 0, or 1 after a failure.
  int run(const std::optional<std::string>& file = std::nullopt);

  // After run(): the window goes, its work is asked to stop, and work still
  // running beside it is given a moment to see that. False when some is
  // running even then: stuck in the system (a read from a network mount
  // that hangs, say), where no stop reaches it and nothing can wait for it.
  bool finish_background_work();

  ConfigManager config;
  std::unique_ptr<Dialogs> dialogs;
  std::unique_ptr<Application> qt_app;
  std::unique_ptr<MainWindow> root;
  std::unique_ptr<InstanceServer> instance;
};

// Called by main() before anything else: routes the interrupt signal into a
// pipe that the event loop watches, and turns the toolkit's fatal messages
// into the start-up failure line (Qt aborts on them otherwise, for example
// when there is no display).
void install_process_handlers();

// From now on a fatal toolkit message is a failure inside the event loop,
// no longer a start-up failure.
void mark_started();

// "Failed to start application: ..." (or "An error occurred: ...") on
// standard output, then a diagnostic on standard error.
void report_failure(const char* prefix, const std::exception& e, const char* stage);

}  // namespace gw::app
