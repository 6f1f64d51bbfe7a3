<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Основная обработка текста</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Статистика и анализ текста</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Инструменты очистки текста</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Кодирование и преобразование</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Нумерация и правка строк</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Сортировка и фильтрация</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Регистр и формат</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Смена регистра и форматирование</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Генераторы</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Генераторы текста</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Особые инструменты</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Добавляет текст в начало и в конец каждой строки.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Удаляет пустые строки и строки из одних пробелов.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Оставляет первую из повторяющихся строк, сохраняя порядок.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Сортирует строки по алфавиту или естественно (2 раньше 10), по возрастанию или убыванию.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Перемешивает строки в случайном порядке.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Переставляет строки в обратном порядке: последняя первой.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Объединяет непустые строки без краевых пробелов в одну строку через пробел.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Разрезает текст по разделителю, по одному куску в строке.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Заменяет все вхождения текста или регулярного выражения.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Удаляет строки, содержащие текст или совпадающие с шаблоном.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Объединяет список (по элементу в строке) в одну строку через разделитель.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Считает строки.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Считает слова.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Считает символы с пробелами и без.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Показывает количества, средние значения и самые частые буквы и слова.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Заменяет каждый перевод строки пробелом: одна строка.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Сжимает каждую серию пробелов до одного и обрезает края.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Удаляет пробелы с обоих краёв, в начале или в конце каждой строки.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Удаляет знаки препинания.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Удаляет все символы вне ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Удаляет цифры.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Удаляет HTML-теги, оставляя текст между ними.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Кодирует байты UTF-8 текста в Base64.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Декодирует Base64 обратно в текст.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Кодирует текст процентами для URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Декодирует текст, закодированный процентами.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Сдвигает латинские буквы на 13 позиций; повторное применение возвращает текст.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Записывает код каждого символа двоичными цифрами.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Преобразует группы двоичных цифр обратно в символы.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Переводит целые числа (по одному в строке) из десятичной системы в шестнадцатеричную.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Переводит шестнадцатеричные числа (по одному в строке) в десятичные.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Переводит целые числа (по одному в строке) из десятичной системы в восьмеричную.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Переводит восьмеричные числа (по одному в строке) в десятичные.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Записывает код каждого символа в десятичном виде.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Преобразует десятичные коды символов от 0 до 127 обратно в текст.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Записывает каждый символ как кодовую точку (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Преобразует кодовые точки (U+0041) обратно в символы.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Нумерует строки, начиная с заданного номера.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Удаляет номер с точкой в начале каждой строки.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Оставляет каждую N-ю строку.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Удаляет строки с одного номера по другой.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Сортирует строки по числовому значению.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Сортирует строки по длине в символах или словах.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Оставляет или удаляет строки, которые содержат текст, начинаются или заканчиваются им.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Оставляет или удаляет строки, содержащие текст.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Переводит буквы в верхний регистр.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Переводит буквы в нижний регистр.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Делает заглавной первую букву каждого слова.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Делает заглавной первую букву каждого предложения, остальное — строчными.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Форматирует JSON с отступом в четыре пробела.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Записывает JSON в одну строку без пробелов.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Записывает &amp; &lt; &gt; &quot; &apos; как ссылки на символы HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Декодирует ссылки на символы HTML (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Показывает строки, встречающиеся больше одного раза.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Преобразует CSV со строкой заголовков в JSON-массив объектов.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Преобразует JSON-массив объектов в CSV со строкой заголовков.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Выводит значения столбца CSV с заданным заголовком.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Создаёт абзацы текста-заполнителя.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Создаёт случайную строку из выбранных типов символов.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Выводит сочетания из двух–четырёх элементов списка, по одному в строке.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Выводит все перестановки элементов списка, по одной в строке.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Создаёт числа от начала до конца с заданным шагом.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Предлагает регулярные выражения для текста.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Удаляет ударения и другие знаки с букв (é становится e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Проверяет, что каждая скобка закрыта в правильном порядке.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Сравнивает два текста, разделённых строкой &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Оставляет строки, которые читаются одинаково в обе стороны.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Добавить префикс/суффикс</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Удалить пустые строки</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Удалить повторы строк</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Сортировать строки</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Перемешать строки</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Обратить порядок строк</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Объединить строки</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Разделить текст</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Удалить строки с текстом</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Список слов в фразу</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Число строк</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Число слов</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Число символов</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Полный анализ</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Удалить переводы строк</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Удалить лишние пробелы</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Обрезать строки</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Удалить знаки препинания</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Удалить не-ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Удалить цифры</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Удалить HTML-теги</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Нормализовать пробелы</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Кодировать в Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Декодировать Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>Кодировать URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>Декодировать URL</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>Шифр ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Текст в двоичный код</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Двоичный код в текст</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Десятичные в шестнадцатеричные</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Шестнадцатеричные в десятичные</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Десятичные в восьмеричные</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Восьмеричные в десятичные</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Текст в коды ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>Коды ASCII в текст</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Текст в Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode в текст</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Добавить номера строк</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Удалить номера строк</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Извлечь каждую N-ю строку</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Удалить диапазон строк</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Сортировать числа</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Сортировать по длине</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Фильтр строк (шаблон)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Оставить/удалить совпадающие строки</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Верхний регистр</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Нижний регистр</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Каждое слово с заглавной</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Как в предложении</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Форматировать JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Сжать JSON</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>Экранировать HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>Снять экранирование HTML</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>Поиск повторов строк</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV в JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON в CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>Извлечь столбец CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>Случайная строка</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Сочетания слов</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Все перестановки</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Числовая последовательность</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Шаблоны регулярных выражений</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Удалить диакритику</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Проверить скобки</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>Сравнить тексты</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>Отобрать палиндромы</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Текст в начало каждой строки</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Текст в конец каждой строки</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Обратный порядок</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Естественная сортировка</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Текст замены</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Регулярные выражения</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Удалить строки, содержащие:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>искомый текст</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Обрезать с обеих сторон</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Только слева</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Только справа</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Начальный номер:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Каждая N-я строка, N:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Первая строка:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Последняя строка:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Обратный порядок (по убыванию)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>По числу слов (а не символов)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>шаблон поиска</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Начинается с</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Заканчивается на</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Оставлять совпадающие строки (снимите, чтобы удалять)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Оставлять совпадающие строки</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Имя столбца:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>имя_столбца</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Абзацев:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Слов в абзаце:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Заглавные буквы</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Строчные буквы</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Знаки</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>Не больше сочетаний:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Не больше перестановок:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Вставьте второй текст в поле ввода, отделив его строкой &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>Формат: текст1
--- SEPARATOR ---
текст2</translation>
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

Те же операции работают как фильтр Unix: glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Профессиональные инструменты для обработки текста</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Найти операцию или команду: сортировать, повторы, сохранить…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Найти операцию</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Вводите для отбора; стрелки — перемещение, Enter — выбор, Esc — закрыть</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Найденные операции</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
О&amp;бработать</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Применить выбранную операцию к исходному тексту</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Обработать выделение</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Применить выбранную операцию только к выделенному тексту; остальное не меняется</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Другие способы обработки</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Обработать только выделение или выполнить рецепт</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Отмена</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Остановить текущую работу</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Живой</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Живой просмотр</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>Результат обновляется по мере ввода</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 &amp;Открыть</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Открыть текстовый файл в поле ввода</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Открыть недавний файл</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Найти</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Найти операцию</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Найти операцию по её назначению</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ Во ввод</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Результат во ввод</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Перенести результат в поле ввода, чтобы применить к нему другую операцию</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Сохранить</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Сохранить результат в текущий файл</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Сохранить &amp;как</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Сохранить результат в новый файл</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ О&amp;чистить</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Очистить оба поля и забыть текущий файл</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 Копировать &amp;вывод</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Скопировать результат в буфер обмена</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Показать категорию</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Показать категорию, в порядке боковой панели</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Перейти к меню операций</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>&amp;Исходный текст</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>Текст для обработки</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>&amp;Результат</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>Результат последней операции</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Рецепт</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Рецепт</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Показать или скрыть рецепт: шаги выполняются один за другим</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавиатурные сокращения</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Этот список</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Закрыть окно (с вопросом о несохранённых изменениях)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Добавить показанную операцию с её параметрами</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Поставить показанную операцию с параметрами вместо выбранного шага</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Удалить выбранный шаг</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Переместить выбранный шаг выше</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Переместить выбранный шаг ниже</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Выполнить отмеченные шаги над исходным текстом; результат попадает в поле вывода</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Выполнить рецепт для выделения</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Выполнить отмеченные шаги только над выделенным текстом; остальное не меняется</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>До этого шага</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Выполнить отмеченные шаги до выбранного, чтобы увидеть промежуточный результат</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Открыть файл рецепта</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Сохранить рецепт в файл</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (стрелка рядом открывает список недавних файлов)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Перейти к полю ввода / вывода</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Следующий / предыдущий элемент, в том числе из текстового поля</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Ввести символ табуляции в текстовом поле</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Отменить / повторить в текстовом поле, в том числе после обработки, открытия и очистки</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + подчёркнутая буква</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>Кнопка, поле или параметр с этой буквой</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ Ра&amp;зличия</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Показать вместо результата изменения от исходного текста к результату или снова результат</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Следующее изменение</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Перейти к следующему изменению</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Предыдущее изменение</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Перейти к предыдущему изменению</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Последние сообщения</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Показать последние сообщения строки состояния, чтобы прочитать их снова (также щелчок по строке состояния)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Открыть заново в кодировке</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Перечитать текущий файл в выбранной кодировке вместо входного текста</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Сохранить в кодировке</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Выбрать кодировку, в которой «Сохранить» записывает текущий файл</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Концы строк</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Выбрать концы строк, которые записывает «Сохранить»: LF, CR LF или CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Срав&amp;нить с…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Выбрать, с чем сравнивать исходный текст: с результатом, вставленным текстом или файлом</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Сравнить с результатом</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Показать изменения от исходного текста к результату</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Сравнить со вставленным текстом</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Показать поле для второго текста и изменения от исходного текста к нему</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Сравнить с файлом…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Показать изменения от исходного текста к текстовому файлу</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Найти в тексте</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Найти текст или шаблон в поле, где вы были</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Перейти к следующему совпадению</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Перейти к предыдущему совпадению</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Заменить в тексте</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Заменить совпадения в поле, где вы были, по одному или все сразу</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Перейти к строке</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Перейти к строке или строке:столбцу в поле, где вы были</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Перейти к ошибке</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Поставить курсор в место, на которое указывает последняя ошибка, — во входном тексте или в параметре</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Текст для сравнения</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Вставьте или введите сюда второй текст; изменения от исходного текста к нему показаны ниже.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>Второй текст: вставьте или введите его сюда. Изменения от исходного текста к нему показаны ниже.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Сравнить с файлом</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Читается %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Исходный текст ⇄ вставленный текст</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Исходный текст ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Исходный текст ⇄ результат</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Вставьте или введите второй текст выше; изменения от исходного текста к нему показаны здесь.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Сравнение исходного текста со вставленным текстом…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Сравнение исходного текста с %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Сравнение исходного текста с результатом…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Изменения от исходного текста к результату</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Изменения от исходного текста к вставленному тексту</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Изменения от исходного текста к %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 и Shift+F8 переходят от изменения к изменению; %2 снова показывает результат.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>строка %1 без изменений: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>удалённая строка %1 исходного текста: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>добавленная строка %1 результата: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>изменённая строка %1 исходного текста, до: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>изменённая строка %1 результата, после: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (убрано: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (вставлено: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 строка изменена</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n строка изменена</numerusform>
            <numerusform>%n строки изменены</numerusform>
            <numerusform>%n строк изменено</numerusform>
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
            <numerusform>%n добавлена</numerusform>
            <numerusform>%n добавлены</numerusform>
            <numerusform>%n добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n удалена</numerusform>
            <numerusform>%n удалены</numerusform>
            <numerusform>%n удалено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. Сравнение сокращено, чтобы уложиться во время: показанные изменения могут быть больше, чем на самом деле</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>добавленная строка %1 второго текста: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>изменённая строка %1 второго текста, после: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>Переходить не к чему: последний запуск не указал на ошибку</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>Входной текст изменился после ошибки: обработайте его снова, чтобы найти ошибку</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>Параметр изменился после ошибки: выполните обработку снова, чтобы найти ошибку</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Все текстовые файлы</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Открыть текстовый файл</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Открывается %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Открыт: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Сохранить текстовый файл</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 открыт как %2. Сохранить %3 как %4 или оставить %2?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Сохранить как &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Оставить %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Записать всё равно</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>В поле вывода — сообщение о неудачной операции. Записать его в %1?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>Поле вывода пусто. Заменить им содержимое %1?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>Результат получен из текста, который был в поле ввода до открытия %1. Всё равно записать его в %1?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Сохраняется %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> как %1; открыт как %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Сохранён: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Очистить текст</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>Очистить %1 МБ текста? Такой большой текст нельзя вернуть отменой.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Текст очищен</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 хранится как %2, и сохранение это не меняет.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 открыт как %2; сохранение запишет %3. «Сохранить как» может сохранить исходную форму файла.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет недавних файлов</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (не найден: убрать из списка)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Убран из недавних файлов: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>Сохранить &amp;ввод…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Сохранить исходный текст</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>Сохранить &amp;результат…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Сохранить результат</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Произошла ошибка: %1

Glyphwise Tools должен закрыться. Сначала сохранить тексты?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 доступен только для чтения. Всё равно заменить его содержимое? Файл останется доступным только для чтения.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 — именованный канал (FIFO), а не файл: чтение из него могло бы ждать бесконечно.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 — устройство, а не файл.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 — сокет, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 — не обычный файл.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>; неверные байты показаны как U+FFFD: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Открыт заново: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 прочитан, и %2 неверных последовательностей байтов показаны как U+FFFD. При сохранении на их место запишется U+FFFD: исходные байты будут потеряны. Всё равно записать %1?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>Неверных последовательностей байтов, прочитанных как U+FFFD: %1. Сохранение не вернёт их.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Отмена (Ctrl+Z) вернёт их.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Текст размером %1 МБ слишком велик, чтобы вернуть его отменой.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>В поле ввода есть несохранённые изменения. Заменить их файлом %1? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. При сохранении они запишутся так, как показаны сейчас. Всё равно записать %2 в UTF-8? («Сохранить как» может сохранить исходную форму файла.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Ввод сохранён: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>«Сохранить результат» записывает поле результата в %1; изменения ввода не сохраняются.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>«Сохранить результат…» записывает поле результата в выбранный вами файл; изменения ввода не сохраняются.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>В поле ввода есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>«Сохранить ввод…» записывает ввод в отдельный файл.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>«Не сохранять» закрывает окно, и изменения теряются.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>Сохранить &amp;результат</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Не закрыто: изменения не сохранены</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (перетащено ещё %1; открыт только первый)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, неверные байты как U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Поиск в поле (Enter — далее, Shift+Enter — назад)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Слово целиком</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Читать текст как шаблон, в том же синтаксисе, что и в операциях</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Закрыть панель (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Заменить на (для шаблона: \1, \g&lt;name&gt; — его группы)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Заменить выбранное совпадение и перейти к следующему</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Заменить все совпадения; одна отмена возвращает всё</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Перейти к строке</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Перейти к строке:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Строка от 1 до %1 или строка:столбец</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Недопустимый шаблон: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>Недостаточно памяти для поиска в этом тексте</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Замена всех отменена: ничего не заменено</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Достигнут конец: продолжено с начала</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Достигнуто начало: продолжено с конца</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Замена… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Замена…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 или больше</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Поиск отменён: найдено %1</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Поиск… %1% (найдено %2)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Поиск… (найдено %1)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Совпадений нет</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Совпадений: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>Ничего не заменено: поле не принимает правки, пока идёт работа</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Поиск ещё идёт: заменяйте, когда он закончится</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Недопустимая замена: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>Недостаточно памяти для замены в этом тексте</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Нечего заменять</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>Ничего не заменено: текст тем временем изменился</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Заменено: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Введите номер строки или строку:столбец</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>Строки %1 нет: строки идут от 1 до %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>В строке %1 столбцы от 1 до %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>Тексты, операция и рецепт вернутся при следующем запуске</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>Тексты не будут сохранены при закрытии</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>Тексты не восстановлены: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>Живой просмотр приостановлен: %1 — нажмите «Обработать»</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>Живой просмотр приостановлен: последний запуск занял больше секунды — нажмите «Обработать»</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>Живой просмотр возобновлён</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Живой</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>Живой просмотр не выполняет «%1»: нажмите «Обработать», чтобы выполнить</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 не открыт: выполняется другая работа</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Не закрыто: изменения не сохранены</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Ошибка: недостаточно памяти, чтобы показать результат</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Настройки не сохранены: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Живой просмотр включён: результат следует за вводом</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Живой просмотр выключен</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools — профессиональная обработка текста</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Включена светлая тема</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Включена тёмная тема</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Результат перенесён во ввод</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Окно закроется после сохранения</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 не открыт: открыто диалоговое окно</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 не содержит настроек Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 Файл не изменён; настройки хранятся в %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Целое число; если пусто — %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>не целое число: вместо него используется %1</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>Выполняется «%1»</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>В рецепте нет отмеченных шагов: добавьте шаг или отметьте один</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Выполняется рецепт</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 ещё выполняется: нажмите «Отмена» или Esc, чтобы остановить</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>Во вводе ничего не выделено: сначала выделите текст для обработки</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> для выделения (символов: %1); остальной текст не изменён</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Рецепты</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Рецепт</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Шагов пока нет. Выберите операцию и параметры и нажмите «Добавить»; шаги выполняются один за другим.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Шаги рецепта</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>Шаги выполняются один за другим; выполняется отмеченный шаг, выбор шага показывает его параметры, Alt+Вверх и Alt+Вниз перемещают его</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Отметьте шаг, чтобы выполнить его, или снимите отметку, чтобы пропустить; выберите, чтобы увидеть параметры; перетащите или нажмите Alt+Вверх и Alt+Вниз, чтобы переместить</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Шаг %1 добавлен: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Открыть рецепт</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>Этот рецепт нельзя использовать: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Рецепт открыт, шагов: %1</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Сохранить рецепт</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Рецепт сохранён: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>Не добавлено в рецепт: </translation>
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
        <translation>Показать инструменты: %1</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Переключает тёмное и светлое оформление</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Восстанавливать тексты</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Восстанавливать тексты при запуске</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>При закрытии сохраняет тексты, операцию и рецепт в файл, доступный только вам, и восстанавливает их при следующем запуске</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Восстанавливать тексты при запуске: ввод, результат, операция и рецепт возвращаются после перезапуска (хранятся в файле, доступном только вам)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>При запуске:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Операция «%1» успешно выполнена</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>Операция «%1» не выполнена: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Ошибка обработки текста: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Рецепт выполнен, шагов: 1</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Рецепт выполнен, шагов: %1</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>Нет текста для обработки</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (строка %1, столбец %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Статистика исходного текста</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Строк: %1 | Слов: %2 | Символов: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Формат файла: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Скрыть сообщение</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Сообщений пока нет</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Предупреждение: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab — выйти из поля; Ctrl+Tab — ввести табуляцию.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab — дальше; Ctrl+Tab — символ табуляции.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>Дальше изменений нет</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>Раньше изменений нет</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>Нечего копировать</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Результат скопирован в буфер обмена</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить в&amp;сё</translation>
    </message>
</context>
</TS>
