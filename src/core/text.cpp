#include "core/text.hpp"

#include <cstring>

namespace gw {

std::u32string to_code_points(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(next_code_point(s, i));
  return out;
}

std::string from_code_points(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t c : cps) append_utf8(out, c);
  return out;
}

std::size_t count_code_points(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0u) != 0x80u;
  return n;
}

std::string_view lstrip_ws(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i;
    if (!is_space(next_code_point(s, j))) break;
    i = j;
  }
  return s.substr(i);
}

std::string_view rstrip_ws(std::string_view s) {
  std::size_t i = s.size();
  while (i > 0) {
    std::size_t j = i;
    if (!is_space(prev_code_point(s, j))) break;
    i = j;
  }
  return s.substr(0, i);
}

std::string_view strip_ws(std::string_view s) { return rstrip_ws(lstrip_ws(s)); }

bool is_blank(std::string_view s) { return lstrip_ws(s).empty(); }

std::vector<std::string_view> split_lines(std::string_view s) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  const char* base = s.data();
  while (true) {
    const void* hit = std::memchr(base + start, '\n', s.size() - start);
    if (!hit) break;
    std::size_t pos = static_cast<const char*>(hit) - base;
    lines.emplace_back(base + start, pos - start);
    start = pos + 1;
  }
  lines.emplace_back(base + start, s.size() - start);
  return lines;
}

std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0, word_start = std::string_view::npos;
  while (i < s.size()) {
    std::size_t j = i;
    bool space = is_space(next_code_point(s, j));
    if (space && word_start != std::string_view::npos) {
      words.push_back(s.substr(word_start, i - word_start));
      word_start = std::string_view::npos;
    } else if (!space && word_start == std::string_view::npos) {
      word_start = i;
    }
    i = j;
  }
  if (word_start != std::string_view::npos) words.push_back(s.substr(word_start));
  return words;
}

bool is_valid_utf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // Skip ASCII eight bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= n) break;
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates from outside
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > n) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

std::string decode_utf8_or_latin1(std::string bytes) {
  if (is_valid_utf8(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) append_utf8(out, c);
  return out;
}

std::string to_external_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0, run = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == 0xED && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0) {
      out.append(s.substr(run, i - run));
      out.append("\xEF\xBF\xBD");
      i += 3;
      run = i;
    } else {
      ++i;
    }
  }
  out.append(s.substr(std::min(run, s.size())));
  return out;
}

namespace {
std::mt19937_64 make_seeded() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  return std::mt19937_64(seq);
}
}  // namespace

std::mt19937_64& random_generator() {
  static std::mt19937_64 gen = make_seeded();
  return gen;
}

void seed_random_generator(std::uint64_t seed) { random_generator().seed(seed); }

}  // namespace gw
