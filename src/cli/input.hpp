// What glyphwise-cli reads: a file or standard input, in pieces or whole,
// and the text its bytes hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec/encoding.hpp"
#include "core/files/file_utils.hpp"

namespace gw::cli {

// The input: a file or standard input, read from where it stands.
class Source {
 public:
  // Opens the file at `path`, or takes `stdin_fd` when there is none or it
  // is "-". Throws Exit, a usage error, when the file can't be opened or is
  // a folder.
  Source(const std::optional<std::string>& path, int stdin_fd);
  ~Source();
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // "standard input" or 'FILE', for messages.
  const std::string& name() const { return name_; }
  int fd() const { return fd_; }
  // A regular file: its size from where reading started is known, and it
  // can be read again at any place.
  bool regular() const { return size_.has_value(); }
  std::optional<std::uint64_t> size() const { return size_; }

  // Reads up to `size` bytes, those given back by unread() first; 0 at the
  // end. At a terminal, no line of progress shows while it waits for
  // someone to type. Throws Exit, a failure, when reading fails.
  std::size_t read(char* into, std::size_t size);
  // The next reads give these bytes first.
  void unread(std::string_view bytes) { pending_.insert(0, bytes); }
  bool has_unread() const { return !pending_.empty(); }
  // Reads at `offset` from where reading started (regular files only).
  std::size_t read_at(std::uint64_t offset, char* into, std::size_t size);
  // Reading goes on at `offset` from where it started (regular files only).
  void skip_to(std::uint64_t offset);
  void rewind() { skip_to(0); }
  // Whether a read now would wait for bytes to come (a pipe, a terminal).
  bool would_wait() const;
  // Throws the Exit for a read that failed with `error`.
  [[noreturn]] void read_failed(int error) const;
  // Throws the Exit for a regular file that ended before the size it had
  // when reading started (a log truncated by its rotation).
  [[noreturn]] void shrank() const;

 private:
  std::string name_;
  int fd_ = -1;
  bool owned_ = false, terminal_ = false;
  std::optional<std::uint64_t> size_;
  std::uint64_t start_ = 0;
  std::string pending_;
};

// Memory straight from the kernel: one mapping of whole pages, in huge
// pages where the kernel has them, that grows without a copy (the kernel
// moves its pages), so that a growing input is never held twice, and whose
// new pages come all at once rather than a fault each on first touch.
class Pages {
 public:
  Pages() = default;
  Pages(Pages&& other) noexcept;
  Pages& operator=(Pages&& other) noexcept;
  ~Pages();

  char* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Grows to at least `size` bytes, keeping those there; throws
  // std::bad_alloc when the kernel has no more.
  void grow(std::size_t size);

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Everything read from the input, and whether it is UTF-8.
// The program neither clears the memory before the bytes land in it nor
// touches it page by page, and it checks the bytes as they arrive, while
// still in the cache: for a big input each of these would cost about as
// much as the reading itself.
class Bytes {
 public:
  // At most `limit` bytes are held; more is too large for memory.
  explicit Bytes(std::size_t limit) : limit_(limit) {}

  std::string_view view() const { return {pages_.data(), size_}; }
  bool is_utf8() const { return utf8_; }

  // Reads the source to its end. Throws std::bad_alloc when the memory
  // runs out or the input passes the limit, and Exit when reading fails.
  void read_all(Source& source);

 private:
  bool read_known_size(int fd);
  void check_utf8(std::size_t upto, bool at_end);
  std::size_t capacity() const { return pages_.size(); }

  std::size_t limit_;
  Pages pages_;
  std::size_t size_ = 0, checked_ = 0;
  bool utf8_ = true;
};

// "standard input" or 'FILE', for messages.
std::string source_name(const std::optional<std::string>& path);

// Reads the whole source. Throws Exit, a failure, when reading fails or the
// input passes `limit` bytes ("--memory-limit" names the flag that sets it).
Bytes read_whole(Source& source, std::uint64_t limit);
// The same for the file at `path` or standard input, up to half the memory.
Bytes read_whole(const std::optional<std::string>& path, int stdin_fd);

// Half of the machine's memory: the default memory limit.
std::uint64_t half_the_memory();

// "warning: standard input read as Latin-1: byte 0xE9 on line 1 (offset 3)
// is not UTF-8", with what became of its UTF-8 characters when it had any.
std::string latin1_warning(std::string_view source, const file_utils::TextForm::BadByte& bad, bool has_utf8_sequences);

// The encoding --encoding asks for, by the codec's name for it; nothing
// (auto) lets the bytes decide.
using AskedEncoding = std::optional<codec::Encoding>;
// The names --encoding takes: auto, and those of the codec's encodings it
// offers.
inline constexpr std::string_view kEncodingNames[] = {"auto", "utf-8", "latin-1"};
// Nothing when `name` is none of kEncodingNames.
std::optional<AskedEncoding> find_encoding(std::string_view name);

// The text the bytes hold, their line ends as they are. Auto: UTF-8 where
// the bytes are UTF-8, else UTF-16 after its byte-order mark, else Latin-1,
// with a warning to `err_fd` that names the first byte that is not UTF-8.
// UTF-8: the bytes must be UTF-8. Latin-1: every byte is one character.
// Nothing when the bytes are the text as they stand. Throws Exit when
// `encoding` refuses the bytes or the memory runs out.
std::optional<std::string> decode_input(const Bytes& bytes, AskedEncoding encoding, std::string_view source, int err_fd);

}  // namespace gw::cli
