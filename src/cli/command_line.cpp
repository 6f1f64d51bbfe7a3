/*
 * Keeps the command line's flags with their documentation and answers from that one table what a
 * word means, what can be completed and what the help says. read_flag splits a word of the form
 * --name=value and leaves the lookup to find_flag, which scans the table. page() copies the
 * table's documentation into a help page once, and manual() joins that page with a section written
 * from the operation catalogue. No flag is acted on here: callers get the entry and switch on its
 * id. The table is constant and the page is built on first use, so the functions need no order
 * among themselves.
 */
#include "cli/command_line.hpp"

#include "core/operations/operation_options.hpp"
#include "core/operations/catalogue.hpp"

namespace gw::cli {

namespace {

// Each entry holds an id for code to switch on, then the name, the alias, the argument, the help
// text and, for the last two, the hidden mark. An empty argument means the flag takes no value:
// complete() relies on it to decide whether the next word belongs to the flag, so a new flag with
// a value must name one. Names and aliases have to be unique, since find_flag stops at the first
// match. Phrases such as "see Streaming" quote section titles of page(), and the 32nd of SIZE and
// the TERM rule are told there again, so change them together.
const CliFlag kFlags[] = {
    {FlagId::Option,
     {"-o", "", "ATTR=VALUE",
      "set an option by its attribute name (prefix_entry, reverse_var, trim_mode, ...): an entry takes "
      "what --list-options says of it, any text or a whole number (left empty, a number entry takes its "
      "default), a check box \"true\" or \"false\", a radio group one of its values. A value the "
      "operation would not use as given is refused. Options not given keep the initial state of the "
      "operation's panel."}},
    {FlagId::Input, {"-i", "", "FILE", "read FILE instead of standard input (\"-\" is standard input)"}},
    {FlagId::Encoding,
     {"--encoding", "", "ENCODING", "read the input as auto (the default), utf-8 or latin-1; see Input"}},
    {FlagId::Exact,
     {"--exact", "", "",
      "hand the operation the input with its final line end, and write the output as the operation "
      "gives it; see Output"}},
    {FlagId::Diff,
     {"--diff", "", "",
      "write, instead of the output, a unified diff of the input against it: what the operation, chain "
      "or recipe would change, for patch; see Differences"}},
    {FlagId::Seed, {"--seed", "", "N", "seed the random generator (for reproducible output)"}},
    {FlagId::MemoryLimit,
     {"--memory-limit", "", "SIZE",
      "hold at most SIZE bytes of the input in memory (a number with K, M, G or T for powers of 1024, or a "
      "share of the machine's memory such as 25%; 50% by default): the sorts (Sort Lines, Sort by Length, "
      "Sort Numbers, Remove Duplicate Lines) write runs that fit to $TMPDIR and merge them, and refuse a line longer "
      "than a 32nd of SIZE; other operations that need the whole input refuse a larger "
      "one before they start; see Streaming"}},
    {FlagId::Progress,
     {"--progress", "", "", "show a line of progress on standard error for a run that lasts over a second, "
                            "even when standard error is not a terminal, or is one that TERM says may not "
                            "clear a line (unset, empty or dumb: the line is then drawn with CR and spaces "
                            "alone); see Streaming"}},
    {FlagId::NoProgress, {"--no-progress", "", "", "show no progress, even on a terminal"}},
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
      "KIND is an entry with what it takes (\"entry (a whole number from 1; empty means 2)\"), "
      "check box, or radio group with its values"}},
    {FlagId::Verbose,
     {"--verbose", "-v", "",
      "print the status line on standard error when the run succeeds (\"Operation 'Sort Lines' "
      "completed successfully\")"}},
    {FlagId::Version, {"--version", "", "", "print the version"}},
    {FlagId::Help, {"--help", "-h", "", "show this help"}},
    {FlagId::Complete,
     {"--complete", "", "INDEX WORD...",
      "print the completions of word INDEX of a command line, for the bash completion", true}},
    {FlagId::Manual, {"--manpage", "", "", "print the manual page (roff)", true}},
};

// Copies the documentation of the whole table in its order, hidden entries included. They keep
// their hidden mark, and it is for the reader of the list to leave them out, as complete_flag does
// in its own pass over the table.
std::vector<help::Flag> documented_flags() {
  std::vector<help::Flag> out;
  for (const CliFlag& flag : kFlags) out.push_back(flag.doc);
  return out;
}

// Cuts a label after its first space: for "# Line Tools" find gives 1, and the view from 2 on is
// "Line Tools", later spaces kept. A label without a space comes back whole, because npos + 1
// wraps round to 0. The result is a view into the label, so it must not outlive it.
std::string_view without_icon(std::string_view sidebar_label) {
  return sidebar_label.substr(sidebar_label.find(' ') + 1);
}

