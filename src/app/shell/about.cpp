/*
 * Answers the command line and words the About text. The arguments go through
 * parse_start_options(); the result is either the options of a start or a text printed at once
 * with an exit status. Usage, version, help and manual are all made from the one page that
 * command_line_page() holds, so they can't disagree with each other. That path uses only standard
 * strings and stdio, while about_text() goes through Qt's translation and gives the window's
 * language only once the translators are installed.
 */
#include "app/shell/about.hpp"

#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "app/shell/catalogue_text.hpp"
#include "version.hpp"

namespace gw::app {

namespace {

// Copies the description out of each start_flags() entry, in the order of that table, which makes
// the table the place to add or reword a flag's help.
std::vector<help::Flag> documented_flags() {
  std::vector<help::Flag> out;
  for (const StartFlagEntry& flag : start_flags()) out.push_back(flag.doc);
  return out;
}

// Gives code outside any QObject a tr() with a fixed context. The context is the same text as
// kAboutContext, under which the description is listed for translation; if the two differ, one of
// the lookups finds nothing and falls back to English.
struct AboutText {
  Q_DECLARE_TR_FUNCTIONS(gw::app::About)
};

// Writes by length, so the text is never read as a format, and flushes so that it is out before
// the caller goes on to end the program.
void print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

// Both values go into one arg() call, which fills %1 and %2 in a single pass: a percent sign
// followed by a digit inside the version or description is left as it is. The full stop after %2
// belongs to this text, so kDescription has to come without one.
QString about_text() {
  // A string_view need not end in a null character, so the length is passed along; translate()
  // below takes a plain C string, hence the std::string copy made for it.
  const auto latin = [](std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); };
  return AboutText::tr("Glyphwise Tools %1\n\n%2.\n\nThe same operations run as a Unix filter: glyphwise-cli --help.")
      .arg(latin(kVersion), QCoreApplication::translate(kAboutContext, std::string(kDescription).c_str()));
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// values are given by position: a member added to or moved in help::Page or its sections has to be
// followed here.
const help::Page& command_line_page() {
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
      "window is open already on the same display, FILE opens in that window, which comes to "
      "the front.\n\n"
      "The same operations, with their options, run as a filter with glyphwise-cli(1).\n\n"
      "Long options take their value as the next argument or after an equals sign "
      "(--config=FILE), and -- ends the options: an argument after it is FILE even when it starts "
      "with -. The toolkit's own options are taken too, among them -platform NAME, -style NAME, "
      "-qwindowgeometry WIDTHxHEIGHT+X+Y and -reverse; any other option, or a second FILE, is a "
      "usage error.",
      documented_flags(),
      {{"Exit status",
        "0 when the window was closed, and when a window already open took FILE; 1 when the "
        "application could not start (no display, or a settings file that cannot be read or is "
        "not a regular file), and when a window already open could not take FILE (it cannot be "
        "read, or a dialog is open or other work runs in that window); 2 for a usage error."},
       {"Environment",
        "",
        false,
        {{"XDG_CONFIG_HOME, HOME", "Where the settings are (see Files)."},
         {"XDG_RUNTIME_DIR, TMPDIR", "Where the socket of the window already open is (see Files)."},
         {"WAYLAND_DISPLAY, DISPLAY",
          "The display the window opens on. The socket is named after it (after WAYLAND_DISPLAY "
          "when that is set), so that a start on another display opens a window of its own."},
         {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
          "The window's language: the first entry of LANGUAGE (a colon-separated list) that "
          "names a language the application has, else the first of LC_ALL, LC_MESSAGES and LANG "
          "that is set; anything else is English. LANGUAGE=pseudo shows every translated text "
          "accented, bracketed and longer."},
         {"QT_QPA_PLATFORM", "The toolkit's platform (wayland, xcb, offscreen), read by the toolkit as its "
                             "other variables are."}}},
       {"Files",
        "",
        false,
        {{"$XDG_CONFIG_HOME/glyphwise/config.json",
          "The settings: the appearance mode (dark or light), the window geometry, the recent "
          "files, the font of the text boxes, whether live preview and Restore Texts are on. "
          "~/.config/glyphwise/config.json when XDG_CONFIG_HOME is unset or not an absolute path. "
          "The folder is made readable by the user alone (mode 0700), the file too (0600). "
          "--config FILE names another settings file."},
         {"session.json",
          "Beside the settings file: the input, the output, the operation with its options and the "
          "recipe as they were at close, kept while Restore Texts is on (mode 0600) and brought "
          "back at the next start; turning Restore Texts off deletes it."},
         {"./config.json",
          "Where earlier versions kept the settings, in the directory the application is started "
          "from. It is used instead only when it is a regular file owned by the user that holds "
          "only this application's settings; otherwise it is left untouched, the usual file is "
          "used, and the status bar and the console say so."},
         {"$XDG_RUNTIME_DIR/glyphwise/",
          "The folder of the socket through which a second start hands its FILE to the window "
          "open on the same display, one socket for each desktop session and display. It is used "
          "when XDG_RUNTIME_DIR is an absolute path to a folder of the user's with mode 0700; "
          "else ${TMPDIR:-/tmp}/glyphwise-UID/ is, made with mode 0700. When that folder is not "
          "the user's or not 0700, every start opens a window of its own, and the console says "
          "why."}}}},
      {"glyphwise-cli(1)"},
  };
  return page;
}

// Leaves exit_status empty when the application is to start; a caller must test it before using
// the options. After a usage error it is 2 and the options keep their defaults. Needs argc of at
// least 1, as the argument range starts after the program name.
CommandLineAnswer answer_command_line(int argc, char** argv) {
  CommandLineAnswer answer;
  CommandLine command_line;
  try {
    // For `glyphwise --config a.json notes.txt` argc is 4, and the parser gets the three strings
    // after the program name.
    command_line = parse_start_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    // Message, usage and hint are joined first and written in one call, to standard error, so that
    // standard output stays empty for a caller that reads it.
    const std::string text = "glyphwise: " + std::string(e.what()) + "\n" + help::usage_text(command_line_page()) +
                             "Try 'glyphwise --help' for more.\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    answer.exit_status = 2;
    return answer;
  }
  answer.options = std::move(command_line.options);
  if (!command_line.answer) return answer;
  switch (*command_line.answer) {
    // The version line comes without a line end and gets one here; the help and the manual are
    // printed as they come.
    case StartFlag::Version: print(help::version_line(command_line_page()) + "\n"); break;
    case StartFlag::Help: print(help::help_text(command_line_page())); break;
    case StartFlag::Manual: print(help::manual_page(command_line_page())); break;
    // Named in place of a default, so that a compiler that warns of unhandled enumerators points
    // here when StartFlag gains one.
    case StartFlag::Config:
    case StartFlag::NewWindow: break;
  }
  answer.exit_status = 0;
  return answer;
}

}  // namespace gw::app
