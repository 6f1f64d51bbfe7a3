#include "core/files/file_utils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <unordered_map>
#include <vector>

#include "core/codec/decoder.hpp"
#include "core/codec/encoder.hpp"
#include "core/codec/utf8.hpp"
#include "core/job.hpp"
#include "core/formats/json.hpp"
#include "core/formats/pattern.hpp"
#include "core/text/text.hpp"

namespace gw::file_utils {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
constexpr char kPreferredSeparator = '\\';
#else
constexpr const char* kSeparators = "/";
constexpr char kPreferredSeparator = '/';
#endif

std::string describe_errno(int err, std::string_view path) {
  return std::string(path) + ": " + std::strerror(err);
}

// Files are read, decoded and written in pieces of this many bytes, with a
// look at the current job's stop flag between two pieces.
constexpr std::size_t kPiece = std::size_t{1} << 20;

using codec::kUtf8Bom;

// ---------------------------------------------------------------- encodings

enum class Codec { Utf8, Latin1, Windows1252, Ascii, Other };

// Encoding names are matched without regard to case, "-" and "_".
std::string normalize_encoding(std::string_view name) {
  std::string n;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return n;
}

Codec codec_of(std::string_view name) {
  const std::string n = normalize_encoding(name);
  if (n == "utf8" || n == "u8" || n == "utf" || n == "cp65001") return Codec::Utf8;
  if (n == "latin1" || n == "latin" || n == "l1" || n == "iso88591" || n == "88591" ||
      n == "cp819" || n == "iso8859" || n == "8859" || n == "isoir100")
    return Codec::Latin1;
  if (n == "windows1252" || n == "cp1252") return Codec::Windows1252;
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

NotRegular kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return NotRegular::Directory;
  if (S_ISFIFO(mode)) return NotRegular::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return NotRegular::Device;
  if (S_ISSOCK(mode)) return NotRegular::Socket;
  if (S_ISLNK(mode)) return NotRegular::Link;
  return NotRegular::Other;
}

WholeFileFailure system_failure(int err, const std::string& path) {
  return {describe_errno(err, path), err, std::nullopt, false};
}

WholeFileFailure not_regular(NotRegular kind, const std::string& path) {
  return {path + ": " + std::string(describe(kind)) + ", not a regular file", 0, kind, false};
}

// Why the file with status `st` is not one to read by `rules`; nothing when
// it is.
std::optional<WholeFileFailure> refusal(const struct stat& st, const std::string& path, WholeFileRules rules) {
  if (!S_ISREG(st.st_mode)) return not_regular(kind_of(st.st_mode), path);
  if (rules.own_only && st.st_uid != ::geteuid()) return WholeFileFailure{path + ": another user's file", 0, {}, true};
  return std::nullopt;
}

// Opens the regular file at `path` for reading into `fd`, with its status
// in `st`. What is not a regular file is told apart before it is opened,
// since opening a device may do something, and again on the open file; the
// open itself does not block, where a FIFO without a writer would wait.
std::optional<WholeFileFailure> open_regular(const std::string& path, WholeFileRules rules, int& fd,
                                             struct stat& st) {
  const int found = rules.refuse_links ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
  if (found != 0) return system_failure(errno, path);
  if (auto refused = refusal(st, path, rules)) return refused;
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (rules.refuse_links ? O_NOFOLLOW : 0);
  fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP && rules.refuse_links) return not_regular(NotRegular::Link, path);
    return system_failure(err, path);
  }
  std::optional<WholeFileFailure> refused;
  if (::fstat(fd, &st) != 0) {
    refused = system_failure(errno, path);
  } else {
    refused = refusal(st, path, rules);
  }
  if (refused) {
    ::close(fd);
    fd = -1;
    return refused;
  }
  // Reads of a regular file wait for the disk as they always do.
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return std::nullopt;
}

