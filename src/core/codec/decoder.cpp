/*
 * Wraps each codec's decode() with the bookkeeping across feeds: bytes consumed, line ends, and
 * the place of the first flaw, which fail() records relative to the current feed.
 */
#include "core/codec/decoder.hpp"

namespace gw::codec {

Decoded Decoder::feed(std::string_view bytes, bool at_end, std::string& scratch) {
  if (stopped_) {
    consumed_ += bytes.size();
    return {bytes.size(), {}};
  }
  new_flaw_text_.reset();
  Decoded decoded = decode(bytes, at_end, scratch);
  if (new_flaw_text_) {
    const std::size_t before = *new_flaw_text_;
    line_ends_.add(decoded.text.substr(0, before));
    flaw_->line = line_ends_.total().next_line();
    // Must come before consumed_ grows: with 1000 bytes consumed earlier, a flaw at 5 lies at
    // 1005.
    flaw_->offset += consumed_;
    line_ends_.add(decoded.text.substr(before));
  } else {
    line_ends_.add(decoded.text);
  }
  if (stopped_) decoded.consumed = bytes.size();
  consumed_ += decoded.consumed;
  return decoded;
}

void Decoder::fail(Flaw::Kind kind, std::size_t at, std::size_t text_before, std::uint32_t value, bool stop) {
  // Later flaws leave the first in place but can still stop the decoder.
  if (!flaw_) {
    flaw_ = Flaw{kind, at, 1, value};
    new_flaw_text_ = text_before;
  }
  stopped_ = stopped_ || stop;
}

}  // namespace gw::codec
