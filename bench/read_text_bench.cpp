// Reads a text file the way the window opens one, several times, and prints
// the median time with the form the file was found in: the cost of the
// encoding check, the line-end count and translation, and the fallbacks.
// With an ENCODING (utf-8, utf-8-replacing, latin-1, windows-1252, utf-16le,
// utf-16be) the file is read in that one, as Reopen with Encoding reads it.
// usage: read_text_bench FILE [RUNS [ENCODING]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_utils.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: read_text_bench FILE [RUNS [ENCODING]]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  using gw::file_utils::FileEncoding;
  const std::map<std::string, gw::file_utils::Decoding> decodings = {
      {"utf-8", {FileEncoding::Utf8, false}},        {"utf-8-replacing", {FileEncoding::Utf8, true}},
      {"latin-1", {FileEncoding::Latin1, false}},    {"windows-1252", {FileEncoding::Windows1252, false}},
      {"utf-16le", {FileEncoding::Utf16Le, false}},  {"utf-16be", {FileEncoding::Utf16Be, false}},
  };
  std::optional<gw::file_utils::Decoding> decoding;
  if (argc > 3) {
    const auto found = decodings.find(argv[3]);
    if (found == decodings.end()) {
      std::fprintf(stderr, "read_text_bench: unknown encoding %s\n", argv[3]);
      return 2;
    }
    decoding = found->second;
  }
  std::vector<double> seconds;
  gw::file_utils::TextForm form;
  std::size_t size = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const gw::file_utils::Result read = decoding ? gw::file_utils::read_text_file(argv[1], *decoding, form)
                                                 : gw::file_utils::read_text_file(argv[1], form);
    const auto end = std::chrono::steady_clock::now();
    if (!read.success) {
      std::fprintf(stderr, "%s\n", read.text.c_str());
      return 1;
    }
    size = read.text.size();
    seconds.push_back(std::chrono::duration<double>(end - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%.4f %.4f %zu %s\n", seconds[seconds.size() / 2], seconds.front(), size,
              gw::file_utils::describe(form).c_str());
  return 0;
}
