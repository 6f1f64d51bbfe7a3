<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Category</name>
    <message>
        <source>Basic Text</source>
        <translation>Texto básico</translation>
    </message>
    <message>
        <source>Basic Text Manipulation</source>
        <translation>Manipulação básica de texto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Text Statistics &amp; Analysis</source>
        <translation>Estatísticas e análise do texto</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Text Cleaning Tools</source>
        <translation>Ferramentas de limpeza</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Encoding &amp; Conversion Tools</source>
        <translation>Codificação e conversão</translation>
    </message>
    <message>
        <source>Line Tools</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Line Numbering &amp; Editing</source>
        <translation>Numeração e edição de linhas</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>Sorting &amp; Filtering</source>
        <translation>Ordenação e filtragem</translation>
    </message>
    <message>
        <source>Case &amp; Format</source>
        <translation>Maiúsculas e formato</translation>
    </message>
    <message>
        <source>Case Conversion &amp; Formatting</source>
        <translation>Maiúsculas, minúsculas e formatação</translation>
    </message>
    <message>
        <source>Generators</source>
        <translation>Geradores</translation>
    </message>
    <message>
        <source>Text Generators</source>
        <translation>Geradores de texto</translation>
    </message>
    <message>
        <source>Special Tools</source>
        <translation>Ferramentas especiais</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Adds a text before and after every line.</source>
        <translation>Adiciona um texto antes e depois de cada linha.</translation>
    </message>
    <message>
        <source>Drops the lines that are empty or only whitespace.</source>
        <translation>Remove as linhas vazias ou só com espaços.</translation>
    </message>
    <message>
        <source>Keeps the first of each repeated line, in order.</source>
        <translation>Mantém a primeira de cada linha repetida, em ordem.</translation>
    </message>
    <message>
        <source>Sorts the lines alphabetically or naturally (2 before 10), up or down.</source>
        <translation>Ordena as linhas em ordem alfabética ou natural (2 antes de 10), crescente ou decrescente.</translation>
    </message>
    <message>
        <source>Shuffles the lines into a random order.</source>
        <translation>Embaralha as linhas em ordem aleatória.</translation>
    </message>
    <message>
        <source>Puts the lines in reverse order, the last first.</source>
        <translation>Inverte a ordem das linhas: a última primeiro.</translation>
    </message>
    <message>
        <source>Joins the non-blank lines, trimmed, into one line with spaces.</source>
        <translation>Junta as linhas não vazias, aparadas, em uma só linha com espaços.</translation>
    </message>
    <message>
        <source>Cuts the text at a delimiter, one trimmed piece a line.</source>
        <translation>Divide o texto em um delimitador, um pedaço aparado por linha.</translation>
    </message>
    <message>
        <source>Replaces every occurrence of a text or a regular expression.</source>
        <translation>Substitui cada ocorrência de um texto ou de uma expressão regular.</translation>
    </message>
    <message>
        <source>Drops the lines that contain a text or match a pattern.</source>
        <translation>Remove as linhas que contêm um texto ou correspondem a um padrão.</translation>
    </message>
    <message>
        <source>Joins a list, one item a line, into one line with a separator.</source>
        <translation>Junta uma lista, um item por linha, em uma só linha com um separador.</translation>
    </message>
    <message>
        <source>Counts the lines.</source>
        <translation>Conta as linhas.</translation>
    </message>
    <message>
        <source>Counts the words.</source>
        <translation>Conta as palavras.</translation>
    </message>
    <message>
        <source>Counts the characters, with and without spaces.</source>
        <translation>Conta os caracteres, com e sem espaços.</translation>
    </message>
    <message>
        <source>Reports counts, averages and the most frequent letters and words.</source>
        <translation>Mostra contagens, médias e as letras e palavras mais frequentes.</translation>
    </message>
    <message>
        <source>Turns every line break into a space: one line.</source>
        <translation>Transforma cada quebra de linha em espaço: uma só linha.</translation>
    </message>
    <message>
        <source>Collapses each run of whitespace into one space and trims the ends.</source>
        <translation>Reduz cada sequência de espaços a um só e apara as pontas.</translation>
    </message>
    <message>
        <source>Removes whitespace from both ends, the start or the end of every line.</source>
        <translation>Remove espaços das duas pontas, do início ou do fim de cada linha.</translation>
    </message>
    <message>
        <source>Removes punctuation marks.</source>
        <translation>Remove os sinais de pontuação.</translation>
    </message>
    <message>
        <source>Removes every character outside ASCII.</source>
        <translation>Remove todo caractere fora do ASCII.</translation>
    </message>
    <message>
        <source>Removes the digits.</source>
        <translation>Remove os dígitos.</translation>
    </message>
    <message>
        <source>Removes HTML tags and keeps the text between them.</source>
        <translation>Remove as tags HTML e mantém o texto entre elas.</translation>
    </message>
    <message>
        <source>Encodes the text&apos;s UTF-8 bytes as Base64.</source>
        <translation>Codifica em Base64 os bytes UTF-8 do texto.</translation>
    </message>
    <message>
        <source>Decodes Base64 back into text.</source>
        <translation>Decodifica Base64 de volta em texto.</translation>
    </message>
    <message>
        <source>Percent-encodes the text for a URL.</source>
        <translation>Codifica o texto com porcentagem para uma URL.</translation>
    </message>
    <message>
        <source>Decodes percent-encoded text.</source>
        <translation>Decodifica texto codificado com porcentagem.</translation>
    </message>
    <message>
        <source>Rotates Latin letters by 13 places; twice gives the text back.</source>
        <translation>Desloca as letras latinas 13 posições; duas vezes devolvem o texto.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in binary digits.</source>
        <translation>Escreve o código de cada caractere em binário.</translation>
    </message>
    <message>
        <source>Reads groups of binary digits back into characters.</source>
        <translation>Converte grupos de dígitos binários de volta em caracteres.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to hexadecimal.</source>
        <translation>Converte números inteiros, um por linha, de decimal para hexadecimal.</translation>
    </message>
    <message>
        <source>Converts hexadecimal numbers, one a line, to decimal.</source>
        <translation>Converte números hexadecimais, um por linha, para decimal.</translation>
    </message>
    <message>
        <source>Converts whole numbers, one a line, from decimal to octal.</source>
        <translation>Converte números inteiros, um por linha, de decimal para octal.</translation>
    </message>
    <message>
        <source>Converts octal numbers, one a line, to decimal.</source>
        <translation>Converte números octais, um por linha, para decimal.</translation>
    </message>
    <message>
        <source>Writes each character&apos;s code in decimal.</source>
        <translation>Escreve o código de cada caractere em decimal.</translation>
    </message>
    <message>
        <source>Reads decimal character codes from 0 to 127 back into text.</source>
        <translation>Converte códigos decimais de 0 a 127 de volta em texto.</translation>
    </message>
    <message>
        <source>Writes each character as its code point (U+0041).</source>
        <translation>Escreve cada caractere como seu ponto de código (U+0041).</translation>
    </message>
    <message>
        <source>Reads code points (U+0041) back into characters.</source>
        <translation>Converte pontos de código (U+0041) de volta em caracteres.</translation>
    </message>
    <message>
        <source>Numbers the lines, from a start number.</source>
        <translation>Numera as linhas a partir de um número inicial.</translation>
    </message>
    <message>
        <source>Removes a number and full stop at the start of each line.</source>
        <translation>Remove número e ponto do início de cada linha.</translation>
    </message>
    <message>
        <source>Keeps every Nth line.</source>
        <translation>Mantém uma linha a cada N.</translation>
    </message>
    <message>
        <source>Deletes the lines from one line number to another.</source>
        <translation>Exclui as linhas de um número de linha até outro.</translation>
    </message>
    <message>
        <source>Sorts the lines by their numeric value.</source>
        <translation>Ordena as linhas pelo valor numérico.</translation>
    </message>
    <message>
        <source>Sorts the lines by their length in characters or words.</source>
        <translation>Ordena as linhas pelo comprimento em caracteres ou palavras.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain, start or end with a text.</source>
        <translation>Mantém ou remove as linhas que contêm, começam ou terminam com um texto.</translation>
    </message>
    <message>
        <source>Keeps or drops the lines that contain a text.</source>
        <translation>Mantém ou remove as linhas que contêm um texto.</translation>
    </message>
    <message>
        <source>Converts the letters to upper case.</source>
        <translation>Converte as letras para maiúsculas.</translation>
    </message>
    <message>
        <source>Converts the letters to lower case.</source>
        <translation>Converte as letras para minúsculas.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every word.</source>
        <translation>Põe em maiúscula a primeira letra de cada palavra.</translation>
    </message>
    <message>
        <source>Capitalises the first letter of every sentence; the rest lower case.</source>
        <translation>Põe em maiúscula a primeira letra de cada frase; o resto em minúsculas.</translation>
    </message>
    <message>
        <source>Lays JSON out with four-space indentation.</source>
        <translation>Formata o JSON com recuo de quatro espaços.</translation>
    </message>
    <message>
        <source>Writes JSON on one line, without spaces.</source>
        <translation>Escreve o JSON em uma linha, sem espaços.</translation>
    </message>
    <message>
        <source>Writes &amp; &lt; &gt; &quot; &apos; as HTML character references.</source>
        <translation>Escreve &amp; &lt; &gt; &quot; &apos; como referências de caracteres HTML.</translation>
    </message>
    <message>
        <source>Decodes HTML character references (&amp;amp;, &amp;#233;, ...).</source>
        <translation>Decodifica referências de caracteres HTML (&amp;amp;, &amp;#233;, ...).</translation>
    </message>
    <message>
        <source>Reports the lines that occur more than once.</source>
        <translation>Mostra as linhas que aparecem mais de uma vez.</translation>
    </message>
    <message>
        <source>Turns CSV with a header row into a JSON array of objects.</source>
        <translation>Converte CSV com linha de cabeçalho em um array JSON de objetos.</translation>
    </message>
    <message>
        <source>Turns a JSON array of objects into CSV with a header row.</source>
        <translation>Converte um array JSON de objetos em CSV com linha de cabeçalho.</translation>
    </message>
    <message>
        <source>Lists the values of the CSV column with a given header.</source>
        <translation>Lista os valores da coluna CSV com o cabeçalho indicado.</translation>
    </message>
    <message>
        <source>Generates placeholder paragraphs.</source>
        <translation>Gera parágrafos de preenchimento.</translation>
    </message>
    <message>
        <source>Generates a random string of the character types chosen.</source>
        <translation>Gera uma string aleatória com os tipos de caractere escolhidos.</translation>
    </message>
    <message>
        <source>Lists combinations of two to four items of a list, one a line.</source>
        <translation>Lista combinações de dois a quatro itens de uma lista, uma por linha.</translation>
    </message>
    <message>
        <source>Lists every order of the items of a list, one a line.</source>
        <translation>Lista todas as ordens dos itens de uma lista, uma por linha.</translation>
    </message>
    <message>
        <source>Generates the numbers from a start to an end by a step.</source>
        <translation>Gera os números de um início a um fim, com um passo.</translation>
    </message>
    <message>
        <source>Suggests regular expressions for the text.</source>
        <translation>Sugere expressões regulares para o texto.</translation>
    </message>
    <message>
        <source>Removes accents and other marks from letters (é becomes e).</source>
        <translation>Remove acentos e outros sinais das letras (é vira e).</translation>
    </message>
    <message>
        <source>Checks that every bracket is closed in the right order.</source>
        <translation>Verifica se cada parêntese é fechado na ordem certa.</translation>
    </message>
    <message>
        <source>Compares two texts separated by a &apos;--- SEPARATOR ---&apos; line.</source>
        <translation>Compara dois textos separados por uma linha &apos;--- SEPARATOR ---&apos;.</translation>
    </message>
    <message>
        <source>Keeps the lines that read the same backwards.</source>
        <translation>Mantém as linhas que se leem igual de trás para frente.</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Add Prefix/Suffix</source>
        <translation>Adicionar prefixo/sufixo</translation>
    </message>
    <message>
        <source>Remove Empty Lines</source>
        <translation>Remover linhas vazias</translation>
    </message>
    <message>
        <source>Remove Duplicate Lines</source>
        <translation>Remover linhas duplicadas</translation>
    </message>
    <message>
        <source>Sort Lines</source>
        <translation>Ordenar linhas</translation>
    </message>
    <message>
        <source>Randomize Lines</source>
        <translation>Embaralhar linhas</translation>
    </message>
    <message>
        <source>Reverse Lines</source>
        <translation>Inverter linhas</translation>
    </message>
    <message>
        <source>Merge Lines</source>
        <translation>Juntar linhas</translation>
    </message>
    <message>
        <source>Split Text</source>
        <translation>Dividir texto</translation>
    </message>
    <message>
        <source>Search &amp; Replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <source>Remove Lines Containing</source>
        <translation>Remover linhas que contêm</translation>
    </message>
    <message>
        <source>Word List to Phrase</source>
        <translation>Lista de palavras em frase</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Contar linhas</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Contar palavras</translation>
    </message>
    <message>
        <source>Character Count</source>
        <translation>Contar caracteres</translation>
    </message>
    <message>
        <source>Full Analysis</source>
        <translation>Análise completa</translation>
    </message>
    <message>
        <source>Remove Line Breaks</source>
        <translation>Remover quebras de linha</translation>
    </message>
    <message>
        <source>Remove Extra Spaces</source>
        <translation>Remover espaços extras</translation>
    </message>
    <message>
        <source>Trim Lines</source>
        <translation>Aparar linhas</translation>
    </message>
    <message>
        <source>Remove Punctuation</source>
        <translation>Remover pontuação</translation>
    </message>
    <message>
        <source>Remove Non-ASCII</source>
        <translation>Remover não ASCII</translation>
    </message>
    <message>
        <source>Remove Numbers</source>
        <translation>Remover dígitos</translation>
    </message>
    <message>
        <source>Strip HTML Tags</source>
        <translation>Remover tags HTML</translation>
    </message>
    <message>
        <source>Normalize Whitespace</source>
        <translation>Normalizar espaços</translation>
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
        <translation>Cifra ROT13</translation>
    </message>
    <message>
        <source>Text to Binary</source>
        <translation>Texto para binário</translation>
    </message>
    <message>
        <source>Binary to Text</source>
        <translation>Binário para texto</translation>
    </message>
    <message>
        <source>Decimal to Hex</source>
        <translation>Decimal para hexa</translation>
    </message>
    <message>
        <source>Hex to Decimal</source>
        <translation>Hexa para decimal</translation>
    </message>
    <message>
        <source>Decimal to Octal</source>
        <translation>Decimal para octal</translation>
    </message>
    <message>
        <source>Octal to Decimal</source>
        <translation>Octal para decimal</translation>
    </message>
    <message>
        <source>Text to ASCII</source>
        <translation>Texto para ASCII</translation>
    </message>
    <message>
        <source>ASCII to Text</source>
        <translation>ASCII para texto</translation>
    </message>
    <message>
        <source>Text to Unicode</source>
        <translation>Texto para Unicode</translation>
    </message>
    <message>
        <source>Unicode to Text</source>
        <translation>Unicode para texto</translation>
    </message>
    <message>
        <source>Add Line Numbers</source>
        <translation>Adicionar números de linha</translation>
    </message>
    <message>
        <source>Remove Line Numbers</source>
        <translation>Remover números de linha</translation>
    </message>
    <message>
        <source>Extract Every Nth Line</source>
        <translation>Extrair uma linha a cada N</translation>
    </message>
    <message>
        <source>Remove Line Ranges</source>
        <translation>Remover intervalos de linhas</translation>
    </message>
    <message>
        <source>Sort Numbers</source>
        <translation>Ordenar números</translation>
    </message>
    <message>
        <source>Sort by Length</source>
        <translation>Ordenar por comprimento</translation>
    </message>
    <message>
        <source>Filter Lines (Pattern)</source>
        <translation>Filtrar linhas (padrão)</translation>
    </message>
    <message>
        <source>Keep/Remove Matching Lines</source>
        <translation>Manter/remover linhas correspondentes</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Title Case</source>
        <translation>Iniciais maiúsculas</translation>
    </message>
    <message>
        <source>Sentence Case</source>
        <translation>Maiúscula no início da frase</translation>
    </message>
    <message>
        <source>JSON Pretty Print</source>
        <translation>Formatar JSON</translation>
    </message>
    <message>
        <source>JSON Minify</source>
        <translation>Minificar JSON</translation>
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
        <translation>Detector de linhas duplicadas</translation>
    </message>
    <message>
        <source>CSV to JSON</source>
        <translation>CSV para JSON</translation>
    </message>
    <message>
        <source>JSON to CSV</source>
        <translation>JSON para CSV</translation>
    </message>
    <message>
        <source>Extract CSV Column</source>
        <translation>Extrair coluna CSV</translation>
    </message>
    <message>
        <source>Lorem Ipsum</source>
        <translation>Lorem ipsum</translation>
    </message>
    <message>
        <source>Random String</source>
        <translation>String aleatória</translation>
    </message>
    <message>
        <source>Word Combinations</source>
        <translation>Combinações de palavras</translation>
    </message>
    <message>
        <source>All Permutations</source>
        <translation>Todas as permutações</translation>
    </message>
    <message>
        <source>Number Sequence</source>
        <translation>Sequência de números</translation>
    </message>
    <message>
        <source>Regex Patterns</source>
        <translation>Padrões regex</translation>
    </message>
    <message>
        <source>Remove Diacritics</source>
        <translation>Remover diacríticos</translation>
    </message>
    <message>
        <source>Check Bracket Balance</source>
        <translation>Verificar parênteses</translation>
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
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>Text to add before each line</source>
        <translation>Texto a adicionar antes de cada linha</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>Text to add after each line</source>
        <translation>Texto a adicionar depois de cada linha</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Ordem inversa</translation>
    </message>
    <message>
        <source>Natural sorting</source>
        <translation>Ordenação natural</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Replacement text</source>
        <translation>Texto de substituição</translation>
    </message>
    <message>
        <source>Use regular expressions</source>
        <translation>Usar expressões regulares</translation>
    </message>
    <message>
        <source>Remove lines containing:</source>
        <translation>Remover linhas que contêm:</translation>
    </message>
    <message>
        <source>text to match</source>
        <translation>texto a procurar</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Trim both sides</source>
        <translation>Aparar os dois lados</translation>
    </message>
    <message>
        <source>Trim left only</source>
        <translation>Aparar só à esquerda</translation>
    </message>
    <message>
        <source>Trim right only</source>
        <translation>Aparar só à direita</translation>
    </message>
    <message>
        <source>Start number:</source>
        <translation>Número inicial:</translation>
    </message>
    <message>
        <source>Extract every:</source>
        <translation>Extrair uma linha a cada:</translation>
    </message>
    <message>
        <source>Start line:</source>
        <translation>Linha inicial:</translation>
    </message>
    <message>
        <source>End line:</source>
        <translation>Linha final:</translation>
    </message>
    <message>
        <source>Reverse order (descending)</source>
        <translation>Ordem inversa (decrescente)</translation>
    </message>
    <message>
        <source>Sort by word count (not character count)</source>
        <translation>Ordenar por número de palavras (não de caracteres)</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>search pattern</source>
        <translation>padrão de busca</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>Termina com</translation>
    </message>
    <message>
        <source>Keep matching lines (uncheck to remove)</source>
        <translation>Manter linhas correspondentes (desmarque para remover)</translation>
    </message>
    <message>
        <source>Keep matching lines</source>
        <translation>Manter linhas correspondentes</translation>
    </message>
    <message>
        <source>Column name:</source>
        <translation>Nome da coluna:</translation>
    </message>
    <message>
        <source>column_name</source>
        <translation>nome_coluna</translation>
    </message>
    <message>
        <source>Paragraphs:</source>
        <translation>Parágrafos:</translation>
    </message>
    <message>
        <source>Words per paragraph:</source>
        <translation>Palavras por parágrafo:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Comprimento:</translation>
    </message>
    <message>
        <source>Uppercase letters</source>
        <translation>Letras maiúsculas</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>Letras minúsculas</translation>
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
        <translation>Máx. de combinações:</translation>
    </message>
    <message>
        <source>Max permutations:</source>
        <translation>Máx. de permutações:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Passo:</translation>
    </message>
    <message>
        <source>Paste second text in the input area separated by &apos;--- SEPARATOR ---&apos;</source>
        <translation>Cole o segundo texto na área de entrada, separado por &apos;--- SEPARATOR ---&apos;</translation>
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

As mesmas operações funcionam como filtro Unix: glyphwise-cli --help.</translation>
    </message>
    <message>
        <source>Professional text manipulation and processing tools</source>
        <translation>Ferramentas profissionais de manipulação e processamento de texto</translation>
    </message>
</context>
<context>
    <name>gw::app::CommandPalette</name>
    <message>
        <source>Find an operation or a command: sort, dedupe, save…</source>
        <translation>Localizar uma operação ou comando: ordenar, duplicadas, salvar…</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Localizar uma operação</translation>
    </message>
    <message>
        <source>Type to filter; arrows move, Enter chooses, Esc closes</source>
        <translation>Digite para filtrar; setas movem, Enter escolhe, Esc fecha</translation>
    </message>
    <message>
        <source>Operations found</source>
        <translation>Operações encontradas</translation>
    </message>
</context>
<context>
    <name>gw::app::Commands</name>
    <message>
        <source>➡️
&amp;Process</source>
        <translation>➡️
&amp;Processar</translation>
    </message>
    <message>
        <source>Run the chosen operation on the input</source>
        <translation>Aplicar a operação escolhida à entrada</translation>
    </message>
    <message>
        <source>Process selection</source>
        <translation>Processar seleção</translation>
    </message>
    <message>
        <source>Run the chosen operation on the selected text only; the rest of the input stays as it is</source>
        <translation>Aplicar a operação escolhida só ao texto selecionado; o resto da entrada fica como está</translation>
    </message>
    <message>
        <source>More ways to process</source>
        <translation>Outras formas de processar</translation>
    </message>
    <message>
        <source>Process the selection only, or run the recipe</source>
        <translation>Processar só a seleção ou executar a receita</translation>
    </message>
    <message>
        <source>⏹
Cancel</source>
        <translation>⏹
Cancelar</translation>
    </message>
    <message>
        <source>Stop the running work</source>
        <translation>Parar o trabalho em andamento</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Live preview</source>
        <translation>Prévia ao vivo</translation>
    </message>
    <message>
        <source>Let the output follow the input as you type</source>
        <translation>A saída acompanha a entrada enquanto você digita</translation>
    </message>
    <message>
        <source>📁 &amp;Open File</source>
        <translation>📁 &amp;Abrir</translation>
    </message>
    <message>
        <source>Open a text file into the input box</source>
        <translation>Abrir um arquivo de texto na caixa de entrada</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Open a recent file</source>
        <translation>Abrir um arquivo recente</translation>
    </message>
    <message>
        <source>🔎 Find</source>
        <translation>🔎 Localizar</translation>
    </message>
    <message>
        <source>Find an operation</source>
        <translation>Localizar uma operação</translation>
    </message>
    <message>
        <source>Find an operation by what it does</source>
        <translation>Localizar uma operação pelo que ela faz</translation>
    </message>
    <message>
        <source>⤴️ To Input</source>
        <translation>⤴️ Para entrada</translation>
    </message>
    <message>
        <source>Output to input</source>
        <translation>Saída para entrada</translation>
    </message>
    <message>
        <source>Move the output into the input box, to run another operation on it</source>
        <translation>Mover a saída para a caixa de entrada, para aplicar outra operação</translation>
    </message>
    <message>
        <source>💾 &amp;Save</source>
        <translation>💾 &amp;Salvar</translation>
    </message>
    <message>
        <source>Save the output to the current file</source>
        <translation>Salvar a saída no arquivo atual</translation>
    </message>
    <message>
        <source>💾 Save &amp;As</source>
        <translation>💾 Salvar &amp;como</translation>
    </message>
    <message>
        <source>Save the output to a new file</source>
        <translation>Salvar a saída em um novo arquivo</translation>
    </message>
    <message>
        <source>🗑️ C&amp;lear</source>
        <translation>🗑️ &amp;Limpar</translation>
    </message>
    <message>
        <source>Empty both boxes and forget the current file</source>
        <translation>Esvaziar as duas caixas e esquecer o arquivo atual</translation>
    </message>
    <message>
        <source>📋 &amp;Copy Output</source>
        <translation>📋 C&amp;opiar saída</translation>
    </message>
    <message>
        <source>Copy the output to the clipboard</source>
        <translation>Copiar a saída para a área de transferência</translation>
    </message>
    <message>
        <source>Show a category</source>
        <translation>Mostrar uma categoria</translation>
    </message>
    <message>
        <source>Show a category, in sidebar order</source>
        <translation>Mostrar uma categoria, na ordem da barra lateral</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Go to the operation menu</source>
        <translation>Ir para o menu de operações</translation>
    </message>
    <message>
        <source>&amp;Input Text</source>
        <translation>Texto de &amp;entrada</translation>
    </message>
    <message>
        <source>The text to transform</source>
        <translation>O texto a transformar</translation>
    </message>
    <message>
        <source>O&amp;utput Text</source>
        <translation>Texto de saí&amp;da</translation>
    </message>
    <message>
        <source>The result of the last operation</source>
        <translation>O resultado da última operação</translation>
    </message>
    <message>
        <source>🧾 Recipe</source>
        <translation>🧾 Receita</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>Show or hide the recipe: steps run one after the other</source>
        <translation>Mostrar ou ocultar a receita: passos executados um após o outro</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Close the window (asks about unsaved changes)</source>
        <translation>Fechar a janela (pergunta sobre alterações não salvas)</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add the operation shown, with its options</source>
        <translation>Adicionar a operação mostrada, com suas opções</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Put the operation shown, with its options, in place of the selected step</source>
        <translation>Colocar a operação mostrada, com suas opções, no lugar do passo selecionado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Remover o passo selecionado</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Subir o passo selecionado</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Descer o passo selecionado</translation>
    </message>
    <message>
        <source>Run recipe</source>
        <translation>Executar receita</translation>
    </message>
    <message>
        <source>Run the ticked steps on the input box; the result goes to the output box</source>
        <translation>Executar os passos marcados na entrada; o resultado vai para a caixa de saída</translation>
    </message>
    <message>
        <source>Run recipe on the selection</source>
        <translation>Executar a receita na seleção</translation>
    </message>
    <message>
        <source>Run the ticked steps on the selected text only; the rest of the input stays as it is</source>
        <translation>Executar os passos marcados só no texto selecionado; o resto da entrada fica como está</translation>
    </message>
    <message>
        <source>Run to here</source>
        <translation>Até aqui</translation>
    </message>
    <message>
        <source>Run the ticked steps up to the selected one, to see what they make</source>
        <translation>Executar os passos marcados até o selecionado, para ver o resultado</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a recipe file</source>
        <translation>Abrir um arquivo de receita</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Save the recipe to a file</source>
        <translation>Salvar a receita em um arquivo</translation>
    </message>
    <message>
        <source> (the arrow beside it lists recent files)</source>
        <translation> (a seta ao lado lista os arquivos recentes)</translation>
    </message>
    <message>
        <source>Go to the input box / the output box</source>
        <translation>Ir para a caixa de entrada / de saída</translation>
    </message>
    <message>
        <source>Next / previous control, also from a text box</source>
        <translation>Controle seguinte / anterior, também a partir de uma caixa de texto</translation>
    </message>
    <message>
        <source>Type a tab character in a text box</source>
        <translation>Digitar uma tabulação em uma caixa de texto</translation>
    </message>
    <message>
        <source>Undo / redo in a text box, also after Process, Open and Clear</source>
        <translation>Desfazer / refazer em uma caixa de texto, também após Processar, Abrir e Limpar</translation>
    </message>
    <message>
        <source>Alt + underlined letter</source>
        <translation>Alt + letra sublinhada</translation>
    </message>
    <message>
        <source>The button, box or option with that letter</source>
        <translation>O botão, caixa ou opção com essa letra</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>⇄ &amp;Diff</source>
        <translation>⇄ Di&amp;ferenças</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diferenças</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output in place of the output, or the output again</source>
        <translation>Mostrar as alterações da entrada para a saída no lugar da saída, ou a saída de novo</translation>
    </message>
    <message>
        <source>Next change</source>
        <translation>Próxima alteração</translation>
    </message>
    <message>
        <source>Go to the next change in the diff</source>
        <translation>Ir para a próxima alteração</translation>
    </message>
    <message>
        <source>Previous change</source>
        <translation>Alteração anterior</translation>
    </message>
    <message>
        <source>Go to the previous change in the diff</source>
        <translation>Ir para a alteração anterior</translation>
    </message>
    <message>
        <source>Recent messages</source>
        <translation>Mensagens recentes</translation>
    </message>
    <message>
        <source>List the recent status messages, to read them again (also a click on the status)</source>
        <translation>Listar as mensagens de status recentes, para lê-las de novo (também um clique no status)</translation>
    </message>
    <message>
        <source>Reopen with Encoding</source>
        <translation>Reabrir com codificação</translation>
    </message>
    <message>
        <source>Read the current file again in the encoding you choose, in place of the input</source>
        <translation>Ler o arquivo atual de novo na codificação escolhida, no lugar da entrada</translation>
    </message>
    <message>
        <source>Save with Encoding</source>
        <translation>Salvar com codificação</translation>
    </message>
    <message>
        <source>Choose the encoding Save writes the current file in</source>
        <translation>Escolher a codificação em que Salvar grava o arquivo atual</translation>
    </message>
    <message>
        <source>Line ends</source>
        <translation>Finais de linha</translation>
    </message>
    <message>
        <source>Choose the line ends Save writes: LF, CR LF or CR</source>
        <translation>Escolher os finais de linha que Salvar grava: LF, CR LF ou CR</translation>
    </message>
    <message>
        <source>Compare &amp;with…</source>
        <translation>Compara&amp;r com…</translation>
    </message>
    <message>
        <source>Choose what the diff compares the input with: the output, a pasted text or a file</source>
        <translation>Escolher com o que as diferenças comparam a entrada: a saída, um texto colado ou um arquivo</translation>
    </message>
    <message>
        <source>Compare with the output</source>
        <translation>Comparar com a saída</translation>
    </message>
    <message>
        <source>Show the changes from the input to the output</source>
        <translation>Mostrar as alterações da entrada para a saída</translation>
    </message>
    <message>
        <source>Compare with a pasted text</source>
        <translation>Comparar com um texto colado</translation>
    </message>
    <message>
        <source>Show a box for a second text, and the changes from the input to it</source>
        <translation>Mostrar uma caixa para um segundo texto, e as alterações da entrada para ele</translation>
    </message>
    <message>
        <source>Compare with a file…</source>
        <translation>Comparar com um arquivo…</translation>
    </message>
    <message>
        <source>Show the changes from the input to a text file</source>
        <translation>Mostrar as alterações da entrada para um arquivo de texto</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <translation>Localizar no texto</translation>
    </message>
    <message>
        <source>Find a text or a pattern in the box you were in</source>
        <translation>Localizar um texto ou um padrão na caixa em que você estava</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>Go to the next match</source>
        <translation>Ir para a próxima ocorrência</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Go to the previous match</source>
        <translation>Ir para a ocorrência anterior</translation>
    </message>
    <message>
        <source>Replace in the text</source>
        <translation>Substituir no texto</translation>
    </message>
    <message>
        <source>Replace matches in the box you were in, one by one or all at once</source>
        <translation>Substituir as ocorrências na caixa em que você estava, uma a uma ou todas de uma vez</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <source>Go to a line, or line:column, of the box you were in</source>
        <translation>Ir para uma linha, ou linha:coluna, da caixa em que você estava</translation>
    </message>
    <message>
        <source>Go to error</source>
        <translation>Ir para o erro</translation>
    </message>
    <message>
        <source>Put the cursor on the spot the last error points at, in the input or in an option</source>
        <translation>Colocar o cursor no ponto indicado pelo último erro, na entrada ou em uma opção</translation>
    </message>
</context>
<context>
    <name>gw::app::ComparePane</name>
    <message>
        <source>Text to compare with</source>
        <translation>Texto para comparar</translation>
    </message>
    <message>
        <source>Paste or type the second text here; the changes from the input to it show below.</source>
        <translation>Cole ou digite o segundo texto aqui; as alterações da entrada para ele aparecem abaixo.</translation>
    </message>
    <message>
        <source>The second text: paste or type it here. The changes from the input to it show below.</source>
        <translation>O segundo texto: cole-o ou digite-o aqui. As alterações da entrada para ele aparecem abaixo.</translation>
    </message>
    <message>
        <source>Compare With a File</source>
        <translation>Comparar com um arquivo</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Input ⇄ Pasted text</source>
        <translation>Entrada ⇄ texto colado</translation>
    </message>
    <message>
        <source>Input ⇄ %1</source>
        <translation>Entrada ⇄ %1</translation>
    </message>
    <message>
        <source>Input ⇄ Output</source>
        <translation>Entrada ⇄ saída</translation>
    </message>
    <message>
        <source>Paste or type the second text above; the changes from the input to it show here.</source>
        <translation>Cole ou digite o segundo texto acima; as alterações da entrada para ele aparecem aqui.</translation>
    </message>
    <message>
        <source>Comparing the input with the pasted text…</source>
        <translation>Comparando a entrada com o texto colado…</translation>
    </message>
    <message>
        <source>Comparing the input with %1…</source>
        <translation>Comparando a entrada com %1…</translation>
    </message>
    <message>
        <source>Comparing the input with the output…</source>
        <translation>Comparando a entrada com a saída…</translation>
    </message>
    <message>
        <source>Changes from the input to the output</source>
        <translation>Alterações da entrada para a saída</translation>
    </message>
    <message>
        <source>Changes from the input to the pasted text</source>
        <translation>Alterações da entrada para o texto colado</translation>
    </message>
    <message>
        <source>Changes from the input to %1</source>
        <translation>Alterações da entrada para %1</translation>
    </message>
    <message>
        <source>%1. F8 and Shift+F8 go from change to change; %2 shows the output again.</source>
        <translation>%1. F8 e Shift+F8 vão de uma alteração a outra; %2 mostra a saída de novo.</translation>
    </message>
</context>
<context>
    <name>gw::app::Dialogs</name>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>gw::app::DiffView</name>
    <message>
        <source>unchanged line %1: %2</source>
        <translation>linha %1 inalterada: %2</translation>
    </message>
    <message>
        <source>removed input line %1: %2</source>
        <translation>linha de entrada %1 removida: %2</translation>
    </message>
    <message>
        <source>added output line %1: %2</source>
        <translation>linha de saída %1 adicionada: %2</translation>
    </message>
    <message>
        <source>changed input line %1, before: %2</source>
        <translation>linha de entrada %1 alterada, antes: %2</translation>
    </message>
    <message>
        <source>changed output line %1, after: %2</source>
        <translation>linha de saída %1 alterada, depois: %2</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>mais %n</numerusform>
            <numerusform>mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (taken out: %2)</source>
        <translation>%1 (retirado: %2)</translation>
    </message>
    <message>
        <source>%1 (put in: %2)</source>
        <translation>%1 (inserido: %2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Nenhuma alteração</translation>
    </message>
    <message>
        <source>1 line changed</source>
        <translation>1 linha alterada</translation>
    </message>
    <message numerus="yes">
        <source>%n lines changed</source>
        <translation>
            <numerusform>%n linha alterada</numerusform>
            <numerusform>%n linhas alteradas</numerusform>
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
            <numerusform>%n adicionada</numerusform>
            <numerusform>%n adicionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <comment>lines</comment>
        <translation>
            <numerusform>%n removida</numerusform>
            <numerusform>%n removidas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The comparison was cut short to end in time: the changes shown may be larger than they are</source>
        <translation>%1. A comparação foi encurtada para terminar a tempo: as alterações mostradas podem parecer maiores do que são</translation>
    </message>
    <message>
        <source>added line %1 of the second text: %2</source>
        <translation>linha %1 do segundo texto adicionada: %2</translation>
    </message>
    <message>
        <source>changed line %1 of the second text, after: %2</source>
        <translation>linha %1 do segundo texto alterada, depois: %2</translation>
    </message>
</context>
<context>
    <name>gw::app::ErrorSpot</name>
    <message>
        <source>No error to go to: the last run did not point at one</source>
        <translation>Nenhum erro para onde ir: a última execução não indicou nenhum</translation>
    </message>
    <message>
        <source>The input has changed since the error: process it again to find the error</source>
        <translation>A entrada mudou desde o erro: processe-a de novo para encontrar o erro</translation>
    </message>
    <message>
        <source>The option has changed since the error: process again to find the error</source>
        <translation>A opção mudou desde o erro: processe de novo para encontrar o erro</translation>
    </message>
</context>
<context>
    <name>gw::app::FileActions</name>
    <message>
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>All text files</source>
        <translation>Todos os arquivos de texto</translation>
    </message>
    <message>
        <source>Open Text File</source>
        <translation>Abrir arquivo de texto</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Abrindo %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Opened: </source>
        <translation>Aberto: </translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Salvar arquivo de texto</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>%1 was opened as %2. Save %3 as %4, or keep %2?</source>
        <translation>%1 foi aberto como %2. Salvar %3 como %4 ou manter %2?</translation>
    </message>
    <message>
        <source>Save as &amp;%1</source>
        <translation>Salvar como &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Manter %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Gravar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The output box holds the message of an operation that failed. Write it into %1?</source>
        <translation>A caixa de saída contém a mensagem de uma operação que falhou. Gravá-la em %1?</translation>
    </message>
    <message>
        <source>The output box is empty. Replace the contents of %1 with it?</source>
        <translation>A caixa de saída está vazia. Substituir o conteúdo de %1 por ela?</translation>
    </message>
    <message>
        <source>The output was made from the text the input box held before %1 was opened. Write it into %1 anyway?</source>
        <translation>A saída foi feita com o texto que a entrada tinha antes de %1 ser aberto. Gravá-la em %1 mesmo assim?</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source> as %1; opened as %2</source>
        <translation> como %1; aberto como %2</translation>
    </message>
    <message>
        <source>Saved: </source>
        <translation>Salvo: </translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Limpar texto</translation>
    </message>
    <message>
        <source>Clear %1 MB of text? A text this big can&apos;t be brought back with Undo.</source>
        <translation>Limpar %1 MB de texto? Um texto tão grande não pode ser recuperado com Desfazer.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Text cleared</source>
        <translation>Texto limpo</translation>
    </message>
    <message>
        <source>%1 is stored as %2, and Save keeps it so.</source>
        <translation>%1 está armazenado como %2, e Salvar o mantém assim.</translation>
    </message>
    <message>
        <source>%1 was opened as %2; Save writes %3. Save As can keep the file&apos;s own form.</source>
        <translation>%1 foi aberto como %2; Salvar grava %3. Salvar como pode manter a forma do arquivo.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>%1 (missing: remove from the list)</source>
        <translation>%1 (não encontrado: remover da lista)</translation>
    </message>
    <message>
        <source>Removed from the recent files: </source>
        <translation>Removido dos arquivos recentes: </translation>
    </message>
    <message>
        <source>Save &amp;Input…</source>
        <translation>Salvar &amp;entrada…</translation>
    </message>
    <message>
        <source>Save Input Text</source>
        <translation>Salvar texto de entrada</translation>
    </message>
    <message>
        <source>Save &amp;Output…</source>
        <translation>Salvar &amp;saída…</translation>
    </message>
    <message>
        <source>Save Output Text</source>
        <translation>Salvar texto de saída</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>An error occurred: %1

Glyphwise Tools must close. Save your texts first?</source>
        <translation>Ocorreu um erro: %1

O Glyphwise Tools precisa fechar. Salvar seus textos antes?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace its contents anyway? It stays read-only.</source>
        <translation>%1 é somente leitura. Substituir o conteúdo mesmo assim? O arquivo continua somente leitura.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a named pipe (FIFO), not a file: reading it could wait for ever.</source>
        <translation>%1 é um pipe nomeado (FIFO), não um arquivo: lê-lo poderia esperar para sempre.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file.</source>
        <translation>%1 é um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file.</source>
        <translation>%1 é um socket, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>; bad bytes shown as U+FFFD: %1</source>
        <translation>; bytes inválidos mostrados como U+FFFD: %1</translation>
    </message>
    <message>
        <source>Reopened: </source>
        <translation>Reaberto: </translation>
    </message>
    <message>
        <source>%1 was read with %2 bad byte sequences shown as U+FFFD. Saving writes U+FFFD in their place: the original bytes are lost. Write %1 anyway?</source>
        <translation>%1 foi lido com %2 sequências de bytes inválidas mostradas como U+FFFD. Salvar grava U+FFFD no lugar delas: os bytes originais se perdem. Gravar %1 mesmo assim?</translation>
    </message>
    <message>
        <source>%1 bad byte sequences were read as U+FFFD: Save can&apos;t give them back.</source>
        <translation>%1 sequências de bytes inválidas foram lidas como U+FFFD: Salvar não pode devolvê-las.</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) brings them back.</source>
        <translation>Desfazer (Ctrl+Z) as traz de volta.</translation>
    </message>
    <message>
        <source>A text of %1 MB is too big to be brought back with Undo.</source>
        <translation>Um texto de %1 MB é grande demais para ser recuperado com Desfazer.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved. Replace them with %1? %2</source>
        <translation>A caixa de entrada tem alterações não salvas. Substituí-las por %1? %2</translation>
    </message>
    <message>
        <source>%1. Saving writes them as they show now. Write %2 as UTF-8 anyway? (Save As can keep the file&apos;s own form.)</source>
        <translation>%1. Salvar os grava como aparecem agora. Gravar %2 em UTF-8 mesmo assim? (Salvar como pode manter a forma do arquivo.)</translation>
    </message>
    <message>
        <source>Input saved: </source>
        <translation>Entrada salva: </translation>
    </message>
    <message>
        <source>Save Output writes the output box into %1; the edits of the input are not kept.</source>
        <translation>“Salvar saída” grava a caixa de saída em %1; as alterações da entrada não são mantidas.</translation>
    </message>
    <message>
        <source>Save Output… writes the output box to a file you choose; the edits of the input are not kept.</source>
        <translation>“Salvar saída…” grava a caixa de saída em um arquivo à sua escolha; as alterações da entrada não são mantidas.</translation>
    </message>
    <message>
        <source>The input box holds edits that are not saved.</source>
        <translation>A caixa de entrada tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save Input… writes the input to a file of its own.</source>
        <translation>“Salvar entrada…” grava a entrada em um arquivo próprio.</translation>
    </message>
    <message>
        <source>Discard closes the window, and the edits are lost.</source>
        <translation>“Descartar” fecha a janela, e as alterações são perdidas.</translation>
    </message>
    <message>
        <source>Save &amp;Output</source>
        <translation>Salvar &amp;saída</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Não fechado: as alterações não estão salvas</translation>
    </message>
    <message>
        <source> (%1 more dropped; only the first is opened)</source>
        <translation> (mais %1 soltos; só o primeiro é aberto)</translation>
    </message>
</context>
<context>
    <name>gw::app::FileForms</name>
    <message>
        <source>UTF-8, bad bytes shown as U+FFFD</source>
        <translation>UTF-8, bytes inválidos como U+FFFD</translation>
    </message>
</context>
<context>
    <name>gw::app::FindBar</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find in the box (Enter: next, Shift+Enter: previous)</source>
        <translation>Localizar na caixa (Enter: próximo, Shift+Enter: anterior)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palavra inteira</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Read the text as a pattern, in the same syntax as the operations</source>
        <translation>Ler o texto como um padrão, com a mesma sintaxe das operações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the search</source>
        <translation>Parar a busca</translation>
    </message>
    <message>
        <source>Close the bar (Esc)</source>
        <translation>Fechar a barra (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message>
        <source>Replace with (with a pattern: \1, \g&lt;name&gt; for its groups)</source>
        <translation>Substituir por (com um padrão: \1, \g&lt;name&gt; para seus grupos)</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Substituir:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace the selected match and go to the next</source>
        <translation>Substituir a ocorrência selecionada e ir para a próxima</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Replace every match; one Undo takes it all back</source>
        <translation>Substituir todas as ocorrências; um único Desfazer reverte tudo</translation>
    </message>
    <message>
        <source>Go to line</source>
        <translation>Ir para a linha</translation>
    </message>
    <message>
        <source>Go to line:</source>
        <translation>Ir para a linha:</translation>
    </message>
    <message>
        <source>A line from 1 to %1, or line:column</source>
        <translation>Uma linha de 1 a %1, ou linha:coluna</translation>
    </message>
    <message>
        <source>Not a valid pattern: %1</source>
        <translation>Padrão inválido: %1</translation>
    </message>
    <message>
        <source>Not enough memory to search this text</source>
        <translation>Memória insuficiente para localizar neste texto</translation>
    </message>
    <message>
        <source>Replace All cancelled: nothing was replaced</source>
        <translation>Substituir tudo cancelado: nada foi substituído</translation>
    </message>
    <message>
        <source>Passed the end: went on from the top</source>
        <translation>Fim alcançado: continuando do início</translation>
    </message>
    <message>
        <source>Passed the start: went on from the bottom</source>
        <translation>Início alcançado: continuando do fim</translation>
    </message>
    <message>
        <source>Replacing… %1%</source>
        <translation>Substituindo… %1%</translation>
    </message>
    <message>
        <source>Replacing…</source>
        <translation>Substituindo…</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>Search cancelled: %1 found</source>
        <translation>Busca cancelada: %1 encontradas</translation>
    </message>
    <message>
        <source>Searching… %1% (%2 found)</source>
        <translation>Localizando… %1% (%2 encontradas)</translation>
    </message>
    <message>
        <source>Searching… (%1 found)</source>
        <translation>Localizando… (%1 encontradas)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma ocorrência</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Ocorrências: %1</translation>
    </message>
    <message>
        <source>Nothing replaced: the box takes no edits while work runs</source>
        <translation>Nada foi substituído: a caixa não aceita edições enquanto há trabalho em andamento</translation>
    </message>
    <message>
        <source>Still searching: replace once the search has ended</source>
        <translation>Ainda localizando: substitua quando a busca terminar</translation>
    </message>
    <message>
        <source>Not a valid replacement: %1</source>
        <translation>Substituição inválida: %1</translation>
    </message>
    <message>
        <source>Not enough memory to replace in this text</source>
        <translation>Memória insuficiente para substituir neste texto</translation>
    </message>
    <message>
        <source>Nothing to replace</source>
        <translation>Nada a substituir</translation>
    </message>
    <message>
        <source>Nothing replaced: the text changed meanwhile</source>
        <translation>Nada foi substituído: o texto mudou nesse meio-tempo</translation>
    </message>
    <message>
        <source>Replaced: %1</source>
        <translation>Substituídas: %1</translation>
    </message>
    <message>
        <source>Type a line number, or line:column</source>
        <translation>Digite um número de linha, ou linha:coluna</translation>
    </message>
    <message>
        <source>There is no line %1: lines go from 1 to %2</source>
        <translation>Não existe a linha %1: as linhas vão de 1 a %2</translation>
    </message>
    <message>
        <source>Line %1 has columns 1 to %2</source>
        <translation>A linha %1 tem as colunas 1 a %2</translation>
    </message>
</context>
<context>
    <name>gw::app::KeptWork</name>
    <message>
        <source>The texts, the operation and the recipe will come back at the next start</source>
        <translation>Os textos, a operação e a receita voltarão na próxima inicialização</translation>
    </message>
    <message>
        <source>The texts will not be kept at close</source>
        <translation>Os textos não serão mantidos ao fechar</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The texts were not brought back: %1</source>
        <translation>Os textos não foram restaurados: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::LivePreview</name>
    <message>
        <source>Live paused: %1 — press Process</source>
        <translation>Ao vivo pausado: %1 — pressione Processar</translation>
    </message>
    <message>
        <source>Live paused: the last run took over a second — press Process</source>
        <translation>Ao vivo pausado: a última execução levou mais de um segundo — pressione Processar</translation>
    </message>
    <message>
        <source>Live resumed</source>
        <translation>Ao vivo retomado</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Live preview does not run &apos;%1&apos;: press Process to run it</source>
        <translation>A prévia ao vivo não executa “%1”: pressione Processar para executá-la</translation>
    </message>
</context>
<context>
    <name>gw::app::MainWindow</name>
    <message>
        <source>%1 was not opened: other work is running</source>
        <translation>%1 não foi aberto: outro trabalho está em andamento</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Colando</translation>
    </message>
    <message>
        <source>Not closed: the changes are not saved</source>
        <translation>Não fechado: as alterações não estão salvas</translation>
    </message>
    <message>
        <source>Error: not enough memory to show the result</source>
        <translation>Erro: memória insuficiente para mostrar o resultado</translation>
    </message>
    <message>
        <source>Settings not saved: </source>
        <translation>Configurações não salvas: </translation>
    </message>
    <message>
        <source>Live preview on: the output follows the input</source>
        <translation>Prévia ao vivo ativada: a saída acompanha a entrada</translation>
    </message>
    <message>
        <source>Live preview off</source>
        <translation>Prévia ao vivo desativada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Glyphwise Tools - Professional Text Processing</source>
        <translation>Glyphwise Tools - Processamento de texto profissional</translation>
    </message>
    <message>
        <source>Theme changed to light mode</source>
        <translation>Tema alterado para o modo claro</translation>
    </message>
    <message>
        <source>Theme changed to dark mode</source>
        <translation>Tema alterado para o modo escuro</translation>
    </message>
    <message>
        <source>Output moved to the input</source>
        <translation>Saída movida para a entrada</translation>
    </message>
    <message>
        <source>Closing once the save is done</source>
        <translation>Fechando quando terminar de salvar</translation>
    </message>
    <message>
        <source>%1 was not opened: a dialog is open</source>
        <translation>%1 não foi aberto: há uma caixa de diálogo aberta</translation>
    </message>
    <message>
        <source>%1 belongs to another user.</source>
        <translation>%1 pertence a outro usuário.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be read.</source>
        <translation>%1 não pode ser lido.</translation>
    </message>
    <message>
        <source>%1 holds no settings of Glyphwise Tools.</source>
        <translation>%1 não contém configurações do Glyphwise Tools.</translation>
    </message>
    <message>
        <source>%1 It was left untouched; the settings are kept in %2.</source>
        <translation>%1 O arquivo não foi alterado; as configurações ficam em %2.</translation>
    </message>
</context>
<context>
    <name>gw::app::OperationPanel</name>
    <message>
        <source>A whole number; left empty it is %1</source>
        <translation>Um número inteiro; vazio, vale %1</translation>
    </message>
    <message>
        <source>not a whole number: %1 is used instead</source>
        <translation>não é um número inteiro: %1 é usado no lugar</translation>
    </message>
</context>
<context>
    <name>gw::app::Processor</name>
    <message>
        <source>Running &apos;%1&apos;</source>
        <translation>Executando “%1”</translation>
    </message>
    <message>
        <source>The recipe has no ticked step to run: add a step, or tick one</source>
        <translation>A receita não tem nenhum passo marcado: adicione um passo ou marque um</translation>
    </message>
    <message>
        <source>Running the recipe</source>
        <translation>Executando a receita</translation>
    </message>
    <message>
        <source>%1 is still running: press Cancel or Esc to stop it</source>
        <translation>%1 ainda está em andamento: pressione Cancelar ou Esc para parar</translation>
    </message>
    <message>
        <source>Nothing is selected in the input: select the text to run on first</source>
        <translation>Nada está selecionado na entrada: selecione primeiro o texto a processar</translation>
    </message>
    <message>
        <source> on the selection (%1 characters); the rest of the input is unchanged</source>
        <translation> na seleção (%1 caracteres); o resto da entrada não mudou</translation>
    </message>
</context>
<context>
    <name>gw::app::RecipeEditor</name>
    <message>
        <source>Recipes</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: “%2”</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>No steps yet. Choose an operation and its options, then press Add step; the steps run one after the other.</source>
        <translation>Ainda não há passos. Escolha uma operação e suas opções e pressione Adicionar; os passos são executados um após o outro.</translation>
    </message>
    <message>
        <source>Recipe steps</source>
        <translation>Passos da receita</translation>
    </message>
    <message>
        <source>Steps run one after the other; a ticked step runs, selecting one shows its options, Alt+Up and Alt+Down move it</source>
        <translation>Os passos são executados um após o outro; um passo marcado é executado, selecioná-lo mostra suas opções, Alt+Cima e Alt+Baixo o movem</translation>
    </message>
    <message>
        <source>Tick or untick a step to run or skip it; select it to see its options; drag it or press Alt+Up and Alt+Down to move it</source>
        <translation>Marque ou desmarque um passo para executá-lo ou pulá-lo; selecione-o para ver suas opções; arraste-o ou pressione Alt+Cima e Alt+Baixo para movê-lo</translation>
    </message>
    <message>
        <source>Step %1 added: %2</source>
        <translation>Passo %1 adicionado: %2</translation>
    </message>
    <message>
        <source>Open Recipe</source>
        <translation>Abrir receita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>This recipe can&apos;t be used: %1</source>
        <translation>Esta receita não pode ser usada: %1</translation>
    </message>
    <message>
        <source>Recipe opened: %1 steps</source>
        <translation>Receita aberta: %1 passos</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Salvar receita</translation>
    </message>
    <message>
        <source>Recipe saved: </source>
        <translation>Receita salva: </translation>
    </message>
    <message>
        <source>Not taken into the recipe: </source>
        <translation>Não incluído na receita: </translation>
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
        <translation>Mostrar as ferramentas de %1</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Switches between the dark and the light appearance</source>
        <translation>Alterna entre a aparência escura e a clara</translation>
    </message>
    <message>
        <source>Restore Texts</source>
        <translation>Restaurar textos</translation>
    </message>
    <message>
        <source>Restore texts on start</source>
        <translation>Restaurar textos ao iniciar</translation>
    </message>
    <message>
        <source>Keeps the texts, the operation and the recipe at close, in a file only you can read, and brings them back at the next start</source>
        <translation>Guarda os textos, a operação e a receita ao fechar, em um arquivo que só você pode ler, e os traz de volta na próxima inicialização</translation>
    </message>
    <message>
        <source>Restore texts on start: the input, the output, the operation and the recipe come back after a restart (kept in a file only you can read)</source>
        <translation>Restaurar textos ao iniciar: a entrada, a saída, a operação e a receita voltam após reiniciar (guardadas em um arquivo que só você pode ler)</translation>
    </message>
    <message>
        <source>On start:</source>
        <translation>Ao iniciar:</translation>
    </message>
</context>
<context>
    <name>gw::app::Status</name>
    <message>
        <source>Operation &apos;%1&apos; completed successfully</source>
        <translation>Operação “%1” concluída com sucesso</translation>
    </message>
    <message>
        <source>Operation &apos;%1&apos; failed: %2</source>
        <translation>A operação “%1” falhou: %2</translation>
    </message>
    <message>
        <source>Error processing text: %1</source>
        <translation>Erro ao processar o texto: %1</translation>
    </message>
    <message>
        <source>Recipe completed: 1 step</source>
        <translation>Receita concluída: 1 passo</translation>
    </message>
    <message>
        <source>Recipe completed: %1 steps</source>
        <translation>Receita concluída: %1 passos</translation>
    </message>
    <message>
        <source>No input text to process</source>
        <translation>Nenhum texto de entrada para processar</translation>
    </message>
    <message>
        <source> (line %1, column %2)</source>
        <translation> (linha %1, coluna %2)</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Statistics of the input</source>
        <translation>Estatísticas da entrada</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato do arquivo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Lines: %1 | Words: %2 | Characters: %3</source>
        <translation>Linhas: %1 | Palavras: %2 | Caracteres: %3</translation>
    </message>
    <message>
        <source>File format: </source>
        <translation>Formato do arquivo: </translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Dispensar a mensagem</translation>
    </message>
    <message>
        <source>No messages yet</source>
        <translation>Nenhuma mensagem ainda</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>gw::app::TextArea</name>
    <message>
        <source>. Tab leaves the box; Ctrl+Tab types a tab.</source>
        <translation>. Tab sai da caixa; Ctrl+Tab digita uma tabulação.</translation>
    </message>
    <message>
        <source>%1 (Alt+%2). Tab moves on; Ctrl+Tab types a tab character.</source>
        <translation>%1 (Alt+%2). Tab avança; Ctrl+Tab digita uma tabulação.</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texto de entrada</translation>
    </message>
    <message>
        <source>Output text</source>
        <translation>Texto de saída</translation>
    </message>
    <message>
        <source>No change after this one</source>
        <translation>Nenhuma alteração depois desta</translation>
    </message>
    <message>
        <source>No change before this one</source>
        <translation>Nenhuma alteração antes desta</translation>
    </message>
    <message>
        <source>Comparing</source>
        <translation>Comparando</translation>
    </message>
    <message>
        <source>No output to copy</source>
        <translation>Nenhuma saída para copiar</translation>
    </message>
    <message>
        <source>Output copied to clipboard</source>
        <translation>Saída copiada para a área de transferência</translation>
    </message>
</context>
<context>
    <name>gw::app::TextBox</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
</context>
</TS>
