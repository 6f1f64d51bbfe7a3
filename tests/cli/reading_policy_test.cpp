// How the streaming run reads bytes whose encoding it has yet to learn: a
// table of inputs, each fed whole and, where the outcome can't depend on
// it, cut at every byte and byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/reading_policy.hpp"

namespace {

using gw::cli::AskedEncoding;
using gw::cli::Latin1Reading;
using gw::cli::NotUtf8Error;
using gw::cli::ReadingAsked;
using gw::cli::ReadingPolicy;
using gw::codec::BadByte;
using gw::codec::Encoding;

enum class End { Read, NotUtf8, NotUtf8AfterAll, StartOver };

struct Outcome {
  End end = End::Read;
  // All the text for a reading that ends; for one that fails, what may have
  // gone out before (the text it gives must be a start of it).
  std::string text;
  std::optional<Latin1Reading> warning;
  BadByte bad;  // where it fails
};

struct Case {
  const char* name;
  ReadingAsked asked;
  std::string bytes;
  Outcome expected;
  // The reads end here; none: one read of every byte.
  std::vector<std::size_t> cuts = {};
  // The outcome is the same however the reads cut the bytes.
  bool every_cut = true;
  // Someone waits for the output once the bytes up to here have come.
  std::optional<std::size_t> settle_at = std::nullopt;
  // A file that had only this many bytes when it was checked whole.
  std::optional<std::size_t> grown_from = std::nullopt;
};

std::string latin1(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (b >> 6)));
      out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
  }
  return out;
}

std::string describe(const std::optional<Latin1Reading>& w) {
  if (!w) return "no warning";
  return "warning at offset " + std::to_string(w->bad.offset) + " line " + std::to_string(w->bad.line) + " byte " +
         std::to_string(w->bad.value) + (w->has_utf8_sequences ? " with UTF-8" : " without UTF-8");
}

