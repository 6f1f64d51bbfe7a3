/*
 * Keeps overflow data in a temporary file without a name, written only at its end and readable at
 * any offset. make_scratch() opens the file and hands the descriptor to a ScratchFile, which owns
 * and closes it; system errors become a Failure that names the folder.
 */
#include "cli/scratch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/failure.hpp"

namespace gw::cli {

namespace {

class ScratchFile final : public Scratch {
 public:
  ScratchFile(int fd, std::string folder) : fd_(fd), folder_(std::move(folder)) {}
  ~ScratchFile() override { close(fd_); }

  void append(std::string_view bytes) override {
    while (!bytes.empty()) {
      // Writes at an explicit offset, so reads in between can't disturb it. A short write moves
      // `size_` on and the loop sends the rest.
      const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw Failure("cannot write a temporary file in " + folder_ + ": " + std::strerror(errno));
      size_ += static_cast<std::uint64_t>(n);
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  std::size_t read_at(std::uint64_t offset, char* into, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pread(fd_, into + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw Failure("cannot read a temporary file in " + folder_ + ": " + std::strerror(errno));
      // The end of the file: the caller gets fewer bytes than it asked for, not an error.
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  std::uint64_t size() const override { return size_; }

 private:
  int fd_;
  std::string folder_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::string scratch_folder() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

std::unique_ptr<Scratch> make_scratch(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
  // Only errors that can mean O_TMPFILE is unsupported lead to the fallback; others, such as a
  // missing folder, fail at once.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without unnamed files: a named one, its name gone at once.
    std::string name = folder + "/glyphwise-XXXXXX";
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) unlink(name.c_str());
  }
  if (fd < 0) throw Failure("cannot make a temporary file in " + folder + ": " + std::strerror(errno));
  return std::make_unique<ScratchFile>(fd, folder);
}

}  // namespace gw::cli
