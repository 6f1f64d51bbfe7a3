// The form a text file is in (its encoding, byte-order mark and line ends),
// and how it is told.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/encoding.hpp"
#include "core/codec/utf8.hpp"

namespace gw::file_utils {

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

}  // namespace gw::file_utils
