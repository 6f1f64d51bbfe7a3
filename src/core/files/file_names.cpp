/*
 * Takes path texts apart, judges files by their extension, reads their metadata and builds names
 * for new files. Much of it rests on path_extension: is_text_file looks its result up in lower
 * case, get_file_info reports it, and get_available_filename puts its number in front of it. The
 * shared state is the MIME table, built at the first lookup and unchanged afterwards.
 */
#include "core/files/file_names.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "core/formats/json.hpp"
#include "core/formats/pattern.hpp"
#include "core/text/text.hpp"

namespace gw::file_utils {

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
constexpr char kPreferredSeparator = '\\';
#else
constexpr const char* kSeparators = "/";
constexpr char kPreferredSeparator = '/';
#endif

}  // namespace

std::string_view path_extension(std::string_view path) {
  std::size_t start = path.find_last_of(kSeparators);
  std::string_view name = start == std::string_view::npos ? path : path.substr(start + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  // For ".bashrc" the first other character is at 1 and the last dot at 0, so there is no
  // extension; "a.tar.gz" gives 0 against 5 and yields ".gz". A name of dots alone gives npos,
  // which passes this test too.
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
  // The language runs this initialiser once, even when several threads make the first call; should
  // it throw, the next call tries again.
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
          // emplace leaves an entry that is there alone, so the first type listed for an extension
          // wins.
          t.emplace(std::move(ext), std::string(words[0]));
        }
      }
      // The first file that opens is the one used, and the second is not merged into it. If it
      // gave no entries, the built-in list below steps in.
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
  // Bytes of UTF-8 text above 0x7F may be negative as char, which tolower must not be given; hence
  // the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A double holds present-day times to about a quarter of a microsecond, so two times closer than
// that can compare equal.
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
      // Searching backwards from position 0 makes this a prefix test.
      if (it != table.end() && it->second.rfind("text", 0) == 0) return true;
    }
    // A type that is not text does not settle it: ".json" listed as application/json is still
    // found here.
    return std::find(std::begin(kTextExtensions), std::end(kTextExtensions), ext) !=
           std::end(kTextExtensions);
  } catch (...) {
    return false;
  }
}

std::optional<FileInfo> get_file_info(std::string_view filepath) {
  const std::string path(filepath);
  struct stat st {};
  // stat follows links, so size and times are the target's, while name, directory and extension
  // come from the path as given.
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
    // "/usr/lib//a.txt" gives "/usr/lib"; for "/a.txt" nothing but separators is left, and the
    // root stays "/".
    info.directory = std::string(keep == std::string_view::npos ? head : head.substr(0, keep + 1));
  }
  return info;
}

std::string format_file_size(std::uint64_t size_bytes) {
  // The logarithm of zero is minus infinity, which can't be converted to a unit index.
  if (size_bytes == 0) return "0 B";
  static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB"};
  const double size = static_cast<double>(size_bytes);
  // Sizes past the last unit stay in it.
  const int index = std::min(4, static_cast<int>(std::floor(std::log(size) / std::log(1024.0))));
  const double quotient = size / std::pow(1024.0, index);
  // Two decimals of the exact binary value, ties to even.
  char buf[64];
  // 1152 bytes are 1.125 KB and become "1.12"; reading the text back gives the number to print,
  // without padding zeros.
  auto r = std::to_chars(buf, buf + sizeof buf, quotient, std::chars_format::fixed, 2);
  double rounded = 0;
  std::from_chars(buf, r.ptr, rounded);
  return json::format_double(rounded) + " " + kUnits[index];
}

Result validate_regex(std::string_view pattern) {
  try {
    // Compiling the pattern is the whole check; exceptions other than PatternError pass to the
    // caller.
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
  // Trimming follows the replacement, at both ends: " a:b?. " becomes "a_b_", and ".bashrc" loses
  // its dot. An empty name, or one of spaces and dots alone, has nothing left.
  const std::size_t first = out.find_first_not_of(" .");
  if (first == std::string::npos) return "untitled";
  const std::size_t last = out.find_last_not_of(" .");
  return out.substr(first, last - first + 1);
}

std::string get_available_filename(std::string_view base_path) {
  const std::string path(base_path);
  struct stat st {};
  // lstat looks at a link itself, so a link to nowhere still counts as a taken name.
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
    // With "/tmp//notes.txt" taken, the first candidate is "/tmp/notes_1.txt"; "a.tar.gz" gives
    // "a.tar_1.gz", and ".bashrc", having no extension, ".bashrc_1".
    candidate.append(stem).append("_").append(std::to_string(counter)).append(ext);
    if (::lstat(candidate.c_str(), &st) != 0) return candidate;
  }
}

}  // namespace gw::file_utils
