// Text to bytes: the pure part of writing a file. An encoder writes
// nothing and tells nobody; it gives the bytes, or where the text holds a
// character its encoding can't hold.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/encoding.hpp"

namespace gw::codec {

// A character of the text that the encoding can't hold.
struct Unencodable {
  std::size_t at = 0;  // the byte of the text it starts at
  char32_t cp = 0;
  // UTF-16: the lone high surrogate right before `cp`, a lone low one,
  // which together would read back as one character.
  std::optional<char32_t> after = std::nullopt;
};

class Encoder {
 public:
  virtual ~Encoder() = default;
  // Appends the bytes of `text`, which follows the text encoded before and
  // starts with a character, each LF written as `line_end`; no byte-order
  // mark. Nothing, or the first character that can't be encoded (`at`
  // within `text`), when the bytes appended end somewhere before it.
  virtual std::optional<Unencodable> encode(std::string_view text, std::string_view line_end, std::string& out) = 0;
};

// The encoder for `encoding`, by the registry of codecs.
std::unique_ptr<Encoder> make_encoder(Encoding encoding);

}  // namespace gw::codec
