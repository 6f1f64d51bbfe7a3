/*
 * Checks the Regex class from both ends: what a pattern matches and how a replacement template
 * expands, and which patterns, templates and subjects are refused. Tables of cases run through
 * small parameterised tests for replacing, searching and rejecting; plain tests cover group
 * counts, match spans, callbacks, threads, limits and speed. A fixture with one shared string of
 * all Unicode scalar values compares the character types with the program's own predicates.
 * Failures come in kinds that must stay apart: PatternError for a bad pattern or template,
 * PatternLimitExceeded for runaway matching, and a plain Failure for a subject that cannot be
 * matched.
 */
#include "core/formats/pattern.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <chrono>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw {
namespace {

// The pattern and the template are C strings and so end at the first NUL; a NUL in them has to be
// written as an escape. The subject and the expected text are std::string, built with an explicit
// length where they hold a real NUL, as in std::string("a\0b", 3).
struct ReplaceCase {
  const char* pattern;
  std::string subject;
  const char* replacement;
  std::string expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ReplaceCase. It is what makes a failing case show its pattern, subject and template.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
  *os << "pattern «" << c.pattern << "» subject «" << c.subject << "» replacement «" << c.replacement << "»";
}

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// The tables rest on one rule for walking a subject. With x* on "abxd" there are empty matches at
// 0 and 1, the x from 2 to 3, an empty match at 3 where the x ended, and one at 4, the end. Each
// becomes a dash and the unmatched a, b and d are copied, which gives "-a-b--d-".
TEST_P(ReplaceTest, ReplacesEveryMatch) {
  const ReplaceCase& c = GetParam();
  // The Regex is built anew for each case, so no state passes from one to the next. A pattern that
  // is wrongly refused throws here, and GoogleTest reports the exception as a failure of that
  // case.
  EXPECT_EQ(Regex(c.pattern).replace_all(c.subject, c.replacement), c.expected);
}

// The documented examples of Search & Replace in pattern mode.
INSTANTIATE_TEST_SUITE_P(Examples, ReplaceTest,
                         ::testing::Values(ReplaceCase{R"(.)", "a.b.c", "-", "-----"},
                                           ReplaceCase{R"((\w+)=(\w+))", "x=1, y=2", R"(\2=\1)", "1=x, 2=y"},
                                           ReplaceCase{R"(^ )", " a\n b", "", "a\n b"},
                                           ReplaceCase{R"((?m)^ )", " a\n b", "", "a\nb"},
                                           ReplaceCase{R"(a|(b))", "ab", R"([\1])", "[][b]"},
                                           ReplaceCase{R"(x*)", "abxd", "-", "-a-b--d-"},
                                           ReplaceCase{"", "abc", "-", "-a-b-c-"},
                                           ReplaceCase{"", "", "-", "-"}));

// Empty matches: one at a place where the previous match ended counts, a
// second empty one at the same place does not.
INSTANTIATE_TEST_SUITE_P(EmptyMatches, ReplaceTest,
                         ::testing::Values(ReplaceCase{R"(a*)", "baaac", "-", "-b--c-"},
                                           ReplaceCase{R"(a*?)", "aa", "-", "-----"},
                                           ReplaceCase{R"(\b)", "ab cd", "|", "|ab| |cd|"},
                                           ReplaceCase{R"(\B)", "ab cd", "|", "a|b c|d"},
                                           ReplaceCase{R"(\B)", "", "|", "|"},
                                           ReplaceCase{R"((?m)$)", "a\nb", "!", "a!\nb!"},
                                           ReplaceCase{R"(x*)", "é", "-", "-é-"},
                                           ReplaceCase{R"(|a)", "a", "-", "---"},
                                           ReplaceCase{R"(a|)", "a", "-", "--"}));

// Anchors, the dot and the leading inline flags.
INSTANTIATE_TEST_SUITE_P(
    AnchorsAndFlags, ReplaceTest,
    ::testing::Values(ReplaceCase{R"($)", "a\n", "X", "aX\nX"},
                      ReplaceCase{R"($)", "a\n\n", "X", "a\nX\nX"},
                      ReplaceCase{R"((?m)$)", "a\nb\n", "X", "aX\nbX\nX"},
                      ReplaceCase{R"(\Z)", "a\n", "X", "a\nX"},
                      ReplaceCase{R"(\Aa)", "aa", "X", "Xa"},
                      ReplaceCase{R"((?m)\Aa)", "a\na", "X", "X\na"},
                      ReplaceCase{R"((?m)^)", "a\nb\n", "X", "Xa\nXb\nX"},
                      ReplaceCase{R"(^)", "a\nb", "X", "Xa\nb"},
                      ReplaceCase{R"(.)", "a\nb\r", "X", "X\nXX"},
                      ReplaceCase{R"((?s).)", "a\nb", "X", "XXX"},
                      ReplaceCase{R"(a)", "aA", "X", "XA"},
                      ReplaceCase{R"((?i)a)", "aA", "X", "XX"},
                      ReplaceCase{R"((?im)^a)", "A\na", "X", "X\nX"},
                      ReplaceCase{R"((?i)(?m)^a)", "A\na", "X", "X\nX"},
                      ReplaceCase{R"((?#note)(?i)a)", "A", "X", "X"},
                      ReplaceCase{R"((?x) (?i) a)", "A", "X", "X"},
                      ReplaceCase{R"((?u)\w)", "é", "X", "X"},
                      // scoped flags
                      ReplaceCase{R"((?i:a)b)", "AbAB", "X", "XAB"},
                      ReplaceCase{R"((?i)(?-i:a)b)", "aBAB", "X", "XAB"},
                      ReplaceCase{R"((?s:.).)", "\n\n\na", "X", "\n\nX"},
                      ReplaceCase{R"((?m:^a)|^b)", "b\na\nb", "X", "X\nX\nb"},
                      ReplaceCase{R"((?x:a b)c d)", "abc d", "X", "X"},
                      ReplaceCase{R"((?x)(?-x:a b)c d)", "a bcd", "X", "X"}));

// Case-insensitive matching uses simple case folding.
INSTANTIATE_TEST_SUITE_P(CaseFolding, ReplaceTest,
                         ::testing::Values(ReplaceCase{R"((?i)s)", "sSſ", "X", "XXX"},
                                           ReplaceCase{R"((?i)k)", "kK\u212A", "X", "XXX"},
                                           ReplaceCase{R"((?i)σ)", "σςΣ", "X", "XXX"},
                                           ReplaceCase{R"((?i)ß)", "ßẞ", "X", "XX"},
                                           ReplaceCase{R"((?i)ss)", "ß", "X", "ß"},
                                           ReplaceCase{R"((?i)i)", "iIİı", "X", "XXİı"},
                                           ReplaceCase{R"((?i)ı)", "Iıi", "X", "IXi"},
                                           ReplaceCase{R"((?i)İ)", "iİI", "X", "iXI"},
                                           ReplaceCase{R"((?i)ǅ)", "ǄǅǆDž", "X", "XXXDž"},
                                           ReplaceCase{R"((?i)[a-z]+)", "ÀbC", "X", "ÀX"},
                                           ReplaceCase{R"((?i)é)", "É", "X", "X"},
                                           ReplaceCase{R"((?i)(a)\1)", "aA", "X", "X"}));

// \d, \w, \s, \b and their ASCII forms under (?a).
INSTANTIATE_TEST_SUITE_P(
    CharacterTypes, ReplaceTest,
    ::testing::Values(ReplaceCase{R"(\d)", "3٣²①", "X", "XX²①"},
                      ReplaceCase{R"(\D)", "3٣²", "X", "3٣X"},
                      ReplaceCase{R"(\w)", "a_1²٣é-\u0301\u203F", "X", "XXXXXX-\u0301\u203F"},
                      ReplaceCase{R"(\W+)", "a-\u0301b", "X", "aXb"},
                      ReplaceCase{R"(\s)",
                                  "\t\n\v\f\r\x1c\x1d\x1e\x1f \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F"
                                  "\u205F\u3000",
                                  "X", std::string(20, 'X')},
                      ReplaceCase{R"(\s)", "\u200B\u180E\u2060\uFEFFa\x08", "X", "\u200B\u180E\u2060\uFEFFa\x08"},
                      ReplaceCase{R"(\S)", "a\x1c\u3000b", "X", "X\x1c\u3000X"},
                      ReplaceCase{R"(\bé)", "xé é", "X", "xé X"},
                      ReplaceCase{R"((?a)\w)", "é_a9٣", "X", "éXXX٣"},
                      ReplaceCase{R"((?a)\W)", "é_", "X", "X_"},
                      ReplaceCase{R"((?a)\d)", "٣3", "X", "٣X"},
                      ReplaceCase{R"((?a)\s)", "\x1c \u00A0\t", "X", "\x1cX\u00A0X"},
                      ReplaceCase{R"((?a)\S)", "\x1c ", "X", "X "},
                      ReplaceCase{R"((?a)\bx)", "éx", "X", "éX"},
                      ReplaceCase{R"((?a)[\w\s]+)", "ab é\x1c", "X", "Xé\x1c"},
                      ReplaceCase{R"((?ai)k)", "kK\u212A", "X", "XXX"},
                      // Characters that Unicode assigned after the engine's
                      // own tables: Kawi digit one, a CJK Extension H
                      // ideograph.
                      ReplaceCase{R"(\d)", "\U00011F51", "X", "X"},
                      ReplaceCase{R"(\w+)", "a\U00031350b", "X", "X"},
                      ReplaceCase{R"(\b)", "\U00031350", "|", "|\U00031350|"},
                      ReplaceCase{R"([^\W\d])", "\U00011F51\U00031350", "X", "\U00011F51X"}));

// Escapes outside and inside classes.
INSTANTIATE_TEST_SUITE_P(
    Escapes, ReplaceTest,
    ::testing::Values(ReplaceCase{R"(\x41\u0042\U00000043)", "ABC", "X", "X"},
                      ReplaceCase{R"(\u00e9\U0001F600)", "é\U0001F600", "X", "X"},
                      ReplaceCase{R"(\N{LATIN SMALL LETTER E WITH ACUTE})", "é", "X", "X"},
                      ReplaceCase{R"(\N{latin small letter a})", "a", "X", "X"},
                      ReplaceCase{R"(\0)", std::string("a\0b", 3), "X", "aXb"},
                      ReplaceCase{R"(\07)", "\a", "X", "X"},
                      ReplaceCase{R"(\0101)", std::string("\b1", 2), "X", "X"},
                      ReplaceCase{R"(\101)", "A", "X", "X"},
                      ReplaceCase{R"(\377)", "\u00FF", "X", "X"},
                      ReplaceCase{R"(\a\f\n\r\t\v)", "\a\f\n\r\t\v", "X", "X"},
                      ReplaceCase{R"(\\\.\-\#\ \é\{)", "\\.-# é{", "X", "X"},
                      ReplaceCase{R"(\$\^\*\+\?\(\)\[\]\|)", "$^*+?()[]|", "X", "X"},
                      ReplaceCase{R"([\b])", "a\bb", "X", "aXb"},
                      ReplaceCase{R"([\101\0\7\18])", std::string("A\0\a\x01" "8b", 6), "X", "XXXXXb"},
                      ReplaceCase{R"([\x41-\x43\u00e9\N{DIGIT ONE}])", "ABCDé1", "X", "XXXDXX"},
                      ReplaceCase{R"([\\\]\-])", "\\]-a", "X", "XXXa"}));

// Quantifiers, including {,n} and braces that start no quantifier.
INSTANTIATE_TEST_SUITE_P(Quantifiers, ReplaceTest,
                         ::testing::Values(ReplaceCase{R"(a{,2})", "aaa", "X", "XXX"},
                                           ReplaceCase{R"(a{2})", "aaaaa", "X", "XXa"},
                                           ReplaceCase{R"(a{2,})", "aaaaa a", "X", "X a"},
                                           ReplaceCase{R"(a{1,2})", "aaa", "X", "XX"},
                                           ReplaceCase{R"(a{,})", "aaa", "X", "XX"},
                                           ReplaceCase{R"(a{0})", "a", "X", "XaX"},
                                           ReplaceCase{R"(a{})", "a{}", "X", "X"},
                                           ReplaceCase{R"(a{1)", "a{1", "X", "X"},
                                           ReplaceCase{R"(a{ 1})", "a{ 1}", "X", "X"},
                                           ReplaceCase{R"(a{1,2,3})", "a{1,2,3}", "X", "X"},
                                           ReplaceCase{R"(a{x})", "a{x}", "X", "X"},
                                           ReplaceCase{R"({)", "{", "X", "X"},
                                           ReplaceCase{R"(x{1}})", "x}", "X", "X"},
                                           ReplaceCase{R"(a+?)", "aaa", "X", "XXX"},
                                           ReplaceCase{R"(a??b)", "ab", "X", "X"},
                                           ReplaceCase{R"(a{1,3}?)", "aaa", "X", "XXX"},
                                           ReplaceCase{R"(a*+a)", "aaa", "X", "aaa"},
                                           ReplaceCase{R"(a{1,2}+)", "aaa", "X", "XX"},
                                           ReplaceCase{R"((?x)a #c
 *)", "aaa", "X", "XX"},
                                           ReplaceCase{R"(a(?#c)*)", "aaa", "X", "XX"}));

// Classes: "]" first is literal, "[" is literal, no POSIX classes.
INSTANTIATE_TEST_SUITE_P(Classes, ReplaceTest,
                         ::testing::Values(ReplaceCase{R"([]a])", "]ab", "X", "XXb"},
                                           ReplaceCase{R"([^]a])", "]ab", "X", "]aX"},
                                           ReplaceCase{R"([a-])", "a-b", "X", "XXb"},
                                           ReplaceCase{R"([-a])", "a-b", "X", "XXb"},
                                           ReplaceCase{R"([a\-z])", "a-mz", "X", "XXmX"},
                                           ReplaceCase{R"([[])", "a[", "X", "aX"},
                                           ReplaceCase{R"([[:alpha:]])", "a:]", "X", "aX"},
                                           ReplaceCase{R"([[.a.]])", "a]", "X", "X"},
                                           ReplaceCase{R"([.*+?{}()|$^])", ".*+?{}()|$^a", "X", "XXXXXXXXXXXa"},
                                           ReplaceCase{R"([^a])", "a\nb", "X", "aXX"},
                                           ReplaceCase{R"([\s]+)", "a \x1c\u3000b", "X", "aXb"},
                                           ReplaceCase{R"([\S]+)", "ab \x1c\u3000", "X", "X \x1c\u3000"},
                                           ReplaceCase{R"([^\s]+)", "ab \x1c", "X", "X \x1c"},
                                           ReplaceCase{R"([^\S]+)", "ab \x1c\u3000c", "X", "abXc"},
                                           ReplaceCase{R"([\S\s]+)", "a \n", "X", "X"},
                                           ReplaceCase{R"([^\S\n]+)", "a \t\nb", "X", "aX\nb"},
                                           ReplaceCase{R"([\d_]+)", "a_3٣b", "X", "aXb"},
                                           ReplaceCase{R"([^\W_]+)", "ab_cd", "X", "X_X"},
                                           ReplaceCase{R"([\D\d]+)", "a1\n", "X", "X"},
                                           ReplaceCase{R"((?x)[ #])", "a #", "X", "aXX"},
                                           ReplaceCase{R"([é-ë])", "eéêëì", "X", "eXXXì"}));

// Groups, back-references, look-around, alternation, conditionals.
INSTANTIATE_TEST_SUITE_P(
    Groups, ReplaceTest,
    ::testing::Values(ReplaceCase{R"((a)\1)", "aaa", "X", "Xa"},
                      ReplaceCase{R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\10)", "abcdefghijj", "X", "X"},
                      ReplaceCase{R"((a)\141)", "aa", "X", "X"},
                      ReplaceCase{R"((?P<word>\w+) (?P=word))", "the the end", "X", "X end"},
                      ReplaceCase{R"((?P<café>a)(?P=café))", "aa", "X", "X"},
                      ReplaceCase{R"((?:ab)+)", "ababa", "X", "Xa"},
                      ReplaceCase{R"((?<=a)b)", "ab bb", "X", "aX bb"},
                      ReplaceCase{R"((?<!a)b)", "ab bb", "X", "ab XX"},
                      ReplaceCase{R"((?<=b)c)", "bcbc", "X", "bXbX"},
                      ReplaceCase{R"(a(?=b))", "ab ac", "X", "Xb ac"},
                      ReplaceCase{R"(a(?!b))", "ab ac", "X", "ab Xc"},
                      ReplaceCase{R"((?<=ab|c)d)", "abd cd bd", "X", "abX cX bd"},
                      ReplaceCase{R"((?>a+)b)", "aab", "X", "X"},
                      ReplaceCase{R"((?>a+)a)", "aaa", "X", "aaa"},
                      ReplaceCase{R"((x)?(?(1)y|z))", "xy z xz", "X", "X X xX"},
                      ReplaceCase{R"((?P<n>x)?(?(n)y|z))", "xy z", "X", "X X"},
                      ReplaceCase{R"((?(1)a|b)(c))", "bc ac", "X", "X ac"},
                      ReplaceCase{R"(cat|dog)", "cat dog cow", "X", "X X cow"},
                      ReplaceCase{R"(()*)", "a", "X", "XaX"},
                      ReplaceCase{R"((?=a)*a)", "a", "X", "X"},
                      // A surrogate in the pattern matches nothing (text that
                      // holds one is refused).
                      ReplaceCase{R"(\ud800|a)", "ba", "X", "bX"},
                      ReplaceCase{R"([\ud800-\udfffa])", "ba", "X", "bX"},
                      ReplaceCase{R"([^\ud800])", "ba", "X", "XX"}));

// Verbose mode: only space, TAB, LF, CR, VT and FF are ignored, and
// comments run to the end of the line.
INSTANTIATE_TEST_SUITE_P(Verbose, ReplaceTest,
                         ::testing::Values(ReplaceCase{"(?x) a b # comment\n c", "abc a b", "X", "X a b"},
                                           ReplaceCase{R"((?x)a\ b\#)", "a b#", "X", "X"},
                                           ReplaceCase{"(?x)a\u00A0b", "a\u00A0b", "X", "X"},
                                           ReplaceCase{"(?x)a\u2028b\u0085", "a\u2028b\u0085", "X", "X"},
                                           ReplaceCase{"(?x)a\t\n\r\v\fb", "ab", "X", "X"},
                                           ReplaceCase{"(?x)a # comment without end", "a", "X", "X"},
                                           ReplaceCase{"(?x)a{1, 2}", "a{1,2}", "X", "X"}));

// Replacement templates.
INSTANTIATE_TEST_SUITE_P(
    Templates, ReplaceTest,
    ::testing::Values(ReplaceCase{R"((a)(b))", "ab", R"(\g<0>|\g<1>|\g<2>|\g<00>|\g<002>)", "ab|a|b|ab|b"},
                      ReplaceCase{R"((?P<first>a)(?P<second>b))", "ab", R"(\g<second>\g<first>)", "ba"},
                      ReplaceCase{R"((a))", "a", R"(\1a)", "aa"},
                      ReplaceCase{R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)(r))",
                                  "abcdefghijklmnopqr", R"(\189)", "r9"},
                      ReplaceCase{R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)(r))",
                                  "abcdefghijklmnopqr", R"(\10\1)", "ja"},
                      ReplaceCase{R"(a)", "a", R"(\101)", "A"},
                      ReplaceCase{R"(a)", "a", R"(\377)", "\u00FF"},
                      ReplaceCase{R"(a)", "a", R"([\0])", std::string("[\0]", 3)},
                      ReplaceCase{R"(a)", "a", R"(\07\077\0777)", "\a??7"},
                      ReplaceCase{R"(a)", "a", R"(\08)", std::string("\0" "8", 2)},
                      ReplaceCase{R"(a)", "a", R"(\a\b\f\n\r\t\v\\)", "\a\b\f\n\r\t\v\\"},
                      ReplaceCase{R"(a)", "a", R"(\&\-\é\ \{\})", R"(\&\-\é\ \{\})"},
                      ReplaceCase{R"(a)", "a", R"(\\1)", R"(\1)"},
                      ReplaceCase{R"(a|(b))", "a", R"([\1\g<1>])", "[]"},
                      ReplaceCase{R"((a)|b)", "ab", R"(<\1>)", "<a><>"},
                      ReplaceCase{R"(b)", "abc", "é\U0001F600", "aé\U0001F600c"},
                      ReplaceCase{R"(b)", "abc", "", "ac"},
                      ReplaceCase{R"((b))", "abc", R"(\1\1\1)", "abbbc"}));

