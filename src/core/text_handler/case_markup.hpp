// Case & Format, first half: case conversion, HTML character references and
// the duplicate-line report.
#pragma once

#include <string>
#include <string_view>

#include "core/options.hpp"

namespace gw::case_markup {

// "upper", "lower", "title" or "sentence"; any other value returns the text
// unchanged.
std::string convert_case(std::string_view text, std::string_view case_type = "upper");

// The five markup characters & < > " ' as references.
std::string html_escape(std::string_view text);

// Decimal, hexadecimal and named references decoded as HTML does in text
// content, except that control characters and noncharacters given by number
// are dropped. Throws DigitLimitExceeded for a decimal reference of more than
// 4300 digits.
std::string html_unescape(std::string_view text);

// One report line per line that occurs more than once, or
// "No duplicate lines found".
std::string detect_duplicate_lines(std::string_view text);

// How the processing cycle runs each menu entry.
std::string run_uppercase(std::string_view input, const Options& options);
std::string run_lowercase(std::string_view input, const Options& options);
std::string run_title_case(std::string_view input, const Options& options);
std::string run_sentence_case(std::string_view input, const Options& options);
std::string run_html_escape(std::string_view input, const Options& options);
std::string run_html_unescape(std::string_view input, const Options& options);
std::string run_detect_duplicate_lines(std::string_view input, const Options& options);

}  // namespace gw::case_markup
