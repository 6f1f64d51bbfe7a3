#include "core/file_utils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/job.hpp"
#include "core/json.hpp"
#include "core/pattern.hpp"
#include "core/text.hpp"

namespace gw::file_utils {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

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

// ---------------------------------------------------------------- encodings

enum class Codec { Utf8, Latin1, Ascii, Other };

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

std::string latin1_to_text(std::string_view bytes, Progress progress) {
  std::size_t high = 0;
  for (char c : bytes) high += static_cast<unsigned char>(c) >> 7;
  std::string out;
  out.reserve(bytes.size() + high);
  for (std::size_t i = 0; i < bytes.size(); i += kPiece) {
    progress.at(i);
    for (char c : bytes.substr(i, kPiece)) append_utf8(out, static_cast<unsigned char>(c));
  }
  return out;
}

// Whether the bytes are UTF-8, checked a piece at a time. A piece ends
// before a byte that starts a character, so that well-formed text is cut
// only between characters; bytes with no such place near the cut are not
// UTF-8 at all.
bool is_utf8_in_pieces(std::string_view bytes, Progress progress) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    progress.at(i);
    std::size_t end = std::min(bytes.size(), i + kPiece);
    if (end < bytes.size()) {
      std::size_t cut = end;
      while (cut > end - 4 && (static_cast<unsigned char>(bytes[cut]) & 0xC0u) == 0x80u) --cut;
      if ((static_cast<unsigned char>(bytes[cut]) & 0xC0u) == 0x80u) return false;
      end = cut;
    }
    if (!is_valid_utf8(bytes.substr(i, end - i))) return false;
    i = end;
  }
  return true;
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

// The first code point the encoding can't hold, when there is one.
std::optional<char32_t> unencodable(std::string_view text, Codec codec) {
  char32_t limit = codec == Codec::Latin1 ? 0xFF : codec == Codec::Ascii ? 0x7F : 0x10FFFF;
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < text.size();) {
    pass.at(i);
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    char32_t cp = next_code_point(text, i);
    if (cp > limit || (cp >= 0xD800 && cp <= 0xDFFF)) return cp;
  }
  return std::nullopt;
}

std::string code_point_name(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// Encodes; throws std::runtime_error naming what can't be encoded.
std::string encode(std::string_view text, std::string_view encoding) {
  const Codec codec = codec_of(encoding);
  if (codec != Codec::Other) {
    if (auto cp = unencodable(text, codec))
      throw std::runtime_error("the text holds " + code_point_name(*cp) + ", which " +
                               std::string(encoding) + " can't encode");
    if (codec == Codec::Utf8 || codec == Codec::Ascii) return std::string(text);
    std::string out;
    out.reserve(text.size());
    Pass pass = Pass::quiet();
    for (std::size_t i = 0; i < text.size();) {
      pass.at(i);
      out.push_back(static_cast<char>(next_code_point(text, i)));
    }
    return out;
  }
  Converter conv = open_converter(encoding, false);
  if (!conv) throw std::runtime_error("unknown encoding: " + std::string(encoding));
  std::u16string units;
  units.reserve(text.size());
  Pass pass = Pass::quiet();
  for (std::size_t i = 0; i < text.size();) {
    pass.at(i);
    char32_t cp = next_code_point(text, i);
    if (cp >= 0xD800 && cp <= 0xDFFF)
      throw std::runtime_error("the text holds " + code_point_name(cp) + ", which " +
                               std::string(encoding) + " can't encode");
    if (cp > 0xFFFF) {
      units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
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

// CR LF and a CR without LF become LF, in place.
void translate_line_ends(std::string& s) {
  const std::size_t first = s.find('\r');
  if (first == std::string::npos) return;
  char* d = s.data();
  std::size_t w = first;
  const std::size_t n = s.size();
  Pass pass = Pass::quiet();
  for (std::size_t r = first; r < n; ++r) {
    pass.at(r);
    const char c = d[r];
    if (c == '\r') {
      d[w++] = '\n';
      if (r + 1 < n && d[r + 1] == '\n') ++r;
    } else {
      d[w++] = c;
    }
  }
  s.resize(w);
}

// Reads the whole file; the reason on failure. Makes `pass` go over twice
// the size of a regular file (reading, then decoding); for anything else,
// whose size is not known beforehand, it only checks for a stop.
std::optional<std::string> read_all(const std::string& path, std::string& bytes,
                                    std::optional<Pass>& pass) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return describe_errno(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    pass.emplace(2 * static_cast<std::uint64_t>(st.st_size));
  } else {
    pass.emplace(Pass::quiet());
  }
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
      return describe_errno(err, path);
    }
  }
  ::close(fd);
  return std::nullopt;
}

// Follows symbolic links to the path that finally names a file (which need
// not exist yet).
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

mode_t current_umask() {
  static std::once_flag once;
  static mode_t mask = 022;
  std::call_once(once, [] {
    mask = ::umask(0);
    ::umask(mask);
  });
  return mask;
}

// Writes a piece at a time; the pass shows the bytes written.
bool write_fully(int fd, std::string_view bytes, Pass& pass) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    pass.at(bytes.size() - left);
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

}  // namespace

