<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Texto básico</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Manipulación básica de texto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Estadísticas y análisis del texto</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Herramientas de limpieza</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Codificación y conversión</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Numeración y edición de líneas</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Ordenación y filtrado</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Mayúsculas y formato</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Mayúsculas, minúsculas y formato</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Generadores</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Generadores de texto</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Herramientas especiales</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Añade un texto antes y después de cada línea.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Elimina las líneas vacías o que solo tienen espacios.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Conserva la primera de cada línea repetida, en orden.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Ordena las líneas alfabética o naturalmente (2 antes que 10), ascendente o descendente.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Mezcla las líneas en un orden aleatorio.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Invierte el orden de las líneas: la última primero.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Une las líneas no vacías, recortadas, en una sola línea con espacios.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Corta el texto en un delimitador, un trozo recortado por línea.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Reemplaza cada aparición de un texto o de una expresión regular.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Elimina las líneas que contienen un texto o coinciden con un patrón.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Une una lista, un elemento por línea, en una sola línea con un separador.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Cuenta las líneas.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Cuenta las palabras.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Cuenta los caracteres, con y sin espacios.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Muestra recuentos, promedios y las letras y palabras más frecuentes.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Convierte cada salto de línea en un espacio: una sola línea.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Reduce cada serie de espacios a uno solo y recorta los extremos.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Quita los espacios de ambos extremos, del inicio o del final de cada línea.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Quita los signos de puntuación.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Quita todos los caracteres fuera de ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Quita los dígitos.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Quita las etiquetas HTML y conserva el texto entre ellas.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Codifica en Base64 los bytes UTF-8 del texto.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Decodifica Base64 a texto.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Codifica el texto con porcentajes para una URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Decodifica texto codificado con porcentajes.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Desplaza las letras latinas 13 posiciones; dos veces devuelven el texto.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Escribe el código de cada carácter en binario.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Convierte grupos de dígitos binarios en caracteres.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Convierte enteros, uno por línea, de decimal a hexadecimal.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Convierte números hexadecimales, uno por línea, a decimal.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Convierte enteros, uno por línea, de decimal a octal.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Convierte números octales, uno por línea, a decimal.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Escribe el código de cada carácter en decimal.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Convierte códigos decimales de 0 a 127 en texto.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Escribe cada carácter como su punto de código (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Convierte puntos de código (U+0041) en caracteres.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Numera las líneas desde un número inicial.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Quita el número y el punto del inicio de cada línea.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Conserva una de cada N líneas.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Borra las líneas de un número de línea a otro.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Ordena las líneas por su valor numérico.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Ordena las líneas por su longitud en caracteres o palabras.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Conserva o elimina las líneas que contienen un texto, empiezan o terminan con él.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Conserva o elimina las líneas que contienen un texto.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Pasa las letras a mayúsculas.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Pasa las letras a minúsculas.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Pone en mayúscula la primera letra de cada palabra.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Pone en mayúscula la primera letra de cada oración y el resto en minúsculas.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Da formato al JSON con sangría de cuatro espacios.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Escribe el JSON en una línea, sin espacios.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Escribe &amp; &lt; &gt; &quot; &apos; como referencias de caracteres HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Decodifica referencias de caracteres HTML (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Muestra las líneas que aparecen más de una vez.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Convierte un CSV con fila de encabezado en un array JSON de objetos.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Convierte un array JSON de objetos en CSV con fila de encabezado.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Lista los valores de la columna CSV con el encabezado indicado.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Genera párrafos de relleno.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Genera una cadena aleatoria con los tipos de caracteres elegidos.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Lista combinaciones de dos a cuatro elementos de una lista, una por línea.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Lista todos los órdenes de los elementos de una lista, uno por línea.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Genera los números desde un inicio hasta un final con un paso.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Sugiere expresiones regulares para el texto.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Quita acentos y otras marcas de las letras (é pasa a e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Comprueba que cada paréntesis se cierre en el orden correcto.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Compara dos textos separados por una línea &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Conserva las líneas que se leen igual al revés.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Añadir prefijo/sufijo</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Quitar líneas vacías</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Quitar líneas duplicadas</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Ordenar líneas</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Mezclar líneas</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Invertir líneas</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Unir líneas</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Dividir texto</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Quitar líneas que contienen</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Lista de palabras a frase</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Contar líneas</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Contar palabras</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Contar caracteres</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Análisis completo</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Quitar saltos de línea</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Quitar espacios sobrantes</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Recortar líneas</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Quitar puntuación</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Quitar no ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Quitar dígitos</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Quitar etiquetas HTML</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Normalizar espacios</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Codificar Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Decodificar Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Codificar URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Decodificar URL</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>Cifrado ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texto a binario</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binario a texto</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Decimal a hex</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Hex a decimal</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Decimal a octal</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Octal a decimal</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Texto a ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII a texto</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Texto a Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode a texto</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Añadir números de línea</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Quitar números de línea</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Extraer una de cada N líneas</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Quitar rangos de líneas</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Ordenar números</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordenar por longitud</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Filtrar líneas (patrón)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Conservar/quitar líneas coincidentes</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Mayúscula inicial en cada palabra</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Mayúscula inicial en cada oración</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Formatear JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minimizar JSON</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Escapar HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Desescapar HTML</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>Detector de líneas duplicadas</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV a JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON a CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>Extraer columna CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>Cadena aleatoria</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Combinaciones de palabras</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Todas las permutaciones</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Secuencia de números</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Patrones regex</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Quitar diacríticos</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Comprobar paréntesis</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>Comparar textos</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>Filtrar palíndromos</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Texto que añadir antes de cada línea</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Texto que añadir después de cada línea</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Orden natural</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Texto de reemplazo</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Usar expresiones regulares</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Quitar líneas que contienen:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>texto que buscar</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Recortar ambos lados</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Recortar solo a la izquierda</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Recortar solo a la derecha</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Número inicial:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Extraer una de cada:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Línea inicial:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Línea final:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Orden inverso (descendente)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>Ordenar por número de palabras (no de caracteres)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>patrón de búsqueda</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Conservar líneas coincidentes (desmarcar para quitar)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Conservar líneas coincidentes</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Nombre de columna:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>nombre_columna</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Párrafos:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Palabras por párrafo:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>Máx. combinaciones:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Máx. permutaciones:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Paso:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Pegue el segundo texto en la entrada, separado por &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>Formato: texto1
--- SEPARATOR ---
texto2</translation>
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

Las mismas operaciones funcionan como filtro Unix: glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Herramientas profesionales de manipulación y procesamiento de texto</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Buscar una operación o un comando: ordenar, duplicados, guardar…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Buscar una operación</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Escriba para filtrar; flechas para moverse, Intro para elegir, Esc para cerrar</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Operaciones encontradas</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
&amp;Procesar</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Aplicar la operación elegida a la entrada</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Procesar la selección</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Aplicar la operación elegida solo al texto seleccionado; el resto de la entrada queda igual</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Otras formas de procesar</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Procesar solo la selección o ejecutar la receta</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Cancelar</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Detener el trabajo en curso</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Vista previa en vivo</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>La salida sigue a la entrada mientras escribe</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 &amp;Abrir</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Abrir un archivo de texto en el cuadro de entrada</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Abrir un archivo reciente</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Buscar</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Buscar una operación</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Buscar una operación por lo que hace</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ A la entrada</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Salida a la entrada</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Mover la salida al cuadro de entrada para aplicarle otra operación</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Guardar</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Guardar la salida en el archivo actual</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Guardar &amp;como</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Guardar la salida en un archivo nuevo</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ &amp;Limpiar</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Vaciar ambos cuadros y olvidar el archivo actual</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 Copiar &amp;salida</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Copiar la salida al portapapeles</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Mostrar una categoría</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Mostrar una categoría, en el orden de la barra lateral</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Ir al menú de operaciones</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>Texto de &amp;entrada</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>El texto que transformar</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>Texto de sali&amp;da</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>El resultado de la última operación</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Receta</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receta</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Mostrar u ocultar la receta: pasos que se ejecutan uno tras otro</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Cerrar la ventana (pregunta por los cambios sin guardar)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Añadir paso</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Añadir la operación mostrada, con sus opciones</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Poner la operación mostrada, con sus opciones, en lugar del paso seleccionado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Quitar el paso seleccionado</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Subir el paso seleccionado</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Bajar el paso seleccionado</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Ejecutar receta</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Ejecutar los pasos marcados sobre la entrada; el resultado va al cuadro de salida</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Ejecutar la receta en la selección</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Ejecutar los pasos marcados solo sobre el texto seleccionado; el resto de la entrada queda igual</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>Hasta aquí</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Ejecutar los pasos marcados hasta el seleccionado, para ver lo que producen</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Abrir un archivo de receta</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Guardar la receta en un archivo</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (la flecha de al lado lista los archivos recientes)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Ir al cuadro de entrada / de salida</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Control siguiente / anterior, también desde un cuadro de texto</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Escribir un tabulador en un cuadro de texto</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Deshacer / rehacer en un cuadro de texto, también tras Procesar, Abrir y Limpiar</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + letra subrayada</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>El botón, cuadro u opción con esa letra</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ Di&amp;ferencias</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Mostrar los cambios de la entrada a la salida en lugar de la salida, o de nuevo la salida</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Cambio siguiente</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Ir al cambio siguiente</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Cambio anterior</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Ir al cambio anterior</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Mensajes recientes</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Mostrar los mensajes de estado recientes para volver a leerlos (también un clic en el estado)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Reabrir con codificación</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Volver a leer el archivo actual en la codificación elegida, en lugar de la entrada</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Guardar con codificación</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Elegir la codificación en la que Guardar escribe el archivo actual</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Finales de línea</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Elegir los finales de línea que escribe Guardar: LF, CR LF o CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Comparar c&amp;on…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Elegir con qué comparan las diferencias la entrada: la salida, un texto pegado o un archivo</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Comparar con la salida</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Mostrar los cambios de la entrada a la salida</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Comparar con un texto pegado</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Mostrar un cuadro para un segundo texto, y los cambios de la entrada a él</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Comparar con un archivo…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Mostrar los cambios de la entrada a un archivo de texto</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Buscar en el texto</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Buscar un texto o un patrón en el cuadro en el que estaba</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Ir a la siguiente coincidencia</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Ir a la coincidencia anterior</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Reemplazar en el texto</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Reemplazar las coincidencias en el cuadro en el que estaba, una a una o todas a la vez</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Ir a una línea, o línea:columna, del cuadro en el que estaba</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Ir al error</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Poner el cursor en el punto que señala el último error, en la entrada o en una opción</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Texto con el que comparar</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Pegue o escriba aquí el segundo texto; los cambios de la entrada a él se muestran debajo.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>El segundo texto: péguelo o escríbalo aquí. Los cambios de la entrada a él se muestran debajo.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Comparar con un archivo</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Entrada ⇄ texto pegado</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Entrada ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Entrada ⇄ salida</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Pegue o escriba arriba el segundo texto; los cambios de la entrada a él se muestran aquí.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Comparando la entrada con el texto pegado…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Comparando la entrada con %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Comparando la entrada con la salida…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Cambios de la entrada a la salida</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Cambios de la entrada al texto pegado</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Cambios de la entrada a %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 y Mayús+F8 van de un cambio a otro; %2 vuelve a mostrar la salida.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>línea %1 sin cambios: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>línea de entrada %1 eliminada: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>línea de salida %1 añadida: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>línea de entrada %1 cambiada, antes: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>línea de salida %1 cambiada, después: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (quitado: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (añadido: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 línea cambiada</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n línea cambiada</numerusform>
            <numerusform>%n líneas cambiadas</numerusform>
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
            <numerusform>%n añadida</numerusform>
            <numerusform>%n añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n eliminada</numerusform>
            <numerusform>%n eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. La comparación se acortó para terminar a tiempo: los cambios mostrados pueden parecer mayores de lo que son</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>línea %1 del segundo texto añadida: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>línea %1 del segundo texto cambiada, después: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>No hay ningún error al que ir: la última ejecución no señaló ninguno</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>La entrada ha cambiado desde el error: vuelva a procesarla para encontrar el error</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>La opción ha cambiado desde el error: vuelva a procesar para encontrar el error</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Todos los archivos de texto</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Abrir archivo de texto</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Conservar</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abriendo %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Abierto: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 se abrió como %2. ¿Guardar %3 como %4 o conservar %2?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Guardar como &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Conservar %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Escribir de todos modos</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>El cuadro de salida contiene el mensaje de una operación que falló. ¿Escribirlo en %1?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>El cuadro de salida está vacío. ¿Reemplazar con él el contenido de %1?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>La salida se hizo con el texto que había en la entrada antes de abrir %1. ¿Escribirla en %1 de todos modos?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> como %1; abierto como %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Guardado: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Limpiar texto</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>¿Limpiar %1 MB de texto? Un texto tan grande no se puede recuperar con Deshacer.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Texto limpiado</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 está guardado como %2, y Guardar lo mantiene así.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 se abrió como %2; Guardar escribe %3. Guardar como puede conservar la forma del archivo.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (no existe: quitar de la lista)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Quitado de los archivos recientes: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>Guardar &amp;entrada…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Guardar texto de entrada</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>Guardar &amp;salida…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Guardar texto de salida</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Se produjo un error: %1

Glyphwise Tools debe cerrarse. ¿Guardar antes sus textos?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 es de solo lectura. ¿Reemplazar su contenido de todos modos? Seguirá siendo de solo lectura.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 es una tubería con nombre (FIFO), no un archivo: leerla podría esperar para siempre.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>; bytes no válidos mostrados como U+FFFD: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Reabierto: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 se leyó con %2 secuencias de bytes no válidas mostradas como U+FFFD. Guardar escribe U+FFFD en su lugar: los bytes originales se pierden. ¿Escribir %1 de todos modos?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 secuencias de bytes no válidas se leyeron como U+FFFD: Guardar no puede devolverlas.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Deshacer (Ctrl+Z) los recupera.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Un texto de %1 MB es demasiado grande para recuperarlo con Deshacer.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>El cuadro de entrada tiene cambios sin guardar. ¿Reemplazarlos por %1? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. Al guardar se escriben tal como se ven ahora. ¿Escribir %2 como UTF-8 de todos modos? (Guardar como puede conservar la forma del archivo.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Entrada guardada: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>«Guardar salida» escribe el cuadro de salida en %1; los cambios de la entrada no se conservan.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>«Guardar salida…» escribe el cuadro de salida en un archivo que usted elija; los cambios de la entrada no se conservan.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>El cuadro de entrada tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>«Guardar entrada…» escribe la entrada en un archivo propio.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>«Descartar» cierra la ventana y los cambios se pierden.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>Guardar &amp;salida</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>No se cerró: los cambios no están guardados</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (%1 más soltados; solo se abre el primero)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, bytes no válidos como U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Buscar en el cuadro (Intro: siguiente, Mayús+Intro: anterior)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Leer el texto como un patrón, con la misma sintaxis que las operaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Cerrar la barra (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Reemplazar por (con un patrón: \1, \g&lt;name&gt; para sus grupos)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Reemplazar la coincidencia seleccionada e ir a la siguiente</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Reemplazar todas las coincidencias; un solo Deshacer lo revierte todo</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir a la línea</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Ir a la línea:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Una línea de 1 a %1, o línea:columna</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Patrón no válido: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>No hay memoria suficiente para buscar en este texto</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Reemplazar todo cancelado: no se reemplazó nada</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Se llegó al final: se sigue desde el principio</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Se llegó al principio: se sigue desde el final</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Reemplazando… %1 %</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Reemplazando…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Búsqueda cancelada: %1 encontradas</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Buscando… %1 % (%2 encontradas)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Buscando… (%1 encontradas)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Coincidencias: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>No se reemplazó nada: el cuadro no admite cambios mientras hay trabajo en curso</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Todavía buscando: reemplace cuando termine la búsqueda</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Reemplazo no válido: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>No hay memoria suficiente para reemplazar en este texto</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Nada que reemplazar</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>No se reemplazó nada: el texto cambió mientras tanto</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Reemplazadas: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Escriba un número de línea, o línea:columna</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>No existe la línea %1: las líneas van de 1 a %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>La línea %1 tiene las columnas 1 a %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>Los textos, la operación y la receta volverán en el próximo inicio</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>Los textos no se conservarán al cerrar</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>Los textos no se restauraron: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>En vivo en pausa: %1 — pulse Procesar</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>En vivo en pausa: la última ejecución tardó más de un segundo — pulse Procesar</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>En vivo reanudado</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>La vista previa en vivo no ejecuta «%1»: pulse Procesar para ejecutarla</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 no se abrió: hay otro trabajo en curso</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegando</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>No se cerró: los cambios no están guardados</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Error: no hay memoria suficiente para mostrar el resultado</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Ajustes no guardados: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Vista previa en vivo activada: la salida sigue a la entrada</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Vista previa en vivo desactivada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - Procesamiento de texto profesional</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Tema cambiado a modo claro</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Tema cambiado a modo oscuro</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Salida movida a la entrada</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Se cerrará al terminar de guardar</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 no se abrió: hay un diálogo abierto</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 no se puede leer.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 no contiene ajustes de Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 El archivo no se modificó; los ajustes se guardan en %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Un número entero; vacío vale %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>no es un número entero: se usa %1 en su lugar</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>Ejecutando «%1»</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>La receta no tiene ningún paso marcado: añada un paso o marque uno</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Ejecutando la receta</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 sigue en curso: pulse Cancelar o Esc para detenerlo</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>No hay nada seleccionado en la entrada: seleccione primero el texto que quiere procesar</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> en la selección (%1 caracteres); el resto de la entrada no cambia</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Recetas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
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
        <translation>Receta</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Aún no hay pasos. Elija una operación y sus opciones y pulse Añadir paso; los pasos se ejecutan uno tras otro.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Pasos de la receta</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>Los pasos se ejecutan uno tras otro; un paso marcado se ejecuta, seleccionarlo muestra sus opciones, Alt+Arriba y Alt+Abajo lo mueven</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Marque o desmarque un paso para ejecutarlo u omitirlo; selecciónelo para ver sus opciones; arrástrelo o pulse Alt+Arriba y Alt+Abajo para moverlo</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Paso %1 añadido: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Abrir receta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>No se puede usar esta receta: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Receta abierta: %1 pasos</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Guardar receta</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Receta guardada: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>No se añadió a la receta: </translation>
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
        <translation>Mostrar las herramientas de %1</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Cambia entre la apariencia oscura y la clara</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Restaurar textos</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Restaurar textos al iniciar</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>Conserva los textos, la operación y la receta al cerrar, en un archivo que solo usted puede leer, y los recupera en el próximo inicio</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Restaurar textos al iniciar: la entrada, la salida, la operación y la receta vuelven tras reiniciar (en un archivo que solo usted puede leer)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>Al iniciar:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Operación «%1» completada correctamente</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>La operación «%1» falló: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Error al procesar el texto: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Receta completada: 1 paso</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Receta completada: %1 pasos</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>No hay texto de entrada que procesar</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (línea %1, columna %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Estadísticas de la entrada</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato del archivo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Líneas: %1 | Palabras: %2 | Caracteres: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Formato del archivo: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Descartar el mensaje</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Todavía no hay mensajes</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab sale del cuadro; Ctrl+Tab escribe un tabulador.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab pasa al siguiente; Ctrl+Tab escribe un tabulador.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texto de entrada</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Texto de salida</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>No hay cambios después de este</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>No hay cambios antes de este</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Comparando</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>No hay salida que copiar</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Salida copiada al portapapeles</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
</context>
</TS>
