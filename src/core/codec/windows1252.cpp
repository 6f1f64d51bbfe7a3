/*
 * Maps Windows-1252 bytes to characters and back through one table for 0x80 to 0x9F; elsewhere
 * byte and character share their number. The decoder and the shared single-byte encoder both rest
 * on these two functions, so a table change affects both directions.
 */
#include "core/codec/windows1252.hpp"

#include "core/codec/codecs.hpp"
#include "core/codec/utf8.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

namespace {

// Windows-1252's bytes 0x80 to 0x9F; the others are Latin-1's.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

class Windows1252Decoder final : public Decoder {
 protected:
  Decoded decode(std::string_view bytes, bool, std::string& scratch) override {
    if (next_high_byte(bytes, 0, bytes.size()) == bytes.size()) return {bytes.size(), bytes};
    // Three bytes each is enough, as no table entry goes above U+FFFF: 0x80 becomes U+20AC, three
    // bytes in UTF-8.
    char* const out = room(scratch, 3 * bytes.size());
    char* end = out;
    for (char c : bytes) end = put_utf8(end, windows1252_char(static_cast<unsigned char>(c)));
    return {bytes.size(), {out, static_cast<std::size_t>(end - out)}};
  }
};

}  // namespace

char32_t windows1252_char(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
}

std::optional<unsigned char> windows1252_byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  // U+0080 to U+009F are looked up too: U+0081 is in the table and gives 0x81, while U+0080 is not
  // and gives nothing.
  for (unsigned i = 0; i < 32; ++i)
    if (kWindows1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::unique_ptr<Decoder> make_windows1252_decoder(DecodeRules) { return std::make_unique<Windows1252Decoder>(); }
std::unique_ptr<Encoder> make_windows1252_encoder() {
  return std::make_unique<SingleByteEncoder<decltype(&windows1252_byte)>>(&windows1252_byte);
}

}  // namespace gw::codec
