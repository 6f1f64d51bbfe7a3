/*
 * Sorts the command line into the program's own options, Qt's options and at most one FILE, then
 * picks the settings file for that start. parse_start_options tries each dash argument against
 * Qt's table first and the program's own second, and throws UsageError for what neither accepts.
 * choose_settings works on the parsed options, so it comes after. Its outcome also depends on the
 * working folder and the environment.
 */
#include "app/shell/start_options.hpp"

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
  // A relative or empty HOME is passed over, since it would tie the settings to the working
  // folder.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A user without an entry gives 0 with `found` left null, so both are checked. pw_dir points
  // into `buffer`; the return copies it before the buffer goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// An empty third text makes the parser refuse "--name=value". A new flag also needs its case in
// parse_start_options, which is where a value is read.
const StartFlagEntry kFlags[] = {
    {StartFlag::Version, {"--version", "", "", "print the version"}},
    {StartFlag::Help, {"--help", "-h", "", "show this help"}},
    {StartFlag::Manual, {"--manpage", "", "", "print the manual page (roff)", true}},
    {StartFlag::Config, {"--config", "", "FILE", "keep the settings in FILE instead of the usual place"}},
    {StartFlag::NewWindow, {"--new-window", "", "", "open a window of its own, even when one is open already"}},
};

// The toolkit's options, as Qt reads them from the command line (each also
// spelt with two dashes); a few only on X11. Qt takes "-NAME=VALUE" only for
// the three that say so.
struct ToolkitOption {
  std::string_view name;
  bool takes_value;
  bool value_after_equals = false;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", true},      {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true},       {"-qwindowtitle", true},  {"-session", true},
    {"-style", true, true},   {"-stylesheet", true, true},   {"-qmljsdebugger", true, true},
    {"-reverse", false},      {"-widgetcount", false},       {"-testability", false},
    // X11
    {"-display", true},       {"-geometry", true},           {"-title", true},         {"-icon", true},
    {"-name", true},          {"-visual", true},             {"-nograb", false},       {"-dograb", false},
};

const ToolkitOption* find_toolkit_option(std::string_view arg, bool& value_attached) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  for (const ToolkitOption& option : kToolkitOptions) {
    if (arg == option.name) {
      value_attached = false;
      return &option;
    }
    // The rest must begin with "=": "-stylesheet=a.qss" also starts with "-style", but leaves
    // "sheet=a.qss" there and goes on to its own entry.
    if (option.value_after_equals && arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with("=")) {
      value_attached = true;
      return &option;
    }
  }
  return nullptr;
}

const StartFlagEntry* find_flag(std::string_view name) {
  for (const StartFlagEntry& flag : kFlags)
    if (name == flag.doc.name || (!flag.doc.alias.empty() && name == flag.doc.alias)) return &flag;
  return nullptr;
}

}  // namespace

std::span<const StartFlagEntry> start_flags() { return kFlags; }

CommandLine parse_start_options(const std::vector<std::string>& arguments) {
  CommandLine command_line;
  StartOptions& options = command_line.options;
  bool options_ended = false;
  const auto take_file = [&options](const std::string& file) {
    if (options.file) throw UsageError("only one FILE may be given (got '" + *options.file + "' and '" + file + "')");
    options.file = file;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // An empty argument counts as FILE too, and so does "-x" once "--" has been seen.
    if (options_ended || arg == "-" || !arg.starts_with('-')) {
      take_file(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    bool value_attached = false;
    // Qt's names win: a flag of the same name in kFlags would never be reached.
    if (const ToolkitOption* option = find_toolkit_option(arg, value_attached)) {
      options.toolkit_arguments.push_back(arg);
      if (option->takes_value && !value_attached) {
        if (i + 1 == arguments.size()) throw UsageError(arg + " needs a value");
        // Stepping over the value keeps it from being taken for FILE: "-platform offscreen a.txt"
        // leaves only a.txt. A value may itself begin with a dash.
        options.toolkit_arguments.push_back(arguments[++i]);
      }
      continue;
    }
    // --name=value
    const std::size_t eq = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    // Without "=" `eq` is npos and the whole argument is the name. The first "=" splits, so
    // "--config=a=b" gives "--config" and "a=b".
    const std::string name = arg.substr(0, eq);
    const StartFlagEntry* flag = find_flag(name);
    if (flag == nullptr) throw UsageError("unknown option '" + name + "'");
    if (flag->doc.argument.empty() && eq != std::string::npos) throw UsageError(name + " takes no value");
    switch (flag->id) {
      case StartFlag::Version:
      case StartFlag::Help:
      case StartFlag::Manual:
        // Later arguments go unchecked: "--help --bogus" shows the help, "--bogus --help" throws.
        command_line.answer = flag->id;
        return command_line;
      case StartFlag::NewWindow:
        options.new_window = true;
        break;
      case StartFlag::Config: {
        std::string value;
        if (eq != std::string::npos) {
          value = arg.substr(eq + 1);
        } else if (i + 1 < arguments.size()) {
          value = arguments[++i];
        }
        // Catches both "--config=" and a "--config" at the end. When it is given twice, the last
        // one counts.
        if (value.empty()) throw UsageError("--config needs FILE");
        options.config_file = value;
        break;
      }
    }
  }
  return command_line;
}

SettingsChoice choose_settings(const StartOptions& options) {
  SettingsChoice choice;
  if (options.config_file) {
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
    // The error_code overload gives an empty path instead of throwing when the working folder
    // can't be found.
    choice.passed_over = std::filesystem::absolute(here, ignored).string();
  }
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const std::string home = home_folder(); !home.empty()) {
    base = std::filesystem::path(home) / ".config";
  } else {
    // With no base folder `file` keeps its default, while `why` and `passed_over` still tell of
    // the local candidate.
    return choice;
  }
  choice.file = (base / "glyphwise" / "config.json").string();
  return choice;
}

}  // namespace gw::app
