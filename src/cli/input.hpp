// What glyphwise-cli reads: a file or standard input, whole, and the text
// its bytes hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gw::cli {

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

// Everything read from a file or standard input, and whether it is UTF-8.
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

  // Reads `fd` to its end; false with errno set when a read fails. Throws
  // std::bad_alloc when the memory runs out or the input passes the limit.
  bool read_all(int fd);

 private:
  bool read_known_size(int fd);
  void check_utf8(std::size_t upto, bool at_end);
  std::size_t capacity() const { return pages_.size(); }

  std::size_t limit_;
  Pages pages_;
  std::size_t size_ = 0, checked_ = 0;
  bool utf8_ = true;
};

// Where the bytes come from, for messages: "standard input" or 'FILE'.
std::string source_name(const std::optional<std::string>& path);

// Reads the file at `path` whole, or `stdin_fd` when there is none or it is
// "-". Throws Exit: a usage error when the file can't be opened or is a
// folder, a failure when reading fails or the input is too large for memory.
Bytes read_whole(const std::optional<std::string>& path, int stdin_fd);

// How --encoding reads the bytes, and its names for it.
enum class Encoding { Auto, Utf8, Latin1 };
inline constexpr std::string_view kEncodingNames[] = {"auto", "utf-8", "latin-1"};
std::optional<Encoding> find_encoding(std::string_view name);

// The text the bytes hold, their line ends as they are. Auto: UTF-8 where
// the bytes are UTF-8, else UTF-16 after its byte-order mark, else Latin-1,
// with a warning to `err_fd` that names the first byte that is not UTF-8.
// Utf8: the bytes must be UTF-8. Latin1: every byte is one character.
// Nothing when the bytes are the text as they stand. Throws Exit when
// `encoding` refuses the bytes or the memory runs out.
std::optional<std::string> decode_input(const Bytes& bytes, Encoding encoding, std::string_view source, int err_fd);

}  // namespace gw::cli
