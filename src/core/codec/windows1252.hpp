// Windows-1252: Latin-1 but for the bytes 0x80 to 0x9F, most of which are
// printable characters; the five it leaves undefined are the C1 controls of
// their number.
#pragma once

#include <optional>

namespace gw::codec {

char32_t windows1252_char(unsigned char byte);
// The byte that holds `cp` in Windows-1252, or nothing.
std::optional<unsigned char> windows1252_byte(char32_t cp);

}  // namespace gw::codec
