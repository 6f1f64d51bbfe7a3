/*
 * Reads a start's arguments into options, then picks the settings file from them, the working
 * directory and the environment. Parsing goes once from left to right and throws no error of its
 * own for an argument it doesn't know. choose_settings() takes the parsed options and stops at the
 * first source that gives a file.
 */
#include "app/start_options.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace gw::app {

namespace {

// $HOME, else the home folder the user database gives; empty when neither
// is known.
std::string home_folder() {
  // A relative or empty HOME is passed over as if unset.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // pw_dir points into the local buffer, so it is returned as a string of its own.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// The toolkit's own options that take a value, read before the toolkit
// takes them off the command line.
bool toolkit_option_with_value(std::string_view arg) {
  static constexpr std::string_view kOptions[] = {
      "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
      "-qwindowtitle", "-geometry", "-display", "-style", "-stylesheet", "-session", "-name", "-title"};
  // One dash is taken off, so that "--platform" matches "-platform" too.
  if (arg.starts_with("--")) arg.remove_prefix(1);
  for (std::string_view option : kOptions)
    if (arg == option) return true;
  return false;
}

}  // namespace

StartOptions parse_start_options(const std::vector<std::string>& arguments) {
  StartOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (toolkit_option_with_value(arg)) {
      // Skips the value, or "offscreen" in "-platform offscreen" would be taken for the file to
      // open.
      ++i;
    } else if (arg == "--config" && i + 1 < arguments.size()) {
      options.config_file = arguments[++i];
    } else if (arg.starts_with("--config=")) {
      // 9 is the length of "--config=".
      options.config_file = std::string(arg.substr(9));
    } else if (arg == "--new-window") {
      options.new_window = true;
    } else if (arg == "--") {
      // After "--" a name may start with a dash. A file given earlier still wins.
      if (!options.file && i + 1 < arguments.size()) options.file = arguments[i + 1];
      break;
    } else if (!arg.starts_with('-') && !options.file) {
      options.file = std::string(arg);
    }
  }
  return options;
}

SettingsChoice choose_settings(const StartOptions& options) {
  SettingsChoice choice;
  if (options.config_file) {
    // A named file is taken without being examined, and `why` stays Absent.
    choice.file = *options.config_file;
    return choice;
  }
  const std::string here = "config.json";
  choice.why = ConfigManager::examine_candidate(here);
  if (choice.why == ConfigManager::Candidate::Ours) {
    choice.file = here;
    return choice;
  }
  if (choice.why != ConfigManager::Candidate::Absent) {
    std::error_code ignored;
    // The error_code form keeps a failure to resolve the path from throwing.
    choice.passed_over = std::filesystem::absolute(here, ignored).string();
  }
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const std::string home = home_folder(); !home.empty()) {
    base = std::filesystem::path(home) / ".config";
  } else {
    // `file` stays empty here, while `why` and `passed_over` keep what was found above.
    return choice;
  }
  choice.file = (base / "glyphwise" / "config.json").string();
  return choice;
}

}  // namespace gw::app
