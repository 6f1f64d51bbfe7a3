// What the command line and the environment say about a start: the settings
// file, the file to open, and the toolkit's own options.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/config_manager.hpp"
#include "help/help_page.hpp"

namespace gw::app {

enum class StartFlag { Version, Help, Manual, Config, NewWindow };

struct StartFlagEntry {
  StartFlag id;
  help::Flag doc;
};

// The application's own flags, in one table that parsing, --help and the
// manual page read.
std::span<const StartFlagEntry> start_flags();

struct StartOptions {
  std::optional<std::string> config_file;  // --config FILE
  std::optional<std::string> file;         // the one argument that is not an option
  bool new_window = false;                 // --new-window: not handed to a window already open
  // The toolkit's options (-platform offscreen, -reverse, ...), each with
  // its value, in their order: all that the toolkit is given to read.
  std::vector<std::string> toolkit_arguments;
};

// What a command line asks for: a start, or an answer that needs no window.
struct CommandLine {
  std::optional<StartFlag> answer;  // Version, Help or Manual
  StartOptions options;
};

// A command line that can't be used; what() says why.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name, as GNU programs do: long
// options take their value as the next argument or after "=", and "--" ends
// the options. The first of --version, --help and --manpage ends the
// reading. Throws UsageError for an option neither the application nor the
// toolkit knows, an option without its value, and a second FILE.
CommandLine parse_start_options(const std::vector<std::string>& arguments);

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
