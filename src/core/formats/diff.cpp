#include "core/formats/diff.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::diff {

namespace {

// The work of a search is counted in steps: a diagonal looked at, or a pair
// of equal elements followed along one. A step costs one to six
// nanoseconds, the most where few elements repeat often (a 1 in 4 chance
// that two are equal keeps the processor guessing).
//
// A line search may take this many steps for each line of the two texts,
// within a floor and a ceiling of about a second: a text of a million
// lines changed in 1% of them takes ten million.
constexpr std::uint64_t kLineStepsPerLine = 64;
constexpr std::uint64_t kLineStepsFloor = std::uint64_t{1} << 26;
constexpr std::uint64_t kLineStepsCeiling = std::uint64_t{1} << 28;
// The character searches of one comparison share this many steps; past
// them a pair of lines differs by the span between their common start and
// end.
constexpr std::uint64_t kCharacterSteps = std::uint64_t{1} << 27;
// A pair of lines whose differing middles hold more bytes than this is not
// searched at all.
constexpr std::size_t kLongestCharacterSearch = std::size_t{1} << 20;
// How often the searches look at the stop flag and publish progress, in steps.
constexpr std::uint64_t kPollSteps = std::uint64_t{1} << 20;

// The comparison's progress: each stage fills its share of the whole.
class Progress {
 public:
  Progress(double from, double to) : job_(current_job()), from_(from), to_(to) {}
  void at(std::uint64_t done, std::uint64_t total) const {
    check_stop();
    if (job_ == nullptr || total == 0) return;
    const double share = from_ + (to_ - from_) * std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    job_->set_progress(static_cast<std::uint64_t>(share * 10000.0), 10000);
  }

 private:
  Job* job_;
  double from_, to_;
};

// Steps a search may still take, shared by the searches of one level.
class Budget {
 public:
  explicit Budget(std::uint64_t steps) : left_(steps) {}
  // Takes `steps`; false once the budget is spent.
  bool spend(std::uint64_t steps) {
    if (steps >= left_) {
      left_ = 0;
      return false;
    }
    left_ -= steps;
    return true;
  }
  bool spent() const { return left_ == 0; }
  std::uint64_t left() const { return left_; }

 private:
  std::uint64_t left_;
};

// A shortest edit script from `a` to `b`, as GNU diff finds it (Myers'
// middle-snake bisection, with its cost heuristic): marks in a_changed the
// elements to remove and in b_changed those to add. Regions are kept on a
// stack of their own, as a split may be lopsided and the regions many.
class Search {
 public:
  Search(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b, std::uint8_t* a_changed,
         std::uint8_t* b_changed, Budget& budget, const Progress* progress)
      : a_(a), b_(b), a_changed_(a_changed), b_changed_(b_changed), budget_(budget), progress_(progress) {
    // Past this many rounds a split settles for the diagonal that got
    // furthest: about the square root of the size, as in GNU diff, but no
    // more than the budget allows. A search whose splits all run that long
    // (elements that repeat everywhere) was measured to take less than
    // size * rounds steps in all.
    const std::uint64_t size = std::max<std::uint64_t>(1, a.size() + b.size());
    const auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(size)));
    const std::uint64_t affordable = budget.left() / (2 * size);
    too_expensive_ =
        static_cast<std::ptrdiff_t>(std::clamp<std::uint64_t>(affordable, 16, std::max<std::uint64_t>(256, root)));
  }

  void run();
  // Whether the script is a shortest one; whether the budget ran out, so
  // that what was left became blocks whole.
  bool minimal() const { return minimal_; }
  bool cut_short() const { return cut_short_; }

 private:
  struct Region {
    std::ptrdiff_t xoff, xlim, yoff, ylim;
    bool find_minimal;
  };
  struct Split {
    std::ptrdiff_t x, y;
    bool lo_minimal, hi_minimal;
  };

  bool equal(std::ptrdiff_t x, std::ptrdiff_t y) const { return a_[x] == b_[y]; }
  // Finds where a shortest path through the region crosses its middle
  // diagonal, or where a good one does; false when the budget ran out.
  bool split(const Region& r, Split& out);
  void take_steps(std::uint64_t steps);
  void settle(std::uint64_t elements) { settled_ += elements; }
  void mark_changed(const Region& r);

  std::span<const std::uint32_t> a_, b_;
  std::uint8_t* a_changed_;
  std::uint8_t* b_changed_;
  Budget& budget_;
  const Progress* progress_;
  std::vector<std::ptrdiff_t> fd_, bd_;  // the furthest x on each diagonal, forward and backward
  std::ptrdiff_t diagonal_offset_ = 0;
  std::ptrdiff_t too_expensive_ = 0;
  std::uint64_t unpolled_ = 0, settled_ = 0;
  bool out_of_budget_ = false;
  bool minimal_ = true;
  bool cut_short_ = false;
};

