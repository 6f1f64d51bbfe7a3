// The codecs the registry (codec.cpp) knows, each made in its own file.
#pragma once

#include <memory>

#include "core/codec/decoder.hpp"

namespace gw::codec {

std::unique_ptr<Decoder> make_utf8_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_latin1_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_windows1252_decoder(DecodeRules rules);
std::unique_ptr<Decoder> make_utf16_decoder(bool little, DecodeRules rules);

}  // namespace gw::codec
