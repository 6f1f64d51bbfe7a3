#include "core/formats/unified_diff.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::diff {

namespace {

// Walks a text's lines forward, as the File model cuts them.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  void skip_to(std::size_t line) {
    while (line_ < line) take();
  }
  // The next line, without its LF; `has_end` says whether it had one.
  std::string_view take(bool* has_end = nullptr) {
    const std::size_t lf = text_.find('\n', at_);
    const std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
    const std::string_view line = text_.substr(at_, end - at_);
    if (has_end != nullptr) *has_end = lf != std::string_view::npos;
    at_ = lf == std::string_view::npos ? text_.size() : lf + 1;
    ++line_;
    return line;
  }
  std::size_t offset() const { return at_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0, line_ = 0;
};

// Collects the output and hands it on in pieces of some size.
class Writer {
 public:
  explicit Writer(const std::function<void(std::string_view)>& sink) : sink_(sink) {}

  Writer& operator<<(std::string_view s) {
    buffer_.append(s);
    if (buffer_.size() >= kPiece) flush();
    return *this;
  }
  Writer& operator<<(std::size_t n) {
    char digits[24];
    buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    return *this;
  }
  void line(char mark, std::string_view text, bool has_end) {
    buffer_.push_back(mark);
    *this << text << (has_end ? "\n" : "\n\\ No newline at end of file\n");
  }
  void flush() {
    if (!buffer_.empty()) sink_(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 64u << 10;
  const std::function<void(std::string_view)>& sink_;
  std::string buffer_;
};

// A name as a header gives it: as it is, or quoted as a C string when a
// reader would take it apart (at a space) or could not read it whole.
std::string header_name(std::string_view prefix, std::string_view name) {
  const std::string plain = std::string(prefix) + std::string(name);
  const bool quote = std::any_of(plain.begin(), plain.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == ' ' || c == '"' || c == '\\';
  });
  if (!quote) return plain;
  std::string out = "\"";
  for (char c : plain) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (u < 0x20 || u == 0x7F) {
          const char octal[] = {'\\', static_cast<char>('0' + (u >> 6)), static_cast<char>('0' + ((u >> 3) & 7)),
                                static_cast<char>('0' + (u & 7))};
          out.append(octal, sizeof octal);
        } else {
          out.push_back(c);
        }
    }
  }
  out += '"';
  return out;
}

// "-START,COUNT" as diff writes a range: an empty one by the line before
// it, one line by its number alone.
void write_range(Writer& w, std::size_t start, std::size_t count) {
  if (count == 0) {
    w << start << std::string_view(",0");
  } else {
    w << start + 1;
    if (count != 1) w << std::string_view(",") << count;
  }
}

}  // namespace

void write_unified(std::string_view old_text, std::string_view new_text, const Comparison& comparison,
                   std::string_view old_name, std::string_view new_name,
                   const std::function<void(std::string_view)>& sink, std::size_t context) {
  const std::vector<Hunk>& hunks = comparison.hunks;
  if (hunks.empty()) return;
  Writer w(sink);
  w << "--- " << header_name("a/", old_name) << "\n+++ " << header_name("b/", new_name) << "\n";

  LineCursor old_lines(old_text), new_lines(new_text);
  Pass pass = Pass::quiet(kLineStride);
  // Equal lines from the old text (the new one steps along with it).
  auto write_equal = [&](std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      bool has_end;
      const std::string_view line = old_lines.take(&has_end);
      new_lines.take();
      w.line(' ', line, has_end);
    }
  };
  for (std::size_t first = 0; first < hunks.size();) {
    // The blocks whose surroundings meet: no more than twice the context apart.
    std::size_t last = first;
    while (last + 1 < hunks.size() &&
           hunks[last + 1].old_lines.start - (hunks[last].old_lines.start + hunks[last].old_lines.count) <= 2 * context)
      ++last;
    const Hunk& a = hunks[first];
    const Hunk& b = hunks[last];
    const std::size_t before = std::min(context, a.old_lines.start);
    const std::size_t old_end = b.old_lines.start + b.old_lines.count;
    const std::size_t after = std::min(context, comparison.old_line_count - old_end);
    const std::size_t old_start = a.old_lines.start - before, new_start = a.new_lines.start - before;
    const std::size_t new_end = b.new_lines.start + b.new_lines.count;

    w << "@@ -";
    write_range(w, old_start, old_end + after - old_start);
    w << " +";
    write_range(w, new_start, new_end + after - new_start);
    w << " @@\n";

    old_lines.skip_to(old_start);
    new_lines.skip_to(new_start);
    pass.at(old_lines.offset());
    write_equal(before);
    for (std::size_t h = first; h <= last; ++h) {
      const Hunk& hunk = hunks[h];
      if (h > first) write_equal(hunk.old_lines.start - (hunks[h - 1].old_lines.start + hunks[h - 1].old_lines.count));
      for (std::size_t k = 0; k < hunk.old_lines.count; ++k) {
        bool has_end;
        const std::string_view line = old_lines.take(&has_end);
        w.line('-', line, has_end);
      }
      for (std::size_t k = 0; k < hunk.new_lines.count; ++k) {
        bool has_end;
        const std::string_view line = new_lines.take(&has_end);
        w.line('+', line, has_end);
      }
    }
    write_equal(after);
    first = last + 1;
  }
  w.flush();
}

}  // namespace gw::diff
