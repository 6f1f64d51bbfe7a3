// glyphwise: the desktop application.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/about.hpp"
#include "app/glyphwise_tools_app.hpp"
#include "app/main_window.hpp"
#include "app/single_instance.hpp"
#include "app/start_options.hpp"

int main(int argc, char** argv) {
  if (auto status = gw::app::answer_command_line(argc, argv)) return *status;
  const gw::app::StartOptions options = gw::app::parse_start_options(std::vector<std::string>(argv + 1, argv + argc));
  // A window already open takes the file; this start then ends.
  const std::string socket = gw::app::instance_socket_path();
  if (!options.new_window) {
    std::optional<std::string> file;
    std::error_code ignored;
    if (options.file) file = std::filesystem::absolute(*options.file, ignored).string();
    if (gw::app::hand_to_running_window(socket, file)) {
      std::printf("Glyphwise Tools is open already: %s\n",
                  file ? ("opened " + *file + " in its window").c_str() : "its window comes to the front");
      return 0;
    }
  }
  gw::app::install_process_handlers();
  std::fputs("Starting Glyphwise Tools...\n", stdout);
  std::fflush(stdout);

  const gw::app::SettingsChoice settings = gw::app::choose_settings(options);
  std::unique_ptr<gw::app::GlyphwiseToolsApp> app;
  try {
    app = std::make_unique<gw::app::GlyphwiseToolsApp>(argc, argv, settings.file, nullptr, true);
  } catch (const std::exception& e) {
    gw::app::report_failure("Failed to start application: ", e, "start-up failed");
    return 1;
  }
  if (settings.passed_over) app->root->note_settings_passed_over(*settings.passed_over, settings.why);
  if (!options.new_window) app->listen_for_other_starts(socket);
  gw::app::mark_started();
  const int status = app->run();
  // A worker stuck in a read that may never return must not keep the
  // process once the window is gone; nothing of ours is left to write.
  if (!app->finish_background_work()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
