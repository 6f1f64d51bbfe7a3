#include "cli/stream.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "cli/progress.hpp"
#include "cli/run.hpp"
#include "core/codec/latin1.hpp"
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

// The reading must start over as Latin-1: a text whose output comes only at
// its end met a byte that is not UTF-8 after UTF-8 characters.
struct StartOver {};

// Bytes to internal text, the reading of the bytes decided as the whole-text
// run decides it, before the first character it would change goes out. The
// text before the first byte from 0x80 up reads the same in every way; at
// that byte:
// - a regular file whose output comes as it goes is checked whole first;
// - otherwise every byte is checked as it arrives. A text whose output comes
//   at its end starts over as Latin-1 when a byte that is not UTF-8 comes
//   after UTF-8 characters.
// - A pipe has nothing to start over from: the line of that byte and those
//   after it are held back from the work while they are UTF-8, and a byte
//   that is not makes them all Latin-1. They go on as UTF-8 at the end, past
//   `hold_limit` bytes, or when settle() says that someone waits for them;
//   after that such a byte ends the run.
class Decoder {
 public:
  Decoder(Source& source, AskedEncoding encoding, bool output_at_end, std::uint64_t hold_limit, int err_fd)
      : source_(source), encoding_(encoding), err_fd_(err_fd),
        ahead_(source.regular() && !output_at_end), output_at_end_(output_at_end),
        hold_limit_(source.regular() || encoding ? 0 : hold_limit) {
    if (encoding == codec::Encoding::Latin1) {
      state_ = State::Latin1;
      scanning_ = false;
    } else if (encoding == codec::Encoding::Utf8 && ahead_) {
      // A refusal of the bytes comes before any output.
      trust(scan_file(source_));
    }
    scanning_ = scanning_ && !ahead_;
  }

  // Decodes bytes that start where the consumed ones ended, handing the
  // text to `emit` in pieces cut between characters, with the count of
  // their LF bytes when the check counted them; gives how many bytes it
  // consumed (a character cut short waits for the next call).
  template <typename Emit>
  std::size_t decode(std::string_view bytes, bool at_end, Emit emit) {
    std::optional<std::size_t> line_feeds;  // of all of `bytes`
    if (scanning_) {
      bytes = bytes.substr(0, scan_.add(bytes, at_end));
      if (!scan_.is_utf8() && state_ == State::Checked) not_utf8_after_all();
      if (!scan_.is_utf8() && state_ == State::Held) {
        state_ = State::Latin1;
        emit_latin1(held(), emit);
        drop_held();
      }
      line_feeds = scan_.last_line_feeds();
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      const std::string_view rest = bytes.substr(pos);
      const std::optional<std::size_t> rest_line_feeds = pos == 0 ? line_feeds : std::nullopt;
      switch (state_) {
        case State::Ascii: {
          const std::size_t end = codec::next_high_byte(rest, 0, rest.size());
          std::size_t ascii = end;
          if (end < rest.size()) {
            decide();
            // The whole line of that byte waits.
            if (state_ == State::Held) ascii = line_start(rest, end);
          }
          if (ascii > 0) emit(rest.substr(0, ascii), ascii == rest.size() ? rest_line_feeds : std::nullopt);
          pos += ascii;
          break;
        }
        case State::Held:
          hold(rest);
          pos = bytes.size();
          if (held_size_ > hold_limit_) settle(emit);
          break;
        case State::Trusted: {
          if (offset_ + pos >= trusted_until_) {
            // The file grew since it was checked: the rest as it comes.
            state_ = State::Checked;
            scanning_ = true;
            const std::size_t checked = scan_.add(rest, at_end);
            if (!scan_.is_utf8()) not_utf8_after_all();
            emit(rest.substr(0, checked), scan_.last_line_feeds());
            pos += checked;
            offset_ += pos;
            return pos;
          }
          std::string_view piece = rest.substr(0, static_cast<std::size_t>(trusted_until_ - offset_ - pos));
          if (piece.size() == rest.size() && !at_end) piece = piece.substr(0, codec::complete_end(piece));
          emit(piece, std::nullopt);
          pos += piece.size();
          if (piece.size() < rest.size() && offset_ + pos < trusted_until_) {
            offset_ += pos;
            return pos;
          }
          break;
        }
        case State::Checked:
          emit(rest, rest_line_feeds);
          pos = bytes.size();
          break;
        case State::Latin1:
          emit_latin1(rest, emit);
          pos = bytes.size();
          break;
      }
    }
    if (at_end) settle(emit);
    offset_ += pos;
    return pos;
  }

  // The lines held back go on as UTF-8, which they are so far.
  template <typename Emit>
  void settle(Emit emit) {
    if (state_ != State::Held) return;
    state_ = State::Checked;
    if (held_size_ > 0) emit(held(), std::nullopt);
    drop_held();
  }

  // The input has ended: a warning that had to wait for all of it.
  void finish() {
    if (scanning_ && state_ == State::Latin1 && !encoding_ && scan_.not_utf8())
      tell(err_fd_, latin1_warning(source_.name(), bad_byte(), scan_.has_utf8_sequences()));
  }

