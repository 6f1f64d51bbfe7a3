// The encodings text is read from and written in, and what they are called.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gw::codec {

// Windows-1252 reads and writes its five undefined bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) as the C1 controls of the same number, as browsers read
// them: every byte comes back as itself.
enum class Encoding { Utf8, Latin1, Utf16Le, Utf16Be, Windows1252 };

// "UTF-8", "Latin-1", "UTF-16 LE", "UTF-16 BE", "Windows-1252"
std::string_view name(Encoding encoding);

// Encoding names are matched without regard to case, "-", "_" and spaces:
// "Latin-1" is "latin1".
std::string normalized_name(std::string_view name);
// The encoding that goes by `name` ("utf-8", "ISO-8859-1", "cp1252", ...);
// nothing for a name the codec doesn't know. UTF-16 is never asked for by
// name.
std::optional<Encoding> encoding_named(std::string_view name);

// Whether the encoding has a byte-order mark to have (UTF-8 and UTF-16).
bool has_bom(Encoding encoding);

// The byte-order mark of the encoding; empty for those without one.
std::string_view bom_bytes(Encoding encoding);

}  // namespace gw::codec