// Reads the whole of a regular file; why not on failure. Makes `pass` go
// over `passes` times the file's size (reading, then what the caller does
// with the bytes).
std::optional<WholeFileFailure> read_regular(const std::string& path, WholeFileRules rules, std::string& bytes,
                                             std::optional<Pass>& pass, std::uint64_t passes) {
  int fd = -1;
  struct stat st {};
  if (auto refused = open_regular(path, rules, fd, st)) return refused;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  pass.emplace(passes * static_cast<std::uint64_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    try {
      pass->at(bytes.size());
    } catch (...) {
      ::close(fd);
      throw;
    }
    // Read straight into the string while it has room, a piece at a time.
    std::size_t room = bytes.capacity() - bytes.size();
    ssize_t got;
    if (room >= sizeof buf) {
      const std::size_t old = bytes.size();
      const std::size_t take = std::min(room, kPiece);
      bytes.resize(old + take);
      got = ::read(fd, bytes.data() + old, take);
      bytes.resize(old + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    } else {
      got = ::read(fd, buf, sizeof buf);
      if (got > 0) bytes.append(buf, static_cast<std::size_t>(got));
    }
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return system_failure(err, path);
    }
  }
  ::close(fd);
  return std::nullopt;
}

mode_t current_umask() {
  static std::once_flag once;
  static mode_t mask = 022;
  std::call_once(once, [] {
    mask = ::umask(0);
    ::umask(mask);
  });
  return mask;
}

// Writes a piece at a time from the descriptor's offset on; the pass shows
// the bytes written, counted from `base`.
bool write_fully(int fd, std::string_view bytes, Pass& pass, std::uint64_t base = 0) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    pass.at(base + bytes.size() - left);
    const ssize_t n = ::write(fd, p, std::min(left, kPiece));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies the first `size` bytes of `from` to the start of `to`, leaving
// both descriptors' offsets alone; a pass, when given, shows the bytes
// copied, counted from `base`. False, with errno set, on a failure.
bool copy_bytes(int from, int to, std::uint64_t size, Pass* pass, std::uint64_t base = 0) {
  off64_t in = 0, out = 0;
  bool in_kernel = true;  // until the file system can't copy for us
  std::vector<char> buffer;
  while (static_cast<std::uint64_t>(in) < size) {
    if (pass != nullptr) pass->at(base + static_cast<std::uint64_t>(in));
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(size - static_cast<std::uint64_t>(in), kPiece));
    ssize_t n;
    if (in_kernel) {
      n = ::copy_file_range(from, &in, to, &out, want, 0);
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        in_kernel = false;
        continue;
      }
    } else {
      buffer.resize(kPiece);
      n = ::pread(from, buffer.data(), want, in);
      for (ssize_t put = 0; n > 0 && put < n;) {
        const ssize_t m = ::pwrite(to, buffer.data() + put, static_cast<std::size_t>(n - put), out);
        if (m < 0 && errno == EINTR) continue;
        if (m < 0) return false;
        put += m;
        out += m;
      }
      if (n > 0) in += n;
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;  // the file got shorter meanwhile
  }
  return true;
}

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The file a save replaces, and the folder it lies in.
struct Place {
  std::string path;
  std::string dir;  // empty, or up to and with its last "/"
  std::string name;

  explicit Place(std::string p) : path(std::move(p)) {
    const std::size_t slash = path.rfind('/');
    dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
  }
  std::string folder() const { return dir.empty() ? std::string(".") : dir; }
  // A failure of the folder, told of the file being saved: the person
  // saving looks for the file's name.
  std::string folder_failure(int err) const {
    const std::string shown = dir.size() > 1 ? dir.substr(0, dir.size() - 1) : folder();
    return path + ": no file can be made in the folder " + shown + ": " + std::strerror(err);
  }
};