// ---------------------------------------------------------------------------

struct SearchCase {
  const char* pattern;
  std::string subject;
  // Whether a match exists anywhere in the subject; where it lies is not checked.
  bool found;
};

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

// The search is not tied to the start of the subject: \bcat\b is found in "a cat." at 2. A pattern
// that must begin at the start has to say so with an anchor, which is why ^b is not found in "ab".
TEST_P(SearchTest, FindsOrNot) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(Regex(c.pattern).search(c.subject), c.found) << c.pattern << " in «" << c.subject << "»";
}

// The last two cases hold the difference between the end anchors: in "ab\n" the dollar sign also
// matches before the final newline, so b$ is found, while \Z matches at the very end only, so b\Z
// is not. The pattern \d{3} finds three Arabic-Indic digits, since \d is not limited to ASCII
// without the a flag.
INSTANTIATE_TEST_SUITE_P(Lines, SearchTest,
                         ::testing::Values(SearchCase{R"(^b)", "ab", false}, SearchCase{R"(^a)", "ab", true},
                                           SearchCase{R"(a$)", "ba", true}, SearchCase{R"(a$)", "ab", false},
                                           SearchCase{R"(^$)", "", true}, SearchCase{"", "", true},
                                           SearchCase{R"(\d{3})", "ab12", false},
                                           SearchCase{R"(\d{3})", "a٣٤٥", true},
                                           SearchCase{R"((?i)ERROR)", "an error", true},
                                           SearchCase{R"(error)", "an ERROR", false},
                                           SearchCase{R"(\bcat\b)", "concat", false},
                                           SearchCase{R"(\bcat\b)", "a cat.", true},
                                           SearchCase{R"(b\Z)", "ab\n", false},
                                           SearchCase{R"(b$)", "ab\n", true}));

