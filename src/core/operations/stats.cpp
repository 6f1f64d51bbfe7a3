#include "core/operations/stats.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/job.hpp"
#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::stats {

namespace {

// Classes of the ASCII characters, so that the common case needs no lookup
// in the character database.
enum : unsigned char { kSpace = 1, kUpper = 2, kLower = 4, kWordOther = 8 };

struct AsciiClasses {
  unsigned char c[128] = {};
  constexpr AsciiClasses() {
    for (int b = 0; b < 128; ++b) {
      if (is_space(static_cast<char32_t>(b))) c[b] = kSpace;
      else if (b >= 'A' && b <= 'Z') c[b] = kUpper;
      else if (b >= 'a' && b <= 'z') c[b] = kLower;
      else if ((b >= '0' && b <= '9') || b == '_') c[b] = kWordOther;
    }
  }
};
constexpr AsciiClasses kAscii;

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;
constexpr char32_t kFinalSigma = 0x03C2;

// The full lower-case mapping of each code point met, with which of the
// resulting code points are letters and which are word characters. Sigma's
// mapping depends on its context and is not kept here.
class LowerCache {
 public:
  struct Entry {
    unsigned char size = 0;     // code points in `cps`
    unsigned char letters = 0;  // bit k: cps[k] is a letter
    unsigned char word = 0;     // bit k: cps[k] is a word character
    bool filled = false;
    char32_t cps[3] = {};
  };

  LowerCache() : bmp_(0x10000) {}

  const Entry& get(char32_t c) {
    if (c < 0x10000) {
      Entry& e = bmp_[c];
      if (!e.filled) e = make(c);
      return e;
    }
    auto it = astral_.find(c);
    if (it == astral_.end()) it = astral_.emplace(c, make(c)).first;
    return it->second;
  }

  static Entry describe(char32_t c) {
    Entry e;
    e.filled = true;
    e.size = 1;
    e.cps[0] = c;
    e.letters = unicode::is_letter(c) ? 1 : 0;
    e.word = unicode::is_word_char(c) ? 1 : 0;
    return e;
  }

 private:
  static Entry make(char32_t c) {
    std::string lowered;
    unicode::append_lower(lowered, c);
    Entry e;
    e.filled = true;
    for (std::size_t i = 0; i < lowered.size();) {
      char32_t l = next_code_point(lowered, i);
      if (e.size == 3) break;  // no full lower-case mapping is this long
      if (unicode::is_letter(l)) e.letters |= static_cast<unsigned char>(1u << e.size);
      if (unicode::is_word_char(l)) e.word |= static_cast<unsigned char>(1u << e.size);
      e.cps[e.size++] = l;
    }
    return e;
  }

  std::vector<Entry> bmp_;
  std::unordered_map<char32_t, Entry> astral_;
};

// Counts per letter, remembering the order in which letters first appear.
class LetterCounter {
 public:
  LetterCounter()
      : counts_(static_cast<std::size_t*>(std::calloc(0x110000, sizeof(std::size_t)))) {
    if (!counts_) throw std::bad_alloc();
  }

  void add(char32_t letter) {
    if (counts_[letter]++ == 0) order_.push_back(letter);
  }

  std::vector<std::pair<std::string, std::size_t>> top(std::size_t n) const {
    std::vector<char32_t> letters = order_;
    std::stable_sort(letters.begin(), letters.end(),
                     [&](char32_t a, char32_t b) { return counts_[a] > counts_[b]; });
    if (letters.size() > n) letters.resize(n);
    std::vector<std::pair<std::string, std::size_t>> out;
    out.reserve(letters.size());
    for (char32_t l : letters) out.emplace_back(utf8(l), counts_[l]);
    return out;
  }

 private:
  struct Free {
    void operator()(std::size_t* p) const { std::free(p); }
  };
  // Indexed by code point; calloc leaves the pages of letters never met untouched.
  std::unique_ptr<std::size_t[], Free> counts_;
  std::vector<char32_t> order_;
};

std::uint64_t hash_bytes(std::string_view s) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  if (i < s.size()) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + i, s.size() - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
  }
  return h * 0x9E3779B97F4A7C15ull;
}

// Counts per cleaned word in an open-addressing table. A slot holds the
// hash, the count and, for short words, the word itself, so that a lookup
// touches one cache line: the table outgrows the caches on large texts, and
// a key elsewhere (in the text, or in a list of entries) would cost more
// misses.
class WordCounter {
 public:
  WordCounter() : slots_(std::size_t{1} << kInitialBits), shift_(64 - kInitialBits) {}