// Makes the names a save changed durable.
void sync_folder(const Place& place) {
  const int dfd = ::open(place.folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Whether a file made without a name can be given one: through its entry
// in /proc, which a process outside the mounted /proc's view lacks.
bool can_name_unnamed_files() {
#ifdef O_TMPFILE
  static const bool can = [] {
    struct stat st {};
    return ::stat("/proc/self/fd", &st) == 0 && S_ISDIR(st.st_mode);
  }();
  return can;
#else
  return false;
#endif
}

// A file written beside the one a save replaces, which gets a name only
// once it is complete, so that a process killed while writing it leaves
// nothing behind: unnamed where the file system can make such files, else
// under a hidden temporary name from the start. It is removed at the end
// unless it took the target's place or was kept.
class NewFile {
 public:
  explicit NewFile(const Place& place) : place_(place) {}
  ~NewFile() { discard(); }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Makes the file with `mode` (as open() takes it); the reason on failure.
  std::optional<std::string> create(mode_t mode) {
#ifdef O_TMPFILE
    if (can_name_unnamed_files()) {
      fd_ = ::open(place_.folder().c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, mode);
      if (fd_ >= 0) return std::nullopt;
    }
#endif
    std::string temp = place_.dir + "." + place_.name + ".tmp-XXXXXX";
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0) return place_.folder_failure(errno);
    name_ = std::move(temp);
    if (::fchmod(fd_, mode & ~current_umask()) != 0) return describe_errno(errno, name_);
    return std::nullopt;
  }

  int fd() const { return fd_; }

  // Puts the complete file in the target's place; 0, or the errno of the
  // failure.
  int replace_target() {
    // A link can't take an existing name: a temporary one first.
    for (unsigned attempt = 0; name_.empty(); ++attempt) {
      if (give_name(place_.dir + "." + place_.name + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(attempt)))
        break;
      if (errno != EEXIST || attempt == 100) return errno;
    }
    if (::close(std::exchange(fd_, -1)) != 0) return errno;
    if (::rename(name_.c_str(), place_.path.c_str()) != 0) return errno;
    name_.clear();
    return 0;
  }

  // Gives the file the name `wanted`, or the first free one beside it when
  // that is taken; the name, or nothing with errno set.
  std::optional<std::string> name_freely(const std::string& wanted) {
    std::string candidate = wanted;
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (give_name(candidate)) return candidate;
      if (errno != EEXIST) return std::nullopt;
      candidate = get_available_filename(wanted);
    }
    return std::nullopt;
  }

  // The name given stays when the file is done with.
  void keep() { kept_ = true; }

  void discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!name_.empty() && !kept_) ::unlink(name_.c_str());
    name_.clear();
  }

 private:
  // Links the file in at `name`, which must be free (else EEXIST); false
  // with errno set on a failure.
  bool give_name(const std::string& name) {
    if (name_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd_);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
    } else {
      if (::link(name_.c_str(), name.c_str()) != 0) return false;
      ::unlink(name_.c_str());
    }
    name_ = name;
    return true;
  }

  const Place& place_;
  int fd_ = -1;
  std::string name_;  // the file's name while it has one
  bool kept_ = false;
};

// Reads a value of unknown size: get(buffer, size) as the extended
// attribute calls take it, asked for the size first. Nothing, with errno
// set, on a failure.
template <typename Get>
std::optional<std::string> read_sized(Get get) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = get(nullptr, 0);
    if (size <= 0) return size == 0 ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    const ssize_t got = get(value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return value;
    }
    if (errno != ERANGE) return std::nullopt;  // grown meanwhile: again
  }
  return std::nullopt;
}

// The names in a list of extended attributes; none where the file system
// has no such attributes.
template <typename List>
std::optional<std::vector<std::string>> attribute_names(List list) {
  const std::optional<std::string> names = read_sized(list);
  if (!names) {
    if (errno == ENOTSUP) return std::vector<std::string>();
    return std::nullopt;
  }
  std::vector<std::string> out;
  for (std::size_t at = 0; at < names->size();) {
    const std::size_t end = names->find('\0', at);
    out.push_back(names->substr(at, end - at));
    at = end == std::string::npos ? names->size() : end + 1;
  }
  return out;
}