// ---------------------------------------------------------------------------

class InvalidPatternTest : public ::testing::TestWithParam<const char*> {};

// Building the Regex must throw by itself, before any subject is seen. The braces matter: as a
// statement, Regex(GetParam()) would be read as the declaration of a function named GetParam, and
// nothing would be built.
TEST_P(InvalidPatternTest, IsRejected) { EXPECT_THROW(Regex{GetParam()}, PatternError) << GetParam(); }

// A "]" that comes first in a class is a literal, so "[]" and "[^]" are classes without an end. A
// lazy or possessive mark belongs to its quantifier, so a*? is complete and one more mark is a
// second repeat. Braces are refused only where they form a quantifier: "{1}a" has nothing to
// repeat, though a lone "{" is a literal. The last count has twenty digits and does not fit in 64
// bits; it must not wrap round to a small, acceptable number.
INSTANTIATE_TEST_SUITE_P(
    Structure, InvalidPatternTest,
    ::testing::Values("(", ")", "a)", "(a", "((a)", "[a", "[", "[]", "[^]", "a[b-", R"([\)", "*a", "+", "?", "a|*",
                      "(*)", "a**", "a+*", "a*??", "a{2}{3}", "a*?+", "{1}a", "x|{,2}", "^*", "$+", R"(\b*)",
                      R"(\A?)", R"(\Z{2})", "(?i)*", "a{2,1}", "a{70000}", "a{1,70000}",
                      "a{99999999999999999999}"));