  // `stable` keys live as long as the analysed text; others are copied.
  // Lookups wait in a short queue while their slots are fetched from memory;
  // the queue is first in, first out, so the order of first appearance holds.
  void add(std::string_view key, bool stable) {
    Pending& p = queue_[queued_++ % kQueue];
    if (queued_ > kQueue) lookup(p.key, p.hash, p.stable);
    if (stable) {
      p.key = key;
    } else {
      p.storage.assign(key);
      p.key = p.storage;
    }
    p.stable = stable;
    p.hash = hash_bytes(key);
    __builtin_prefetch(&slots_[p.hash >> shift_]);
  }

  // Completes the queued lookups.
  void flush() {
    const std::size_t first = queued_ > kQueue ? queued_ - kQueue : 0;
    for (std::size_t k = first; k < queued_; ++k) {
      const Pending& p = queue_[k % kQueue];
      lookup(p.key, p.hash, p.stable);
    }
    queued_ = 0;
  }

  std::vector<std::pair<std::string, std::size_t>> top(std::size_t n) const {
    std::vector<const Slot*> used;
    used.reserve(keys_.size());
    for (const Slot& slot : slots_)
      if (slot.entry != 0) used.push_back(&slot);
    const std::size_t keep = std::min(n, used.size());
    // Count first, then first appearance: a total order, so the partial sort is stable.
    with_stop_checks(
        [](const Slot* a, const Slot* b) {
          if (a->count != b->count) return a->count > b->count;
          return a->entry < b->entry;
        },
        [&](auto compare) { std::partial_sort(used.begin(), used.begin() + keep, used.end(), compare); });
    std::vector<std::pair<std::string, std::size_t>> out;
    out.reserve(keep);
    for (std::size_t k = 0; k < keep; ++k)
      out.emplace_back(std::string(keys_[used[k]->entry - 1]), used[k]->count);
    return out;
  }

 private:
  static constexpr unsigned kInitialBits = 12;
  static constexpr std::size_t kInline = 11;
  static constexpr std::size_t kQueue = 16;

  struct Pending {
    std::string_view key;
    std::uint64_t hash = 0;
    bool stable = true;
    std::string storage;
  };

  void lookup(std::string_view key, std::uint64_t h, bool stable) {
    const std::size_t mask = slots_.size() - 1;
    const bool short_key = key.size() <= kInline;
    for (std::size_t s = h >> shift_;; s = (s + 1) & mask) {
      Slot& slot = slots_[s];
      if (slot.entry == 0) {
        insert(slot, key, h, stable);
        return;
      }
      if (slot.hash != h) continue;
      if (short_key ? slot.size == key.size() && std::memcmp(slot.bytes, key.data(), key.size()) == 0
                    : slot.size == kLong && keys_[slot.entry - 1] == key) {
        ++slot.count;
        return;
      }
    }
  }
  static constexpr std::uint8_t kLong = 0xFF;

  struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t count = 0;
    std::uint32_t entry = 0;  // 0: empty; else the order of first appearance, from 1
    std::uint8_t size = 0;    // of an inline key, or kLong
    char bytes[kInline] = {};
  };
  static_assert(sizeof(Slot) == 32);

  void insert(Slot& slot, std::string_view key, std::uint64_t h, bool stable) {
    if (keys_.size() >= 0xFFFFFFFEu) throw std::length_error("Too many distinct words");
    if (!stable) {
      owned_.emplace_back(key);
      key = owned_.back();
    }
    keys_.push_back(key);
    slot.hash = h;
    slot.count = 1;
    slot.entry = static_cast<std::uint32_t>(keys_.size());
    if (key.size() <= kInline) {
      slot.size = static_cast<std::uint8_t>(key.size());
      std::memcpy(slot.bytes, key.data(), key.size());
    } else {
      slot.size = kLong;
    }
    if (keys_.size() * 2 > slots_.size()) grow();
  }

  void grow() {
    std::vector<Slot> bigger(slots_.size() * 2);
    const unsigned shift = shift_ - 1;
    const std::size_t mask = bigger.size() - 1;
    // The largest tables take a while to move: a look at the stop flag
    // every 64 Ki slots.
    for (std::size_t k = 0; k < slots_.size(); ++k) {
      if ((k & 0xFFFF) == 0) check_stop();
      const Slot& slot = slots_[k];
      if (slot.entry == 0) continue;
      std::size_t s = slot.hash >> shift;
      while (bigger[s].entry != 0) s = (s + 1) & mask;
      bigger[s] = slot;
    }
    shift_ = shift;
    slots_.swap(bigger);
  }

  std::vector<Slot> slots_;
  unsigned shift_;                     // the slot of a hash is its top bits
  std::vector<std::string_view> keys_;  // in order of first appearance
  std::deque<std::string> owned_;
  Pending queue_[kQueue];
  std::size_t queued_ = 0;
};