void Search::take_steps(std::uint64_t steps) {
  unpolled_ += steps;
  if (unpolled_ < kPollSteps) return;
  if (!budget_.spend(unpolled_)) out_of_budget_ = true;
  unpolled_ = 0;
  if (progress_ != nullptr)
    progress_->at(settled_, a_.size() + b_.size());
  else
    check_stop();
}

void Search::mark_changed(const Region& r) {
  std::fill(a_changed_ + r.xoff, a_changed_ + r.xlim, 1);
  std::fill(b_changed_ + r.yoff, b_changed_ + r.ylim, 1);
  settle(static_cast<std::uint64_t>((r.xlim - r.xoff) + (r.ylim - r.yoff)));
}

void Search::run() {
  const auto n = static_cast<std::ptrdiff_t>(a_.size());
  const auto m = static_cast<std::ptrdiff_t>(b_.size());
  std::vector<Region> stack{{0, n, 0, m, false}};
  while (!stack.empty()) {
    Region r = stack.back();
    stack.pop_back();
    // Equal elements at either end belong to no edit.
    const std::ptrdiff_t xoff = r.xoff, xlim = r.xlim;
    while (r.xoff < r.xlim && r.yoff < r.ylim && equal(r.xoff, r.yoff)) ++r.xoff, ++r.yoff;
    while (r.xoff < r.xlim && r.yoff < r.ylim && equal(r.xlim - 1, r.ylim - 1)) --r.xlim, --r.ylim;
    const auto slid = static_cast<std::uint64_t>((r.xoff - xoff) + (xlim - r.xlim));
    settle(2 * slid);
    take_steps(slid);
    if (r.xoff == r.xlim || r.yoff == r.ylim) {
      mark_changed(r);
      continue;
    }
    Split s;
    if (out_of_budget_ || !split(r, s) || (s.x == r.xoff && s.y == r.yoff) || (s.x == r.xlim && s.y == r.ylim)) {
      // Out of steps (or, never seen, a split that would not shrink the
      // region): the rest of the region is one block.
      minimal_ = false;
      cut_short_ = true;
      mark_changed(r);
      continue;
    }
    stack.push_back({s.x, r.xlim, s.y, r.ylim, s.hi_minimal});
    stack.push_back({r.xoff, s.x, r.yoff, s.y, s.lo_minimal});
  }
  budget_.spend(unpolled_);
}