INSTANTIATE_TEST_SUITE_P(
    Escapes, InvalidPatternTest,
    ::testing::Values(R"(\)", R"(a\)", R"(\q)", R"(\p{L})", R"(\P{L})", R"(\h)", R"(\H)", R"(\K)", R"(\Qa\E)", R"(\R)",
                      R"(\X)", R"(\k<a>)", R"(\G)", R"(\z)", R"(\c1)", R"(\o{101})", R"(\e)", R"(\g1)", R"(\x4)",
                      R"(\x4g)", R"(\xg)", R"(\u12)", R"(\U0010FFF)", R"(\U00110000)", R"(\N{BOGUS NAME})",
                      R"(\N)", R"(\N{})", R"(\N{LATIN SMALL LETTER A)", R"(\400)", R"(\777)", R"([\q])",
                      R"([\A])", R"([\Z])", R"([\B])", R"([\8])", R"([\9])", R"([\400])", R"([\p{L}])",
                      R"([\x4])"));

// Both ends of a range must be single characters, so \d or \w at either end is refused. They must
// also rise by code point: é is U+00E9 and a is U+0061, which makes "[é-a]" run backwards. In
// "[b-a-z]" the range b-a is already reversed.
INSTANTIATE_TEST_SUITE_P(
    Classes, InvalidPatternTest,
    ::testing::Values("[z-a]", R"([\d-z])", R"([a-\w])", R"([\s-\S])", "[b-a-z]", "[é-a]"));