// One pass over the text that gathers everything the analysis needs but the
// paragraphs.
class Analyser {
 public:
  explicit Analyser(std::string_view text) : text_(text) {}

  Analysis run() {
    const auto* p = reinterpret_cast<const unsigned char*>(text_.data());
    const std::size_t n = text_.size();
    std::size_t spaces = 0;
    bool in_word = false, clean = true;
    std::size_t word_start = 0;
    Pass pass(n);
    for (std::size_t i = 0; i < n;) {
      const std::size_t block_end = std::min(n, i + kCheckBlock);
      while (i < block_end) {
        const unsigned char b = p[i];
        if (b < 0x80) {
          ++characters_;
          const unsigned char cls = kAscii.c[b];
          if (cls == kSpace) {
            if (b == '\n') ++lines_;
            if (b == ' ') ++spaces;
            if (in_word) {
              finish_word(word_start, i, clean);
              in_word = false;
            }
            ++i;
            continue;
          }
          if (!in_word) {
            in_word = true;
            clean = true;
            word_start = i;
            ++words_;
          }
          if (cls == kLower) {
            letters_.add(b);
          } else if (cls == kUpper) {
            letters_.add(b | 0x20);
            clean = false;
          } else if (cls == 0) {
            clean = false;
          }
          ++i;
          continue;
        }
        const std::size_t at = i;
        const char32_t c = next_code_point(text_, i);
        ++characters_;
        if (is_space(c)) {
          if (in_word) {
            finish_word(word_start, at, clean);
            in_word = false;
          }
          continue;
        }
        if (!in_word) {
          in_word = true;
          word_start = at;
          ++words_;
        }
        clean = false;
        if (c == kCapitalSigma) {
          letters_.add(unicode::is_final_sigma(text_, at) ? kFinalSigma : kSmallSigma);
          continue;
        }
        const LowerCache::Entry& e = lower_.get(c);
        for (unsigned k = 0; k < e.size; ++k)
          if (e.letters & (1u << k)) letters_.add(e.cps[k]);
      }
      pass.at(i);
    }
    if (in_word) finish_word(word_start, n, clean);

    Analysis a;
    a.lines = lines_;
    a.words = words_;
    a.characters = characters_;
    a.characters_no_spaces = characters_ - spaces;
    a.paragraphs = count_paragraphs(text_);
    a.average_words_per_line = static_cast<double>(words_) / static_cast<double>(lines_);
    a.char_frequency = letters_.top(10);
    word_counts_.flush();
    a.word_frequency = word_counts_.top(10);
    return a;
  }

 private:
  // A word of lower-case ASCII letters, digits and underscores is its own
  // cleaned form; any other is lower-cased and stripped of non-word characters.
  void finish_word(std::size_t start, std::size_t end, bool clean) {
    std::string_view word = text_.substr(start, end - start);
    if (clean) {
      word_counts_.add(word, true);
      return;
    }
    scratch_.clear();
    for (std::size_t i = 0; i < word.size();) {
      const auto b = static_cast<unsigned char>(word[i]);
      if (b < 0x80) {
        const unsigned char cls = kAscii.c[b];
        if (cls == kUpper) scratch_.push_back(static_cast<char>(b | 0x20));
        else if (cls == kLower || cls == kWordOther) scratch_.push_back(static_cast<char>(b));
        ++i;
        continue;
      }
      const std::size_t at = i;
      const char32_t c = next_code_point(word, i);
      if (c == kCapitalSigma) {
        append_utf8(scratch_, unicode::is_final_sigma(word, at) ? kFinalSigma : kSmallSigma);
        continue;
      }
      const LowerCache::Entry& e = lower_.get(c);
      for (unsigned k = 0; k < e.size; ++k)
        if (e.word & (1u << k)) append_utf8(scratch_, e.cps[k]);
    }
    if (!scratch_.empty()) word_counts_.add(scratch_, false);
  }

  std::string_view text_;
  std::size_t lines_ = 1, words_ = 0, characters_ = 0;
  LowerCache lower_;
  LetterCounter letters_;
  WordCounter word_counts_;
  std::string scratch_;
};

}  // namespace

std::size_t count_lines(std::string_view text) { return count_line_feeds(text) + 1; }

namespace {

// Words are runs of non-space characters; `in_word` tells whether the text
// before `text` ended inside one.
std::size_t count_words_from(std::string_view text, bool& in_word) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t words = 0;
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t block_end = std::min(text.size(), i + kCheckBlock);
    while (i < block_end) {
      bool space;
      if (p[i] < 0x80) {
        space = kAscii.c[p[i]] == kSpace;
        ++i;
      } else {
        space = is_space(next_code_point(text, i));
      }
      if (!space && !in_word) ++words;
      in_word = !space;
    }
    pass.at(i);
  }
  return words;
}

