// A file system whose one file never gives its bytes: a read of it waits
// until the reader is killed, as on a network mount whose server has gone
// away. Served by this process through the kernel's FUSE device, on a
// thread of its own; mounting needs root (or CAP_SYS_ADMIN).
//
// Like a hung network mount, it lets a read end only when the reading
// thread gets a signal: the kernel then asks to interrupt the read, and the
// read fails with EINTR. Without that answer a killed process could never
// be reaped.
#pragma once

#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QString>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace gw::app::test {

class StuckFileSystem {
 public:
  static constexpr const char* kFileName = "stuck.txt";

  explicit StuckFileSystem(const QString& mount_point) : mount_point_(mount_point.toStdString()) {
    device_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (device_ < 0) {
      error_ = std::string("/dev/fuse: ") + std::strerror(errno);
      return;
    }
    const std::string options = "fd=" + std::to_string(device_) + ",rootmode=40000,user_id=" +
                                std::to_string(::getuid()) + ",group_id=" + std::to_string(::getgid());
    if (::mount("glyphwise-test", mount_point_.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
      error_ = "mount: " + std::string(std::strerror(errno));
      ::close(device_);
      device_ = -1;
      return;
    }
    mounted_ = true;
    if (::pipe2(stop_, O_CLOEXEC) != 0) std::abort();
    server_ = std::thread([this] { serve(); });
  }

  ~StuckFileSystem() { release(); }
  StuckFileSystem(const StuckFileSystem&) = delete;
  StuckFileSystem& operator=(const StuckFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }
  QString file() const { return QString::fromStdString(mount_point_ + "/" + kFileName); }
  // A read of the file has reached the file system and waits there.
  bool read_waiting() const { return reads_waiting_ > 0; }

  // Unmounts, breaking the connection: a read still waiting fails.
  void release() {
    if (server_.joinable()) {
      const char byte = 1;
      [[maybe_unused]] auto n = ::write(stop_[1], &byte, 1);
      server_.join();
      ::close(stop_[0]);
      ::close(stop_[1]);
    }
    if (mounted_) ::umount2(mount_point_.c_str(), MNT_DETACH);
    mounted_ = false;
    if (device_ >= 0) ::close(device_);
    device_ = -1;
  }

 private:
  static constexpr std::uint64_t kFile = 2;

  void serve() {
    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + (1 << 17));
    std::vector<std::uint64_t> held;  // the reads left waiting
    for (;;) {
      pollfd watched[2] = {{device_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (watched[1].revents != 0) return;
      const ssize_t n = ::read(device_, buffer.data(), buffer.size());
      if (n < 0) {
        // A request taken back meanwhile, or nothing there after all.
        if (errno == EINTR || errno == EAGAIN || errno == ENOENT) continue;
        return;  // unmounted
      }
      if (static_cast<std::size_t>(n) < sizeof(fuse_in_header)) continue;
      const auto* in = reinterpret_cast<const fuse_in_header*>(buffer.data());
      const char* body = buffer.data() + sizeof(fuse_in_header);
      switch (in->opcode) {
        case FUSE_INIT: {
          const auto* init = reinterpret_cast<const fuse_init_in*>(body);
          fuse_init_out out{};
          out.major = FUSE_KERNEL_VERSION;
          out.minor = FUSE_KERNEL_MINOR_VERSION;
          out.max_readahead = init->max_readahead;
          out.max_background = 16;
          out.congestion_threshold = 12;
          out.max_write = 4096;
          out.time_gran = 1;
          reply(in->unique, 0, &out, sizeof out);
          break;
        }
        case FUSE_LOOKUP: {
          if (in->nodeid != FUSE_ROOT_ID || std::strcmp(body, kFileName) != 0) {
            reply(in->unique, -ENOENT);
            break;
          }
          fuse_entry_out out{};
          out.nodeid = kFile;
          out.generation = 1;
          out.entry_valid = out.attr_valid = 60;
          out.attr = attributes(kFile);
          reply(in->unique, 0, &out, sizeof out);
          break;
        }
        case FUSE_GETATTR: {
          fuse_attr_out out{};
          out.attr_valid = 60;
          out.attr = attributes(in->nodeid);
          reply(in->unique, 0, &out, sizeof out);
          break;
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
          fuse_open_out out{};
          out.fh = 1;
          // Each read comes here, not to the page cache.
          if (in->opcode == FUSE_OPEN) out.open_flags = FOPEN_DIRECT_IO;
          reply(in->unique, 0, &out, sizeof out);
          break;
        }
        case FUSE_READ:
          held.push_back(in->unique);
          ++reads_waiting_;
          break;
        case FUSE_INTERRUPT: {
          const std::uint64_t read = reinterpret_cast<const fuse_interrupt_in*>(body)->unique;
          std::erase_if(held, [&](std::uint64_t unique) {
            if (unique != read) return false;
            reply(unique, -EINTR);
            --reads_waiting_;
            return true;
          });
          break;
        }
        case FUSE_READDIR:
          reply(in->unique, 0);
          break;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
          break;  // no answer
        case FUSE_FLUSH:
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
        case FUSE_ACCESS:
        case FUSE_DESTROY:
          reply(in->unique, 0);
          break;
        default:
          reply(in->unique, -ENOSYS);
      }
    }
  }

  fuse_attr attributes(std::uint64_t node) const {
    fuse_attr attr{};
    attr.ino = node;
    attr.atime = attr.mtime = attr.ctime = static_cast<std::uint64_t>(std::time(nullptr));
    attr.uid = ::getuid();
    attr.gid = ::getgid();
    attr.blksize = 4096;
    if (node == kFile) {
      attr.mode = S_IFREG | 0644;
      attr.nlink = 1;
      attr.size = 4096;  // something to read: a read past the end would not come here
      attr.blocks = 8;
    } else {
      attr.mode = S_IFDIR | 0755;
      attr.nlink = 2;
    }
    return attr;
  }

  void reply(std::uint64_t unique, int error, const void* body = nullptr, std::size_t size = 0) {
    fuse_out_header header{};
    header.len = static_cast<std::uint32_t>(sizeof header + size);
    header.error = error;
    header.unique = unique;
    iovec parts[2] = {{&header, sizeof header}, {const_cast<void*>(body), size}};
    // Fails only for a request the kernel has given up meanwhile.
    [[maybe_unused]] auto n = ::writev(device_, parts, body != nullptr ? 2 : 1);
  }

  std::string mount_point_;
  std::string error_;
  int device_ = -1;
  int stop_[2] = {-1, -1};
  bool mounted_ = false;
  std::atomic<int> reads_waiting_{0};
  std::thread server_;
};

}  // namespace gw::app::test
