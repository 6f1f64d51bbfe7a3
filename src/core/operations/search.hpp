// Finding an operation by what a person types: one matcher for the command
// palette, which searches names, categories and keywords, and for the
// command line's "did you mean", which looks at names only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/catalogue.hpp"

namespace gw {

// How well one typed word (lower case) matches `target`, 0 for not at all:
// the start of one of its words, then a part of a word, then its letters in
// order ("rmdup" in "Remove Duplicate Lines"), then a word one slip away
// (a letter left out, added, changed or two swapped) for words of four
// letters or more.
int word_match(std::string_view word, std::string_view target);

// Names an operation also goes by, by its own name: the window gives its
// name and category in the language it shows, in lower case.
using OtherNames = std::map<std::string, std::string, std::less<>>;

// The operations that `query` finds, best first: every word of it must
// match, by name, category, keyword or other name ("alph" finds Sort Lines
// by "alphabetize"). An empty query finds nothing.
std::vector<const Operation*> search_operations(std::string_view query, const OtherNames& other_names = {});

// Names a person may have meant by `name`, at most three, closest first:
// those a few slips away from the whole name ("Uppercse"), else those whose
// names its words of three letters or more match, the most words first. A
// name far from every operation gets none, so that the hint never points
// somewhere arbitrary.
std::vector<const Operation*> suggest_operations(std::string_view name);

}  // namespace gw
