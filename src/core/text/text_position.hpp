// Where a byte of a text stands as a person reading the text would say it:
// line and column, both from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gw {

struct TextPosition {
  std::size_t offset = 0;  // bytes before it
  std::size_t line = 1;    // CR LF, LF and a lone CR each end a line, as editors show them
  std::size_t column = 1;  // code points before it on its line, plus one

  bool operator==(const TextPosition&) const = default;
};

// The position of the byte at `offset` in `text` (at most text.size(): the
// end of the text). An LF that follows a CR is on the CR's line.
TextPosition text_position(std::string_view text, std::size_t offset);

// " (line 3, column 14)": what a message that knows its spot ends with.
std::string position_note(const TextPosition& position);

}  // namespace gw
