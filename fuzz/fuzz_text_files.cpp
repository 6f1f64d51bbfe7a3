// Reading bytes in one named encoding: the first byte picks the encoding,
// the rest are the file. What is accepted is well-formed UTF-8 without a
// surrogate; Latin-1 and Windows-1252 accept everything, one character a
// byte; strict UTF-8 accepts exactly what replacing would leave alone, and
// replacing agrees with the encoding operations' decoder; UTF-16 refuses
// exactly an odd length or an unpaired surrogate. The codec's decoder, fed
// the same bytes in pieces (cut where the first byte says, and a byte at a
// time), gives the same text and stops at the same byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/decoder.hpp"
#include "core/files/file_utils.hpp"
#include "core/operations/encoding.hpp"
#include "fuzz_support.hpp"

namespace {

namespace fu = gw::file_utils;

bool holds_surrogate(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
  return false;
}

std::size_t code_points(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Whether the UTF-16 units of `bytes`, after a mark of their own order,
// pair every surrogate.
bool utf16_paired(std::string_view bytes, bool little) {
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return little ? unsigned(a | (b << 8)) : unsigned((a << 8) | b);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned u = unit(i);
    if (u >= 0xDC00 && u <= 0xDFFF) return false;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 3 >= bytes.size() || unit(i + 2) < 0xDC00 || unit(i + 2) > 0xDFFF) return false;
      i += 2;
    }
  }
  return true;
}

struct Fed {
  std::string text;
  std::optional<gw::codec::Flaw> flaw;
  bool stopped = false;
};

// The bytes through a decoder in pieces that end at `cuts` and at the end,
// what a feed leaves carried to the next.
Fed feed(const fu::Decoding& decoding, std::string_view bytes, const std::vector<std::size_t>& cuts) {
  const auto decoder = gw::codec::make_decoder(decoding.encoding, {.replace_bad = decoding.replace_bad});
  Fed fed;
  std::string pending, scratch;
  std::size_t from = 0;
  std::vector<std::size_t> ends = cuts;
  ends.push_back(bytes.size());
  for (const std::size_t end : ends) {
    pending.append(bytes.substr(from, end - from));
    from = end;
    const gw::codec::Decoded got = decoder->feed(pending, end == bytes.size(), scratch);
    fed.text.append(got.text);
    pending.erase(0, got.consumed);
  }
  fuzz::require(pending.empty(), "the decoder left bytes at the end");
  fed.flaw = decoder->flaw();
  fed.stopped = decoder->stopped();
  return fed;
}

void require_same(const Fed& a, const Fed& b) {
  fuzz::require(a.text == b.text && a.stopped == b.stopped, "bytes fed in pieces decode otherwise than whole");
  fuzz::require(a.flaw.has_value() == b.flaw.has_value() &&
                    (!a.flaw || (a.flaw->offset == b.flaw->offset && a.flaw->line == b.flaw->line &&
                                 a.flaw->value == b.flaw->value && a.flaw->kind == b.flaw->kind)),
                "bytes fed in pieces break elsewhere than whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr fu::Decoding kDecodings[] = {
      {fu::FileEncoding::Utf8, false},    {fu::FileEncoding::Utf8, true},     {fu::FileEncoding::Latin1, false},
      {fu::FileEncoding::Windows1252, false}, {fu::FileEncoding::Utf16Le, false}, {fu::FileEncoding::Utf16Be, false},
  };
  const fu::Decoding decoding = kDecodings[data[0] % 6];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  fu::TextForm form;
  std::string why;
  const std::optional<std::string> text = fu::decode_text(bytes, decoding, form, why);
  fuzz::require(text.has_value() == why.empty(), "a refusal without a reason, or a reason without one");
  if (text) {
    fuzz::require(fuzz::is_program_text(*text) && !holds_surrogate(*text), "accepted text is not well-formed");
    fuzz::require(form.encoding == decoding.encoding, "the form names another encoding");
  }
  const Fed whole = feed(decoding, bytes, {});
  fuzz::require(whole.stopped == !text.has_value(), "the decoder and the reading disagree on refusing");
  if (text) fuzz::require(whole.text == *text, "the decoder and the reading give other texts");
  require_same(whole, feed(decoding, bytes, {bytes.size() * (data[0] / 6) / 42}));
  if (bytes.size() <= 256) {
    std::vector<std::size_t> every_byte;
    for (std::size_t at = 1; at < bytes.size(); ++at) every_byte.push_back(at);
    require_same(whole, feed(decoding, bytes, every_byte));
  }
  switch (decoding.encoding) {
    case fu::FileEncoding::Latin1:
    case fu::FileEncoding::Windows1252:
      fuzz::require(text && code_points(*text) == bytes.size(), "a byte is not one character");
      break;
    case fu::FileEncoding::Utf8: {
      std::string expected;
      gw::encoding::append_utf8_replacing_errors(expected, bytes);
      if (decoding.replace_bad) {
        fuzz::require(text && *text == expected, "U+FFFD where the encoding operations put none, or the reverse");
        fuzz::require((form.replaced == 0) == (expected == bytes), "the count of replacements is wrong");
      } else {
        fuzz::require(text.has_value() == (expected == bytes), "strict UTF-8 accepts what is not UTF-8, or the reverse");
      }
      break;
    }
    case fu::FileEncoding::Utf16Le:
    case fu::FileEncoding::Utf16Be: {
      const bool little = decoding.encoding == fu::FileEncoding::Utf16Le;
      const bool valid = bytes.size() % 2 == 0 && utf16_paired(bytes, little);
      fuzz::require(text.has_value() == valid, "UTF-16 accepted or refused wrongly");
      break;
    }
  }
  return 0;
}
