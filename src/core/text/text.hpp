// The text model: a text is a sequence of code points held as UTF-8.
//
// Inside the program a text is always well-formed UTF-8, except that a lone
// surrogate (U+D800..U+DFFF) may appear in its generalized three-byte form
// (ED A0 80 .. ED BF BF). Such code points only arise from escapes that name
// them; they are written as U+FFFD wherever text leaves the program.
//
// Stopping: while a job is current (core/job.hpp) and asked to stop, the
// helpers below that walk a whole text throw gw::Cancelled, which passes
// through to the processing cycle. for_each_line, map_lines_into and
// filter_lines publish their progress as bytes of the text done; the others
// only check for a stop, being the preparation or the end of another pass.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/job.hpp"

namespace gw {

// How often the line helpers check for a stop, in bytes of their text: a
// line's own work may cost tens of nanoseconds a byte.
inline constexpr std::uint64_t kLineStride = 256u << 10;

// Tight loops over the bytes or characters of a text go in blocks of this
// many bytes and call Pass::at between blocks, so that the check costs
// nothing per byte.
inline constexpr std::size_t kCheckBlock = 64u << 10;

// How far ahead loops over bytes fresh from memory (a mapped file, a block
// just read) ask for them: the hardware fetches ahead only within a page,
// and a loop that does some work a byte stalls at each new page unless the
// next pages are asked for well before it comes to them.
inline constexpr std::size_t kPrefetchAhead = 4096;

// Decodes the code point that starts at byte `i` and moves `i` past it.
// `s` must hold internal text; a truncated sequence yields its lead byte.
inline char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const std::size_t n = s.size();
  auto cont = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]) & 0x3Fu; };
  if (b0 < 0xE0) {
    if (i + 1 < n) {
      char32_t cp = ((b0 & 0x1Fu) << 6) | cont(1);
      i += 2;
      return cp;
    }
  } else if (b0 < 0xF0) {
    if (i + 2 < n) {
      char32_t cp = ((b0 & 0x0Fu) << 12) | (cont(1) << 6) | cont(2);
      i += 3;
      return cp;
    }
  } else if (i + 3 < n) {
    char32_t cp = ((b0 & 0x07u) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3);
    i += 4;
    return cp;
  }
  ++i;
  return b0;
}

// Decodes the code point that ends just before byte `i` and moves `i` to its start.
inline char32_t prev_code_point(std::string_view s, std::size_t& i) {
  std::size_t start = i - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0u) == 0x80u && i - start < 4)
    --start;
  std::size_t j = start;
  char32_t cp = next_code_point(s, j);
  i = start;
  return cp;
}

// Appends `cp` in UTF-8 (surrogates in their generalized form).
inline void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

inline std::string utf8(char32_t cp) {
  std::string s;
  append_utf8(s, cp);
  return s;
}

// The code points of a text, for code that needs random access to them.
std::u32string to_code_points(std::string_view s);
std::string from_code_points(std::u32string_view cps);

std::size_t count_code_points(std::string_view s);

// The Overview's whitespace: exactly this list, nothing else.
constexpr bool is_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view strip_ws(std::string_view s);
std::string_view lstrip_ws(std::string_view s);
std::string_view rstrip_ws(std::string_view s);
bool is_blank(std::string_view s);

// The LFs in the text; it publishes its progress as bytes of the text done.
std::size_t count_line_feeds(std::string_view s);

// Takes the one line end that ends the text (LF or CR LF) off it and gives
// it. A file, or a selection of whole lines, then reaches an operation
// without an empty line after its last, and a non-empty result gets the
// line end back.
inline std::string_view take_final_line_end(std::string_view& text) {
  const std::string_view end = text.ends_with("\r\n") ? "\r\n" : text.ends_with('\n') ? "\n" : "";
  text.remove_suffix(end.size());
  return end;
}

// The line end that take_final_line_end took off, as the result gets it
// back: a result that is empty stays empty.
inline std::string_view line_end_given_back(std::string_view result, std::string_view line_end) {
  return result.empty() ? std::string_view() : line_end;
}

// Cuts at every LF: n LFs give n+1 lines; the empty text is one empty line.
std::vector<std::string_view> split_lines(std::string_view s);

// One LF between neighbours, none at the end; no lines give the empty text.
template <typename Lines>
std::string join_lines(const Lines& lines) {
  std::size_t total = 0;
  for (const auto& l : lines) total += std::string_view(l).size() + 1;
  std::string out;
  out.reserve(total);
  // Lines taken in another order than the text's (sorted, shuffled) are
  // copied from all over memory: a check every 64 KiB of output.
  Pass pass = Pass::quiet(64u << 10);
  bool first = true;
  for (const auto& l : lines) {
    pass.at(out.size());
    if (!first) out.push_back('\n');
    first = false;
    out.append(std::string_view(l));
  }
  return out;
}

// Calls visit(line) for each line of split_lines(text), without building the list.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
  Pass pass(text.size(), kLineStride);
  std::size_t start = 0;
  while (true) {
    pass.at(start);
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      visit(text.substr(start));
      return;
    }
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

// For each line in turn: an LF into `out` between neighbours, then
// append(line), which writes that line's result into `out`.
template <typename Append>
void map_lines_into(std::string& out, std::string_view text, Append append) {
  bool first = true;
  for_each_line(text, [&](std::string_view line) {
    if (!first) out.push_back('\n');
    first = false;
    append(line);
  });
}

// The lines for which keep(line) holds, in order, joined with LF.
template <typename Keep>
std::string filter_lines(std::string_view text, Keep keep) {
  std::string out;
  out.reserve(text.size());
  bool first = true;
  for_each_line(text, [&](std::string_view line) {
    if (!keep(line)) return;
    if (!first) out.push_back('\n');
    first = false;
    out.append(line);
  });
  return out;
}

// The maximal runs of non-whitespace characters.
std::vector<std::string_view> split_words(std::string_view s);

// The ways the UTF-8 check can run: byte by byte, in blocks of 32 bytes, or
// of 64 (the default); each falls back to the one before where the processor
// lacks it. All named so that tests reach all.
enum class Utf8Check { Automaton, Blocks, WideBlocks };
bool is_valid_utf8(std::string_view bytes, Utf8Check check = Utf8Check::WideBlocks);
// The same check counting the LF bytes on the way, at almost no cost where
// the bytes come from memory: their count when the bytes are UTF-8.
std::optional<std::size_t> line_feeds_if_valid_utf8(std::string_view bytes, Utf8Check check = Utf8Check::WideBlocks);

// The byte offset of the first lone surrogate at or after `from`, or npos.
// A lone surrogate sits in internal text in its generalized three-byte form
// ED A0..BF xx; in well-formed UTF-8 an ED is always followed by 80..9F.
std::size_t find_lone_surrogate(std::string_view s, std::size_t from = 0);

// Hands `sink` internal text as UTF-8 for the outside world, in order and
// without copying: runs of `s` as they are, U+FFFD for each lone surrogate.
template <typename Sink>
void for_each_external_run(std::string_view s, Sink&& sink) {
  std::size_t run = 0;
  for (std::size_t at = find_lone_surrogate(s); at != std::string_view::npos;
       at = find_lone_surrogate(s, run)) {
    if (at > run) sink(s.substr(run, at - run));
    sink(std::string_view("\xEF\xBF\xBD"));
    run = std::min(at + 3, s.size());
  }
  if (run < s.size()) sink(s.substr(run));
}

// Internal text to UTF-8 for the outside world: lone surrogates become U+FFFD.
std::string to_external_utf8(std::string_view s);

}  // namespace gw
