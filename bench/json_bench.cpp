// Reads a JSON document, pretty-prints it with 4 spaces (characters from
// U+007F up as themselves) and writes the text to standard output: the work
// of JSON Pretty Print, without the processing cycle around it.
// usage: json_bench [FILE] < input
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/formats/json.hpp"
#include "core/codec/latin1.hpp"
#include "core/text/text.hpp"

namespace {

// Appends everything from fd to out until read returns 0; on failure it returns false with errno
// left for the caller's message.
bool read_all(int fd, std::string& out) {
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const std::size_t used = out.size();
    // With 64 KiB or more of spare capacity, bytes are read straight into the string. For a 1 MiB
    // regular file the reserve lets one read take it all, and the next pass, with no room left,
    // sees the end through buf.
    if (out.capacity() - used >= sizeof buf) {
      out.resize(out.capacity());
      const ssize_t n = read(fd, out.data() + used, out.size() - used);
      // Cuts off the filler that the resize to capacity added, also when read gave 0 or -1; the
      // capacity stays for the next pass.
      out.resize(used + static_cast<std::size_t>(n > 0 ? n : 0));
      if (n == 0) return true;
      if (n < 0 && errno != EINTR) return false;
    } else {
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n == 0) return true;
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      out.append(buf, static_cast<std::size_t>(n));
    }
  }
}

// Loops because write may take fewer bytes than offered, as a pipe can.
bool write_all(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = write(fd, s.data(), s.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    s.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int fd = 0;
  // Without an argument fd stays 0, standard input.
  if (argc > 1 && (fd = open(argv[1], O_RDONLY | O_CLOEXEC)) < 0) {
    std::fprintf(stderr, "json_bench: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  std::string bytes;
  if (!read_all(fd, bytes)) {
    std::fprintf(stderr, "json_bench: read: %s\n", std::strerror(errno));
    return 2;
  }
  const std::string text = gw::codec::decode_utf8_or_latin1(std::move(bytes));
  gw::json::ReadResult parsed = gw::json::read(text);
  if (!parsed) {
    std::puts("Error: Invalid JSON");
    return 1;
  }
  std::string out;
  try {
    out = gw::json::write(parsed.value(), gw::json::kPretty4);
  } catch (const std::exception& e) {
    std::printf("Error: %s", e.what());
    return 1;
  }
  // Status 2 means input or output failed, 1 that the JSON couldn't be read or written out.
  return write_all(1, out) ? 0 : 2;
}
