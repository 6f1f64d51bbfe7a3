// The codecs the registry (codec.cpp) knows, each made in its own file.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/decoder.hpp"
#include "core/codec/encoder.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

// Writes `cp` in UTF-8 (surrogates in their generalized form) at `out`,
// which has room for four bytes; gives the end of what it wrote. A
// decoder writes through a pointer into room it made once: a push_back a
// byte costs twice the decoding.
inline char* put_utf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Room for `size` bytes at the start of `scratch`, whose size only grows:
// the text given is a view of its first bytes, and a string that shrank
// would fill its room again on growing.
inline char* room(std::string& scratch, std::size_t size) {
  if (scratch.size() < size) scratch.resize(size);
  return scratch.data();
}

// Writes the text of Latin-1 bytes at `out`, which has room for twice as
// many; gives the end of what it wrote.
char* put_latin1(std::string_view bytes, char* out);

// The encoder of an encoding of one byte a character: `byte_of` gives a
// character's byte, or nothing where the encoding has none.
template <typename ByteOf>
class SingleByteEncoder final : public Encoder {
 public:
  explicit SingleByteEncoder(ByteOf byte_of) : byte_of_(byte_of) {}
  std::optional<Unencodable> encode(std::string_view text, std::string_view line_end, std::string& out) override {
    out.reserve(out.size() + text.size());
    Pass pass = Pass::quiet();
    for (std::size_t i = 0; i < text.size();) {
      pass.at(i);
      const std::size_t at = i;
      const char32_t cp = next_code_point(text, i);
      const std::optional<unsigned char> byte = byte_of_(cp);
      if (!byte) return Unencodable{at, cp};
      if (cp == '\n')
        out.append(line_end);
      else
        out.push_back(static_cast<char>(*byte));
    }
    return std::nullopt;
  }

 private:
  ByteOf byte_of_;
};

std::unique_ptr<Decoder> make_utf8_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_windows1252_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_utf16_decoder(bool little, DecodeRules rules);

std::unique_ptr<Encoder> make_utf8_encoder();
std::unique_ptr<Encoder> make_latin1_encoder();
std::unique_ptr<Encoder> make_windows1252_encoder();
std::unique_ptr<Encoder> make_utf16_encoder(bool little);

}  // namespace gw::codec
