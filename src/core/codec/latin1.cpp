#include "core/codec/latin1.hpp"

#include "core/codec/codecs.hpp"
#include "core/codec/utf8.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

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

// A character from U+0100 up has no byte.
class Latin1Encoder final : public Encoder {
 public:
  std::optional<Unencodable> encode(std::string_view text, std::string_view line_end, std::string& out) override {
    out.reserve(out.size() + text.size());
    Pass pass = Pass::quiet();
    for (std::size_t i = 0; i < text.size();) {
      pass.at(i);
      const std::size_t at = i;
      const char32_t cp = next_code_point(text, i);
      if (cp > 0xFF) return Unencodable{at, cp};
      if (cp == '\n')
        out.append(line_end);
      else
        out.push_back(static_cast<char>(cp));
    }
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules) { return std::make_unique<Latin1Decoder>(); }
std::unique_ptr<Encoder> make_latin1_encoder() { return std::make_unique<Latin1Encoder>(); }

}  // namespace gw::codec