// One loop for each case, each simple enough for the compiler to vectorize.
std::size_t count_characters_in(std::string_view text, bool include_spaces) {
  std::size_t n = 0;
  if (include_spaces) {
    for (unsigned char c : text) n += (c & 0xC0u) != 0x80u;
  } else {
    for (unsigned char c : text) n += (c & 0xC0u) != 0x80u && c != ' ';
  }
  return n;
}

// The counts are totals of their pieces: a line feed, a code point or a
// space lies in one piece, and only a word may run on into the next.
class LineCount final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput&) override { feeds_ += count_line_feeds(piece); }
  void take_counted(std::string_view, std::size_t line_feeds, PieceOutput&) override { feeds_ += line_feeds; }
  void finish(PieceOutput& out) override { out.text = "Line count: " + std::to_string(feeds_ + 1); }

 private:
  std::size_t feeds_ = 0;
};

class WordCount final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput&) override { words_ += count_words_from(piece, in_word_); }
  void finish(PieceOutput& out) override { out.text = "Word count: " + std::to_string(words_); }

 private:
  std::size_t words_ = 0;
  bool in_word_ = false;
};

class CharacterCount final : public PieceWork {
 public:
  void take(std::string_view piece, PieceOutput&) override {
    Pass pass(piece.size());
    for (std::size_t i = 0; i < piece.size(); i += kCheckBlock) {
      const std::string_view block = piece.substr(i, kCheckBlock);
      all_ += count_characters_in(block, true);
      without_spaces_ += count_characters_in(block, false);
      pass.at(i);
    }
  }
  void finish(PieceOutput& out) override {
    out.text = "Character count (with spaces): " + std::to_string(all_) +
               "\nCharacter count (without spaces): " + std::to_string(without_spaces_);
  }

 private:
  std::size_t all_ = 0, without_spaces_ = 0;
};

template <typename Work>
std::unique_ptr<PieceWork> start(const Options&, const WorkLimits&) {
  return std::make_unique<Work>();
}

}  // namespace

const Streaming kLineCount{Pieces::Blocks, start<LineCount>, true};
const Streaming kWordCount{Pieces::Blocks, start<WordCount>, true};
const Streaming kCharacterCount{Pieces::Blocks, start<CharacterCount>, true};

std::size_t count_words(std::string_view text) {
  bool in_word = false;
  return count_words_from(text, in_word);
}

std::size_t count_characters(std::string_view text, bool include_spaces) {
  std::size_t n = 0;
  Pass pass(text.size());
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    n += count_characters_in(text.substr(i, kCheckBlock), include_spaces);
    pass.at(i);
  }
  return n;
}

std::size_t count_paragraphs(std::string_view text) {
  std::size_t count = 0, start = 0;
  Pass pass = Pass::quiet();
  while (true) {
    pass.at(start);
    std::size_t cut = text.find("\n\n", start);
    std::string_view piece = text.substr(start, cut == std::string_view::npos ? cut : cut - start);
    if (!is_blank(piece)) ++count;
    if (cut == std::string_view::npos) break;
    start = cut + 2;
  }
  return count;
}

Analysis text_analysis(std::string_view text) { return Analyser(text).run(); }

std::string two_decimals(double value) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

std::string format_analysis(const Analysis& a) {
  std::string out = "Text Analysis:\n";
  out += "Lines: " + std::to_string(a.lines) + "\n";
  out += "Words: " + std::to_string(a.words) + "\n";
  out += "Characters: " + std::to_string(a.characters) + "\n";
  out += "Characters (no spaces): " + std::to_string(a.characters_no_spaces) + "\n";
  out += "Paragraphs: " + std::to_string(a.paragraphs) + "\n";
  out += "Average words per line: " + two_decimals(a.average_words_per_line) + "\n";
  auto block = [&out](const std::vector<std::pair<std::string, std::size_t>>& frequency) {
    std::size_t shown = std::min<std::size_t>(5, frequency.size());
    for (std::size_t k = 0; k < shown; ++k) {
      if (k > 0) out += "\n";
      out += frequency[k].first + ": " + std::to_string(frequency[k].second);
    }
  };
  out += "\nTop character frequencies:\n";
  block(a.char_frequency);
  out += "\n\nTop word frequencies:\n";
  block(a.word_frequency);
  return out;
}

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::LineCount: return kLineCount;
    case Streamed::WordCount: return kWordCount;
    case Streamed::CharacterCount: return kCharacterCount;
  }
  __builtin_unreachable();
}

}  // namespace gw::stats