bool Search::split(const Region& r, Split& out) {
  const std::ptrdiff_t xoff = r.xoff, xlim = r.xlim, yoff = r.yoff, ylim = r.ylim;
  if (fd_.empty()) {
    const std::size_t diagonals = a_.size() + b_.size() + 3;
    fd_.resize(diagonals);
    bd_.resize(diagonals);
    diagonal_offset_ = static_cast<std::ptrdiff_t>(b_.size()) + 1;
  }
  std::ptrdiff_t* const fd = fd_.data() + diagonal_offset_;
  std::ptrdiff_t* const bd = bd_.data() + diagonal_offset_;
  constexpr std::ptrdiff_t kFar = std::numeric_limits<std::ptrdiff_t>::max();

  const std::ptrdiff_t dmin = xoff - ylim, dmax = xlim - yoff;
  const std::ptrdiff_t fmid = xoff - yoff, bmid = xlim - ylim;
  std::ptrdiff_t fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
  const bool odd = ((fmid - bmid) & 1) != 0;
  fd[fmid] = xoff;
  bd[bmid] = xlim;

  for (std::ptrdiff_t c = 1;; ++c) {
    std::uint64_t steps = 0;
    if (fmin > dmin)
      fd[--fmin - 1] = -1;
    else
      ++fmin;
    if (fmax < dmax)
      fd[++fmax + 1] = -1;
    else
      --fmax;
    for (std::ptrdiff_t d = fmax; d >= fmin; d -= 2) {
      const std::ptrdiff_t tlo = fd[d - 1], thi = fd[d + 1];
      const std::ptrdiff_t x0 = tlo < thi ? thi : tlo + 1;
      std::ptrdiff_t x = x0, y = x0 - d;
      while (x < xlim && y < ylim && equal(x, y)) ++x, ++y;
      steps += static_cast<std::uint64_t>(x - x0) + 1;
      fd[d] = x;
      if (odd && bmin <= d && d <= bmax && bd[d] <= x) {
        out = {x, y, true, true};
        take_steps(steps);
        return true;
      }
    }
    if (bmin > dmin)
      bd[--bmin - 1] = kFar;
    else
      ++bmin;
    if (bmax < dmax)
      bd[++bmax + 1] = kFar;
    else
      --bmax;
    for (std::ptrdiff_t d = bmax; d >= bmin; d -= 2) {
      const std::ptrdiff_t tlo = bd[d - 1], thi = bd[d + 1];
      const std::ptrdiff_t x0 = tlo < thi ? tlo : thi - 1;
      std::ptrdiff_t x = x0, y = x0 - d;
      while (xoff < x && yoff < y && equal(x - 1, y - 1)) --x, --y;
      steps += static_cast<std::uint64_t>(x0 - x) + 1;
      bd[d] = x;
      if (!odd && fmin <= d && d <= fmax && x <= fd[d]) {
        out = {x, y, true, true};
        take_steps(steps);
        return true;
      }
    }
    take_steps(steps);
    if (out_of_budget_) return false;
    if (r.find_minimal || c < too_expensive_) continue;

    // Gone well past the usual cost: split at the end of the forward or the
    // backward path that got furthest.
    minimal_ = false;
    std::ptrdiff_t fxybest = -1, fxbest = 0;
    for (std::ptrdiff_t d = fmax; d >= fmin; d -= 2) {
      std::ptrdiff_t x = std::min(fd[d], xlim), y = x - d;
      if (ylim < y) x = ylim + d, y = ylim;
      if (fxybest < x + y) fxybest = x + y, fxbest = x;
    }
    std::ptrdiff_t bxybest = kFar, bxbest = 0;
    for (std::ptrdiff_t d = bmax; d >= bmin; d -= 2) {
      std::ptrdiff_t x = std::max(xoff, bd[d]), y = x - d;
      if (y < yoff) x = yoff + d, y = yoff;
      if (x + y < bxybest) bxybest = x + y, bxbest = x;
    }
    if ((xlim + ylim) - bxybest < fxybest - (xoff + yoff))
      out = {fxbest, fxybest - fxbest, true, false};
    else
      out = {bxbest, bxybest - bxbest, false, true};
    return true;
  }
}

void take_outcome(const Search& search, Comparison& result) {
  result.minimal = result.minimal && search.minimal();
  result.cut_short = result.cut_short || search.cut_short();
}

// ---------------------------------------------------------------------------
// Lines

// A fast 64-bit hash of a line's bytes, eight at a time.
std::uint64_t hash_bytes(const char* p, std::size_t n) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (n * 0xC2B2AE3D27D4EB4Full);
  auto mix = [](std::uint64_t x) {
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return x;
  };
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
  }
  std::uint64_t w = 0;
  if (n > 0) std::memcpy(&w, p, n);  // an empty view may have no address
  return mix((h ^ w) * 0x94D049BB133111EBull);
}

// One text cut into lines: where each starts, and after the last one where
// a line after it would start (one past the text when it has no LF).
struct Cut {
  std::string_view text;
  std::vector<std::size_t> starts;
  bool open_end = false;  // the last line has no LF and, in the File model, differs from one with

