// Scratch folders and file access for the tests of the file helpers and
// the settings store.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gw::test {

// A fresh folder, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "glyphwise-test-XXXXXX").string();
    path_ = ::mkdtemp(templ.data());
    // Open to everyone, so that a test may drop its privileges inside it.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
  }
  ~ScratchDir() {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs as an ordinary user while it lives, so that permissions bite even
// when the tests run as root. `active()` is false when that is impossible.
class Unprivileged {
 public:
  Unprivileged() {
    if (::geteuid() != 0) {
      active_ = true;
      return;
    }
    active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    dropped_ = active_;
  }
  ~Unprivileged() {
    if (dropped_) {
      if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
  bool dropped_ = false;
};

}  // namespace gw::test
