/*
 * Holds a text as an ordered list of pieces, where a piece is a range of a shared immutable string
 * plus its counts. An edit swaps pieces in the list and leaves the stored bytes alone, so ranges
 * and copies can share storage. reindex derives the piece starts, the total size and the total
 * counts from the list; it must run after the list changes and before a lookup, since piece_at
 * searches those starts. Queries find their piece that way and use the stored counts to skip
 * pieces whose bytes they need not read. Cuts must fall between code points, because pieces are
 * counted and decoded separately.
 */
#include "core/text/text_store.hpp"

#include <algorithm>
#include <cstring>
#include <future>

#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw {

namespace {
// Two neighbours are joined when either is below this size and their sum does not exceed
// kLargePiece. The upper limit bounds how many bytes one small edit can cause to be copied.
constexpr std::size_t kSmallPiece = TextStore::kPieceSize / 4;
constexpr std::size_t kLargePiece = TextStore::kPieceSize * 2;
// Texts from this size on are counted and copied by two threads.
constexpr std::size_t kParallelBytes = std::size_t{8} << 20;

bool is_continuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }
}  // namespace

TextStore::TextStore(std::string text) {
  if (text.empty()) return;
  auto storage = std::make_shared<const std::string>(std::move(text));
  const std::string_view all(*storage);
  // The pieces are back-to-back ranges of one string, so contiguous() can hand out a fresh store
  // without copying. An end that would split a character moves back to its first byte; the end >
  // at + 1 test keeps a piece from becoming empty, so the loop advances even over a long run of
  // continuation bytes.
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = std::min(all.size(), at + kPieceSize);
    while (end < all.size() && end > at + 1 && is_continuation(static_cast<unsigned char>(all[end]))) --end;
    pieces_.push_back(Piece{storage, at, end - at, {}});
    at = end;
  }
  // Counting is most of the work: a big text is counted in two halves at
  // once, the second on a thread of its own under the same job.
  const auto count = [this](std::size_t first, std::size_t last, std::uint64_t done, std::uint64_t total) {
    Pass pass(total, 4 * kPieceSize);
    for (std::size_t k = first; k < last; ++k) {
      pieces_[k].counts = count_text(pieces_[k].bytes());
      done += pieces_[k].size;
      pass.at(done);
    }
  };
  const std::size_t half = pieces_.size() / 2;
  if (all.size() >= kParallelBytes) {
    Job* job = current_job();
    // The two threads write the counts of different elements and the list is not resized
    // meanwhile, so no lock is needed. If the first half throws Cancelled, the destructor of the
    // future waits for this task, which still refers to locals and pieces_.
    auto second = std::async(std::launch::async, [&, job] {
      JobScope scope(job);
      Pass quiet = Pass::quiet(4 * kPieceSize);
      std::uint64_t done = 0;
      for (std::size_t k = half; k < pieces_.size(); ++k) {
        pieces_[k].counts = count_text(pieces_[k].bytes());
        done += pieces_[k].size;
        quiet.at(done);
      }
    });
    count(0, half, 0, all.size() / 2);
    // Rethrows here whatever stopped the second half, so reindex never adds up counts that are
    // only partly filled in.
    second.get();
  } else {
    count(0, pieces_.size(), 0, all.size());
  }
  reindex();
}

TextStore::Flat::Flat(const TextStore& store) {
  // In this case text_ points into the pieces' storage and owned_ stays empty, so the view is good
  // only while something holds that storage.
  if (auto view = store.contiguous()) {
    text_ = *view;
    return;
  }
  // A plain new char[] leaves the memory unwritten, where std::make_unique would zero it first;
  // the copies below fill all of it.
  owned_.reset(new char[store.size()]);
  char* const out = owned_.get();
  const auto copy = [&store, out](std::size_t first, std::size_t last) {
    for (std::size_t k = first; k < last; ++k) {
      const std::string_view bytes = store.pieces_[k].bytes();
      std::memcpy(out + store.starts_[k], bytes.data(), bytes.size());
    }
  };
  const std::size_t half = store.pieces_.size() / 2;
  if (store.size() >= kParallelBytes) {
    // Much of a copy's time is the first touch of new memory, which two
    // threads share.
    auto second = std::async(std::launch::async, copy, half, store.pieces_.size());
    copy(0, half);
    second.get();
  } else {
    copy(0, store.pieces_.size());
  }
  text_ = std::string_view(out, store.size());
}

void TextStore::reindex() {
  starts_.resize(pieces_.size());
  size_ = 0;
  counts_ = TextCounts{};
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    starts_[k] = size_;
    size_ += pieces_[k].size;
    // Adding in text order lets the sum see words that run across a cut: pieces "foo" and "bar"
    // give one word, not two.
    counts_ += pieces_[k].counts;
  }
}