// A back-reference needs a group that is already closed, so \1(a) and (a\1) both fail. Digits are
// read together: (a)\18 asks for group 18, not for group 1 followed by an 8. A conditional is
// looser and may name a group that opens later, but the group must exist: (?(2)a|b)(c) has only
// one. Look-behind needs a fixed length, which a+ and a* do not have; alternatives of different
// fixed lengths are accepted in the Groups cases.
INSTANTIATE_TEST_SUITE_P(
    GroupsAndReferences, InvalidPatternTest,
    ::testing::Values(R"(\1)", R"((a)\2)", R"((a\1))", R"(\1(a))", R"((a)\10)", R"((a)\11)", R"((a)\18)",
                      R"((?P<n>a)(?P<n>b))",
                      R"((?P<1>a))", R"((?P<a b>a))", R"((?P<>a))", R"((?P<a)", R"((?P<a-b>a))", R"((?P=x))",
                      R"((?P<x>a(?P=x)))", R"((?P=))", R"((?P>x))", R"((?Px))", R"((?<n>a))", R"((?'n'a))",
                      R"((?R))", R"((?1))", R"((?&n))", R"((?|a))", R"((?#abc)", R"((?(0)a|b))", R"((?(2)a|b)(c))",
                      R"((?(x)a|b))", R"((?(?=a)a|b))", R"((?(1)a|b|c)(d))", R"((?<=a+)b)", R"((?<=a*)b)",
                      R"((?)", R"((?<)", R"((?<x)", R"((?P)"));

// A flag group without a colon applies to the whole pattern and must lead it; even the space in "
// (?x)a" puts it too late. Turning a flag off needs a scope, so (?-i) is refused where (?-i:a) is
// accepted. One flag cannot be both set and cleared, as in (?i-i:a), and the a and u flags exclude
// each other and take no scope.
INSTANTIATE_TEST_SUITE_P(
    InlineFlags, InvalidPatternTest,
    ::testing::Values("a(?i)", "(a)(?i)", "((?i)a)", "a|(?i)b", " (?x)a", "(?i)a|(?m)b", "(?z)", "(?-i)", "(?i-i:a)",
                      "(?-:a)", "(?i-:a)", "(?au)", "(?L)", "(?a:a)", "(?-a:a)", "(?-u:a)", "(?i", "(?i-", "(?i-s",
                      "(?i:a", "(?-x)", "(?ix-m)"));

// Positions count characters, not bytes: in "é\q" the backslash is at position 1, although é takes
// two bytes in UTF-8.
TEST(PatternErrors, SayWhatAndWhere) {
  // Returns the text of the error, or "(valid)" for a pattern that is accepted. A pattern that
  // wrongly compiles thus shows up as a readable mismatch instead of an empty string.
  auto message = [](const char* p) {
    try {
      Regex r(p);
    } catch (const PatternError& e) {
      return std::string(e.what());
    }
    return std::string("(valid)");
  };
  EXPECT_EQ(message("("), "missing ), unterminated subpattern at position 0");
  EXPECT_EQ(message("ab)"), "unbalanced parenthesis at position 2");
  EXPECT_EQ(message("é\\q"), "bad escape \\q at position 1");
  EXPECT_EQ(message("a**"), "multiple repeat at position 2");
  EXPECT_EQ(message("*"), "nothing to repeat at position 0");
  // The position is that of the backslash: (a) takes up 0 to 2, so the reference starts at 3.
  EXPECT_EQ(message("(a)\\2"), "invalid group reference 2 at position 3");
  EXPECT_EQ(message("[a"), "unterminated character set at position 0");
  // Errors that the engine finds are placed at the token that caused them.
  EXPECT_EQ(message("ab(?<=a+)"), "lookbehind assertion is not fixed length at position 2");
}

// ---------------------------------------------------------------------------

struct TemplateErrorCase {
  // Must be a valid pattern. It is compiled outside the checks for an exception, so an error in it
  // would end the test instead of counting as the expected one.
  const char* pattern;
  const char* replacement;
};

class InvalidTemplateTest : public ::testing::TestWithParam<TemplateErrorCase> {};

// A template is checked against the pattern's groups whether or not it is ever expanded. Otherwise
// a bad template would go unnoticed until the first text with a match came along.
TEST_P(InvalidTemplateTest, IsRejectedEvenWithoutMatch) {
  const TemplateErrorCase& c = GetParam();
  const Regex r(c.pattern);
  // Here the pattern matches, since the patterns in the table all match an a.
  EXPECT_THROW(r.replace_all("ab", c.replacement), PatternError) << c.replacement;
  // Here there is no match, so only a check of the template made apart from expanding it can
  // throw.
  EXPECT_THROW(r.replace_all("zzz", c.replacement), PatternError) << c.replacement;
}

