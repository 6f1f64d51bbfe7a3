// glyphwise: the desktop application.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/about.hpp"
#include "app/glyphwise_tools_app.hpp"

int main(int argc, char** argv) {
  if (auto status = gw::app::answer_command_line(argc, argv)) return *status;
  gw::app::install_process_handlers();
  std::fputs("Starting Glyphwise Tools...\n", stdout);
  std::fflush(stdout);

  std::unique_ptr<gw::app::GlyphwiseToolsApp> app;
  try {
    app = std::make_unique<gw::app::GlyphwiseToolsApp>(argc, argv);
  } catch (const std::exception& e) {
    gw::app::report_failure("Failed to start application: ", e, "start-up failed");
    return 1;
  }
  gw::app::mark_started();
  return app->run();
}
