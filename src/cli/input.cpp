#include "cli/input.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "cli/output.hpp"
#include "cli/progress.hpp"
#include "cli/run.hpp"
#include "core/files/file_utils.hpp"
#include "core/text/text.hpp"

namespace gw::cli {

namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14; older C libraries lack the name
#endif

constexpr std::size_t kChunk = std::size_t{1} << 20;

// An input past the limit of what is held; as good as out of memory.
class PastTheLimit : public std::bad_alloc {};

}  // namespace

std::uint64_t half_the_memory() {
  const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || page_size <= 0) return UINT64_MAX;
  return static_cast<std::uint64_t>(pages) / 2 * static_cast<std::uint64_t>(page_size);
}

Source::Source(const std::optional<std::string>& path, int stdin_fd) : name_(source_name(path)), fd_(stdin_fd) {
  if (path && *path != "-") {
    fd_ = open(path->c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
      close(fd_);
      fd_ = -1;
      errno = EISDIR;
    }
    if (fd_ < 0) throw Exit{kUsageError, "cannot read " + name_ + ": " + std::strerror(errno)};
    owned_ = true;
  }
  struct stat st;
  if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
    const off_t at = lseek(fd_, 0, SEEK_CUR);
    if (at >= 0 && at <= st.st_size) {
      start_ = static_cast<std::uint64_t>(at);
      size_ = static_cast<std::uint64_t>(st.st_size - at);
    }
  }
  terminal_ = !size_ && isatty(fd_) == 1;
}

Source::~Source() {
  if (owned_) close(fd_);
}

void Source::read_failed(int error) const {
  throw Exit{kFailed, "cannot read " + name_ + ": " + std::strerror(error)};
}

void Source::shrank() const { throw Exit{kFailed, "the input file shrank while it was read"}; }

std::size_t Source::read(char* into, std::size_t size) {
  if (!pending_.empty()) {
    const std::size_t n = std::min(size, pending_.size());
    std::memcpy(into, pending_.data(), n);
    pending_.erase(0, n);
    return n;
  }
  std::optional<Progress::InputWait> waiting;
  if (terminal_ && would_wait()) waiting.emplace();
  while (true) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) read_failed(errno);
  }
}

