#include "cli/stream.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "cli/progress.hpp"
#include "cli/reading_policy.hpp"
#include "cli/run.hpp"
#include "core/codec/utf8.hpp"
#include "core/files/file_utils.hpp"
#include "core/text/text.hpp"

namespace gw::cli {

namespace {

using codec::Utf8Scan;

// Read into a buffer that stays in the cache while each pass of the work
// goes over it. A copy by read() is cheaper than mapping the page cache,
// whose page-table work costs several times the copy on virtual machines.
constexpr std::size_t kReadSize = std::size_t{256} << 10;

// From a pipe or a terminal, a line goes to the work once its LF has come,
// so that no part of it is written before it is whole; one longer than
// this goes in pieces, which no reader waits on line by line.
constexpr std::size_t kLineHold = std::size_t{1} << 20;

// From a pipe, the lines from the first character past ASCII on wait while
// the bytes may yet read as Latin-1, up to this many bytes (or the memory
// limit): so much UTF-8 is taken for UTF-8.
constexpr std::uint64_t kUndecidedHold = std::uint64_t{16} << 20;

RecipeResult run_once(Source& source, const StreamRequest& request, AskedEncoding encoding, Output& out, int err_fd,
                      Progress* progress) {
  // A LF written ahead with the line it ends: the output that brings it
  // starts with it, or it is the final line end.
  bool line_feed_ahead = false;
  Flow flow(request.steps, request.as_recipe, !request.exact, request.limits, [&](std::string_view text) {
    if (line_feed_ahead && !text.empty()) {
      if (text.starts_with('\n')) text.remove_prefix(1);
      line_feed_ahead = false;
    }
    out.write_text(text);
  });
  const ReadingAsked asked{source.regular(), encoding, flow.output_at_end(),
                           std::min(kUndecidedHold, request.limits.memory)};
  ReadingPolicy decoder(
      asked, [&source] { return scan_file(source); },
      [&](const Latin1Reading& r) { tell(err_fd, latin1_warning(source.name(), r.bad, r.has_utf8_sequences)); });
  const auto feed = [&](std::string_view text, std::optional<std::size_t> line_feeds) {
    flow.feed(text, line_feeds);
  };
  // What a regular file gains after its size was taken is read as a pipe's
  // bytes are; one that ends before that size was cut under the reader.
  if (source.regular()) source.rewind();
  const bool whole_lines = !source.regular();
  std::uint64_t done = 0;
  // Bytes carried to the next read end where a cache line does, so that
  // the kernel's copy into the buffer starts on one (an unaligned copy of
  // every byte costs more than the work of counting them).
  constexpr std::size_t kAlign = 64;
  const std::size_t capacity = kReadSize + (whole_lines ? kLineHold : 0) + kAlign;
  const auto storage = std::make_unique_for_overwrite<char[]>(capacity + kAlign);
  char* const aligned = storage.get() + (kAlign - reinterpret_cast<std::uintptr_t>(storage.get()) % kAlign);
  char* buffer = aligned;  // where the bytes not yet decoded start
  std::size_t carried = 0;
  while (!flow.failed()) {
    // A pipe or a terminal that has nothing more yet: what is made so far
    // goes out before the wait, so that a growing log shows at once, each
    // line with its end where what follows can't change it.
    if (source.would_wait()) {
      if (!flow.output_at_end()) decoder.settle(feed);
      if (!line_feed_ahead && flow.line_feed_comes_next()) {
        out.write("\n");
        line_feed_ahead = true;
      }
      out.flush();
    }
    const std::size_t room = capacity - static_cast<std::size_t>(buffer - aligned) - carried;
    const std::size_t n = source.read(buffer + carried, std::min(kReadSize, room));
    const std::size_t have = carried + n;
    // The bytes up to the last LF; a line still coming waits for its end.
    std::size_t ready = have;
    if (whole_lines && n > 0) {
      const void* lf = memrchr(buffer + carried, '\n', n);
      if (lf) ready = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer) + 1;
      else if (have < kLineHold) ready = 0;
    }
    const std::size_t used = ready > 0 || n == 0 ? decoder.decode({buffer, ready}, n == 0, feed) : 0;
    carried = have - used;
    if (used > 0) {
      char* const start = aligned + (kAlign - carried % kAlign) % kAlign;
      std::memmove(start, buffer + used, carried);
      buffer = start;
    }
    // The bytes of the next line have begun: a line end before them is not
    // the input's last.
    if (whole_lines && carried > 0 && used > 0) flow.input_goes_on();
    done += n;
    if (progress) progress->at(done);
    if (n == 0 && source.regular() && done < *source.size()) source.shrank();
    if (n == 0) break;
  }
  if (flow.failed()) return flow.result();
  decoder.finish();
  flow.end();
  if (!flow.failed() && flow.wrote()) {
    std::string_view line_end = flow.final_line_end();
    if (line_feed_ahead && line_end == "\n") line_end = {};
    out.write(line_end);
  }
  return flow.result();
}

}  // namespace

