/*
 * Turns the command line into a StartOptions in one pass, from which settings_file then picks the
 * settings path, falling back on the working directory and the environment when no --config was
 * given.
 */
#include "app/start_options.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace gw::app {

namespace {

// The toolkit's own options that take a value, read before the toolkit
// takes them off the command line.
bool toolkit_option_with_value(std::string_view arg) {
  static constexpr std::string_view kOptions[] = {
      "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
      "-qwindowtitle", "-geometry", "-display", "-style", "-stylesheet", "-session", "-name", "-title"};
  // Both spellings count: "--style" is cut to "-style" before the comparison.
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
      // Skips the option's value, which would otherwise be taken for the file: in "-style fusion
      // notes.txt" the file is notes.txt.
      ++i;
    } else if (arg == "--config" && i + 1 < arguments.size()) {
      options.config_file = arguments[++i];
    } else if (arg.starts_with("--config=")) {
      options.config_file = std::string(arg.substr(9));
    } else if (arg == "--new-window") {
      options.new_window = true;
    } else if (arg == "--") {
      // After "--" the next argument is the file even when it starts with "-"; whatever follows it
      // is not read.
      if (!options.file && i + 1 < arguments.size()) options.file = arguments[i + 1];
      break;
    } else if (!arg.starts_with('-') && !options.file) {
      options.file = std::string(arg);
    }
  }
  return options;
}

std::string settings_file(const StartOptions& options) {
  if (options.config_file) return *options.config_file;
  // The overload with an error_code reports a failing check as "no such file" instead of throwing.
  std::error_code ignored;
  if (std::filesystem::exists("config.json", ignored)) return "config.json";
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".config";
  } else {
    return "config.json";
  }
  return (base / "glyphwise" / "config.json").string();
}

}  // namespace gw::app
