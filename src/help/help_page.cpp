/*
 * Renders one Page description in three forms: a version line, plain text for the terminal, and
 * roff source for a manual page. The plain form starts with the usage lines, then cuts the texts
 * into paragraphs and words and refills them to a fixed width. The roff form leaves filling to the
 * formatter, so its care goes into escaping the page's texts and starting each request on a new
 * line. Both skip hidden flags, and nothing is kept between calls.
 */
#include "help/help_page.hpp"

#include <algorithm>
#include <cctype>

#include "version.hpp"

namespace gw::help {

namespace {

constexpr std::size_t kWidth = 79;
constexpr std::size_t kFlagColumn = 19;  // where a flag's text starts in --help

// The results are views into `text`, so its storage must outlive them. Empty text gives no
// paragraphs, and a blank line at the very end adds no empty one.
std::vector<std::string_view> paragraphs(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    std::size_t end = text.find("\n\n");
    out.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 2);
  }
  return out;
}

// Runs of spaces and newlines count as one break, so line breaks inside a paragraph vanish when it
// is refilled. A tab stays part of its word.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Appends `text` filled to kWidth, every line indented by `indent` columns;
// the first line continues whatever `out` already holds at column `column`.
void fill(std::string& out, std::string_view text, std::size_t indent, std::size_t column) {
  // Means no word of `text` is on this line yet, even if the caller already wrote a flag's term
  // there.
  bool line_empty = true;
  for (std::string_view word : words(text)) {
    // The 1 is the space before the word: at column 70 a word of 8 bytes still fits (79), one of 9
    // moves down. A word too long for any line is not split. Widths are counted in bytes.
    if (!line_empty && column + 1 + word.size() > kWidth) {
      out += '\n';
      column = 0;
      line_empty = true;
    }
    // Pads the first word of a line to the indent, whether the line is new or already holds a
    // term.
    if (column < indent) {
      out.append(indent - column, ' ');
      column = indent;
    } else if (!line_empty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_empty = false;
  }
  out += '\n';
}

std::string flag_term(const Flag& flag) {
  std::string term;
  if (!flag.alias.empty()) term.append(flag.alias).append(", ");
  term += flag.name;
  if (!flag.argument.empty()) term.append(" ").append(flag.argument);
  return term;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string bold(std::string_view text) { return "\\fB" + roff_escape(text) + "\\fR"; }

void roff_paragraphs(std::string& out, std::string_view text) {
  bool first = true;
  for (std::string_view p : paragraphs(text)) {
    if (!first) out += ".PP\n";
    out += roff_escape(p) + "\n";
    first = false;
  }
}

}  // namespace

std::string version_line(const Page& page) {
  return std::string(page.program) + " " + std::string(kVersion);
}

std::string usage_text(const Page& page) {
  std::string out;
  // Later forms get seven spaces, the length of "Usage: ", so that the program names line up.
  std::string_view lead = "Usage: ";
  for (std::string_view form : page.synopsis) {
    out.append(lead).append(page.program);
    if (!form.empty()) out.append(" ").append(form);
    out += '\n';
    lead = "       ";
  }
  return out;
}

std::string help_text(const Page& page) {
  std::string out = usage_text(page);
  for (std::string_view p : paragraphs(page.description)) {
    out += '\n';
    fill(out, p, 0, 0);
  }
  out += "\nOptions:\n";
  for (const Flag& flag : page.flags) {
    if (flag.hidden) continue;
    std::string term = "  " + flag_term(flag);
    out += term;
    std::size_t column = term.size();
    // At least two spaces must part term and text. A term of 17 columns, its indent included,
    // stays on the line (17 + 2 = 19); one of 18 gets a line to itself.
    if (column + 2 > kFlagColumn) {
      out += '\n';
      column = 0;
    }
    fill(out, flag.text, kFlagColumn, column);
  }
  for (const Section& section : page.sections) {
    out.append("\n").append(section.title).append(":\n");
    if (section.literal) {
      std::string_view text = section.text;
      while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        // Empty lines get no indent, which would leave trailing spaces.
        if (end > 0) out.append("  ").append(text.substr(0, end));
        out += '\n';
        // The last line may lack a newline; then `end` is already the size, and `end + 1` would go
        // past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
      }
      continue;
    }
    bool first = true;
    for (std::string_view p : paragraphs(section.text)) {
      if (!first) out += '\n';
      fill(out, p, 2, 0);
      first = false;
    }
    for (const Item& item : section.items) {
      if (!first) out += '\n';
      out.append("  ").append(item.term).append("\n");
      fill(out, item.text, 6, 0);
      first = false;
    }
  }
  return out;
}

std::string manual_page(const Page& page, std::string_view extra) {
  std::string out = ".TH " + roff_escape(upper(page.program)) + " 1 \"" + std::string(kBuildDate) + "\" \"" +
                    roff_escape(version_line(page)) + "\" \"User Commands\"\n";
  // Program, option and operation names read wrongly when hyphenated.
  out += ".nh\n";
  out += ".SH NAME\n" + roff_escape(page.program) + " \\- " + roff_escape(page.summary) + "\n";
  out += ".SH SYNOPSIS\n.nf\n";
  for (std::string_view form : page.synopsis)
    out += bold(page.program) + (form.empty() ? "" : " ") + roff_escape(form) + "\n";
  out += ".fi\n.SH DESCRIPTION\n";
  roff_paragraphs(out, page.description);
  out += ".SH OPTIONS\n";
  for (const Flag& flag : page.flags) {
    if (flag.hidden) continue;
    out += ".TP\n";
    if (!flag.alias.empty()) out += bold(flag.alias) + ", ";
    out += bold(flag.name);
    if (!flag.argument.empty()) out += " \\fI" + roff_escape(flag.argument) + "\\fR";
    out += "\n" + roff_escape(flag.text) + "\n";
  }
  // Goes in unescaped, so it must be finished roff that ends in a newline, or the next .SH would
  // not start its line.
  out += extra;
  for (const Section& section : page.sections) {
    out += ".SH " + roff_escape(upper(section.title)) + "\n";
    if (section.literal) {
      out += ".nf\n.RS 4\n" + roff_escape(section.text) + "\n.RE\n.fi\n";
    } else {
      roff_paragraphs(out, section.text);
    }
    for (const Item& item : section.items)
      out += ".TP\n" + bold(item.term) + "\n" + roff_escape(item.text) + "\n";
  }
  if (!page.see_also.empty()) {
    out += ".SH SEE ALSO\n";
    std::string_view separator;
    for (std::string_view reference : page.see_also) {
      // The name is bold and the part from the parenthesis on is plain; without a parenthesis the
      // whole reference is bold.
      std::size_t paren = reference.find('(');
      out.append(separator).append(bold(reference.substr(0, paren)));
      if (paren != std::string_view::npos) out += roff_escape(reference.substr(paren));
      separator = ",\n";
    }
    out += "\n";
  }
  return out;
}

std::string roff_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  // A dot or quote that starts a line would be read as a request, so a zero-width \& goes before
  // it. The start of `text` counts as a line start too, since the caller may put it there: ".a-b"
  // becomes "\&.a\-b".
  bool line_start = true;
  for (char c : text) {
    if (line_start && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
    line_start = c == '\n';
  }
  return out;
}

}  // namespace gw::help