// Gives the new file the extended attributes of the old one, its ACL among
// them, and no others (not an ACL inherited from the folder that the old
// file didn't have). False when that can't be done.
bool copy_attributes(const std::string& old_path, int new_fd) {
  const char* from = old_path.c_str();
  const auto old_names = attribute_names([&](char* b, std::size_t n) { return ::listxattr(from, b, n); });
  const auto new_names = attribute_names([&](char* b, std::size_t n) { return ::flistxattr(new_fd, b, n); });
  if (!old_names || !new_names) return false;
  for (const std::string& name : *old_names) {
    const std::optional<std::string> value =
        read_sized([&](char* b, std::size_t n) { return ::getxattr(from, name.c_str(), b, n); });
    if (!value) {
      if (errno == ENODATA) continue;  // gone meanwhile
      return false;
    }
    if (::fsetxattr(new_fd, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  for (const std::string& name : *new_names)
    if (std::find(old_names->begin(), old_names->end(), name) == old_names->end() &&
        ::fremovexattr(new_fd, name.c_str()) != 0 && errno != ENODATA)
      return false;
  return true;
}

// Puts the first `size` bytes of the backup back into the file.
bool restore(int fd, int backup, std::uint64_t size) {
  return copy_bytes(backup, fd, size, nullptr) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 &&
         ::fsync(fd) == 0;
}

std::string not_regular(const std::string& path) { return path + ": not a regular file"; }

// Writes `bytes` over the file itself, for a file that must stay the same
// file: other names lead to it, or its owner is not ours to give a new
// file. A complete copy of the old content goes beside it first, under a
// name that says what it is ("notes.txt.backup"), and is removed once the
// new content is on the disk; a process that dies while the file is being
// written leaves the copy there. A write that fails or is stopped puts the
// old content back.
std::optional<std::string> overwrite_in_place(const Place& place, std::string_view bytes) {
  const std::string& path = place.path;
  const Descriptor file{::open(path.c_str(), O_RDWR | O_CLOEXEC)};
  if (file.fd < 0) return describe_errno(errno, path);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return describe_errno(errno, path);
  if (!S_ISREG(st.st_mode)) return not_regular(path);
  const auto old_size = static_cast<std::uint64_t>(st.st_size);
  Pass pass(old_size + bytes.size());

  NewFile backup(place);
  if (auto failed = backup.create(0600)) return failed;
  // A copy left behind is its owner's to read, where we may give it.
  if (::fchown(backup.fd(), st.st_uid, st.st_gid) != 0) {
  }
  if (!copy_bytes(file.fd, backup.fd(), old_size, &pass) || ::fsync(backup.fd()) != 0)
    return describe_errno(errno, path);
  const std::optional<std::string> backup_name = backup.name_freely(path + ".backup");
  if (!backup_name) return place.folder_failure(errno);
  sync_folder(place);

  int err = 0;
  bool put_back = false;
  try {
    if (!write_fully(file.fd, bytes, pass, old_size) || ::ftruncate(file.fd, static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.fd) != 0) {
      err = errno;
      put_back = restore(file.fd, backup.fd(), old_size);
    }
  } catch (const Cancelled&) {
    put_back = restore(file.fd, backup.fd(), old_size);
    if (put_back) throw;
    // Stopped, but the old text could not be put back: that is said.
    err = errno;
  }
  if (err == 0) return std::nullopt;
  std::string failure = describe_errno(err, path);
  if (!put_back) {
    backup.keep();
    failure += "; the old text is kept in " + *backup_name;
  }
  return failure;
}

}  // namespace

std::optional<std::string> resolve_links(std::string path, std::string& reason) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) {
      reason = describe_errno(errno, path);
      return std::nullopt;
    }
    target.resize(static_cast<std::size_t>(n));
    if (!target.empty() && target[0] == '/') {
      path = target;
    } else {
      const std::size_t slash = path.rfind('/');
      path = slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
  }
  reason = describe_errno(ELOOP, path);
  return std::nullopt;
}