// Writes roff directly, unlike the text of page(): the markup is spelt out here, and names, labels
// and values from the catalogue pass through roff_escape so that they are not mixed up with it.
// Requests such as .SS, .TP and .br count only at the start of a line, so every piece appended has
// to end with a line feed before the next request. The catalogue is walked afresh at each call.
std::string operations_section() {
  std::string out =
      ".SH OPERATIONS\nThe operations by category, as \\fB\\-\\-list\\fR names them, with the "
      "options that \\fB\\-o\\fR sets.\n";
  for (const Category& category : categories()) {
    // The heading shows the label as people see it, less its icon, with the category's key in
    // brackets after it.
    out += ".SS " + help::roff_escape(without_icon(category.label)) + " (" +
           help::roff_escape(category.key) + ")\n";
    for (const Operation& op : category.operations) {
      // .TP takes the next line as the tag and what follows as the indented body, so the name
      // stands alone on its line.
      out += ".TP\n\\fB" + help::roff_escape(op.name) + "\\fR\n";
      auto options = options_of(op);
      // Gives the entry a body; without it the tag would be followed straight by the next request.
      if (options.empty()) out += "No options.\n";
      // Empty for the first option and a line break request from the second on, so that the breaks
      // stand between options only. Two options a and b give the line of a, then .br, then the
      // line of b; a break before a would part it from the operation's name.
      std::string_view separator;
      for (const OperationOption& option : options) {
        out.append(separator).append("\\fB" + help::roff_escape(option.attribute) + "\\fR \\(em ");
        out += help::roff_escape(kind_text(option));
        // An option that starts out empty gets no "initially", which would otherwise be followed
        // by nothing.
        if (!option.initial.empty()) out += ", initially " + help::roff_escape(option.initial);
        out += ": " + help::roff_escape(option.label) + "\n";
        separator = ".br\n";
      }
    }
  }
  return out;
}

}  // namespace

// The span looks into the static table, so it and pointers to its entries stay good while the
// program runs.
std::span<const CliFlag> flags() { return kFlags; }

// Compares whole words, case included: "-v" finds the --verbose entry through its alias, but
// "-vv", "-iFILE" and "--verb" find nothing, as there is no bundling, attached value or
// abbreviation. An alias counts only when there is one; else an empty word, such as '' once
// unquoted, would match the first entry without an alias, which is -o, instead of being taken as a
// word that is no flag.
const CliFlag* find_flag(std::string_view word) {
  for (const CliFlag& flag : kFlags)
    if (word == flag.doc.name || (!flag.doc.alias.empty() && word == flag.doc.alias)) return &flag;
  return nullptr;
}

// The name and the value are views into `word`, so its characters must outlive the result. Whether
// the flag takes a value at all is not checked: "--exact=1" gives the --exact entry with the value
// "1", and the caller has to look at the entry's argument.
FlagWord read_flag(std::string_view word) {
  const std::size_t eq = word.find('=');
  // Only words with two dashes are split, so "-i=FILE" is looked up whole and found to be no flag,
  // and an operand with an equals sign stays in one piece.
  if (word.starts_with("--") && eq != std::string_view::npos) {
    const std::string_view name = word.substr(0, eq);
    // The first equals sign splits: "--seed=42" has it at 6, which gives "--seed" and "42", and
    // any later one stays in the value. For an unknown flag the entry is null, but the name and
    // value are still filled in. complete() cuts the value off by the name's length plus one, so
    // the name must remain the exact start of the word.
    return {find_flag(name), name, word.substr(eq + 1)};
  }
  // No value is not the same as an empty one: "--seed=" carries an empty text, while "--seed"
  // carries nothing, which tells complete() that the next word is the value.
  return {find_flag(word), word, std::nullopt};
}

