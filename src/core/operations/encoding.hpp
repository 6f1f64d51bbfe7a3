// Encodings: Base64, percent-encoding, ROT13, binary digits, decimal
// character codes and code-point notation. Base64 and percent-encoding work
// on the UTF-8 bytes of the text; the others on its code points.
// Number bases: a column of whole numbers converted between decimal and
// hexadecimal or octal, line for line, with lines that are not numbers
// marked in place; a number past the 4300-digit limit refuses the whole
// text.
#pragma once

#include <string>
#include <string_view>

#include "core/operations/options.hpp"
#include "core/operations/streaming.hpp"

namespace gw::encoding {

// The conversions refuse (gw::Refusal) a text they can't convert: Base64
// Encode one that holds a lone surrogate, the decoders malformed input.
std::string base64_encode(std::string_view text);
std::string base64_decode(std::string_view text);
// Throws gw::Failure for a text holding a lone surrogate (no UTF-8 form).
std::string url_encode(std::string_view text);
std::string url_decode(std::string_view text);
std::string rot13_cipher(std::string_view text);
std::string text_to_binary(std::string_view text);
std::string binary_to_text(std::string_view binary);
std::string text_to_ascii(std::string_view text);
std::string ascii_to_text(std::string_view text);
std::string text_to_unicode(std::string_view text);
std::string unicode_to_text(std::string_view text);

// Decodes `bytes` as UTF-8 onto `out`, putting one U+FFFD for each maximal
// ill-formed subpart (encoded surrogates, overlong forms and values above
// U+10FFFF are ill-formed).
void append_utf8_replacing_errors(std::string& out, std::string_view bytes);

// How the conversions that run in pieces do it, by kind; the whole-text
// functions above run the same forms.
enum class Streamed { Base64Encode, UrlEncode, UrlDecode, Rot13Cipher, TextToBinary, TextToAscii, TextToUnicode };
const Streaming& streaming(Streamed form);

std::string decimal_to_hex(std::string_view text);
std::string hex_to_decimal(std::string_view text);
std::string decimal_to_octal(std::string_view text);
std::string octal_to_decimal(std::string_view text);

// How the processing cycle runs each menu entry: the input, no options.

}  // namespace gw::encoding
