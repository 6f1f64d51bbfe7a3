// Number bases: a column of whole numbers converted between decimal and
// hexadecimal or octal, line for line, with lines that are not numbers
// marked in place. A number past the 4300-digit limit refuses the whole
// text (gw::Refusal).
#pragma once

#include <string>
#include <string_view>

#include "core/options.hpp"

namespace gw::number_base {

std::string decimal_to_hex(std::string_view text);
std::string hex_to_decimal(std::string_view text);
std::string decimal_to_octal(std::string_view text);
std::string octal_to_decimal(std::string_view text);

// How the processing cycle runs each menu entry: the input, no options.
std::string run_decimal_to_hex(std::string_view input, const Options& options);
std::string run_hex_to_decimal(std::string_view input, const Options& options);
std::string run_decimal_to_octal(std::string_view input, const Options& options);
std::string run_octal_to_decimal(std::string_view input, const Options& options);

}  // namespace gw::number_base
