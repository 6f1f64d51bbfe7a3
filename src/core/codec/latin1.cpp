#include "core/codec/latin1.hpp"

#include "core/codec/codecs.hpp"
#include "core/codec/utf8.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

void append_latin1(std::string_view bytes, std::string& out) {
  for (char c : bytes) append_utf8(out, static_cast<unsigned char>(c));
}

namespace {

class Latin1Decoder final : public Decoder {
 protected:
  Decoded decode(std::string_view bytes, bool, std::string& scratch) override {
    // ASCII is its own text.
    if (next_high_byte(bytes, 0, bytes.size()) == bytes.size()) return {bytes.size(), bytes};
    scratch.clear();
    append_latin1(bytes, scratch);
    return {bytes.size(), scratch};
  }
};

}  // namespace

std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules) { return std::make_unique<Latin1Decoder>(); }

}  // namespace gw::codec
