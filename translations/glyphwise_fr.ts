<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Texte de base</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Manipulation de texte de base</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Statistiques et analyse du texte</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Outils de nettoyage du texte</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Outils d’encodage et de conversion</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Numérotation et édition des lignes</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Tri et filtrage</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Casse et format</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Conversion de casse et mise en forme</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Générateurs</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Générateurs de texte</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Outils spéciaux</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Ajoute un texte avant et après chaque ligne.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Supprime les lignes vides ou ne contenant que des espaces.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Garde la première occurrence de chaque ligne répétée, dans l’ordre.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Trie les lignes par ordre alphabétique ou naturel (2 avant 10), croissant ou décroissant.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Mélange les lignes dans un ordre aléatoire.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Inverse l’ordre des lignes, la dernière en premier.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Joint les lignes non vides, rognées, en une seule ligne séparée par des espaces.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Découpe le texte à un délimiteur, un morceau rogné par ligne.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Remplace chaque occurrence d’un texte ou d’une expression régulière.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Supprime les lignes qui contiennent un texte ou correspondent à un motif.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Joint une liste, un élément par ligne, en une seule ligne avec un séparateur.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Compte les lignes.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Compte les mots.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Compte les caractères, avec et sans espaces.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Donne les nombres, les moyennes et les lettres et mots les plus fréquents.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Remplace chaque saut de ligne par une espace : une seule ligne.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Réduit chaque suite d’espaces à une seule espace et rogne les extrémités.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Supprime les espaces aux deux extrémités, au début ou à la fin de chaque ligne.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Supprime les signes de ponctuation.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Supprime tous les caractères hors ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Supprime les chiffres.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Supprime les balises HTML et garde le texte qu’elles entourent.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Encode en Base64 les octets UTF-8 du texte.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Décode du Base64 en texte.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Encode le texte en pourcentage pour une URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Décode un texte encodé en pourcentage.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Décale les lettres latines de 13 places ; deux fois redonnent le texte.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Écrit le code de chaque caractère en binaire.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Relit des groupes de chiffres binaires en caractères.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Convertit des entiers, un par ligne, du décimal en hexadécimal.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Convertit des nombres hexadécimaux, un par ligne, en décimal.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Convertit des entiers, un par ligne, du décimal en octal.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Convertit des nombres octaux, un par ligne, en décimal.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Écrit le code de chaque caractère en décimal.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Relit des codes de caractères décimaux de 0 à 127 en texte.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Écrit chaque caractère sous forme de point de code (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Relit des points de code (U+0041) en caractères.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Numérote les lignes à partir d’un numéro de départ.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Supprime le numéro et le point au début de chaque ligne.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Garde une ligne sur N.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Supprime les lignes d’un numéro de ligne à un autre.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Trie les lignes selon leur valeur numérique.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Trie les lignes selon leur longueur en caractères ou en mots.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Garde ou supprime les lignes qui contiennent un texte, commencent ou finissent par lui.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Garde ou supprime les lignes qui contiennent un texte.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Met les lettres en majuscules.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Met les lettres en minuscules.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Met une majuscule à la première lettre de chaque mot.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Met une majuscule au début de chaque phrase ; le reste en minuscules.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Met en forme le JSON avec une indentation de quatre espaces.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Écrit le JSON sur une ligne, sans espaces.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Écrit &amp; &lt; &gt; &quot; &apos; sous forme de références de caractères HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Décode les références de caractères HTML (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Indique les lignes qui apparaissent plus d’une fois.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Convertit un CSV avec ligne d’en-tête en tableau JSON d’objets.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Convertit un tableau JSON d’objets en CSV avec ligne d’en-tête.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Liste les valeurs de la colonne CSV portant l’en-tête donné.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Génère des paragraphes de texte factice.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Génère une chaîne aléatoire avec les types de caractères choisis.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Liste les combinaisons de deux à quatre éléments d’une liste, une par ligne.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Liste tous les ordres des éléments d’une liste, un par ligne.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Génère les nombres d’un début à une fin, selon un pas.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Propose des expressions régulières pour le texte.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Supprime les accents et autres signes des lettres (é devient e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Vérifie que chaque parenthèse ou crochet est fermé dans le bon ordre.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Compare deux textes séparés par une ligne &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Garde les lignes qui se lisent de la même façon à l’envers.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Ajouter préfixe/suffixe</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Supprimer les lignes vides</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Trier les lignes</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Mélanger les lignes</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Inverser les lignes</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Fusionner les lignes</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Découper le texte</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Supprimer les lignes contenant</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Liste de mots en phrase</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Nombre de caractères</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Analyse complète</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Supprimer les sauts de ligne</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Supprimer les espaces superflues</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Rogner les lignes</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Supprimer la ponctuation</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Supprimer le non-ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Supprimer les chiffres</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Retirer les balises HTML</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Normaliser les espaces</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Encoder en Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Décoder le Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Encoder une URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Décoder une URL</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>Chiffrement ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texte vers binaire</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binaire vers texte</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Décimal vers hexa</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Hexa vers décimal</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Décimal vers octal</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Octal vers décimal</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Texte vers ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII vers texte</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Texte vers Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode vers texte</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Numéroter les lignes</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Supprimer les numéros de ligne</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Extraire une ligne sur N</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Supprimer des plages de lignes</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Trier les nombres</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Trier par longueur</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Filtrer les lignes (motif)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Garder/supprimer les lignes correspondantes</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Majuscule en début de phrase</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Mettre en forme le JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minifier le JSON</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Échapper le HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Déséchapper le HTML</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>Détecteur de doublons</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV vers JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON vers CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>Extraire une colonne CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>Chaîne aléatoire</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Combinaisons de mots</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Toutes les permutations</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Suite de nombres</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Motifs d’expressions régulières</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Supprimer les diacritiques</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Vérifier l’équilibre des parenthèses</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>Comparer des textes</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>Filtrer les palindromes</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Texte à ajouter avant chaque ligne</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Texte à ajouter après chaque ligne</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Tri naturel</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Délimiteur :</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Texte de remplacement</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Utiliser des expressions régulières</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Supprimer les lignes contenant :</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>texte à trouver</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Rogner des deux côtés</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Rogner à gauche seulement</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Rogner à droite seulement</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Numéro de départ :</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Extraire une ligne sur :</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Première ligne :</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Dernière ligne :</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Ordre inverse (décroissant)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>Trier par nombre de mots (et non de caractères)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>motif de recherche</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Finit par</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Garder les lignes correspondantes (décocher pour supprimer)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Garder les lignes correspondantes</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Nom de la colonne :</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>nom_colonne</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Paragraphes :</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Mots par paragraphe :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>Combinaisons max. :</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Permutations max. :</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Collez le second texte dans la zone d’entrée, séparé par &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>Format : texte1
--- SEPARATOR ---
texte2</translation>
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

Les mêmes opérations s’exécutent comme filtre Unix : glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Outils professionnels de manipulation et de traitement de texte</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Chercher une opération ou une commande : trier, doublons, enregistrer…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Chercher une opération</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Tapez pour filtrer ; flèches pour se déplacer, Entrée pour choisir, Échap pour fermer</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Opérations trouvées</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
&amp;Traiter</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Appliquer l’opération choisie à l’entrée</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Traiter la sélection</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Appliquer l’opération choisie au texte sélectionné seulement ; le reste de l’entrée ne change pas</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Autres façons de traiter</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Traiter la sélection seulement, ou exécuter la recette</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Annuler</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Arrêter le travail en cours</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>La sortie suit l’entrée pendant la saisie</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 &amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Ouvrir un fichier texte dans la zone d’entrée</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Chercher</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Chercher une opération</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Chercher une opération selon ce qu’elle fait</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ Vers l’entrée</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Sortie vers l’entrée</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Déplacer la sortie dans la zone d’entrée pour lui appliquer une autre opération</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Enregistrer la sortie dans le fichier actuel</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Enregistrer la sortie dans un nouveau fichier</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ Effa&amp;cer</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Vider les deux zones et oublier le fichier actuel</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 Co&amp;pier la sortie</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Copier la sortie dans le presse-papiers</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Afficher une catégorie</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Afficher une catégorie, dans l’ordre de la barre latérale</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Aller au menu des opérations</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>Texte d’e&amp;ntrée</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>Le texte à transformer</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>Texte de so&amp;rtie</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>Le résultat de la dernière opération</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Recette</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Afficher ou masquer la recette : des étapes exécutées l’une après l’autre</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Fermer la fenêtre (demande pour les modifications non enregistrées)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Ajouter l’opération affichée, avec ses options</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Mettre l’opération affichée, avec ses options, à la place de l’étape sélectionnée</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Retirer l’étape sélectionnée</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Monter l’étape sélectionnée</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Descendre l’étape sélectionnée</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Exécuter les étapes cochées sur la zone d’entrée ; le résultat va dans la zone de sortie</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Exécuter la recette sur la sélection</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Exécuter les étapes cochées sur le texte sélectionné seulement ; le reste de l’entrée ne change pas</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>Jusqu’ici</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Exécuter les étapes cochées jusqu’à celle sélectionnée, pour voir leur résultat</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Ouvrir un fichier de recette</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Enregistrer la recette dans un fichier</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (la flèche à côté liste les fichiers récents)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Aller à la zone d’entrée / de sortie</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Contrôle suivant / précédent, même depuis une zone de texte</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Saisir une tabulation dans une zone de texte</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Annuler / rétablir dans une zone de texte, même après Traiter, Ouvrir et Effacer</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + lettre soulignée</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>Le bouton, la zone ou l’option portant cette lettre</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ &amp;Différences</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Afficher les modifications de l’entrée à la sortie à la place de la sortie, ou de nouveau la sortie</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Modification suivante</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Aller à la modification suivante</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Modification précédente</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Aller à la modification précédente</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Messages récents</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Lister les messages d’état récents, pour les relire (aussi un clic sur l’état)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Rouvrir avec l’encodage</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Relire le fichier actuel dans l’encodage choisi, à la place de l’entrée</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Enregistrer avec l’encodage</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Choisir l’encodage dans lequel Enregistrer écrit le fichier actuel</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Fins de ligne</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Choisir les fins de ligne qu’écrit Enregistrer : LF, CR LF ou CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Comparer &amp;avec…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Choisir à quoi les différences comparent l’entrée : la sortie, un texte collé ou un fichier</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Comparer avec la sortie</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Afficher les modifications de l’entrée à la sortie</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Comparer avec un texte collé</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Afficher une zone pour un second texte, et les modifications de l’entrée à celui-ci</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Comparer avec un fichier…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Afficher les modifications de l’entrée à un fichier texte</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Chercher dans le texte</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Chercher un texte ou un motif dans la zone où vous étiez</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Chercher le suivant</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Aller à la correspondance suivante</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Chercher le précédent</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Aller à la correspondance précédente</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Remplacer dans le texte</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Remplacer les correspondances dans la zone où vous étiez, une à une ou toutes à la fois</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Aller à une ligne, ou ligne:colonne, de la zone où vous étiez</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Aller à l’erreur</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Placer le curseur à l’endroit désigné par la dernière erreur, dans l’entrée ou dans une option</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Texte à comparer</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Collez ou tapez le second texte ici ; les modifications de l’entrée à celui-ci s’affichent en dessous.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>Le second texte : collez-le ou tapez-le ici. Les modifications de l’entrée à celui-ci s’affichent en dessous.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Comparer avec un fichier</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Entrée ⇄ texte collé</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Entrée ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Entrée ⇄ sortie</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Collez ou tapez le second texte ci-dessus ; les modifications de l’entrée à celui-ci s’affichent ici.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Comparaison de l’entrée et du texte collé…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Comparaison de l’entrée et de %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Comparaison de l’entrée et de la sortie…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Modifications de l’entrée à la sortie</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Modifications de l’entrée au texte collé</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Modifications de l’entrée à %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 et Maj+F8 passent d’une modification à l’autre ; %2 réaffiche la sortie.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>ligne %1 inchangée : %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>ligne d’entrée %1 supprimée : %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>ligne de sortie %1 ajoutée : %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>ligne d’entrée %1 modifiée, avant : %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>ligne de sortie %1 modifiée, après : %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n de plus</numerusform>
            <numerusform>%n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (retiré : %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (ajouté : %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 ligne modifiée</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n ligne modifiée</numerusform>
            <numerusform>%n lignes modifiées</numerusform>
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
            <numerusform>%n ajoutée</numerusform>
            <numerusform>%n ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n supprimée</numerusform>
            <numerusform>%n supprimées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. La comparaison a été écourtée pour finir à temps : les modifications affichées peuvent paraître plus grandes qu’elles ne sont</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>ligne %1 du second texte ajoutée : %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>ligne %1 du second texte modifiée, après : %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>Aucune erreur où aller : la dernière exécution n’en a désigné aucune</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>L’entrée a changé depuis l’erreur : traitez-la à nouveau pour retrouver l’erreur</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>L’option a changé depuis l’erreur : relancez le traitement pour retrouver l’erreur</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Tous les fichiers texte</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Ouvrir un fichier texte</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Ouvert : </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 a été ouvert en %2. Enregistrer %3 en %4, ou garder %2 ?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Enregistrer en &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Garder %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>É&amp;crire quand même</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>La zone de sortie contient le message d’une opération qui a échoué. L’écrire dans %1 ?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>La zone de sortie est vide. Remplacer le contenu de %1 par celle-ci ?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>La sortie a été produite à partir du texte présent avant l’ouverture de %1. L’écrire dans %1 quand même ?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> en %1 ; ouvert en %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Enregistré : </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>Effacer %1 Mo de texte ? Un texte de cette taille ne peut pas être restauré par Annuler.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Texte effacé</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 est stocké en %2, et Enregistrer le garde ainsi.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 a été ouvert en %2 ; Enregistrer écrit %3. Enregistrer sous peut garder la forme du fichier.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (introuvable : retirer de la liste)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Retiré des fichiers récents : </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>Enregistrer l’&amp;entrée…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Enregistrer le texte d’entrée</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>Enregistrer la &amp;sortie…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Enregistrer le texte de sortie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Une erreur s’est produite : %1

Glyphwise Tools doit se fermer. Enregistrer vos textes d’abord ?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 est en lecture seule. Remplacer quand même son contenu ? Le fichier reste en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 est un tube nommé (FIFO), pas un fichier : sa lecture pourrait attendre indéfiniment.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 est une socket, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation> ; octets invalides affichés comme U+FFFD : %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Rouvert : </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 a été lu avec %2 séquences d’octets invalides affichées comme U+FFFD. L’enregistrement écrit U+FFFD à leur place : les octets d’origine sont perdus. Écrire %1 quand même ?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 séquences d’octets invalides ont été lues comme U+FFFD : Enregistrer ne peut pas les rendre.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Annuler (Ctrl+Z) les rétablit.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Un texte de %1 Mo est trop grand pour être rétabli par Annuler.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>La zone d’entrée contient des modifications non enregistrées. Les remplacer par %1 ? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. L’enregistrement les écrit tels qu’ils s’affichent. Écrire %2 en UTF-8 quand même ? (Enregistrer sous peut garder la forme du fichier.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Entrée enregistrée : </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>« Enregistrer la sortie » écrit la zone de sortie dans %1 ; les modifications de l’entrée ne sont pas gardées.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>« Enregistrer la sortie… » écrit la zone de sortie dans un fichier de votre choix ; les modifications de l’entrée ne sont pas gardées.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>La zone d’entrée contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>« Enregistrer l’entrée… » écrit l’entrée dans un fichier à part.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>« Ignorer » ferme la fenêtre, et les modifications sont perdues.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>Enregistrer la &amp;sortie</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Non fermé : les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (%1 autres déposés ; seul le premier est ouvert)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, octets invalides affichés comme U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Chercher dans la zone (Entrée : suivant, Maj+Entrée : précédent)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Lire le texte comme un motif, dans la même syntaxe que les opérations</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Fermer la barre (Échap)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Remplacer par (avec un motif : \1, \g&lt;name&gt; pour ses groupes)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer :</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Remplacer la correspondance sélectionnée et aller à la suivante</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Remplacer toutes les correspondances ; une seule annulation défait le tout</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Aller à la ligne :</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Une ligne de 1 à %1, ou ligne:colonne</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Motif non valide : %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>Pas assez de mémoire pour chercher dans ce texte</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Tout remplacer annulé : rien n’a été remplacé</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Fin atteinte : suite depuis le début</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Début atteint : suite depuis la fin</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Remplacement… %1 %</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Remplacement…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Recherche annulée : %1 trouvé(s)</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Recherche… %1 % (%2 trouvé(s))</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Recherche… (%1 trouvé(s))</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Correspondances : %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>Rien n’a été remplacé : la zone n’accepte aucune modification pendant un travail en cours</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Recherche en cours : remplacez une fois la recherche terminée</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Remplacement non valide : %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>Pas assez de mémoire pour remplacer dans ce texte</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Rien à remplacer</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>Rien n’a été remplacé : le texte a changé entre-temps</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Remplacé(s) : %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Tapez un numéro de ligne, ou ligne:colonne</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>Il n’y a pas de ligne %1 : les lignes vont de 1 à %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>La ligne %1 a les colonnes 1 à %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>Les textes, l’opération et la recette reviendront au prochain démarrage</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>Les textes ne seront pas conservés à la fermeture</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>Les textes n’ont pas été restaurés : %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>Direct en pause : %1 — appuyez sur Traiter</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>Direct en pause : la dernière exécution a pris plus d’une seconde — appuyez sur Traiter</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>Direct repris</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>L’aperçu en direct n’exécute pas « %1 » : appuyez sur Traiter pour l’exécuter</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 n’a pas été ouvert : un autre travail est en cours</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Non fermé : les modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Erreur : mémoire insuffisante pour afficher le résultat</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Réglages non enregistrés : </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Aperçu en direct activé : la sortie suit l’entrée</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Aperçu en direct désactivé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - Traitement de texte professionnel</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Thème passé en mode clair</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Thème passé en mode sombre</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Sortie déplacée vers l’entrée</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Fermeture après l’enregistrement</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 n’a pas été ouvert : une boîte de dialogue est ouverte</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 ne contient aucun réglage de Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 Le fichier n’a pas été modifié ; les réglages sont conservés dans %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Un nombre entier ; vide, il vaut %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>pas un nombre entier : %1 est utilisé à la place</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>Exécution de « %1 »</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>La recette n’a aucune étape cochée à exécuter : ajoutez une étape ou cochez-en une</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Exécution de la recette</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 est toujours en cours : appuyez sur Annuler ou Échap pour l’arrêter</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>Rien n’est sélectionné dans l’entrée : sélectionnez d’abord le texte à traiter</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> sur la sélection (%1 caractères) ; le reste de l’entrée est inchangé</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1 : « %2 »</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Aucune étape. Choisissez une opération et ses options, puis appuyez sur Ajouter ; les étapes s’exécutent l’une après l’autre.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Étapes de la recette</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>Les étapes s’exécutent l’une après l’autre ; une étape cochée s’exécute, la sélectionner montre ses options, Alt+Haut et Alt+Bas la déplacent</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Cochez ou décochez une étape pour l’exécuter ou la sauter ; sélectionnez-la pour voir ses options ; faites-la glisser ou appuyez sur Alt+Haut et Alt+Bas pour la déplacer</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Étape %1 ajoutée : %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Ouvrir une recette</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>Cette recette ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Recette ouverte : %1 étapes</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Enregistrer la recette</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Recette enregistrée : </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>Non repris dans la recette : </translation>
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
        <translation>Afficher les outils « %1 »</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Bascule entre l’apparence sombre et claire</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Restaurer les textes</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Restaurer les textes au démarrage</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>Conserve les textes, l’opération et la recette à la fermeture, dans un fichier que vous seul pouvez lire, et les restaure au prochain démarrage</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Restaurer les textes au démarrage : l’entrée, la sortie, l’opération et la recette reviennent après un redémarrage (conservées dans un fichier que vous seul pouvez lire)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>Au démarrage :</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Opération « %1 » terminée avec succès</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>Échec de l’opération « %1 » : %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Erreur lors du traitement du texte : %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Recette terminée : 1 étape</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Recette terminée : %1 étapes</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>Aucun texte d’entrée à traiter</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (ligne %1, colonne %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Statistiques de l’entrée</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format du fichier</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Lignes : %1 | Mots : %2 | Caractères : %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Format du fichier : </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Fermer le message</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Aucun message pour l’instant</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab quitte la zone ; Ctrl+Tab insère une tabulation.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab passe à la suite ; Ctrl+Tab insère une tabulation.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texte d’entrée</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Texte de sortie</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>Aucune modification après celle-ci</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>Aucune modification avant celle-ci</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>Aucune sortie à copier</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Sortie copiée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
</TS>