std::optional<std::string> replace_file_atomically(std::string_view path_in, std::string_view bytes,
                                                   bool owner_only) {
  std::string reason;
  const auto resolved = resolve_links(std::string(path_in), reason);
  if (!resolved) return reason;
  const Place place(*resolved);
  const std::string& path = place.path;

  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return describe_errno(EISDIR, path);
  if (exists && !S_ISREG(target.st_mode)) return not_regular(path);
  // A file for the user alone is made anew, theirs and private whatever
  // the old one was. Any other keeps what it was: its other names see the
  // new text only in the file itself.
  const bool keep_what_it_was = exists && !owner_only;
  if (keep_what_it_was && target.st_nlink > 1) return overwrite_in_place(place, bytes);

  NewFile file(place);
  // A new file gets the mode any new file there would get.
  if (auto failed = file.create(exists || owner_only ? 0600 : 0666)) return failed;
  if (keep_what_it_was) {
    struct stat made {};
    if (::fstat(file.fd(), &made) != 0) return describe_errno(errno, path);
    // Someone else's file, or one of a group we are not in, keeps its
    // owner only in place.
    if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
        ::fchown(file.fd(), target.st_uid, target.st_gid) != 0) {
      file.discard();
      return overwrite_in_place(place, bytes);
    }
  }
  Pass pass(bytes.size());
  if (!write_fully(file.fd(), bytes, pass) || ::fsync(file.fd()) != 0) return describe_errno(errno, path);
  // A stop up to here leaves the target as it was.
  check_stop();
  if (keep_what_it_was) {
    // After the write, which takes away set-user-ID and set-group-ID bits,
    // and before the attributes, which an ACL's mask is part of.
    if (::fchmod(file.fd(), target.st_mode & 07777) != 0) return describe_errno(errno, path);
    if (!copy_attributes(path, file.fd())) {
      file.discard();
      return overwrite_in_place(place, bytes);
    }
  }
  if (const int err = file.replace_target()) return describe_errno(err, path);
  sync_folder(place);
  return std::nullopt;
}

bool is_read_only(std::string_view filepath) {
  const std::string path(filepath);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & 0222) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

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
      // The line as the text's LFs count it.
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

std::string_view describe(NotRegular kind) {
  switch (kind) {
    case NotRegular::Directory: return "a directory";
    case NotRegular::Fifo: return "a FIFO";
    case NotRegular::Device: return "a device";
    case NotRegular::Socket: return "a socket";
    case NotRegular::Link: return "a symbolic link";
    case NotRegular::Other: break;
  }
  return "a special file";
}

