#include "core/operations/generators.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "core/job.hpp"
#include "core/operations/refusal.hpp"
#include "core/text/text.hpp"
#include "core/operations/special.hpp"
#include "core/text/unicode.hpp"

namespace gw::generators {

namespace {

constexpr std::array<std::string_view, 62> kLoremWords = {
    "lorem",     "ipsum",      "dolor",     "sit",       "amet",          "consectetur",
    "adipiscing", "elit",      "sed",       "do",        "eiusmod",       "tempor",
    "incididunt", "ut",        "labore",    "et",        "dolore",        "magna",
    "aliqua",    "enim",       "ad",        "minim",     "veniam",        "quis",
    "nostrud",   "exercitation", "ullamco", "laboris",   "nisi",          "aliquip",
    "ex",        "ea",         "commodo",   "consequat", "duis",          "aute",
    "irure",     "in",         "reprehenderit", "voluptate", "velit",     "esse",
    "cillum",    "fugiat",     "nulla",     "pariatur",  "excepteur",     "sint",
    "occaecat",  "cupidatat",  "non",       "proident",  "sunt",          "culpa",
    "qui",       "officia",    "deserunt",  "mollit",    "anim",          "id",
    "est",       "laborum",
};
constexpr std::size_t kShortestLoremWord = 2;

bool within_limit(const Integer& characters) { return characters <= kMaxOutputCharacters; }

// The items of a word list: stripped lines that are not empty, in input
// order, at most `wanted` of them (the rest of the input is not read).
std::vector<std::string_view> word_list(std::string_view text, std::size_t wanted) {
  std::vector<std::string_view> items;
  Pass pass = Pass::quiet(kLineStride);
  std::size_t start = 0;
  while (items.size() < wanted) {
    pass.at(start);
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? text.size() - start
                                                                             : end - start);
    std::string_view item = strip_ws(line);
    if (!item.empty()) items.push_back(item);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return items;
}

// Calls `visit(positions, r)` for each combination of r of n positions, r from
// 2 to min(4, n), each size in lexicographic order of the position lists, and
// stops after `limit` calls.
template <typename Visit>
void for_each_combination(std::size_t n, std::uint64_t limit, Visit visit) {
  std::uint64_t produced = 0;
  std::array<std::size_t, 4> pos{};
  for (std::size_t r = 2; r <= std::min<std::size_t>(4, n); ++r) {
    std::iota(pos.begin(), pos.begin() + r, 0);
    while (true) {
      if (produced == limit) return;
      visit(pos.data(), r);
      ++produced;
      // Advance the rightmost position that still has room.
      std::size_t i = r;
      while (i > 0 && pos[i - 1] == n - r + (i - 1)) --i;
      if (i == 0) break;
      ++pos[i - 1];
      for (std::size_t j = i; j < r; ++j) pos[j] = pos[j - 1] + 1;
    }
  }
}

std::uint64_t clamp_count(const Integer& value, std::uint64_t ceiling) {
  return value >= ceiling ? ceiling : static_cast<std::uint64_t>(value.get_ui());
}

// Number of terms of the ascending progression first, first + step, ... (count
// terms) that are at most x.
Integer terms_up_to(const Integer& x, const Integer& first, const Integer& step, const Integer& count) {
  if (x < first) return 0;
  Integer k = (x - first) / step + 1;
  return k < count ? k : count;
}

// Characters of the joined decimal forms of the ascending progression, line
// feeds included, counted band by band of equal digit length so that even an
// astronomical request is measured without being built.
Integer sequence_characters(const Integer& first, const Integer& step, const Integer& count) {
  Integer last = first + (count - 1) * step;
  const Integer first_size = abs(first), last_size = abs(last);
  const Integer& largest = first_size > last_size ? first_size : last_size;
  Integer total = count - 1;
  Integer low = 1;  // 10^(d-1)
  for (unsigned long d = 1;; ++d) {
    Integer high = low * 10 - 1;
    Integer non_negative = terms_up_to(high, first, step, count) -
                           terms_up_to(d == 1 ? Integer(-1) : Integer(low - 1), first, step, count);
    Integer negative = terms_up_to(-low, first, step, count) -
                       terms_up_to(-high - 1, first, step, count);
    total += non_negative * d + negative * (d + 1);
    if (high >= largest) break;
    low *= 10;
  }
  return total;
}

// The decimal digits of a magnitude, right-aligned in a small buffer and
// followed by a line feed, so that stepping to the next term touches only the
// digits that change (usually one) and a term is written with one fixed-size
// copy. Formatting each term afresh costs several times more.
class DecimalCounter {
 public:
  static constexpr int kEnd = 24;  // one past the last digit; the line feed sits there
  static constexpr int kCopy = 24;

