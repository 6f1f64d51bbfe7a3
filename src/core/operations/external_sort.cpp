#include "core/operations/external_sort.hpp"

#include <algorithm>
#include <cstring>

#include "core/failure.hpp"
#include "core/text/text.hpp"

namespace gw {

void HeldLines::add(std::string_view piece) {
  // Tests the line count, not the text, so an empty first piece still counts as a line: "" then
  // "x" gives "\nx", two lines.
  if (lines_ > 0) text_.push_back('\n');
  text_.append(piece);
  lines_ += 1 + count_line_feeds(piece);
}

void HeldLines::add(std::string_view piece, const std::function<void()>& spill) {
  while (true) {
    const std::uint64_t used = (text_.size() + lines_ * kKeyBytes) * 3;
    const std::uint64_t room = used < memory_ ? (memory_ - used) / 3 : 0;
    if (piece.size() <= room) {
      add(piece);
      if (full()) spill();
      return;
    }
    // The lines that fit, or else the first line alone.
    std::size_t end = room > 0 ? piece.rfind('\n', static_cast<std::size_t>(room)) : std::string_view::npos;
    if (end == std::string_view::npos) end = piece.find('\n');
    if (end == std::string_view::npos) {
      add(piece);
      spill();
      return;
    }
    add(piece.substr(0, end));
    spill();
    piece.remove_prefix(end + 1);
  }
}

void HeldLines::clear() {
  text_.clear();
  lines_ = 0;
}

void HeldLines::release() {
  std::string().swap(text_);
  lines_ = 0;
}

namespace {

// A merge reads each run through a buffer of at least this size.
constexpr std::size_t kLeastBuffer = std::size_t{64} << 10;
// ... and of at most this size, where the memory would allow more.
constexpr std::size_t kMostBuffer = std::size_t{16} << 20;
// A merge takes this many runs at once however small the memory limit,
// unless their lines are long.
constexpr std::size_t kLeastRunsAtOnce = 16;
// A merge into a longer run writes it in pieces of this size.
constexpr std::size_t kWritePiece = std::size_t{256} << 10;

// The longest line of `text` where one is longer than `shortest`, else 0.
// A line feed in every stretch of `shortest` + 1 bytes says so at a look
// a stretch, without a look at every line.
std::size_t longest_line_of(std::string_view text, std::size_t shortest) {
  std::size_t longest = 0;
  for (std::size_t start = 0; text.size() - start > shortest;) {  // `start` starts a line
    if (const void* lf = memrchr(text.data() + start, '\n', shortest + 1)) {
      start = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
      continue;
    }
    const void* lf = std::memchr(text.data() + start + shortest, '\n', text.size() - start - shortest);
    const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : text.size();
    longest = std::max(longest, end - start);
    start = end + 1;
    if (!lf) break;
  }
  return longest;
}

}  // namespace

// Reads one run's lines in order, a buffer at a time.
class SortedRuns::Reader {
 public:
  Reader(Scratch& scratch, Run run, std::size_t buffer) : scratch_(scratch), at_(run.start), end_(run.start + run.size) {
    buffer_.resize(buffer);
  }
  // The next line, valid until the next call; false after the last.
  bool next(std::string_view& line) {
    if (done_) return false;
    std::size_t lf = find_lf();
    while (lf == std::string_view::npos && at_ < end_) {
      refill();
      lf = find_lf();
    }
    // An empty run therefore yields one empty line, and "a\n" yields "a" and then "".
    if (lf == std::string_view::npos) {
      // The run's last line: it has no LF after it.
      line = std::string_view(buffer_.data() + from_, filled_ - from_);
      done_ = true;
      return true;
    }
    line = std::string_view(buffer_.data() + from_, lf - from_);
    from_ = lf + 1;
    return true;
  }

 private:
  std::size_t find_lf() const {
    const void* lf = std::memchr(buffer_.data() + from_, '\n', filled_ - from_);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data()) : std::string_view::npos;
  }
  // Moves the unread tail to the front before reading more, which invalidates the view handed out
  // earlier. Reads stop at the run's end, because the next run follows with no separator.
  void refill() {
    std::memmove(buffer_.data(), buffer_.data() + from_, filled_ - from_);
    filled_ -= from_;
    from_ = 0;
    if (filled_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size() - filled_, end_ - at_));
    const std::size_t got = scratch_.read_at(at_, buffer_.data() + filled_, want);
    if (got != want) throw Failure("a temporary file ended early");
    at_ += got;
    filled_ += got;
  }

  Scratch& scratch_;
  std::uint64_t at_, end_;
  std::string buffer_;
  std::size_t from_ = 0, filled_ = 0;
  bool done_ = false;
};

SortedRuns::SortedRuns(WorkLimits limits, MergeKey key, bool reverse)
    : limits_(std::move(limits)), key_(std::move(key)), reverse_(reverse) {}

SortedRuns::~SortedRuns() = default;

void SortedRuns::add(std::string_view sorted) {
  if (!scratch_) scratch_ = limits_.scratch();
  runs_.push_back({scratch_->size(), sorted.size(), longest_line_of(sorted, kLeastBuffer)});
  scratch_->append(sorted);
}

std::uint64_t SortedRuns::merge_cost(const Run& run) const {
  const std::uint64_t line = run.longest_line;
  return std::max<std::uint64_t>(kLeastBuffer, line + 1) + (key_ ? 2 * line + 16 : 0);
}

void SortedRuns::merge(const std::function<void(std::string_view line)>& each) {
  merge_groups();
  merge(0, runs_.size(), each);
}

