// What the command line and the environment say about a start: the settings
// file, and the file to open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/config_manager.hpp"

namespace gw::app {

struct StartOptions {
  std::optional<std::string> config_file;  // --config FILE
  std::optional<std::string> file;         // the first argument that is not an option
  bool new_window = false;                 // --new-window: not handed to a window already open
};

// Reads the arguments after the program's name. Arguments the toolkit took
// are gone by then; others that start with "-" are left to it.
StartOptions parse_start_options(const std::vector<std::string>& arguments);

// Where this start keeps its settings.
struct SettingsChoice {
  // Empty when there is no home folder to keep them in: they then live in
  // memory only.
  std::string file;
  // A config.json in the working directory that was left untouched, and
  // why (neither Absent nor Ours).
  std::optional<std::string> passed_over;
  ConfigManager::Candidate why = ConfigManager::Candidate::Absent;
};

// The settings file: the one --config names; else a config.json in the
// working directory, where earlier versions kept it, while there is one
// and it is the user's own file of this application's settings; else
// config.json in $XDG_CONFIG_HOME/glyphwise (~/.config/glyphwise when that
// is unset or not absolute), the desktop's place for settings.
SettingsChoice choose_settings(const StartOptions& options);

}  // namespace gw::app
