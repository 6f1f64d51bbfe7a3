/*
 * Turns Latin-1 bytes into UTF-8 text and supplies the codec's decoder and encoder. One expansion
 * loop serves the append, the fallback for ill-formed UTF-8 and the decoder. It checks no bounds,
 * so its callers first make room for two bytes per input byte and then keep what lies before the
 * returned end.
 */
#include "core/codec/latin1.hpp"

#include "core/codec/codecs.hpp"
#include "core/codec/utf8.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

// A byte from 0x80 up becomes two: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
char* put_latin1(std::string_view bytes, char* out) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      *out++ = c;
    } else {
      *out++ = static_cast<char>(0xC0 | (byte >> 6));
      *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

void append_latin1(std::string_view bytes, std::string& out) {
  const std::size_t old = out.size();
  out.resize(old + 2 * bytes.size());
  out.resize(static_cast<std::size_t>(put_latin1(bytes, out.data() + old) - out.data()));
}

std::string decode_utf8_or_latin1(std::string bytes) {
  if (is_valid_utf8(bytes)) return bytes;
  std::string out(2 * bytes.size(), '\0');
  char* end = out.data();
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < bytes.size(); i += kCheckBlock) {
    pass.at(i);
    // Blocks can be cut anywhere, since each byte converts on its own.
    end = put_latin1(std::string_view(bytes).substr(i, kCheckBlock), end);
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

namespace {

class Latin1Decoder final : public Decoder {
 protected:
  Decoded decode(std::string_view bytes, bool, std::string& scratch) override {
    // ASCII is its own text.
    if (next_high_byte(bytes, 0, bytes.size()) == bytes.size()) return {bytes.size(), bytes};
    char* const out = room(scratch, 2 * bytes.size());
    return {bytes.size(), {out, static_cast<std::size_t>(put_latin1(bytes, out) - out)}};
  }
};

}  // namespace

std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules) { return std::make_unique<Latin1Decoder>(); }
std::unique_ptr<Encoder> make_latin1_encoder() {
  // A character from U+0100 up has no byte.
  const auto byte_of = [](char32_t cp) -> std::optional<unsigned char> {
    // This also refuses surrogates, which lie far above 0xFF.
    if (cp > 0xFF) return std::nullopt;
    return static_cast<unsigned char>(cp);
  };
  return std::make_unique<SingleByteEncoder<decltype(byte_of)>>(byte_of);
}

}  // namespace gw::codec