std::size_t Source::read_at(std::uint64_t offset, char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd_, into + done, size - done, static_cast<off_t>(start_ + offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_failed(errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void Source::skip_to(std::uint64_t offset) {
  pending_.clear();
  if (lseek(fd_, static_cast<off_t>(start_ + offset), SEEK_SET) < 0) read_failed(errno);
}

bool Source::would_wait() const {
  if (!pending_.empty() || regular()) return false;
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) == 0;
}

Pages::Pages(Pages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Pages& Pages::operator=(Pages&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

Pages::~Pages() {
  if (data_) munmap(data_, size_);
}

void Pages::grow(std::size_t size) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGE_SIZE));
  size = (size + page - 1) / page * page;
  if (size <= size_) return;
  void* const mapped = data_ ? mremap(data_, size_, size, MREMAP_MAYMOVE)
                             : mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  char* const data = static_cast<char*>(mapped);
  // The whole mapping alike, so that it stays one that mremap can move.
  madvise(data, size, MADV_HUGEPAGE);
  if (size >= kChunk) madvise(data + size_, size - size_, kPopulateWrite);
  data_ = data;
  size_ = size;
}

void Bytes::read_all(Source& source) {
  if (source.regular() && *source.size() > 0) {
    if (*source.size() > limit_) throw PastTheLimit();
    pages_.grow(static_cast<std::size_t>(*source.size()));
    // Bytes given back (a look at the first one) come before the file's.
    while (source.has_unread()) size_ += source.read(pages_.data() + size_, capacity() - size_);
    if (capacity() > kChunk && !read_known_size(source.fd())) source.read_failed(errno);
  }
  while (true) {
    // When full (a regular file read to its size, say), a small read looks
    // for more before the memory grows.
    char probe[1 << 16];
    const bool full = size_ == capacity();
    const std::size_t n = full ? source.read(probe, sizeof probe) : source.read(pages_.data() + size_, capacity() - size_);
    if (n == 0) break;
    if (full) {
      if (size_ + n > limit_) throw PastTheLimit();
      pages_.grow(std::min(std::max(capacity() * 2, size_ + sizeof probe), limit_));
      std::memcpy(pages_.data() + size_, probe, n);
    }
    size_ += n;
    check_utf8(size_, false);
  }
  // What a file gains while it is read is read with it; one that ends
  // before the size it had was cut under the reader.
  if (source.regular() && size_ < *source.size()) source.shrank();
  check_utf8(size_, true);
}

// Fills the memory reserved for a file of known size a megabyte at a time,
// while a second thread checks each megabyte as UTF-8 right after it
// arrives: the reading and the checking take about as long as each other.
bool Bytes::read_known_size(int fd) {
  // How much has arrived; the top bit once the reading has ended.
  constexpr std::uint64_t kEnded = std::uint64_t{1} << 63;
  std::atomic<std::uint64_t> progress = size_;
  std::optional<std::thread> checker;
  try {
    checker.emplace([&] {
      while (utf8_) {
        const std::uint64_t now = progress.load(std::memory_order_acquire);
        const std::size_t upto = static_cast<std::size_t>(now & ~kEnded);
        if ((now & kEnded) || upto - checked_ >= kChunk) check_utf8(upto, false);
        if (now & kEnded) return;
        if (upto - checked_ < kChunk) progress.wait(now, std::memory_order_acquire);
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had (a memory limit, say): the check comes after the
    // reading, from where it stands.
  }
  bool ok = true;
  while (size_ < capacity()) {
    const ssize_t n = read(fd, pages_.data() + size_, std::min(capacity() - size_, kChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    size_ += static_cast<std::size_t>(n);
    progress.store(size_, std::memory_order_release);
    progress.notify_one();
  }
  const int saved = errno;
  progress.store(size_ | kEnded, std::memory_order_release);
  progress.notify_one();
  if (checker) checker->join();
  errno = saved;
  return ok;
}

// Checks the bytes from the last check up to the start of the last
// character before `upto`, which may be incomplete (up to `upto` at the
// end). UTF-8 cut where a character starts is UTF-8 exactly when both
// parts are; a part wrongly taken for something else only costs a second
// look at the whole, which decides.
void Bytes::check_utf8(std::size_t upto, bool at_end) {
  if (!utf8_) return;
  std::size_t cut = upto;
  if (!at_end) {
    const auto continuation = [this](std::size_t i) {
      return (static_cast<unsigned char>(pages_.data()[i]) & 0xC0) == 0x80;
    };
    while (cut > checked_ && upto - cut < 4 && continuation(cut - 1)) --cut;
    if (cut > checked_) --cut;  // the last character's first byte
    if (upto - cut > 4) utf8_ = false;  // a character has at most three continuation bytes
  }
  utf8_ = utf8_ && is_valid_utf8(std::string_view(pages_.data() + checked_, cut - checked_));
  checked_ = cut;
}

std::string source_name(const std::optional<std::string>& path) {
  if (!path || *path == "-") return "standard input";
  return "'" + *path + "'";
}

Bytes read_whole(Source& source, std::uint64_t limit) {
  const std::size_t held = static_cast<std::size_t>(std::min<std::uint64_t>(limit, SIZE_MAX));
  if (source.regular() && *source.size() > held)
    throw Exit{kFailed, "input too large for memory: " + source.name() + " holds " + size_text(*source.size()) +
                            ", more than the memory limit of " + size_text(held) + " (--memory-limit)"};
  Bytes bytes(held);
  try {
    bytes.read_all(source);
  } catch (const PastTheLimit&) {
    throw Exit{kFailed, "input too large for memory: " + source.name() + " holds more than the memory limit of " +
                            size_text(held) + " (--memory-limit)"};
  } catch (const std::bad_alloc&) {
    throw Exit{kFailed, "input too large for memory (out of memory with " + size_text(bytes.view().size()) +
                            " of " + source.name() + " read)"};
  }
  return bytes;
}

Bytes read_whole(const std::optional<std::string>& path, int stdin_fd) {
  Source source(path, stdin_fd);
  return read_whole(source, half_the_memory());
}

std::string latin1_warning(std::string_view source, const file_utils::TextForm::BadByte& bad,
                           bool has_utf8_sequences) {
  std::string warning = "warning: " + std::string(source) + " read as Latin-1: " + file_utils::describe(bad) +
                        " is not UTF-8";
  if (has_utf8_sequences) warning += "; its UTF-8 characters show as two or more characters each";
  return warning;
}

std::optional<AskedEncoding> find_encoding(std::string_view name) {
  if (name == kEncodingNames[0]) return AskedEncoding();
  for (std::string_view offered : kEncodingNames)
    if (name == offered) return AskedEncoding(codec::encoding_named(name));
  return std::nullopt;
}

std::optional<std::string> decode_input(const Bytes& bytes, AskedEncoding encoding, std::string_view source, int err_fd) {
  if (bytes.is_utf8() && encoding != codec::Encoding::Latin1) return std::nullopt;
  const std::string from(source);
  if (encoding == codec::Encoding::Utf8) {
    // The check while reading may take UTF-8 for something else; this decides.
    const std::optional<file_utils::TextForm::BadByte> bad = file_utils::first_non_utf8_byte(bytes.view());
    if (!bad) return std::nullopt;
    throw Exit{kFailed, from + " is not UTF-8: " + file_utils::describe(*bad)};
  }
  try {
    file_utils::TextForm form;
    std::string why;
    std::string text = encoding == codec::Encoding::Latin1
                           ? *file_utils::decode_text(bytes.view(), {file_utils::FileEncoding::Latin1}, form, why)
                           : file_utils::decode_text(bytes.view(), form);
    if (form.not_utf8) tell(err_fd, latin1_warning(from, *form.not_utf8, form.has_utf8_sequences));
    return text;
  } catch (const std::bad_alloc&) {
    throw Exit{kFailed, "input too large for memory (out of memory decoding " + size_text(bytes.view().size()) +
                            " of " + from + ")"};
  }
}

}  // namespace gw::cli
