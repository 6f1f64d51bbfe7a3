// glyphwise: the desktop application.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/about.hpp"
#include "app/glyphwise_tools_app.hpp"
#include "app/start_options.hpp"

int main(int argc, char** argv) {
  if (auto status = gw::app::answer_command_line(argc, argv)) return *status;
  gw::app::install_process_handlers();
  std::fputs("Starting Glyphwise Tools...\n", stdout);
  std::fflush(stdout);

  std::unique_ptr<gw::app::GlyphwiseToolsApp> app;
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    app = std::make_unique<gw::app::GlyphwiseToolsApp>(argc, argv,
                                                       gw::app::settings_file(gw::app::parse_start_options(arguments)));
  } catch (const std::exception& e) {
    gw::app::report_failure("Failed to start application: ", e, "start-up failed");
    return 1;
  }
  gw::app::mark_started();
  return app->run();
}