std::uint64_t SortedRuns::merge_cost(std::size_t first, std::size_t last) const {
  std::uint64_t cost = 0;
  for (std::size_t k = first; k < last; ++k) cost += merge_cost(runs_[k]);
  return cost;
}

void SortedRuns::merge_groups() {
  // A merge into a run also holds what it writes.
  const std::uint64_t memory = merge_memory(limits_.memory);
  const std::uint64_t budget =
      std::max<std::uint64_t>(memory - std::min<std::uint64_t>(memory, kWritePiece), kLeastRunsAtOnce * kLeastBuffer);
  while (runs_.size() > 1 && merge_cost(0, runs_.size()) > budget) {
    // Runs next to each other, two at least, as many as fit; each group
    // becomes one run in its place, so that equal keys keep their order.
    std::vector<Run> longer;
    for (std::size_t first = 0; first < runs_.size();) {
      std::size_t last = first;
      std::uint64_t cost = 0;
      while (last < runs_.size() && (last - first < 2 || cost + merge_cost(runs_[last]) <= budget))
        cost += merge_cost(runs_[last++]);
      if (last - first == 1) {
        longer.push_back(runs_[first]);
        break;
      }
      Run run{scratch_->size(), 0, 0};
      std::string written;
      bool first_line = true;
      merge(first, last, [&](std::string_view line) {
        if (!first_line) written.push_back('\n');
        first_line = false;
        written.append(line);
        run.longest_line = std::max(run.longest_line, line.size());
        if (written.size() >= kWritePiece) {
          scratch_->append(written);
          run.size += written.size();
          written.clear();
        }
      });
      scratch_->append(written);
      run.size += written.size();
      longer.push_back(run);
      first = last;
    }
    runs_ = std::move(longer);
  }
}

void SortedRuns::merge(std::size_t first, std::size_t last, const std::function<void(std::string_view line)>& each) {
  const std::size_t count = last - first;
  // What the memory leaves past each run's least goes to the buffers alike.
  const std::uint64_t memory = merge_memory(limits_.memory), least = merge_cost(first, last);
  const std::uint64_t more = least < memory ? (memory - least) / count : 0;
  std::vector<Reader> readers;
  std::vector<std::string_view> heads(count), keys(count);
  std::vector<std::string> rooms(count);
  readers.reserve(count);
  for (std::size_t k = first; k < last; ++k) {
    const std::size_t buffer = std::max(kLeastBuffer, runs_[k].longest_line + 1);
    readers.emplace_back(*scratch_, runs_[k],
                         buffer + static_cast<std::size_t>(std::min<std::uint64_t>(more, kMostBuffer - std::min(kMostBuffer, buffer))));
  }
  const auto advance = [&](std::size_t k) {
    if (!readers[k].next(heads[k])) return false;
    keys[k] = key_ ? key_(heads[k], rooms[k]) : heads[k];
    return true;
  };
  // The run whose line comes next on top; equal keys from the earlier run first.
  const auto later = [&](std::size_t a, std::size_t b) {
    const int c = keys[a].compare(keys[b]);
    if (c != 0) return reverse_ ? c < 0 : c > 0;
    return a > b;
  };
  std::vector<std::size_t> heap;
  for (std::size_t k = 0; k < readers.size(); ++k)
    if (advance(k)) heap.push_back(k);
  std::make_heap(heap.begin(), heap.end(), later);
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    const std::size_t k = heap.back();
    each(heads[k]);
    if (advance(k)) {
      std::push_heap(heap.begin(), heap.end(), later);
    } else {
      heap.pop_back();
    }
  }
}

namespace {

class SortedLines final : public PieceWork {
 public:
  SortedLines(LineSort sort, MergeKey key, bool reverse, const WorkLimits& limits)
      : sort_(std::move(sort)), held_(limits.memory), runs_(limits, std::move(key), reverse),
        can_spill_(bool(limits.scratch)), longest_line_(limits.longest_line()) {}

  void take(std::string_view piece, PieceOutput&) override {
    if (can_spill_) {
      held_.add(piece, [this] { spill(); });
    } else {
      held_.add(piece);
    }
  }

  std::uint64_t longest_line() const override { return longest_line_; }

  void finish(PieceOutput& out) override {
    if (runs_.empty()) {
      if (!held_.empty()) out.text = sort_(held_.text());
      return;
    }
    if (!held_.empty()) spill();
    held_.release();
    bool first = true;
    runs_.merge([&](std::string_view line) {
      if (!first) out.text.push_back('\n');
      first = false;
      out.text.append(line);
      out.hand_on();
    });
  }

 private:
  void spill() {
    runs_.add(sort_(held_.text()));
    held_.clear();
  }

  LineSort sort_;
  HeldLines held_;
  SortedRuns runs_;
  bool can_spill_;
  std::uint64_t longest_line_;
};

}  // namespace

std::unique_ptr<PieceWork> sorted_lines_work(LineSort sort, MergeKey key, bool reverse, const WorkLimits& limits) {
  return std::make_unique<SortedLines>(std::move(sort), std::move(key), reverse, limits);
}

// Puts the highest byte first so that comparing bytes matches comparing numbers: 255 ends in 0,
// 255 and 256 in 1, 0. The view points into `room`, which must outlive it.
std::string_view big_endian_key(std::uint64_t value, std::string& room) {
  room.resize(8);
  for (int k = 0; k < 8; ++k) room[static_cast<std::size_t>(k)] = static_cast<char>(value >> (56 - 8 * k));
  return room;
}

}  // namespace gw