std::optional<std::string> replace_file_atomically(std::string_view path_in, std::string_view bytes) {
  std::string reason;
  const auto resolved = resolve_links(std::string(path_in), reason);
  if (!resolved) return reason;
  const std::string& path = *resolved;

  struct stat target {};
  const bool exists = ::stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return describe_errno(EISDIR, path);

  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp = dir + "." + name + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    const int err = errno;
    return describe_errno(err, dir.empty() ? std::string(".") : dir);
  }
  auto give_up = [&](int err, const std::string& about) {
    ::close(fd);
    ::unlink(temp.c_str());
    return describe_errno(err, about);
  };
  // The new file takes the old one's permissions (and owner, where we may),
  // or those a newly created file would have had.
  const mode_t mode = exists ? (target.st_mode & 07777) : (0666 & ~current_umask());
  if (exists && (target.st_uid != ::geteuid() || target.st_gid != ::getegid()))
    if (::fchown(fd, target.st_uid, target.st_gid) != 0) {
      // Not allowed to give the file away: it stays ours.
    }
  if (::fchmod(fd, mode) != 0) return give_up(errno, temp);
  // A stop while the text is written, or before the new file takes the
  // old one's place, removes the temporary file and leaves the target be.
  try {
    Pass pass(bytes.size());
    if (!write_fully(fd, bytes, pass)) return give_up(errno, path);
    if (::fsync(fd) != 0) return give_up(errno, path);
    check_stop();
  } catch (const Cancelled&) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return describe_errno(err, path);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return describe_errno(err, path);
  }
  // Make the rename itself durable.
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return std::nullopt;
}

Result read_text_file(std::string_view filepath, std::string_view encoding) {
  check_stop();
  const std::string path(filepath);
  std::string bytes;
  std::optional<Pass> pass;
  if (auto reason = read_all(path, bytes, pass)) return {false, "Error reading file: " + *reason};
  const Progress decoding{*pass, bytes.size()};
  // A second try after the first failed shows no progress of its own.
  Pass again = Pass::quiet();
  const Progress quietly{again, 0};
  std::optional<std::string> text;
  try {
    if (codec_of(encoding) == Codec::Utf8) {
      if (is_utf8_in_pieces(bytes, decoding)) text = std::move(bytes);
    } else {
      text = decode_strict(std::string(bytes), encoding, decoding);
      if (!text && is_utf8_in_pieces(bytes, quietly)) text = std::move(bytes);
    }
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& e) {
    return {false, "Error reading file: " + std::string(e.what())};
  }
  // Latin-1 decodes every byte sequence.
  if (!text) text = latin1_to_text(bytes, quietly);
  translate_line_ends(*text);
  return {true, std::move(*text)};
}

Result write_text_file(std::string_view filepath, std::string_view content,
                       std::string_view encoding) {
  check_stop();
  const std::string path(filepath);
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec) return {false, "Error writing file: " + parent.string() + ": " + ec.message()};
  }
  std::string bytes;
  try {
    bytes = encode(content, encoding);
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& e) {
    return {false, "Error writing file: " + std::string(e.what())};
  }
  if (kLineEnd != "\n") {
    std::string translated;
    translated.reserve(bytes.size() + static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    for (char c : bytes) {
      if (c == '\n')
        translated.append(kLineEnd);
      else
        translated.push_back(c);
    }
    bytes = std::move(translated);
  }
  if (auto reason = replace_file_atomically(path, bytes)) return {false, "Error writing file: " + *reason};
  return {true, "File saved successfully"};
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