  std::size_t count() const { return starts.size() - 1; }
  std::string_view line(std::size_t k) const { return text.substr(starts[k], starts[k + 1] - 1 - starts[k]); }
};

Cut cut_lines(std::string_view text, LineModel model, const Progress& progress, std::uint64_t before,
              std::uint64_t total) {
  Cut cut{text, {}, false};
  cut.starts.reserve(text.size() / 32 + 2);
  cut.starts.push_back(0);
  std::size_t next_poll = kCheckBlock * 16;
  for (std::size_t at = 0; at < text.size();) {
    const void* lf = std::memchr(text.data() + at, '\n', text.size() - at);
    if (lf == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
    cut.starts.push_back(at);
    if (at >= next_poll) {
      progress.at(before + at, total);
      next_poll = at + kCheckBlock * 16;
    }
  }
  // What follows the last LF is a line unless a file ends there.
  const bool last_is_line = model == LineModel::Text || cut.starts.back() < text.size();
  if (last_is_line) cut.starts.push_back(text.size() + 1);
  cut.open_end = model == LineModel::File && last_is_line;
  return cut;
}

// Gives each distinct line a number, the same on both sides.
class LineNumbers {
 public:
  LineNumbers(const Cut& old_cut, const Cut& new_cut) : cuts_{&old_cut, &new_cut} {
    const std::size_t lines = old_cut.count() + new_cut.count();
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, lines * 2)), 0);
    known_.reserve(lines / 2 + 16);
  }

  // The numbers of one side's lines.
  std::vector<std::uint32_t> number(int side, const Progress& progress, std::uint64_t before, std::uint64_t total) {
    const Cut& cut = *cuts_[side];
    std::vector<std::uint32_t> ids(cut.count());
    const std::size_t mask = slots_.size() - 1;
    std::uint64_t next_poll = 1u << 16;
    for (std::size_t k = 0; k < cut.count(); ++k) {
      if (k >= next_poll) {
        progress.at(before + cut.starts[k], total);
        next_poll = k + (1u << 16);
      }
      const std::string_view line = cut.line(k);
      const bool open = cut.open_end && k + 1 == cut.count();
      const std::uint64_t h = hash_bytes(line.data(), line.size()) ^ (open ? 0x5555555555555555ull : 0);
      const auto tag = static_cast<std::uint32_t>(h >> 32);
      for (std::size_t slot = static_cast<std::size_t>(h) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) {
          slots_[slot] = static_cast<std::uint32_t>(known_.size()) + 1;
          ids[k] = static_cast<std::uint32_t>(known_.size());
          known_.push_back({tag, static_cast<std::uint8_t>(side), open, static_cast<std::uint32_t>(k)});
          break;
        }
        const Known& seen = known_[entry - 1];
        if (seen.tag == tag && seen.open == open && cuts_[seen.side]->line(seen.line) == line) {
          ids[k] = entry - 1;
          break;
        }
      }
    }
    return ids;
  }

  std::size_t distinct() const { return known_.size(); }

 private:
  // A line's first occurrence. compare() numbers no more lines than
  // 32 bits count.
  struct Known {
    std::uint32_t tag;
    std::uint8_t side;
    bool open;
    std::uint32_t line;
  };
  const Cut* cuts_[2];
  std::vector<std::uint32_t> slots_;  // 1 + an index into known_, or 0
  std::vector<Known> known_;
};

