// glyphwise: the desktop application.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/about.hpp"
#include "app/shell/glyphwise_tools_app.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/single_instance.hpp"
#include "app/shell/start_options.hpp"

int main(int argc, char** argv) {
  gw::app::CommandLineAnswer command_line = gw::app::answer_command_line(argc, argv);
  if (command_line.exit_status) return *command_line.exit_status;
  gw::app::StartOptions& options = command_line.options;
  // A window already open on this display takes the file; this start then
  // ends. Else this start listens for the ones after it.
  gw::app::Claim channel;
  if (!options.new_window) {
    std::optional<std::string> file;
    if (options.file) {
      std::error_code failed;
      const std::filesystem::path absolute = std::filesystem::absolute(*options.file, failed);
      file = failed ? *options.file : absolute.string();
    }
    channel = gw::app::claim_channel(file);
    if (channel.handed_over) {
      std::printf("Glyphwise Tools is open already: %s\n",
                  file ? ("its window opens " + *file).c_str() : "its window comes to the front");
      return 0;
    }
    if (!channel.refused.empty()) {
      std::fprintf(stderr, "Glyphwise Tools is open already: %s\n", channel.refused.c_str());
      return 1;
    }
  }
  gw::app::install_process_handlers();
  std::fputs("Starting Glyphwise Tools...\n", stdout);
  if (!channel.problem.empty()) std::printf("Glyphwise Tools opens a window of its own: %s\n", channel.problem.c_str());
  std::fflush(stdout);

  // The toolkit reads its own options and nothing else: a FILE such as
  // "-reverse" after "--" is not an option to it.
  std::vector<char*> toolkit_argv = {argv[0]};
  for (std::string& argument : options.toolkit_arguments) toolkit_argv.push_back(argument.data());
  int toolkit_argc = static_cast<int>(toolkit_argv.size());
  toolkit_argv.push_back(nullptr);
  const gw::app::SettingsChoice settings = gw::app::choose_settings(options);
  // Said in the status bar too, which a long path may not fit.
  if (settings.passed_over) {
    std::printf("Glyphwise Tools leaves %s as it is (not a settings file of this user's); the settings are kept in %s\n",
                settings.passed_over->c_str(), settings.file.empty() ? "memory only" : settings.file.c_str());
    std::fflush(stdout);
  }
  std::unique_ptr<gw::app::GlyphwiseToolsApp> app;
  try {
    app = std::make_unique<gw::app::GlyphwiseToolsApp>(toolkit_argc, toolkit_argv.data(), settings.file, nullptr,
                                                       true);
  } catch (const std::exception& e) {
    gw::app::report_failure("Failed to start application: ", e, "start-up failed");
    return 1;
  }
  if (settings.passed_over) app->root->note_settings_passed_over(*settings.passed_over, settings.why);
  if (channel.socket) app->listen_for_other_starts(std::move(channel.socket));
  gw::app::mark_started();
  const int status = app->run(options.file);
  // A worker stuck in a read that may never return must not keep the
  // process once the window is gone; nothing of ours is left to write.
  if (!app->finish_background_work()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
