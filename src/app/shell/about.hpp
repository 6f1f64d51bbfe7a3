// What the application says about itself: the About text that the window
// shows, and its command line (--version, --help), which main() answers
// before any part of Qt exists so that both work without a display.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/shell/start_options.hpp"
#include "help/help_page.hpp"

namespace gw::app {

// "Glyphwise Tools 1.0.0", the description, and where the operations are
// also found on the command line, in the window's language.
QString about_text();

const help::Page& command_line_page();

struct CommandLineAnswer {
  std::optional<int> exit_status;  // set when the command line is answered without a start
  StartOptions options;            // what the start is to do, otherwise
};

// Reads the command line: answers --version, --help and --manpage, and
// reports a usage error on standard error with the usage (status 2), all
// without a display; otherwise gives the options of the start.
CommandLineAnswer answer_command_line(int argc, char** argv);

}  // namespace gw::app
