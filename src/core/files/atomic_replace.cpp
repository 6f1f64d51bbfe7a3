#include "core/files/atomic_replace.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "core/files/file_names.hpp"
#include "core/files/reading.hpp"
#include "core/job.hpp"

namespace gw::file_utils {

namespace {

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

}  // namespace gw::file_utils
