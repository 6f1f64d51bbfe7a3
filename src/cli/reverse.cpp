#include "cli/reverse.hpp"

#include <emmintrin.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/progress.hpp"
#include "cli/stream.hpp"
#include "core/codec/latin1.hpp"
#include "core/codec/utf8.hpp"
#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/text/text.hpp"

namespace gw::cli {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Whether the file holds a character that is not white space, read from
// its start until one shows.
bool has_text(Source& source, std::uint64_t size, bool utf8) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::string decoded;
  for (std::uint64_t at = 0; at < size;) {
    std::size_t n = source.read_at(at, buffer.get(), static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size - at)));
    if (n == 0) source.shrank();
    std::string_view bytes(buffer.get(), n);
    if (utf8) {
      // A character the block cuts short goes to the next one.
      const std::size_t whole = codec::complete_end(bytes);
      if (at + n < size && whole > 0) bytes = bytes.substr(0, whole);
    } else {
      decoded.clear();
      codec::append_latin1(bytes, decoded);
    }
    if (!is_blank(utf8 ? bytes : std::string_view(decoded))) return true;
    at += bytes.size();
  }
  return false;
}

// Calls `at_line_feed(i)` for each LF of `block`, the last first. Sixteen
// bytes a compare, a mask of 64 a step: lines of a few dozen bytes would
// spend more on a search each.
template <typename AtLineFeed>
void line_feeds_backward(std::string_view block, AtLineFeed at_line_feed) {
  const __m128i line_feed = _mm_set1_epi8('\n');
  std::size_t end = block.size();
  for (; end >= 64; end -= 64) {
    const char* chunk = block.data() + end - 64;
    std::uint64_t mask = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk + 16 * k));
      mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feed))))
              << (16 * k);
    }
    while (mask != 0) {
      const int bit = 63 - __builtin_clzll(mask);
      mask &= ~(std::uint64_t{1} << bit);
      at_line_feed(end - 64 + static_cast<std::size_t>(bit));
    }
  }
  while (end > 0)
    if (block[--end] == '\n') at_line_feed(end);
}

// Writes lines taken from the end of the file, each as soon as its start is
// found; Latin-1 bytes become their characters.
class ReversedWriter {
 public:
  ReversedWriter(Output& out, bool utf8) : out_(out), utf8_(utf8) {}

  // A whole line: `start` from this block, then `rest`, the parts of it
  // read before, the last first.
  void line(std::string_view start, const std::vector<std::string>& rest) {
    if (!rest.empty() || !utf8_) {
      flush();
      if (!first_) out_.write("\n");
      first_ = false;
      bytes(start);
      for (auto part = rest.rbegin(); part != rest.rend(); ++part) bytes(*part);
      return;
    }
    // A line in one piece, gathered with those around it into one write.
    if (staged_.size() + start.size() + 1 > kBlockSize) flush();
    if (!first_) staged_ += '\n';
    first_ = false;
    staged_.append(start);
  }

  void flush() {
    out_.write(staged_);
    staged_.clear();
  }

 private:
  void bytes(std::string_view b) {
    if (utf8_) {
      out_.write(b);
      return;
    }
    latin1_.clear();
    codec::append_latin1(b, latin1_);
    out_.write(latin1_);
  }

  Output& out_;
  bool utf8_;
  bool first_ = true;
  std::string latin1_, staged_;
};

}  // namespace

std::optional<RecipeResult> reverse_lines_from_end(const Operation& operation, Source& source, AskedEncoding encoding,
                                                   bool exact, Output& out, int err_fd, Progress* progress) {
  if (!source.regular() || may_be_utf16(source, encoding)) return std::nullopt;
  const std::uint64_t size = *source.size();
  const bool utf8 = encoding != codec::Encoding::Latin1 && reads_as_utf8(scan_file(source), source, encoding, err_fd);

  RecipeResult result;
  if (!has_text(source, size, utf8)) {
    set_status(result, {.kind = Status::Kind::NoInput, .operation = std::string(operation.name)});
    return result;
  }

  // The final line end is kept apart from the lines and given back after them.
  std::uint64_t end = size;
  std::string_view line_end;
  if (!exact) {
    char last[2] = {};
    const std::size_t n = source.read_at(size >= 2 ? size - 2 : 0, last, size >= 2 ? 2 : 1);
    std::string_view tail(last, n);
    line_end = take_final_line_end(tail);
    end -= line_end.size();
  }

  // Blocks from the end: each LF found ends the line after it; the parts of
  // a line read so far wait in `rest` for its start, a block each.
  ReversedWriter writer(out, utf8);
  const auto buffer = std::make_unique_for_overwrite<char[]>(kBlockSize);
  std::vector<std::string> rest;
  while (end > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, end));
    if (source.read_at(end - n, buffer.get(), n) != n) source.shrank();
    const std::string_view block(buffer.get(), n);
    std::size_t line_end = block.size();
    line_feeds_backward(block, [&](std::size_t at) {
      writer.line(block.substr(at + 1, line_end - at - 1), rest);
      rest.clear();
      line_end = at;
    });
    if (line_end > 0) rest.emplace_back(block.substr(0, line_end));
    end -= n;
    if (progress) progress->at(size - end);
  }
  writer.line({}, rest);
  writer.flush();
  out.write(line_end);
  set_status(result, {.kind = Status::Kind::Completed, .operation = std::string(operation.name)});
  return result;
}

}  // namespace gw::cli