std::optional<WholeFileFailure> read_whole_file(const std::string& path, std::string& bytes, WholeFileRules rules) {
  bytes.clear();
  std::optional<Pass> pass;
  return read_regular(path, rules, bytes, pass, 1);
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

// ---------------------------------------------------------------- forms

std::string_view line_end_name(LineEnd end) {
  switch (end) {
    case LineEnd::Lf: return "LF";
    case LineEnd::CrLf: return "CR LF";
    case LineEnd::Cr: return "CR";
  }
  return {};
}

std::string encoding_with_bom(FileEncoding encoding, bool bom) {
  std::string name(encoding_name(encoding));
  if (bom && codec::has_bom(encoding)) name += " with BOM";
  return name;
}

namespace {

constexpr std::string_view kDot = " \u00B7 ";

}  // namespace

std::optional<std::string_view> line_end_style(const TextForm& form) {
  const int kinds = (form.lf > 0) + (form.crlf > 0) + (form.cr > 0);
  if (kinds == 0) return std::nullopt;
  if (kinds > 1) return "mixed";
  return line_end_name(dominant_line_end(form));
}

LineEnd dominant_line_end(const TextForm& form) {
  if (form.lf >= form.crlf && form.lf >= form.cr) return LineEnd::Lf;
  return form.crlf >= form.cr ? LineEnd::CrLf : LineEnd::Cr;
}

std::string describe(const TextForm& form) {
  std::string text = encoding_with_bom(form.encoding, form.bom);
  if (const auto style = line_end_style(form)) {
    text.append(kDot).append(*style);
    if (*style == "mixed") text += " line ends";
  }
  return text;
}

std::string describe(const TextForm::BadByte& bad) {
  char value[8];
  std::snprintf(value, sizeof value, "0x%02X", static_cast<unsigned>(bad.value));
  return "byte " + std::string(value) + " on line " + std::to_string(bad.line) + " (offset " +
         std::to_string(bad.offset) + ")";
}

std::optional<std::string> describe_not_utf8(const TextForm& form) {
  if (!form.not_utf8) return std::nullopt;
  std::string text = "Read as Latin-1: " + describe(*form.not_utf8) + " is not UTF-8";
  if (form.has_utf8_sequences)
    text += "; the file's UTF-8 characters show as two or more characters each";
  return text;
}

WriteForm keep_form(const TextForm& form) {
  return WriteForm{form.encoding, form.bom, dominant_line_end(form)};
}

std::string describe(const WriteForm& form) {
  return encoding_with_bom(form.encoding, form.bom).append(kDot).append(line_end_name(form.line_end));
}

// ---------------------------------------------------------------- names

std::string_view path_extension(std::string_view path) {
  std::size_t start = path.find_last_of(kSeparators);
  std::string_view name = start == std::string_view::npos ? path : path.substr(start + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  if (name.find_first_not_of('.') >= dot) return {};  // only dots before it
  return name.substr(dot);
}

namespace {

// Extensions whose MIME type is text/*, when the system has no table.
constexpr std::string_view kBuiltinTextExtensions[] = {
    ".txt", ".text", ".conf", ".def", ".list", ".log", ".in", ".ini", ".csv", ".tsv", ".css",
    ".htm", ".html", ".shtml", ".xml", ".js", ".mjs", ".md", ".markdown", ".rtx", ".sgml",
    ".sgm", ".vcf", ".vcard", ".ics", ".c", ".h", ".cc", ".cpp", ".cxx", ".hh", ".hpp", ".java",
    ".py", ".pl", ".sh", ".tcl", ".tex", ".rst", ".srt", ".vtt", ".asc", ".diff", ".patch",
    ".bib", ".me", ".ms", ".t", ".tr", ".roff", ".man", ".etx", ".uu", ".pot", ".appcache",
    ".n3", ".ttl", ".jsx", ".yaml", ".yml", ".toml", ".eml", ".mht", ".mhtml", ".nws"};

// Extension (lower case, with its dot) to MIME type, from the system's
// table when there is one.
const std::unordered_map<std::string, std::string>& mime_table() {
  static const std::unordered_map<std::string, std::string> table = [] {
    std::unordered_map<std::string, std::string> t;
    for (const char* file : {"/etc/mime.types", "/usr/share/misc/mime.types"}) {
      std::ifstream in(file);
      if (!in) continue;
      std::string line;
      while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string_view> words = split_words(line);
        for (std::size_t i = 1; i < words.size(); ++i) {
          std::string ext(1, '.');
          for (char c : words[i]) ext.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
          t.emplace(std::move(ext), std::string(words[0]));
        }
      }
      break;
    }
    if (t.empty())
      for (std::string_view ext : kBuiltinTextExtensions) t.emplace(std::string(ext), "text/plain");
    return t;
  }();
  return table;
}

constexpr std::string_view kTextExtensions[] = {
    ".c",   ".h",   ".js",  ".md",  ".py",  ".cfg",  ".cpp",  ".css",  ".csv",  ".ini",  ".log",
    ".rst", ".sql", ".txt", ".xml", ".yml", ".conf", ".html", ".java", ".json", ".toml", ".yaml"};

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

double seconds(const struct timespec& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

bool is_text_file(std::string_view filepath) {
  try {
    const std::string ext = lower_ascii(path_extension(filepath));
    if (!ext.empty()) {
      const auto& table = mime_table();
      auto it = table.find(ext);
      if (it != table.end() && it->second.rfind("text", 0) == 0) return true;
    }
    return std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext) !=
           std::end(kTextExtensions);
  } catch (...) {
    return false;
  }
}

std::optional<FileInfo> get_file_info(std::string_view filepath) {
  const std::string path(filepath);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileInfo info;
  info.size = static_cast<std::uintmax_t>(st.st_size);
  info.modified = seconds(st.st_mtim);
  info.created = seconds(st.st_ctim);
  info.extension = std::string(path_extension(filepath));
  const std::size_t slash = filepath.find_last_of(kSeparators);
  if (slash == std::string_view::npos) {
    info.name = path;
  } else {
    info.name = std::string(filepath.substr(slash + 1));
    std::string_view head = filepath.substr(0, slash + 1);
    const std::size_t keep = head.find_last_not_of(kSeparators);
    info.directory = std::string(keep == std::string_view::npos ? head : head.substr(0, keep + 1));
  }
  return info;
}

std::string format_file_size(std::uint64_t size_bytes) {
  if (size_bytes == 0) return "0 B";
  static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  const double size = static_cast<double>(size_bytes);
  // Sizes past the last unit stay in it.
  const int index = std::min(4, static_cast<int>(std::floor(std::log(size) / std::log(1024.0))));
  const double quotient = size / std::pow(1024.0, index);
  // Two decimals of the exact binary value, ties to even.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, quotient, std::chars_format::fixed, 2);
  double rounded = 0;
  std::from_chars(buf, r.ptr, rounded);
  return json::format_double(rounded) + " " + kUnits[index];
}

Result validate_regex(std::string_view pattern) {
  try {
    Regex compiled(pattern);
    return {true, "Valid regex pattern"};
  } catch (const PatternError& e) {
    return {false, "Invalid regex: " + std::string(e.what())};
  }
}

std::string sanitize_filename(std::string_view filename) {
  std::string out(filename);
  for (char& c : out)
    if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) c = '_';
  const std::size_t first = out.find_first_not_of(" .");
  if (first == std::string::npos) return "untitled";
  const std::size_t last = out.find_last_not_of(" .");
  return out.substr(first, last - first + 1);
}

std::string get_available_filename(std::string_view base_path) {
  const std::string path(base_path);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return path;
  const std::size_t slash = base_path.find_last_of(kSeparators);
  const std::string_view name = slash == std::string_view::npos ? base_path : base_path.substr(slash + 1);
  const std::string_view ext = path_extension(name);
  const std::string_view stem = name.substr(0, name.size() - ext.size());
  // The directory part without its trailing separators (a root keeps
  // them), then one separator.
  std::string prefix;
  if (slash != std::string_view::npos) {
    const std::string_view head = base_path.substr(0, slash + 1);
    const std::size_t keep = head.find_last_not_of(kSeparators);
    if (keep == std::string_view::npos) {
      prefix = std::string(head);
    } else {
      prefix = std::string(head.substr(0, keep + 1));
      prefix += kPreferredSeparator;
    }
  }
  for (std::uint64_t counter = 1;; ++counter) {
    std::string candidate = prefix;
    candidate.append(stem).append("_").append(std::to_string(counter)).append(ext);
    if (::lstat(candidate.c_str(), &st) != 0) return candidate;
  }
}

}  // namespace gw::file_utils
