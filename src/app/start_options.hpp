// What the command line and the environment say about a start: the settings
// file, and the file to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gw::app {

struct StartOptions {
  std::optional<std::string> config_file;  // --config FILE
  std::optional<std::string> file;         // the first argument that is not an option
  bool new_window = false;                 // --new-window: not handed to a window already open
};

// Reads the arguments after the program's name. Arguments the toolkit took
// are gone by then; others that start with "-" are left to it.
StartOptions parse_start_options(const std::vector<std::string>& arguments);

// The settings file: the one --config names; else a config.json in the
// working directory, where earlier versions kept it, while there is one;
// else config.json in $XDG_CONFIG_HOME/glyphwise (~/.config/glyphwise when
// that is unset or not absolute), the desktop's place for settings.
std::string settings_file(const StartOptions& options);

}  // namespace gw::app
