// UTF-8: the check, where it breaks, and its decoder (codec.hpp makes one).
// The check itself, with its vector paths, is core/text's is_valid_utf8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gw::codec {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The first byte that breaks UTF-8 (the start of the first ill-formed
// sequence).
struct BadByte {
  std::uint64_t offset = 0;  // from 0
  std::uint64_t line = 1;    // from 1, as the text read counts its lines
  std::uint8_t value = 0;
};

// The first byte from 0x80 up at or after `i` and before `end`, or `end`.
std::size_t next_high_byte(std::string_view s, std::size_t i, std::size_t end);

// The bytes from `i` on that begin a UTF-8 sequence: how many of them fit
// one (at least 1: a byte that starts none is a misfit of its own, the
// maximal ill-formed subpart), and whether they make it whole.
struct Utf8Start {
  std::size_t fitting;
  bool whole;
};
Utf8Start utf8_start(std::string_view s, std::size_t i);

// The start of the first ill-formed sequence at or after `from`, a
// character boundary; npos when there is none.
std::size_t first_ill_formed_utf8(std::string_view s, std::size_t from);

// Whether the bytes hold a well-formed multi-byte UTF-8 sequence, given that
// those before `bad` are UTF-8: any byte from 0x80 up among them starts one;
// after it, the search starts again at the next byte after each misfit.
bool holds_multibyte_utf8(std::string_view s, std::size_t bad);

// Where the last character of `bytes` starts when the bytes end before it
// does; the size of the bytes when they end between characters (or the
// last one is no character at all, which the check then finds).
std::size_t complete_end(std::string_view bytes);

// Bytes that arrive in pieces, checked as a whole reading checks them:
// where they stop being UTF-8, on which line, and whether they hold a
// well-formed multi-byte sequence anywhere, without holding them.
class Utf8Scan {
 public:
  // `count_lines`: the line of a bad byte is counted (else it is left 0, for
  // a reader that can count it again where the bytes stay, a file).
  explicit Utf8Scan(bool count_lines = true) : count_lines_(count_lines) {}

  // Checks the next bytes, which start where the last checked ones ended.
  // A character that the end of `bytes` cuts short is left for the next
  // call, which must start with it; the count of bytes checked is returned.
  // `at_end`: these are the last bytes, and all of them are checked.
  std::size_t add(std::string_view bytes, bool at_end);

  bool is_utf8() const { return !not_utf8_; }
  // The first byte that breaks UTF-8, its line counted from the first byte
  // this scan saw.
  const std::optional<BadByte>& not_utf8() const { return not_utf8_; }
  bool has_utf8_sequences() const { return sequences_; }
  std::uint64_t checked() const { return offset_; }
  // The LF bytes among those the last add() checked, when all of them were
  // UTF-8: counted by the check itself, for a reader that counts lines.
  std::optional<std::size_t> last_line_feeds() const { return last_line_feeds_; }

 private:
  std::optional<BadByte> not_utf8_;
  std::optional<std::size_t> last_line_feeds_;
  std::uint64_t offset_ = 0;
  std::uint64_t lf_ = 0, cr_ = 0;  // line ends before the first bad byte
  bool ends_with_cr_ = false;
  bool sequences_ = false;
  bool count_lines_;
};

}  // namespace gw::codec
