// CSV: a reader that turns a text into records of fields, the header's
// columns for rows keyed by the header, and a writer.
//
// Reading: fields are separated by "," and records by LF; CRs directly
// before an LF or at the very end of the text belong to the line end. A
// field that begins with a double quote runs to the next double quote that
// is not doubled ("" inside stands for one); what follows the closing quote
// up to the next "," or line end is appended as it stands; an unclosed
// quoted field runs to the end of the text. Elsewhere a double quote is an
// ordinary character, and spaces are never removed. An empty line is a
// record without fields. A field longer than 131072 characters, and a CR
// outside quotes with more characters after it on its line, end the reading
// with an error.
//
// While a job is current (core/job.hpp), the reader publishes its progress
// as bytes of the text read; the reader and the writer throw gw::Cancelled
// when the job is asked to stop.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/job.hpp"

namespace gw::csv {

inline constexpr std::size_t kFieldLimit = 131072;  // characters

// The reader met one of its two error conditions; what() is one line.
class Error : public std::runtime_error {
 public:
  Error(const std::string& message, std::size_t offset) : std::runtime_error(message), offset_(offset) {}
  // The byte of the text it is at: the carriage return, or the field's start.
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text), pass_(text.size(), 256u << 10) {}

  // Reads the next record into `fields`: views into the text or into the
  // reader's own buffer, valid until the next call. Returns false when there
  // is no record left. Throws Error.
  bool next(std::vector<std::string_view>& fields);

  // How many records next() has returned.
  std::size_t record_count() const { return records_; }
  // The byte where the record next() returned last begins.
  std::size_t record_offset() const { return record_start_; }

 private:
  struct Span {
    std::size_t offset;
    std::size_t length;
    bool buffered;  // offset into buffer_ rather than into the text
  };
  // Consumes a line end (LF, or CRs before an LF or the end of the text) at
  // pos_; false when pos_ is at a CR that has more characters after it on
  // its line.
  bool take_line_end();
  [[noreturn]] void fail_cr() const;
  void check_length(std::string_view value, std::size_t start) const;

  std::string_view text_;
  Pass pass_;
  std::size_t pos_ = 0;
  std::size_t records_ = 0;
  std::size_t record_start_ = 0;
  std::string buffer_;
  std::vector<Span> spans_;
};

// The columns of rows keyed by a header: each name once, at the place of its
// first occurrence, taking the field of the last column of that name.
struct Columns {
  std::vector<std::string> names;
  std::vector<std::size_t> positions;  // the header position each name reads
  std::size_t header_size = 0;         // fields past it go under the null key

  // The index in `names` of a name, or npos.
  std::size_t find(std::string_view name) const;
};

Columns columns_of(const std::vector<std::string_view>& header);

// Writing: fields joined by ","; a field holding ",", a double quote, CR or
// LF is enclosed in double quotes with its quotes doubled. A record of one
// empty field is written as two double quotes. Every record ends with CR LF.
void append_field(std::string& out, std::string_view field);
template <typename Fields>
void append_record(std::string& out, const Fields& fields) {
  if (fields.size() == 1 && std::string_view(fields[0]).empty()) {
    out.append("\"\"");
  } else {
    // A record may have millions of fields: a look at the stop flag every 64 Ki.
    std::size_t k = 0;
    for (const auto& f : fields) {
      if (k != 0) out.push_back(',');
      if ((++k & 0xFFFF) == 0) check_stop();
      append_field(out, f);
    }
  }
  out.append("\r\n");
}

}  // namespace gw::csv