  explicit DecimalCounter(std::uint64_t step) {
    for (std::uint64_t s = step; s != 0; s /= 10) step_[steps_++] = static_cast<char>(s % 10);
    unit_ = step == 1;
    buffer_[kEnd] = '\n';
  }

  void set(std::uint64_t magnitude) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    pos_ = kEnd - static_cast<int>(end - digits);
    std::memcpy(buffer_ + pos_, digits, static_cast<std::size_t>(end - digits));
  }

  void add() {
    if (unit_) {
      int i = kEnd - 1;
      while (buffer_[i] == '9') buffer_[i--] = '0';
      if (i < pos_) {
        buffer_[i] = '1';
        pos_ = i;
      } else {
        ++buffer_[i];
      }
      return;
    }
    int carry = 0;
    for (int i = kEnd - 1, j = 0; j < steps_ || carry; --i, ++j) {
      if (i < pos_) {
        buffer_[i] = '0';
        pos_ = i;
      }
      int d = buffer_[i] - '0' + (j < steps_ ? step_[j] : 0) + carry;
      carry = d >= 10;
      buffer_[i] = static_cast<char>('0' + (carry ? d - 10 : d));
    }
  }

  // Only while the magnitude is at least the step.
  void subtract() {
    int borrow = 0;
    for (int i = kEnd - 1, j = 0; j < steps_ || borrow; --i, ++j) {
      int d = buffer_[i] - '0' - (j < steps_ ? step_[j] : 0) - borrow;
      borrow = d < 0;
      buffer_[i] = static_cast<char>('0' + (borrow ? d + 10 : d));
    }
    while (pos_ < kEnd - 1 && buffer_[pos_] == '0') ++pos_;
  }

  // Writes the digits and a line feed; needs kCopy bytes of room at `out`.
  char* write(char* out) const {
    std::memcpy(out, buffer_ + pos_, kCopy);
    return out + (kEnd - pos_) + 1;
  }

  bool unit() const { return unit_; }
  bool ends_in_zero() const { return buffer_[kEnd - 1] == '0'; }

  // With a step of 1, from a multiple of ten: the ten terms up to the next
  // one, written from an unchanged buffer (changing it between copies would
  // stall each copy on the store before it) with the last digit put in place.
  template <bool Negative>
  char* write_ten(char* out) {
    for (char d = '0'; d <= '9'; ++d) {
      if (Negative) *out++ = '-';
      out = write(out);
      out[-2] = d;
    }
    buffer_[kEnd - 1] = '9';
    add();
    return out;
  }

 private:
  char buffer_[kEnd + kCopy] = {};
  int pos_ = kEnd;
  char step_[20] = {};
  int steps_ = 0;
  bool unit_ = false;
};

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

template <bool Negative>
char* away_from_zero(char* p, DecimalCounter& counter, std::uint64_t terms) {
  while (terms > 0) {
    if (counter.unit() && terms >= 10 && counter.ends_in_zero()) {
      p = counter.write_ten<Negative>(p);
      terms -= 10;
      continue;
    }
    if (Negative) *p++ = '-';
    p = counter.write(p);
    counter.add();  // once too often at the end: harmless, 20 digits hold it
    --terms;
  }
  return p;
}

// The sequence in machine words, written into one buffer of the exact size:
// first the terms that move towards zero, if any, then those that move away
// from it, each run with one sign.
// Terms written between two looks at the stop flag: a multiple of ten, so
// that the ten-term steps stay in step.
constexpr std::uint64_t kTermsPerCheck = 1'000'000;

std::string machine_word_sequence(std::int64_t first, std::int64_t step, std::uint64_t count,
                                  std::size_t characters) {
  std::string out;
  out.resize(characters + DecimalCounter::kCopy);  // room for the last fixed-size copy
  char* p = out.data();
  Pass pass(count, kTermsPerCheck);
  DecimalCounter counter(magnitude(step));
  counter.set(magnitude(first));
  std::int64_t value = first;
  std::uint64_t remaining = count;
  if (value != 0 && (value > 0) != (step > 0)) {
    // The terms on value's side of zero; the last of them may be zero itself.
    const std::uint64_t side = std::min(magnitude(value) / magnitude(step) + 1, remaining);
    const bool ends_at_zero = side <= magnitude(value) / magnitude(step) ? false
                              : magnitude(value) % magnitude(step) == 0;
    for (std::uint64_t from = 0; from < side; from += kTermsPerCheck) {
      pass.at(from);
      const std::uint64_t to = std::min(side, from + kTermsPerCheck);
      for (std::uint64_t k = from; k < to; ++k) {
        if (value < 0 && !(ends_at_zero && k + 1 == side)) *p++ = '-';
        p = counter.write(p);
        if (k + 1 < side) counter.subtract();
      }
    }
    remaining -= side;
    if (remaining > 0) {
      // The next term lies between start and end, so the wrapped sum is exact.
      value = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) +
                                        side * static_cast<std::uint64_t>(step));
      counter.set(magnitude(value));
    }
  }
  if (remaining > 0) {
    if (value == 0) {
      p = counter.write(p);
      counter.add();
      --remaining;
    }
    while (remaining > 0) {
      pass.at(count - remaining);
      const std::uint64_t terms = std::min(remaining, kTermsPerCheck);
      p = step < 0 ? away_from_zero<true>(p, counter, terms) : away_from_zero<false>(p, counter, terms);
      remaining -= terms;
    }
  }
  out.resize(characters);  // drops the last line feed
  return out;
}

