// Reads a text file the way the window opens one, several times, and prints
// the median time with the form the file was found in: the cost of the
// encoding check, the line-end count and translation, and the fallbacks.
// usage: read_text_bench FILE [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/files/file_utils.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: read_text_bench FILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  std::vector<double> seconds;
  gw::file_utils::TextForm form;
  std::size_t size = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const gw::file_utils::Result read = gw::file_utils::read_text_file(argv[1], form);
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
