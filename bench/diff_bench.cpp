// Compares two files as the window's diff view does, once, and prints what
// came out and what it cost, for bench/diff.sh: the seconds taken, the
// blocks, the summary, and whether the search was cut short.
// usage: diff_bench OLD NEW [lines|characters]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "core/formats/diff.hpp"

namespace {
bool read_file(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  out.resize(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  return static_cast<bool>(in.read(out.data(), static_cast<std::streamsize>(out.size())));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (argc > 3 && std::string_view(argv[3]) != "lines" && std::string_view(argv[3]) != "characters")) {
    std::fprintf(stderr, "usage: diff_bench OLD NEW [lines|characters]\n");
    return 2;
  }
  std::string old_text, new_text;
  if (!read_file(argv[1], old_text) || !read_file(argv[2], new_text)) {
    std::fprintf(stderr, "diff_bench: can't read the files\n");
    return 1;
  }
  gw::diff::Options options;
  if (argc > 3 && std::string_view(argv[3]) == "lines") options.detail = gw::diff::Detail::Lines;
  const auto start = std::chrono::steady_clock::now();
  const gw::diff::Comparison result = gw::diff::compare(old_text, new_text, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f s, %zu blocks, %s, %s\n", seconds, result.hunks.size(), gw::diff::describe(result.summary).c_str(),
              result.cut_short ? "cut short"
              : result.minimal ? "minimal"
                               : "not minimal");
  return 0;
}
