// Cleaning: removing line breaks, surplus whitespace, punctuation, non-ASCII
// characters, digits and markup tags.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::cleaning {

std::string remove_line_breaks(std::string_view text);
std::string remove_extra_spaces(std::string_view text);
enum class Trim : std::uint8_t { Both, Left, Right };
std::string trim_lines(std::string_view text, Trim trim = Trim::Both);
// The same with the side as Trim Lines' radio group names it.
std::string trim_lines(std::string_view text, std::string_view mode);
std::string remove_punctuation(std::string_view text);
std::string remove_non_ascii(std::string_view text);
std::string remove_numbers(std::string_view text);
std::string strip_html_tags(std::string_view text);
std::string normalize_whitespace(std::string_view text);

// Trim Lines, by whole lines.
std::unique_ptr<PieceWork> trim_work(Trim trim);
// How the operations without options run in pieces, by kind; the whole-text
// functions above run the same forms. Remove Extra Spaces and Normalize
// Whitespace are both SingleSpaces.
enum class Streamed { RemoveLineBreaks, SingleSpaces, RemovePunctuation, RemoveNonAscii, RemoveNumbers };
const Streaming& streaming(Streamed form);

}  // namespace gw::cleaning
