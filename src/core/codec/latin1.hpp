// Latin-1: every byte is the character of its number.
#pragma once

#include <string>
#include <string_view>

namespace gw::codec {

// Appends the text of Latin-1 bytes.
void append_latin1(std::string_view bytes, std::string& out);

}  // namespace gw::codec