std::string big_sequence(const Integer& start, const Integer& step, std::uint64_t count,
                         std::size_t characters, std::size_t widest) {
  std::string out;
  out.reserve(characters);
  std::vector<char> digits(widest + 2);
  Integer value = start;
  Pass pass(count, 1u << 14);
  for (std::uint64_t k = 0; k < count; ++k) {
    pass.at(k);
    if (k != 0) {
      out.push_back('\n');
      value += step;
    }
    mpz_get_str(digits.data(), 10, value.get_mpz_t());
    out.append(digits.data());
  }
  return out;
}

// Streams the full lower-case mapping of a text past a check for "http" and
// "www", without building the lower-cased copy.
class UrlHint {
 public:
  void feed(char32_t c) {
    if (c < 0x80) {
      push(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
    } else if (auto lowered = special::lower_with_ascii(c)) {
      for (std::size_t i = 0; i < lowered->size();) {
        char32_t l = next_code_point(*lowered, i);
        push(l < 0x80 ? static_cast<char>(l) : '\0');
      }
    } else {
      push('\0');  // a mapping without ASCII characters breaks any match
    }
  }
  bool found() const { return found_; }

 private:
  void push(char c) {
    last_ = (last_ << 8) | static_cast<unsigned char>(c);
    if (last_ == 0x68747470u /* http */ || (last_ & 0xFFFFFFu) == 0x777777u /* www */)
      found_ = true;
  }
  std::uint32_t last_ = 0;
  bool found_ = false;
};

bool escaped_in_literal(char32_t c) {
  switch (c) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case ' ':
    case '#': case '$': case '&': case '(': case ')': case '*': case '+': case '-':
    case '.': case '?': case '[': case '\\': case ']': case '^': case '{': case '|':
    case '}': case '~':
      return true;
    default:
      return false;
  }
}

}  // namespace

Refusal output_too_large(const Integer& characters, bool at_least) {
  std::string count = exceeds_decimal_limit(characters)
                          ? std::string("a number of characters with more than 4300 digits")
                          : (at_least ? "at least " : "") + characters.get_str(10) + " characters";
  return refusal<RefusalKind::OutputTooLarge>(count, std::to_string(kMaxOutputCharacters));
}