INSTANTIATE_TEST_SUITE_P(
    All, InvalidTemplateTest,
    ::testing::Values(TemplateErrorCase{"(a)", R"(\2)"}, TemplateErrorCase{"a", R"(\1)"},
                      TemplateErrorCase{"(a)", R"(\99)"}, TemplateErrorCase{"(a)", R"(\8)"},
                      TemplateErrorCase{"(a)", R"(\g<2>)"}, TemplateErrorCase{"(a)", R"(\g<name>)"},
                      TemplateErrorCase{"(?P<x>a)", R"(\g<y>)"}, TemplateErrorCase{"(a)", R"(\g<>)"},
                      TemplateErrorCase{"(a)", R"(\g<1)"}, TemplateErrorCase{"(a)", R"(\g)"},
                      TemplateErrorCase{"(a)", R"(\g1)"}, TemplateErrorCase{"(a)", R"(\g<a b>)"},
                      TemplateErrorCase{"(a)", R"(\g<-1>)"}, TemplateErrorCase{"(a)", R"(\g<+1>)"},
                      TemplateErrorCase{"(a)", R"(\g< 1>)"}, TemplateErrorCase{"(a)", R"(\g<1a>)"},
                      TemplateErrorCase{"(a)", R"(\g<١>)"}, TemplateErrorCase{"(a)", R"(\g<99999999999999999999>)"},
                      TemplateErrorCase{"(a)", R"(\q)"}, TemplateErrorCase{"(a)", R"(\x41)"},
                      TemplateErrorCase{"(a)", R"(\u0041)"}, TemplateErrorCase{"(a)", R"(\N{DIGIT ONE})"},
                      TemplateErrorCase{"(a)", R"(\d)"}, TemplateErrorCase{"(a)", R"(\Z)"},
                      TemplateErrorCase{"(a)", R"(x\)"}, TemplateErrorCase{"(a)", R"(\)"},
                      TemplateErrorCase{"(a)", R"(\\\)"}, TemplateErrorCase{"(a)", R"(\400)"},
                      TemplateErrorCase{"(a)", R"(\777)"}));

// ---------------------------------------------------------------------------

TEST(PatternGroups, AreCountedLikeTheDialect) {
  EXPECT_EQ(Regex("a").group_count(), 0u);
  // The groups that count are (a), the named one and (d), which captures although it sits inside a
  // look-ahead. The look-ahead itself and (?:b) capture nothing.
  EXPECT_EQ(Regex("(a)(?:b)(?P<c>c)(?=(d))").group_count(), 3u);
  // The comment ends at its first closing parenthesis, after the x. The parentheses that follow
  // are escaped or inside a class, so none of them opens a group.
  EXPECT_EQ(Regex(R"((?#(x)\(a\)[(])").group_count(), 0u);
  // The (1) in a conditional is a test of group 1, not a group of its own.
  EXPECT_EQ(Regex("(x)?(?(1)y|z)").group_count(), 1u);
}

// Spans are byte offsets with the end excluded, unlike the positions in error messages, which
// count characters.
TEST(PatternMatches, ReportByteSpansInOrder) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  Regex("é*").for_each_match("aéé", [&](std::size_t b, std::size_t e) { spans.emplace_back(b, e); });
  // The a takes byte 0 and each é two bytes, so the text is 5 bytes long. There is an empty match
  // before the a, then both é from 1 to 5, then an empty match at 5 where that one ended.
  const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 0}, {1, 5}, {5, 5}};
  EXPECT_EQ(spans, expected);
}

// A callback runs in the middle of the outer walk. Match data shared between Regex objects would
// be overwritten by the inner search, and the outer walk would then go on from a wrong place.
TEST(PatternMatches, MayStartAnotherMatchFromACallback) {
  const Regex outer(R"(\w+)");
  // Twenty groups, where the outer pattern has none, so the inner search needs more room for its
  // match data than the outer one set up.
  const Regex inner(R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)(r)(s)(t))");
  std::vector<std::string> words;
  outer.for_each_match("one two", [&](std::size_t b, std::size_t e) {
    words.emplace_back(std::string("one two").substr(b, e - b));
    EXPECT_FALSE(inner.search("xyz"));
  });
  EXPECT_EQ(words, (std::vector<std::string>{"one", "two"}));
}

// A const Regex may be used from several threads at once without a lock; any scratch data that
// matching needs must therefore not be shared between the calls.
TEST(PatternMatches, OneRegexServesSeveralThreads) {
  const Regex r(R"((\w+)=(\w+))");
  std::string s;
  for (int i = 0; i < 20'000; ++i) s += "k" + std::to_string(i) + "=v, ";
  // The single-threaded result is the reference for the four threads.
  const std::string expected = r.replace_all(s, R"(\2=\1)");
  // All four strings exist before the first thread starts. Each thread keeps a reference to its
  // own, which growing the vector later could leave dangling.
  std::vector<std::string> results(4);
  std::vector<std::thread> threads;
  // The loop variable is itself a reference, so capturing it by reference reaches the string in
  // results and stays valid after the round ends. Each thread writes to a different string, and
  // the subject and the Regex are only read.
  for (std::string& out : results) threads.emplace_back([&] { out = r.replace_all(s, R"(\2=\1)"); });
  // Joining must come before the results are read, and before the vector goes away: destroying a
  // thread that is still joinable terminates the program.
  for (std::thread& t : threads) t.join();
  // Comparing inside EXPECT_TRUE keeps these very long strings out of the message when they
  // differ.
  for (const std::string& out : results) EXPECT_TRUE(out == expected);
}

// ---------------------------------------------------------------------------
// Character types against the program's own Unicode predicates, over every
// scalar value.

class AllCodePoints : public ::testing::Test {
 protected:
  // Runs once for the whole suite, since building the text and tables for each test would be slow.
  // The tests only read them.
  static void SetUpTestSuite() {
    text_ = new std::string;
    starts_ = new std::vector<char32_t>;
    text_->reserve(5'000'000);
    // Indexed by byte offset into the text. All scalar values together take 4,382,592 bytes in
    // UTF-8 (128 of one byte, 1,920 of two, 61,440 of three and 1,048,576 of four), so the fixed
    // size is enough.
    starts_->resize(5'000'000, 0);
    word_ = new std::vector<char>(0x110000, 0);
    digit_ = new std::vector<char>(0x110000, 0);
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
      // Surrogates have to stay out of the text: a subject that holds one is refused as a whole,
      // and no test of the suite could run.
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      (*word_)[c] = unicode::is_word_char(c);
      (*digit_)[c] = unicode::decimal_digit_value(c) >= 0;
      (*starts_)[text_->size()] = c;
      // This must come after the line that records text_->size(): until the bytes are added, that
      // size is the offset at which c will start.
      append_utf8(*text_, c);
    }
  }
  static void TearDownTestSuite() {
    delete text_;
    delete starts_;
    delete word_;
    delete digit_;
  }

  // The code points that `pattern`, a leading inline flag group and a
  // one-character pattern, matches. Runs are matched whole, which keeps the
  // number of matches small.
  static std::vector<char> matched(const std::string& pattern) {
    std::string flags, body = pattern;
    // Recognises a flag group of exactly one letter, such as (?i). A longer one would stay in the
    // body, and the pattern would be refused, because the group wrapped around it means that it no
    // longer leads.
    if (pattern.rfind("(?", 0) == 0 && pattern.size() > 3 && pattern[3] == ')') {
      flags = pattern.substr(0, 4);
      body = pattern.substr(4);
    }
    std::vector<char> hit(0x110000, 0);
    // The flags go back in front of the added group, so "(?i)\w" becomes "(?i)(?:\w)+". The inner
    // group makes the plus apply to the whole body.
    Regex(flags + "(?:" + body + ")+").for_each_match(*text_, [&](std::size_t b, std::size_t e) {
      // A match covers a run of neighbouring characters, so the span is walked one character at a
      // time. next_code_point moves i on to the next start, and starts_ tells which code point
      // began at the old one.
      for (std::size_t i = b; i < e;) {
        hit[(*starts_)[i]] = 1;
        next_code_point(*text_, i);
      }
    });
    return hit;
  }

  // All scalar values in rising order, as UTF-8.
  static std::string* text_;
  // The code point that starts at a given byte offset. Offsets inside a character hold 0, so only
  // the start of a character may be looked up.
  static std::vector<char32_t>* starts_;
  static std::vector<char>* word_;   // unicode::is_word_char by code point
  static std::vector<char>* digit_;  // category Nd by code point
};

