/*
 * Builds the fixed catalogue of text operations, grouped into categories, and answers lookups in
 * it. Small helpers turn each option into a Widget; build() lists each operation with its widgets
 * and the function that runs it, then joins in search keywords and descriptions by operation name.
 * The result is held in one static table made on first use, and the span and pointers that the
 * lookups give out refer into that table. initial_option_values() goes from an operation's widgets
 * to the option map it starts with, keyed by the widgets' attribute strings.
 */
#include "core/operations/catalogue.hpp"

#include <algorithm>
#include <cctype>

#include "core/operations/basic.hpp"
#include "core/operations/cleaning.hpp"
#include "core/operations/lines.hpp"
#include "core/operations/sorting.hpp"
#include "core/operations/stats.hpp"
#include "core/operations/encoding.hpp"
#include "core/operations/generators.hpp"
#include "core/operations/special.hpp"
#include "core/operations/case_format.hpp"

namespace gw {

namespace {

// Every field is given, so that a field added to Widget is a compile
// warning here rather than a silent default.
Widget label(std::string_view text) { return {WidgetKind::Label, text, {}, {}, false, {}, {}}; }
// The attribute is the key under which initial_option_values() files this field, so it has to be
// distinct within one operation. Different operations may share one: pattern_entry serves both
// Filter Lines (Pattern) and Keep/Remove Matching Lines, since each gets its own map.
Widget entry(std::string_view attribute, std::string_view placeholder) {
  // The placeholder is only a hint and isn't copied into the starting options. Split Text shows
  // "," here, yet its delimiter_entry starts as an empty string.
  return {WidgetKind::Entry, {}, attribute, placeholder, false, {}, {}};
}
// An integer entry shows its default as its placeholder.
Widget number_entry(std::string_view attribute, std::string_view fallback, int from = 0) {
  // The fallback goes only into the placeholder, so the number exists here as text and the
  // starting option is still empty. For Random String the field shows 10 while length_entry holds
  // "" until something is entered. The from value travels in the EntryForm; it is 0 unless the
  // caller gives another.
  return {WidgetKind::Entry, {}, attribute, fallback, false, {},
          {EntryForm::Kind::WholeNumber, from}};
}
// Used for the start, end and step of Number Sequence, where a sequence may run below zero or
// downwards; the counts and line numbers elsewhere use number_entry().
Widget signed_number_entry(std::string_view attribute, std::string_view fallback) {
  // The form's second member is a fixed 0 here, since this helper takes no from argument.
  return {WidgetKind::Entry, {}, attribute, fallback, false, {},
          {EntryForm::Kind::SignedWholeNumber, 0}};
}
// Unlike an entry's placeholder, the on flag does reach the starting options:
// initial_option_values() stores it as the value of the attribute.
Widget check(std::string_view attribute, std::string_view text, bool on) {
  // The fourth member, the placeholder, is left empty, and so is the sixth, the value, which only
  // radio buttons fill. The order must follow Widget's members, since these are positional
  // initializers.
  return {WidgetKind::CheckBox, text, attribute, {}, on, {}, {}};
}
// Buttons that share an attribute form one group, and value is what the group's option holds when
// that button is chosen. Exactly one button of a group should be on: with none the option would be
// absent from the starting map, and with two the later one would win. Trim Lines has "both",
// "left" and "right" under trim_mode, with "both" on.
Widget radio(std::string_view attribute, std::string_view text, std::string_view value, bool on) {
  // text is the caption shown to the user, value the string stored in the options. Changing a
  // caption is harmless to stored options, while changing a value also changes what the runner
  // receives.
  return {WidgetKind::RadioButton, text, attribute, {}, on, value, {}};
}

// An operation that runs in pieces: its whole-text runner is the same work.
template <const Streaming& S>
Operation streamed(std::string_view name, std::vector<Widget> widgets) {
  // S is a template argument, so run_streamed<S> is a separate plain function for each Streaming
  // and can be stored as the runner without carrying any data. The last member points at the same
  // S, which ties both ways of running to one definition. S must be an object with static storage,
  // which also keeps that pointer valid for the life of the table.
  return {name, std::move(widgets), run_streamed<S>, {}, &S};
}

// Runs once, from table(). The strings given here are literals, so views of them stay valid for
// the whole program; text built at run time would need an owner that outlives the table.
std::vector<Category> build() {
  // The order of the push_back calls is the order categories() gives, and the order of operations
  // inside each is kept too. Nothing sorts them later.
  std::vector<Category> c;
  // The first string is the key that find_category() compares, so it has to be unique. Remove
  // Duplicate Lines and Sort Lines name a runner of their own beside their Streaming, so they are
  // written out in full; streamed() would put run_streamed in the runner's place. Entries that
  // stop after the runner, such as Randomize Lines, have no Streaming.
  c.push_back({"basic", "\U0001F4DD Basic Text", "Basic Text Manipulation", {
      streamed<basic::kAddPrefixSuffix>("Add Prefix/Suffix", {label("Prefix:"), entry("prefix_entry", "Text to add before each line"),
        label("Suffix:"), entry("suffix_entry", "Text to add after each line")}),
      streamed<basic::kRemoveEmptyLines>("Remove Empty Lines", {}),
      {"Remove Duplicate Lines", {}, basic::run_remove_duplicate_lines, {}, &basic::kRemoveDuplicateLines},
      {"Sort Lines",
       {check("reverse_var", "Reverse order", false), check("natural_var", "Natural sorting", false)},
       basic::run_sort_lines, {}, &basic::kSortLines},
      {"Randomize Lines", {}, basic::run_randomize_lines},
      {"Reverse Lines", {}, basic::run_reverse_lines},
      streamed<basic::kMergeLines>("Merge Lines", {}),
      {"Split Text", {label("Delimiter:"), entry("delimiter_entry", ",")}, basic::run_split_text},
      {"Search & Replace",
       {label("Search for:"), entry("search_entry", "Text to find"), label("Replace with:"),
        entry("replace_entry", "Replacement text"),
        check("regex_var", "Use regular expressions", false)},
       basic::run_search_replace},
      streamed<basic::kRemoveLinesContaining>("Remove Lines Containing", {label("Remove lines containing:"), entry("remove_pattern_entry", "text to match"),
        check("remove_regex_var", "Use regular expressions", false)}),
      streamed<basic::kWordListToPhrase>("Word List to Phrase", {label("Separator:"), entry("separator_entry", " ")}),
  }});
  // The three counts run in pieces, while Full Analysis is given only a whole-text runner.
  c.push_back({"stats", "\U0001F4CA Statistics", "Text Statistics & Analysis", {
      streamed<stats::kLineCount>("Line Count", {}),
      streamed<stats::kWordCount>("Word Count", {}),
      streamed<stats::kCharacterCount>("Character Count", {}),
      {"Full Analysis", {}, stats::run_full_analysis},
  }});
  // Remove Extra Spaces and Normalize Whitespace are two names for the same kSingleSpaces, so a
  // change to that Streaming changes both entries.
  c.push_back({"cleaning", "\U0001F9F9 Cleaning", "Text Cleaning Tools", {
      streamed<cleaning::kRemoveLineBreaks>("Remove Line Breaks", {}),
      streamed<cleaning::kSingleSpaces>("Remove Extra Spaces", {}),
      streamed<cleaning::kTrimLines>("Trim Lines", {radio("trim_mode", "Trim both sides", "both", true),
        radio("trim_mode", "Trim left only", "left", false),
        radio("trim_mode", "Trim right only", "right", false)}),
      streamed<cleaning::kRemovePunctuation>("Remove Punctuation", {}),
      streamed<cleaning::kRemoveNonAscii>("Remove Non-ASCII", {}),
      streamed<cleaning::kRemoveNumbers>("Remove Numbers", {}),
      {"Strip HTML Tags", {}, cleaning::run_strip_html_tags},
      streamed<cleaning::kSingleSpaces>("Normalize Whitespace", {}),
  }});
  // Being able to run in pieces differs between the two directions of a conversion: Base64 Encode
  // is streamed but Base64 Decode is not, whereas URL Encode and URL Decode both are. The four
  // number base conversions have whole-text runners only.
  c.push_back({"encoding", "\U0001F522 Encoding", "Encoding & Conversion Tools", {
      streamed<encoding::kBase64Encode>("Base64 Encode", {}),
      {"Base64 Decode", {}, encoding::run_base64_decode},
      streamed<encoding::kUrlEncode>("URL Encode", {}),
      streamed<encoding::kUrlDecode>("URL Decode", {}),
      streamed<encoding::kRot13Cipher>("ROT13 Cipher", {}),
      streamed<encoding::kTextToBinary>("Text to Binary", {}),
      {"Binary to Text", {}, encoding::run_binary_to_text},
      {"Decimal to Hex", {}, encoding::run_decimal_to_hex},
      {"Hex to Decimal", {}, encoding::run_hex_to_decimal},
      {"Decimal to Octal", {}, encoding::run_decimal_to_octal},
      {"Octal to Decimal", {}, encoding::run_octal_to_decimal},
      streamed<encoding::kTextToAscii>("Text to ASCII", {}),
      {"ASCII to Text", {}, encoding::run_ascii_to_text},
      streamed<encoding::kTextToUnicode>("Text to Unicode", {}),
      {"Unicode to Text", {}, encoding::run_unicode_to_text},
  }});
  // Extract Every Nth Line passes 1 as the from value because "every 0th line" has no meaning. The
  // other number fields in this category keep the 0 that number_entry() supplies.
  c.push_back({"lines", "\U0001F4D0 Line Tools", "Line Numbering & Editing", {
      streamed<lines::kAddLineNumbers>("Add Line Numbers", {label("Start number:"), number_entry("start_num_entry", "1")}),
      streamed<lines::kRemoveLineNumbers>("Remove Line Numbers", {}),
      streamed<lines::kExtractNthLines>("Extract Every Nth Line", {label("Extract every:"), number_entry("nth_entry", "2", 1)}),
      streamed<lines::kRemoveLineRanges>("Remove Line Ranges", {label("Start line:"), number_entry("start_line_entry", "1"), label("End line:"),
        number_entry("end_line_entry", "10")}),
  }});
  // Both sorts pair their own runner with a Streaming, as Sort Lines does. In the two filters
  // keep_matching starts on, so they begin by keeping matches rather than removing them; only the
  // first has the filter_type group, which starts as "contains".
  c.push_back({"sorting", "\U0001F503 Sorting", "Sorting & Filtering", {
      {"Sort Numbers", {check("reverse_var", "Reverse order (descending)", false)},
       sorting::run_sort_numbers, {}, &sorting::kSortNumbers},
      {"Sort by Length",
       {check("sort_by_words", "Sort by word count (not character count)", false),
        check("reverse_var", "Reverse order", false)},
       sorting::run_sort_by_length, {}, &sorting::kSortByLength},
      streamed<sorting::kFilterLines>("Filter Lines (Pattern)", {label("Pattern:"), entry("pattern_entry", "search pattern"),
        radio("filter_type", "Contains", "contains", true),
        radio("filter_type", "Starts with", "starts_with", false),
        radio("filter_type", "Ends with", "ends_with", false),
        check("keep_matching", "Keep matching lines (uncheck to remove)", true)}),
      streamed<sorting::kKeepRemoveMatchingLines>("Keep/Remove Matching Lines", {label("Pattern:"), entry("pattern_entry", "search pattern"),
        check("keep_matching", "Keep matching lines", true)}),
  }});
  // The four case conversions and HTML Escape run in pieces. The JSON and CSV entries, HTML
  // Unescape and the duplicate report take the whole text at once.
  c.push_back({"format", "\U0001F524 Case & Format", "Case Conversion & Formatting", {
      streamed<case_format::kUppercase>("Uppercase", {}),
      streamed<case_format::kLowercase>("Lowercase", {}),
      streamed<case_format::kTitleCase>("Title Case", {}),
      streamed<case_format::kSentenceCase>("Sentence Case", {}),
      {"JSON Pretty Print", {}, case_format::run_json_pretty_print},
      {"JSON Minify", {}, case_format::run_json_minify},
      streamed<case_format::kHtmlEscape>("HTML Escape", {}),
      {"HTML Unescape", {}, case_format::run_html_unescape},
      {"Duplicate Line Detector", {}, case_format::run_detect_duplicate_lines},
      {"CSV to JSON", {}, case_format::run_csv_to_json},
      {"JSON to CSV", {}, case_format::run_json_to_csv},
      {"Extract CSV Column", {label("Column name:"), entry("column_entry", "column_name")},
       case_format::run_extract_csv_column},
  }});
  // None of the generators has a Streaming. Random String starts with three of its four character
  // types on and symbols off.
  c.push_back({"generators", "\U0001F3B2 Generators", "Text Generators", {
      {"Lorem Ipsum",
       {label("Paragraphs:"), number_entry("paragraphs_entry", "3"), label("Words per paragraph:"),
        number_entry("words_entry", "50")},
       generators::run_lorem_ipsum},
      {"Random String",
       {label("Length:"), number_entry("length_entry", "10"),
        check("uppercase_var", "Uppercase letters", true),
        check("lowercase_var", "Lowercase letters", true), check("numbers_var", "Numbers", true),
        check("symbols_var", "Symbols", false)},
       generators::run_random_string},
      {"Word Combinations",
       {label("Max combinations:"), number_entry("max_combinations_entry", "100")},
       generators::run_word_combinations},
      {"All Permutations", {label("Max permutations:"), number_entry("max_permutations_entry", "100")},
       generators::run_permutations},
      {"Number Sequence",
       {label("Start:"), signed_number_entry("start_entry", "1"), label("End:"),
        signed_number_entry("end_entry", "100"), label("Step:"), signed_number_entry("step_entry", "1")},
       generators::run_number_sequence},
      {"Regex Patterns", {}, generators::run_regex_patterns},
  }});
  // The separator line is spelled out in both labels here and again in the description of Text
  // Diff Compare below, so these texts have to change together with the one the runner looks for.
  c.push_back({"special", "\U0001F527 Special Tools", "Special Tools", {
      streamed<special::kRemoveDiacritics>("Remove Diacritics", {}),
      {"Check Bracket Balance", {}, special::run_check_bracket_balance},
      {"Text Diff Compare",
       {label("Paste second text in the input area separated by '--- SEPARATOR ---'"),
        label("Format: text1\n--- SEPARATOR ---\ntext2")},
       special::run_text_diff_compare},
      streamed<special::kFilterPalindromes>("Filter Palindromes", {}),
  }});
  // Words users type for what an operation does, when its name says it
  // otherwise.
  static constexpr std::pair<std::string_view, std::string_view> kKeywords[] = {
      {"Add Prefix/Suffix", "prepend append wrap quote each line"},
      {"Remove Empty Lines", "blank delete strip squeeze"},
      {"Remove Duplicate Lines", "unique dedupe dedup distinct uniq"},
      {"Sort Lines", "alphabetize order arrange ascending descending natural"},
      {"Randomize Lines", "shuffle random mix"},
      {"Reverse Lines", "flip upside down tac backwards"},
      {"Merge Lines", "join unwrap one line"},
      {"Split Text", "explode delimiter separator break"},
      {"Search & Replace", "find substitute regex sed"},
      {"Remove Lines Containing", "delete grep exclude filter"},
      {"Word List to Phrase", "join words sentence"},
      {"Line Count", "count lines wc"},
      {"Word Count", "count words wc"},
      {"Character Count", "count characters length wc"},
      {"Full Analysis", "statistics frequency report"},
      {"Remove Line Breaks", "unwrap join newlines"},
      {"Remove Extra Spaces", "collapse whitespace squeeze"},
      {"Trim Lines", "strip whitespace spaces"},
      {"Remove Punctuation", "strip symbols"},
      {"Remove Non-ASCII", "ascii strip unicode"},
      {"Remove Numbers", "digits strip"},
      {"Strip HTML Tags", "html markup tags"},
      {"Normalize Whitespace", "whitespace collapse tidy"},
      {"Base64 Encode", "encode base64"},
      {"Base64 Decode", "decode base64"},
      {"URL Encode", "percent escape encode uri"},
      {"URL Decode", "percent unescape decode uri"},
      {"ROT13 Cipher", "rot13 caesar obfuscate"},
      {"Text to Binary", "bits binary encode"},
      {"Binary to Text", "bits binary decode"},
      {"Decimal to Hex", "hexadecimal base convert"},
      {"Hex to Decimal", "hexadecimal base convert"},
      {"Decimal to Octal", "octal base convert"},
      {"Octal to Decimal", "octal base convert"},
      {"Text to ASCII", "codes code points ord"},
      {"ASCII to Text", "codes code points chr"},
      {"Text to Unicode", "escape code points"},
      {"Unicode to Text", "unescape code points"},
      {"Add Line Numbers", "number lines enumerate nl"},
      {"Remove Line Numbers", "unnumber strip numbers"},
      {"Extract Every Nth Line", "every nth sample"},
      {"Remove Line Ranges", "delete lines range"},
      {"Sort Numbers", "numeric order numbers"},
      {"Sort by Length", "order length shortest longest"},
      {"Filter Lines (Pattern)", "grep keep matching contains starts ends"},
      {"Keep/Remove Matching Lines", "grep regex filter"},
      {"Uppercase", "capitals upper caps"},
      {"Lowercase", "lower small letters"},
      {"Title Case", "capitalize words"},
      {"Sentence Case", "capitalize sentences"},
      {"JSON Pretty Print", "format beautify indent json"},
      {"JSON Minify", "compact compress json"},
      {"HTML Escape", "escape entities encode html"},
      {"HTML Unescape", "unescape entities decode html"},
      {"Duplicate Line Detector", "duplicates repeated find"},
      {"CSV to JSON", "convert table"},
      {"JSON to CSV", "convert table"},
      {"Extract CSV Column", "cut column field"},
      {"Lorem Ipsum", "placeholder dummy filler text"},
      {"Random String", "password token random"},
      {"Word Combinations", "combinations pairs"},
      {"All Permutations", "permutations orders"},
      {"Number Sequence", "range seq count numbers"},
      {"Regex Patterns", "regular expressions cheat sheet"},
      {"Remove Diacritics", "accents strip normalize ascii"},
      {"Check Bracket Balance", "parentheses braces matching"},
      {"Text Diff Compare", "diff compare differences"},
      {"Filter Palindromes", "palindromes"},
  };
  // Matched by operation name just as kKeywords is, so renaming an operation means changing its
  // name in both tables as well. Remove Extra Spaces and Normalize Whitespace carry the same
  // sentence because they do the same work.
  static const std::pair<std::string_view, std::string_view> kDescriptions[] = {
      {"Add Prefix/Suffix", "Adds a text before and after every line."},
      {"Remove Empty Lines", "Drops the lines that are empty or only whitespace."},
      {"Remove Duplicate Lines", "Keeps the first of each repeated line, in order."},
      {"Sort Lines", "Sorts the lines alphabetically or naturally (2 before 10), up or down."},
      {"Randomize Lines", "Shuffles the lines into a random order."},
      {"Reverse Lines", "Puts the lines in reverse order, the last first."},
      {"Merge Lines", "Joins the non-blank lines, trimmed, into one line with spaces."},
      {"Split Text", "Cuts the text at a delimiter, one trimmed piece a line."},
      {"Search & Replace", "Replaces every occurrence of a text or a regular expression."},
      {"Remove Lines Containing", "Drops the lines that contain a text or match a pattern."},
      {"Word List to Phrase", "Joins a list, one item a line, into one line with a separator."},
      {"Line Count", "Counts the lines."},
      {"Word Count", "Counts the words."},
      {"Character Count", "Counts the characters, with and without spaces."},
      {"Full Analysis", "Reports counts, averages and the most frequent letters and words."},
      {"Remove Line Breaks", "Turns every line break into a space: one line."},
      {"Remove Extra Spaces", "Collapses each run of whitespace into one space and trims the ends."},
      {"Trim Lines", "Removes whitespace from both ends, the start or the end of every line."},
      {"Remove Punctuation", "Removes punctuation marks."},
      {"Remove Non-ASCII", "Removes every character outside ASCII."},
      {"Remove Numbers", "Removes the digits."},
      {"Strip HTML Tags", "Removes HTML tags and keeps the text between them."},
      {"Normalize Whitespace", "Collapses each run of whitespace into one space and trims the ends."},
      {"Base64 Encode", "Encodes the text's UTF-8 bytes as Base64."},
      {"Base64 Decode", "Decodes Base64 back into text."},
      {"URL Encode", "Percent-encodes the text for a URL."},
      {"URL Decode", "Decodes percent-encoded text."},
      {"ROT13 Cipher", "Rotates Latin letters by 13 places; twice gives the text back."},
      {"Text to Binary", "Writes each character's code in binary digits."},
      {"Binary to Text", "Reads groups of binary digits back into characters."},
      {"Decimal to Hex", "Converts whole numbers, one a line, from decimal to hexadecimal."},
      {"Hex to Decimal", "Converts hexadecimal numbers, one a line, to decimal."},
      {"Decimal to Octal", "Converts whole numbers, one a line, from decimal to octal."},
      {"Octal to Decimal", "Converts octal numbers, one a line, to decimal."},
      {"Text to ASCII", "Writes each character's code in decimal."},
      {"ASCII to Text", "Reads decimal character codes from 0 to 127 back into text."},
      {"Text to Unicode", "Writes each character as its code point (U+0041)."},
      {"Unicode to Text", "Reads code points (U+0041) back into characters."},
      {"Add Line Numbers", "Numbers the lines, from a start number."},
      {"Remove Line Numbers", "Removes a number and full stop at the start of each line."},
      {"Extract Every Nth Line", "Keeps every Nth line."},
      {"Remove Line Ranges", "Deletes the lines from one line number to another."},
      {"Sort Numbers", "Sorts the lines by their numeric value."},
      {"Sort by Length", "Sorts the lines by their length in characters or words."},
      {"Filter Lines (Pattern)", "Keeps or drops the lines that contain, start or end with a text."},
      {"Keep/Remove Matching Lines", "Keeps or drops the lines that contain a text."},
      {"Uppercase", "Converts the letters to upper case."},
      {"Lowercase", "Converts the letters to lower case."},
      {"Title Case", "Capitalises the first letter of every word."},
      {"Sentence Case", "Capitalises the first letter of every sentence; the rest lower case."},
      {"JSON Pretty Print", "Lays JSON out with four-space indentation."},
      {"JSON Minify", "Writes JSON on one line, without spaces."},
      {"HTML Escape", "Writes & < > \" ' as HTML character references."},
      {"HTML Unescape", "Decodes HTML character references (&amp;, &#233;, ...)."},
      {"Duplicate Line Detector", "Reports the lines that occur more than once."},
      {"CSV to JSON", "Turns CSV with a header row into a JSON array of objects."},
      {"JSON to CSV", "Turns a JSON array of objects into CSV with a header row."},
      {"Extract CSV Column", "Lists the values of the CSV column with a given header."},
      {"Lorem Ipsum", "Generates placeholder paragraphs."},
      {"Random String", "Generates a random string of the character types chosen."},
      {"Word Combinations", "Lists combinations of two to four items of a list, one a line."},
      {"All Permutations", "Lists every order of the items of a list, one a line."},
      {"Number Sequence", "Generates the numbers from a start to an end by a step."},
      {"Regex Patterns", "Suggests regular expressions for the text."},
      {"Remove Diacritics", "Removes accents and other marks from letters (é becomes e)."},
      {"Check Bracket Balance", "Checks that every bracket is closed in the right order."},
      {"Text Diff Compare", "Compares two texts separated by a '--- SEPARATOR ---' line."},
      {"Filter Palindromes", "Keeps the lines that read the same backwards."},
  };
  // The loops take references because they write into the stored operations; with copies the
  // keywords and descriptions would be lost. This has to happen before build() returns, since the
  // table is const from then on.
  for (Category& category : c)
    for (Operation& op : category.operations) {
      // Names must match exactly, including case and punctuation. An operation with no row keeps
      // the keywords it was built with, and nothing reports the mismatch. The scan doesn't stop at
      // a match, so if a name had two rows the later one would win.
      for (const auto& [name, words] : kKeywords)
        if (name == op.name) op.keywords = words;
      // The same join for descriptions, with the same silent result for a misspelt name. Comparing
      // every row with every operation is quadratic, but the tables are short and this runs only
      // once.
      for (const auto& [name, text] : kDescriptions)
        if (name == op.name) op.description = text;
    }
  return c;
}

// The single way to the catalogue for the functions below. Going through a function means the
// table is built when first asked for, even if that is during the start-up of another source file.
const std::vector<Category>& table() {
  // A local static is initialised once, and C++ makes concurrent first callers wait until it is
  // done. As the vector is const and never grows, addresses of its categories and operations stay
  // valid until the program's statics are destroyed.
  static const std::vector<Category> t = build();
  return t;
}

}  // namespace

// The span copies nothing: it views the same Category objects that the find functions return
// pointers to, so the addresses can be compared with each other.
std::span<const Category> categories() { return table(); }

// Looks up by the short key, not by the title with the icon: "format" gives the seventh category,
// "Case & Format" gives null.
const Category* find_category(std::string_view key) {
  // The reference matters, because the address of c is returned. With a plain auto it would point
  // to a loop copy that is gone after the return.
  for (const auto& c : table())
    if (c.key == key) return &c;
  // An unknown key is an ordinary outcome and no exception is thrown, so callers must test the
  // pointer before using it.
  return nullptr;
}

// Searches all categories in table order and returns the first operation with exactly this name.
// The name alone identifies an operation, so a new one must not reuse a name from another
// category: the later entry could never be found here, and both would receive the same keywords
// and description.
const Operation* find_operation(std::string_view name) {
  for (const auto& c : table())
    for (const auto& op : c.operations)
      if (op.name == name) return &op;
  // Reached only after every category has been searched; the comparison is case-sensitive, so
  // "trim lines" ends here although "Trim Lines" exists.
  return nullptr;
}

// Scans in the same order as find_operation(), so for one name the two agree: the operation found
// there lies in the category returned here. "Trim Lines" gives the category with the key
// "cleaning".
const Category* category_of(std::string_view operation_name) {
  for (const auto& c : table())
    for (const auto& op : c.operations)
      if (op.name == operation_name) return &c;
  // Null for a name that find_operation() doesn't know either.
  return nullptr;
}

// Makes a fresh map on each call, so changing the result affects neither the catalogue nor another
// operation that uses the same attribute, as the three sorts do with reverse_var. For Filter Lines
// (Pattern) it holds pattern_entry as "", filter_type as "contains" and keep_matching as true.
OptionValues initial_option_values(const Operation& operation) {
  OptionValues values;
  for (const auto& w : operation.widgets) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a widget kind is added. Without a case, such a widget would add no option.
    switch (w.kind) {
      // Labels are captions without an attribute, so they must not reach the map.
      case WidgetKind::Label: break;
      // The key is present even though nothing has been entered, which lets a reader tell an empty
      // field from an option the operation doesn't have.
      case WidgetKind::Entry: values[std::string(w.attribute)] = std::string(); break;
      case WidgetKind::CheckBox: values[std::string(w.attribute)] = w.initially_on; break;
      case WidgetKind::RadioButton:
        // Buttons that are off are skipped, because they share their key with the chosen one and
        // would overwrite it. With "both" on and "left" and "right" off, trim_mode is written once
        // and stays "both".
        if (w.initially_on) values[std::string(w.attribute)] = std::string(w.value);
        break;
    }
  }
  // An operation without widgets, such as Reverse Lines, gives an empty map.
  return values;
}

}  // namespace gw
