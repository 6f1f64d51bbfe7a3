// Cleaning: removing line breaks, surplus whitespace, punctuation, non-ASCII
// characters, digits and markup tags.
#pragma once

#include <string>
#include <string_view>

#include "core/operations/options.hpp"

namespace gw::cleaning {

std::string remove_line_breaks(std::string_view text);
std::string remove_extra_spaces(std::string_view text);
// mode "left" strips line starts, "right" line ends, anything else both.
std::string trim_lines(std::string_view text, std::string_view mode = "both");
std::string remove_punctuation(std::string_view text);
std::string remove_non_ascii(std::string_view text);
std::string remove_numbers(std::string_view text);
std::string strip_html_tags(std::string_view text);
std::string normalize_whitespace(std::string_view text);

std::string run_remove_line_breaks(std::string_view input, const Options& options);
std::string run_remove_extra_spaces(std::string_view input, const Options& options);
std::string run_trim_lines(std::string_view input, const Options& options);
std::string run_remove_punctuation(std::string_view input, const Options& options);
std::string run_remove_non_ascii(std::string_view input, const Options& options);
std::string run_remove_numbers(std::string_view input, const Options& options);
std::string run_strip_html_tags(std::string_view input, const Options& options);
std::string run_normalize_whitespace(std::string_view input, const Options& options);

}  // namespace gw::cleaning