namespace {

// The whole file through `scan`.
void scan_whole(Source& source, Utf8Scan& scan) {
  std::uint64_t at = 0;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kReadSize + 4);
  std::size_t carried = 0;
  while (true) {
    const std::size_t n = source.read_at(at, buffer.get() + carried, kReadSize);
    at += n;
    const std::size_t have = carried + n;
    const std::size_t checked = scan.add({buffer.get(), have}, n == 0);
    carried = have - checked;
    std::memmove(buffer.get(), buffer.get() + checked, carried);
    if (n == 0) return;
  }
}

}  // namespace

Utf8Scan scan_file(Source& source) {
  // Lines are counted only for the message about a byte that is not UTF-8.
  Utf8Scan scan(false);
  scan_whole(source, scan);
  if (scan.is_utf8()) return scan;
  Utf8Scan counted;
  scan_whole(source, counted);
  return counted;
}

namespace {

// The refusal of bytes that are not UTF-8, told.
[[noreturn]] void refuse(const Source& source, const NotUtf8Error& e) {
  if (!e.after_all) throw Exit{kFailed, source.name() + " is not UTF-8: " + file_utils::describe(e.bad)};
  throw Exit{kFailed, source.name() + " is not UTF-8 after all: " + file_utils::describe(e.bad) +
                          "; the characters before it were read as UTF-8 as they came (--encoding latin-1 "
                          "reads every byte as one character)"};
}

}  // namespace

bool reads_as_utf8(const Utf8Scan& scan, const Source& source, AskedEncoding encoding, int err_fd) {
  if (scan.is_utf8()) return true;
  if (encoding == codec::Encoding::Utf8) refuse(source, {*scan.not_utf8(), false});
  tell(err_fd, latin1_warning(source.name(), *scan.not_utf8(), scan.has_utf8_sequences()));
  return false;
}

bool may_be_utf16(Source& source, AskedEncoding encoding) {
  if (encoding) return false;
  char first = 0;
  if (source.read(&first, 1) == 0) return false;
  source.unread(std::string_view(&first, 1));
  return may_be_utf16(first, encoding);
}

std::optional<RecipeResult> stream_input(Source& source, const StreamRequest& request, Output& out, int err_fd,
                                         Progress* progress) {
  if (may_be_utf16(source, request.encoding)) return std::nullopt;
  try {
    return run_once(source, request, request.encoding, out, err_fd, progress);
  } catch (const NotUtf8Error& e) {
    refuse(source, e);
  } catch (const StartOverAsLatin1&) {
    // Nothing went out yet: the whole input again, read as the whole-text run reads it.
    const Utf8Scan scan = scan_file(source);
    tell(err_fd, latin1_warning(source.name(), *scan.not_utf8(), scan.has_utf8_sequences()));
    source.rewind();
    if (progress) progress->at(0);
    return run_once(source, request, codec::Encoding::Latin1, out, err_fd, progress);
  }
}

}  // namespace gw::cli
