// The line ends a text holds, counted as it goes by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gw::codec {

// Every LF (those of CR LF too), the CR LF pairs and the CRs that no LF
// follows (one at the very end among them).
struct LineEndCount {
  std::uint64_t lf = 0, crlf = 0, cr = 0;
  // The line, from 1, that the next character stands on once CR LF and a
  // lone CR each end one line.
  std::uint64_t next_line() const { return 1 + lf + cr; }
};

LineEndCount count_line_ends(std::string_view s);

// Counts the line ends of a text given in consecutive pieces, while each
// is still in the cache from the work before; a CR LF may straddle two.
class LineEndCounter {
 public:
  void add(std::string_view piece);
  const LineEndCount& total() const { return total_; }

 private:
  LineEndCount total_;
  bool ends_with_cr_ = false;
};

// Appends the text with each LF written as `line_end`.
void append_with_line_ends(std::string& out, std::string_view text, std::string_view line_end);

}  // namespace gw::codec
