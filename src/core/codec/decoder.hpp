// Bytes to text, a piece at a time: the pure part of reading a file or a
// stream. A decoder reads nothing and tells nobody; it gives the text, the
// form the bytes were in and where they stop being valid, and the caller
// decides what that means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/encoding.hpp"
#include "core/codec/line_ends.hpp"

namespace gw::codec {

// Where the bytes stop being valid in their encoding.
struct Flaw {
  enum class Kind {
    IllFormed,      // UTF-8: the start of an ill-formed sequence
    LoneSurrogate,  // UTF-16: half a surrogate pair without its other half
    OddLength,      // UTF-16: a byte left over at the end
  };
  Kind kind = Kind::IllFormed;
  std::uint64_t offset = 0;  // of its first byte, from 0, counting a byte-order mark
  std::uint64_t line = 1;    // from 1, as the text read counts its lines
  std::uint32_t value = 0;   // the byte (UTF-8, odd length) or the code unit (UTF-16) there
};

// What a decoder makes of bytes that are not valid: by default it stops
// at the first of them.
struct DecodeRules {
  // UTF-8: each maximal ill-formed subpart becomes U+FFFD, and decoding
  // goes on.
  bool replace_bad = false;
  // UTF-16: a lone surrogate stays, as the text's generalized form holds
  // one, and decoding goes on.
  bool keep_lone_surrogates = false;
};

// The text of the bytes one feed consumed.
struct Decoded {
  std::size_t consumed = 0;
  // A view of the bytes fed where they are their own text (UTF-8, ASCII),
  // else of the first bytes of the scratch string given (whose size is no
  // part of the text: it only grows, so that its room is made once).
  std::string_view text;
};

class Decoder {
 public:
  virtual ~Decoder() = default;

  // Decodes bytes that start where the consumed ones ended. A character
  // that the end of `bytes` cuts short is left for the next feed, which
  // must start with it, unless `at_end` says these are the last bytes.
  // Once a decoder has stopped at a flaw it consumes everything and gives
  // no more text.
  Decoded feed(std::string_view bytes, bool at_end, std::string& scratch);

  // The first bytes not valid in the encoding, when there were any (also
  // those a rule let the decoding go past).
  const std::optional<Flaw>& flaw() const { return flaw_; }
  bool stopped() const { return stopped_; }
  // Whether the bytes started with the encoding's byte-order mark. UTF-8
  // keeps it in the text (U+FEFF); UTF-16 takes it off.
  bool bom() const { return bom_; }
  // How many ill-formed sequences became U+FFFD.
  std::uint64_t replaced() const { return replaced_; }
  // The line ends of the text given so far, as they stand.
  const LineEndCount& line_ends() const { return line_ends_.total(); }
  // The bytes consumed so far.
  std::uint64_t consumed() const { return consumed_; }

 protected:
  // One feed's work, given bytes the decoder has not stopped in. A flaw
  // found is told by fail() before returning the text in front of it.
  virtual Decoded decode(std::string_view bytes, bool at_end, std::string& scratch) = 0;

  // The bytes of this feed from `at` on are not valid, after
  // `text_before` bytes of this feed's text: `stop` unless a rule lets the
  // decoding go on.
  void fail(Flaw::Kind kind, std::size_t at, std::size_t text_before, std::uint32_t value, bool stop);
  void found_bom() { bom_ = true; }
  void count_replaced() { ++replaced_; }

 private:
  std::optional<Flaw> flaw_;
  // The first flaw, told in this feed: its line is known once the text in
  // front of it is counted.
  std::optional<std::size_t> new_flaw_text_;
  bool stopped_ = false, bom_ = false;
  std::uint64_t replaced_ = 0, consumed_ = 0;
  LineEndCounter line_ends_;
};

// The decoder for `encoding`, by the registry of codecs.
std::unique_ptr<Decoder> make_decoder(Encoding encoding, DecodeRules rules = {});

}  // namespace gw::codec
