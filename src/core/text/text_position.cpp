#include "core/text/text_position.hpp"

#include <algorithm>

namespace gw {

TextPosition text_position(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  TextPosition p;
  p.offset = offset;
  std::size_t line_start = 0;
  for (std::size_t at = before.find_first_of("\r\n"); at != std::string_view::npos;
       at = before.find_first_of("\r\n", at + 1)) {
    // The LF after a CR ends the line; the CR alone does not.
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
    ++p.line;
    line_start = at + 1;
  }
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