// Feeds the case's bytes in reads that end at `cuts`, as the streaming run
// does: the bytes a call leaves come again at the front of the next.
Outcome read(const Case& c, const std::vector<std::size_t>& cuts) {
  Outcome got;
  std::size_t on_disk = c.grown_from.value_or(c.bytes.size());
  const auto scan_file = [&] {
    gw::codec::Utf8Scan scan;
    scan.add(std::string_view(c.bytes).substr(0, on_disk), true);
    return scan;
  };
  const auto warn = [&](const Latin1Reading& w) {
    EXPECT_FALSE(got.warning) << "warned twice";
    got.warning = w;
  };
  const auto emit = [&](std::string_view text, std::optional<std::size_t> line_feeds) {
    if (line_feeds) {
      EXPECT_EQ(*line_feeds, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    }
    got.text.append(text);
  };
  std::vector<std::size_t> ends = cuts;
  if (c.settle_at) ends.push_back(*c.settle_at);
  ends.push_back(c.bytes.size());
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  try {
    ReadingPolicy policy(c.asked, scan_file, warn);
    std::string pending;
    std::size_t fed = 0;
    for (const std::size_t end : ends) {
      pending.append(c.bytes, fed, end - fed);
      fed = end;
      if (c.grown_from && fed > *c.grown_from) on_disk = c.bytes.size();
      pending.erase(0, policy.decode(pending, false, emit));
      if (c.settle_at && fed == *c.settle_at) policy.settle(emit);
    }
    pending.erase(0, policy.decode(pending, true, emit));
    EXPECT_EQ(pending, "") << "bytes left at the end";
    policy.finish();
  } catch (const NotUtf8Error& e) {
    got.end = e.after_all ? End::NotUtf8AfterAll : End::NotUtf8;
    got.bad = e.bad;
  } catch (const gw::cli::StartOverAsLatin1&) {
    got.end = End::StartOver;
  }
  return got;
}

void expect_outcome(const Case& c, const std::vector<std::size_t>& cuts) {
  std::string where = std::string(c.name) + ", reads ending at";
  for (std::size_t k : cuts) where += " " + std::to_string(k);
  SCOPED_TRACE(where);
  const Outcome got = read(c, cuts);
  ASSERT_EQ(got.end, c.expected.end);
  EXPECT_EQ(describe(got.warning), describe(c.expected.warning));
  if (got.end == End::Read) {
    EXPECT_EQ(got.text, c.expected.text);
    return;
  }
  EXPECT_TRUE(c.expected.text.starts_with(got.text)) << "gave " << got.text;
  if (got.end == End::StartOver) return;
  EXPECT_EQ(got.bad.offset, c.expected.bad.offset);
  EXPECT_EQ(got.bad.line, c.expected.bad.line);
  EXPECT_EQ(got.bad.value, c.expected.bad.value);
}

constexpr std::uint64_t kHold = 1 << 20;
ReadingAsked pipe(AskedEncoding encoding = {}, std::uint64_t hold = kHold) { return {false, encoding, false, hold}; }
ReadingAsked file(AskedEncoding encoding = {}, bool output_at_end = false) {
  return {true, encoding, output_at_end, kHold};
}
Latin1Reading warned(std::uint64_t offset, std::uint64_t line, std::uint8_t value, bool utf8) {
  return {BadByte{offset, line, value}, utf8};
}
Outcome reads(std::string text, std::optional<Latin1Reading> warning = std::nullopt) {
  return {End::Read, std::move(text), warning, BadByte{}};
}
Outcome fails(End end, std::string before, std::uint64_t offset, std::uint64_t line, std::uint8_t value) {
  return {end, std::move(before), std::nullopt, BadByte{offset, line, value}};
}

// "caf" U+00E9: UTF-8 on the second line, after the first.
const std::string kUtf8 = "ab\ncaf\xC3\xA9\n";
// Then a line with a byte that is not UTF-8 (E9 at offset 10, line 3).
const std::string kLate = kUtf8 + "d\xE9\n";

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"pipe of UTF-8", pipe(), kUtf8 + "x\n", reads(kUtf8 + "x\n")},
      {"pipe of ASCII", pipe(), "ab\r\ncd", reads("ab\r\ncd")},
      {"pipe whose first byte past ASCII is not UTF-8", pipe(), "ab\n\xE9t\xC3\xA9\n",
       reads(latin1("ab\n\xE9t\xC3\xA9\n"), warned(3, 2, 0xE9, true))},
      // Nothing of the held lines went out: all of them read as Latin-1.
      {"pipe with a late byte not UTF-8, before any output", pipe(), kLate,
       reads(latin1(kLate), warned(10, 3, 0xE9, true))},
      {"pipe with a late byte not UTF-8, its lines counted with CR", pipe(), "a\r\r\n\xC3\xA9\r\xE9",
       reads(latin1("a\r\r\n\xC3\xA9\r\xE9"), warned(7, 4, 0xE9, true))},
      // Someone waited for the UTF-8 line: it went out as UTF-8, and the
      // reading can't change any more.
      {"pipe with a late byte not UTF-8, after output", pipe(), kLate,
       fails(End::NotUtf8AfterAll, kUtf8 + "d", 10, 3, 0xE9), {}, true, kUtf8.size()},
      // Past the hold limit the held lines go on as UTF-8, unless the byte
      // that is not comes in the same read.
      {"pipe whose held lines pass the hold limit", pipe({}, 4), kLate,
       fails(End::NotUtf8AfterAll, kUtf8 + "d", 10, 3, 0xE9), {kUtf8.size()}, false},
      {"pipe whose held lines pass the hold limit, read at once", pipe({}, 4), kLate,
       reads(latin1(kLate), warned(10, 3, 0xE9, true)), {}, false},
      {"pipe asked to be UTF-8", pipe(Encoding::Utf8), kLate, fails(End::NotUtf8, kUtf8 + "d", 10, 3, 0xE9)},
      {"pipe asked to be Latin-1", pipe(Encoding::Latin1), kLate, reads(latin1(kLate))},
      {"pipe asked to be UTF-8 that is", pipe(Encoding::Utf8), kUtf8, reads(kUtf8)},
      // A file whose output comes as it goes is checked whole at its first
      // byte past ASCII.
      {"file with a stray byte", file(), kLate, reads(latin1(kLate), warned(10, 3, 0xE9, true))},
      {"file of UTF-8", file(), kUtf8, reads(kUtf8)},
      {"file asked to be UTF-8", file(Encoding::Utf8), kLate, fails(End::NotUtf8, "", 10, 3, 0xE9)},
      {"file asked to be Latin-1", file(Encoding::Latin1), kLate, reads(latin1(kLate))},
      // A file that grew after its check: the bytes past it are checked as
      // they come, and the UTF-8 before has gone out.
      {"file that grew a byte not UTF-8", file(), kLate, fails(End::NotUtf8AfterAll, kUtf8 + "d", 10, 3, 0xE9),
       {kUtf8.size()}, false, std::nullopt, kUtf8.size()},
      // A file whose output comes at its end is checked as it comes...
      {"file read at once whose output comes at its end", file({}, true), kLate,
       reads(latin1(kLate), warned(10, 3, 0xE9, true)), {}, false},
      // ... and starts over when its UTF-8 was taken for UTF-8 in an
      // earlier read.
      {"file whose output comes at its end, the stray byte in a later read", file({}, true), kLate,
       Outcome{End::StartOver, kUtf8, std::nullopt, BadByte{}}, {kUtf8.size()}, false},
      {"file whose output comes at its end, no UTF-8 before the stray byte", file({}, true), "ab\n\xE9\n",
       reads(latin1("ab\n\xE9\n"), warned(3, 2, 0xE9, false))},
  };
  return table;
}

TEST(ReadingPolicy, DecidesTheReadingWhereverTheReadsEnd) {
  for (const Case& c : cases()) {
    expect_outcome(c, c.cuts);
    if (!c.every_cut) continue;
    std::vector<std::size_t> each_byte;
    for (std::size_t k = 1; k < c.bytes.size(); ++k) {
      expect_outcome(c, {k});
      each_byte.push_back(k);
    }
    expect_outcome(c, each_byte);
  }
}

TEST(ReadingPolicy, OnlyAByteOrderMarkOfUtf16ReadsWholeWhenNoEncodingIsAsked) {
  using gw::cli::may_be_utf16;
  EXPECT_TRUE(may_be_utf16('\xFF', {}));
  EXPECT_TRUE(may_be_utf16('\xFE', {}));
  EXPECT_FALSE(may_be_utf16('\xEF', {}));  // UTF-8's own mark streams
  EXPECT_FALSE(may_be_utf16('a', {}));
  EXPECT_FALSE(may_be_utf16('\xFF', Encoding::Latin1));
  EXPECT_FALSE(may_be_utf16('\xFE', Encoding::Utf8));
}

}  // namespace
