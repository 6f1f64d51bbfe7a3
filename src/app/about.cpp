/*
 * Builds the About text and handles the command-line flags that only print something. One table,
 * kFlags, serves two sides: answer_command_line matches the arguments against it, and
 * command_line_page copies its entries into the page from which the version, help and manual are
 * made, so a flag that is recognised is also documented. about_text stands apart from both and
 * goes through Qt's translation.
 */
#include "app/about.hpp"

#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "app/catalogue_text.hpp"
#include "version.hpp"

namespace gw::app {

namespace {

// Each value needs its case in answer_command_line: one without a case would drop out of the
// switch there and end the program with status 0, having printed nothing.
enum class AppFlag { Version, Help, Manual, Config, NewWindow };

struct FlagEntry {
  AppFlag id;
  help::Flag doc;
};

const FlagEntry kFlags[] = {
    {AppFlag::Version, {"--version", "", "", "print the version"}},
    {AppFlag::Help, {"--help", "-h", "", "show this help"}},
    {AppFlag::Manual, {"--manpage", "", "", "print the manual page (roff)", true}},
    {AppFlag::Config, {"--config", "", "FILE", "keep the settings in FILE instead of the usual place"}},
    {AppFlag::NewWindow, {"--new-window", "", "", "open a window of its own, even when one is open already"}},
};

std::vector<help::Flag> documented_flags() {
  std::vector<help::Flag> out;
  for (const FlagEntry& flag : kFlags) out.push_back(flag.doc);
  return out;
}

// Gives code outside a QObject a tr() with the translation context gw::app::About; translations
// are looked up by that name.
struct AboutText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::About)
};

void print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

QString about_text() {
  const auto latin = [](std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); };
  // Both values go into one arg() call, so a percent sequence inside the description is not taken
  // for a place marker. The description is translated under kAboutContext, not under the context
  // of the sentence around it.
  return AboutText::tr("Glyphwise Tools %1\n\n%2.\n\nThe same operations run as a Unix filter: glyphwise-cli --help.")
      .arg(latin(kVersion), QCoreApplication::translate(kAboutContext, std::string(kDescription).c_str()));
}

const help::Page& command_line_page() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const help::Page page{
      "glyphwise",
      "transform plain text in a desktop window",
      {"[--config FILE] [--new-window] [FILE]", "--version | --help"},
      "Opens the Glyphwise Tools window: a sidebar of nine categories of text operations, an "
      "input box and an output box. Pick a category and one of its operations, fill in the "
      "options the operation shows, type, paste or open a text into the input box and press "
      "Process (Ctrl+Return); the result replaces the output box. Open File (Ctrl+O) reads a "
      "text file into the input box; Save (Ctrl+S) and Save As (Ctrl+Shift+S) write the output "
      "box. With FILE, the window starts with that file opened into the input box; when a "
      "window is open already, FILE opens in that window, which comes to the front.\n\n"
      "The same operations, with their options, run as a filter with glyphwise-cli(1).",
      documented_flags(),
      {{"Files",
        "$XDG_CONFIG_HOME/glyphwise/config.json (~/.config/glyphwise/config.json by default) keeps "
        "the appearance mode (dark or light), the window geometry, the recent files, the font of "
        "the text boxes and whether live preview is on; session.json beside it keeps the texts "
        "when Restore Texts is on. Both are readable by the user alone. A config.json in the "
        "directory the application was started from is used instead when it is the user's own "
        "regular file holding nothing but this application's settings; any other is left "
        "untouched. --config names another file."},
       {"Exit status",
        "0 when the window was closed, 1 when the application could not start (no display, or "
        "a settings file that cannot be read or is not a regular file)."}},
      {"glyphwise-cli(1)"},
  };
  return page;
}

std::optional<int> answer_command_line(int argc, char** argv) {
  // The first flag that prints ends the scan: --version --help prints the version alone.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    const FlagEntry* found = nullptr;
    // The test for an empty alias keeps an empty argument from matching the entries that have
    // none.
    for (const FlagEntry& flag : kFlags)
      if (arg == flag.doc.name || (!flag.doc.alias.empty() && arg == flag.doc.alias)) found = &flag;
    if (found == nullptr) continue;
    switch (found->id) {
      // After --config --help the second word is a file name, and no help is printed. The continue
      // resumes the loop over the arguments.
      case AppFlag::Config: ++i; continue;  // its FILE is for the start
      case AppFlag::NewWindow: continue;
      case AppFlag::Version: print(help::version_line(command_line_page()) + "\n"); break;
      case AppFlag::Help: print(help::help_text(command_line_page())); break;
      case AppFlag::Manual: print(help::manual_page(command_line_page())); break;
    }
    return 0;
  }
  return std::nullopt;
}

}  // namespace gw::app
