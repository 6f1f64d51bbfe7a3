<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text to match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End line:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column_name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::About</name>
    <message>
        <source>Glyphwise Tools %1

%2.

The same operations run as a Unix filter: glyphwise-cli --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1 MB of edited input? A text this big can&apos;t be brought back with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::Sidebar</name>
    <message>
        <source>Glyphwise Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the %1 tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
