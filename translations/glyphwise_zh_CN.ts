<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>基础文本</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>基础文本处理</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>文本统计与分析</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>文本清理工具</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>编码与转换工具</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>行工具</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>行号与行编辑</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>排序与筛选</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>大小写与格式</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>大小写转换与格式化</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>生成器</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>文本生成器</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>特殊工具</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>在每一行的前后添加文本。</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>删除空行和只含空白的行。</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>按原顺序保留每组重复行中的第一行。</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>按字母或自然顺序（2 在 10 之前）升序或降序排列各行。</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>将各行打乱为随机顺序。</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>将各行倒序排列，最后一行排在最前。</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>去掉非空行两端空白后，用空格合并为一行。</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>按分隔符拆分文本，每段去掉两端空白后占一行。</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>替换文本或正则表达式的所有匹配。</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>删除包含某文本或匹配某模式的行。</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>将每行一项的列表用分隔符合并为一行。</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>统计行数。</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>统计单词数。</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>统计字符数（含空格与不含空格）。</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>报告计数、平均值以及最常见的字母和单词。</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>将每个换行符替换为空格，合为一行。</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>将连续空白压缩为一个空格，并去掉两端空白。</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>去掉每行两端、开头或结尾的空白。</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>删除标点符号。</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>删除所有非 ASCII 字符。</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>删除数字。</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>删除 HTML 标签，保留其中的文本。</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>将文本的 UTF-8 字节编码为 Base64。</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>将 Base64 解码为文本。</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>对文本进行 URL 百分号编码。</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>解码百分号编码的文本。</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>将拉丁字母移位 13 位；执行两次即还原。</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>用二进制写出每个字符的编码。</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>将二进制数字组还原为字符。</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>将每行一个的整数从十进制转换为十六进制。</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>将每行一个的十六进制数转换为十进制。</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>将每行一个的整数从十进制转换为八进制。</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>将每行一个的八进制数转换为十进制。</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>用十进制写出每个字符的编码。</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>将 0 到 127 的十进制字符编码还原为文本。</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>将每个字符写为码位（U+0041）。</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>将码位（U+0041）还原为字符。</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>从起始编号开始为各行编号。</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>删除每行开头的编号和句点。</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>每 N 行保留一行。</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>删除从某行号到另一行号之间的行。</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>按数值大小排列各行。</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>按字符数或单词数的长度排列各行。</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>保留或删除包含某文本、以其开头或结尾的行。</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>保留或删除包含某文本的行。</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>将字母转换为大写。</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>将字母转换为小写。</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>将每个单词的首字母大写。</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>将每句首字母大写，其余小写。</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>以四个空格缩进格式化 JSON。</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>将 JSON 写成一行，不含空格。</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>将 &amp; &lt; &gt; &quot; &apos; 写为 HTML 字符引用。</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>解码 HTML 字符引用（&amp;amp;、&amp;#233; 等）。</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>报告出现不止一次的行。</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>将带表头行的 CSV 转换为 JSON 对象数组。</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>将 JSON 对象数组转换为带表头行的 CSV。</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>列出指定表头的 CSV 列中的值。</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>生成占位段落。</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>用所选字符类型生成随机字符串。</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>列出列表中二到四项的组合，每行一个。</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>列出列表各项的所有排列，每行一个。</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>按步长生成从起始到结束的数字。</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>为文本推荐正则表达式。</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>去掉字母上的重音等附加符号（é 变为 e）。</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>检查每个括号是否按正确顺序闭合。</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>比较以 &apos;--- SEPARATOR ---&apos; 行分隔的两段文本。</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>保留正读反读都相同的行。</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>添加前缀/后缀</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>删除空行</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>删除重复行</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>行排序</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>随机打乱行</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>行倒序</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>合并行</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>拆分文本</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>删除包含指定文本的行</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>单词列表转短语</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>单词数</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>字符数</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>完整分析</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>删除换行</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>删除多余空格</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>修剪行</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>删除标点</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>删除非 ASCII 字符</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>删除数字</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>去除 HTML 标签</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>规范化空白</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 编码</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 解码</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL 编码</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL 解码</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>ROT13 加密</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>文本转二进制</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>二进制转文本</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>十进制转十六进制</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>十六进制转十进制</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>十进制转八进制</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>八进制转十进制</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>文本转 ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII 转文本</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>文本转 Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode 转文本</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>添加行号</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>删除行号</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>每 N 行提取一行</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>删除行范围</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>数字排序</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>按长度排序</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>筛选行（模式）</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>保留/删除匹配行</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>单词首字母大写</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>句首字母大写</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON 格式化</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON 压缩</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML 转义</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML 反转义</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>重复行检测</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV 转 JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON 转 CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>提取 CSV 列</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem Ipsum 占位文本</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>随机字符串</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>单词组合</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>全排列</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>数字序列</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>正则表达式模式</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>删除变音符号</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>检查括号配对</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>文本差异比较</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>筛选回文</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>前缀：</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>添加在每行前的文本</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>后缀：</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>添加在每行后的文本</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>逆序</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>自然排序</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>要查找的文本</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>替换文本</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>使用正则表达式</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>删除包含以下内容的行：</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>要匹配的文本</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>分隔符：</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>修剪两端</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>仅修剪左侧</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>仅修剪右侧</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>起始编号：</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>每隔几行提取：</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>起始行：</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>结束行：</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>逆序（降序）</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>按单词数排序（而非字符数）</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>搜索模式</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>开头是</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>结尾是</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>保留匹配行（取消勾选则删除）</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>保留匹配行</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>列名：</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>段落数：</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>每段单词数：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>大写字母</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>小写字母</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>最大组合数：</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>最大排列数：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>起始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步长：</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>将第二段文本粘贴到输入区，用 &apos;--- SEPARATOR ---&apos; 分隔</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>格式：文本1
--- SEPARATOR ---
文本2</translation>
    </message>
