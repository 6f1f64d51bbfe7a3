// Sorting lines beyond memory: the lines are held until they pass a share
// of the memory limit, then sorted in memory into a run written to scratch
// room; at the end the runs are merged. A run is the whole-text sort of its
// lines, so a sort without runs is the whole-text sort, and the merge puts
// the lines of equal keys from an earlier run first: ties keep their input
// order across runs as the whole-text sort keeps them within one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/streaming.hpp"

namespace gw {

// Lines held for a sort, joined by LF, with what sorting them costs.
class HeldLines {
 public:
  explicit HeldLines(std::uint64_t memory) : memory_(memory) {}

  // Lines joined by LF; the empty piece is one empty line.
  void add(std::string_view piece);
  // Whether sorting them would pass the memory limit: a sort needs the lines
  // twice over and a key for each.
  bool full() const { return (text_.size() + lines_ * kKeyBytes) * 3 > memory_; }
  // Holds the lines of `piece`, and calls spill() (which clears them)
  // whenever they are full: a piece bigger than the room left is taken a
  // few lines at a time.
  void add(std::string_view piece, const std::function<void()>& spill);
  bool empty() const { return lines_ == 0; }
  std::uint64_t lines() const { return lines_; }
  std::string_view text() const { return text_; }
  // Clears them, keeping the memory for the next run: a run that got it
  // anew each time would leave the memory of the one before in pieces.
  void clear();
  // Clears them and gives their memory back (before a merge).
  void release();

 private:
  static constexpr std::size_t kKeyBytes = 40;
  std::uint64_t memory_;
  std::string text_;
  std::uint64_t lines_ = 0;
};

// The key the merge orders a run's lines by: keys in byte order are the
// lines' order. It may be a slice of the line or be written into `room`.
using MergeKey = std::function<std::string_view(std::string_view line, std::string& room)>;

// Sorted runs of lines in scratch room, merged into one order.
class SortedRuns {
 public:
  // Without `key` a line is its own key; `reverse` merges keys from the
  // largest down (equal keys still from the earliest run first).
  SortedRuns(WorkLimits limits, MergeKey key, bool reverse);
  ~SortedRuns();
  SortedRuns(const SortedRuns&) = delete;
  SortedRuns& operator=(const SortedRuns&) = delete;

  // What the merge's read buffers take of a memory limit at most: work that
  // holds lines while it merges keeps within the rest.
  static std::uint64_t merge_memory(std::uint64_t limit) { return limit / 4; }

  // A run: its lines, sorted, joined by LF.
  void add(std::string_view sorted);
  bool empty() const { return runs_.empty(); }
  // Calls each(line) for every line of every run, in the merged order; a
  // line stays valid until the next call. Where the runs are too many, or
  // their lines too long, to be read at once within merge_memory(), runs
  // next to each other are first merged into longer ones.
  void merge(const std::function<void(std::string_view line)>& each);

 private:
  struct Run {
    std::uint64_t start, size;
    std::size_t longest_line;  // where longer than a merge's least buffer, else 0 or any less
  };
  class Reader;

  // What reading a run takes while it is merged: a buffer for its longest
  // line at least, and room for a key that may be twice as long.
  std::uint64_t merge_cost(const Run& run) const;
  std::uint64_t merge_cost(std::size_t first, std::size_t last) const;
  // Merges runs_[first, last) into `each`.
  void merge(std::size_t first, std::size_t last, const std::function<void(std::string_view line)>& each);
  // The runs merged a group at a time into fewer, longer ones.
  void merge_groups();

  WorkLimits limits_;
  MergeKey key_;
  bool reverse_;
  std::unique_ptr<Scratch> scratch_;
  std::vector<Run> runs_;
};

// The whole-text sort of lines joined by LF.
using LineSort = std::function<std::string(std::string_view lines)>;

// A sort over pieces of lines that spills runs of `sort` past the memory
// limit and merges them by `key` (see SortedRuns).
std::unique_ptr<PieceWork> sorted_lines_work(LineSort sort, MergeKey key, bool reverse, const WorkLimits& limits);

// Writes `value` as 8 big-endian bytes into `room`: byte order is numeric order.
std::string_view big_endian_key(std::uint64_t value, std::string& room);

}  // namespace gw