// Marks the lines of each side that an edit script from old to new removes
// and adds.
void mark_changed_lines(std::vector<std::uint32_t> old_ids, std::vector<std::uint32_t> new_ids, std::size_t distinct,
                        std::vector<std::uint8_t>& old_changed, std::vector<std::uint8_t>& new_changed,
                        const Progress& progress, Comparison& result) {
  // A line with no equal on the other side is changed whatever the script:
  // only the others go into the search, which for texts that have little in
  // common is most of its work saved.
  std::vector<std::uint8_t> sides(distinct, 0);
  for (std::uint32_t id : old_ids) sides[id] |= 1;
  for (std::uint32_t id : new_ids) sides[id] |= 2;
  auto keep = [&](const std::vector<std::uint32_t>& ids, std::vector<std::uint8_t>& changed,
                  std::vector<std::uint32_t>& kept, std::vector<std::uint32_t>& where) {
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (sides[ids[k]] == 3) {
        kept.push_back(ids[k]);
        where.push_back(static_cast<std::uint32_t>(k));
      } else {
        changed[k] = 1;
      }
    }
  };
  std::vector<std::uint32_t> old_kept, new_kept;
  std::vector<std::uint32_t> old_where, new_where;
  keep(old_ids, old_changed, old_kept, old_where);
  keep(new_ids, new_changed, new_kept, new_where);
  sides = {};
  old_ids = {};
  new_ids = {};

  std::vector<std::uint8_t> old_kept_changed(old_kept.size(), 0), new_kept_changed(new_kept.size(), 0);
  const std::uint64_t elements = old_kept.size() + new_kept.size();
  Budget budget(std::clamp(elements * kLineStepsPerLine, kLineStepsFloor, kLineStepsCeiling));
  Search search(old_kept, new_kept, old_kept_changed.data(), new_kept_changed.data(), budget, &progress);
  search.run();
  take_outcome(search, result);
  for (std::size_t k = 0; k < old_kept.size(); ++k) old_changed[old_where[k]] = old_kept_changed[k];
  for (std::size_t k = 0; k < new_kept.size(); ++k) new_changed[new_where[k]] = new_kept_changed[k];
}

std::vector<Hunk> hunks_of(const std::vector<std::uint8_t>& old_changed, const std::vector<std::uint8_t>& new_changed) {
  std::vector<Hunk> hunks;
  const std::size_t n = old_changed.size(), m = new_changed.size();
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if ((i < n && old_changed[i]) || (j < m && new_changed[j])) {
      Hunk h;
      h.old_lines.start = i;
      h.new_lines.start = j;
      while (i < n && old_changed[i]) ++i;
      while (j < m && new_changed[j]) ++j;
      h.old_lines.count = i - h.old_lines.start;
      h.new_lines.count = j - h.new_lines.start;
      hunks.push_back(h);
    } else {
      ++i, ++j;
    }
  }
  return hunks;
}

// ---------------------------------------------------------------------------
// Characters

// Which lines of a changed block correspond.
//
// Blocks with as many new lines as old pair them in order: an operation
// that maps each line to one line gives such blocks, and lines that merely
// happened to end up side by side are still one change for another. Other
// blocks pair the lines that look alike (their byte pairs overlap by half or
// more), in order, with the most likeness in all; a block too big for that
// pairs its first lines in order.
constexpr std::size_t kLargestBlockToMatch = std::size_t{1} << 16;  // old lines times new lines

// The byte pairs of a line (with its ends), folded into 256 bits.
struct Profile {
  std::uint64_t bits[4] = {};
  int count() const {
    return std::popcount(bits[0]) + std::popcount(bits[1]) + std::popcount(bits[2]) + std::popcount(bits[3]);
  }
};

Profile profile_of(std::string_view line) {
  Profile p;
  unsigned prev = 256;  // the start of the line
  auto add = [&](unsigned next) {
    const unsigned bit = ((prev * 0x9E37u) ^ (next * 0x7F4Bu)) & 255u;
    p.bits[bit >> 6] |= std::uint64_t{1} << (bit & 63u);
    prev = next;
  };
  for (unsigned char c : line) add(c);
  add(257);  // the end
  return p;
}

double likeness(const Profile& a, const Profile& b) {
  int common = 0;
  for (int k = 0; k < 4; ++k) common += std::popcount(a.bits[k] & b.bits[k]);
  return 2.0 * common / (a.count() + b.count());
}