std::string generate_lorem_ipsum(const Integer& paragraphs, const Integer& words_per_paragraph) {
  if (paragraphs <= 0) return {};
  const Integer& words = words_per_paragraph;
  // With every word at its shortest; a request past the limit even so is
  // refused before anything is drawn.
  Integer shortest_paragraph = words > 0 ? Integer(words * (kShortestLoremWord + 1)) : Integer(1);
  Integer shortest = paragraphs * shortest_paragraph + 2 * (paragraphs - 1);
  if (!within_limit(shortest)) throw output_too_large(shortest, true);

  const std::uint64_t p_count = paragraphs.get_ui();
  const std::uint64_t w_count = words > 0 ? words.get_ui() : 0;
  auto& generator = random_generator();
  // Measure the exact length on a copy of the generator, which then draws the
  // same words for real into a buffer of that size.
  std::uint64_t letters = 0;
  {
    std::mt19937_64 probe = generator;
    std::uniform_int_distribution<std::size_t> pick(0, kLoremWords.size() - 1);
    Pass measure = Pass::quiet();
    for (std::uint64_t n = 0, words = p_count * w_count; n < words; ++n) {
      measure.at(n);
      letters += kLoremWords[pick(probe)].size();
    }
  }
  const std::uint64_t per_paragraph_extra = (w_count > 0 ? w_count - 1 : 0) + 1;  // spaces, "."
  const std::uint64_t length = letters + p_count * per_paragraph_extra + 2 * (p_count - 1);
  if (length > kMaxOutputCharacters) throw output_too_large(Integer(static_cast<unsigned long>(length)));

  std::string out;
  out.reserve(length);
  std::uniform_int_distribution<std::size_t> pick(0, kLoremWords.size() - 1);
  Pass pass(p_count * w_count);
  for (std::uint64_t p = 0; p < p_count; ++p) {
    if (p != 0) out.append("\n\n");
    for (std::uint64_t w = 0; w < w_count; ++w) {
      pass.at(p * w_count + w);
      std::string_view word = kLoremWords[pick(generator)];
      if (w == 0) {
        out.push_back(static_cast<char>(word[0] - 'a' + 'A'));
        out.append(word.substr(1));
      } else {
        out.push_back(' ');
        out.append(word);
      }
    }
    out.push_back('.');
  }
  return out;
}

std::string generate_random_string(const Integer& length, bool include_uppercase,
                                   bool include_lowercase, bool include_numbers,
                                   bool include_symbols) {
  std::string pool;
  if (include_uppercase) pool += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (include_lowercase) pool += "abcdefghijklmnopqrstuvwxyz";
  if (include_numbers) pool += "0123456789";
  if (include_symbols) pool += "!@#$%^&*()_+-=[]{}|;:,.<>?";
  if (pool.empty()) throw refusal<RefusalKind::NoCharacterTypes>();
  if (length <= 0) return {};
  if (!within_limit(length)) throw output_too_large(length);

  std::string out(length.get_ui(), '\0');
  auto& generator = random_generator();
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  Pass pass(out.size());
  for (std::size_t i = 0; i < out.size(); i += kCheckBlock) {
    const std::size_t end = std::min(out.size(), i + kCheckBlock);
    for (std::size_t k = i; k < end; ++k) out[k] = pool[pick(generator)];
    pass.at(end);
  }
  return out;
}

std::string generate_word_combinations(std::string_view text, const Integer& max_combinations) {
  const std::vector<std::string_view> items = word_list(text, 10);
  if (items.size() < 2) throw refusal<RefusalKind::TooFewWords>();
  if (max_combinations <= 0) return {};
  // At most 375 lines (10 items): measure them all before building.
  const std::uint64_t limit = clamp_count(max_combinations, 375);
  std::vector<std::size_t> characters(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) characters[i] = count_code_points(items[i]);

  std::uint64_t total_characters = 0, total_bytes = 0, lines = 0;
  for_each_combination(items.size(), limit, [&](const std::size_t* pos, std::size_t r) {
    total_characters += r - 1 + (lines != 0);
    total_bytes += r - 1 + (lines != 0);
    for (std::size_t j = 0; j < r; ++j) {
      total_characters += characters[pos[j]];
      total_bytes += items[pos[j]].size();
    }
    ++lines;
  });
  if (total_characters > kMaxOutputCharacters)
    throw output_too_large(Integer(static_cast<unsigned long>(total_characters)));

  std::string out;
  out.reserve(total_bytes);
  bool first = true;
  // A line of up to four items, each up to a whole line of the input.
  Pass pass(total_bytes, 64u << 10);
  for_each_combination(items.size(), limit, [&](const std::size_t* pos, std::size_t r) {
    pass.at(out.size());
    if (!first) out.push_back('\n');
    first = false;
    for (std::size_t j = 0; j < r; ++j) {
      if (j != 0) out.push_back(' ');
      out.append(items[pos[j]]);
    }
  });
  return out;
}

