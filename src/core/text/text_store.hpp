// A text held in pieces, for the text boxes: big texts (hundreds of
// megabytes, lines of many megabytes) are shown and edited without copying
// the whole text on each change.
//
// Each piece views a stretch of immutable storage and carries the counts of
// its bytes. A text made from one string views that string without copying
// it; a change makes new storage for the few pieces it touches and shares
// the rest, so copying a TextStore (for a worker thread, for undo) is cheap
// and the copies never see each other's changes. Positions are byte offsets
// on code point boundaries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_counts.hpp"

namespace gw {

class TextStore {
 public:
  TextStore() = default;
  // Takes `text` over without copying it. Counting a big text takes a
  // while: with a job current it reports progress and may throw Cancelled.
  explicit TextStore(std::string text);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TextCounts& counts() const { return counts_; }

  // The whole text as one view when it lies in one stretch of storage (as
  // it does until it is changed), else nothing.
  std::optional<std::string_view> contiguous() const;
  std::string text() const { return text(0, size_); }

  // The whole text as one stretch: a view of the storage when it already
  // is one, else a copy, made by two threads for a big text.
  class Flat {
   public:
    explicit Flat(const TextStore& store);
    std::string_view text() const { return text_; }

   private:
    std::unique_ptr<char[]> owned_;
    std::string_view text_;
  };
  std::string text(std::size_t begin, std::size_t end) const;
  // [begin, end) as a store of its own, sharing this one's storage.
  TextStore sub(std::size_t begin, std::size_t end) const;

  // Calls visit(bytes) for the bytes of [begin, end), piece by piece in order.
  template <typename Visit>
  void visit(std::size_t begin, std::size_t end, Visit&& visit) const {
    each_part(begin, end, [&](const Piece& piece, std::size_t from, std::size_t to) {
      visit(piece.bytes().substr(from, to - from));
    });
  }

  unsigned char byte(std::size_t pos) const;
  // The code point that starts at `pos` (< size()).
  char32_t code_point(std::size_t pos) const;
  // The boundary after the code point at `pos`, and the one before `pos`.
  std::size_t next_boundary(std::size_t pos) const;
  std::size_t prev_boundary(std::size_t pos) const;
  // `pos` moved back to the nearest code point boundary.
  std::size_t floor_boundary(std::size_t pos) const;

  // The start of the line that holds `pos` (just after the LF before it,
  // or 0), and where it ends (its LF, or size()).
  std::size_t line_start(std::size_t pos) const;
  std::size_t line_end(std::size_t pos) const;

  // The counts of [begin, end), and positions by UTF-16 offset (what the
  // accessibility interfaces speak) and back.
  TextCounts counts(std::size_t begin, std::size_t end) const;
  std::size_t utf16_offset(std::size_t pos) const;
  std::size_t position_of_utf16(std::size_t units) const;

  // Replaces [begin, end) by `inserted`.
  void replace(std::size_t begin, std::size_t end, const TextStore& inserted);
  void replace(std::size_t begin, std::size_t end, std::string_view inserted);

  // Pieces are cut at about this size when a text is taken over; changes
  // keep them between a quarter of it and twice it where they can.
  static constexpr std::size_t kPieceSize = 64 * 1024;

 private:
  struct Piece {
    std::shared_ptr<const std::string> storage;
    std::size_t offset = 0;
    std::size_t size = 0;
    TextCounts counts;
    std::string_view bytes() const { return std::string_view(*storage).substr(offset, size); }
  };

  static Piece view(const Piece& p, std::size_t from, std::size_t to);
  // Calls part(piece, from, to) for the bytes [from, to) of each piece
  // that [begin, end) touches, in order.
  template <typename Part>
  void each_part(std::size_t begin, std::size_t end, Part&& part) const {
    end = std::min(end, size_);
    for (std::size_t k = begin < end ? piece_at(begin) : pieces_.size(); k < pieces_.size() && starts_[k] < end; ++k) {
      const std::size_t from = begin > starts_[k] ? begin - starts_[k] : 0;
      part(pieces_[k], from, std::min(pieces_[k].size, end - starts_[k]));
    }
  }
  // The index of the piece that holds byte `pos`; pieces_.size() at the end.
  std::size_t piece_at(std::size_t pos) const;
  void merge_small_pieces(std::size_t first, std::size_t last);
  void reindex();

  std::vector<Piece> pieces_;
  std::vector<std::size_t> starts_;  // the position of each piece
  std::size_t size_ = 0;
  TextCounts counts_;
};

// The line end (LF or CR LF) that ends the text, as take_final_line_end
// finds it; empty when there is none.
std::string_view final_line_end(const TextStore& text);

}  // namespace gw
