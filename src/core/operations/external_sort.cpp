#include "core/operations/external_sort.hpp"

#include <algorithm>
#include <cstring>

#include "core/failure.hpp"
#include "core/text/text.hpp"

namespace gw {

void HeldLines::add(std::string_view piece) {
  if (lines_ > 0) text_.push_back('\n');
  text_.append(piece);
  lines_ += 1 + count_line_feeds(piece);
}

void HeldLines::clear() {
  text_.clear();
  text_.shrink_to_fit();
  lines_ = 0;
}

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
  runs_.push_back({scratch_->size(), sorted.size()});
  scratch_->append(sorted);
}

void SortedRuns::merge(const std::function<void(std::string_view line)>& each) {
  const std::size_t buffer = std::max<std::size_t>(
      std::size_t{64} << 10, static_cast<std::size_t>(std::min<std::uint64_t>(merge_memory(limits_.memory) / runs_.size(), 16u << 20)));
  std::vector<Reader> readers;
  std::vector<std::string_view> heads(runs_.size()), keys(runs_.size());
  std::vector<std::string> rooms(runs_.size());
  readers.reserve(runs_.size());
  for (const Run& run : runs_) readers.emplace_back(*scratch_, run, buffer);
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
    held_.add(piece);
    if (can_spill_ && held_.full()) spill();
  }

  std::uint64_t longest_line() const override { return longest_line_; }

  void finish(PieceOutput& out) override {
    if (runs_.empty()) {
      if (!held_.empty()) out.text = sort_(held_.text());
      return;
    }
    if (!held_.empty()) spill();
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

std::string_view big_endian_key(std::uint64_t value, std::string& room) {
  room.resize(8);
  for (int k = 0; k < 8; ++k) room[static_cast<std::size_t>(k)] = static_cast<char>(value >> (56 - 8 * k));
  return room;
}

}  // namespace gw