const help::Page& page() {
  // The compiler joins neighbouring literals with nothing between them, so a sentence that runs on
  // to the next one needs its own space at the break. A doubled backslash reaches the reader as
  // one: the examples show printf 'b\na\nc\n' for the shell to receive, while a single \n in the
  // source breaks the line of the help itself.
  static const help::Page p{
      "glyphwise-cli",
      "run text operations as a Unix filter",
      {"[-v] [--exact] [--diff] [--encoding ENCODING] [--seed N] [-i FILE] [-o ATTR=VALUE]... OPERATION "
       "[--then [-o ATTR=VALUE]... OPERATION]...",
       "[-v] [--exact] [--diff] [--encoding ENCODING] [--seed N] [-i FILE] --recipe FILE",
       "[-o ATTR=VALUE]... OPERATION [--then ...]... --print-recipe", "--list", "--list-options OPERATION",
       "--version | --help"},
      "Runs one text operation, or a chain of them, on standard input (or FILE) and writes the result "
      "to standard output. A run that succeeds says nothing; messages go to standard error, each "
      "line starting with \"glyphwise-cli: \". A refusal that knows where the input is wrong names that "
      "spot next, as compilers do: FILE:LINE:COLUMN: (\"standard input\" in place of FILE), lines ended "
      "by LF, CR LF or CR, the column counting characters from 1.\n\n"
      "OPERATION is a name as --list prints it; quote it for the shell when it holds spaces or "
      "other special characters ('Search & Replace').\n\n"
      "A long flag takes its value as the next argument or after an equals sign (--seed 42 or "
      "--seed=42). An argument -- ends the flags: every argument after it is an operation name, "
      "even one that starts with -.",
      documented_flags(),
      {{"Input",
        "The input bytes are read as UTF-8 when they are UTF-8, else as UTF-16 when they start with "
        "its byte-order mark, else as Latin-1, with a warning that names the first byte that is not "
        "UTF-8 (--encoding auto). --encoding utf-8 refuses input that is not UTF-8, naming that "
        "byte, and --encoding latin-1 reads every byte as one character. Line ends and a UTF-8 "
        "byte-order mark stay as they are; the output is UTF-8 (a --diff holds the input's own bytes "
        "too; see Differences)."},
       {"Output",
        "One line end (LF or CR LF) that ends the input is taken off before the operation runs, and "
        "the output, unless it is empty, ends with that same line end; around a chain or recipe this "
        "happens once. So the lines of a file reach the operation without an empty line after the "
        "last, and the output ends as the file did: printf 'b\\na\\nc\\n' | glyphwise-cli 'Sort "
        "Lines' writes a, b and c, each ending with a line feed. With --exact the operation sees the "
        "bytes as they are, the final line end starting an empty last line (which Sort Lines puts "
        "first), and the output is written as the operation gives it, with no line end added: what "
        "the window gives for the same text in its input box.\n\n"
        "Nothing is written when the input is blank (empty or white space only) or when an "
        "operation refuses its input or fails."},
       {"Differences",
        "With --diff the output is not written; a unified diff is, as diff -u writes one, of the "
        "input's bytes as they were read against the bytes the same command would write without "
        "--diff (the final line end and --exact as above): \"--- a/FILE\" and \"+++ b/FILE\" (FILE "
        "is - for standard input), then each block of changed lines with three lines either side, "
        "and \"\\ No newline at end of file\" after a last line that has none. The lines marked - "
        "are the input's bytes as they were read, so that patch finds them: for input that is not "
        "UTF-8 (read as Latin-1 or as UTF-16) they are not UTF-8, and "
        "neither is the diff. The lines marked + are the output, in UTF-8, and those marked with a "
        "space are the same bytes in both. patch -p1, or patch FILE, applied "
        "to the input makes it the output. When the output equals the input nothing is "
        "written, and the exit status is 0 as for any result: 1 still means a refusal or a failure, "
        "with nothing on standard output.\n\n"
        "The comparison is bounded: for inputs that have little in common it settles for a diff "
        "larger than the shortest, which patch applies all the same."},
       {"Streaming",
        "Operations that work line by line (case, trimming, filtering, prefixes, numbering, escapes, "
        "ROT13, ...), on blocks (Base64 Encode, Text to Binary, ...) or keep a few totals (Line Count, "
        "Word Count, Character Count) run as the input arrives, in a few megabytes whatever its size; "
        "a chain or recipe of any length does when all its steps can, and a step whose output is far "
        "bigger than its input (a long prefix) holds about one line's output at a time. Each line is "
        "written once it is whole (a line "
        "that ends in CR LF once the next byte comes), and when the input is a pipe or a terminal "
        "what is ready goes out before waiting for more, so that tail -f | glyphwise-cli shows lines "
        "as they come; nothing of a line goes out before its LF has come (a line over 1 MB goes in "
        "pieces), "
        "and its LF with it where every line gives a line (case, trimming, numbering, ...; not the "
        "filters, after which no line and no LF may follow). The output is the same bytes as for the "
        "whole input. Reverse Lines of a file "
        "reads it from its end. Sort Lines (natural sorting included), Sort by Length, Sort Numbers and "
        "Remove Duplicate Lines sort runs that fit in --memory-limit, write them to unnamed files in "
        "$TMPDIR (gone on any exit, an interrupt included) and merge them, to the bytes of the sort in "
        "memory, ties in input order; a line longer than a 32nd of --memory-limit is refused. "
        "Other operations hold the whole input, up to --memory-limit.\n\n"
        "A file that shrinks while it is read ends any operation with \"the input file shrank while it "
        "was read\"; what it gains while it is read is read with it, but by Reverse Lines, which reads "
        "it as it was when it started.\n\n"
        "A byte that is not UTF-8 in a file makes the whole file Latin-1, as without streaming. From "
        "a pipe too, while nothing read as UTF-8 has been written: the lines from the first character "
        "past ASCII on wait while they are UTF-8, up to 16 MB (or --memory-limit), until the input "
        "ends (a count, a sort) or pauses. After that such a byte ends the run with an error "
        "(--encoding latin-1 reads every byte as one character).\n\n"
        "A run that lasts over a second shows one line of progress on standard error when it is a "
        "terminal and TERM names one that can clear a line (set, and not dumb); --progress and --no-progress "
        "show it or not wherever standard error goes. The line is cleared before output is written "
        "to the terminal, and while the run waits for someone to type at it."},
       {"Exit status",
        "0 when the operation gave its result, \"No input text to process\" for a blank input "
        "included; -v then prints the status line.\n\n"
        "1 when the operation, or a step of a chain or recipe, refused its input or failed: nothing "
        "goes to standard output, and \"glyphwise-cli: MESSAGE\" or \"glyphwise-cli: Step N (NAME): "
        "MESSAGE\" to standard error. Also when the input can't be read, isn't UTF-8 under "
        "--encoding utf-8 or is too large for memory, and when the output can't be written "
        "(\"glyphwise-cli: write error: No space left on device\"). A reader that goes away (a "
        "broken pipe) ends the run without a message.\n\n"
        "2 for usage errors: an unknown flag, operation or option, a value an option doesn't take, "
        "a FILE that can't be opened, a recipe that can't be used (the message names its step)."},
       {"Recipes",
        "A chain of steps, each an operation with its options, runs the same in the window and here. "
        "A recipe file is a JSON object {\"recipe\": 1, \"steps\": [...]}; each step is "
        "{\"operation\": NAME} with optional \"options\": {ATTR: VALUE, ...} (entries and radio "
        "groups take a text, check boxes true or false, each value as -o takes it) and \"enabled\": "
        "false. A step that refuses its input or fails stops the chain, and the message names it."},
       {"Environment",
        "",
        false,
        {{"TMPDIR", "Where the sorts write their runs (see Files); /tmp when unset."},
         {"TERM",
          "The progress line is drawn only when standard error is a terminal and TERM is set and "
          "is not dumb (unless --progress or --no-progress says otherwise)."}}},
       {"Files",
        "",
        false,
        {{"$TMPDIR",
          "The runs of a sort larger than --memory-limit, in files without a name (mode 0600), "
          "gone on any exit, an interrupt included."}}},
       {"Examples",
        "glyphwise-cli 'Sort Lines' < in.txt > out.txt\n"
        "printf 'b\\na\\nc\\n' | glyphwise-cli 'Sort Lines'          # a, b, c: 'a\\nb\\nc\\n'\n"
        "printf 'b\\na\\nc\\n' | glyphwise-cli --exact 'Sort Lines'  # '\\na\\nb\\nc'\n"
        "glyphwise-cli -o reverse_var=true -o natural_var=true 'Sort Lines' < in.txt\n"
        "glyphwise-cli -o search_entry='(\\w+)=(\\w+)' -o replace_entry='\\2=\\1' \\\n"
        "              -o regex_var=true 'Search & Replace' -i in.txt\n"
        "glyphwise-cli --seed 42 'Randomize Lines' < in.txt\n"
        "glyphwise-cli --diff 'Trim Lines' -i in.txt | patch -p1   # trims in.txt in place\n"
        "glyphwise-cli --list-options 'Trim Lines'\n"
        "glyphwise-cli 'Trim Lines' --then 'Remove Duplicate Lines' --then 'Add Line Numbers' < in.txt\n"
        "glyphwise-cli 'Trim Lines' --then 'Sort Lines' --print-recipe > tidy.json\n"
        "glyphwise-cli --recipe tidy.json -i in.txt",
        true}},
      {"glyphwise(1)"},
  };
  return p;
}

// Only the manual lists the operations; page() alone does not hold them. The section goes in as
// finished roff beside the page's plain text, so its markup must not be moved into page().
std::string manual() { return help::manual_page(page(), operations_section()); }

}  // namespace gw::cli