void pair_lines(const Hunk& hunk, const Cut& old_cut, const Cut& new_cut,
                std::vector<std::pair<std::size_t, std::size_t>>& out) {
  const std::size_t k = hunk.old_lines.count, l = hunk.new_lines.count;
  if (k == l || k * l > kLargestBlockToMatch) {
    for (std::size_t i = 0; i < std::min(k, l); ++i)
      out.emplace_back(hunk.old_lines.start + i, hunk.new_lines.start + i);
    return;
  }
  std::vector<Profile> old_profiles(k), new_profiles(l);
  for (std::size_t i = 0; i < k; ++i) old_profiles[i] = profile_of(old_cut.line(hunk.old_lines.start + i));
  for (std::size_t j = 0; j < l; ++j) new_profiles[j] = profile_of(new_cut.line(hunk.new_lines.start + j));
  // best[i][j]: the most likeness pairing the first i old lines with the first j new ones.
  constexpr double kAlike = 0.5;
  std::vector<double> best((k + 1) * (l + 1), 0.0);
  auto at = [&](std::size_t i, std::size_t j) -> double& { return best[i * (l + 1) + j]; };
  for (std::size_t i = 1; i <= k; ++i) {
    for (std::size_t j = 1; j <= l; ++j) {
      double v = std::max(at(i - 1, j), at(i, j - 1));
      const double alike = likeness(old_profiles[i - 1], new_profiles[j - 1]);
      if (alike >= kAlike) v = std::max(v, at(i - 1, j - 1) + alike);
      at(i, j) = v;
    }
  }
  const std::size_t first = out.size();
  for (std::size_t i = k, j = l; i > 0 && j > 0;) {
    if (at(i, j) == at(i - 1, j)) {
      --i;
    } else if (at(i, j) == at(i, j - 1)) {
      --j;
    } else {
      out.emplace_back(hunk.old_lines.start + i - 1, hunk.new_lines.start + j - 1);
      --i, --j;
    }
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The byte ranges of `mid`, which starts `offset` bytes into its line, whose
// code points `changed` marks (decoded from `mid` as to_code_points does).
void ranges_of(std::string_view mid, std::size_t offset, const std::vector<std::uint8_t>& changed,
               std::vector<ByteRange>& out) {
  const std::size_t first = out.size();
  std::size_t at = 0;
  for (std::size_t k = 0; k < changed.size(); ++k) {
    const std::size_t start = offset + at;
    next_code_point(mid, at);
    if (!changed[k]) continue;
    if (out.size() > first && out.back().start + out.back().size == start)
      out.back().size = offset + at - out.back().start;
    else
      out.push_back({start, offset + at - start});
  }
}

// Appends to result.ranges those of a and of b that differ.
void character_ranges(std::string_view a, std::string_view b, Budget& budget, Comparison& result, LinePair& pair) {
  std::vector<ByteRange>& out = result.ranges;
  const std::size_t first = out.size();
  // Equal bytes at either end, taken back to a code point boundary (the
  // bytes agree, so a boundary in one is a boundary in the other).
  std::size_t prefix =
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())), b.begin()).first -
      a.begin();
  while (prefix > 0 &&
         ((prefix < a.size() && is_continuation(a[prefix])) || (prefix < b.size() && is_continuation(b[prefix]))))
    --prefix;
  std::size_t suffix = 0;
  const std::size_t room = std::min(a.size(), b.size()) - prefix;
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  while (suffix > 0 && is_continuation(a[a.size() - suffix])) --suffix;
  const std::string_view a_mid = a.substr(prefix, a.size() - suffix - prefix);
  const std::string_view b_mid = b.substr(prefix, b.size() - suffix - prefix);

  if (a_mid.empty() || b_mid.empty() || a_mid.size() + b_mid.size() > kLongestCharacterSearch || budget.spent()) {
    // One span each, which is exact when one of them is empty.
    if (!a_mid.empty() && !b_mid.empty()) result.minimal = false, result.cut_short = true;
    pair.old_range_count = !a_mid.empty();
    if (!a_mid.empty()) out.push_back({prefix, a_mid.size()});
    pair.new_range_count = !b_mid.empty();
    if (!b_mid.empty()) out.push_back({prefix, b_mid.size()});
    return;
  }
  const std::u32string a_points = to_code_points(a_mid), b_points = to_code_points(b_mid);
  std::vector<std::uint8_t> a_changed(a_points.size(), 0), b_changed(b_points.size(), 0);
  static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
  const std::span a_span(reinterpret_cast<const std::uint32_t*>(a_points.data()), a_points.size());
  const std::span b_span(reinterpret_cast<const std::uint32_t*>(b_points.data()), b_points.size());
  Search search(a_span, b_span, a_changed.data(), b_changed.data(), budget, nullptr);
  search.run();
  take_outcome(search, result);
  ranges_of(a_mid, prefix, a_changed, out);
  pair.old_range_count = static_cast<std::uint32_t>(out.size() - first);
  ranges_of(b_mid, prefix, b_changed, out);
  pair.new_range_count = static_cast<std::uint32_t>(out.size() - first - pair.old_range_count);
}

