// How glyphwise-cli's streaming run reads its input's bytes: when a file is
// checked whole first, which lines of a pipe wait until their encoding is
// known, when the reading starts over as Latin-1. Bytes in, text out; it
// reads nothing, tells nobody and exits nowhere: what it decides comes back
// as text, a Latin-1 reading to warn about, or a typed error, and the
// caller does the reading and the telling.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cli/input.hpp"
#include "core/codec/latin1.hpp"
#include "core/codec/utf8.hpp"

namespace gw::cli {

// What the input is and what was asked of its reading.
struct ReadingAsked {
  // A regular file, whose bytes can be read again from the start; else a
  // pipe or a terminal, whose bytes come once.
  bool regular_file = false;
  AskedEncoding encoding;
  // The flow's output comes only at the input's end.
  bool output_at_end = false;
  // How many bytes of a pipe's lines may wait while they may yet read as
  // Latin-1 (0: none wait).
  std::uint64_t hold_limit = 0;
};

// The input read as Latin-1 although no encoding was asked for: the byte
// that is not UTF-8, and whether the bytes before held UTF-8 characters
// (they show as two or more characters each).
struct Latin1Reading {
  codec::BadByte bad;
  bool has_utf8_sequences = false;
};

// A byte that is not UTF-8 where the reading may not take it as Latin-1:
// UTF-8 was asked for, or (`after_all`) the characters before it were
// already read as UTF-8 as they came.
struct NotUtf8Error {
  codec::BadByte bad;
  bool after_all = false;
};

// The reading must start over as Latin-1: a text whose output comes only at
// its end met a byte that is not UTF-8 after UTF-8 characters. Nothing went
// out yet.
struct StartOverAsLatin1 {};

// Bytes that may be UTF-16 with its byte-order mark: neither FF nor FE
// starts UTF-8, and which it is only the whole input can tell.
inline bool may_be_utf16(char first_byte, AskedEncoding encoding) {
  return !encoding && (first_byte == '\xFF' || first_byte == '\xFE');
}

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
//   the hold limit, or when settle() says that someone waits for them;
//   after that such a byte ends the run.
// decode() and the constructor throw NotUtf8Error and StartOverAsLatin1.
class ReadingPolicy {
 public:
  // `scan_file`: a regular file checked whole from its start, the line of a
  // byte that is not UTF-8 counted. `warn`: the input is read as Latin-1,
  // told when that is known (for a pipe, at its end).
  ReadingPolicy(const ReadingAsked& asked, std::function<codec::Utf8Scan()> scan_file,
                std::function<void(const Latin1Reading&)> warn)
      : asked_(asked), scan_file_(std::move(scan_file)), warn_(std::move(warn)),
        ahead_(asked.regular_file && !asked.output_at_end),
        hold_limit_(asked.regular_file || asked.encoding ? 0 : asked.hold_limit),
        scan_(!asked.regular_file) {
    if (asked.encoding == codec::Encoding::Latin1) {
      state_ = State::Latin1;
      scanning_ = false;
    } else if (asked.encoding == codec::Encoding::Utf8 && ahead_) {
      // A refusal of the bytes comes before any output.
      trust(scan_file_());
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
    if (scanning_ && state_ == State::Latin1 && !asked_.encoding && scan_.not_utf8())
      warn_({bad_byte(), scan_.has_utf8_sequences()});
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

  void trust(codec::Utf8Scan scan) {
    if (!scan.is_utf8()) {
      if (asked_.encoding == codec::Encoding::Utf8) throw NotUtf8Error{*scan.not_utf8(), false};
      warn_({*scan.not_utf8(), scan.has_utf8_sequences()});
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
      trust(scan_file_());
      return;
    }
    // Every byte of this piece has been checked: a byte that is not UTF-8
    // in it makes the whole input Latin-1 before any of its characters go.
    if (scan_.is_utf8()) {
      state_ = hold_limit_ > 0 ? State::Held : State::Checked;
    } else if (asked_.encoding == codec::Encoding::Utf8) {
      not_utf8_after_all();
    } else {
      state_ = State::Latin1;
    }
  }

  // The first byte that is not UTF-8, with its line: a file's lines are
  // counted only once there is one.
  codec::BadByte bad_byte() const { return asked_.regular_file ? *scan_file_().not_utf8() : *scan_.not_utf8(); }

  [[noreturn]] void not_utf8_after_all() {
    if (!asked_.encoding && asked_.output_at_end && asked_.regular_file) throw StartOverAsLatin1{};
    throw NotUtf8Error{bad_byte(), asked_.encoding != codec::Encoding::Utf8};
  }

  ReadingAsked asked_;
  std::function<codec::Utf8Scan()> scan_file_;
  std::function<void(const Latin1Reading&)> warn_;
  bool ahead_;
  std::uint64_t hold_limit_;  // 0: nothing is held back
  bool scanning_ = true;  // every byte goes through `scan_` before it is decoded
  State state_ = State::Ascii;
  codec::Utf8Scan scan_;
  std::uint64_t offset_ = 0, trusted_until_ = 0;
  std::string latin1_;
  Pages held_;
  std::size_t held_size_ = 0;
};

}  // namespace gw::cli
