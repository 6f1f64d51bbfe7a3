/*
 * Splits CSV text into records in one forward pass, maps header names to column positions, and
 * quotes fields for output. The reader moves one byte position through the text: each call takes
 * fields up to a line end and leaves the position at the start of the next record. Fields are
 * first noted as offsets, and become views only when the record is complete. Text is copied only
 * for quoted fields that are not one contiguous piece.
 */
#include "core/formats/csv.hpp"

#include <cstring>
#include <unordered_map>

#include "core/text/text.hpp"

namespace gw::csv {

namespace {

// The first of ",", LF or CR at or after `i`, or the end.
std::size_t unquoted_end(std::string_view s, std::size_t i) {
  const std::size_t n = s.size();
  while (i < n) {
    const char c = s[i];
    if (c == ',' || c == '\n' || c == '\r') break;
    ++i;
  }
  return i;
}

}  // namespace

// The count goes up only when a record is complete, so the one being read is number records_ + 1.
void Reader::fail_cr() const {
  throw Error("carriage return inside an unquoted field in record " + std::to_string(records_ + 1), pos_);
}

void Reader::check_length(std::string_view value, std::size_t start) const {
  // Characters never outnumber bytes, so most fields need no count.
  if (value.size() > kFieldLimit && count_code_points(value) > kFieldLimit)
    throw Error("field longer than " + std::to_string(kFieldLimit) + " characters in record " +
                std::to_string(records_ + 1), start);
}

bool Reader::take_line_end() {
  const std::size_t n = text_.size();
  if (pos_ == n) return true;
  if (text_[pos_] == '\n') {
    ++pos_;
    return true;
  }
  // A run of CRs counts as a line end only if an LF or the end of the text follows. Otherwise pos_
  // stays put, so that fail_cr() reports the offset of the first CR.
  std::size_t r = pos_;
  while (r < n && text_[r] == '\r') ++r;
  if (r == n) {
    pos_ = n;
    return true;
  }
  if (text_[r] == '\n') {
    pos_ = r + 1;
    return true;
  }
  return false;
}

bool Reader::next(std::vector<std::string_view>& fields) {
  fields.clear();
  const std::size_t n = text_.size();
  if (pos_ >= n) return false;
  pass_.at(pos_);
  record_start_ = pos_;
  if (text_[pos_] == '\n' || text_[pos_] == '\r') {
    if (!take_line_end()) fail_cr();
    ++records_;
    return true;  // an empty line: no fields
  }
  buffer_.clear();
  spans_.clear();
  while (true) {
    pass_.at(pos_);  // at every field: one record may hold the whole text
    const std::size_t field_start = pos_;
    if (pos_ < n && text_[pos_] == '"') {
      // Quoted: the pieces between doubled quotes go to the buffer, unless
      // the field is one piece with nothing after its closing quote.
      std::size_t i = pos_ + 1;
      // All buffered fields of a record share buffer_, so this one has to remember where its part
      // begins.
      const std::size_t buffered_at = buffer_.size();
      bool buffered = false;
      std::size_t piece_start = i, piece_end = n;
      bool closed = false;
      while (true) {
        const void* hit = std::memchr(text_.data() + i, '"', n - i);
        if (!hit) {
          piece_end = n;
          i = n;
          break;
        }
        const std::size_t q = static_cast<const char*>(hit) - text_.data();
        if (q + 1 < n && text_[q + 1] == '"') {
          // Takes the piece with the first quote of the pair and skips the second: "a""b"c adds
          // a", then b, then the tail c, giving a"bc.
          buffer_.append(text_.substr(piece_start, q + 1 - piece_start));
          buffered = true;
          i = piece_start = q + 2;
          continue;
        }
        piece_end = q;
        i = q + 1;
        closed = true;
        break;
      }
      std::size_t tail_end = closed ? unquoted_end(text_, i) : i;
      if (!buffered && tail_end == i) {
        spans_.push_back({piece_start, piece_end - piece_start, false});
      } else {
        buffer_.append(text_.substr(piece_start, piece_end - piece_start));
        buffer_.append(text_.substr(i, tail_end - i));
        spans_.push_back({buffered_at, buffer_.size() - buffered_at, true});
      }
      pos_ = tail_end;
    } else {
      const std::size_t end = unquoted_end(text_, pos_);
      spans_.push_back({pos_, end - pos_, false});
      pos_ = end;
    }
    const Span& s = spans_.back();
    check_length((s.buffered ? std::string_view(buffer_) : text_).substr(s.offset, s.length), field_start);
    if (pos_ < n && text_[pos_] == ',') {
      ++pos_;
      // A comma promises another field even at the end of the text: "a," gives a and an empty
      // field.
      continue;
    }
    if (!take_line_end()) fail_cr();
    break;
  }
  // Views wait until here because buffer_ may reallocate while fields are still being appended.
  fields.reserve(spans_.size());
  for (const Span& s : spans_)
    fields.push_back((s.buffered ? std::string_view(buffer_) : text_).substr(s.offset, s.length));
  ++records_;
  return true;
}

std::size_t Columns::find(std::string_view name) const {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (names[k] == name) return k;
  return std::string_view::npos;
}

Columns columns_of(const std::vector<std::string_view>& header) {
  Columns c;
  c.header_size = header.size();
  std::unordered_map<std::string_view, std::size_t> index;
  for (std::size_t k = 0; k < header.size(); ++k) {
    if ((k & 0xFFFF) == 0xFFFF) check_stop();
    auto [it, added] = index.try_emplace(header[k], c.names.size());
    if (added) {
      c.names.emplace_back(header[k]);
      c.positions.push_back(k);
    } else {
      // A repeated name keeps its index but reads the later column: a,b,a gives names a,b and
      // positions 2,1.
      c.positions[it->second] = k;
    }
  }
  return c;
}

void append_field(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out.append(field);
    return;
  }
  out.push_back('"');
  std::size_t start = 0;
  for (std::size_t q = field.find('"'); q != std::string_view::npos; q = field.find('"', q + 1)) {
    // Copies up to and including the quote, and the next line adds its double.
    out.append(field.substr(start, q + 1 - start));
    out.push_back('"');
    start = q + 1;
  }
  out.append(field.substr(start));
  out.push_back('"');
}

}  // namespace gw::csv