void compare_characters(Comparison& result, const Cut& old_cut, const Cut& new_cut, const Progress& progress) {
  Budget budget(kCharacterSteps);
  std::uint64_t lines = 0, done = 0, next_poll = 0;
  for (const Hunk& hunk : result.hunks) lines += hunk.old_lines.count + hunk.new_lines.count;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (Hunk& hunk : result.hunks) {
    if (done >= next_poll) {
      progress.at(done, lines);
      next_poll = done + (1u << 12);
    }
    done += hunk.old_lines.count + hunk.new_lines.count;
    hunk.first_pair = result.pairs.size();
    pairs.clear();
    pair_lines(hunk, old_cut, new_cut, pairs);
    for (const auto& [old_line, new_line] : pairs) {
      LinePair pair;
      pair.old_line = old_line;
      pair.new_line = new_line;
      pair.first_range = result.ranges.size();
      character_ranges(old_cut.line(old_line), new_cut.line(new_line), budget, result, pair);
      result.pairs.push_back(pair);
      if (result.pairs.size() % (1u << 12) == 0) progress.at(done, lines);
    }
    hunk.pair_count = result.pairs.size() - hunk.first_pair;
  }
}

}  // namespace

Comparison compare(std::string_view old_text, std::string_view new_text, const Options& options) {
  // Stages and their shares of the progress: cutting and numbering the
  // lines, the line search, the characters.
  const std::uint64_t bytes = old_text.size() + new_text.size();
  const bool characters = options.detail == Detail::Characters;
  const Progress reading(0.0, 0.3), searching(0.3, characters ? 0.9 : 1.0), detailing(0.9, 1.0);

  const Cut old_cut = cut_lines(old_text, options.lines, reading, 0, 2 * bytes);
  const Cut new_cut = cut_lines(new_text, options.lines, reading, old_text.size(), 2 * bytes);
  Comparison result;
  result.old_line_count = old_cut.count();
  result.new_line_count = new_cut.count();

  std::vector<std::uint8_t> old_changed(old_cut.count(), 0), new_changed(new_cut.count(), 0);
  if (old_cut.count() + new_cut.count() >= std::numeric_limits<std::uint32_t>::max()) {
    // More lines than line numbers: one block of everything.
    std::fill(old_changed.begin(), old_changed.end(), 1);
    std::fill(new_changed.begin(), new_changed.end(), 1);
    result.minimal = false;
    result.cut_short = true;
  } else {
    // The numbering's table goes before the search starts.
    std::vector<std::uint32_t> old_ids, new_ids;
    std::size_t distinct;
    {
      LineNumbers numbers(old_cut, new_cut);
      old_ids = numbers.number(0, reading, bytes, 2 * bytes);
      new_ids = numbers.number(1, reading, bytes + old_text.size(), 2 * bytes);
      distinct = numbers.distinct();
    }
    mark_changed_lines(std::move(old_ids), std::move(new_ids), distinct, old_changed, new_changed, searching, result);
  }
  result.hunks = hunks_of(old_changed, new_changed);

  if (characters) compare_characters(result, old_cut, new_cut, detailing);
  for (const Hunk& hunk : result.hunks) {
    result.summary.changed += hunk.pair_count;
    result.summary.removed += hunk.old_lines.count - hunk.pair_count;
    result.summary.added += hunk.new_lines.count - hunk.pair_count;
  }
  return result;
}

std::string describe(const Summary& summary) {
  if (summary == Summary{}) return "No changes";
  auto lines = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); };
  return lines(summary.changed) + " changed, " + std::to_string(summary.added) + " added, " +
         std::to_string(summary.removed) + " removed";
}

}  // namespace gw::diff
