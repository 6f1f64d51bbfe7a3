<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Testo di base</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Elaborazione di base del testo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Statistiche e analisi del testo</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Strumenti di pulizia del testo</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Codifica e conversione</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Numerazione e modifica delle righe</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Ordinamento e filtri</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Maiuscole e formato</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Maiuscole, minuscole e formattazione</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Generatori</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Generatori di testo</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Strumenti speciali</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Aggiunge un testo prima e dopo ogni riga.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Elimina le righe vuote o con soli spazi.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Mantiene la prima di ogni riga ripetuta, in ordine.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Ordina le righe in ordine alfabetico o naturale (2 prima di 10), crescente o decrescente.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Mescola le righe in ordine casuale.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Inverte l’ordine delle righe: l’ultima per prima.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Unisce le righe non vuote, rifilate, in una sola riga separata da spazi.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Divide il testo a un delimitatore, un pezzo rifilato per riga.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Sostituisce ogni occorrenza di un testo o di un’espressione regolare.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Elimina le righe che contengono un testo o corrispondono a un modello.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Unisce un elenco, un elemento per riga, in una sola riga con un separatore.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Conta le righe.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Conta le parole.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Conta i caratteri, con e senza spazi.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Riporta conteggi, medie e le lettere e parole più frequenti.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Trasforma ogni a capo in uno spazio: una sola riga.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Riduce ogni sequenza di spazi a uno solo e rifila le estremità.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Rimuove gli spazi da entrambe le estremità, dall’inizio o dalla fine di ogni riga.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Rimuove i segni di punteggiatura.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Rimuove ogni carattere al di fuori di ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Rimuove le cifre.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Rimuove i tag HTML e mantiene il testo tra di essi.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Codifica in Base64 i byte UTF-8 del testo.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Decodifica Base64 in testo.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Codifica il testo con percentuali per un URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Decodifica un testo codificato con percentuali.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Sposta le lettere latine di 13 posizioni; due volte restituiscono il testo.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Scrive il codice di ogni carattere in binario.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Riconverte gruppi di cifre binarie in caratteri.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Converte numeri interi, uno per riga, da decimale a esadecimale.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Converte numeri esadecimali, uno per riga, in decimale.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Converte numeri interi, uno per riga, da decimale a ottale.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Converte numeri ottali, uno per riga, in decimale.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Scrive il codice di ogni carattere in decimale.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Riconverte codici decimali da 0 a 127 in testo.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Scrive ogni carattere come punto di codice (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Riconverte punti di codice (U+0041) in caratteri.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Numera le righe a partire da un numero iniziale.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Rimuove numero e punto all’inizio di ogni riga.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Mantiene una riga ogni N.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Elimina le righe da un numero di riga a un altro.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Ordina le righe per valore numerico.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Ordina le righe per lunghezza in caratteri o parole.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Mantiene o elimina le righe che contengono un testo, iniziano o finiscono con esso.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Mantiene o elimina le righe che contengono un testo.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Converte le lettere in maiuscolo.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Converte le lettere in minuscolo.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Rende maiuscola la prima lettera di ogni parola.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Rende maiuscola la prima lettera di ogni frase, il resto minuscolo.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Formatta il JSON con un rientro di quattro spazi.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Scrive il JSON su una riga, senza spazi.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Scrive &amp; &lt; &gt; &quot; &apos; come riferimenti a caratteri HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Decodifica i riferimenti a caratteri HTML (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Riporta le righe che compaiono più di una volta.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Trasforma un CSV con riga di intestazione in un array JSON di oggetti.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Trasforma un array JSON di oggetti in CSV con riga di intestazione.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Elenca i valori della colonna CSV con l’intestazione indicata.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Genera paragrafi segnaposto.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Genera una stringa casuale con i tipi di carattere scelti.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Elenca le combinazioni da due a quattro elementi di una lista, una per riga.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Elenca ogni ordine degli elementi di una lista, uno per riga.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Genera i numeri da un inizio a una fine con un passo.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Suggerisce espressioni regolari per il testo.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Rimuove accenti e altri segni dalle lettere (é diventa e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Verifica che ogni parentesi sia chiusa nell’ordine giusto.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Confronta due testi separati da una riga &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Mantiene le righe che si leggono uguali al contrario.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Aggiungi prefisso/suffisso</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Rimuovi righe vuote</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Rimuovi righe duplicate</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Ordina righe</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Mescola righe</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Inverti righe</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Unisci righe</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Dividi testo</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Rimuovi righe che contengono</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Elenco di parole in frase</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Conta righe</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Conta parole</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Conta caratteri</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Analisi completa</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Rimuovi a capo</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Rimuovi spazi in eccesso</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Rifila righe</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Rimuovi punteggiatura</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Rimuovi non ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Rimuovi cifre</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Rimuovi tag HTML</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Normalizza spazi</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Codifica Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Decodifica Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codifica URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodifica URL</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>Cifrario ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Testo in binario</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binario in testo</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Decimale in esadecimale</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Esadecimale in decimale</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Decimale in ottale</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Ottale in decimale</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Testo in ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII in testo</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Testo in Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode in testo</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Aggiungi numeri di riga</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Rimuovi numeri di riga</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Estrai una riga ogni N</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Rimuovi intervalli di righe</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Ordina numeri</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordina per lunghezza</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Filtra righe (modello)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Mantieni/rimuovi righe corrispondenti</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Maiuscolo</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscolo</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniziali maiuscole</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Maiuscola a inizio frase</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Formatta JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minimizza JSON</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Escape HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Unescape HTML</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>Rileva righe duplicate</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV in JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON in CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>Estrai colonna CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>Stringa casuale</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Combinazioni di parole</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Tutte le permutazioni</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Sequenza di numeri</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Modelli regex</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Rimuovi segni diacritici</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Verifica parentesi</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>Confronta testi</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>Filtra palindromi</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Testo da aggiungere prima di ogni riga</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Testo da aggiungere dopo ogni riga</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Ordine inverso</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Ordinamento naturale</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Testo sostitutivo</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Usa espressioni regolari</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Rimuovi righe che contengono:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>testo da cercare</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Rifila entrambi i lati</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Rifila solo a sinistra</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Rifila solo a destra</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Numero iniziale:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Estrai una riga ogni:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Riga iniziale:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Riga finale:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Ordine inverso (decrescente)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>Ordina per numero di parole (non di caratteri)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>modello di ricerca</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Inizia con</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Finisce con</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Mantieni le righe corrispondenti (deseleziona per rimuoverle)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Mantieni le righe corrispondenti</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Nome colonna:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>nome_colonna</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Paragrafi:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Parole per paragrafo:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Lettere maiuscole</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Lettere minuscole</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>Max combinazioni:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Max permutazioni:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Passo:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Incolla il secondo testo nell’area di input, separato da &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>Formato: testo1
--- SEPARATOR ---
testo2</translation>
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

Le stesse operazioni funzionano come filtro Unix: glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Strumenti professionali per la manipolazione e l’elaborazione del testo</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Cerca un’operazione o un comando: ordina, duplicati, salva…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Cerca un’operazione</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Digita per filtrare; frecce per spostarsi, Invio per scegliere, Esc per chiudere</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Operazioni trovate</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
&amp;Elabora</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Applica l’operazione scelta all’input</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Elabora la selezione</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Applica l’operazione scelta solo al testo selezionato; il resto dell’input resta com’è</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Altri modi di elaborare</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Elabora solo la selezione o esegui la ricetta</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Annulla</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Ferma il lavoro in corso</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>L’output segue l’input mentre scrivi</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 &amp;Apri</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Apri un file di testo nel riquadro di input</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Apri un file recente</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Cerca</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Cerca un’operazione</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Cerca un’operazione in base a ciò che fa</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ All’input</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Output all’input</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Sposta l’output nel riquadro di input per applicarvi un’altra operazione</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Salva</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Salva l’output nel file corrente</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Salva &amp;con nome</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Salva l’output in un nuovo file</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ Svuo&amp;ta</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Svuota entrambi i riquadri e dimentica il file corrente</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 Co&amp;pia output</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Copia l’output negli appunti</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Mostra una categoria</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Mostra una categoria, nell’ordine della barra laterale</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Vai al menu delle operazioni</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>Testo di &amp;input</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>Il testo da trasformare</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>Testo di o&amp;utput</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>Il risultato dell’ultima operazione</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Ricetta</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Ricetta</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Mostra o nascondi la ricetta: passi eseguiti uno dopo l’altro</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Questo elenco</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Chiudi la finestra</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Chiudi la finestra (chiede delle modifiche non salvate)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Aggiungi l’operazione mostrata, con le sue opzioni</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Metti l’operazione mostrata, con le sue opzioni, al posto del passo selezionato</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Rimuovi il passo selezionato</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Sposta su il passo selezionato</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Sposta giù il passo selezionato</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Esegui ricetta</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Esegui i passi spuntati sull’input; il risultato va nel riquadro di output</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Esegui la ricetta sulla selezione</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Esegui i passi spuntati solo sul testo selezionato; il resto dell’input resta com’è</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>Fino a qui</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Esegui i passi spuntati fino a quello selezionato, per vederne il risultato</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Apri un file di ricetta</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Salva la ricetta in un file</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (la freccia accanto elenca i file recenti)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Vai al riquadro di input / di output</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Controllo successivo / precedente, anche da un riquadro di testo</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Inserisci una tabulazione in un riquadro di testo</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Annulla / ripeti in un riquadro di testo, anche dopo Elabora, Apri e Svuota</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + lettera sottolineata</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>Il pulsante, riquadro o opzione con quella lettera</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ &amp;Differenze</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Mostra le modifiche dall’input all’output al posto dell’output, o di nuovo l’output</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Modifica successiva</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Vai alla modifica successiva</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Modifica precedente</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Vai alla modifica precedente</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Messaggi recenti</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Elencare i messaggi di stato recenti, per rileggerli (anche un clic sullo stato)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Riapri con codifica</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Rileggi il file corrente nella codifica scelta, al posto dell’input</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Salva con codifica</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Scegli la codifica in cui Salva scrive il file corrente</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Scegli i fine riga che Salva scrive: LF, CR LF o CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Confronta co&amp;n…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Scegli con che cosa le differenze confrontano l’input: l’output, un testo incollato o un file</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Confronta con l’output</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Mostra le modifiche dall’input all’output</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Confronta con un testo incollato</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Mostra una casella per un secondo testo, e le modifiche dall’input a esso</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Confronta con un file…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Mostra le modifiche dall’input a un file di testo</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Cerca nel testo</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Cerca un testo o un modello nella casella in cui eri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Vai alla corrispondenza successiva</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Vai alla corrispondenza precedente</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Sostituisci nel testo</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Sostituisci le corrispondenze nella casella in cui eri, una alla volta o tutte insieme</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Vai alla riga</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Vai a una riga, o riga:colonna, della casella in cui eri</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Vai all’errore</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Porta il cursore nel punto indicato dall’ultimo errore, nell’input o in un’opzione</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Testo da confrontare</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Incolla o scrivi qui il secondo testo; le modifiche dall’input a esso compaiono sotto.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>Il secondo testo: incollalo o scrivilo qui. Le modifiche dall’input a esso compaiono sotto.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Confronta con un file</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Input ⇄ testo incollato</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Input ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Input ⇄ output</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Incolla o scrivi sopra il secondo testo; le modifiche dall’input a esso compaiono qui.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Confronto dell’input con il testo incollato…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Confronto dell’input con %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Confronto dell’input con l’output…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Modifiche dall’input all’output</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Modifiche dall’input al testo incollato</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Modifiche dall’input a %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 e Maiusc+F8 passano da una modifica all’altra; %2 mostra di nuovo l’output.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>riga %1 invariata: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>riga di input %1 rimossa: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>riga di output %1 aggiunta: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>riga di input %1 modificata, prima: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>riga di output %1 modificata, dopo: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>altre %n</numerusform>
            <numerusform>altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (tolto: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (inserito: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 riga modificata</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n riga modificata</numerusform>
            <numerusform>%n righe modificate</numerusform>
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
            <numerusform>%n aggiunta</numerusform>
            <numerusform>%n aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n rimossa</numerusform>
            <numerusform>%n rimosse</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. Il confronto è stato abbreviato per finire in tempo: le modifiche mostrate possono sembrare più ampie di quanto siano</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>riga %1 del secondo testo aggiunta: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>riga %1 del secondo testo modificata, dopo: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>Nessun errore a cui andare: l’ultima esecuzione non ne ha indicato nessuno</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>L’input è cambiato dopo l’errore: elaboralo di nuovo per trovare l’errore</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>L’opzione è cambiata dopo l’errore: elabora di nuovo per trovare l’errore</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Tutti i file di testo</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Apri file di testo</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Mantieni</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Apertura di %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Aperto: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salva file di testo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 è stato aperto come %2. Salvare %3 come %4 o mantenere %2?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Salva come &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Mantieni %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Scrivi comunque</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>Il riquadro di output contiene il messaggio di un’operazione non riuscita. Scriverlo in %1?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>Il riquadro di output è vuoto. Sostituire con esso il contenuto di %1?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>L’output è stato ottenuto dal testo presente prima dell’apertura di %1. Scriverlo comunque in %1?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> come %1; aperto come %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Salvato: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Svuota testo</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>Svuotare %1 MB di testo? Un testo così grande non si può recuperare con Annulla.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>S&amp;vuota</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Testo svuotato</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 è memorizzato come %2 e Salva lo mantiene così.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 è stato aperto come %2; Salva scrive %3. Salva con nome può mantenere la forma del file.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (mancante: rimuovi dall’elenco)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Rimosso dai file recenti: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>Salva &amp;input…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Salva testo di input</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>Salva &amp;output…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Salva testo di output</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Si è verificato un errore: %1

Glyphwise Tools deve chiudersi. Salvare prima i testi?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 è di sola lettura. Sostituirne comunque il contenuto? Il file resta di sola lettura.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 è una pipe con nome (FIFO), non un file: leggerla potrebbe attendere per sempre.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 è un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 è un socket, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>; byte non validi mostrati come U+FFFD: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Riaperto: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 è stato letto con %2 sequenze di byte non valide mostrate come U+FFFD. Salvare scrive U+FFFD al loro posto: i byte originali vanno persi. Scrivere %1 comunque?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 sequenze di byte non valide sono state lette come U+FFFD: Salva non può restituirle.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Annulla (Ctrl+Z) le riporta indietro.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Un testo di %1 MB è troppo grande per essere recuperato con Annulla.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>Il riquadro di input contiene modifiche non salvate. Sostituirle con %1? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. Il salvataggio li scrive come appaiono ora. Scrivere comunque %2 in UTF-8? (Salva con nome può mantenere la forma del file.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Input salvato: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>«Salva output» scrive il riquadro di output in %1; le modifiche dell’input non vengono conservate.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>«Salva output…» scrive il riquadro di output in un file a scelta; le modifiche dell’input non vengono conservate.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>Il riquadro di input contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>«Salva input…» scrive l’input in un file a sé.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>«Scarta» chiude la finestra e le modifiche vanno perse.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>Salva &amp;output</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Non chiuso: le modifiche non sono salvate</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (altri %1 rilasciati; si apre solo il primo)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, byte non validi come U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Cerca nella casella (Invio: successivo, Maiusc+Invio: precedente)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Leggi il testo come un modello, con la stessa sintassi delle operazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Ferma la ricerca</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Chiudi la barra (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Sostituisci con (con un modello: \1, \g&lt;name&gt; per i suoi gruppi)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Sostituisci:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Sostituisci la corrispondenza selezionata e vai alla successiva</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Sostituisci ogni corrispondenza; un solo Annulla ripristina tutto</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Vai alla riga</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Vai alla riga:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Una riga da 1 a %1, o riga:colonna</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Modello non valido: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>Memoria insufficiente per cercare in questo testo</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Sostituisci tutto annullato: non è stato sostituito nulla</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Raggiunta la fine: si riprende dall’inizio</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Raggiunto l’inizio: si riprende dalla fine</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Sostituzione… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Sostituzione…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o più</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Ricerca annullata: %1 trovate</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Ricerca… %1% (%2 trovate)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Ricerca… (%1 trovate)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Corrispondenze: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>Nulla è stato sostituito: la casella non accetta modifiche mentre è in corso un lavoro</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Ricerca ancora in corso: sostituisci quando sarà finita</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Sostituzione non valida: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>Memoria insufficiente per sostituire in questo testo</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Niente da sostituire</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>Nulla è stato sostituito: nel frattempo il testo è cambiato</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Sostituite: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Digita un numero di riga, o riga:colonna</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>La riga %1 non esiste: le righe vanno da 1 a %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>La riga %1 ha le colonne da 1 a %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>I testi, l’operazione e la ricetta torneranno al prossimo avvio</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>I testi non verranno conservati alla chiusura</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>I testi non sono stati ripristinati: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>Dal vivo in pausa: %1 — premi Elabora</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>Dal vivo in pausa: l’ultima esecuzione ha richiesto più di un secondo — premi Elabora</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>Dal vivo ripreso</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Dal vivo</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>L’anteprima dal vivo non esegue «%1»: premi Elabora per eseguirla</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 non è stato aperto: è in corso un altro lavoro</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Incollaggio</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Non chiuso: le modifiche non sono salvate</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Errore: memoria insufficiente per mostrare il risultato</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Impostazioni non salvate: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Anteprima dal vivo attiva: l’output segue l’input</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Anteprima dal vivo disattivata</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - Elaborazione professionale del testo</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Tema passato alla modalità chiara</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Tema passato alla modalità scura</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Output spostato nell’input</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Chiusura al termine del salvataggio</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 non è stato aperto: è aperta una finestra di dialogo</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 non può essere letto.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 non contiene impostazioni di Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 Il file non è stato toccato; le impostazioni sono conservate in %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Un numero intero; se vuoto vale %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>non è un numero intero: si usa invece %1</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>Esecuzione di «%1»</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>La ricetta non ha passi spuntati da eseguire: aggiungi un passo o spuntane uno</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Esecuzione della ricetta</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 è ancora in corso: premi Annulla o Esc per fermarlo</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>Nell’input non è selezionato nulla: seleziona prima il testo da elaborare</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> sulla selezione (%1 caratteri); il resto dell’input è invariato</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Ricette</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Ricetta</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Ancora nessun passo. Scegli un’operazione e le sue opzioni, poi premi Aggiungi; i passi vengono eseguiti uno dopo l’altro.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Passi della ricetta</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>I passi vengono eseguiti uno dopo l’altro; un passo spuntato viene eseguito, selezionarlo mostra le sue opzioni, Alt+Su e Alt+Giù lo spostano</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Spunta o togli la spunta a un passo per eseguirlo o saltarlo; selezionalo per vederne le opzioni; trascinalo o premi Alt+Su e Alt+Giù per spostarlo</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Passo %1 aggiunto: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Apri ricetta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>Questa ricetta non si può usare: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Ricetta aperta: %1 passi</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Salva ricetta</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Ricetta salvata: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>Non aggiunto alla ricetta: </translation>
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
        <translation>Mostra gli strumenti di %1</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modalità scura</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Passa dall’aspetto scuro a quello chiaro e viceversa</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Ripristina testi</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Ripristina i testi all’avvio</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>Conserva alla chiusura i testi, l’operazione e la ricetta in un file leggibile solo da te e li ripristina al prossimo avvio</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Ripristina i testi all’avvio: input, output, operazione e ricetta tornano dopo un riavvio (conservati in un file leggibile solo da te)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>All’avvio:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Operazione «%1» completata correttamente</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>Operazione «%1» non riuscita: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Errore durante l’elaborazione del testo: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Ricetta completata: 1 passo</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Ricetta completata: %1 passi</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>Nessun testo di input da elaborare</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (riga %1, colonna %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Statistiche dell’input</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato del file</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Righe: %1 | Parole: %2 | Caratteri: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Formato del file: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Chiudi il messaggio</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Ancora nessun messaggio</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab esce dal riquadro; Ctrl+Tab inserisce una tabulazione.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab passa oltre; Ctrl+Tab inserisce una tabulazione.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Testo di input</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Testo di output</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>Nessuna modifica dopo questa</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>Nessuna modifica prima di questa</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>Nessun output da copiare</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Output copiato negli appunti</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
</context>
</TS>
