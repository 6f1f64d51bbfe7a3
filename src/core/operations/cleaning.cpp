/*
 * Removes or replaces characters, over a whole text or piece by piece. Most forms are Streaming
 * constants whose factory makes fresh PieceWork for a run, and the whole-text functions run the
 * same constants through run_whole, so both ways share one implementation. Trimming builds its
 * work from the side asked for, and tag stripping scans the whole text itself. The longer loops
 * report their position to a Pass block by block.
 */
#include "core/operations/cleaning.hpp"

#include <algorithm>
#include <cstring>

#include "core/operations/streaming.hpp"
#include "core/text/text.hpp"
#include "core/text/unicode.hpp"

namespace gw::cleaning {

namespace {

// Appends the text without the code points that `drop` selects, in runs.
template <typename Drop>
void append_without(std::string& out, std::string_view text, Drop drop) {
  out.reserve(out.size() + text.size());
  Pass pass(text.size());
  // Start of the text that is kept but not yet copied. Dropping digits from "a1b" copies "a" at
  // the "1", moves this to 2, and leaves "b" for the append after the loop.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A bound for the progress report, not a cut: the last code point of a block may carry i past
    // it, and the next block starts from there.
    const std::size_t block_end = std::min(text.size(), i + kCheckBlock);
    while (i < block_end) {
      const std::size_t at = i;
      const char32_t c = next_code_point(text, i);
      if (drop(c)) {
        out.append(text.substr(run, at - run));
        run = i;
      }
    }
    pass.at(i);
  }
  out.append(text.substr(run));
}

// Appends the bytes of the text that `keep` holds for, each as `map` gives it.
template <typename Keep, typename Map>
void append_bytes(std::string& out, std::string_view text, Keep keep, Map map) {
  out.reserve(out.size() + text.size());
  Pass pass(text.size());
  // Blocks may split a UTF-8 sequence here, which does no harm because each byte is judged alone.
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (char c : text.substr(i, kCheckBlock))
      if (keep(c)) out.push_back(map(c));
    pass.at(i);
  }
}

bool is_ascii_word_char(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_punctuation(char32_t c) {
  // In ASCII, whatever is no letter, digit, underscore or space counts, so "+" and "$" go as well
  // as "," while "_" stays.
  if (c < 0x80) return !(is_ascii_word_char(c) || is_space(c));
  return !(is_space(c) || unicode::is_word_char(c));
}

bool is_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return unicode::decimal_digit_value(c) >= 0;
}

// The words (runs of non-space characters) with one space between two,
// copied as they come: a word may run on from one piece into the next.
class SingleSpaces final : public PieceWork {
 public:
  // The space is written before a word, not after one, so leading and trailing space leaves
  // nothing behind. The pieces "  ab" and "c d" give "ab", then "c", " " and "d": "abc d".
  void take(std::string_view piece, PieceOutput& out) override {
    std::string& o = out.text;
    o.reserve(o.size() + piece.size());
    // Zero also serves a word still open from the previous piece: its remainder starts at the
    // first byte of this one.
    std::size_t word_start = 0;
    Pass pass(piece.size());
    for (std::size_t i = 0; i < piece.size();) {
      const std::size_t block_end = std::min(piece.size(), i + kCheckBlock);
      while (i < block_end) {
        const std::size_t at = i;
        const bool space = is_space(next_code_point(piece, i));
        if (space && in_word_) {
          o.append(piece.substr(word_start, at - word_start));
          in_word_ = false;
        } else if (!space && !in_word_) {
          if (any_word_) o.push_back(' ');
          in_word_ = any_word_ = true;
          word_start = at;
        }
      }
      pass.at(i);
    }
    // Sends out the part of an unfinished word that is in this piece. in_word_ stays true, so the
    // next piece goes on with the word without a space before it.
    if (in_word_) o.append(piece.substr(word_start));
  }

 private:
  // Carried from piece to piece, so one object serves one run only; a second text would be joined
  // to the first.
  bool in_word_ = false, any_word_ = false;
};

