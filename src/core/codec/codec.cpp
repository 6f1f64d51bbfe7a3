// The registry of codecs: one row for each encoding.
#include "core/codec/codecs.hpp"

#include "core/codec/utf8.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace gw::codec {

namespace {

// One row ties an encoding to its names, mark and factories. The factories are plain function
// pointers, so only a lambda without captures fits, which is how the UTF-16 rows fix their byte
// order.
struct Codec {
  Encoding encoding;
  std::string_view name;
  // The names it goes by where a name is asked for, in the form
  // normalized_name() gives, a space between two.
  std::string_view aliases;
  // Empty where the encoding has no mark, which is what has_bom() tests.
  std::string_view bom;
  std::unique_ptr<Decoder> (*decoder)(DecodeRules);
  std::unique_ptr<Encoder> (*encoder)();
};

// The first row is also the fallback of codec(), so moving it changes that. A row without aliases
// can't be found by encoding_named().
constexpr Codec kCodecs[] = {
    {Encoding::Utf8, "UTF-8", "utf8 u8 utf cp65001", kUtf8Bom, make_utf8_decoder, make_utf8_encoder},
    {Encoding::Latin1, "Latin-1", "latin1 latin l1 iso88591 88591 cp819 iso8859 8859 isoir100", {}, make_latin1_decoder, make_latin1_encoder},
    {Encoding::Utf16Le, "UTF-16 LE", {}, "\xFF\xFE", [](DecodeRules r) { return make_utf16_decoder(true, r); },
     [] { return make_utf16_encoder(true); }},
    {Encoding::Utf16Be, "UTF-16 BE", {}, "\xFE\xFF", [](DecodeRules r) { return make_utf16_decoder(false, r); },
     [] { return make_utf16_encoder(false); }},
    {Encoding::Windows1252, "Windows-1252", "windows1252 cp1252", {}, make_windows1252_decoder, make_windows1252_encoder},
};

const Codec& codec(Encoding encoding) {
  for (const Codec& c : kCodecs)
    if (c.encoding == encoding) return c;
  return kCodecs[0];
}

}  // namespace

std::string_view name(Encoding encoding) { return codec(encoding).name; }

// Drops hyphens, underscores and spaces and lowers the rest: "ISO_8859-1" gives "iso88591".
std::string normalized_name(std::string_view name) {
  std::string n;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    // A negative char passed to tolower() is undefined, hence the cast to unsigned char first.
    n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return n;
}

std::optional<Encoding> encoding_named(std::string_view name) {
  const std::string wanted = normalized_name(name);
  for (const Codec& c : kCodecs)
    for (std::string_view rest = c.aliases; !rest.empty();) {
      // In "latin1 latin l1" the first space is at 6, so "latin1" is compared and 7 bytes go. The
      // last word has no space: both min() calls keep the cut within what is left, which then
      // becomes empty and ends the loop.
      const std::size_t space = std::min(rest.find(' '), rest.size());
      if (rest.substr(0, space) == wanted) return c.encoding;
      rest.remove_prefix(std::min(space + 1, rest.size()));
    }
  return std::nullopt;
}
bool has_bom(Encoding encoding) { return !codec(encoding).bom.empty(); }
std::string_view bom_bytes(Encoding encoding) { return codec(encoding).bom; }

std::unique_ptr<Decoder> make_decoder(Encoding encoding, DecodeRules rules) { return codec(encoding).decoder(rules); }
std::unique_ptr<Encoder> make_encoder(Encoding encoding) { return codec(encoding).encoder(); }

}  // namespace gw::codec