std::string* AllCodePoints::text_ = nullptr;
std::vector<char32_t>* AllCodePoints::starts_ = nullptr;
std::vector<char>* AllCodePoints::word_ = nullptr;
std::vector<char>* AllCodePoints::digit_ = nullptr;

// Compares each class with a predicate over every scalar value, so a difference in a single
// character between the engine and the program's tables is found.
TEST_F(AllCodePoints, ClassesFollowTheProgramsCharacterDatabase) {
  auto w = [](char32_t c) { return (*word_)[c] != 0; };
  auto d = [](char32_t c) { return (*digit_)[c] != 0; };
  auto s = [](char32_t c) { return is_space(c); };
  auto ascii_word = [](char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  // The expected sets are reduced by hand where one type contains another. Digits are word
  // characters, so whatever is not a word character is not a digit either, and [\D\W] comes down
  // to "not a digit". The lambdas refer to w, d, s and ascii_word by reference, so the list must
  // not outlive them.
  const std::vector<std::pair<const char*, std::function<bool(char32_t)>>> cases = {
      {R"(\w)", w},
      {R"(\W)", [&](char32_t c) { return !w(c); }},
      {R"(\d)", d},
      {R"(\D)", [&](char32_t c) { return !d(c); }},
      {R"(\s)", s},
      {R"(\S)", [&](char32_t c) { return !s(c); }},
      {R"((?i)\w)", w},
      {R"([\w])", w},
      {R"([\W])", [&](char32_t c) { return !w(c); }},
      {R"([\D])", [&](char32_t c) { return !d(c); }},
      {R"([^\W])", w},
      {R"([^\D])", d},
      {R"([\D\W])", [&](char32_t c) { return !d(c); }},
      {R"([\d\W])", [&](char32_t c) { return d(c) || !w(c); }},
      {R"([^\d\W])", [&](char32_t c) { return w(c) && !d(c); }},
      {R"([\U00011F50\W])", [&](char32_t c) { return c == 0x11F50 || !w(c); }},
      {R"([^\U00011F50\D])", [&](char32_t c) { return c != 0x11F50 && d(c); }},
      {R"([\S\W])", [&](char32_t c) { return !s(c) || !w(c); }},
      {R"([^\s\w])", [&](char32_t c) { return !s(c) && !w(c); }},
      {R"((?i)[^\s\w])", [&](char32_t c) { return !s(c) && !w(c); }},
      {R"([^\S])", s},
      {R"((?a)\w)", ascii_word},
      {R"((?a)\W)", [&](char32_t c) { return !ascii_word(c); }},
      {R"((?a)\d)", [](char32_t c) { return c >= '0' && c <= '9'; }},
      {R"((?a)\s)", [](char32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }},
  };
  for (const auto& [pattern, expected] : cases) {
    const std::vector<char> hit = matched(pattern);
    int wrong = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
      // Surrogates are not in the text and so are never hit, yet a negated class such as \W would
      // expect them.
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      // The counter only rises on a mismatch, because the left side is tested first. It limits the
      // output to three code points for each pattern; a wrong class could otherwise report a
      // million.
      if ((hit[c] != 0) != expected(c) && ++wrong <= 3) {
        ADD_FAILURE() << pattern << " at U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

TEST_F(AllCodePoints, WordBoundariesFollowTheWordCharacters) {
  // Neighbouring code points of the whole range exercise every pair of
  // word and non-word characters that occurs in it.
  for (const char* pattern : {R"(\b)", R"(\B)"}) {
    // Both patterns match without taking any text, so the start of each match says everything.
    std::vector<std::size_t> got;
    Regex(pattern).for_each_match(*text_, [&](std::size_t b, std::size_t) { got.push_back(b); });
    std::vector<std::size_t> want;
    // The place before the first character counts as a non-word one, as does the place after the
    // last, where after keeps its initial false.
    bool before = false;
    // The end of the text is a position of its own and may be a boundary, hence <= and not <.
    for (std::size_t i = 0; i <= text_->size();) {
      bool after = false;
      std::size_t next = i;
      if (i < text_->size()) after = (*word_)[next_code_point(*text_, next)] != 0;
      // pattern[1] is the letter after the backslash. For \b the position is wanted if the two
      // sides differ, for \B if they are alike; comparing the two truth values covers both.
      if ((before != after) == (pattern[1] == 'b')) want.push_back(i);
      // At the end next has not moved, so without this exit the loop would stay at the same
      // position for ever.
      if (i == text_->size()) break;
      before = after;
      i = next;
    }
    // The counts are compared first because they make a short, useful message; the check below
    // only tells that some position differs.
    EXPECT_EQ(got.size(), want.size()) << pattern;
    EXPECT_TRUE(got == want) << pattern;
  }
}

// ---------------------------------------------------------------------------

TEST(PatternLimits, RunawayBacktrackingFailsQuickly) {
  struct Case {
    const char* pattern;
    std::string subject;
  };
  // Three of the subjects end with the letter that the pattern needs last, behind a character that
  // breaks the run. An engine that first looks for a required letter will find it and cannot skip
  // the costly search.
  const std::vector<Case> cases = {
      {"(a*)*b", std::string(30, 'a') + "c b"},
      {"(x+x+)+y", std::string(40, 'x') + "zy"},
      {R"((\w+\s?)+$)", std::string(5000, 'a') + "!"},
      {"(a|aa)+c", std::string(200, 'a') + "bc"},
  };
  for (const Case& c : cases) {
    // The steady clock is not affected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    try {
      Regex(c.pattern).replace_all(c.subject, "-");
      // Only reached when nothing was thrown.
      ADD_FAILURE() << c.pattern << " finished without hitting the limit";
    } catch (const PatternLimitExceeded& e) {
      EXPECT_STREQ(e.what(), "Pattern matching exceeded the engine's backtracking limit");
    }
    // Measured after the handler, so the time includes compiling the pattern and all matching up
    // to the limit.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0) << c.pattern;
  }
  // The limit is a Failure: it takes the cycle's failure path.
  EXPECT_THROW(Regex("(a*)*b").search(std::string(30, 'a') + "c b"), Failure);
}

// The counterpart of the test above: limits strict enough to stop runaway patterns must still let
// an honest long match through.
TEST(PatternLimits, LongMatchesStillWork) {
  // One match over a megabyte needs more than the engine's default stack.
  std::string s;
  for (int i = 0; i < 500'000; ++i) s += "ab";
  EXPECT_EQ(Regex("(?:a|b)+").replace_all(s, "X"), "X");
  // The group is set anew for each character and keeps the last one, the final b. The empty match
  // that follows at the end of the text has no group 1, which expands to nothing, so the result is
  // a single b.
  EXPECT_EQ(Regex(R"((\w)*)").replace_all(s, R"(\1)"), "b");
}

TEST(PatternSubjects, LoneSurrogatesAreAFailure) {
  // The literal is split because a hex escape takes in every hex digit that follows; without the
  // break the b would become part of \x80.
  const std::string lone = "a\xED\xA0\x80" "b";  // U+D800 in its generalized form
  try {
    Regex("b").replace_all(lone, "c");
    ADD_FAILURE() << "no failure";
  } catch (const PatternError&) {
    ADD_FAILURE() << "reported as an invalid pattern";
  } catch (const Failure& e) {
    // The position counts characters: the a is 0 and the surrogate 1.
    EXPECT_STREQ(e.what(), "Patterns cannot match text that contains a lone surrogate (at position 1)");
  }
  EXPECT_THROW(Regex("x").search(lone), Failure);
  EXPECT_THROW(Regex("x").search("\xED\xBF\xBF"), Failure);  // U+DFFF
  // The byte 0xFF cannot occur in UTF-8 at all, so malformed text fails in the same way as a
  // surrogate.
  EXPECT_THROW(Regex("x").search("a\xFF"), Failure);
  // U+D7FF shares its first byte, 0xED, with the surrogates; only the second byte tells them
  // apart, 0x9F here against 0xA0 and above. A check of the first byte alone would refuse valid
  // text.
  EXPECT_TRUE(Regex("\u00E9").search("\xED\x9F\xBF\u00E9"));  // U+D7FF is fine
}

// One replacement at a time from a given place: the text before it is
// still context, and the walk stops when asked.
TEST(PatternReplacements, EachFromAPlaceInContext) {
  // In the subject the b is at 0 and the letters a are at 3, 6 and 9. The one at 3 follows an x,
  // so the look-behind rules it out.
  const Regex r(R"((?<=y)(a)|^b)");
  const std::string subject = "b xa ya ya";
  std::vector<std::string> seen;
  r.for_each_replacement(subject, "<\\1>", 1, [&](std::size_t begin, std::size_t end, std::string_view expansion) {
    seen.push_back(std::to_string(begin) + "-" + std::to_string(end) + ":" + std::string(expansion));
    // The value returned says whether to go on. After the first entry the size is 1, so this is
    // false and the a at 9 is not visited.
    return seen.size() < 1;
  });
  // "^b" is not found from 1: the start of the text is before it. The walk
  // stopped after the first.
  EXPECT_EQ(seen, std::vector<std::string>{"6-7:<a>"});
  seen.clear();
  // Starting at 0, the anchored b is found as well, and returning true carries the walk through to
  // the last match.
  r.for_each_replacement(subject, "[\\g<0>]", 0, [&](std::size_t begin, std::size_t, std::string_view expansion) {
    seen.push_back(std::to_string(begin) + ":" + std::string(expansion));
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0:[b]", "6:[a]", "9:[a]"}));
  // The pattern has one group, so a template that asks for group 7 is refused here just as it is
  // by replace_all.
  EXPECT_THROW(r.for_each_replacement(subject, "\\7", 0, [](std::size_t, std::size_t, std::string_view) { return true; }),
               PatternError);
}

// Guards against a cost for each match that grows with the length of the text. The subject is
// 454,546 copies of an 11-byte piece, 5,000,006 bytes, and each copy is one match.
TEST(PatternPerformance, ReplacesAcrossLargeText) {
  std::string s;
  s.reserve(5'000'000);
  while (s.size() < 5'000'000) s += "key=value, ";
  const auto start = std::chrono::steady_clock::now();
  const std::string out = Regex(R"((\w+)=(\w+))").replace_all(s, R"(\2=\1)");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Swapping key and value keeps the length of every pair, so the sizes must agree. The check is
  // fatal, so the text is not examined further if they do not.
  ASSERT_EQ(out.size(), s.size());
  // Two pieces of 11 bytes make up the 22 compared.
  EXPECT_EQ(out.substr(0, 22), "value=key, value=key, ");
  EXPECT_LT(seconds, 10.0);
}

}  // namespace
}  // namespace gw