std::string_view (*trim_of(Trim trim))(std::string_view) {
  switch (trim) {
    case Trim::Left: return lstrip_ws;
    case Trim::Right: return rstrip_ws;
    case Trim::Both: break;
  }
  // Reached for Both, and also for a value outside the enum.
  return strip_ws;
}

}  // namespace

std::unique_ptr<PieceWork> trim_work(Trim trim) {
  // The side is resolved to a function pointer once, when the work is made, and not again for each
  // line.
  return each_line([trim = trim_of(trim)](std::string& out, std::string_view line) { out.append(trim(line)); });
}

const Streaming kRemoveLineBreaks{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view block) {
    // Dropping "\r" and replacing "\n" makes one space of a "\r\n" pair: "a\r\nb" becomes "a b".
    append_bytes(out, block, [](char c) { return c != '\r'; }, [](char c) { return c == '\n' ? ' ' : c; });
  });
}};

// Needs work with a memory, unlike the forms built on each_block, because whether a space is due
// depends on the text before the block.
const Streaming kSingleSpaces{Pieces::Blocks, [](const Options&, const WorkLimits&) -> std::unique_ptr<PieceWork> {
  return std::make_unique<SingleSpaces>();
}};

const Streaming kRemovePunctuation{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view block) { append_without(out, block, is_punctuation); });
}};

const Streaming kRemoveNonAscii{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view block) {
    // Every byte of a multi-byte UTF-8 character is 0x80 or more, so testing bytes removes such
    // characters whole. Without the cast, a signed char would be negative there and pass the test.
    append_bytes(out, block, [](char c) { return static_cast<unsigned char>(c) < 0x80; }, [](char c) { return c; });
  });
}};

const Streaming kRemoveNumbers{Pieces::Blocks, [](const Options&, const WorkLimits&) {
  return each_block([](std::string& out, std::string_view block) { append_without(out, block, is_digit); });
}};

std::string remove_line_breaks(std::string_view text) { return run_whole(kRemoveLineBreaks, text); }
std::string remove_extra_spaces(std::string_view text) { return run_whole(kSingleSpaces, text); }
std::string normalize_whitespace(std::string_view text) { return remove_extra_spaces(text); }
std::string trim_lines(std::string_view text, Trim trim) { return run_in_one_piece(*trim_work(trim), text); }
std::string remove_punctuation(std::string_view text) { return run_whole(kRemovePunctuation, text); }
std::string remove_non_ascii(std::string_view text) { return run_whole(kRemoveNonAscii, text); }
std::string remove_numbers(std::string_view text) { return run_whole(kRemoveNumbers, text); }

// Removes every match of <[^>]+>, leftmost first, without overlap.
std::string strip_html_tags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // `copied` is the end of the last match removed, `from` is where the search resumes. They part
  // at "<>", which is stepped over but kept: "a<b>c<>d" gives "ac<>d".
  std::size_t copied = 0, from = 0;
  Pass pass(text.size());
  while (true) {
    pass.at(from);
    const std::size_t open = text.find('<', from);
    if (open == std::string_view::npos) break;
    // The first ">" ends the match even if another "<" lies between, so "<<b>" goes as one match.
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos) break;  // no later "<" can match either
    if (close == open + 1) {                     // "<>": at least one character must stand between
      from = open + 1;
      continue;
    }
    out.append(text.substr(copied, open - copied));
    copied = from = close + 1;
  }
  out.append(text.substr(copied));
  return out;
}

const Streaming& streaming(Streamed form) {
  switch (form) {
    case Streamed::RemoveLineBreaks: return kRemoveLineBreaks;
    case Streamed::SingleSpaces: return kSingleSpaces;
    case Streamed::RemovePunctuation: return kRemovePunctuation;
    case Streamed::RemoveNonAscii: return kRemoveNonAscii;
    case Streamed::RemoveNumbers: return kRemoveNumbers;
  }
  // A value without a case above is undefined behaviour, so a new form needs its case here.
  __builtin_unreachable();
}

}  // namespace gw::cleaning
