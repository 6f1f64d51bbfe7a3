// A program's command-line documentation, written once and shown two ways:
// as the --help text and as its manual page, so that neither can fall behind
// the flags the program really reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw::help {

struct Flag {
  std::string_view name;      // "--seed"
  std::string_view alias;     // another spelling ("-h" beside "--help"), or empty
  std::string_view argument;  // what follows the flag ("N"); empty when nothing does
  std::string_view text;      // what it does, one paragraph
  bool hidden = false;        // for tools (completion, manual pages), left out of both texts
};

// A term and what it means: a file or an environment variable.
struct Item {
  std::string_view term;  // "TMPDIR"
  std::string_view text;  // one paragraph
};

struct Section {
  std::string_view title;    // "Exit status"
  std::string_view text;     // paragraphs separated by blank lines
  bool literal = false;      // lines shown as they are (examples), not filled
  std::vector<Item> items = {};  // after the text, each term with its paragraph
};

struct Page {
  std::string_view program;                // "glyphwise-cli"
  std::string_view summary;                // what it is, in a few words
  std::vector<std::string_view> synopsis;  // usage forms after the program name ("" for none)
  std::string_view description;            // paragraphs separated by blank lines
  std::vector<Flag> flags;
  std::vector<Section> sections;           // after the flags
  std::vector<std::string_view> see_also;  // "glyphwise(1)"; the manual page only
};

// "glyphwise-cli 1.0.0"
std::string version_line(const Page& page);

// The "Usage:" lines of the --help text, one for each form of the synopsis.
std::string usage_text(const Page& page);

// The --help text, filled to 79 columns.
std::string help_text(const Page& page);

// The manual page in roff (man macros), section 1, dated with the build's
// date. `extra` is roff that goes between the options and the other
// sections.
std::string manual_page(const Page& page, std::string_view extra = {});

// `text` as roff running text: backslashes, hyphens and line-leading dots or
// quotes escaped.
std::string roff_escape(std::string_view text);

}  // namespace gw::help
