// Generators: Lorem Ipsum, random strings, combinations and permutations of a
// word list, integer sequences and suggested regular expressions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/formats/integer.hpp"
#include "core/operations/options.hpp"
#include "core/operations/refusal.hpp"

namespace gw::generators {

// The longest text, in characters, that a generator builds. A request for
// more is refused with `output_too_large`, so that no count typed into an
// entry can exhaust memory or hold up the window for minutes. The generators
// refuse (gw::Refusal) what they can't make: too few words, no character
// types, a step that never reaches the end.
inline constexpr std::uint64_t kMaxOutputCharacters = 268435456;  // 256 Mi

std::string generate_lorem_ipsum(const Integer& paragraphs = 3,
                                 const Integer& words_per_paragraph = 50);
std::string generate_random_string(const Integer& length = 10, bool include_uppercase = true,
                                   bool include_lowercase = true, bool include_numbers = true,
                                   bool include_symbols = false);
std::string generate_word_combinations(std::string_view text, const Integer& max_combinations = 100);
std::string generate_permutations(std::string_view text, const Integer& max_permutations = 100);
std::string generate_number_sequence(const Integer& start = 1, const Integer& end = 100,
                                     const Integer& step = 1);
std::string generate_regex_pattern(std::string_view text);

// "Error: Output too large ({n} characters requested; the limit is 268435456)";
// with `at_least`, n is a lower bound ("at least {n} characters").
Refusal output_too_large(const Integer& characters, bool at_least = false);

}  // namespace gw::generators
