<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>基本的なテキスト操作</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>テキストの統計と分析</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>テキストのクリーンアップ</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>エンコードと変換</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>行ツール</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>行番号と行の編集</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>並べ替えと絞り込み</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>大文字小文字と書式</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>大文字小文字の変換と書式</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>テキスト生成</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>特殊ツール</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>各行の前後にテキストを追加します。</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>空の行や空白だけの行を削除します。</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>重複する行の最初の 1 行だけを順に残します。</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>行をアルファベット順または自然順 (2 は 10 より前) に昇順・降順で並べ替えます。</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>行をランダムな順序に並べ替えます。</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>行の順序を逆にします (最後の行が先頭に)。</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>空でない行の前後の空白を除き、スペースで 1 行に結合します。</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>区切り文字でテキストを分割し、1 行に 1 つずつ並べます。</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>テキストまたは正規表現に一致する箇所をすべて置換します。</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>テキストを含む行またはパターンに一致する行を削除します。</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>1 行 1 項目のリストを区切り文字で 1 行に結合します。</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>行数を数えます。</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>単語数を数えます。</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>文字数を空白込みと空白なしで数えます。</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>件数、平均、最も多い文字と単語を表示します。</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>すべての改行をスペースに変えて 1 行にします。</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>連続する空白を 1 つのスペースにまとめ、両端を削ります。</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>各行の両端、先頭、または末尾の空白を削除します。</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>句読点を削除します。</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>ASCII 以外の文字をすべて削除します。</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>数字を削除します。</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>HTML タグを削除し、タグの間のテキストを残します。</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>テキストの UTF-8 バイトを Base64 でエンコードします。</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Base64 をテキストにデコードします。</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>URL 用にテキストをパーセントエンコードします。</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>パーセントエンコードされたテキストをデコードします。</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>ラテン文字を 13 文字ずらします。2 回で元に戻ります。</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>各文字のコードを 2 進数で書きます。</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>2 進数のまとまりを文字に戻します。</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>1 行 1 つの整数を 10 進数から 16 進数に変換します。</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>1 行 1 つの 16 進数を 10 進数に変換します。</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>1 行 1 つの整数を 10 進数から 8 進数に変換します。</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>1 行 1 つの 8 進数を 10 進数に変換します。</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>各文字のコードを 10 進数で書きます。</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>0 から 127 までの 10 進数の文字コードをテキストに戻します。</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>各文字をコードポイント (U+0041) で書きます。</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>コードポイント (U+0041) を文字に戻します。</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>開始番号から行に番号を振ります。</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>各行の先頭の番号とピリオドを削除します。</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>N 行ごとに 1 行を残します。</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>指定した行番号の範囲の行を削除します。</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>行を数値の大きさで並べ替えます。</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>行を文字数または単語数の長さで並べ替えます。</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>テキストを含む行、テキストで始まる行、または終わる行を残すか削除します。</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>テキストを含む行を残すか削除します。</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>文字を大文字に変換します。</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>文字を小文字に変換します。</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>各単語の先頭を大文字にします。</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>各文の先頭を大文字にし、残りを小文字にします。</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>JSON を 4 スペースのインデントで整形します。</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>JSON を空白なしで 1 行に書きます。</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>&amp; &lt; &gt; &quot; &apos; を HTML 文字参照で書きます。</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>HTML 文字参照 (&amp;amp;、&amp;#233; など) をデコードします。</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>2 回以上現れる行を表示します。</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>見出し行のある CSV をオブジェクトの JSON 配列に変換します。</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>オブジェクトの JSON 配列を見出し行のある CSV に変換します。</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>指定した見出しの CSV 列の値を一覧にします。</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>ダミーの段落を生成します。</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>選んだ種類の文字でランダムな文字列を生成します。</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>リストの 2 から 4 項目の組み合わせを 1 行に 1 つずつ一覧にします。</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>リストの項目のすべての並び順を 1 行に 1 つずつ一覧にします。</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>開始から終了まで、指定した間隔で数を生成します。</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>テキストに合う正規表現を提案します。</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>文字からアクセントなどの記号を取り除きます (é は e に)。</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>すべての括弧が正しい順序で閉じられているか確認します。</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>&apos;--- SEPARATOR ---&apos; 行で区切られた 2 つのテキストを比較します。</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>逆から読んでも同じになる行を残します。</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>接頭辞/接尾辞を追加</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>空行を削除</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>重複行を削除</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>行を並べ替え</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>行をシャッフル</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>行を逆順に</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>行を結合</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>テキストを分割</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>指定文字を含む行を削除</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>単語リストを文に</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>単語数</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>詳細分析</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>改行を削除</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>余分な空白を削除</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>行の空白を削除</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>句読点を削除</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>ASCII 以外を削除</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>数字を削除</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>HTML タグを削除</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>空白を正規化</translation>
    </message>
    <message>
        <source>Base64 Encode</source>
        <translation>Base64 エンコード</translation>
    </message>
    <message>
        <source>Base64 Decode</source>
        <translation>Base64 デコード</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL エンコード</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL デコード</translation>
    </message>
    <message>
        <source>ROT13 Cipher</source>
        <translation>ROT13 暗号</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>テキストを 2 進数に</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>2 進数をテキストに</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>10 進数を 16 進数に</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>16 進数を 10 進数に</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>10 進数を 8 進数に</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>8 進数を 10 進数に</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>テキストを ASCII コードに</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII コードをテキストに</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>テキストを Unicode に</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode をテキストに</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>行番号を追加</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>行番号を削除</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>N 行ごとに抽出</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>行範囲を削除</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>数値で並べ替え</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>長さで並べ替え</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>行を絞り込み (パターン)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>一致する行を残す/削除</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>単語の先頭を大文字</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>文の先頭を大文字</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>JSON を整形</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>JSON を圧縮</translation>
    </message>
    <message>
        <source>HTML Escape</source>
        <translation>HTML エスケープ</translation>
    </message>
    <message>
        <source>HTML Unescape</source>
        <translation>HTML アンエスケープ</translation>
    </message>
    <message>
        <source>Duplicate Line Detector</source>
        <translation>重複行の検出</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV を JSON に</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON を CSV に</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>CSV の列を抽出</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem Ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>ランダム文字列</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>単語の組み合わせ</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>すべての順列</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>数列</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>正規表現パターン</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>ダイアクリティカルマークを削除</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>括弧の対応を確認</translation>
    </message>
    <message>
        <source>Text Diff Compare</source>
        <translation>テキストの差分比較</translation>
    </message>
    <message>
        <source>Filter Palindromes</source>
        <translation>回文を抽出</translation>
    </message>
</context>
<context>
    <name>Option</name>
    <message>
        <source>Prefix:</source>
        <translation>接頭辞:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>各行の前に追加するテキスト</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>接尾辞:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>各行の後に追加するテキスト</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>自然順で並べ替え</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>検索する文字列:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>検索するテキスト</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>置換後の文字列:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>置換するテキスト</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>正規表現を使う</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>削除する行に含まれる文字列:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>一致させるテキスト</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>区切り文字:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>両端を削除</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>左端のみ削除</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>右端のみ削除</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>開始番号:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>抽出する間隔:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>開始行:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>終了行:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>逆順 (降順)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>単語数で並べ替え (文字数ではなく)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>パターン:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>検索パターン</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>部分一致</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>前方一致</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>後方一致</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>一致する行を残す (オフで削除)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>一致する行を残す</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>列名:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>段落数:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>段落あたりの単語数:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Max combinations:</source>
        <translation>組み合わせの最大数:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>順列の最大数:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>2 つ目のテキストを &apos;--- SEPARATOR ---&apos; で区切って入力欄に貼り付けてください</translation>
    </message>
    <message>
        <source>Format: text1
--- SEPARATOR ---
text2</source>
        <translation>形式: テキスト1
--- SEPARATOR ---
テキスト2</translation>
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

同じ操作を Unix フィルターとしても実行できます: glyphwise-cli --help</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>プロフェッショナルなテキスト編集・処理ツール</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>操作やコマンドを検索: 並べ替え、重複、保存…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>操作を検索</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>入力で絞り込み。矢印キーで移動、Enter で選択、Esc で閉じる</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>見つかった操作</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
実行(&amp;P)</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>選んだ操作を入力に適用します</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>選択範囲を実行</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>選んだ操作を選択したテキストだけに適用します。入力の残りはそのままです</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>その他の実行方法</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>選択範囲だけを実行するか、レシピを実行します</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
中止</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>実行中の処理を止めます</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>ライブプレビュー</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>入力に合わせて出力を更新します</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>テキストファイルを入力欄に開きます</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>最近使ったファイルを開きます</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 検索</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>操作を検索</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>機能から操作を検索します</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ 入力へ</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>出力を入力へ</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>出力を入力欄に移して、別の操作を適用できるようにします</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>出力を現在のファイルに保存します</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>出力を新しいファイルに保存します</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>両方の欄を空にし、現在のファイルを閉じます</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 出力をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>出力をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>カテゴリを表示</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>サイドバーの順にカテゴリを表示します</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>操作メニューに移動します</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>入力テキスト(&amp;I)</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>変換するテキスト</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>出力テキスト(&amp;U)</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>最後の操作の結果</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 レシピ</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>レシピ</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>レシピを表示/非表示にします。ステップは順に実行されます</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>この一覧</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>ウィンドウを閉じます (未保存の変更があれば確認します)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>ステップを追加</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>表示中の操作をオプションごと追加します</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>選択したステップを表示中の操作とオプションで置き換えます</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>選択したステップを削除します</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>選択したステップを上に移動します</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>選択したステップを下に移動します</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>レシピを実行</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>チェックしたステップを入力欄に適用し、結果を出力欄に表示します</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>選択範囲にレシピを実行</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>チェックしたステップを選択したテキストだけに適用します。入力の残りはそのままです</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>ここまで実行</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>チェックしたステップを選択したステップまで実行し、途中結果を確認します</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>レシピファイルを開きます</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>レシピをファイルに保存します</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (横の矢印で最近使ったファイルを表示)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>入力欄 / 出力欄に移動します</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>次 / 前のコントロールへ (テキスト欄からも)</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>テキスト欄にタブ文字を入力します</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>テキスト欄で元に戻す / やり直し (実行、開く、クリアの後も)</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + 下線の付いた文字</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>その文字のボタン、欄、オプション</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ 差分(&amp;D)</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>差分</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>出力の代わりに入力から出力への変更を表示します (もう一度で出力に戻ります)</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>次の変更</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>差分の次の変更へ移動します</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>前の変更</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>差分の前の変更へ移動します</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>最近のメッセージ</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>最近のステータスメッセージを一覧にして読み返す（ステータスのクリックでも可）</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>エンコーディングを指定して開き直す</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>現在のファイルを選んだエンコーディングで読み直し、入力を置き換えます</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>エンコーディングを指定して保存</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>保存が現在のファイルを書き込むエンコーディングを選びます</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>改行コード</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>保存が書き込む改行コードを選びます: LF、CR LF、CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>比較対象(&amp;W)…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>差分で入力と比較するものを選びます: 出力、貼り付けたテキスト、またはファイル</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>出力と比較</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>入力から出力への変更を表示します</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>貼り付けたテキストと比較</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>2 つ目のテキスト用の欄と、入力からそのテキストへの変更を表示します</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>ファイルと比較…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>入力からテキストファイルへの変更を表示します</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>テキスト内を検索</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>直前に使っていたボックスでテキストまたはパターンを検索します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>次の一致へ移動します</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>前の一致へ移動します</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>テキスト内を置換</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>直前に使っていたボックスの一致を、1つずつまたはまとめて置換します</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>行へ移動</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>直前に使っていたボックスの行、または 行:列 へ移動します</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>エラー箇所へ移動</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>直前のエラーが指す箇所（入力またはオプション）にカーソルを置きます</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>比較するテキスト</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>2 つ目のテキストをここに貼り付けるか入力します。入力からそのテキストへの変更が下に表示されます。</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>2 つ目のテキスト: ここに貼り付けるか入力します。入力からそのテキストへの変更が下に表示されます。</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>ファイルと比較</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み込んでいます</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>入力 ⇄ 貼り付けたテキスト</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>入力 ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>入力 ⇄ 出力</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>2 つ目のテキストを上に貼り付けるか入力します。入力からそのテキストへの変更がここに表示されます。</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>入力と貼り付けたテキストを比較しています…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>入力と %1 を比較しています…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>入力と出力を比較しています…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>入力から出力への変更</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>入力から貼り付けたテキストへの変更</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>入力から %1 への変更</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1。F8 と Shift+F8 で変更から変更へ移動し、%2 で出力に戻ります。</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>変更なしの行 %1: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>削除された入力の行 %1: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>追加された出力の行 %1: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>変更された入力の行 %1 (変更前): %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>変更された出力の行 %1 (変更後): %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (削除部分: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (追加部分: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>変更 1 行</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>変更 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>lines changed, added, removed</comment>
        <translation>%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <comment>lines</comment>
        <translation>
            <numerusform>追加 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>削除 %n 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1。時間内に終えるため比較を途中で打ち切りました。表示される変更は実際より大きい場合があります</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>追加された 2 つ目のテキストの行 %1: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>変更された 2 つ目のテキストの行 %1 (変更後): %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>移動先のエラーはありません。直前の実行はエラー箇所を示していません</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>エラーの後に入力が変更されました。もう一度処理してエラーを探してください</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>エラーの後にオプションが変更されました。もう一度処理してエラーを探してください</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>すべてのテキストファイル</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>テキストファイルを開く</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換える(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>そのままにする(&amp;K)</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 を開いています</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>開きました: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 は %2 として開かれました。%3 を %4 として保存しますか、それとも %2 のままにしますか?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>%1 で保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>%1 のまま(&amp;K)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>それでも書き込む(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>出力欄には失敗した操作のメッセージが入っています。%1 に書き込みますか?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>出力欄は空です。%1 の内容をこれで置き換えますか?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>この出力は %1 を開く前の入力から作られました。それでも %1 に書き込みますか?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>%1 を保存しています</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> (%1 で保存、開いたときは %2)</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>保存しました: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>テキストをクリア</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>%1 MB のテキストをクリアしますか? これほど大きなテキストは元に戻せません。</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>テキストをクリアしました</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 は %2 で保存されており、保存してもそのままです。</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 は %2 として開かれました。保存すると %3 で書き込みます。名前を付けて保存では元の形式を保てます。</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>最近使ったファイルはありません</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (見つかりません: 一覧から削除)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>最近使ったファイルから削除しました: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>入力を保存(&amp;I)…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>入力テキストを保存</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>出力を保存(&amp;O)…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>出力テキストを保存</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>エラーが発生しました: %1

Glyphwise Tools を終了する必要があります。先にテキストを保存しますか?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 は読み取り専用です。それでも内容を置き換えますか? ファイルは読み取り専用のままです。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 は名前付きパイプ (FIFO) で、ファイルではありません: 読み込むといつまでも待ち続けるおそれがあります。</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 はデバイスで、ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 はソケットで、ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>。不正なバイトを U+FFFD で表示: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>開き直しました: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 は不正なバイト列 %2 個を U+FFFD として読み込みました。保存するとその位置に U+FFFD が書き込まれ、元のバイトは失われます。それでも %1 に書き込みますか?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>不正なバイト列 %1 個を U+FFFD として読み込みました: 保存しても元には戻せません。</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>元に戻す (Ctrl+Z) で取り戻せます。</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>%1 MB のテキストは大きすぎて元に戻せません。</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>入力欄に保存されていない編集があります。%1 で置き換えますか? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1。保存すると現在の表示どおりに書き込まれます。それでも %2 を UTF-8 で書き込みますか? (名前を付けて保存では元の形式を保てます。)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>入力を保存しました: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>「出力を保存」は出力欄を %1 に書き込みます。入力の編集は残りません。</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>「出力を保存…」は出力欄を選んだファイルに書き込みます。入力の編集は残りません。</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>入力欄に保存されていない編集があります。</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>「入力を保存…」は入力を別のファイルに書き込みます。</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>「破棄」はウィンドウを閉じ、編集は失われます。</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>出力を保存(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>閉じませんでした: 変更が保存されていません</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (ほかに %1 件ドロップされました。最初のファイルだけを開きます)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8 (不正なバイトを U+FFFD で表示)</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>ボックス内を検索（Enter: 次、Shift+Enter: 前）</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>テキストを操作と同じ書式のパターンとして読みます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>検索を止めます</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>バーを閉じる (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>検索バーを閉じる</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>置換後</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>置換後（パターンではグループに \1、\g&lt;name&gt;）</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>置換:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>選択中の一致を置換して次へ移動します</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>すべての一致を置換します。元に戻すは1回で全部戻ります</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>行へ移動</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>行へ移動:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>1〜%1 の行、または 行:列</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>無効なパターン: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>このテキストを検索するにはメモリが足りません</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>すべて置換を中止しました。何も置換されていません</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>末尾を過ぎました。先頭から続けます</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>先頭を過ぎました。末尾から続けます</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>置換中… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>置換中…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>検索を中止しました: %1 件見つかりました</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>検索中… %1%（%2 件）</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>検索中…（%1 件）</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>一致: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>何も置換されていません: 処理の実行中はボックスを編集できません</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>検索中です。検索が終わってから置換してください</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>無効な置換: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>このテキストで置換するにはメモリが足りません</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>置換するものがありません</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>何も置換されていません: その間にテキストが変わりました</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>置換しました: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>行番号、または 行:列 を入力してください</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>%1 行目はありません。行は 1〜%2 です</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>%1 行目の列は 1〜%2 です</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>テキスト、操作、レシピは次回の起動時に復元されます</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>終了時にテキストは保持されません</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>テキストは復元されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>ライブ一時停止: %1 — 実行を押してください</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>ライブ一時停止: 前回の実行に 1 秒以上かかりました — 実行を押してください</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>ライブを再開しました</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>ライブプレビューでは「%1」は実行されません — 実行を押してください</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 は開かれませんでした: 別の処理が実行中です</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>貼り付け中</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>閉じませんでした: 変更が保存されていません</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>エラー: 結果を表示するメモリが足りません</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>設定を保存できませんでした: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>ライブプレビューオン: 出力が入力に追従します</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>ライブプレビューオフ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - プロフェッショナルなテキスト処理</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>ライトモードに切り替えました</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>ダークモードに切り替えました</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>出力を入力に移しました</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>保存が終わると閉じます</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 は開かれませんでした: ダイアログが開いています</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 には Glyphwise Tools の設定が含まれていません。</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 このファイルには手を付けていません。設定は %2 に保存されます。</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>整数。空欄の場合は %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>整数ではありません: 代わりに %1 を使います</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>「%1」を実行中</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>レシピにチェックしたステップがありません。ステップを追加するか、チェックを入れてください</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>レシピを実行中</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 はまだ実行中です: 止めるには中止か Esc を押してください</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>入力で何も選択されていません。先に処理するテキストを選択してください</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> (選択範囲 %1 文字、入力の残りは変更なし)</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>レシピ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: 「%2」</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>レシピ</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>ステップはまだありません。操作とオプションを選んで「ステップを追加」を押してください。ステップは順に実行されます。</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>レシピのステップ</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>ステップは順に実行されます。チェックしたステップが実行され、選ぶとオプションを表示、Alt+上 と Alt+下 で移動します</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>チェックで実行/スキップを切り替え、選ぶとオプションを表示、ドラッグか Alt+上 と Alt+下 で移動します</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>ステップ %1 を追加しました: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>レシピを開く</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>このレシピは使えません: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>レシピを開きました: %1 ステップ</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>レシピを保存</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>レシピを保存しました: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>レシピに追加できませんでした: </translation>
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
        <translation>%1 のツールを表示</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>テーマ:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>ダークとライトの外観を切り替えます</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>テキストを復元</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>起動時にテキストを復元</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>終了時にテキスト、操作、レシピをあなただけが読めるファイルに保存し、次回の起動時に復元します</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>起動時にテキストを復元: 入力、出力、操作、レシピが再起動後に戻ります (あなただけが読めるファイルに保存)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>起動時:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>操作「%1」が完了しました</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>操作「%1」が失敗しました: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>テキストの処理中にエラー: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>レシピが完了しました: 1 ステップ</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>レシピが完了しました: %1 ステップ</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>処理する入力テキストがありません</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation>（%1 行目、%2 列目）</translation>
    </message>
</context>
<context>
    <name>gw::app::StatusBar</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>入力の統計</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>行: %1 | 単語: %2 | 文字: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>ファイル形式: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>メッセージを閉じる</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>まだメッセージはありません</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>。Tab で欄を離れ、Ctrl+Tab でタブを入力します。</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2)。Tab で次へ移動、Ctrl+Tab でタブ文字を入力します。</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>入力テキスト</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>出力テキスト</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>これより後に変更はありません</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>これより前に変更はありません</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>比較中</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>コピーする出力がありません</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>出力をクリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
</TS>
