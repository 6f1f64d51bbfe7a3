<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>نص أساسي</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>معالجة النص الأساسية</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>إحصاءات</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>إحصاءات النص وتحليله</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>أدوات تنظيف النص</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>ترميز</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>أدوات الترميز والتحويل</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>أدوات الأسطر</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>ترقيم الأسطر وتحريرها</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>الفرز والتصفية</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>حالة الأحرف والتنسيق</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>تحويل حالة الأحرف والتنسيق</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>مولّدات</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>مولّدات النصوص</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>أدوات خاصة</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>يضيف نصًا قبل كل سطر وبعده.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>يحذف الأسطر الفارغة أو التي تحوي مسافات فقط.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>يُبقي أول نسخة من كل سطر مكرر، بالترتيب.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>يفرز الأسطر أبجديًا أو طبيعيًا (2 قبل 10)، تصاعديًا أو تنازليًا.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>يخلط الأسطر بترتيب عشوائي.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>يعكس ترتيب الأسطر، فيصبح الأخير أولًا.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>يدمج الأسطر غير الفارغة، بعد تشذيبها، في سطر واحد تفصل بينها مسافات.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>يقسم النص عند فاصل، كل جزء مشذّب في سطر.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>يستبدل كل ظهور لنص أو لتعبير نمطي.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>يحذف الأسطر التي تحوي نصًا أو تطابق نمطًا.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>يدمج قائمة، عنصر في كل سطر، في سطر واحد بفاصل.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>يعدّ الأسطر.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>يعدّ الكلمات.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>يعدّ المحارف، مع المسافات وبدونها.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>يعرض الأعداد والمتوسطات والأحرف والكلمات الأكثر تكرارًا.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>يحوّل كل فاصل أسطر إلى مسافة: سطر واحد.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>يختصر كل تتابع من المسافات إلى مسافة واحدة ويشذّب الطرفين.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>يزيل المسافات من طرفي كل سطر أو من بدايته أو من نهايته.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>يزيل علامات الترقيم.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>يزيل كل محرف خارج ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>يزيل الأرقام.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>يزيل وسوم HTML ويُبقي النص الذي بينها.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>يرمّز بايتات UTF-8 للنص بصيغة Base64.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>يفك ترميز Base64 إلى نص.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>يرمّز النص بالنسبة المئوية لاستخدامه في عنوان URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>يفك ترميز النص المرمّز بالنسبة المئوية.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>يزيح الأحرف اللاتينية 13 موضعًا؛ وتطبيقه مرتين يعيد النص.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>يكتب رمز كل محرف بأرقام ثنائية.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>يحوّل مجموعات الأرقام الثنائية إلى محارف.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>يحوّل الأعداد الصحيحة، عدد في كل سطر، من العشري إلى الست عشري.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>يحوّل الأعداد الست عشرية، عدد في كل سطر، إلى العشري.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>يحوّل الأعداد الصحيحة، عدد في كل سطر، من العشري إلى الثماني.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>يحوّل الأعداد الثمانية، عدد في كل سطر، إلى العشري.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>يكتب رمز كل محرف بالنظام العشري.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>يحوّل رموز المحارف العشرية من 0 إلى 127 إلى نص.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>يكتب كل محرف بنقطة الترميز الخاصة به (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>يحوّل نقاط الترميز (U+0041) إلى محارف.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>يرقّم الأسطر بدءًا من رقم بداية.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>يزيل الرقم والنقطة من بداية كل سطر.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>يُبقي سطرًا واحدًا من كل N أسطر.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>يحذف الأسطر من رقم سطر إلى آخر.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>يفرز الأسطر حسب قيمتها العددية.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>يفرز الأسطر حسب طولها بالمحارف أو بالكلمات.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>يُبقي أو يحذف الأسطر التي تحوي نصًا أو تبدأ به أو تنتهي به.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>يُبقي أو يحذف الأسطر التي تحوي نصًا.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>يحوّل الأحرف إلى أحرف كبيرة.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>يحوّل الأحرف إلى أحرف صغيرة.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>يكتب الحرف الأول من كل كلمة كبيرًا.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>يكتب الحرف الأول من كل جملة كبيرًا والباقي صغيرًا.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>ينسّق JSON بإزاحة أربع مسافات.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>يكتب JSON في سطر واحد بلا مسافات.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>يكتب &amp; &lt; &gt; &quot; &apos; كمراجع محارف HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>يفك مراجع محارف HTML (&amp;amp;، &amp;#233;، ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>يعرض الأسطر التي تتكرر أكثر من مرة.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>يحوّل CSV ذا صف عناوين إلى مصفوفة JSON من الكائنات.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>يحوّل مصفوفة JSON من الكائنات إلى CSV بصف عناوين.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>يسرد قيم عمود CSV ذي العنوان المحدد.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>يولّد فقرات نص بديل.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>يولّد سلسلة عشوائية من أنواع المحارف المختارة.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>يسرد توافيق من عنصرين إلى أربعة من قائمة، واحدة في كل سطر.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>يسرد كل ترتيب لعناصر قائمة، واحدًا في كل سطر.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>يولّد الأعداد من بداية إلى نهاية بخطوة محددة.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>يقترح تعابير نمطية للنص.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>يزيل علامات التشكيل واللكنات من الأحرف (é تصبح e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>يتحقق من إغلاق كل قوس بالترتيب الصحيح.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>يقارن نصين يفصل بينهما سطر &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>يُبقي الأسطر التي تُقرأ بالعكس كما تُقرأ طردًا.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>إضافة بادئة/لاحقة</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>حذف الأسطر الفارغة</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>حذف الأسطر المكررة</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>فرز الأسطر</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>خلط الأسطر</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>عكس الأسطر</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>دمج الأسطر</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>تقسيم النص</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>بحث واستبدال</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>حذف الأسطر التي تحوي</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>قائمة كلمات إلى عبارة</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>عدد الأسطر</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>عدد الكلمات</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>عدد المحارف</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>تحليل كامل</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>حذف فواصل الأسطر</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>حذف المسافات الزائدة</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>تشذيب الأسطر</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>حذف علامات الترقيم</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>حذف غير ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>حذف الأرقام</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>إزالة وسوم HTML</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>توحيد المسافات</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>ترميز Base64</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>فك ترميز Base64</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>ترميز URL</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>فك ترميز URL</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>تشفير ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>نص إلى ثنائي</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>ثنائي إلى نص</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>عشري إلى ست عشري</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>ست عشري إلى عشري</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>عشري إلى ثماني</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>ثماني إلى عشري</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>نص إلى ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII إلى نص</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>نص إلى يونيكود</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>يونيكود إلى نص</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>إضافة أرقام الأسطر</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>حذف أرقام الأسطر</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>استخراج كل سطر رقم N</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>حذف نطاقات الأسطر</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>فرز الأعداد</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>فرز حسب الطول</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>تصفية الأسطر (نمط)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>إبقاء/حذف الأسطر المطابقة</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>أحرف أولى كبيرة</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>حالة الجملة</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>تنسيق JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>ضغط JSON</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>تهريب HTML</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>إلغاء تهريب HTML</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>كاشف الأسطر المكررة</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV إلى JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON إلى CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>استخراج عمود CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>نص لوريم إيبسوم</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>سلسلة عشوائية</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>توافيق الكلمات</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>كل التباديل</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>متتالية أعداد</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>أنماط التعابير النمطية</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>حذف علامات التشكيل</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>التحقق من توازن الأقواس</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>مقارنة النصوص</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>تصفية المتناظرات</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>البادئة:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>نص يضاف قبل كل سطر</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>اللاحقة:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>نص يضاف بعد كل سطر</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>ترتيب معكوس</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>فرز طبيعي</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>الفاصل:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>البحث عن:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>النص المطلوب</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>الاستبدال بـ:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>النص البديل</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>استخدام التعابير النمطية</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>حذف الأسطر التي تحوي:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>نص للمطابقة</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>الفاصل:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>تشذيب الطرفين</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>تشذيب اليسار فقط</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>تشذيب اليمين فقط</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>رقم البداية:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>استخراج كل:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>سطر البداية:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>سطر النهاية:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>ترتيب معكوس (تنازلي)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>الفرز حسب عدد الكلمات (لا المحارف)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>نمط البحث</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>يحتوي</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>يبدأ بـ</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>ينتهي بـ</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>إبقاء الأسطر المطابقة (ألغِ التحديد للحذف)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>إبقاء الأسطر المطابقة</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>اسم العمود:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>اسم_العمود</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>الفقرات:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>كلمات في كل فقرة:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>الطول:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>أرقام</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>رموز</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>أقصى عدد للتوافيق:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>أقصى عدد للتباديل:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البداية:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>النهاية:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>الخطوة:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>الصق النص الثاني في منطقة الإدخال مفصولًا بـ &apos;--- SEPARATOR ---&apos;</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>الصيغة: النص1
--- SEPARATOR ---
النص2</translation>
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

تعمل العمليات نفسها كمرشّح Unix: glyphwise-cli --help</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>أدوات احترافية لتحرير النصوص ومعالجتها</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>ابحث عن عملية أو أمر: فرز، مكرر، حفظ…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>البحث عن عملية</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>اكتب للتصفية؛ الأسهم للتنقل، Enter للاختيار، Esc للإغلاق</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>العمليات التي وُجدت</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
معالجة(&amp;P)</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>تطبيق العملية المختارة على المدخلات</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>معالجة التحديد</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>تطبيق العملية المختارة على النص المحدد فقط؛ ويبقى باقي المدخلات كما هو</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>طرق معالجة أخرى</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>معالجة التحديد فقط، أو تشغيل الوصفة</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
إلغاء</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>إيقاف العمل الجاري</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>معاينة مباشرة</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>جعل المخرجات تتبع المدخلات أثناء الكتابة</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 فتح ملف(&amp;O)</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>فتح ملف نصي في مربع الإدخال</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>فتح ملف حديث</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 بحث</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>البحث عن عملية</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>البحث عن عملية بحسب وظيفتها</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ إلى الإدخال</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>المخرجات إلى الإدخال</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>نقل المخرجات إلى مربع الإدخال لتطبيق عملية أخرى عليها</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 حفظ(&amp;S)</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>حفظ المخرجات في الملف الحالي</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 حفظ باسم(&amp;A)</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>حفظ المخرجات في ملف جديد</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ مسح(&amp;L)</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>تفريغ المربعين ونسيان الملف الحالي</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 نسخ المخرجات(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>نسخ المخرجات إلى الحافظة</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>عرض فئة</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>عرض فئة، بترتيب الشريط الجانبي</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>الانتقال إلى قائمة العمليات</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>نص الإدخال(&amp;I)</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>النص المراد تحويله</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>نص المخرجات(&amp;U)</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>نتيجة العملية الأخيرة</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 وصفة</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>الوصفة</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>إظهار الوصفة أو إخفاؤها: خطوات تُنفَّذ واحدة تلو الأخرى</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>هذه القائمة</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>إغلاق النافذة</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>إغلاق النافذة (مع السؤال عن التغييرات غير المحفوظة)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>إضافة خطوة</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>إضافة العملية المعروضة مع خياراتها</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>وضع العملية المعروضة مع خياراتها مكان الخطوة المحددة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>حذف الخطوة المحددة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>نقل الخطوة المحددة لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>نقل الخطوة المحددة لأسفل</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>تشغيل الوصفة</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>تنفيذ الخطوات المؤشَّرة على مربع الإدخال؛ وتذهب النتيجة إلى مربع المخرجات</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>تشغيل الوصفة على التحديد</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>تنفيذ الخطوات المؤشَّرة على النص المحدد فقط؛ ويبقى باقي المدخلات كما هو</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>التشغيل حتى هنا</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>تنفيذ الخطوات المؤشَّرة حتى الخطوة المحددة لرؤية نتيجتها</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>فتح ملف وصفة</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>حفظ الوصفة في ملف</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (السهم بجانبه يعرض الملفات الأخيرة)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>الانتقال إلى مربع الإدخال / مربع المخرجات</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>العنصر التالي / السابق، حتى من داخل مربع نص</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>كتابة محرف جدولة في مربع نص</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>تراجع / إعادة في مربع نص، حتى بعد المعالجة والفتح والمسح</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + الحرف المسطّر</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>الزر أو المربع أو الخيار الذي يحمل ذلك الحرف</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ الفروق(&amp;D)</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>الفروق</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>عرض التغييرات من الإدخال إلى المخرجات مكان المخرجات، أو عرض المخرجات من جديد</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>التغيير التالي</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>الانتقال إلى التغيير التالي في الفروق</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>التغيير السابق</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>الانتقال إلى التغيير السابق في الفروق</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>الرسائل الأخيرة</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>عرض رسائل الحالة الأخيرة لقراءتها مرة أخرى (أو بالنقر على شريط الحالة)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>إعادة الفتح بترميز</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>قراءة الملف الحالي من جديد بالترميز الذي تختاره، بدلًا من المدخلات</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>الحفظ بترميز</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>اختيار الترميز الذي يكتب به الحفظ الملف الحالي</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>نهايات الأسطر</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>اختيار نهايات الأسطر التي يكتبها الحفظ: LF أو CR LF أو CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>مقارنة مع…(&amp;W)</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>اختيار ما تُقارَن به الإدخال في الفروق: المخرجات أو نص ملصق أو ملف</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>مقارنة مع المخرجات</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>عرض التغييرات من الإدخال إلى المخرجات</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>مقارنة مع نص ملصق</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>عرض مربع لنص ثانٍ، والتغييرات من الإدخال إليه</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>مقارنة مع ملف…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>عرض التغييرات من الإدخال إلى ملف نصي</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>البحث في النص</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>البحث عن نص أو نمط في المربع الذي كنت فيه</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>البحث عن التالي</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>الانتقال إلى التطابق التالي</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>البحث عن السابق</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>الانتقال إلى التطابق السابق</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>الاستبدال في النص</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>استبدال التطابقات في المربع الذي كنت فيه، واحدًا تلو الآخر أو كلها مرة واحدة</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>الانتقال إلى سطر</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>الانتقال إلى سطر، أو سطر:عمود، في المربع الذي كنت فيه</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>الانتقال إلى الخطأ</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>وضع المؤشر في الموضع الذي يشير إليه آخر خطأ، في الإدخال أو في أحد الخيارات</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>النص المراد المقارنة معه</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>الصق النص الثاني هنا أو اكتبه؛ تظهر التغييرات من الإدخال إليه في الأسفل.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>النص الثاني: الصقه هنا أو اكتبه. تظهر التغييرات من الإدخال إليه في الأسفل.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>مقارنة مع ملف</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>الإدخال ⇄ النص الملصق</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>الإدخال ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>الإدخال ⇄ المخرجات</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>الصق النص الثاني في الأعلى أو اكتبه؛ تظهر التغييرات من الإدخال إليه هنا.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>جارٍ مقارنة الإدخال بالنص الملصق…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>جارٍ مقارنة الإدخال بـ %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>جارٍ مقارنة الإدخال بالمخرجات…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>التغييرات من الإدخال إلى المخرجات</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>التغييرات من الإدخال إلى النص الملصق</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>التغييرات من الإدخال إلى %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. ينتقل F8 وShift+F8 من تغيير إلى آخر؛ ويعيد %2 عرض المخرجات.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>السطر %1 دون تغيير: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>سطر الإدخال %1 محذوف: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>سطر المخرجات %1 مضاف: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>سطر الإدخال %1 متغير، قبل: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>سطر المخرجات %1 متغير، بعد: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (أُزيل: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (أُضيف: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>لا تغييرات</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>سطر متغير: 1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>أسطر متغيرة: %n</numerusform>
            <numerusform>سطر متغير: %n</numerusform>
            <numerusform>سطران متغيران: %n</numerusform>
            <numerusform>أسطر متغيرة: %n</numerusform>
            <numerusform>أسطر متغيرة: %n</numerusform>
            <numerusform>أسطر متغيرة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>lines changed, added, removed</comment>
        <translation>%1، %2، %3</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>lines</comment>
        <translation>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
            <numerusform>مضافة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>محذوفة: %n</numerusform>
            <numerusform>محذوفة: %n</numerusform>
            <numerusform>محذوفة: %n</numerusform>
            <numerusform>محذوفة: %n</numerusform>
            <numerusform>محذوفة: %n</numerusform>
            <numerusform>محذوفة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. اختُصرت المقارنة لتنتهي في الوقت المحدد: قد تبدو التغييرات المعروضة أكبر مما هي عليه</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>سطر النص الثاني %1 مضاف: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>سطر النص الثاني %1 متغير، بعد: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>لا يوجد خطأ للانتقال إليه: لم يُشر آخر تشغيل إلى أي خطأ</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>تغيّر الإدخال منذ الخطأ: عالجه مرة أخرى للعثور على الخطأ</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>تغيّر الخيار منذ الخطأ: عالج مرة أخرى للعثور على الخطأ</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>ملفات نصية</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>كل الملفات النصية</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>فتح ملف نصي</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>استبدال(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>إبقاؤه(&amp;K)</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>جارٍ فتح %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>فُتح: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>حفظ ملف نصي</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>فُتح %1 بصيغة %2. هل تريد حفظ %3 بصيغة %4 أم إبقاء %2؟</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>حفظ بصيغة &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>إبقاء %1(&amp;K)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>الكتابة على أي حال(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>يحوي مربع المخرجات رسالة عملية فشلت. هل تريد كتابتها في %1؟</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>مربع المخرجات فارغ. هل تريد استبدال محتوى %1 به؟</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>نتجت المخرجات من النص الذي كان في مربع الإدخال قبل فتح %1. هل تريد كتابتها في %1 على أي حال؟</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>جارٍ حفظ %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> بصيغة %1؛ فُتح بصيغة %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>حُفظ: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>مسح النص</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>هل تريد مسح %1 ميغابايت من النص؟ لا يمكن استعادة نص بهذا الحجم بالتراجع.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>مسح(&amp;L)</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>مُسح النص</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 مخزّن بصيغة %2، والحفظ يُبقيه كذلك.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>فُتح %1 بصيغة %2؛ والحفظ يكتب %3. يمكن لـ«حفظ باسم» الإبقاء على صيغة الملف الأصلية.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>لا توجد ملفات حديثة</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (مفقود: إزالة من القائمة)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>أُزيل من الملفات الأخيرة: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>حفظ الإدخال(&amp;I)…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>حفظ نص الإدخال</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>حفظ المخرجات(&amp;O)…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>حفظ نص المخرجات</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق(&amp;C)</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>حدث خطأ: %1

يجب إغلاق Glyphwise Tools. هل تريد حفظ نصوصك أولًا؟</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 للقراءة فقط. هل تريد استبدال محتواه على أي حال؟ سيبقى للقراءة فقط.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 أنبوب مُسمّى (FIFO) وليس ملفًا: قد تنتظر قراءته إلى ما لا نهاية.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 جهاز وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 مقبس وليس ملفًا.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>؛ البايتات غير الصالحة معروضة كـ U+FFFD: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>أُعيد فتحه: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>قُرئ %1 مع %2 من تسلسلات البايتات غير الصالحة معروضة كـ U+FFFD. يكتب الحفظ U+FFFD مكانها: تضيع البايتات الأصلية. هل تكتب %1 على أي حال؟</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>قُرئت %1 من تسلسلات البايتات غير الصالحة كـ U+FFFD: لا يستطيع الحفظ إعادتها.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>التراجع (Ctrl+Z) يعيدها.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>نص بحجم %1 ميغابايت أكبر من أن يُستعاد بالتراجع.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>في مربع الإدخال تعديلات غير محفوظة. هل تريد استبدالها بـ %1؟ %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. الحفظ يكتبها كما تظهر الآن. هل تريد كتابة %2 بترميز UTF-8 على أي حال؟ (يمكن لـ«حفظ باسم» الإبقاء على صيغة الملف الأصلية.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>حُفظ الإدخال: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>«حفظ المخرجات» يكتب مربع المخرجات في %1؛ ولا تُحفظ تعديلات الإدخال.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>«حفظ المخرجات…» يكتب مربع المخرجات في ملف تختاره؛ ولا تُحفظ تعديلات الإدخال.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>في مربع الإدخال تعديلات غير محفوظة.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>«حفظ الإدخال…» يكتب الإدخال في ملف خاص به.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>«تجاهل» يغلق النافذة، وتضيع التعديلات.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>حفظ المخرجات(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>تجاهل(&amp;D)</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>لم تُغلق: التغييرات غير محفوظة</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (أُفلت %1 غيره؛ يُفتح الأول فقط)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8، البايتات غير الصالحة كـ U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>البحث في المربع (Enter: التالي، Shift+Enter: السابق)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>كلمة كاملة</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>نمط</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>قراءة النص كنمط، بنفس صيغة العمليات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>إيقاف البحث</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>إغلاق الشريط (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>إغلاق شريط البحث</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>استبدال بـ</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>استبدال بـ (مع نمط: \1 و\g&lt;name&gt; لمجموعاته)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>استبدال:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>استبدال التطابق المحدد والانتقال إلى التالي</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>استبدال كل التطابقات؛ تراجع واحد يعيد كل شيء</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>الانتقال إلى سطر</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>الانتقال إلى سطر:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>سطر من 1 إلى %1، أو سطر:عمود</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>نمط غير صالح: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>لا توجد ذاكرة كافية للبحث في هذا النص</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>أُلغي استبدال الكل: لم يُستبدل شيء</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>تم تجاوز النهاية: المتابعة من البداية</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>تم تجاوز البداية: المتابعة من النهاية</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>جارٍ الاستبدال… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>جارٍ الاستبدال…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 أو أكثر</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>أُلغي البحث: عُثر على %1</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>جارٍ البحث… %1% (عُثر على %2)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>جارٍ البحث… (عُثر على %1)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد تطابقات</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>التطابقات: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>لم يُستبدل شيء: لا يقبل المربع التعديل أثناء تنفيذ عمل</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>لا يزال البحث جاريًا: استبدل بعد انتهائه</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>استبدال غير صالح: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>لا توجد ذاكرة كافية للاستبدال في هذا النص</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>لا يوجد ما يُستبدل</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>لم يُستبدل شيء: تغيّر النص في أثناء ذلك</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>تم الاستبدال: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>اكتب رقم سطر، أو سطر:عمود</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>لا يوجد سطر %1: الأسطر من 1 إلى %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>السطر %1 أعمدته من 1 إلى %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>ستعود النصوص والعملية والوصفة عند التشغيل التالي</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>لن تُحفظ النصوص عند الإغلاق</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 يخص مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>لم تُستعد النصوص: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>المعاينة المباشرة متوقفة: %1 — اضغط «معالجة»</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>المعاينة المباشرة متوقفة: استغرق التشغيل الأخير أكثر من ثانية — اضغط «معالجة»</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>استؤنفت المعاينة المباشرة</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>المعاينة المباشرة لا تشغّل «%1»: اضغط «معالجة» لتشغيلها</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>لم يُفتح %1: هناك عمل آخر جارٍ</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>جارٍ اللصق</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>لم تُغلق: التغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>خطأ: لا تكفي الذاكرة لعرض النتيجة</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>لم تُحفظ الإعدادات: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>المعاينة المباشرة مفعّلة: المخرجات تتبع المدخلات</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>المعاينة المباشرة معطّلة</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - معالجة احترافية للنصوص</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>تغيّر المظهر إلى الوضع الفاتح</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>تغيّر المظهر إلى الوضع الداكن</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>نُقلت المخرجات إلى الإدخال</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>سيُغلق بعد انتهاء الحفظ</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>لم يُفتح %1: هناك مربع حوار مفتوح</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 يخص مستخدمًا آخر.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>تتعذر قراءة %1.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>لا يحتوي %1 على إعدادات Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 تُرك الملف دون تغيير؛ تُحفظ الإعدادات في %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>عدد صحيح؛ وإن تُرك فارغًا فهو %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>ليس عددًا صحيحًا: يُستخدم %1 بدلًا منه</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>جارٍ تنفيذ «%1»</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>لا توجد في الوصفة خطوة مؤشَّرة للتشغيل: أضف خطوة أو أشِّر على واحدة</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>جارٍ تشغيل الوصفة</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>لا يزال %1 جاريًا: اضغط «إلغاء» أو Esc لإيقافه</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>لا شيء محدد في الإدخال: حدِّد أولاً النص المراد معالجته</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> على التحديد (%1 محرفًا)؛ وباقي المدخلات لم يتغير</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>الوصفات</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>الوصفة</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>لا توجد خطوات بعد. اختر عملية وخياراتها ثم اضغط «إضافة خطوة»؛ تُنفَّذ الخطوات واحدة تلو الأخرى.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>خطوات الوصفة</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>تُنفَّذ الخطوات واحدة تلو الأخرى؛ تُنفَّذ الخطوة المؤشَّرة، وتحديدها يعرض خياراتها، وAlt+أعلى وAlt+أسفل ينقلانها</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>أشّر على خطوة أو ألغِ تأشيرها لتنفيذها أو تخطيها؛ حدّدها لرؤية خياراتها؛ اسحبها أو اضغط Alt+أعلى وAlt+أسفل لنقلها</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>أُضيفت الخطوة %1: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>فتح وصفة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>لا يمكن استخدام هذه الوصفة: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>فُتحت الوصفة: %1 خطوات</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>حفظ الوصفة</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>حُفظت الوصفة: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>لم يُضف إلى الوصفة: </translation>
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
        <translation>عرض أدوات %1</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>المظهر:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>يبدّل بين المظهر الداكن والفاتح</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>استعادة النصوص</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>استعادة النصوص عند التشغيل</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>يحفظ النصوص والعملية والوصفة عند الإغلاق في ملف لا يقرؤه سواك، ويعيدها عند التشغيل التالي</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>استعادة النصوص عند التشغيل: يعود الإدخال والمخرجات والعملية والوصفة بعد إعادة التشغيل (محفوظة في ملف لا يقرؤه سواك)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>عند البدء:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>اكتملت العملية «%1» بنجاح</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>فشلت العملية «%1»: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>خطأ في معالجة النص: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>اكتملت الوصفة: خطوة واحدة</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>اكتملت الوصفة: %1 خطوات</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>لا يوجد نص إدخال للمعالجة</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (السطر %1، العمود %2)</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>إحصاءات المدخلات</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>صيغة الملف</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>الأسطر: %1 | الكلمات: %2 | المحارف: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>صيغة الملف: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>إغلاق الرسالة</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>لا توجد رسائل بعد</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. مفتاح Tab يغادر المربع؛ وCtrl+Tab يكتب محرف جدولة.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). مفتاح Tab ينتقل للتالي؛ وCtrl+Tab يكتب محرف جدولة.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>نص الإدخال</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>نص المخرجات</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>لا تغيير بعد هذا</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>لا تغيير قبل هذا</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>جارٍ المقارنة</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>لا توجد مخرجات للنسخ</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>نُسخت المخرجات إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد الكل(&amp;A)</translation>
    </message>
</context>
</TS>