 private:
  enum class State { Ascii, Trusted, Checked, Held, Latin1 };

  // In memory that comes in huge pages at once: page by page, the first
  // touch of 16 MB would cost more than a count of them.
  void hold(std::string_view bytes) {
    const std::size_t needed = held_size_ + bytes.size();
    if (needed > held_.size()) {
      const std::uint64_t doubled = std::max<std::uint64_t>(held_.size() * 2, std::size_t{2} << 20);
      held_.grow(std::max<std::size_t>(needed, static_cast<std::size_t>(std::min(doubled, hold_limit_))));
    }
    std::memcpy(held_.data() + held_size_, bytes.data(), bytes.size());
    held_size_ += bytes.size();
  }
  std::string_view held() const { return {held_.data(), held_size_}; }
  void drop_held() {
    held_ = Pages();
    held_size_ = 0;
  }

  static std::size_t line_start(std::string_view text, std::size_t at) {
    const std::size_t lf = text.rfind('\n', at);
    return lf == std::string_view::npos ? 0 : lf + 1;
  }

  template <typename Emit>
  void emit_latin1(std::string_view bytes, Emit emit) {
    latin1_.clear();
    codec::append_latin1(bytes, latin1_);
    emit(latin1_, std::nullopt);
  }

  void trust(Utf8Scan scan) {
    if (!reads_as_utf8(scan, source_, encoding_, err_fd_)) {
      state_ = State::Latin1;
      return;
    }
    trusted_until_ = scan.checked();
    scan_ = std::move(scan);
    state_ = State::Trusted;
  }

  // The first byte from 0x80 up: the reading is decided here.
  void decide() {
    if (ahead_) {
      trust(scan_file(source_));
      return;
    }
    // Every byte of this piece has been checked: a byte that is not UTF-8
    // in it makes the whole input Latin-1 before any of its characters go.
    if (scan_.is_utf8()) {
      state_ = hold_limit_ > 0 ? State::Held : State::Checked;
    } else if (encoding_ == codec::Encoding::Utf8) {
      not_utf8_after_all();
    } else {
      state_ = State::Latin1;
    }
  }

  // The first byte that is not UTF-8, with its line: a file's lines are
  // counted only once there is one.
  file_utils::TextForm::BadByte bad_byte() const {
    return source_.regular() ? *scan_file(source_).not_utf8() : *scan_.not_utf8();
  }

  [[noreturn]] void not_utf8_after_all() {
    if (!encoding_ && output_at_end_ && source_.regular()) throw StartOver{};
    const file_utils::TextForm::BadByte bad = bad_byte();
    if (encoding_ == codec::Encoding::Utf8) throw Exit{kFailed, source_.name() + " is not UTF-8: " + file_utils::describe(bad)};
    throw Exit{kFailed, source_.name() + " is not UTF-8 after all: " + file_utils::describe(bad) +
                            "; the characters before it were read as UTF-8 as they came (--encoding latin-1 "
                            "reads every byte as one character)"};
  }

  Source& source_;
  AskedEncoding encoding_;
  int err_fd_;
  bool ahead_, output_at_end_;
  std::uint64_t hold_limit_;  // 0: nothing is held back
  bool scanning_ = true;  // every byte goes through `scan_` before it is decoded
  State state_ = State::Ascii;
  Utf8Scan scan_{!source_.regular()};
  std::uint64_t offset_ = 0, trusted_until_ = 0;
  std::string latin1_;
  Pages held_;
  std::size_t held_size_ = 0;
};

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
  Decoder decoder(source, encoding, flow.output_at_end(), std::min(kUndecidedHold, request.limits.memory), err_fd);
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

bool reads_as_utf8(const Utf8Scan& scan, const Source& source, AskedEncoding encoding, int err_fd) {
  if (scan.is_utf8()) return true;
  if (encoding == codec::Encoding::Utf8)
    throw Exit{kFailed, source.name() + " is not UTF-8: " + file_utils::describe(*scan.not_utf8())};
  tell(err_fd, latin1_warning(source.name(), *scan.not_utf8(), scan.has_utf8_sequences()));
  return false;
}

bool may_be_utf16(Source& source, AskedEncoding encoding) {
  if (encoding) return false;
  char first = 0;
  if (source.read(&first, 1) == 0) return false;
  source.unread(std::string_view(&first, 1));
  return first == '\xFF' || first == '\xFE';
}

std::optional<RecipeResult> stream_input(Source& source, const StreamRequest& request, Output& out, int err_fd,
                                         Progress* progress) {
  if (may_be_utf16(source, request.encoding)) return std::nullopt;
  try {
    return run_once(source, request, request.encoding, out, err_fd, progress);
  } catch (const StartOver&) {
    // Nothing went out yet: the whole input again, read as the whole-text run reads it.
    const Utf8Scan scan = scan_file(source);
    tell(err_fd, latin1_warning(source.name(), *scan.not_utf8(), scan.has_utf8_sequences()));
    source.rewind();
    if (progress) progress->at(0);
    return run_once(source, request, codec::Encoding::Latin1, out, err_fd, progress);
  }
}

}  // namespace gw::cli
