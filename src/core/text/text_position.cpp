#include "core/text/text_position.hpp"

#include <algorithm>
#include <cstring>

namespace gw {

namespace {

// How many times `c` occurs in `s`, and where the last one is (npos: none);
// a text of hundreds of megabytes is gone through in milliseconds.
std::size_t count_byte(std::string_view s, char c, std::size_t& last) {
  std::size_t n = 0;
  last = std::string_view::npos;
  const char* end = s.data() + s.size();
  for (const char* at = s.data(); const void* hit = std::memchr(at, c, static_cast<std::size_t>(end - at));) {
    last = static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
    at = static_cast<const char*>(hit) + 1;
    ++n;
  }
  return n;
}

}  // namespace

TextPosition text_position(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  // A CR ends a line unless an LF follows it, which then does.
  const auto followed_by_lf = [&](std::size_t at) { return at + 1 < text.size() && text[at + 1] == '\n'; };
  std::size_t last_lf = 0, last_cr = 0;
  const std::size_t lfs = count_byte(before, '\n', last_lf);
  std::size_t crs = 0;
  last_cr = std::string_view::npos;
  for (std::size_t at = before.find('\r'); at != std::string_view::npos; at = before.find('\r', at + 1)) {
    if (followed_by_lf(at)) continue;
    ++crs;
    last_cr = at;
  }
  TextPosition p;
  p.offset = offset;
  p.line = 1 + lfs + crs;
  std::size_t line_start = 0;
  if (last_lf != std::string_view::npos) line_start = last_lf + 1;
  if (last_cr != std::string_view::npos) line_start = std::max(line_start, last_cr + 1);
  // Continuation bytes (10xxxxxx) are no code point of their own.
  p.column = 1 + static_cast<std::size_t>(std::count_if(before.begin() + static_cast<std::ptrdiff_t>(line_start),
                                                        before.end(), [](char c) {
                                                          return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                                        }));
  return p;
}

std::string position_note(const TextPosition& position) {
  return " (line " + std::to_string(position.line) + ", column " + std::to_string(position.column) + ")";
}

}  // namespace gw
