#include "core/files/text_file.hpp"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/codec/decoder.hpp"
#include "core/codec/encoder.hpp"
#include "core/codec/utf8.hpp"
#include "core/files/atomic_replace.hpp"
#include "core/files/reading.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::file_utils {

namespace fs = std::filesystem;

namespace {

using codec::kUtf8Bom;

// ---------------------------------------------------------------- encodings

enum class Codec { Utf8, Latin1, Windows1252, Ascii, Other };

// The codec's encodings by their names, and two more: ASCII, and any
// other the Unicode library knows.
Codec codec_of(std::string_view name) {
  if (const std::optional<FileEncoding> known = codec::encoding_named(name)) {
    switch (*known) {
      case FileEncoding::Utf8: return Codec::Utf8;
      case FileEncoding::Latin1: return Codec::Latin1;
      case FileEncoding::Windows1252: return Codec::Windows1252;
      case FileEncoding::Utf16Le:
      case FileEncoding::Utf16Be: break;
    }
  }
  const std::string n = codec::normalized_name(name);
  if (n == "ascii" || n == "usascii" || n == "646") return Codec::Ascii;
  return Codec::Other;
}

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A strict converter for any other encoding the Unicode library knows, or
// nothing when the name is unknown.
Converter open_converter(std::string_view name, bool decoding) {
  // An empty name would give the library's default converter.
  if (name.empty()) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  Converter conv(ucnv_open(std::string(name).c_str(), &status));
  if (U_FAILURE(status)) return nullptr;  // warnings such as ambiguous aliases are fine
  status = U_ZERO_ERROR;
  if (decoding)
    ucnv_setToUCallBack(conv.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  else
    ucnv_setFromUCallBack(conv.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
  if (U_FAILURE(status)) return nullptr;
  return conv;
}

// Reading a file counts for the first half of the progress figure and
// decoding it for the second: `pass` goes over twice the file's size, and
// the decoders report their bytes done from `base` on.
struct Progress {
  Pass& pass;
  std::size_t base;
  void at(std::size_t done) { pass.at(base + done); }
};

// Decodes all of `bytes` with `decoder`, a piece at a time with the
// progress told between, into a text of `reserve` bytes to start with:
// nothing when the text is the bytes as they stand. Nothing either when
// the decoder stops, whose flaw then tells why.
std::optional<std::string> decode_pieces(codec::Decoder& decoder, std::string_view bytes, Progress progress,
                                         std::size_t reserve) {
  std::optional<std::string> text;
  std::string scratch;
  for (std::size_t i = 0;;) {
    progress.at(i);
    const std::size_t end = std::min(bytes.size(), i + kPiece);
    const bool last = end == bytes.size();
    const codec::Decoded piece = decoder.feed(bytes.substr(i, end - i), last, scratch);
    if (decoder.stopped()) return std::nullopt;
    const bool as_is = piece.text.data() == bytes.data() + i && piece.text.size() == piece.consumed;
    if (!as_is && !text) {
      text.emplace();
      text->reserve(std::max(reserve, i + piece.text.size()));
      text->append(bytes.substr(0, i));
    }
    if (text) text->append(piece.text);
    i += piece.consumed;
    if (last) return text;
  }
}

// The text of bytes in an encoding that never refuses one.
std::string decode_all(codec::Encoding encoding, std::string_view bytes, Progress progress, std::size_t reserve) {
  const auto decoder = codec::make_decoder(encoding);
  std::optional<std::string> text = decode_pieces(*decoder, bytes, progress, reserve);
  return text ? std::move(*text) : std::string(bytes);
}

std::string latin1_to_text(std::string_view bytes, Progress progress) {
  std::size_t high = 0;
  for (char c : bytes) high += static_cast<unsigned char>(c) >> 7;
  return decode_all(codec::Encoding::Latin1, bytes, progress, bytes.size() + high);
}

std::string windows1252_to_text(std::string_view bytes, Progress progress) {
  return decode_all(codec::Encoding::Windows1252, bytes, progress, bytes.size() + bytes.size() / 8);
}

// Whether the bytes are UTF-8 throughout.
bool is_utf8_in_pieces(std::string_view bytes, Progress progress) {
  const auto decoder = codec::make_decoder(codec::Encoding::Utf8);
  decode_pieces(*decoder, bytes, progress, 0);
  return !decoder->flaw();
}

// Decodes strictly; nothing when the bytes are not valid in the encoding.
// Throws std::runtime_error for an encoding nobody knows.
std::optional<std::string> decode_strict(std::string&& bytes, std::string_view encoding,
                                         Progress progress) {
  switch (codec_of(encoding)) {
    case Codec::Utf8:
      if (is_utf8_in_pieces(bytes, progress)) return std::move(bytes);
      return std::nullopt;
    case Codec::Latin1:
      return latin1_to_text(bytes, progress);
    case Codec::Windows1252:
      return windows1252_to_text(bytes, progress);
    case Codec::Ascii:
      for (std::size_t i = 0; i < bytes.size(); i += kPiece) {
        progress.at(i);
        for (char c : std::string_view(bytes).substr(i, kPiece))
          if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
      }
      return std::move(bytes);
    case Codec::Other:
      break;
  }
  Converter conv = open_converter(encoding, true);
  if (!conv) throw std::runtime_error("unknown encoding: " + std::string(encoding));
  // A piece of the bytes at a time into a buffer that grows as needed; the
  // converter keeps what a piece leaves unfinished for the next.
  UErrorCode status = U_ZERO_ERROR;
  std::u16string units(bytes.size() + 16, u'\0');
  UChar* target = reinterpret_cast<UChar*>(units.data());
  const char* source = bytes.data();
  const char* const source_end = bytes.data() + bytes.size();
  while (true) {
    progress.at(static_cast<std::size_t>(source - bytes.data()));
    const char* const piece_end =
        static_cast<std::size_t>(source_end - source) > kPiece ? source + kPiece : source_end;
    const bool last = piece_end == source_end;
    UChar* const target_limit = reinterpret_cast<UChar*>(units.data()) + units.size();
    status = U_ZERO_ERROR;
    ucnv_toUnicode(conv.get(), &target, target_limit, &source, piece_end, nullptr, last, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      const std::size_t used = static_cast<std::size_t>(target - reinterpret_cast<UChar*>(units.data()));
      units.resize(units.size() * 2);
      target = reinterpret_cast<UChar*>(units.data()) + used;
      continue;
    }
    if (U_FAILURE(status)) return std::nullopt;
    if (last && source == source_end) break;
  }
  units.resize(static_cast<std::size_t>(target - reinterpret_cast<UChar*>(units.data())));
  std::string out;
  out.reserve(units.size() * 3);
  Pass utf8_pass = Pass::quiet();
  for (std::size_t i = 0; i < units.size(); ++i) {
    utf8_pass.at(i);
    char32_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      return std::nullopt;
    }
    append_utf8(out, u);
  }
  return out;
}

std::string code_point_name(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

constexpr bool is_surrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// The line of the text, from 1, that the byte at `at` stands on.
std::uint64_t line_at(std::string_view text, std::size_t at) {
  return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The message for the character at byte `at` that `encoding` can't hold:
// "line 3 holds U+20AC (€), which Latin-1 can't hold". A surrogate has no
// face to show.
std::runtime_error cant_hold(std::string_view text, std::size_t at, std::string_view encoding) {
  std::size_t end = at;
  const char32_t cp = next_code_point(text, end);
  std::string message = "line " + std::to_string(line_at(text, at)) + " holds " + code_point_name(cp);
  if (!is_surrogate(cp)) message.append(" (").append(text.substr(at, end - at)).append(")");
  return std::runtime_error(message + ", which " + std::string(encoding) + " can't hold");
}

// Calls put(unit) for each UTF-16 code unit of `cp`.
template <typename Put>
void for_each_utf16_unit(char32_t cp, Put put) {
  if (cp > 0xFFFF) {
    put(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    put(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
  } else {
    put(static_cast<char16_t>(cp));
  }
}

// Encodes with the encoding of that name, for the names other than UTF-8 and
// Latin-1; throws std::runtime_error naming what can't be encoded.
std::string encode(std::string_view text, std::string_view encoding) {
  Pass pass = Pass::quiet();
  if (codec_of(encoding) == Codec::Ascii) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      pass.at(i);
      if (static_cast<unsigned char>(text[i]) >= 0x80) throw cant_hold(text, i, encoding);
    }
    return std::string(text);
  }
  Converter conv = open_converter(encoding, false);
  if (!conv) throw std::runtime_error("unknown encoding: " + std::string(encoding));
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    pass.at(i);
    const std::size_t at = i;
    const char32_t cp = next_code_point(text, i);
    if (is_surrogate(cp)) throw cant_hold(text, at, encoding);
    for_each_utf16_unit(cp, [&](char16_t unit) { units.push_back(unit); });
  }
  // A piece of the units at a time into a buffer that grows as needed.
  std::string out(units.size() + 16, '\0');
  char* target = out.data();
  const UChar* source = reinterpret_cast<const UChar*>(units.data());
  const UChar* const source_end = source + units.size();
  while (true) {
    pass.at(static_cast<std::size_t>(source - reinterpret_cast<const UChar*>(units.data())));
    const UChar* const piece_end =
        static_cast<std::size_t>(source_end - source) > kPiece ? source + kPiece : source_end;
    const bool last = piece_end == source_end;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(conv.get(), &target, out.data() + out.size(), &source, piece_end, nullptr, last,
                     &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      const std::size_t used = static_cast<std::size_t>(target - out.data());
      out.resize(out.size() * 2);
      target = out.data() + used;
      continue;
    }
    if (U_FAILURE(status))
      throw std::runtime_error("the text holds a character that " + std::string(encoding) +
                               " can't encode");
    if (last && source == source_end) break;
  }
  out.resize(static_cast<std::size_t>(target - out.data()));
  return out;
}

std::string_view encoding_name(FileEncoding encoding) { return codec::name(encoding); }

std::string_view line_end_text(LineEnd end) {
  switch (end) {
    case LineEnd::Lf: return "\n";
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Cr: return "\r";
  }
  return {};
}

// The bytes of the text in `form`; throws std::runtime_error naming the
// first character its encoding can't hold.
std::string encode_in_form(std::string_view text, const WriteForm& form) {
  std::string out;
  // Reading keeps a UTF-8 byte-order mark in the text.
  if (form.bom && !(form.encoding == FileEncoding::Utf8 && text.starts_with(kUtf8Bom)))
    out.append(codec::bom_bytes(form.encoding));
  const auto encoder = codec::make_encoder(form.encoding);
  const std::optional<codec::Unencodable> bad = encoder->encode(text, line_end_text(form.line_end), out);
  if (!bad) return out;
  if (bad->after)
    throw std::runtime_error("line " + std::to_string(line_at(text, bad->at)) + " holds " + code_point_name(*bad->after) +
                             " right before " + code_point_name(bad->cp) +
                             ", which UTF-16 would read back as one character");
  throw cant_hold(text, bad->at, encoding_name(form.encoding));
}

// `form` learns the line ends a text holds.
void note_line_ends(const codec::LineEndCount& found, TextForm& form) {
  form.lf = found.lf - found.crlf;
  form.crlf = found.crlf;
  form.cr = found.cr;
}

// CR LF and a CR without LF become LF, in place, given the line ends the
// text holds.
void translate_line_ends(std::string& s, const TextForm& form) {
  if (form.crlf == 0 && form.cr == 0) return;
  // From each CR to the next, the text between moves down as a whole.
  char* d = s.data();
  const std::size_t n = s.size();
  std::size_t r = s.find('\r'), w = r;
  Pass pass = Pass::quiet();
  while (r < n) {
    pass.at(r);
    d[w++] = '\n';
    r += r + 1 < n && d[r + 1] == '\n' ? 2 : 1;
    const void* next_cr = std::memchr(d + r, '\r', n - r);
    const std::size_t next = next_cr ? static_cast<std::size_t>(static_cast<const char*>(next_cr) - d) : n;
    std::memmove(d + w, d + r, next - r);
    w += next - r;
    r = next;
  }
  s.resize(w);
}

// UTF-16 after its byte-order mark (which the text does not keep), when the
// bytes start with one and their count after it is even; nothing otherwise.
// A lone surrogate stays, in the text's generalized form.
std::optional<std::string> decode_utf16_after_bom(std::string_view bytes, TextForm& form,
                                                  Progress progress) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return std::nullopt;
  const bool little = bytes.starts_with("\xFF\xFE");
  if (!little && !bytes.starts_with("\xFE\xFF")) return std::nullopt;
  const FileEncoding encoding = little ? FileEncoding::Utf16Le : FileEncoding::Utf16Be;
  const auto decoder = codec::make_decoder(encoding, {.keep_lone_surrogates = true});
  std::string out = decode_pieces(*decoder, bytes, progress, bytes.size()).value_or(std::string());
  form.encoding = encoding;
  form.bom = true;
  return out;
}

// The first byte that breaks UTF-8, as the decoder that stopped there
// found it.
TextForm::BadByte bad_byte(const codec::Flaw& flaw) {
  return {flaw.offset, flaw.line, static_cast<std::uint8_t>(flaw.value)};
}

// The whole file as Latin-1, `form` telling where UTF-8 broke, as `utf8`
// found it, and the line ends of all of it: those of the bytes before,
// which `utf8` counted, and after.
std::string read_as_latin1(std::string_view bytes, const codec::Decoder& utf8, TextForm& form, Progress progress) {
  form.encoding = FileEncoding::Latin1;
  form.not_utf8 = bad_byte(*utf8.flaw());
  const auto bad = static_cast<std::size_t>(form.not_utf8->offset);
  form.has_utf8_sequences = codec::holds_multibyte_utf8(bytes, bad);
  // The bad byte is no line end: no CR LF straddles it.
  codec::LineEndCount line_ends = utf8.line_ends();
  const codec::LineEndCount rest = codec::count_line_ends(bytes.substr(bad));
  line_ends.lf += rest.lf;
  line_ends.crlf += rest.crlf;
  line_ends.cr += rest.cr;
  note_line_ends(line_ends, form);
  return latin1_to_text(bytes, progress);
}

}  // namespace

namespace {

// The text that `bytes` hold, decoded with `encoding` by the rule of
// read_text_file, with `form` telling what they were and counting their
// line ends, which stay as they are. Nothing when the bytes are that text
// as they stand: UTF-8. Throws std::runtime_error for an encoding nobody
// knows.
std::optional<std::string> decode(std::string_view bytes, std::string_view encoding, TextForm& form,
                                  Progress decoding, Progress quietly) {
  const Codec codec = codec_of(encoding);
  // A second try after the first failed shows no progress of its own.
  const Progress first_or_quietly = codec == Codec::Utf8 ? decoding : quietly;
  std::optional<std::string> text;
  if (codec != Codec::Utf8) {
    text = decode_strict(std::string(bytes), encoding, decoding);
    if (text && codec == Codec::Latin1) form.encoding = FileEncoding::Latin1;
    if (text && codec == Codec::Windows1252) form.encoding = FileEncoding::Windows1252;
  }
  // Neither byte of a UTF-16 byte-order mark is ever UTF-8: trying UTF-16
  // first spares a file of it a check that fails at its first byte.
  if (!text) text = decode_utf16_after_bom(bytes, form, first_or_quietly);
  if (text) {
    note_line_ends(codec::count_line_ends(*text), form);
    return text;
  }
  // The UTF-8 check counts the line ends as it goes; they are those of a
  // text read as UTF-8 or Latin-1.
  const auto utf8 = codec::make_decoder(FileEncoding::Utf8);
  decode_pieces(*utf8, bytes, first_or_quietly, 0);
  if (utf8->flaw()) return read_as_latin1(bytes, *utf8, form, quietly);
  form.bom = utf8->bom();
  note_line_ends(utf8->line_ends(), form);
  return std::nullopt;
}

Result read_text(std::string_view filepath, std::string_view encoding, TextForm& form_read) {
  check_stop();
  const std::string path(filepath);
  std::string bytes;
  std::optional<Pass> pass;
  if (auto failure = read_regular(path, {}, bytes, pass, 2))
    return {false, "Error reading file: " + failure->reason, failure->not_regular};
  Pass again = Pass::quiet();
  TextForm form;
  std::optional<std::string> decoded;
  try {
    decoded = decode(bytes, encoding, form, Progress{*pass, bytes.size()}, Progress{again, 0});
  } catch (const Cancelled&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    return {false, "Error reading file: " + std::string(e.what())};
  }
  std::string text = decoded ? std::move(*decoded) : std::move(bytes);
  translate_line_ends(text, form);
  form_read = form;
  return {true, std::move(text)};
}

std::string hex_byte(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// `bytes` decoded with exactly `decoding` (line ends as they stand), or
// nothing with where they break in `why`.
std::optional<std::string> decode_exactly(std::string&& bytes, const Decoding& decoding, TextForm& form,
                                          std::string& why, Progress progress) {
  TextForm found;
  found.encoding = decoding.encoding;
  const bool utf16 = decoding.encoding == FileEncoding::Utf16Le || decoding.encoding == FileEncoding::Utf16Be;
  const std::string name(encoding_name(decoding.encoding));
  if (utf16 && bytes.size() % 2 != 0) {
    why = std::to_string(bytes.size()) + " bytes, an odd number, can't be " + name;
    return std::nullopt;
  }
  const auto decoder = codec::make_decoder(decoding.encoding, {.replace_bad = decoding.replace_bad});
  std::size_t reserve = bytes.size();
  if (decoding.encoding == FileEncoding::Latin1) {
    for (char c : bytes) reserve += static_cast<unsigned char>(c) >> 7;
  } else if (decoding.encoding == FileEncoding::Windows1252) {
    reserve += bytes.size() / 8;
  } else if (decoding.encoding == FileEncoding::Utf8) {
    reserve += bytes.size() / 16;
  }
  std::optional<std::string> text = decode_pieces(*decoder, bytes, progress, reserve);
  if (decoder->stopped()) {
    const codec::Flaw& flaw = *decoder->flaw();
    if (!utf16) {
      why = describe(bad_byte(flaw)) + " is not UTF-8";
    } else {
      // The line as the text's LFs count it: unlike the line of a byte that
      // is not UTF-8, where a lone CR ends one too. Messages already out
      // name these lines, so the two counts stay as they are.
      why = "the " + name + " unit " + hex_byte(flaw.value, 4) + " on line " +
            std::to_string(1 + decoder->line_ends().lf) + " (offset " + std::to_string(flaw.offset) +
            ") is half a surrogate pair without its other half";
    }
    return std::nullopt;
  }
  if (!text) text = std::move(bytes);
  found.bom = decoder->bom();
  found.replaced = decoder->replaced();
  note_line_ends(decoder->line_ends(), found);
  form = found;
  return text;
}

}  // namespace

Result read_text_file(std::string_view filepath, const Decoding& decoding, TextForm& form) {
  check_stop();
  const std::string path(filepath);
  std::string bytes;
  std::optional<Pass> pass;
  if (auto failure = read_regular(path, {}, bytes, pass, 2))
    return {false, "Error reading file: " + failure->reason, failure->not_regular};
  const std::size_t size = bytes.size();
  TextForm found;
  std::string why;
  std::optional<std::string> text = decode_exactly(std::move(bytes), decoding, found, why, Progress{*pass, size});
  if (!text) return {false, "Error reading file: " + path + ": " + why};
  translate_line_ends(*text, found);
  form = found;
  return {true, std::move(*text)};
}

std::optional<std::string> decode_text(std::string_view bytes, const Decoding& decoding, TextForm& form,
                                       std::string& why) {
  Pass pass = Pass::quiet();
  return decode_exactly(std::string(bytes), decoding, form, why, Progress{pass, 0});
}

std::string decode_text(std::string_view bytes, TextForm& form, std::string_view encoding) {
  Pass pass = Pass::quiet();
  TextForm found;
  std::optional<std::string> decoded = decode(bytes, encoding, found, Progress{pass, 0}, Progress{pass, 0});
  form = found;
  return decoded ? std::move(*decoded) : std::string(bytes);
}

std::optional<TextForm::BadByte> first_non_utf8_byte(std::string_view bytes) {
  Pass pass = Pass::quiet();
  const auto utf8 = codec::make_decoder(FileEncoding::Utf8);
  decode_pieces(*utf8, bytes, Progress{pass, 0}, 0);
  if (!utf8->flaw()) return std::nullopt;
  return bad_byte(*utf8->flaw());
}

Result read_text_file(std::string_view filepath, std::string_view encoding) {
  TextForm ignored;
  return read_text(filepath, encoding, ignored);
}

Result read_text_file(std::string_view filepath, TextForm& form) {
  return read_text(filepath, "utf-8", form);
}

namespace {

// Makes the missing directories, then replaces the file with what `encode`
// gives; `encode` throws std::runtime_error for a text it can't encode.
template <typename Encode>
Result write_encoded(std::string_view filepath, Encode encode) {
  check_stop();
  std::string bytes;
  try {
    bytes = encode();
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& e) {
    return {false, "Error writing file: " + std::string(e.what())};
  }
  const std::string path(filepath);
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return {false, "Error writing file: " + path + ": the folder " + parent.string() + " can't be made: " + ec.message()};
  }
  if (auto reason = replace_file_atomically(path, bytes)) return {false, "Error writing file: " + *reason};
  return {true, "File saved successfully"};
}

}  // namespace

Result write_text_file(std::string_view filepath, std::string_view content,
                       std::string_view encoding) {
  switch (codec_of(encoding)) {
    case Codec::Utf8:
      return write_text_file(filepath, content, WriteForm{FileEncoding::Utf8, false, kPlatformLineEnd});
    case Codec::Latin1:
      return write_text_file(filepath, content, WriteForm{FileEncoding::Latin1, false, kPlatformLineEnd});
    case Codec::Windows1252:
      return write_text_file(filepath, content, WriteForm{FileEncoding::Windows1252, false, kPlatformLineEnd});
    case Codec::Ascii:
    case Codec::Other:
      break;
  }
  return write_encoded(filepath, [&] {
    if (kPlatformLineEnd == LineEnd::Lf) return encode(content, encoding);
    std::string text;
    codec::append_with_line_ends(text, content, line_end_text(kPlatformLineEnd));
    return encode(text, encoding);
  });
}

Result write_text_file(std::string_view filepath, std::string_view content, const WriteForm& form) {
  return write_encoded(filepath, [&] { return encode_in_form(content, form); });
}

}  // namespace gw::file_utils
