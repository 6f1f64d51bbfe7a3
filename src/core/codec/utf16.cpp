// UTF-16 in either byte order. A byte-order mark that matches the order is
// taken off; the other stays as the character it reads as (U+FFFE).

#include "core/codec/codecs.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

namespace {

constexpr bool is_high(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool is_low(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

class Utf16Decoder final : public Decoder {
 public:
  Utf16Decoder(bool little, DecodeRules rules) : little_(little), keep_lone_(rules.keep_lone_surrogates) {}

 protected:
  Decoded decode(std::string_view bytes, bool at_end, std::string& scratch) override {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto unit = [&](std::size_t i) -> char32_t {
      return little_ ? p[i] | (p[i + 1] << 8) : (p[i] << 8) | p[i + 1];
    };
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    if (consumed() == 0) {
      if (n < 2 && !at_end) return {0, {}};
      if (n >= 2 && unit(0) == 0xFEFF) {
        found_bom();
        i = 2;
      }
    }
    // Three bytes at most for a unit, four for a pair.
    char* const out = room(scratch, n / 2 * 3 + 4);
    char* end = out;
    const auto text = [&] { return std::string_view(out, static_cast<std::size_t>(end - out)); };
    for (; i + 2 <= n; i += 2) {
      char32_t u = unit(i);
      if (is_high(u)) {
        // Its other half may be in the next feed.
        if (i + 4 > n && !at_end) break;
        if (i + 4 <= n && is_low(unit(i + 2))) {
          u = 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
          i += 2;
        }
      }
      if (is_high(u) || is_low(u)) {
        fail(Flaw::Kind::LoneSurrogate, i, text().size(), u, !keep_lone_);
        if (!keep_lone_) return {i, text()};
      }
      end = put_utf8(end, u);
    }
    if (at_end && i < n) fail(Flaw::Kind::OddLength, i, text().size(), p[i], true);
    return {i, text()};
  }

 private:
  bool little_, keep_lone_;
};

// A lone surrogate is written as the code unit it was read from; a lone
// high one right before a lone low one would read back as one character.
class Utf16Encoder final : public Encoder {
 public:
  explicit Utf16Encoder(bool little) : little_(little) {}

  std::optional<Unencodable> encode(std::string_view text, std::string_view line_end, std::string& out) override {
    out.reserve(out.size() + 2 * text.size() + 2);
    const auto put = [&](char16_t unit) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      out.push_back(little_ ? low : high);
      out.push_back(little_ ? high : low);
    };
    Pass pass = Pass::quiet();
    for (std::size_t i = 0; i < text.size();) {
      pass.at(i);
      const std::size_t at = i;
      const char32_t cp = next_code_point(text, i);
      if (is_low(cp) && is_high(previous_)) return Unencodable{at, cp, previous_};
      previous_ = cp;
      if (cp == '\n') {
        for (char c : line_end) put(static_cast<char16_t>(c));
      } else if (cp > 0xFFFF) {
        put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
        put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
      } else {
        put(static_cast<char16_t>(cp));
      }
    }
    return std::nullopt;
  }

 private:
  bool little_;
  char32_t previous_ = 0;
};

}  // namespace

std::unique_ptr<Decoder> make_utf16_decoder(bool little, DecodeRules rules) {
  return std::make_unique<Utf16Decoder>(little, rules);
}

std::unique_ptr<Encoder> make_utf16_encoder(bool little) { return std::make_unique<Utf16Encoder>(little); }

}  // namespace gw::codec
