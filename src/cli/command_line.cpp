#include "cli/command_line.hpp"

#include "core/operation_options.hpp"
#include "core/catalogue.hpp"

namespace gw::cli {

namespace {

const CliFlag kFlags[] = {
    {FlagId::Option,
     {"-o", "", "ATTR=VALUE",
      "set an option by its attribute name (prefix_entry, reverse_var, trim_mode, ...): entries "
      "take the text as given (may be empty), check boxes \"true\" or \"false\", radio groups one "
      "of their values. Options not given keep the initial state of the operation's panel."}},
    {FlagId::Input, {"-i", "", "FILE", "read FILE instead of standard input"}},
    {FlagId::Seed, {"--seed", "", "N", "seed the random generator (for reproducible output)"}},
    {FlagId::Then,
     {"--then", "", "",
      "start the next step of a chain: the output of the operation before it is the input of the "
      "one after it; each step takes its own -o options"}},
    {FlagId::Recipe, {"--recipe", "", "FILE", "run the steps of the recipe FILE (written by the window or --print-recipe)"}},
    {FlagId::PrintRecipe,
     {"--print-recipe", "", "", "print the operations of the command line as a recipe file instead of running them"}},
    {FlagId::List, {"--list", "", "", "print every operation, one a line: CATEGORY<TAB>NAME"}},
    {FlagId::ListOptions,
     {"--list-options", "", "OPERATION",
      "print the options of OPERATION, one a line: ATTR<TAB>KIND<TAB>INITIAL<TAB>LABEL, where "
      "KIND is entry, check box, or radio group with its values"}},
    {FlagId::Version, {"--version", "", "", "print the version"}},
    {FlagId::Help, {"--help", "-h", "", "show this help"}},
    {FlagId::Complete,
     {"--complete", "", "INDEX WORD...",
      "print the completions of word INDEX of a command line, for the bash completion", true}},
    {FlagId::Manual, {"--manpage", "", "", "print the manual page (roff)", true}},
};

std::vector<help::Flag> documented_flags() {
  std::vector<help::Flag> out;
  for (const CliFlag& flag : kFlags) out.push_back(flag.doc);
  return out;
}

std::string_view without_icon(std::string_view sidebar_label) {
  return sidebar_label.substr(sidebar_label.find(' ') + 1);
}

std::string operations_section() {
  std::string out =
      ".SH OPERATIONS\nThe operations by category, as \\fB\\-\\-list\\fR names them, with the "
      "options that \\fB\\-o\\fR sets.\n";
  for (const Category& category : categories()) {
    out += ".SS " + help::roff_escape(without_icon(category.label)) + " (" +
           help::roff_escape(category.key) + ")\n";
    for (const Operation& op : category.operations) {
      out += ".TP\n\\fB" + help::roff_escape(op.name) + "\\fR\n";
      auto options = options_of(op);
      if (options.empty()) out += "No options.\n";
      std::string_view separator;
      for (const OperationOption& option : options) {
        out.append(separator).append("\\fB" + help::roff_escape(option.attribute) + "\\fR \\(em ");
        out += help::roff_escape(kind_text(option));
        if (!option.initial.empty()) out += ", initially " + help::roff_escape(option.initial);
        out += ": " + help::roff_escape(option.label) + "\n";
        separator = ".br\n";
      }
    }
  }
  return out;
}

}  // namespace

std::span<const CliFlag> flags() { return kFlags; }

const CliFlag* find_flag(std::string_view word) {
  for (const CliFlag& flag : kFlags)
    if (word == flag.doc.name || (!flag.doc.alias.empty() && word == flag.doc.alias)) return &flag;
  return nullptr;
}

const help::Page& page() {
  static const help::Page p{
      "glyphwise-cli",
      "run one text operation as a Unix filter",
      {"[--seed N] [-o ATTR=VALUE]... [-i FILE] OPERATION [--then [-o ATTR=VALUE]... OPERATION]...",
       "[--seed N] [-i FILE] --recipe FILE", "[-o ATTR=VALUE]... OPERATION [--then ...]... --print-recipe", "--list",
       "--list-options OPERATION",
       "--version | --help"},
      "Runs one text operation on standard input (or FILE) and writes the result to standard "
      "output, exactly, with no line end added. The status message goes to standard error as one "
      "line.\n\n"
      "OPERATION is a name as --list prints it; quote it for the shell when it holds spaces or "
      "other special characters ('Search & Replace').",
      documented_flags(),
      {{"Input",
        "Input bytes are read as UTF-8, or as Latin-1 when they are not valid UTF-8; line ends and "
        "a byte-order mark are kept."},
       {"Exit status",
        "0 when the operation completed (\"No input text to process\" included), 1 when it "
        "refused its input or failed (the error text, such as \"Error: Invalid JSON\", on standard "
        "output), 2 for usage errors, among them a recipe that can't be used (the message names its "
        "step)."},
       {"Recipes",
        "A chain of steps, each an operation with its options, runs the same in the window and here. "
        "A recipe file is a JSON object {\"recipe\": 1, \"steps\": [...]}; each step is "
        "{\"operation\": NAME} with optional \"options\": {ATTR: VALUE, ...} (entries and radio "
        "groups take a text, check boxes true or false) and \"enabled\": false. A step that refuses "
        "its input or fails stops the chain, and the status names it."},
       {"Examples",
        "glyphwise-cli 'Sort Lines' < in.txt > out.txt\n"
        "glyphwise-cli -o reverse_var=true -o natural_var=true 'Sort Lines' < in.txt\n"
        "glyphwise-cli -o search_entry='(\\w+)=(\\w+)' -o replace_entry='\\2=\\1' \\\n"
        "              -o regex_var=true 'Search & Replace' -i in.txt\n"
        "glyphwise-cli --seed 42 'Randomize Lines' < in.txt\n"
        "glyphwise-cli --list-options 'Trim Lines'\n"
        "glyphwise-cli 'Trim Lines' --then 'Remove Duplicate Lines' --then 'Add Line Numbers' < in.txt\n"
        "glyphwise-cli 'Trim Lines' --then 'Sort Lines' --print-recipe > tidy.json\n"
        "glyphwise-cli --recipe tidy.json -i in.txt",
        true}},
      {"glyphwise(1)"},
  };
  return p;
}

std::string manual() { return help::manual_page(page(), operations_section()); }

}  // namespace gw::cli
