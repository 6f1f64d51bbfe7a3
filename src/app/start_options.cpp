#include "app/start_options.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace gw::app {

StartOptions parse_start_options(const std::vector<std::string>& arguments) {
  StartOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (arg == "--config" && i + 1 < arguments.size()) {
      options.config_file = arguments[++i];
    } else if (arg.starts_with("--config=")) {
      options.config_file = std::string(arg.substr(9));
    } else if (arg == "--") {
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
