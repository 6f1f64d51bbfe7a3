// Saves a text of a given size as the window's Save does, so that a test
// can kill a save while it runs: save_file PATH MEBIBYTES.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/files/file_utils.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_file PATH MEBIBYTES\n");
    return 2;
  }
  const std::size_t size = std::strtoull(argv[2], nullptr, 10) << 20;
  std::string text(size, 'x');
  for (std::size_t i = 63; i < size; i += 64) text[i] = '\n';
  const gw::file_utils::Result saved = gw::file_utils::write_text_file(argv[1], text);
  if (!saved.success) {
    std::fprintf(stderr, "%s\n", saved.text.c_str());
    return 1;
  }
  return 0;
}
