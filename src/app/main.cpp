// glyphwise: the desktop application.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/about.hpp"
#include "app/glyphwise_tools_app.hpp"
#include "app/single_instance.hpp"
#include "app/start_options.hpp"

int main(int argc, char** argv) {
  if (auto status = gw::app::answer_command_line(argc, argv)) return *status;
  const gw::app::StartOptions options = gw::app::parse_start_options(std::vector<std::string>(argv + 1, argv + argc));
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
                  file ? ("opened " + *file + " in its window").c_str() : "its window comes to the front");
      return 0;
    }
  }
  gw::app::install_process_handlers();
  std::fputs("Starting Glyphwise Tools...\n", stdout);
  if (!channel.problem.empty()) std::printf("Glyphwise Tools opens a window of its own: %s\n", channel.problem.c_str());
  std::fflush(stdout);

  std::unique_ptr<gw::app::GlyphwiseToolsApp> app;
  try {
    app = std::make_unique<gw::app::GlyphwiseToolsApp>(argc, argv, gw::app::settings_file(options), nullptr, true);
  } catch (const std::exception& e) {
    gw::app::report_failure("Failed to start application: ", e, "start-up failed");
    return 1;
  }
  if (channel.socket) app->listen_for_other_starts(std::move(channel.socket));
  gw::app::mark_started();
  return app->run();
}
