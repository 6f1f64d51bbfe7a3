// Latin-1: every byte is the character of its number.
#pragma once

#include <string>
#include <string_view>

namespace gw::codec {

// Appends the text of Latin-1 bytes.
void append_latin1(std::string_view bytes, std::string& out);

// Bytes from outside (files, standard input, a command line): UTF-8 when
// the bytes are well-formed UTF-8, else Latin-1. Line ends and a
// byte-order mark stay.
std::string decode_utf8_or_latin1(std::string bytes);

}  // namespace gw::codec
