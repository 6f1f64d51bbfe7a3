/*
 * Checks the file helpers of gw::file_utils against real files: reading and decoding text, keeping
 * its encoding and line ends, writing and replacing files, and working with file names. Most tests
 * run a table of cases inside a ScratchDir, put exact bytes on disk, call a helper and compare its
 * result and what the folder then holds. The kFormCases table serves both the file reader and the
 * in-memory decoder, so that the two can't drift apart. Some tests change the working directory,
 * effective user or file size limit of the whole process and have to put them back. Cases that
 * need root or certain file system features are skipped where these are lacking.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "core/files/file_utils.hpp"
#include "core/job.hpp"
#include "file_test_support.hpp"

namespace fu = gw::file_utils;
using gw::test::read_bytes;
using gw::test::ScratchDir;
using gw::test::write_bytes;

namespace {
// Searching backwards from position 0 can match only at the very start, so the rest of a long
// message is not scanned.
bool starts_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// ---------------------------------------------------------------- reading

TEST(ReadTextFile, DecodesAndTranslatesLineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  // CR LF is one line end, and a CR without an LF after it is one too: "\r\r\n" gives two. One
  // byte that is not UTF-8 turns the whole file to Latin-1, so the good C3 A9 before a stray FF
  // reads as two characters.
  const Case cases[] = {
      {"crlf", "one\r\ntwo\r\n", "one\ntwo\n"},
      {"lone cr", "one\rtwo\r", "one\ntwo\n"},
      {"mixed", "a\r\n\r\nb\n\rc\r\r\n", "a\n\nb\n\nc\n\n"},
      {"cr cr lf", "a\r\r\nb", "a\n\nb"},
      {"bom kept", "\xEF\xBB\xBFhi", "\uFEFFhi"},
      {"utf-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\u00e9 \U0001F600"},
      {"single e9", "\xE9", "\u00e9"},
      {"single 80", "\x80", "\u0080"},
      {"stray byte near the end", "\xC3\xA9t\xC3\xA9 ok\xFF!", "\u00c3\u00a9t\u00c3\u00a9 ok\u00ff!"},
      {"latin-1 with bom and crlf", "\xEF\xBB\xBF\xE9\r\n", "\u00ef\u00bb\u00bf\u00e9\n"},
      {"surrogate bytes are not UTF-8", "\xED\xA0\x80", "\u00ed\u00a0\u0080"},
      {"empty", "", ""},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    const std::string path = dir / "in.txt";
    write_bytes(path, c.bytes);
    fu::Result r = fu::read_text_file(path);
    EXPECT_TRUE(r.success) << c.name;
    EXPECT_EQ(r.text, c.text) << c.name;
  }
}

// A known encoding that doesn't fit gives way to UTF-8 and then to Latin-1, which takes any byte.
// Latin-1 itself fits at once, so C3 A9 asked for as Latin-1 stays two characters although it is
// good UTF-8.
TEST(ReadTextFile, OtherEncodingsFallBackToUtf8ThenLatin1) {
  ScratchDir dir;
  const std::string path = dir / "in.txt";
  struct Case {
    std::string bytes;
    const char* encoding;
    std::string text;
  };
  const Case cases[] = {
      {"\xE9t\xE9", "latin-1", "\u00e9t\u00e9"},
      {"\xC3\xA9", "latin-1", "\u00c3\u00a9"},
      {"\xC3\xA9", "ascii", "\u00e9"},      // not ASCII: read as UTF-8
      {"\xE9", "ascii", "\u00e9"},          // nor UTF-8: read as Latin-1
      {"\xC3\xA9", "UTF8", "\u00e9"},
      {std::string("\xFF\xFE" "A\0\r\0\n\0", 8), "utf-16", "A\n"},
  };
  for (const Case& c : cases) {
    write_bytes(path, c.bytes);
    fu::Result r = fu::read_text_file(path, c.encoding);
    EXPECT_TRUE(r.success) << c.encoding;
    EXPECT_EQ(r.text, c.text) << c.encoding;
  }
  write_bytes(path, "x");
  // An unknown name is an error and does not start the fallback, even though "x" would read in any
  // of these encodings.
  fu::Result r = fu::read_text_file(path, "no-such-encoding");
  EXPECT_FALSE(r.success);
  EXPECT_TRUE(starts_with(r.text, "Error reading file: ")) << r.text;
}

TEST(ReadTextFile, FailuresGiveAMessage) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "sub");
  write_bytes(dir / "file", "x");
  // The three fail for different reasons: nothing there, a directory, and a path that goes through
  // a regular file as if it were a folder.
  for (const std::string& path : {dir / "missing.txt", dir / "sub", dir / "file/under"}) {
    fu::Result r = fu::read_text_file(path);
    EXPECT_FALSE(r.success) << path;
    EXPECT_TRUE(starts_with(r.text, "Error reading file: ")) << r.text;
  }
  write_bytes(dir / "secret", "x");
  ::chmod((dir / "secret").c_str(), 0);
  // Declared after dir, so it is destroyed first: the process is root again by the time the
  // scratch folder is removed.
  gw::test::Unprivileged user;
  // Root reads a file of mode 0 as well, so without dropping privileges the read below would
  // succeed.
  if (!user.active()) GTEST_SKIP() << "can't drop privileges";
  fu::Result r = fu::read_text_file(dir / "secret");
  EXPECT_FALSE(r.success);
  EXPECT_TRUE(starts_with(r.text, "Error reading file: ")) << r.text;
}

// What is not a regular file is refused before anything is read: a FIFO
// without a writer or a device would keep the read waiting, or, like
// /dev/zero, never end.
TEST(ReadTextFile, WhatIsNotARegularFileIsRefusedAtOnce) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // A link is judged by what it leads to, so this case expects Fifo and not Link.
  std::filesystem::create_symlink(dir / "fifo", dir / "link-to-fifo");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = dir / "socket";
  // sun_path is a short fixed array. The strict comparison leaves room for the zero byte that the
  // copy below takes along.
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  // Binding is what creates the socket's entry in the folder. The entry outlives the closed
  // descriptor and goes with the scratch folder.
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string path;
    fu::NotRegular kind;
    const char* told;
  };
  const Case cases[] = {
      {dir / "folder", fu::NotRegular::Directory, "a directory"},
      {dir / "fifo", fu::NotRegular::Fifo, "a FIFO"},
      {dir / "link-to-fifo", fu::NotRegular::Fifo, "a FIFO"},
      {"/dev/zero", fu::NotRegular::Device, "a device"},
      {socket_path, fu::NotRegular::Socket, "a socket"},
  };
  for (const Case& c : cases) {
    fu::TextForm form;
    // A value no read of these paths would give, so that finding it again shows the refusal left
    // the caller's form alone.
    form.lf = 7;
    const fu::Result r = fu::read_text_file(c.path, form);
    EXPECT_FALSE(r.success) << c.path;
    EXPECT_EQ(r.not_regular, c.kind) << c.path;
    EXPECT_EQ(r.text, "Error reading file: " + c.path + ": " + c.told + ", not a regular file");
    EXPECT_EQ(form.lf, 7u);
  }
  ::close(listening);
  // A link to a regular file reads as the file.
  write_bytes(dir / "real.txt", "text\r\n");
  std::filesystem::create_symlink(dir / "real.txt", dir / "link.txt");
  const fu::Result r = fu::read_text_file(dir / "link.txt");
  EXPECT_TRUE(r.success);
  EXPECT_EQ(r.text, "text\n");
  EXPECT_FALSE(r.not_regular.has_value());
}

// The rules of a reader that takes only the user's own file as it stands.
TEST(ReadWholeFile, LinksAndOtherUsersFilesCanBeRefused) {
  ScratchDir dir;
  const std::string mine = dir / "mine";
  write_bytes(mine, "mine");
  std::filesystem::create_symlink(mine, dir / "link");
  // Starts filled, to show that the file's bytes take the place of what was there and are not
  // added to it.
  std::string bytes = "left over";
  EXPECT_FALSE(fu::read_whole_file(dir / "link", bytes).has_value());
  EXPECT_EQ(bytes, "mine");
  // The link that was followed a moment ago is refused once the option is set, and it is reported
  // as a link, not as the regular file behind it.
  auto refused = fu::read_whole_file(dir / "link", bytes, {.refuse_links = true});
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->not_regular, fu::NotRegular::Link);
  EXPECT_EQ(refused->reason, (dir / "link") + ": a symbolic link, not a regular file");
  EXPECT_FALSE(fu::read_whole_file(mine, bytes, {.refuse_links = true, .own_only = true}).has_value());
  refused = fu::read_whole_file(dir / "missing", bytes);
  ASSERT_TRUE(refused.has_value());
  // The system's error number comes along with the reason, so a caller can tell a missing file
  // from other failures without reading the message.
  EXPECT_EQ(refused->error, ENOENT);
  EXPECT_FALSE(refused->not_regular.has_value());

  // Skipping here marks the test as skipped, but the checks above have run and their failures
  // still count.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  ASSERT_EQ(::chown(mine.c_str(), 4242, 4242), 0);
  refused = fu::read_whole_file(mine, bytes, {.own_only = true});
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->other_owner);
  EXPECT_EQ(refused->reason, mine + ": another user's file");
  // Without own_only the same file reads again, so the refusal comes from the option and not from
  // the file's permissions.
  EXPECT_FALSE(fu::read_whole_file(mine, bytes).has_value());
}

// ---------------------------------------------------------------- forms

namespace {

using Enc = fu::FileEncoding;

// What the form should say of the first byte that is not UTF-8: its offset from 0, its line from
// 1, and its value. utf8_sequences tells whether good multi-byte UTF-8 stands anywhere else in the
// file, before or after that byte.
struct Bad {
  std::uint64_t offset, line;
  std::uint8_t value;
  bool utf8_sequences;
};

// A file, what reading makes of it, and what the form that keeps it writes.
struct FormCase {
  const char* name;
  std::string bytes;
  std::string text;
  Enc encoding;
  bool bom;
  // Counted before translation, so CR LF counts once under crlf and not under the other two.
  std::uint64_t lf, crlf, cr;
  std::optional<Bad> bad;
  const char* description;
  // Equal to bytes unless the line ends are mixed; then the commonest kind is written for all of
  // them.
  std::string kept;  // the bytes written in keep_form
};

// In "a\r\nb\nc\r\nd" two CR LF outnumber one LF, so the LF is written as CR LF too. The offset 9
// of the stray FF comes from five bytes of text, two of CR LF and "ok". Unlike reading in a named
// UTF-16, a file known by its mark keeps lone surrogates, as three bytes each, while an odd length
// sends it to Latin-1.
const FormCase kFormCases[] = {
    {"lf", "one\ntwo\n", "one\ntwo\n", Enc::Utf8, false, 2, 0, 0, {}, "UTF-8 \u00B7 LF", "one\ntwo\n"},
    {"crlf", "one\r\ntwo\r\n", "one\ntwo\n", Enc::Utf8, false, 0, 2, 0, {}, "UTF-8 \u00B7 CR LF",
     "one\r\ntwo\r\n"},
    {"cr", "one\rtwo", "one\ntwo", Enc::Utf8, false, 0, 0, 1, {}, "UTF-8 \u00B7 CR", "one\rtwo"},
    {"mixed, CR LF most", "a\r\nb\nc\r\nd", "a\nb\nc\nd", Enc::Utf8, false, 1, 2, 0, {},
     "UTF-8 \u00B7 mixed line ends", "a\r\nb\r\nc\r\nd"},
    {"mixed, a tie goes to LF", "a\nb\r\nc", "a\nb\nc", Enc::Utf8, false, 1, 1, 0, {},
     "UTF-8 \u00B7 mixed line ends", "a\nb\nc"},
    {"no line end", "caf\xC3\xA9", "caf\u00e9", Enc::Utf8, false, 0, 0, 0, {}, "UTF-8", "caf\xC3\xA9"},
    {"empty", "", "", Enc::Utf8, false, 0, 0, 0, {}, "UTF-8", ""},
    {"utf-8 with bom", "\xEF\xBB\xBFhi\r\n", "\uFEFFhi\n", Enc::Utf8, true, 0, 1, 0, {},
     "UTF-8 with BOM \u00B7 CR LF", "\xEF\xBB\xBFhi\r\n"},
    {"latin-1 caf\u00e9", "caf\xE9\n", "caf\u00e9\n", Enc::Latin1, false, 1, 0, 0, Bad{3, 1, 0xE9, false},
     "Latin-1 \u00B7 LF", "caf\xE9\n"},
    {"utf-8 with one stray byte near the end", "\xC3\xA9t\xC3\xA9\r\nok\xFF!",
     "\u00c3\u00a9t\u00c3\u00a9\nok\u00ff!", Enc::Latin1, false, 0, 1, 0, Bad{9, 2, 0xFF, true},
     "Latin-1 \u00B7 CR LF", "\xC3\xA9t\xC3\xA9\r\nok\xFF!"},
    {"utf-8 only after the bad byte", "\xE9 \xC3\xA9", "\u00e9 \u00c3\u00a9", Enc::Latin1, false, 0, 0, 0,
     Bad{0, 1, 0xE9, true}, "Latin-1", "\xE9 \xC3\xA9"},
    // Past the first block of sixteen bytes after the bad one: a pair of
    // bytes that only looks like UTF-8, then one that is.
    {"utf-8 far after the bad byte", "\xE9 is Latin-1, \xE9\xA9 too; \xC3\xA9 is UTF-8 and follows",
     "\u00e9 is Latin-1, \u00e9\u00a9 too; \u00c3\u00a9 is UTF-8 and follows", Enc::Latin1, false, 0, 0, 0,
     Bad{0, 1, 0xE9, true}, "Latin-1", "\xE9 is Latin-1, \xE9\xA9 too; \xC3\xA9 is UTF-8 and follows"},
    {"only lookalikes after the bad byte", "\xE9 is Latin-1, \xE9\xA9 and \xF0\x9F\x98 too, for sure",
     "\u00e9 is Latin-1, \u00e9\u00a9 and \u00f0\u009f\u0098 too, for sure", Enc::Latin1, false, 0, 0, 0,
     Bad{0, 1, 0xE9, false}, "Latin-1", "\xE9 is Latin-1, \xE9\xA9 and \xF0\x9F\x98 too, for sure"},
    {"lines counted across CR and CR LF", "a\rb\r\n\xE9", "a\nb\n\u00e9", Enc::Latin1, false, 0, 1, 1,
     Bad{5, 3, 0xE9, false}, "Latin-1 \u00B7 mixed line ends", "a\r\nb\r\n\xE9"},
    {"truncated sequence at the end", "ok\xC3", "ok\u00c3", Enc::Latin1, false, 0, 0, 0,
     Bad{2, 1, 0xC3, false}, "Latin-1", "ok\xC3"},
    {"surrogate bytes", "\xED\xA0\x80", "\u00ed\u00a0\u0080", Enc::Latin1, false, 0, 0, 0,
     Bad{0, 1, 0xED, false}, "Latin-1", "\xED\xA0\x80"},
    {"utf-16 le with a surrogate pair", std::string("\xFF\xFE" "A\0\r\0\n\0\x3D\xD8\x00\xDE", 12),
     "A\n\U0001F600", Enc::Utf16Le, true, 0, 1, 0, {}, "UTF-16 LE with BOM \u00B7 CR LF",
     std::string("\xFF\xFE" "A\0\r\0\n\0\x3D\xD8\x00\xDE", 12)},
    {"utf-16 be", std::string("\xFE\xFF\0h\0i\0\n\xD8\x3D\xDE\x00", 12), "hi\n\U0001F600", Enc::Utf16Be,
     true, 1, 0, 0, {}, "UTF-16 BE with BOM \u00B7 LF",
     std::string("\xFE\xFF\0h\0i\0\n\xD8\x3D\xDE\x00", 12)},
    {"utf-16 lone surrogates stay", std::string("\xFF\xFE\x00\xDCx\0\x00\xD8", 8),
     "\xED\xB0\x80x\xED\xA0\x80", Enc::Utf16Le, true, 0, 0, 0, {}, "UTF-16 LE with BOM",
     std::string("\xFF\xFE\x00\xDCx\0\x00\xD8", 8)},
    {"utf-16 byte-order mark alone", "\xFF\xFE", "", Enc::Utf16Le, true, 0, 0, 0, {}, "UTF-16 LE with BOM",
     "\xFF\xFE"},
    {"utf-16 of odd length", std::string("\xFF\xFE" "A\0B", 5), std::string("\u00ff\u00fe" "A\0B", 7),
     Enc::Latin1, false, 0, 0, 0, Bad{0, 1, 0xFF, false}, "Latin-1", std::string("\xFF\xFE" "A\0B", 5)},
};

}  // namespace

// The full round for each case: write the bytes, read them with a form, check the form, then write
// the text with keep_form and compare the bytes on disk.
TEST(TextForm, ReadingTellsWhatTheFileWasAndKeepingItWritesItBack) {
  ScratchDir dir;
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "in.txt";
    write_bytes(path, c.bytes);
    fu::TextForm form;
    fu::Result r = fu::read_text_file(path, form);
    ASSERT_TRUE(r.success) << r.text;
    EXPECT_EQ(r.text, c.text);
    // The form's reading of the bytes is the plain reading's.
    EXPECT_EQ(fu::read_text_file(path).text, c.text);
    EXPECT_EQ(form.encoding, c.encoding);
    EXPECT_EQ(form.bom, c.bom);
    EXPECT_EQ(form.lf, c.lf);
    EXPECT_EQ(form.crlf, c.crlf);
    EXPECT_EQ(form.cr, c.cr);
    // An ASSERT, since the block below reads form.not_utf8 whenever the case has a bad byte.
    ASSERT_EQ(form.not_utf8.has_value(), c.bad.has_value());
    if (c.bad) {
      EXPECT_EQ(form.not_utf8->offset, c.bad->offset);
      EXPECT_EQ(form.not_utf8->line, c.bad->line);
      EXPECT_EQ(form.not_utf8->value, c.bad->value);
      EXPECT_EQ(form.has_utf8_sequences, c.bad->utf8_sequences);
    }
    EXPECT_EQ(fu::describe(form), c.description);

    const std::string out = dir / "out.txt";
    fu::Result w = fu::write_text_file(out, r.text, fu::keep_form(form));
    ASSERT_TRUE(w.success) << w.text;
    EXPECT_EQ(read_bytes(out), c.kept);
  }
}

// Bytes already in memory decode as the same bytes read from a file, but
// keep their line ends; where UTF-8 breaks is found alike without decoding.
TEST(TextForm, BytesInMemoryDecodeAsAFileReadsButKeepTheirLineEnds) {
  // Brings the decoder's output to the table's line ends. A CR right before an LF is dropped and
  // the LF stays; any other CR becomes LF. "a\r\r\nb" turns into "a\n\nb": the first CR is a line
  // end of its own, the second belongs to the pair.
  const auto with_lf = [](std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\r') {
        out += text[i];
      } else if (i + 1 == text.size() || text[i + 1] != '\n') {
        out += '\n';
      }
    }
    return out;
  };
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    fu::TextForm form;
    const std::string text = fu::decode_text(c.bytes, form);
    EXPECT_EQ(with_lf(text), c.text);
    EXPECT_EQ(fu::describe(form), c.description);
    EXPECT_EQ(form.lf, c.lf);
    EXPECT_EQ(form.crlf, c.crlf);
    EXPECT_EQ(form.cr, c.cr);
    ASSERT_EQ(form.not_utf8.has_value(), c.bad.has_value());
    const std::optional<fu::TextForm::BadByte> bad = fu::first_non_utf8_byte(c.bytes);
    // UTF-16 cases are left out: their table entry has no bad byte, yet the mark FF FE or FE FF is
    // not UTF-8, so this search does find one.
    if (c.encoding != Enc::Utf16Le && c.encoding != Enc::Utf16Be) {
      ASSERT_EQ(bad.has_value(), c.bad.has_value());
    }
    // Reading bad is allowed here because the cases with a bad byte are all Latin-1, and for those
    // the ASSERT above has made sure it is set.
    if (c.bad) {
      EXPECT_EQ(form.not_utf8->offset, c.bad->offset);
      EXPECT_EQ(form.not_utf8->line, c.bad->line);
      EXPECT_EQ(bad->offset, c.bad->offset);
      EXPECT_EQ(bad->line, c.bad->line);
      EXPECT_EQ(bad->value, c.bad->value);
    }
  }
  // UTF-16 bytes are not UTF-8 from their first byte on.
  const auto utf16 = fu::first_non_utf8_byte(std::string("\xFF\xFE" "A\0", 4));
  ASSERT_TRUE(utf16.has_value());
  EXPECT_EQ(fu::describe(*utf16), "byte 0xFF on line 1 (offset 0)");
  // Latin-1 when asked for, whatever the bytes could be read as.
  fu::TextForm form;
  // Naming Latin-1 means UTF-8 is not tried, which is why not_utf8 stays empty below, and the CR
  // LF stays as decode_text leaves it.
  EXPECT_EQ(fu::decode_text("caf\xC3\xA9\r\n", form, "latin-1"), "caf\u00c3\u00a9\r\n");
  EXPECT_EQ(form.encoding, Enc::Latin1);
  EXPECT_FALSE(form.not_utf8.has_value());
  // A named Latin-1 doesn't look for a mark either: FF and FE become two characters of two bytes
  // each, and with "h" and the zero byte that makes six.
  EXPECT_EQ(fu::decode_text(std::string("\xFF\xFEh\0", 4), form, "latin-1"), std::string("\u00ff\u00feh\0", 6));
}

TEST(TextForm, LineEndsAreCountedAndTranslatedInBigFiles) {
  // Ten bytes a round, so that pairs straddle every place in a block of 16,
  // and far more rounds than the counters of one block hold.
  constexpr int kRounds = 300000;
  std::string bytes, text;
  // Each round has one CR LF, one lone CR and one LF, so the three counts must come out equal,
  // apart from the lone CR added after the loop.
  for (int i = 0; i < kRounds; ++i) {
    bytes += "ab\r\ncd\rq\n";
    text += "ab\ncd\nq\n";
  }
  bytes += "end\r";
  text += "end\n";
  ScratchDir dir;
  write_bytes(dir / "big.txt", bytes);
  fu::TextForm form;
  fu::Result r = fu::read_text_file(dir / "big.txt", form);
  ASSERT_TRUE(r.success);
  // Compared as a bool, so that a failure doesn't print megabytes of text.
  EXPECT_TRUE(r.text == text);
  EXPECT_EQ(form.lf, std::uint64_t{kRounds});
  EXPECT_EQ(form.crlf, std::uint64_t{kRounds});
  // The extra one is the CR that ends the file: with nothing after it, the reader has to settle at
  // the end of input that it stands alone.
  EXPECT_EQ(form.cr, std::uint64_t{kRounds} + 1);
  EXPECT_EQ(fu::describe(form), "UTF-8 \u00B7 mixed line ends");

  // A CR LF across the mark of a MiB, where files are cut into pieces.
  const std::string straddling = std::string((1u << 20) - 1, 'x') + "\r\n" + "y\r";
  write_bytes(dir / "big.txt", straddling);
  // The form still holds the counts of the first file. Reading must start them afresh, or lf would
  // be 300000 here instead of 0.
  r = fu::read_text_file(dir / "big.txt", form);
  ASSERT_TRUE(r.success);
  // The CR is byte 1048575, the last of the first MiB, and its LF is the first byte of the next.
  // Pieces looked at alone would give two line ends and an empty line between them.
  EXPECT_TRUE(r.text == std::string((1u << 20) - 1, 'x') + "\ny\n");
  EXPECT_EQ(form.lf, 0u);
  EXPECT_EQ(form.crlf, 1u);
  EXPECT_EQ(form.cr, 1u);
}

TEST(TextForm, TheFirstBadByteIsFoundPastTheFirstPieces) {
  // Three MiB of good UTF-8 with CR LF lines, each a character of two
  // bytes and one of four, then one stray byte.
  std::string line = "\xC3\xA9\xF0\x9F\x98\x80 text\r\n";
  std::string bytes;
  std::uint64_t lines = 0;
  // The line has 13 bytes, so it takes 241980 of them to pass 3145728 bytes, ending at 3145740.
  // Since 13 and the power-of-two piece size share no factor, characters and line ends fall across
  // the cuts.
  while (bytes.size() < (3u << 20)) {
    bytes += line;
    ++lines;
  }
  // Taken before the tail is added: the 2 steps over "ok", which puts the bad byte at offset
  // 3145742.
  const std::uint64_t offset = bytes.size() + 2;
  bytes += "ok\x80tail";
  ScratchDir dir;
  write_bytes(dir / "big.txt", bytes);
  fu::TextForm form;
  ASSERT_TRUE(fu::read_text_file(dir / "big.txt", form).success);
  ASSERT_TRUE(form.not_utf8.has_value());
  EXPECT_EQ(form.not_utf8->offset, offset);
  // Every full line ended in CR LF, so the tail stands on the line after the last of them.
  EXPECT_EQ(form.not_utf8->line, lines + 1);
  EXPECT_EQ(form.not_utf8->value, 0x80);
  EXPECT_TRUE(form.has_utf8_sequences);
  EXPECT_EQ(fu::describe_not_utf8(form),
            "Read as Latin-1: byte 0x80 on line " + std::to_string(lines + 1) + " (offset " +
                std::to_string(offset) +
                ") is not UTF-8; the file's UTF-8 characters show as two or more characters each");
  // Cleared by hand to get the shorter message: the remark about characters showing as two or more
  // is made only when the file had good UTF-8 besides the bad byte.
  form.has_utf8_sequences = false;
  EXPECT_EQ(fu::describe_not_utf8(form), "Read as Latin-1: byte 0x80 on line " + std::to_string(lines + 1) +
                                             " (offset " + std::to_string(offset) + ") is not UTF-8");
  EXPECT_EQ(fu::describe_not_utf8(fu::TextForm{}), std::nullopt);
}

TEST(TextForm, WritesInTheChosenForm) {
  using LE = fu::LineEnd;
  struct Case {
    const char* name;
    std::string text;
    fu::WriteForm form;
    std::string bytes;
    const char* description;
  };
  // Only LF is turned into the chosen line end; a CR already in the text goes out as it is. The
  // mark is written when the form asks for it and the text doesn't already start with one, and
  // Latin-1 has none whatever the form says.
  const Case cases[] = {
      {"utf-8 gains its mark", "hi\n", {Enc::Utf8, true, LE::Lf}, "\xEF\xBB\xBFhi\n", "UTF-8 with BOM \u00B7 LF"},
      {"utf-8 mark not doubled", "\uFEFFhi\n", {Enc::Utf8, true, LE::CrLf}, "\xEF\xBB\xBFhi\r\n",
       "UTF-8 with BOM \u00B7 CR LF"},
      {"utf-8 without a mark keeps the text's", "\uFEFFhi", {Enc::Utf8, false, LE::Lf}, "\xEF\xBB\xBFhi",
       "UTF-8 \u00B7 LF"},
      {"lone CR written as it is", "a\rb\nc", {Enc::Utf8, false, LE::CrLf}, "a\rb\r\nc", "UTF-8 \u00B7 CR LF"},
      {"latin-1 has no mark", "\u00e9\n\u00ff", {Enc::Latin1, true, LE::Cr}, "\xE9\r\xFF", "Latin-1 \u00B7 CR"},
      {"utf-16 be without a mark", "\u20AC\n", {Enc::Utf16Be, false, LE::CrLf},
       std::string("\x20\xAC\0\r\0\n", 6), "UTF-16 BE \u00B7 CR LF"},
      {"utf-16 le", "\U0001F600\n", {Enc::Utf16Le, true, LE::Cr}, std::string("\xFF\xFE\x3D\xD8\x00\xDE\r\0", 8),
       "UTF-16 LE with BOM \u00B7 CR"},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder sub doesn't exist before the first case, so that write has to create it; the
    // later ones replace the file already there.
    fu::Result r = fu::write_text_file(dir / "sub/out.txt", c.text, c.form);
    ASSERT_TRUE(r.success) << r.text;
    EXPECT_EQ(r.text, "File saved successfully");
    EXPECT_EQ(read_bytes(dir / "sub/out.txt"), c.bytes);
    EXPECT_EQ(fu::describe(c.form), c.description);
  }
}

TEST(TextForm, ACharacterTheEncodingCantHoldWritesNothing) {
  using LE = fu::LineEnd;
  struct Case {
    std::string text;
    fu::WriteForm form;
    const char* message;
  };
  // UTF-8 refuses a lone surrogate, while UTF-16 refuses only a high one followed by a low one. ED
  // A0 BD and ED B8 80 are U+D83D and U+DE00 as two characters; written as units they would read
  // back as the single U+1F600.
  const Case cases[] = {
      {"one\ntwo\nthe \u20AC sign", {Enc::Latin1, false, LE::CrLf},
       "Error writing file: line 3 holds U+20AC (\u20AC), which Latin-1 can't hold"},
      {"\u0100", {Enc::Latin1, false, LE::Lf}, "Error writing file: line 1 holds U+0100 (\u0100), which Latin-1 can't hold"},
      {"ok\nlone \xED\xA0\x80", {Enc::Utf8, true, LE::Lf},
       "Error writing file: line 2 holds U+D800, which UTF-8 can't hold"},
      {"a\nb\n\xED\xA0\xBD\xED\xB8\x80", {Enc::Utf16Le, true, LE::Lf},
       "Error writing file: line 3 holds U+D83D right before U+DE00, which UTF-16 would read back as one "
       "character"},
  };
  ScratchDir dir;
  const std::string path = dir / "keep.txt";
  // Old content, to show that the text is checked in full before the file is opened for the new
  // one: the bad character stands on the last line of each case.
  write_bytes(path, "old\r\n");
  for (const Case& c : cases) {
    fu::Result r = fu::write_text_file(path, c.text, c.form);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.text, c.message);
    EXPECT_EQ(read_bytes(path), "old\r\n");
    // Nothing new beside it, nor where it would have gone.
    EXPECT_FALSE(fu::write_text_file(dir / "new/x.txt", c.text, c.form).success);
    // One entry, keep.txt, also means that the folder new was not created for the write that
    // failed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
  // The same refusal through the encoding's name.
  fu::Result r = fu::write_text_file(path, "x\n\u20AC", "latin-1");
  EXPECT_EQ(r.text, "Error writing file: line 2 holds U+20AC (\u20AC), which Latin-1 can't hold");
  EXPECT_EQ(read_bytes(path), "old\r\n");
}

// ---------------------------------------------------------------- writing

TEST(WriteTextFile, CreatesDirectoriesAndWritesUtf8WithoutBom) {
  ScratchDir dir;
  const std::string path = dir / "one/two/out.txt";
  // With neither a form nor an encoding named, the text goes out as UTF-8 without a mark and its
  // line ends are left alone, the lone CR included.
  fu::Result r = fu::write_text_file(path, "first \u00e9\nsecond \U0001F600\rthird");
  EXPECT_TRUE(r.success) << r.text;
  EXPECT_EQ(r.text, "File saved successfully");
  EXPECT_EQ(read_bytes(path), "first \xC3\xA9\nsecond \xF0\x9F\x98\x80\rthird");
  // Empty text is a normal save that leaves an empty file; it neither fails nor removes the file.
  EXPECT_TRUE(fu::write_text_file(path, "").success);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(read_bytes(path), "");
  EXPECT_TRUE(fu::write_text_file(dir / "l1.txt", "\u00e9", "latin-1").success);
  EXPECT_EQ(read_bytes(dir / "l1.txt"), "\xE9");
}

TEST(WriteTextFile, AFileNameWithoutDirectoryGoesToTheWorkingDirectory) {
  ScratchDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  fu::Result r = fu::write_text_file("bare.txt", "x");
  // The working directory belongs to the whole process, so it is put back before the checks and
  // before the scratch folder is removed.
  std::filesystem::current_path(before);
  EXPECT_TRUE(r.success) << r.text;
  EXPECT_EQ(read_bytes(dir / "bare.txt"), "x");
}

TEST(WriteTextFile, UnencodableTextFailsAndLeavesTheFileAlone) {
  ScratchDir dir;
  const std::string path = dir / "keep.txt";
  write_bytes(path, "old");
  struct Case {
    std::string text;
    const char* encoding;
  };
  const Case cases[] = {
      {"lone \xED\xA0\x80 surrogate", "utf-8"},
      {"\u0100", "latin-1"},
      {"\u00e9", "ascii"},
      {"x", "no-such-encoding"},
  };
  for (const Case& c : cases) {
    fu::Result r = fu::write_text_file(path, c.text, c.encoding);
    EXPECT_FALSE(r.success) << c.encoding;
    EXPECT_TRUE(starts_with(r.text, "Error writing file: ")) << r.text;
    EXPECT_EQ(read_bytes(path), "old");
  }
}

TEST(WriteTextFile, FailedWritesLeaveNothingDamaged) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "in_the_way");
  write_bytes(dir / "plain", "old");
  // A folder stands where the file should go, or a regular file stands where a parent folder is
  // needed, directly or one level further up.
  for (const std::string& path : {dir / "in_the_way", dir / "plain/under.txt", dir / "plain/a/b.txt"}) {
    fu::Result r = fu::write_text_file(path, "new");
    EXPECT_FALSE(r.success) << path;
    EXPECT_TRUE(starts_with(r.text, "Error writing file: ")) << r.text;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "in_the_way"));
  EXPECT_EQ(read_bytes(dir / "plain"), "old");

  // A read-only folder: the file in it is writable, but a new file can't
  // be made beside it, so the old text stays whole.
  const std::string ro = dir / "ro";
  // Folder and file are made and given their modes while the process may still be root. The mode
  // 0555 then forbids new entries, though the file itself may be written by anyone.
  std::filesystem::create_directory(ro);
  write_bytes(ro + "/keep.txt", "old text");
  ::chmod((ro + "/keep.txt").c_str(), 0666);
  ::chmod(ro.c_str(), 0555);
  gw::test::Unprivileged user;
  // Root is not held back by the folder's mode, so the writes below would succeed.
  if (!user.active()) GTEST_SKIP() << "can't drop privileges";
  // Each message names the file being saved, then what the folder refused.
  const std::pair<std::string, std::string> refused[] = {
      {ro + "/keep.txt", ": no file can be made in the folder " + ro + ": Permission denied"},
      {ro + "/new.txt", ": no file can be made in the folder " + ro + ": Permission denied"},
      {ro + "/sub/new.txt", ": the folder " + ro + "/sub can't be made: Permission denied"},
  };
  // The third path needs a folder first, so its message names the folder that can't be made, not
  // the file.
  for (const auto& [path, why] : refused) {
    fu::Result r = fu::write_text_file(path, "new text");
    EXPECT_FALSE(r.success) << path;
    EXPECT_EQ(r.text, "Error writing file: " + path + why);
  }
  EXPECT_EQ(read_bytes(ro + "/keep.txt"), "old text");
  // keep.txt is still alone in the folder: no temporary file and no folder sub.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ro), {}), 1);
}

TEST(WriteTextFile, ReplacesTheFileALinkLeadsToAndKeepsPermissions) {
  ScratchDir dir;
  const std::string real = dir / "real.txt";
  const std::string link = dir / "link.txt";
  write_bytes(real, "old");
  ::chmod(real.c_str(), 0640);
  // The target is relative and counts from the folder of the link, not from the working directory
  // of the test.
  std::filesystem::create_symlink("real.txt", link);
  EXPECT_TRUE(fu::write_text_file(link, "new").success);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read_bytes(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask takes off the bits for the file's type and leaves the permissions. A new file renamed
  // over the old one would need 0640 set on it.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A link to a file that doesn't exist yet creates that file.
  std::filesystem::create_symlink(dir / "later.txt", dir / "dangling");
  // The write goes through the link and creates its target, so the folder ends up with four
  // entries: real.txt, link.txt, later.txt and dangling.
  EXPECT_TRUE(fu::write_text_file(dir / "dangling", "made").success);
  EXPECT_EQ(read_bytes(dir / "later.txt"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling"));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

// ---------------------------------------------------------------- keeping the file what it was

namespace {

// A user id no account has, and the ordinary user the tests save as when
// they run as root, so that permissions bite.
constexpr uid_t kSomeone = 12345;
// Has to be the same id that Unprivileged switches to, or the files given to this user would not
// belong to the one who saves.
constexpr uid_t kOrdinaryUser = 65534;

// A failed stat is reported as a test failure and gives back a zeroed struct, so the caller's
// comparisons still run on defined values.
struct stat stat_of(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Compared before and after a save, which shows a leftover temporary file by its name and not just
// by a wrong count.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A file's extended attributes (its ACL among them), by name.
std::map<std::string, std::string> attributes_of(const std::string& path) {
  std::map<std::string, std::string> out;
  // The first call, without a buffer, only asks for the size. An error gives -1, which max turns
  // into 0, so a file system without attributes yields an empty map.
  std::string names(static_cast<std::size_t>(std::max<ssize_t>(::listxattr(path.c_str(), nullptr, 0), 0)), '\0');
  names.resize(static_cast<std::size_t>(std::max<ssize_t>(::listxattr(path.c_str(), names.data(), names.size()), 0)));
  // The list is names one after another, each ended by a zero byte. With "user.a\0user.b\0" the
  // start goes from 0 to 7 and then to 14, the size, where the loop ends.
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(static_cast<std::size_t>(std::max<ssize_t>(::getxattr(path.c_str(), name.c_str(), nullptr, 0), 0)), '\0');
    value.resize(static_cast<std::size_t>(
        std::max<ssize_t>(::getxattr(path.c_str(), name.c_str(), value.data(), value.size()), 0)));
    out[name] = value;
  }
  return out;
}

// A POSIX ACL as the kernel stores it (little-endian): rw- for the owner,
// r-- for `reader`, the owning group and the mask, nothing for others.
std::string acl_with_reader(uid_t reader) {
  constexpr std::uint32_t kNoId = 0xFFFFFFFF;
  // A row is an entry's tag, its permission bits and an id, in the order owner, reader, owning
  // group, mask and others. 6 is read and write, 4 read only, and kNoId fills the entries that
  // name nobody.
  const std::uint32_t entries[][3] = {
      {0x01, 6, kNoId}, {0x02, 4, reader}, {0x04, 4, kNoId}, {0x10, 4, kNoId}, {0x20, 0, kNoId}};
  std::string bytes;
  // Writes the low byte first whatever the machine's own order, so put(2, 4) gives 02 00 00 00.
  // The four bytes of the version and five entries of eight make 44.
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  put(2, 4);  // the format's version
  for (const auto& e : entries) {
    put(e[0], 2);
    put(e[1], 2);
    put(e[2], 4);
  }
  return bytes;
}

bool makes_unnamed_files(const std::string& folder) {
  // O_TMPFILE opens a file without a name, which some file systems don't support. Closing it is
  // enough to make it go away, so the probe leaves nothing in the folder.
  const int fd = ::open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

// A save keeps the file the same file: its other names see the new text,
// and its owner, group and mode stay, whoever saves it; a file the saver
// may not write stays as it was. Run as root, the tests also save as an
// ordinary user in a folder of that user's, where a new file could not be
// given someone else's owner.
TEST(ReplaceFile, AFileKeepsItsLinksOwnerAndMode) {
  struct Case {
    const char* what;
    bool as_user;                // saved by the ordinary user, else by the test itself
    std::optional<uid_t> owner;  // of the file; nothing: the saver's own
    mode_t mode;
    bool linked;  // a second hard link beside it
    bool saved;
  };
  // The last digit of the mode decides for a file of someone else's: 0666 and 0646 let the
  // ordinary user write it, 0644 only read it, and then the save must fail although the folder is
  // the user's own.
  const Case cases[] = {
      {"a file with a second hard link", false, std::nullopt, 0640, true, true},
      {"someone else's file", false, kSomeone, 0644, false, true},
      {"someone else's file the user may write", true, kSomeone, 0666, false, true},
      {"someone else's hard-linked file the user may write", true, kSomeone, 0646, true, true},
      {"someone else's file the user may only read", true, kSomeone, 0644, false, false},
      {"the user's own file", true, std::nullopt, 0640, false, true},
  };
  const bool root = ::geteuid() == 0;
  std::vector<std::string> skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Giving files away and switching users both need root. The names are kept so that the skip at
    // the end can say how many cases were left out.
    if ((c.as_user || c.owner) && !root) {
      skipped.push_back(c.what);
      continue;
    }
    ScratchDir dir;
    std::string folder = dir.path();
    if (c.as_user) {
      folder = dir / "home";
      ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
      // The saver owns this folder and so could put a new file over the old one. That is the
      // tempting way to save, but the new file would belong to the saver.
      ASSERT_EQ(::chown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    }
    const std::string file = folder + "/f.txt", other = folder + "/other.txt";
    write_bytes(file, "old text\n");
    if (c.linked) { ASSERT_EQ(::link(file.c_str(), other.c_str()), 0); }
    if (c.owner || c.as_user) {
      const uid_t owner = c.owner.value_or(kOrdinaryUser);
      ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
    }
    // Set explicitly, since the mode write_bytes leaves depends on the umask; both names of a
    // linked file share it.
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    const struct stat before = stat_of(file);
    const std::set<std::string> names = names_in(folder);

    fu::Result r;
    {
      // The inner block limits the switch of user to the save itself: on leaving it the process is
      // root again and can check files the user may not be able to read.
      std::optional<gw::test::Unprivileged> user;
      if (c.as_user) user.emplace();
      r = fu::write_text_file(file, "new text\n");
    }
    EXPECT_EQ(r.success, c.saved) << r.text;
    const std::string now = c.saved ? "new text\n" : "old text\n";
    EXPECT_EQ(read_bytes(file), now);
    // The refusal speaks of the file's own permission, not of the folder, which would have taken a
    // new file.
    if (!c.saved) { EXPECT_EQ(r.text, "Error writing file: " + file + ": Permission denied"); }
    const struct stat after = stat_of(file);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (c.linked) {
      EXPECT_EQ(read_bytes(other), now);
      // The same inode number shows the two names still lead to one file. A rename over f.txt
      // would leave other.txt with the old inode and the old text.
      EXPECT_EQ(stat_of(other).st_ino, after.st_ino);
    }
    EXPECT_EQ(names_in(folder), names);
  }
  if (!skipped.empty()) GTEST_SKIP() << "only root can make the files of " << skipped.size() << " cases";
}

// Extended attributes and the ACL (which the kernel keeps as one) stay as
// they were, and an ACL that the folder would give a new file is not
// added to one that had none.
TEST(ReplaceFile, AFileKeepsItsExtendedAttributesAndAcl) {
  // A try on a separate file finds out what the file system under the temporary directory
  // supports. Without user attributes the whole test is skipped; without ACLs only the cases that
  // need them are.
  ScratchDir probe;
  write_bytes(probe / "f", "");
  if (::setxattr((probe / "f").c_str(), "user.probe", "1", 1, 0) != 0)
    GTEST_SKIP() << "no extended attributes under " << probe.path() << ": " << std::strerror(errno);
  const std::string acl = acl_with_reader(kSomeone);
  const bool acls = ::setxattr((probe / "f").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;

  struct Case {
    const char* what;
    bool acl;
    // Puts the attributes on the folder or the file and returns 0 when that worked, as setxattr
    // does.
    std::function<int(const std::string& folder, const std::string& file)> add;
  };
  // The length 9 keeps the leading zero byte, so a save that copies values as C strings would lose
  // all of this one.
  const std::string binary("\0\x01\xFF value", 9);
  const Case cases[] = {
      {"a user attribute", false,
       [](const std::string&, const std::string& f) { return ::setxattr(f.c_str(), "user.origin", "scan", 4, 0); }},
      {"an ACL that lets someone read", true,
       [&](const std::string&, const std::string& f) {
         return ::setxattr(f.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0);
       }},
      {"a folder's default ACL, the file without one", true,
       [&](const std::string& d, const std::string&) {
         // Set after the file was made, so the file has no ACL while any new file in the folder
         // would inherit one. Copying only what the old file has is not enough then; the inherited
         // ACL must go as well.
         return ::setxattr(d.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0);
       }},
      {"binary attributes and an ACL", true,
       [&](const std::string&, const std::string& f) {
         // The single | runs all three calls, where || would stop at the first failure, and a -1
         // from any of them makes the result nonzero. The attribute without a value checks that
         // empty is not taken for absent.
         return ::setxattr(f.c_str(), "user.a", binary.data(), binary.size(), 0) |
                ::setxattr(f.c_str(), "user.b", "", 0, 0) |
                ::setxattr(f.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.acl && !acls) continue;
    ScratchDir dir;
    const std::string file = dir / "f.txt";
    write_bytes(file, "old text\n");
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(c.add(dir.path(), file), 0) << std::strerror(errno);
    // Attributes and mode are both read after add, because setting an access ACL can change the
    // mode bits too.
    const auto attributes = attributes_of(file);
    const mode_t mode = stat_of(file).st_mode;

    const fu::Result r = fu::write_text_file(file, "new text\n");
    EXPECT_TRUE(r.success) << r.text;
    EXPECT_EQ(read_bytes(file), "new text\n");
    EXPECT_EQ(attributes_of(file), attributes);
    EXPECT_EQ(stat_of(file).st_mode, mode);
    EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"f.txt"});
  }
  if (!acls) GTEST_SKIP() << "no ACLs under " << probe.path() << ": the ACL cases were left out";
}

// A write that fails halfway (at the size limit of a process, as on a full
// disk) and a stopped one leave the old text whole and nothing beside it,
// also where the file is written in place.
TEST(ReplaceFile, AFailedOrStoppedWriteLeavesTheOldText) {
  // Three MiB against the limit of one set below, so the write gets well under way before it
  // fails.
  const std::string content(3u << 20, 'n');
  for (const bool linked : {false, true}) {
    for (const bool stopped : {false, true}) {
      SCOPED_TRACE(std::string(linked ? "hard-linked" : "one name") + (stopped ? ", stopped" : ", failed"));
      ScratchDir dir;
      const std::string file = dir / "f.txt", other = dir / "other.txt";
      write_bytes(file, "old text\n");
      if (linked) { ASSERT_EQ(::link(file.c_str(), other.c_str()), 0); }
      const std::set<std::string> names = names_in(dir.path());
      if (stopped) {
        gw::Job job;
        // The stop is asked for before the save begins, and the scope makes the job the current
        // one for the call. The save reports it by throwing Cancelled, not by returning a message.
        job.request_stop();
        gw::JobScope scope(&job);
        EXPECT_THROW(fu::replace_file_atomically(file, content), gw::Cancelled);
      } else {
        // Going over the size limit sends SIGXFSZ, which by default ends the process. When it is
        // ignored, the write fails with an error that the saver can report.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        struct rlimit small = limit;
        // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise
        // the soft one again afterwards.
        small.rlim_cur = 1u << 20;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<std::string> failure = fu::replace_file_atomically(file, content);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Limit and handler are both back before the checks, so a failing check leaves neither
        // changed for the tests that follow.
        std::signal(SIGXFSZ, old_handler);
        EXPECT_EQ(failure, file + ": File too large");
      }
      EXPECT_EQ(read_bytes(file), "old text\n");
      // Where a second name exists the old text must be back in the same inode; a fresh file under
      // the old name would break the link.
      if (linked) { EXPECT_EQ(stat_of(other).st_ino, stat_of(file).st_ino); }
      EXPECT_EQ(names_in(dir.path()), names);
    }
  }
}

// A save killed while it writes leaves the old text under the file's name
// and nothing else where a new file replaces it; a file written in place
// keeps its links, and the copy of its old text stays beside it under a
// name that says what it is.
TEST(ReplaceFile, AKilledSaveLeavesTheOldText) {
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "hard-linked" : "one name");
    ScratchDir dir;
    // /proc shows the resolved paths of open files. If the temporary directory were reached
    // through a link, the comparison by prefix below would find nothing.
    const std::string folder = std::filesystem::canonical(dir.path());
    // Without unnamed files the saver's temporary file has a name, which a kill leaves behind, so
    // the claim of a clean folder doesn't hold there. The hard-linked case runs regardless.
    if (!linked && !makes_unnamed_files(folder)) {
      std::cout << "no unnamed files under " << folder << ": a killed save leaves its temporary file\n";
      continue;
    }
    const std::string file = folder + "/f.txt", other = folder + "/other.txt";
    write_bytes(file, "old text\n");
    if (linked) { ASSERT_EQ(::link(file.c_str(), other.c_str()), 0); }

    // The save runs in a process of its own, because SIGKILL can't be caught and would take the
    // test program with it.
    std::string helper = GLYPHWISE_SAVE_FILE, size = "112";
    // The array must end in a null pointer and takes non-const strings; helper and size are local
    // strings that outlive the spawn.
    char* argv[] = {helper.data(), const_cast<char*>(file.c_str()), size.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv, environ), 0);
    // Under way once the saver has written into a file in the folder.
    const auto writing = [&] {
      const std::string proc = "/proc/" + std::to_string(pid);
      std::error_code ec;
      // Each entry is a link to what the saver has open. The saver may close files or end
      // meanwhile, so errors are taken as not there rather than reported.
      for (const auto& fd : std::filesystem::directory_iterator(proc + "/fd", ec)) {
        std::error_code unreadable;
        if (!std::filesystem::read_symlink(fd.path(), unreadable).string().starts_with(folder + "/")) continue;
        std::ifstream info(proc + "/fdinfo/" + fd.path().filename().string());
        // fdinfo starts with a line such as "pos: 4096", the descriptor's place in the file. At 0
        // the file has been opened but nothing has been done with it yet.
        std::string key;
        unsigned long long position = 0;
        if (info >> key >> position && key == "pos:" && position > 0) return true;
      }
      return false;
    };
    int status = 0;
    bool ended = false;
    while (!writing()) {
      // WNOHANG returns at once while the child runs. If it has ended, this call collects it, and
      // ended then keeps the test from sending a signal to a process id that may already be in use
      // again.
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        ended = true;
        break;
      }
      std::this_thread::yield();
    }
    if (!ended) {
      ::kill(pid, SIGKILL);
      // Waiting makes sure the process is gone, and its unnamed file with it, before the folder is
      // looked at.
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    // A save that finished by itself would leave a folder that proves nothing about a kill, so
    // that counts as a failure of the test.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save ended before it was seen writing";

    if (linked) {
      // The content of f.txt is not compared here, since a kill while writing in place may leave
      // any part of the new text in it. The old text is looked for in the backup.
      EXPECT_EQ(names_in(folder), (std::set<std::string>{"f.txt", "other.txt", "f.txt.backup"}));
      EXPECT_EQ(read_bytes(folder + "/f.txt.backup"), "old text\n");
      EXPECT_EQ(stat_of(other).st_ino, stat_of(file).st_ino);
    } else {
      EXPECT_EQ(names_in(folder), std::set<std::string>{"f.txt"});
      EXPECT_EQ(read_bytes(file), "old text\n");
    }
  }
}

// Read-only is what the mode says as much as what the saver may do: root
// may write a file of mode 0444, and a rename in one's own folder replaces
// it whatever its mode, yet its owner meant it to stay as it is.
TEST(ReplaceFile, ReadOnlyByTheModeOrByWhatTheSaverMayDo) {
  struct Case {
    const char* what;
    mode_t mode;
    bool someone_elses;
    bool as_user;
    bool read_only;
  };
  // 0200 is not read-only, although its owner can't read it: only the right to write counts. 0444
  // is read-only even for root, and 0644 of someone else's is so because the ordinary user falls
  // under its last digit.
  const Case cases[] = {
      {"0644, the saver's", 0644, false, false, false},
      {"0444, the saver's", 0444, false, false, true},
      {"0200, the saver's", 0200, false, false, false},
      {"0444, the user's", 0444, false, true, true},
      {"0644, someone else's", 0644, true, true, true},
      {"0666, someone else's", 0666, true, true, false},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The user's cases need root to hand the file over and to switch users; the other three run
    // for anyone.
    if (c.as_user && ::geteuid() != 0) continue;
    const std::string file = dir / "f.txt";
    write_bytes(file, "text");
    if (c.as_user) { ASSERT_EQ(::chown(file.c_str(), c.someone_elses ? kSomeone : kOrdinaryUser, 0), 0); }
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    std::optional<gw::test::Unprivileged> user;
    if (c.as_user) user.emplace();
    EXPECT_EQ(fu::is_read_only(file), c.read_only);
    // Back to the first user before the file is removed and the next one is made.
    user.reset();
    // Opening an existing file would keep its owner and mode, so the next case needs a new one
    // that belongs to the saver.
    std::filesystem::remove(file);
  }
  write_bytes(dir / "ro.txt", "text");
  ::chmod((dir / "ro.txt").c_str(), 0444);
  std::filesystem::create_symlink("ro.txt", dir / "link");
  std::filesystem::create_directory(dir / "folder");
  ::chmod((dir / "folder").c_str(), 0555);
  // The link is followed to ro.txt. A folder without write permission and a missing path both
  // answer false, so the question is meant for files that exist.
  EXPECT_TRUE(fu::is_read_only(dir / "link"));
  EXPECT_FALSE(fu::is_read_only(dir / "folder"));
  EXPECT_FALSE(fu::is_read_only(dir / "missing"));
}

// ---------------------------------------------------------------- names

TEST(FileNames, Extensions) {
  struct Case {
    const char* path;
    const char* extension;
  };
  // The extension starts at the last dot of the last path part and keeps its case. Dots that the
  // name begins with don't count, so ".bashrc", "..txt" and "..." have none, while "file." has a
  // bare dot.
  const Case cases[] = {
      {"a.tar.gz", ".gz"}, {"file.", "."},     {".bashrc", ""},      {"..txt", ""},
      {"noext", ""},       {"dir.d/noext", ""}, {"/x/Report.TXT", ".TXT"}, {"a..b", ".b"},
      {"...", ""},         {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fu::path_extension(c.path), c.extension) << c.path;
}

TEST(FileNames, IsTextFile) {
  struct Case {
    const char* path;
    bool text;
  };
  // Only the extension decides, without regard to case, and the file need not exist. A dot in a
  // folder's name doesn't help: "dir.txt/file" has no extension and so is no text file.
  const Case cases[] = {
      {"notes.txt", true},    {"NOTES.TXT", true},     {"data.json", true},  {"conf.yaml", true},
      {"Cargo.toml", true},   {"query.sql", true},     {"app.cfg", true},    {"x.c", true},
      {"page.htm", true},     {"table.tsv", true},     {"image.png", false}, {"doc.pdf", false},
      {"archive.tar.gz", false}, {"noext", false},     {".bashrc", false},   {"dir.txt/file", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fu::is_text_file(c.path), c.text) << c.path;
}

TEST(FileNames, FormatFileSize) {
  struct Case {
    std::uint64_t size;
    const char* text;
  };
  // The size is divided by 1024 until it is under 1024 or the units run out, and only then
  // rounded: 1048575 bytes are 1023.999 KB, shown as 1024.0 KB and not as 1.0 MB. 10000 / 1024 is
  // 9.765625, so 9.77. A second decimal that is zero is dropped, the first is kept, and 0 has
  // none.
  const Case cases[] = {
      {0, "0 B"},
      {1, "1.0 B"},
      {1000, "1000.0 B"},
      {1023, "1023.0 B"},
      {1024, "1.0 KB"},
      {1536, "1.5 KB"},
      {10000, "9.77 KB"},
      {1048575, "1024.0 KB"},
      {1048576, "1.0 MB"},
      {1073741823, "1024.0 MB"},
      {1073741824, "1.0 GB"},
      {1099511627776, "1.0 TB"},
      {1280, "1.25 KB"},
      {1152, "1.12 KB"},  // 1.125 exactly: ties go to the even hundredth
      {1664, "1.62 KB"},  // 1.625
      {1126, "1.1 KB"},   // 1.099609375
      // Beyond the last unit the size stays in terabytes.
      {1125899906842624, "1024.0 TB"},
  };
  for (const Case& c : cases) EXPECT_EQ(fu::format_file_size(c.size), c.text) << c.size;
}

TEST(FileNames, ValidateRegex) {
  // Covers a named group in the (?P<word>...) spelling, which not every regex library takes,
  // besides escapes and a counted repeat.
  fu::Result ok = fu::validate_regex("^(?P<word>\\w+)\\s*\\d{2,}$");
  EXPECT_TRUE(ok.success);
  EXPECT_EQ(ok.text, "Valid regex pattern");
  for (const char* bad : {"(", "a)", "[a", "\\q", "*a"}) {
    fu::Result r = fu::validate_regex(bad);
    EXPECT_FALSE(r.success) << bad;
    EXPECT_TRUE(starts_with(r.text, "Invalid regex: ")) << r.text;
    // Something has to follow the prefix, so that the user learns what is wrong with the pattern.
    EXPECT_GT(r.text.size(), std::string_view("Invalid regex: ").size()) << bad;
  }
}

TEST(FileNames, SanitizeFilename) {
  struct Case {
    const char* name;
    const char* result;
  };
  const Case cases[] = {
      {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
      {"  . report.txt .  ", "report.txt"},
      {". .. .", "untitled"},
      {"", "untitled"},
      {"  tab\there  ", "tab\there"},
      {"\tpadded\t", "\tpadded\t"},
      {"caf\u00e9 menu", "caf\u00e9 menu"},
      {"???", "___"},
  };
  for (const Case& c : cases) EXPECT_EQ(fu::sanitize_filename(c.name), c.result) << c.name;
}

TEST(FileNames, GetAvailableFilename) {
  ScratchDir dir;
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  };
  // The number goes before the last extension only, so "archive.tar.gz" gives "archive.tar_1.gz".
  // ".bashrc" counts as having no extension and gets it at the end.
  const Case cases[] = {
      {"report.txt", "report_1.txt", "report_2.txt"},
      {"archive.tar.gz", "archive.tar_1.gz", "archive.tar_2.gz"},
      {".bashrc", ".bashrc_1", ".bashrc_2"},
      {"noext", "noext_1", "noext_2"},
  };
  for (const Case& c : cases) {
    const std::string base = dir / c.name;
    // A name that is still free comes back unchanged; a number is added only once the file exists.
    EXPECT_EQ(fu::get_available_filename(base), base);
    write_bytes(base, "");
    EXPECT_EQ(fu::get_available_filename(base), dir / c.first);
    // Taking the first candidate as well makes the search go on to the next number.
    write_bytes(dir / c.first, "");
    EXPECT_EQ(fu::get_available_filename(base), dir / c.second);
  }
  // Separators doubled before the name are not repeated in the candidate.
  EXPECT_EQ(fu::get_available_filename(dir.path() + "//report.txt"), dir / "report_2.txt");
  // A bare name gives a bare candidate.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // report.txt and report_1.txt are there from the loop above, so 2 is the first free number here
  // too.
  EXPECT_EQ(fu::get_available_filename("report.txt"), "report_2.txt");
  std::filesystem::current_path(before);
}

TEST(FileNames, GetFileInfo) {
  ScratchDir dir;
  write_bytes(dir / "data.Tar.GZ", "12345");
  // The doubled separator belongs to neither part: the directory below comes back without a slash
  // at its end and the name without one at its start.
  auto info = fu::get_file_info(dir.path() + "//data.Tar.GZ");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->size, 5u);
  EXPECT_EQ(info->extension, ".GZ");
  EXPECT_EQ(info->name, "data.Tar.GZ");
  EXPECT_EQ(info->directory, dir.path());
  const double now = static_cast<double>(::time(nullptr));
  // A minute either way allows for a slow run and for coarse file times.
  EXPECT_NEAR(info->modified, now, 60);
  EXPECT_NEAR(info->created, now, 60);
  EXPECT_FALSE(fu::get_file_info(dir / "missing").has_value());

  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // Asked while the scratch folder is the working directory, since a bare name is looked up there.
  // The working directory is restored before any check can end the test.
  auto bare = fu::get_file_info("data.Tar.GZ");
  std::filesystem::current_path(before);
  ASSERT_TRUE(bare.has_value());
  // A path without a separator has an empty directory; it is not filled in with the working
  // directory.
  EXPECT_EQ(bare->directory, "");
  EXPECT_EQ(bare->name, "data.Tar.GZ");

  auto root = fu::get_file_info("/");
  ASSERT_TRUE(root.has_value());
  // For the root the separator is the directory itself, so it must not be stripped as it is from
  // longer paths, and nothing is left for the name.
  EXPECT_EQ(root->directory, "/");
  EXPECT_EQ(root->name, "");
}
