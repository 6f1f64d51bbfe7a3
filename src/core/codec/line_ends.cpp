/*
 * Counts LF, CR LF and lone CR, in one text or across consecutive pieces, and writes text out with
 * another line end. On x86-64 the count takes vector runs first and leaves the last bytes to a
 * plain loop, which does all the work elsewhere. The piecewise counter adds up such counts and
 * corrects the pair that a cut splits.
 */
#include "core/codec/line_ends.hpp"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <algorithm>

#include "core/job.hpp"

namespace gw::codec {

LineEndCount count_line_ends(std::string_view s) {
  LineEndCount n;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t i = 0;
#if defined(__x86_64__)
  Pass pass = Pass::quiet();
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  const auto sum = [&](__m128i counters) {
    const __m128i halves = _mm_sad_epu8(counters, zero);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves)) +
           static_cast<std::uint64_t>(_mm_extract_epi16(halves, 4));
  };
  const auto load = [&](std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)); };
  // Blocks of sixteen bytes, a run of 255 at a time (as many as a byte's
  // counter holds): LFs and CRs first, then, in a run that holds a CR, the
  // CRs that an LF follows.
  while (i + 17 <= s.size()) {
    pass.at(i);
    const std::size_t start = i;
    // The byte after each block must exist too, as the pair check loads one byte further on. With
    // 100 bytes left, 99 / 16 gives 6 blocks, and the last 4 bytes go to the plain loop.
    const std::size_t end = i + 16 * std::min<std::size_t>(255, (s.size() - 1 - i) / 16);
    __m128i lfs = zero, crs = zero;
    for (; i < end; i += 16) {
      const __m128i here = load(i);
      // A match is 0xFF, that is -1, so subtracting it adds one to that byte's counter.
      lfs = _mm_sub_epi8(lfs, _mm_cmpeq_epi8(here, lf));
      crs = _mm_sub_epi8(crs, _mm_cmpeq_epi8(here, cr));
    }
    n.lf += sum(lfs);
    const std::uint64_t all_crs = sum(crs);
    if (all_crs == 0) continue;
    __m128i pairs = zero;
    for (std::size_t k = start; k < end; k += 16)
      pairs = _mm_sub_epi8(pairs, _mm_and_si128(_mm_cmpeq_epi8(load(k), cr), _mm_cmpeq_epi8(load(k + 1), lf)));
    const std::uint64_t crlfs = sum(pairs);
    n.crlf += crlfs;
    n.cr += all_crs - crlfs;
  }
#endif
  for (; i < s.size(); ++i) {
    if (p[i] == '\n') {
      ++n.lf;
    } else if (p[i] == '\r') {
      if (i + 1 < s.size() && p[i + 1] == '\n')
        ++n.crlf;
      else
        ++n.cr;
    }
  }
  return n;
}

void LineEndCounter::add(std::string_view piece) {
  if (piece.empty()) return;
  const LineEndCount n = count_line_ends(piece);
  // The CR that ended the piece before was counted as lone. "a\r" then "\nb" ends as one LF, one
  // CR LF and no CR.
  if (ends_with_cr_ && piece.front() == '\n') {
    --total_.cr;
    ++total_.crlf;
  }
  total_.lf += n.lf;
  total_.crlf += n.crlf;
  total_.cr += n.cr;
  ends_with_cr_ = piece.back() == '\r';
}

void append_with_line_ends(std::string& out, std::string_view text, std::string_view line_end) {
  if (line_end == "\n") {
    out.append(text);
    return;
  }
  Pass pass = Pass::quiet();
  for (std::size_t at = 0; at < text.size();) {
    pass.at(at);
    // Without a further LF, find gives npos, which min turns into the text's end.
    const std::size_t lf = std::min(text.find('\n', at), text.size());
    out.append(text.substr(at, lf - at));
    if (lf == text.size()) break;
    out.append(line_end);
    at = lf + 1;
  }
}

}  // namespace gw::codec
