<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Grundfunktionen</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Grundlegende Textbearbeitung</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Textstatistik &amp; Analyse</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Werkzeuge zum Bereinigen</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Kodierung &amp; Umwandlung</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Zeilennummern &amp; Zeilenbearbeitung</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Sortieren &amp; Filtern</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Schreibung &amp; Format</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Groß-/Kleinschreibung &amp; Formatierung</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Generatoren</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Textgeneratoren</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Spezialwerkzeuge</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Fügt vor und nach jeder Zeile einen Text ein.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Entfernt Zeilen, die leer sind oder nur Leerraum enthalten.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Behält von wiederholten Zeilen jeweils die erste, in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Sortiert die Zeilen alphabetisch oder natürlich (2 vor 10), auf- oder absteigend.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Bringt die Zeilen in eine zufällige Reihenfolge.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Kehrt die Reihenfolge der Zeilen um, die letzte zuerst.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Verbindet die nicht leeren Zeilen, ohne Rand-Leerraum, mit Leerzeichen zu einer Zeile.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Teilt den Text an einem Trennzeichen, ein bereinigtes Stück pro Zeile.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Ersetzt jedes Vorkommen eines Textes oder regulären Ausdrucks.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Entfernt Zeilen, die einen Text enthalten oder zu einem Muster passen.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Verbindet eine Liste (ein Eintrag pro Zeile) mit einem Trennzeichen zu einer Zeile.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Zählt die Zeilen.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Zählt die Wörter.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Zählt die Zeichen, mit und ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Zeigt Anzahlen, Durchschnitte und die häufigsten Buchstaben und Wörter.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Ersetzt jeden Zeilenumbruch durch ein Leerzeichen: eine Zeile.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Fasst Leerraum zu je einem Leerzeichen zusammen und kürzt die Enden.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Entfernt Leerraum an beiden Enden, am Anfang oder am Ende jeder Zeile.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Entfernt Satzzeichen.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Entfernt alle Zeichen außerhalb von ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Entfernt die Ziffern.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Entfernt HTML-Tags und behält den Text dazwischen.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Kodiert die UTF-8-Bytes des Textes als Base64.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Dekodiert Base64 zurück in Text.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Prozentkodiert den Text für eine URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Dekodiert prozentkodierten Text.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Verschiebt lateinische Buchstaben um 13 Stellen; zweimal ergibt den Text zurück.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Schreibt den Code jedes Zeichens in Binärziffern.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Liest Gruppen von Binärziffern zurück in Zeichen.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Wandelt ganze Zahlen (eine pro Zeile) von dezimal in hexadezimal um.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Wandelt Hexadezimalzahlen (eine pro Zeile) in dezimal um.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Wandelt ganze Zahlen (eine pro Zeile) von dezimal in oktal um.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Wandelt Oktalzahlen (eine pro Zeile) in dezimal um.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Schreibt den Code jedes Zeichens dezimal.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Liest dezimale Zeichencodes von 0 bis 127 zurück in Text.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Schreibt jedes Zeichen als Codepunkt (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Liest Codepunkte (U+0041) zurück in Zeichen.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Nummeriert die Zeilen ab einer Startnummer.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Entfernt Nummer und Punkt am Anfang jeder Zeile.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Behält jede n-te Zeile.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Löscht die Zeilen von einer Zeilennummer bis zu einer anderen.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Sortiert die Zeilen nach ihrem Zahlenwert.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Sortiert die Zeilen nach ihrer Länge in Zeichen oder Wörtern.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Behält oder entfernt Zeilen, die einen Text enthalten, damit beginnen oder enden.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Behält oder entfernt Zeilen, die einen Text enthalten.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Wandelt die Buchstaben in Großbuchstaben um.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Wandelt die Buchstaben in Kleinbuchstaben um.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Schreibt den ersten Buchstaben jedes Wortes groß.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Schreibt den ersten Buchstaben jedes Satzes groß, den Rest klein.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Formatiert JSON mit vier Leerzeichen Einrückung.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Schreibt JSON in eine Zeile, ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Schreibt &amp; &lt; &gt; &quot; &apos; als HTML-Zeichenreferenzen.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Dekodiert HTML-Zeichenreferenzen (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Meldet die Zeilen, die mehr als einmal vorkommen.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Wandelt CSV mit Kopfzeile in ein JSON-Array von Objekten um.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Wandelt ein JSON-Array von Objekten in CSV mit Kopfzeile um.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Listet die Werte der CSV-Spalte mit der angegebenen Überschrift auf.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Erzeugt Platzhalter-Absätze.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Erzeugt eine Zufallszeichenfolge aus den gewählten Zeichenarten.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Listet Kombinationen aus zwei bis vier Einträgen einer Liste auf, eine pro Zeile.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Listet jede Anordnung der Einträge einer Liste auf, eine pro Zeile.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Erzeugt die Zahlen von einem Start- bis zu einem Endwert mit einer Schrittweite.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Schlägt reguläre Ausdrücke für den Text vor.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Entfernt Akzente und andere Zeichen von Buchstaben (é wird zu e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Prüft, ob jede Klammer in der richtigen Reihenfolge geschlossen wird.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Vergleicht zwei Texte, getrennt durch eine Zeile &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Behält die Zeilen, die rückwärts gleich lauten.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Präfix/Suffix hinzufügen</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Leere Zeilen entfernen</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Doppelte Zeilen entfernen</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Zeilen sortieren</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Zeilen mischen</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Zeilen umkehren</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Zeilen zusammenführen</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Text aufteilen</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Suchen &amp; Ersetzen</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Zeilen mit Text entfernen</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Wortliste zu Satz</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Zeilen zählen</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Wörter zählen</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Zeichen zählen</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Vollständige Analyse</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Zeilenumbrüche entfernen</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Überzählige Leerzeichen entfernen</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Zeilen kürzen</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Satzzeichen entfernen</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Nicht-ASCII entfernen</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Ziffern entfernen</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML-Tags entfernen</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Leerraum normalisieren</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 kodieren</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 dekodieren</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL kodieren</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL dekodieren</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>ROT13-Verschlüsselung</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Text zu Binär</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binär zu Text</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Dezimal zu Hex</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Hex zu Dezimal</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Dezimal zu Oktal</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Oktal zu Dezimal</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Text zu ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII zu Text</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Text zu Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode zu Text</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Zeilennummern hinzufügen</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Zeilennummern entfernen</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Jede n-te Zeile extrahieren</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Zeilenbereiche entfernen</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Zahlen sortieren</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Nach Länge sortieren</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Zeilen filtern (Muster)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Passende Zeilen behalten/entfernen</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Satzanfänge groß</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON formatieren</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON verkleinern</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML maskieren</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML-Maskierung aufheben</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>Doppelte Zeilen finden</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV zu JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON zu CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>CSV-Spalte extrahieren</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem Ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>Zufallszeichenfolge</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Wortkombinationen</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Alle Permutationen</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Zahlenfolge</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Regex-Muster</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Diakritika entfernen</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Klammerpaare prüfen</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>Texte vergleichen</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>Palindrome filtern</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Text vor jeder Zeile</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Text nach jeder Zeile</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Natürliche Sortierung</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Ersatztext</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Reguläre Ausdrücke verwenden</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Zeilen entfernen mit:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>zu suchender Text</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Beidseitig kürzen</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Nur links kürzen</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Nur rechts kürzen</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Startnummer:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Jede n-te Zeile, n:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Erste Zeile:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Letzte Zeile:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Umgekehrte Reihenfolge (absteigend)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>Nach Wortanzahl sortieren (nicht nach Zeichenanzahl)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>Suchmuster</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Endet mit</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Passende Zeilen behalten (abwählen zum Entfernen)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Passende Zeilen behalten</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Spaltenname:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>spaltenname</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Absätze:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Wörter pro Absatz:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>Max. Kombinationen:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Max. Permutationen:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Fügen Sie den zweiten Text im Eingabebereich ein, getrennt durch &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>Format: Text1
--- SEPARATOR ---
Text2</translation>
    </message>
</context>
<context>
    <name>gw::app::About</name>
    <message>
        <source>Glyphwise Tools %1

%2.

The same operations run as a Unix filter: glyphwise-cli --help.</source>
        <translation>Glyphwise Tools %1

%2.

Dieselben Operationen laufen als Unix-Filter: glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Professionelle Werkzeuge zur Textbearbeitung und -verarbeitung</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Operation oder Befehl suchen: sortieren, doppelte, speichern…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Operation suchen</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Tippen zum Filtern; Pfeiltasten bewegen, Eingabe wählt, Esc schließt</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Gefundene Operationen</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
&amp;Verarbeiten</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Die gewählte Operation auf die Eingabe anwenden</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Auswahl verarbeiten</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Die gewählte Operation nur auf den markierten Text anwenden; der Rest der Eingabe bleibt unverändert</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Weitere Verarbeitungsarten</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Nur die Auswahl verarbeiten oder das Rezept ausführen</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Abbrechen</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Die laufende Arbeit anhalten</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>Die Ausgabe folgt der Eingabe beim Tippen</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Eine Textdatei in das Eingabefeld öffnen</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Eine zuletzt geöffnete Datei öffnen</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Suchen</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Operation suchen</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Eine Operation nach ihrer Funktion suchen</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ Zur Eingabe</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Ausgabe zur Eingabe</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Die Ausgabe ins Eingabefeld verschieben, um eine weitere Operation darauf anzuwenden</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Speichern</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Die Ausgabe in der aktuellen Datei speichern</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Die Ausgabe in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ &amp;Leeren</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Beide Felder leeren und die aktuelle Datei vergessen</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 Ausgabe &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Die Ausgabe in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Eine Kategorie anzeigen</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Eine Kategorie anzeigen, in der Reihenfolge der Seitenleiste</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Zum Operationsmenü wechseln</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>&amp;Eingabetext</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>Der zu bearbeitende Text</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>&amp;Ausgabetext</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>Das Ergebnis der letzten Operation</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Rezept</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Rezept ein- oder ausblenden: Schritte, die nacheinander ausgeführt werden</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Das Fenster schließen (fragt nach ungespeicherten Änderungen)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Die angezeigte Operation mit ihren Optionen hinzufügen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Den ausgewählten Schritt durch die angezeigte Operation mit ihren Optionen ersetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Den ausgewählten Schritt entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Den ausgewählten Schritt nach oben verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Den ausgewählten Schritt nach unten verschieben</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Rezept ausführen</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Die angehakten Schritte auf das Eingabefeld anwenden; das Ergebnis kommt ins Ausgabefeld</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Rezept auf die Auswahl anwenden</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Die angehakten Schritte nur auf den markierten Text anwenden; der Rest der Eingabe bleibt unverändert</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>Bis hierher</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Die angehakten Schritte bis zum ausgewählten ausführen, um ihr Ergebnis zu sehen</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Eine Rezeptdatei öffnen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Das Rezept in einer Datei speichern</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (der Pfeil daneben listet zuletzt geöffnete Dateien)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Zum Eingabefeld / zum Ausgabefeld wechseln</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Nächstes / vorheriges Element, auch aus einem Textfeld</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Ein Tabulatorzeichen in ein Textfeld eingeben</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Rückgängig / Wiederholen in einem Textfeld, auch nach Verarbeiten, Öffnen und Leeren</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>Die Schaltfläche, das Feld oder die Option mit diesem Buchstaben</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ Ver&amp;gleich</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Statt der Ausgabe die Änderungen von der Eingabe zur Ausgabe zeigen, oder wieder die Ausgabe</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Zur nächsten Änderung im Vergleich springen</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Vorige Änderung</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Zur vorigen Änderung im Vergleich springen</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Letzte Meldungen</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Die letzten Statusmeldungen auflisten, um sie noch einmal zu lesen (auch ein Klick auf den Status)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Mit Kodierung erneut öffnen</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Die aktuelle Datei in der gewählten Kodierung neu einlesen, anstelle der Eingabe</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Mit Kodierung speichern</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Die Kodierung wählen, in der Speichern die aktuelle Datei schreibt</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Zeilenenden</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Die Zeilenenden wählen, die Speichern schreibt: LF, CR LF oder CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Vergleichen mi&amp;t…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Wählen, womit der Vergleich die Eingabe vergleicht: mit der Ausgabe, einem eingefügten Text oder einer Datei</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Mit der Ausgabe vergleichen</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Die Änderungen von der Eingabe zur Ausgabe zeigen</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Mit einem eingefügten Text vergleichen</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Ein Feld für einen zweiten Text zeigen und die Änderungen von der Eingabe zu ihm</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Mit einer Datei vergleichen…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Die Änderungen von der Eingabe zu einer Textdatei zeigen</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Einen Text oder ein Muster im zuletzt benutzten Feld suchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Zum nächsten Treffer gehen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Zum vorigen Treffer gehen</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Im Text ersetzen</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Treffer im zuletzt benutzten Feld ersetzen, einzeln oder alle auf einmal</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Zu einer Zeile oder Zeile:Spalte im zuletzt benutzten Feld gehen</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Zum Fehler springen</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Den Cursor an die Stelle setzen, auf die der letzte Fehler zeigt, in der Eingabe oder in einer Option</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Text zum Vergleichen</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Den zweiten Text hier einfügen oder eintippen; die Änderungen von der Eingabe zu ihm stehen darunter.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>Der zweite Text: hier einfügen oder eintippen. Die Änderungen von der Eingabe zu ihm stehen darunter.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Mit einer Datei vergleichen</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Eingabe ⇄ eingefügter Text</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Eingabe ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Eingabe ⇄ Ausgabe</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Den zweiten Text oben einfügen oder eintippen; die Änderungen von der Eingabe zu ihm stehen hier.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Eingabe und eingefügter Text werden verglichen…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Eingabe und %1 werden verglichen…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Eingabe und Ausgabe werden verglichen…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Änderungen von der Eingabe zur Ausgabe</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Änderungen von der Eingabe zum eingefügten Text</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Änderungen von der Eingabe zu %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 und Umschalt+F8 springen von Änderung zu Änderung; %2 zeigt wieder die Ausgabe.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>unveränderte Zeile %1: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>entfernte Eingabezeile %1: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>hinzugefügte Ausgabezeile %1: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>geänderte Eingabezeile %1, vorher: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>geänderte Ausgabezeile %1, nachher: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (herausgenommen: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (eingefügt: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 Zeile geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n Zeile geändert</numerusform>
            <numerusform>%n Zeilen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>lines changed, added, removed</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. Der Vergleich wurde abgekürzt, um rechtzeitig fertig zu werden: Die gezeigten Änderungen können größer wirken, als sie sind</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>hinzugefügte Zeile %1 des zweiten Texts: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>geänderte Zeile %1 des zweiten Texts, nachher: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>Kein Fehler, zu dem man springen kann: Der letzte Lauf hat auf keinen gezeigt</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>Die Eingabe hat sich seit dem Fehler geändert: Erneut verarbeiten, um den Fehler zu finden</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>Die Option hat sich seit dem Fehler geändert: Erneut verarbeiten, um den Fehler zu finden</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Alle Textdateien</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Textdatei öffnen</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Geöffnet: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Textdatei speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 wurde als %2 geöffnet. %3 als %4 speichern oder %2 beibehalten?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Als &amp;%1 speichern</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>%1 &amp;beibehalten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>Trotzdem &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>Das Ausgabefeld enthält die Meldung einer fehlgeschlagenen Operation. Trotzdem in %1 schreiben?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>Das Ausgabefeld ist leer. Den Inhalt von %1 damit ersetzen?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>Die Ausgabe stammt aus dem Text, der vor dem Öffnen von %1 im Eingabefeld stand. Trotzdem in %1 schreiben?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 wird gespeichert</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> als %1; geöffnet als %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Gespeichert: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Text leeren</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>%1 MB Text leeren? Ein so großer Text lässt sich nicht mit Rückgängig wiederherstellen.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Text geleert</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 ist als %2 gespeichert, und Speichern behält das bei.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 wurde als %2 geöffnet; Speichern schreibt %3. Speichern unter kann das Format der Datei beibehalten.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (fehlt: aus der Liste entfernen)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Aus den zuletzt geöffneten Dateien entfernt: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>&amp;Eingabe speichern…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Eingabetext speichern</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>&amp;Ausgabe speichern…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Ausgabetext speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Ein Fehler ist aufgetreten: %1

Glyphwise Tools muss beendet werden. Vorher Ihre Texte speichern?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 ist schreibgeschützt. Den Inhalt trotzdem ersetzen? Die Datei bleibt schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 ist eine benannte Pipe (FIFO), keine Datei: Das Lesen könnte ewig warten.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>; ungültige Bytes als U+FFFD gezeigt: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Erneut geöffnet: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 wurde gelesen, wobei %2 ungültige Bytefolgen als U+FFFD gezeigt werden. Speichern schreibt U+FFFD an ihre Stelle: Die ursprünglichen Bytes gehen verloren. %1 trotzdem schreiben?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 ungültige Bytefolgen wurden als U+FFFD gelesen: Speichern kann sie nicht zurückgeben.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Rückgängig (Strg+Z) holt sie zurück.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Ein Text von %1 MB ist zu groß, um mit Rückgängig zurückgeholt zu werden.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>Das Eingabefeld enthält ungespeicherte Änderungen. Durch %1 ersetzen? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. Beim Speichern werden sie so geschrieben, wie sie jetzt angezeigt werden. %2 trotzdem als UTF-8 schreiben? (Speichern unter kann das Format der Datei beibehalten.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Eingabe gespeichert: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>„Ausgabe speichern“ schreibt das Ausgabefeld in %1; die Änderungen der Eingabe bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>„Ausgabe speichern…“ schreibt das Ausgabefeld in eine Datei Ihrer Wahl; die Änderungen der Eingabe bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>Das Eingabefeld enthält ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>„Eingabe speichern…“ schreibt die Eingabe in eine eigene Datei.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>„Verwerfen“ schließt das Fenster, und die Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>&amp;Ausgabe speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Nicht geschlossen: die Änderungen sind nicht gespeichert</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (%1 weitere abgelegt; nur die erste wird geöffnet)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, ungültige Bytes als U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Im Feld suchen (Eingabe: weiter, Umschalt+Eingabe: zurück)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Den Text als Muster lesen, in derselben Schreibweise wie bei den Operationen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Die Suche anhalten</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Leiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Ersetzen durch (bei einem Muster: \1, \g&lt;name&gt; für seine Gruppen)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Den ausgewählten Treffer ersetzen und zum nächsten gehen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Jeden Treffer ersetzen; ein Rückgängig nimmt alles zurück</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Gehe zu Zeile:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Eine Zeile von 1 bis %1 oder Zeile:Spalte</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Kein gültiges Muster: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>Nicht genug Speicher, um diesen Text zu durchsuchen</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Alle ersetzen abgebrochen: nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Ende erreicht: weiter am Anfang</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Anfang erreicht: weiter am Ende</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Ersetzen … %1 %</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Suche abgebrochen: %1 gefunden</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Suche … %1 % (%2 gefunden)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Suche … (%1 gefunden)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>Nichts ersetzt: Das Feld nimmt keine Änderungen an, solange Arbeit läuft</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Suche läuft noch: Ersetzen, sobald sie beendet ist</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Keine gültige Ersetzung: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>Nicht genug Speicher, um in diesem Text zu ersetzen</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Nichts zu ersetzen</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>Nichts ersetzt: Der Text hat sich inzwischen geändert</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Ersetzt: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Eine Zeilennummer oder Zeile:Spalte eingeben</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>Es gibt keine Zeile %1: Die Zeilen gehen von 1 bis %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>Zeile %1 hat die Spalten 1 bis %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>Die Texte, die Operation und das Rezept kommen beim nächsten Start wieder</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>Die Texte werden beim Schließen nicht aufbewahrt</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>Die Texte wurden nicht wiederhergestellt: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>Live angehalten: %1 – Verarbeiten drücken</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>Live angehalten: der letzte Lauf dauerte über eine Sekunde – Verarbeiten drücken</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>Live fortgesetzt</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>Die Live-Vorschau führt „%1“ nicht aus: Verarbeiten drücken, um es auszuführen</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 wurde nicht geöffnet: eine andere Arbeit läuft</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Nicht geschlossen: die Änderungen sind nicht gespeichert</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Fehler: nicht genug Speicher, um das Ergebnis anzuzeigen</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Einstellungen nicht gespeichert: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Live-Vorschau an: die Ausgabe folgt der Eingabe</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Live-Vorschau aus</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools – Professionelle Textverarbeitung</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Zum hellen Design gewechselt</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Zum dunklen Design gewechselt</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Ausgabe in die Eingabe verschoben</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Wird nach dem Speichern geschlossen</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 wurde nicht geöffnet: ein Dialog ist offen</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 enthält keine Einstellungen von Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 Die Datei blieb unverändert; die Einstellungen werden in %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Eine ganze Zahl; leer gelassen gilt %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>keine ganze Zahl: stattdessen wird %1 verwendet</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>&apos;%1&apos; läuft</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>Das Rezept hat keinen angehakten Schritt: einen Schritt hinzufügen oder einen anhaken</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Rezept läuft</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 läuft noch: zum Anhalten Abbrechen oder Esc drücken</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>In der Eingabe ist nichts ausgewählt: zuerst den zu verarbeitenden Text auswählen</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> auf der Auswahl (%1 Zeichen); der Rest der Eingabe ist unverändert</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Rezepte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Noch keine Schritte. Wählen Sie eine Operation und ihre Optionen und drücken Sie dann „Hinzufügen“; die Schritte laufen nacheinander.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Rezeptschritte</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>Schritte laufen nacheinander; ein angehakter Schritt wird ausgeführt, Auswählen zeigt seine Optionen, Alt+Hoch und Alt+Runter verschieben ihn</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Schritt anhaken oder abwählen, um ihn auszuführen oder zu überspringen; auswählen, um seine Optionen zu sehen; ziehen oder Alt+Hoch und Alt+Runter drücken, um ihn zu verschieben</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Schritt %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Rezept öffnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>Dieses Rezept kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Rezept geöffnet: %1 Schritte</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Rezept speichern</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Rezept gespeichert: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>Nicht ins Rezept übernommen: </translation>
    </message>
</context>
<context>
    <name>gw::app::Sidebar</name>
    <message>
        <source>Glyphwise Tools</source>
        <translation>Glyphwise Tools</translation>
    </message>
    <message>
        <source>Show the %1 tools</source>
        <translation>Werkzeuge für %1 anzeigen</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Wechselt zwischen dunklem und hellem Erscheinungsbild</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Texte wiederherstellen</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Texte beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>Bewahrt Texte, Operation und Rezept beim Schließen in einer nur für Sie lesbaren Datei auf und stellt sie beim nächsten Start wieder her</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Texte beim Start wiederherstellen: Eingabe, Ausgabe, Operation und Rezept kommen nach einem Neustart wieder (in einer nur für Sie lesbaren Datei aufbewahrt)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>Beim Start:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Operation &apos;%1&apos; erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>Operation &apos;%1&apos; fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Fehler beim Verarbeiten des Textes: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Rezept abgeschlossen: 1 Schritt</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Rezept abgeschlossen: %1 Schritte</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>Kein Eingabetext zum Verarbeiten</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (Zeile %1, Spalte %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Statistik der Eingabe</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Zeilen: %1 | Wörter: %2 | Zeichen: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Dateiformat: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Meldung schließen</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Noch keine Meldungen</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab verlässt das Feld; Strg+Tab fügt einen Tabulator ein.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab springt weiter; Strg+Tab fügt ein Tabulatorzeichen ein.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Eingabetext</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Ausgabetext</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>Keine Änderung nach dieser</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>Keine Änderung vor dieser</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Wird verglichen</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>Keine Ausgabe zum Kopieren</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Ausgabe in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
</context>
</TS>
