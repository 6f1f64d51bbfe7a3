#include "core/files/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/files/reading.hpp"
#include "core/job.hpp"

namespace gw::file_utils {

std::string describe_errno(int err, std::string_view path) {
  return std::string(path) + ": " + std::strerror(err);
}

namespace {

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

}  // namespace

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

}  // namespace gw::file_utils