</context>
<context>
    <name>gw::app::About</name>
    <message>
        <source>Glyphwise Tools %1

%2.

The same operations run as a Unix filter: glyphwise-cli --help.</source>
        <translation>Glyphwise Tools %1

%2。

同样的操作也可作为 Unix 过滤器运行：glyphwise-cli --help</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>专业的文本编辑与处理工具</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>查找操作或命令：排序、去重、保存…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>查找操作</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>输入以筛选；方向键移动，Enter 选择，Esc 关闭</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>找到的操作</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
处理(&amp;P)</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>对输入执行所选操作</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>处理选中部分</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>仅对选中的文本执行所选操作；输入的其余部分保持不变</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>更多处理方式</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>仅处理选中部分，或运行配方</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
取消</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>停止正在进行的工作</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>输入时输出随之更新</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>将文本文件打开到输入框</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>打开最近的文件</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 查找</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>查找操作</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>按功能查找操作</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ 转到输入</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>输出转到输入</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>将输出移到输入框，以便再执行其他操作</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>将输出保存到当前文件</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>将输出保存到新文件</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ 清空(&amp;L)</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>清空两个文本框并忘记当前文件</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 复制输出(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>将输出复制到剪贴板</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>显示类别</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>按侧栏顺序显示类别</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>转到操作菜单</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>输入文本(&amp;I)</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>要转换的文本</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>输出文本(&amp;U)</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>上一次操作的结果</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 配方</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>显示或隐藏配方：依次执行的步骤</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>此列表</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>关闭窗口（有未保存的更改时会询问）</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>添加步骤</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>添加当前显示的操作及其选项</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>用当前显示的操作及其选项替换所选步骤</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>删除所选步骤</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>将所选步骤上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>将所选步骤下移</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>运行配方</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>对输入框执行勾选的步骤；结果放入输出框</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>对选中部分运行配方</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>仅对选中的文本执行勾选的步骤；输入的其余部分保持不变</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>运行到此处</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>执行勾选的步骤直到所选步骤，查看中间结果</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>打开配方文件</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>将配方保存到文件</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation>（旁边的箭头列出最近的文件）</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>转到输入框 / 输出框</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>下一个 / 上一个控件，在文本框中同样适用</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>在文本框中输入制表符</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>在文本框中撤销 / 重做，处理、打开和清空之后同样适用</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + 带下划线的字母</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>带该字母的按钮、文本框或选项</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ 差异(&amp;D)</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>在输出的位置显示从输入到输出的更改，或重新显示输出</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>下一处更改</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>转到差异中的下一处更改</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>上一处更改</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>转到差异中的上一处更改</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>最近的消息</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>列出最近的状态消息以便再次阅读（也可单击状态栏）</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>以指定编码重新打开</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>以所选编码重新读取当前文件，替换输入内容</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>以指定编码保存</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>选择“保存”写入当前文件时使用的编码</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>换行符</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>选择“保存”写入的换行符：LF、CR LF 或 CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>比较对象(&amp;W)…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>选择差异视图将输入与什么比较：输出、粘贴的文本或文件</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>与输出比较</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>显示从输入到输出的更改</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>与粘贴的文本比较</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>显示用于第二段文本的文本框，以及从输入到它的更改</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>与文件比较…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>显示从输入到文本文件的更改</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>在文本中查找</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>在刚才所在的文本框中查找文本或模式</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>转到下一个匹配项</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>转到上一个匹配项</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>在文本中替换</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>在刚才所在的文本框中逐个或一次性替换匹配项</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>转到行</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>转到刚才所在文本框的某一行，或 行:列</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>转到错误</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>将光标放到上一个错误所指的位置（输入中或选项中）</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>要比较的文本</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>在此粘贴或输入第二段文本；从输入到它的更改显示在下方。</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>第二段文本：在此粘贴或输入。从输入到它的更改显示在下方。</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>与文件比较</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>输入 ⇄ 粘贴的文本</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>输入 ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>输入 ⇄ 输出</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>在上方粘贴或输入第二段文本；从输入到它的更改显示在这里。</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>正在比较输入与粘贴的文本…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>正在比较输入与 %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>正在比较输入与输出…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>从输入到输出的更改</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>从输入到粘贴的文本的更改</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>从输入到 %1 的更改</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1。F8 和 Shift+F8 在更改之间跳转；%2 重新显示输出。</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>未更改的第 %1 行：%2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>删除的输入第 %1 行：%2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>新增的输出第 %1 行：%2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>更改的输入第 %1 行，更改前：%2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>更改的输出第 %1 行，更改后：%2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>另外 %n 处</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1（删去：%2）</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1（加入：%2）</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>没有更改</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>更改 1 行</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>更改 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>lines changed, added, removed</comment>
        <translation>%1，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>lines</comment>
        <translation>
            <numerusform>新增 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>删除 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1。为按时完成，比较已提前结束：显示的更改可能比实际更大</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>新增的第二段文本第 %1 行：%2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>更改的第二段文本第 %1 行，更改后：%2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>没有可转到的错误：上次运行没有指出错误位置</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>出错后输入已更改：请重新处理以找到错误</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>出错后选项已更改：请重新处理以找到错误</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>所有文本文件</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>打开文本文件</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>正在打开 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>已打开：</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>保存文本文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 以 %2 打开。将 %3 保存为 %4，还是保留 %2？</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>保存为 %1(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>保留 %1(&amp;K)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>仍然写入(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>输出框中是失败操作的消息。要写入 %1 吗？</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>输出框为空。要用它替换 %1 的内容吗？</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>该输出来自打开 %1 之前输入框中的文本。仍要写入 %1 吗？</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>正在保存 %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation>，格式为 %1；打开时为 %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>已保存：</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>清空文本</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>清空 %1 MB 文本？这么大的文本无法通过撤销恢复。</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清空(&amp;L)</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>文本已清空</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 以 %2 存储，保存时保持不变。</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 以 %2 打开；保存将写为 %3。另存为可保留文件原有格式。</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1（已丢失：从列表中移除）</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>已从最近的文件中移除：</translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>保存输入(&amp;I)…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>保存输入文本</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>保存输出(&amp;O)…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>保存输出文本</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>发生错误：%1

Glyphwise Tools 必须关闭。要先保存文本吗？</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 是只读的。仍要替换其内容吗？文件仍保持只读。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 是命名管道（FIFO），不是文件：读取它可能会无限等待。</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 是设备，不是文件。</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 是套接字，不是文件。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>；无效字节显示为 U+FFFD：%1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>已重新打开：</translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>读取 %1 时有 %2 个无效字节序列显示为 U+FFFD。保存会在其位置写入 U+FFFD：原始字节将丢失。仍要写入 %1 吗？</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 个无效字节序列被读作 U+FFFD：保存无法还原它们。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>撤销 (Ctrl+Z) 可以恢复它们。</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>%1 MB 的文本太大，无法通过撤销恢复。</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>输入框中有未保存的编辑。用 %1 替换它们吗？%2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1。保存时将按当前显示写入。仍以 UTF-8 写入 %2 吗？（另存为可保留文件原有格式。）</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>输入已保存：</translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>“保存输出”将输出框写入 %1；输入的编辑不会保留。</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>“保存输出…”将输出框写入您选择的文件；输入的编辑不会保留。</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>输入框中有未保存的编辑。</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>“保存输入…”将输入写入单独的文件。</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>“放弃”关闭窗口，编辑将丢失。</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>保存输出(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>未关闭：更改尚未保存</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation>（另拖入 %1 个；只打开第一个）</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8，无效字节显示为 U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>在文本框中查找（Enter：下一个，Shift+Enter：上一个）</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>将文本视为模式，语法与各操作相同</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>停止查找</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>关闭此栏 (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>替换为（使用模式时，\1、\g&lt;name&gt; 表示其分组）</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>替换：</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>替换所选匹配项并转到下一个</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>替换所有匹配项；一次撤销即可全部恢复</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>转到行</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>转到行：</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>1 到 %1 之间的行，或 行:列</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>无效的模式：%1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>内存不足，无法查找此文本</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>已取消全部替换：没有替换任何内容</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>已到末尾：从开头继续</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>已到开头：从末尾继续</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>正在替换… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>正在替换…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 个或更多</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>已取消查找：找到 %1 个</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>正在查找… %1%（已找到 %2 个）</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>正在查找…（已找到 %1 个）</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>匹配项：%1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>未替换任何内容：有工作在进行时，文本框不接受编辑</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>仍在查找：请在查找结束后再替换</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>无效的替换：%1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>内存不足，无法在此文本中替换</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>没有可替换的内容</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>未替换任何内容：文本在此期间已更改</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>已替换：%1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>请输入行号，或 行:列</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>没有第 %1 行：行号范围为 1 到 %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>第 %1 行的列号范围为 1 到 %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>文本、操作和配方将在下次启动时恢复</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>关闭时不保留文本</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 属于其他用户。</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>未恢复文本：%1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>实时已暂停：%1 — 请按“处理”</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>实时已暂停：上次运行超过一秒 — 请按“处理”</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>实时已恢复</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>实时预览不运行“%1”：请按“处理”来运行</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>未打开 %1：另有工作正在进行</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>正在粘贴</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>未关闭：更改尚未保存</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>错误：内存不足，无法显示结果</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>设置未保存：</translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>实时预览已开启：输出随输入更新</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>实时预览已关闭</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - 专业文本处理</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>已切换到浅色模式</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>已切换到深色模式</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>输出已移到输入</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>保存完成后关闭</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>未打开 %1：有对话框处于打开状态</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 属于其他用户。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 不包含 Glyphwise Tools 的设置。</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 该文件未被改动；设置保存在 %2 中。</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>整数；留空则为 %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>不是整数：改用 %1</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>正在运行“%1”</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>配方中没有勾选的步骤可运行：请添加一个步骤，或勾选一个</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>正在运行配方</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 仍在运行：按“取消”或 Esc 停止</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>输入中未选中任何内容：请先选中要处理的文本</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation>，作用于选中部分（%1 个字符）；输入的其余部分未变</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1：“%2”</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>配方</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>还没有步骤。选择操作及其选项，然后按“添加步骤”；步骤将依次执行。</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>配方步骤</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>步骤依次执行；勾选的步骤会执行，选中步骤显示其选项，Alt+上 和 Alt+下 移动步骤</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>勾选或取消勾选步骤以执行或跳过；选中以查看其选项；拖动或按 Alt+上 和 Alt+下 移动</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>已添加步骤 %1：%2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>打开配方</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>无法使用此配方：%1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>已打开配方：%1 个步骤</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>保存配方</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>配方已保存：</translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>未加入配方：</translation>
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
        <translation>显示“%1”工具</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>在深色和浅色外观之间切换</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>恢复文本</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>启动时恢复文本</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>关闭时将文本、操作和配方保存在只有你能读取的文件中，并在下次启动时恢复</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>启动时恢复文本：重启后恢复输入、输出、操作和配方（保存在只有你能读取的文件中）</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>启动时：</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>操作“%1”已成功完成</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>操作“%1”失败：%2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>处理文本时出错：%1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>配方已完成：1 个步骤</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>配方已完成：%1 个步骤</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>没有要处理的输入文本</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation>（第 %1 行，第 %2 列）</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>输入的统计信息</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>行：%1 | 单词：%2 | 字符：%3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>文件格式：</translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>关闭此消息</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>尚无消息</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>。Tab 离开文本框；Ctrl+Tab 输入制表符。</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1（Alt+%2）。Tab 移到下一项；Ctrl+Tab 输入制表符。</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>输出文本</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>此后没有更改</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>此前没有更改</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>正在比较</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>没有可复制的输出</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>输出已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
</TS>