// The last piece starting at or before pos holds it: with starts 0, 100, 250, position 100 gives
// piece 1. From size_ on the result is pieces_.size(), which callers must not use as an index.
std::size_t TextStore::piece_at(std::size_t pos) const {
  if (pos >= size_) return pieces_.size();
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
  return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

// Shares the storage of p. Only a partial range is recounted, so from and to must lie on code
// point boundaries.
TextStore::Piece TextStore::view(const Piece& p, std::size_t from, std::size_t to) {
  Piece v{p.storage, p.offset + from, to - from, {}};
  v.counts = (from == 0 && to == p.size) ? p.counts : count_text(v.bytes());
  return v;
}

std::optional<std::string_view> TextStore::contiguous() const {
  if (pieces_.empty()) return std::string_view();
  for (std::size_t k = 1; k < pieces_.size(); ++k) {
    if (pieces_[k].storage != pieces_[0].storage ||
        pieces_[k].offset != pieces_[k - 1].offset + pieces_[k - 1].size)
      return std::nullopt;
  }
  return std::string_view(*pieces_[0].storage).substr(pieces_[0].offset, size_);
}

std::string TextStore::text(std::size_t begin, std::size_t end) const {
  std::string out;
  end = std::min(end, size_);
  if (begin >= end) return out;
  out.reserve(end - begin);
  visit(begin, end, [&](std::string_view bytes) { out.append(bytes); });
  return out;
}

TextStore TextStore::sub(std::size_t begin, std::size_t end) const {
  TextStore s;
  each_part(begin, end, [&](const Piece& piece, std::size_t from, std::size_t to) {
    s.pieces_.push_back(view(piece, from, to));
  });
  s.reindex();
  return s;
}

// Requires pos < size_, as there is no piece to index beyond that.
unsigned char TextStore::byte(std::size_t pos) const {
  const std::size_t k = piece_at(pos);
  return static_cast<unsigned char>(pieces_[k].bytes()[pos - starts_[k]]);
}

// Gathers up to four bytes, the longest UTF-8 form, before decoding. Requires pos < size_.
char32_t TextStore::code_point(std::size_t pos) const {
  char buf[4];
  const std::size_t n = std::min<std::size_t>(4, size_ - pos);
  std::size_t i = 0;
  visit(pos, pos + n, [&](std::string_view bytes) {
    std::memcpy(buf + i, bytes.data(), bytes.size());
    i += bytes.size();
  });
  std::size_t at = 0;
  return next_code_point(std::string_view(buf, n), at);
}

std::size_t TextStore::next_boundary(std::size_t pos) const {
  if (pos >= size_) return size_;
  ++pos;
  while (pos < size_ && is_continuation(byte(pos))) ++pos;
  return pos;
}

std::size_t TextStore::prev_boundary(std::size_t pos) const {
  if (pos == 0) return 0;
  return floor_boundary(pos - 1);
}

std::size_t TextStore::floor_boundary(std::size_t pos) const {
  if (pos >= size_) return size_;
  // A character has at most three continuation bytes, so its first byte is no further back than
  // this.
  const std::size_t lowest = pos >= 3 ? pos - 3 : 0;
  while (pos > lowest && is_continuation(byte(pos))) --pos;
  return pos;
}

std::size_t TextStore::line_start(std::size_t pos) const {
  pos = std::min(pos, size_);
  if (pos == 0) return 0;
  // Starts from the byte before pos, since an LF there makes pos itself the line start: in
  // "ab\ncd" both 3 and 4 give 3.
  std::size_t k = piece_at(pos - 1);
  std::size_t limit = pos - starts_[k];  // search the piece's bytes before this
  while (true) {
    const Piece& p = pieces_[k];
    if (p.counts.line_feeds > 0) {
      const std::string_view bytes = p.bytes().substr(0, limit);
      const void* hit = memrchr(bytes.data(), '\n', bytes.size());
      if (hit != nullptr) return starts_[k] + (static_cast<const char*>(hit) - bytes.data()) + 1;
    }
    if (k == 0) return 0;
    --k;
    limit = pieces_[k].size;
  }
}

// Gives the offset of the LF itself, so a pos that is already on an LF is returned unchanged; a
// last line without one ends at size_.
std::size_t TextStore::line_end(std::size_t pos) const {
  for (std::size_t k = piece_at(pos); k < pieces_.size(); ++k) {
    const Piece& p = pieces_[k];
    if (p.counts.line_feeds == 0) continue;
    const std::size_t from = pos > starts_[k] ? pos - starts_[k] : 0;
    const std::string_view bytes = p.bytes();
    const void* hit = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
    if (hit != nullptr) return starts_[k] + (static_cast<const char*>(hit) - bytes.data());
  }
  return size_;
}

TextCounts TextStore::counts(std::size_t begin, std::size_t end) const {
  TextCounts c;
  each_part(begin, end, [&](const Piece& piece, std::size_t from, std::size_t to) {
    c += (from == 0 && to == piece.size) ? piece.counts : count_text(piece.bytes().substr(from, to - from));
  });
  return c;
}

std::size_t TextStore::utf16_offset(std::size_t pos) const { return counts(0, pos).utf16_units; }

// Whole pieces are skipped by their unit counts, then the rest is decoded. An offset between the
// two units of an astral character lands after that character, and one past the end gives size_.
std::size_t TextStore::position_of_utf16(std::size_t units) const {
  std::size_t k = 0;
  for (; k < pieces_.size() && pieces_[k].counts.utf16_units <= units; ++k) units -= pieces_[k].counts.utf16_units;
  if (k == pieces_.size()) return size_;
  const std::string_view bytes = pieces_[k].bytes();
  std::size_t i = 0;
  while (units > 0 && i < bytes.size()) {
    const char32_t cp = next_code_point(bytes, i);
    units -= std::min<std::size_t>(units, cp >= 0x10000 ? 2 : 1);
  }
  return starts_[k] + i;
}

void TextStore::replace(std::size_t begin, std::size_t end, std::string_view inserted) {
  replace(begin, end, inserted.empty() ? TextStore() : TextStore(std::string(inserted)));
}

// With pieces starting at 0, 100 and 200 and size 300, replacing [150, 250) gives first 1 and stop
// 3; the first 50 bytes of piece 1 and the last 50 of piece 2 survive around the insertion. An end
// before begin makes it a pure insertion, and at the end of the text nothing is erased.
void TextStore::replace(std::size_t begin, std::size_t end, const TextStore& inserted) {
  begin = std::min(begin, size_);
  end = std::clamp(end, begin, size_);
  // Pieces [first, stop) hold the replaced bytes (or, for an insertion, the
  // place of it); what they hold outside [begin, end) stays as views.
  const std::size_t first = piece_at(begin);
  const std::size_t stop =
      first == pieces_.size() ? first : std::max(first, end > begin ? piece_at(end - 1) : first) + 1;
  std::vector<Piece> middle;
  middle.reserve(inserted.pieces_.size() + 2);
  if (first < stop && begin > starts_[first]) middle.push_back(view(pieces_[first], 0, begin - starts_[first]));
  // Copied before pieces_ changes, so inserting a store into itself works.
  middle.insert(middle.end(), inserted.pieces_.begin(), inserted.pieces_.end());
  if (first < stop) {
    const std::size_t q = stop - 1;
    if (end < starts_[q] + pieces_[q].size) middle.push_back(view(pieces_[q], end - starts_[q], pieces_[q].size));
  }
  const auto at = pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                                pieces_.begin() + static_cast<std::ptrdiff_t>(stop));
  pieces_.insert(at, middle.begin(), middle.end());
  // The range takes in one neighbour on either side of the change. starts_ is out of date until
  // reindex, and the merge does not use it.
  merge_small_pieces(first == 0 ? 0 : first - 1, std::min(pieces_.size(), first + middle.size() + 1));
  reindex();
}

// Joins runs of small pieces around a change into new storage, so that
// typing does not leave a trail of one-character pieces.
void TextStore::merge_small_pieces(std::size_t first, std::size_t last) {
  std::size_t k = first;
  while (k + 1 < last && k + 1 < pieces_.size()) {
    Piece& a = pieces_[k];
    const Piece& b = pieces_[k + 1];
    if ((a.size < kSmallPiece || b.size < kSmallPiece) && a.size + b.size <= kLargePiece) {
      std::string joined;
      joined.reserve(a.size + b.size);
      joined.append(a.bytes());
      joined.append(b.bytes());
      // k stays put after a join, so the grown piece is tried against its next neighbour too. b
      // must not be used after the erase below.
      a = Piece{std::make_shared<const std::string>(std::move(joined)), 0, a.size + b.size, a.counts + b.counts};
      pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(k + 1));
      --last;
    } else {
      ++k;
    }
  }
}

std::string_view final_line_end(const TextStore& text) {
  const std::string tail = text.text(text.size() - std::min<std::size_t>(text.size(), 2), text.size());
  std::string_view lines = tail;
  // The result points at a string literal, not into tail, so it outlives this function.
  return take_final_line_end(lines);
}

}  // namespace gw