std::string generate_permutations(std::string_view text, const Integer& max_permutations) {
  const std::vector<std::string_view> items = word_list(text, 8);
  if (items.size() < 2) throw refusal<RefusalKind::TooFewWords>();
  std::uint64_t all = 1;
  for (std::size_t k = 2; k <= items.size(); ++k) all *= k;
  // The limit is tested after each line, so a limit of 0 still gives one.
  const std::uint64_t lines = max_permutations <= 0 ? 1 : clamp_count(max_permutations, all);

  std::uint64_t line_characters = items.size() - 1, line_bytes = items.size() - 1;
  for (std::string_view item : items) {
    line_characters += count_code_points(item);
    line_bytes += item.size();
  }
  const Integer characters = Integer(static_cast<unsigned long>(line_characters)) * lines + (lines - 1);
  if (!within_limit(characters)) throw output_too_large(characters);

  std::string out;
  out.reserve(lines * (line_bytes + 1));
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  Pass pass(lines * (line_bytes + 1), 64u << 10);
  for (std::uint64_t n = 0; n < lines; ++n) {
    pass.at(out.size());
    if (n != 0) out.push_back('\n');
    for (std::size_t j = 0; j < order.size(); ++j) {
      if (j != 0) out.push_back(' ');
      out.append(items[order[j]]);
    }
    std::next_permutation(order.begin(), order.end());
  }
  return out;
}

std::string generate_number_sequence(const Integer& start, const Integer& end, const Integer& step) {
  if (step == 0) throw refusal<RefusalKind::ZeroStep>();
  if (step > 0 && start > end) throw refusal<RefusalKind::StartAboveEnd>();
  if (step < 0 && start < end) throw refusal<RefusalKind::StartBelowEnd>();
  // Anything that goes wrong while building (memory) is not a refusal of
  // the request: it takes the cycle's failure path, which words it.
  const Integer count = (end - start) / step + 1;  // same signs: truncation is the floor
  const Integer last = start + (count - 1) * step;
  const Integer characters = step > 0 ? sequence_characters(start, step, count)
                                      : sequence_characters(last, -step, count);
  if (!within_limit(characters)) throw output_too_large(characters);
  const std::uint64_t n = count.get_ui();
  const std::size_t size = characters.get_ui();
  if (mpz_fits_slong_p(start.get_mpz_t()) && mpz_fits_slong_p(last.get_mpz_t()) &&
      mpz_fits_slong_p(step.get_mpz_t()))
    return machine_word_sequence(start.get_si(), step.get_si(), n, size);
  const std::size_t widest = std::max(mpz_sizeinbase(start.get_mpz_t(), 10),
                                      mpz_sizeinbase(last.get_mpz_t(), 10));
  return big_sequence(start, step, n, size, widest);
}

std::string generate_regex_pattern(std::string_view text) {
  bool at = false, dot = false, digit_character = false, letter = false;
  std::size_t decimal_digits = 0;
  std::size_t escapes = 0;
  UrlHint url;
  // Twice over the text: the survey shows the progress up to one half, the
  // escaped copy the rest.
  Pass pass(2 * text.size());
  for (std::size_t i = 0; i < text.size();) {
    pass.at(i);
    char32_t c = next_code_point(text, i);
    url.feed(c);
    if (escaped_in_literal(c)) ++escapes;
    if (c < 0x80) {
      if (c == '@') at = true;
      else if (c == '.') dot = true;
      else if (c >= '0' && c <= '9') ++decimal_digits;
      else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') letter = true;
      continue;
    }
    if (unicode::decimal_digit_value(c) >= 0) {
      ++decimal_digits;
    } else if (!digit_character && unicode::numeric_type(c) == unicode::NumericType::Digit) {
      digit_character = true;
    } else if (!letter && unicode::is_letter(c)) {
      letter = true;
    }
  }
  digit_character = digit_character || decimal_digits > 0;

  std::string out;
  out.reserve(text.size() + escapes + 256);
  auto line = [&](std::string_view s) {
    out.append(s);
    out.push_back('\n');
  };
  if (at && dot) line(R"(Email pattern: r'[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}')");
  if (decimal_digits >= 7) line(R"(Phone pattern: r'\(?\d{3}\)?[-\s]?\d{3}[-\s]?\d{4}')");
  if (url.found()) line(R"(URL pattern: r'https?://[^\s]+')");
  if (digit_character) line(R"(Number pattern: r'\d+')");
  if (letter) line(R"(Word pattern: r'[a-zA-Z]+')");
  out.append("Literal match: r'");
  std::size_t run = 0;
  for (std::size_t b = 0; b < text.size(); b += kCheckBlock) {
    pass.at(text.size() + b);
    const std::size_t end = std::min(text.size(), b + kCheckBlock);
    for (std::size_t i = b; i < end; ++i) {
      // Every escaped character is ASCII, so bytes can be tested one by one.
      if (escaped_in_literal(static_cast<unsigned char>(text[i]))) {
        out.append(text.substr(run, i - run));
        out.push_back('\\');
        run = i;
      }
    }
  }
  out.append(text.substr(run));
  out.push_back('\'');
  return out;
}







}  // namespace gw::generators
