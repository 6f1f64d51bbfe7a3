// What the application says about itself: the About text that the window
// shows, and its command line (--version, --help), which main() answers
// before any part of Qt exists so that both work without a display.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "help/help_page.hpp"

namespace gw::app {

// "Glyphwise Tools 1.0.0", the description, and where the operations are
// also found on the command line, in the window's language.
QString about_text();

const help::Page& command_line_page();

// Answers --version, --help and --manpage when argv holds one of them and
// returns the exit status; otherwise nothing, and start-up goes on with the
// arguments untouched (Qt reads its own).
std::optional<int> answer_command_line(int argc, char** argv);

}  // namespace gw::app
