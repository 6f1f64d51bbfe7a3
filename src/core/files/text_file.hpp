// Text files read and written: bytes decoded by the codec (core/codec) and
// encoded back, line ends translated. Paths are UTF-8 texts.
//
// None of these throws for a failure of the file system: each reports by
// its result. Reading and writing may run on a worker thread with a job
// current (core/job.hpp): they go in pieces of 1 MiB, publish their
// progress to the job and throw gw::Cancelled, which passes through, once
// the job is asked to stop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/codec/utf8.hpp"
#include "core/files/text_form.hpp"
#include "core/files/whole_file.hpp"

namespace gw::file_utils {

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

}  // namespace gw::file_utils
