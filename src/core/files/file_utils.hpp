// Text files and small file-name helpers. Paths are UTF-8 texts.
//
// None of these throws for a failure of the file system: each reports by its
// result (a success flag with a message, an empty record, a fallback value).
//
// Reading and writing a text file may run on a worker thread with a job
// current (core/job.hpp): they go in pieces of 1 MiB, publish their progress
// to the job and throw gw::Cancelled, which passes through, once the job is
// asked to stop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/encoding.hpp"
#include "core/codec/utf8.hpp"

namespace gw::file_utils {

// What a path holds when it is not a regular file. The readers refuse these
// rather than read them: a FIFO or a device can keep a read waiting for ever
// (or, like /dev/zero, never end), and a folder holds no text.
enum class NotRegular { Directory, Fifo, Device, Socket, Link, Other };

// "a directory", "a FIFO", "a device", "a socket", "a symbolic link",
// "a special file"
std::string_view describe(NotRegular kind);

// A success flag and a text: the content or a message.
struct Result {
  bool success = false;
  std::string text;
  // A read that failed because the path holds no regular file: what it holds.
  std::optional<NotRegular> not_regular = std::nullopt;
};

// ---------------------------------------------------------------- whole files

struct WholeFileRules {
  // A symbolic link is refused (as NotRegular::Link) rather than followed.
  bool refuse_links = false;
  // A file that belongs to another user than the effective one is refused.
  bool own_only = false;
};

// Why a whole file was not read.
struct WholeFileFailure {
  std::string reason;                      // "PATH: what is wrong"
  int error = 0;                           // the system's error number, when the system refused
  std::optional<NotRegular> not_regular;   // what the path holds, when that is why
  bool other_owner = false;                // the file is another user's (own_only)
};

// Reads the whole of the regular file at `path` into `bytes`, in place of
// what they held. Anything else is refused before a byte is read and is
// never waited on: it is told by its status, opened without blocking and
// checked again on the open file, so that a FIFO swapped in meanwhile is
// refused too. With a job current the reading is its progress, and a stop
// throws gw::Cancelled. Nothing on success.
std::optional<WholeFileFailure> read_whole_file(const std::string& path, std::string& bytes,
                                                WholeFileRules rules = {});

// ---------------------------------------------------------------- forms

// The encodings are the codec's (core/codec/encoding.hpp).
using FileEncoding = codec::Encoding;
enum class LineEnd { Lf, CrLf, Cr };

#ifdef _WIN32
inline constexpr LineEnd kPlatformLineEnd = LineEnd::CrLf;
#else
inline constexpr LineEnd kPlatformLineEnd = LineEnd::Lf;
#endif

// What a file was before reading turned it into text with LF line ends, so
// that saving can give it back in the same form and the user can be told.
struct TextForm {
  FileEncoding encoding = FileEncoding::Utf8;
  // A byte-order mark at the start. A UTF-8 one stays in the text (U+FEFF);
  // a UTF-16 one does not.
  bool bom = false;
  // The line ends found, before translation.
  std::uint64_t lf = 0, crlf = 0, cr = 0;
  // Read as Latin-1 because the bytes are not UTF-8: the first byte that
  // breaks UTF-8 (the start of the first ill-formed sequence).
  using BadByte = codec::BadByte;
  std::optional<BadByte> not_utf8;
  // With not_utf8: whether the file also held well-formed multi-byte UTF-8
  // sequences, each of which Latin-1 turned into two or more characters.
  bool has_utf8_sequences = false;
  // Read as UTF-8 with each ill-formed sequence shown as U+FFFD: how many
  // were replaced. Writing the text back can't give those bytes again.
  std::uint64_t replaced = 0;
};

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE with BOM", "Latin-1", "Windows-1252"
// (which have no mark to have).
std::string encoding_with_bom(FileEncoding encoding, bool bom);
// "LF", "CR LF", "CR"
std::string_view line_end_name(LineEnd end);
// "LF", "CR LF", "CR" or "mixed"; nothing when the file had no line end.
std::optional<std::string_view> line_end_style(const TextForm& form);
// The most frequent line end; ties go to LF, then CR LF. LF when none.
LineEnd dominant_line_end(const TextForm& form);
// For a status bar: "UTF-8 · LF", "UTF-8 with BOM · mixed line ends",
// "UTF-16 LE with BOM · CR LF", "Latin-1" (no line end), ...
std::string describe(const TextForm& form);
// Why a file was read as Latin-1, and where: nothing when it wasn't.
std::optional<std::string> describe_not_utf8(const TextForm& form);
// "byte 0xFF on line 2 (offset 6)"
std::string describe(const TextForm::BadByte& bad);

// The form a text is written in.
struct WriteForm {
  FileEncoding encoding = FileEncoding::Utf8;
  // UTF-16: a byte-order mark goes first. UTF-8: the file starts with one,
  // added only when the text does not begin with U+FEFF already (reading
  // keeps it there). Latin-1 has none: ignored.
  bool bom = false;
  LineEnd line_end = kPlatformLineEnd;  // written for each LF
};

// The form that gives back what was read: its encoding, byte-order mark and
// dominant line end.
WriteForm keep_form(const TextForm& form);
// "UTF-8 · LF", "UTF-16 BE with BOM · CR LF", ...
std::string describe(const WriteForm& form);

// ---------------------------------------------------------------- text files

// Reads the whole file, decoded with `encoding` (UTF-8 by default); bytes not
// valid in it are read as UTF-8, else as UTF-16 when they start with a
// UTF-16 byte-order mark and their count after it is even, else the whole
// file as Latin-1. CR LF and a lone CR become LF; a UTF-8 byte-order mark
// stays. A failure gives (false, "Error reading file: " and the reason);
// what is not a regular file is refused as read_whole_file refuses it, with
// `not_regular` telling what it is.
// With a job current, reading shows as the first half of its progress and
// decoding as the second.
Result read_text_file(std::string_view filepath, std::string_view encoding = "utf-8");

// The same with the default encoding, telling in `form` what the file was
// (left as it was on failure).
Result read_text_file(std::string_view filepath, TextForm& form);

// One encoding to read bytes in, with nothing else tried: for the reader
// who knows better than the guess.
struct Decoding {
  FileEncoding encoding = FileEncoding::Utf8;
  // UTF-8 only: each ill-formed sequence (each maximal subpart of one)
  // becomes U+FFFD instead of refusing the bytes.
  bool replace_bad = false;
};

// Reads the whole file decoded with exactly `decoding`, telling in `form`
// what it was. A UTF-8 byte-order mark stays in the text (U+FEFF); a
// UTF-16 one matching the byte order is taken off, the other stays as the
// character it reads as. Bytes not valid in the encoding (UTF-8 ill-formed;
// UTF-16 of an odd length or with a lone surrogate) refuse the file:
// (false, "Error reading file: PATH: " and where they break). CR LF and a
// lone CR become LF. Progress and stops as read_text_file.
Result read_text_file(std::string_view filepath, const Decoding& decoding, TextForm& form);

// Bytes in memory decoded as that read decodes a file's, their line ends
// kept and counted in `form`; nothing, with where they break in `why`,
// when they are not valid in the encoding.
std::optional<std::string> decode_text(std::string_view bytes, const Decoding& decoding, TextForm& form,
                                       std::string& why);

// Bytes already in memory (read from a pipe, say) decoded as
// read_text_file decodes a file's, with `form` telling what they were; the
// line ends stay as they are, `form` only counting them. Throws
// std::runtime_error for an encoding nobody knows, and std::bad_alloc.
std::string decode_text(std::string_view bytes, TextForm& form, std::string_view encoding = "utf-8");

// Where the bytes stop being UTF-8 (the start of the first ill-formed
// sequence), as TextForm::not_utf8 tells it; nothing when they are UTF-8
// throughout.
std::optional<TextForm::BadByte> first_non_utf8_byte(std::string_view bytes);

// Bytes that arrive in pieces, checked as decode_text checks them whole
// (core/codec/utf8.hpp).
using codec::Utf8Scan;

// Encodes `content` with `encoding` (no byte-order mark), each LF written as
// the platform's line end, creates the missing directories, then replaces
// the file with it by replace_file_atomically; a text that can't be encoded
// makes no directory. Gives (true, "File saved successfully") or (false,
// "Error writing file: " and the reason). A stop of the current job throws
// gw::Cancelled and leaves the target as it was (directories made for it
// stay).
Result write_text_file(std::string_view filepath, std::string_view content,
                       std::string_view encoding = "utf-8");

// The same in the given form. A character the encoding can't hold (Latin-1:
// above U+00FF; UTF-8: a lone surrogate; UTF-16: a lone high surrogate
// right before a lone low one, which would read back as one character) gives
// (false, "Error writing file: line 3 holds U+20AC (€), which Latin-1 can't
// hold") and writes nothing.
Result write_text_file(std::string_view filepath, std::string_view content, const WriteForm& form);

// Whether the name looks like a text file (by MIME type or one of the known
// extensions). The file is not opened.
bool is_text_file(std::string_view filepath);

struct FileInfo {
  std::uintmax_t size = 0;
  double modified = 0;  // seconds since the epoch (UTC)
  double created = 0;   // the last status change outside Windows
  std::string extension;
  std::string name;
  std::string directory;
};

// The record for the path (links followed), or nothing when the file system
// can't tell.
std::optional<FileInfo> get_file_info(std::string_view filepath);

// "0 B", "1.5 KB", "1024.0 KB", "9.77 KB", ...
std::string format_file_size(std::uint64_t size_bytes);

// (true, "Valid regex pattern") or (false, "Invalid regex: " and the reason).
Result validate_regex(std::string_view pattern);

// Unsafe characters replaced by "_", spaces and dots trimmed; "untitled" when
// nothing is left.
std::string sanitize_filename(std::string_view filename);

// `base_path` when nothing exists there, else the first free
// "{stem}_{n}{extension}" beside it.
std::string get_available_filename(std::string_view base_path);

// The extension of the last component: from its last dot, when something
// other than a dot stands before that dot; empty otherwise.
std::string_view path_extension(std::string_view path);

// The path that `path` names once its symbolic links are followed (the file
// need not exist); nothing, with the reason in `reason`, when a link can't
// be read or the links go round.
std::optional<std::string> resolve_links(std::string path, std::string& reason);

// Replaces the content of `path` (or, for a symbolic link, of the file it
// leads to) with `bytes`, and the file stays what it was: its permissions,
// owner, group, extended attributes and ACL; with `owner_only`, for what
// only the user may read, it becomes the writing user's, readable and
// writable by them alone, whatever the target was. Returns the reason on failure,
// nothing on success; the old content then stays whole. Refuses a target
// that is not a regular file.
//
// The bytes go to a new file in the same directory, unnamed while it is
// written where the file system allows (else under a hidden temporary
// name), flushed to the disk, then renamed over the target: a process
// killed meanwhile leaves the old file and nothing else. A file with other
// hard links, or one whose owner or attributes a new file can't be given
// (someone else's file that we may write), is written in place instead,
// after a complete copy of its old content has been put beside it as
// "NAME.backup" (or the first free "NAME_1.backup" ...), which is removed
// once the new content is on the disk, and put back should the write fail
// or be stopped: a process killed while such a file is written leaves that
// copy.
//
// Publishes its progress to the current job; a stop before the new content
// takes the old one's place leaves the target as it was, removes what was
// made for it and throws gw::Cancelled.
std::optional<std::string> replace_file_atomically(std::string_view path, std::string_view bytes,
                                                   bool owner_only = false);

// Whether `path` (links followed) is a regular file not to be replaced
// without asking: one we may not write, or, since root passes every
// permission check and a rename needs none on the file, one whose mode
// gives no one the right to write it.
bool is_read_only(std::string_view path);

}  // namespace gw::file_utils
