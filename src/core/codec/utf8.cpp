#include "core/codec/utf8.hpp"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <string>

#include "core/codec/codecs.hpp"
#include "core/codec/line_ends.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::codec {

// Eight bytes at a time through runs of ASCII.
std::size_t next_high_byte(std::string_view s, std::size_t i, std::size_t end) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  for (; i + 8 <= end; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + i, 8);
    if (word & kHighBits) break;
  }
  while (i < end && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

Utf8Start utf8_start(std::string_view s, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return {1, true};
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  const std::size_t there = s.size() - i;
  if (there < 2 || at(1) < low || at(1) > high) return {1, false};
  for (std::size_t k = 2; k < length; ++k)
    if (k >= there || (at(k) & 0xC0u) != 0x80u) return {k, false};
  return {length, true};
}

namespace {

// The length of the well-formed UTF-8 sequence that starts at byte `i`
// (1 for ASCII), or 0 when none starts there.
std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  const Utf8Start start = utf8_start(s, i);
  return start.whole ? start.fitting : 0;
}

}  // namespace

std::size_t first_ill_formed_utf8(std::string_view s, std::size_t from) {
  Pass pass = Pass::quiet();
  for (std::size_t i = next_high_byte(s, from, s.size()); i < s.size(); i = next_high_byte(s, i, s.size())) {
    pass.at(i);
    const std::size_t length = utf8_sequence_length(s, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

bool holds_multibyte_utf8(std::string_view s, std::size_t bad) {
  if (next_high_byte(s, 0, bad) < bad) return true;
  Pass pass = Pass::quiet();
  std::size_t i = bad;
#if defined(__x86_64__)
  // Sixteen bytes at a time, each beside the byte after it: a sequence
  // starts with a byte C0..FF right before one 80..BF, which is rare in
  // Latin-1 text. The bits 7 and 6 of each byte tell.
  for (; i + 17 <= s.size(); i += 16) {
    pass.at(i);
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i + 1));
    const unsigned leads = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(here, _mm_add_epi8(here, here))));
    const unsigned continued = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(_mm_add_epi8(next, next), next)));
    for (unsigned candidates = leads & continued; candidates != 0; candidates &= candidates - 1)
      if (utf8_sequence_length(s, i + static_cast<std::size_t>(__builtin_ctz(candidates))) > 1) return true;
  }
#endif
  for (; i < s.size(); ++i) {
    pass.at(i);
    if (utf8_sequence_length(s, i) > 1) return true;
  }
  return false;
}

std::size_t complete_end(std::string_view bytes) {
  const std::size_t n = bytes.size();
  std::size_t k = n;
  while (k > 0 && n - k < 4 && (static_cast<unsigned char>(bytes[k - 1]) & 0xC0u) == 0x80u) --k;
  if (k == 0) return n;
  const auto lead = static_cast<unsigned char>(bytes[k - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return lead < 0xF5 && n - (k - 1) < length ? k - 1 : n;
}

std::size_t Utf8Scan::add(std::string_view bytes, bool at_end) {
  const std::string_view piece = bytes.substr(0, at_end ? bytes.size() : complete_end(bytes));
  std::size_t bad_at = std::string_view::npos;
  last_line_feeds_.reset();
  if (!not_utf8_) {
    last_line_feeds_ = line_feeds_if_valid_utf8(piece);
    if (!last_line_feeds_) bad_at = std::min(first_ill_formed_utf8(piece, 0), piece.size());
    const std::string_view good = piece.substr(0, std::min(bad_at, piece.size()));
    if (!sequences_) sequences_ = next_high_byte(good, 0, good.size()) < good.size();
    if (count_lines_ && !good.empty()) {
      const LineEndCount n = count_line_ends(good);
      if (ends_with_cr_ && good.front() == '\n') --cr_;
      lf_ += n.lf;
      cr_ += n.cr;
      ends_with_cr_ = good.back() == '\r';
    }
    if (bad_at < piece.size())
      not_utf8_ = BadByte{offset_ + bad_at, 1 + lf_ + cr_, static_cast<std::uint8_t>(piece[bad_at])};
  }
  if (not_utf8_ && !sequences_) {
    const std::size_t from = bad_at == std::string_view::npos ? 0 : bad_at;
    sequences_ = holds_multibyte_utf8(piece.substr(from), 0);
  }
  offset_ += piece.size();
  return piece.size();
}

namespace {

// UTF-8 text is its own bytes: well-formed ones go on as they are.
class Utf8Decoder final : public Decoder {
 public:
  explicit Utf8Decoder(DecodeRules rules) : replace_bad_(rules.replace_bad) {}

 protected:
  Decoded decode(std::string_view bytes, bool at_end, std::string& scratch) override {
    const std::string_view piece = bytes.substr(0, at_end ? bytes.size() : complete_end(bytes));
    // Only a mark at the very start is one; the first feeds may hold too
    // few bytes to tell, and wait for more while they are a character cut
    // short.
    if (consumed() == 0 && piece.starts_with(kUtf8Bom)) found_bom();
    if (is_valid_utf8(piece)) return {piece.size(), piece};
    const std::size_t bad = first_ill_formed_utf8(piece, 0);
    if (!replace_bad_) {
      fail(Flaw::Kind::IllFormed, bad, bad, static_cast<unsigned char>(piece[bad]), true);
      return {bad, piece.substr(0, bad)};
    }
    // One U+FFFD for each maximal ill-formed subpart, the runs of
    // well-formed bytes between them copied whole.
    scratch.clear();
    scratch.reserve(piece.size() + piece.size() / 16);
    for (std::size_t i = 0, at = bad; i < piece.size(); at = first_ill_formed_utf8(piece, i)) {
      const std::size_t end = std::min(at, piece.size());
      scratch.append(piece.substr(i, end - i));
      if (end == piece.size()) break;
      fail(Flaw::Kind::IllFormed, end, scratch.size(), static_cast<unsigned char>(piece[end]), false);
      scratch.append("\xEF\xBF\xBD");
      count_replaced();
      i = end + utf8_start(piece, end).fitting;
    }
    return {piece.size(), scratch};
  }

 private:
  bool replace_bad_;
};

// Internal text is UTF-8 but for a lone surrogate, which it holds in
// UTF-8's form and UTF-8 can't.
class Utf8Encoder final : public Encoder {
 public:
  std::optional<Unencodable> encode(std::string_view text, std::string_view line_end, std::string& out) override {
    if (const std::size_t at = find_lone_surrogate(text); at != std::string_view::npos) {
      std::size_t end = at;
      return Unencodable{at, next_code_point(text, end)};
    }
    out.reserve(out.size() + text.size());
    append_with_line_ends(out, text, line_end);
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Decoder> make_utf8_decoder(DecodeRules rules) { return std::make_unique<Utf8Decoder>(rules); }
std::unique_ptr<Encoder> make_utf8_encoder() { return std::make_unique<Utf8Encoder>(); }

}  // namespace gw::codec
