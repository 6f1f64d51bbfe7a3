// The codecs the registry (codec.cpp) knows, each made in its own file.
#pragma once

#include <memory>

#include "core/codec/decoder.hpp"
#include "core/codec/encoder.hpp"

namespace gw::codec {

std::unique_ptr<Decoder> make_utf8_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_windows1252_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_utf16_decoder(bool little, DecodeRules rules);

std::unique_ptr<Encoder> make_utf8_encoder();
std::unique_ptr<Encoder> make_latin1_encoder();
std::unique_ptr<Encoder> make_windows1252_encoder();
std::unique_ptr<Encoder> make_utf16_encoder(bool little);

}  // namespace gw::codec
