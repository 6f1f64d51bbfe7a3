/*
 * Converts between JSON and CSV, reprints JSON indented or compact, and pulls one column out of
 * CSV. JSON is read whole into a tree, CSV record by record through csv::Reader, and the output is
 * built in one string. Syntax and CSV errors leave as refusals, so a caller gets a complete result
 * or an exception. JSON values become CSV fields through append_field_text, which writes arrays
 * and objects in a one-line notation with None, True and quoted strings.
 */
#include "core/text_handler/data_formats.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>
#include <vector>

#include "core/csv.hpp"
#include "core/integer.hpp"
#include "core/job.hpp"
#include "core/refusal.hpp"
#include "core/text.hpp"
#include "core/unicode.hpp"

namespace gw::data_formats {

namespace {

// A reader error other than syntax is the 4300-digit limit; it is the
// cycle's to report.
[[noreturn]] void throw_read_failure(const json::ReadError& error) {
  if (error.kind == json::ReadErrorKind::DigitLimit) throw DigitLimitExceeded();
  throw Failure(error.message());
}

// ----------------------------------------------------------- field texts

void append_integer(std::string& out, const json::Value& v) {
  // Values that fit 64 bits take the short route; the buffer's 24 bytes hold the longest one, 19
  // digits and a sign. Larger integers go through the decimal conversion.
  if (auto small = v.as_int64()) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, *small);
    out.append(buf, r.ptr);
  } else {
    out.append(to_decimal(v.as_integer()));
  }
}

void append_number_text(std::string& out, double d) {
  // NaN and the infinities get their names here, so append_double is handed finite values only.
  if (std::isnan(d)) {
    out.append("nan");
  } else if (std::isinf(d)) {
    out.append(d < 0 ? "-inf" : "inf");
  } else {
    json::append_double(out, d);
  }
}

bool is_printable(char32_t c) {
  using unicode::Category;
  // Controls, format characters, surrogates, private-use and unassigned code points and all
  // separators count as not printable. The plain space is a separator too, but
  // append_quoted_string copies 0x20 to 0x7E before it asks.
  switch (unicode::general_category(c)) {
    case Category::Cc: case Category::Cf: case Category::Cs: case Category::Co:
    case Category::Cn: case Category::Zl: case Category::Zp: case Category::Zs:
      return false;
    default:
      return true;
  }
}

void append_hex_escape(std::string& out, char prefix, char32_t c, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('\\');
  out.push_back(prefix);
  // Walks the hexadecimal digits from the highest down: 0x1B with two digits takes shifts 4 and 0
  // and writes 1, then b.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 0xF]);
}

// A string inside the nested notation: in single quotes, or in double quotes
// when it holds a single quote and no double quote.
void append_quoted_string(std::string& out, std::string_view s) {
  const char quote =
      (s.find('\'') != std::string_view::npos && s.find('"') == std::string_view::npos) ? '"' : '\'';
  out.push_back(quote);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const char32_t c = next_code_point(s, i);
    // Only the quote in use is escaped; the other kind is copied. A string with both kinds is put
    // in single quotes, so its single quotes get a backslash.
    if (c == '\\' || c == static_cast<unsigned char>(quote)) {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c == '\t') {
      out.append("\\t");
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else if (c >= 0x80 && is_printable(c)) {
      out.append(s.substr(at, i - at));
    } else if (c <= 0xFF) {
      // What is left gets the shortest escape of 2, 4 or 8 digits that holds the value; a no-break
      // space, 0xA0, takes two.
      append_hex_escape(out, 'x', c, 2);
    } else if (c <= 0xFFFF) {
      append_hex_escape(out, 'u', c, 4);
    } else {
      append_hex_escape(out, 'U', c, 8);
    }
  }
  out.push_back(quote);
}

void append_nested_scalar(std::string& out, const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: out.append("None"); break;
    case json::Type::Bool: out.append(v.as_bool() ? "True" : "False"); break;
    case json::Type::Integer: append_integer(out, v); break;
    case json::Type::Double: append_number_text(out, v.as_double()); break;
    case json::Type::String: append_quoted_string(out, v.as_string()); break;
    // Containers do not reach this: append_nested opens them itself.
    default: break;
  }
}

// Arrays and objects on one line, walked with a stack of our own so that no
// depth of nesting can exhaust the call stack.
void append_nested(std::string& out, const json::Value& root) {
  struct Frame {
    // Points into the JSON tree, which must stay unchanged during the walk; `index` is the next
    // child to write.
    const json::Value* container;
    std::size_t index;
  };
  std::vector<Frame> stack;
  auto open = [&](const json::Value& v) {
    out.push_back(v.is_array() ? '[' : '{');
    stack.push_back({&v, 0});
  };
  StopPoll poll(1u << 14);
  open(root);
  // Each round writes one child or closes one container; a container met as a child is finished
  // before its parent goes on. {"a": [1, null]} becomes {'a': [1, None]}.
  while (!stack.empty()) {
    poll.tick();
    Frame& top = stack.back();
    const json::Value& container = *top.container;
    const std::size_t size =
        container.is_array() ? container.as_array().size() : container.as_object().size();
    if (top.index == size) {
      out.push_back(container.is_array() ? ']' : '}');
      stack.pop_back();
      continue;
    }
    if (top.index > 0) out.append(", ");
    const json::Value* child;
    if (container.is_array()) {
      child = &container.as_array()[top.index];
    } else {
      const json::Object& object = container.as_object();
      append_quoted_string(out, object.key_at(top.index));
      out.append(": ");
      child = &object.value_at(top.index);
    }
    // Must come before open(): its push_back may move the stack's storage and leave `top`
    // dangling.
    ++top.index;
    if (child->is_array() || child->is_object()) {
      open(*child);
    } else {
      append_nested_scalar(out, *child);
    }
  }
}

void append_field_text(std::string& out, const json::Value& v) {
  switch (v.type()) {
    // Null leaves the field empty, unlike the None it gives inside an array; a string is likewise
    // bare here and quoted there.
    case json::Type::Null: break;
    case json::Type::Bool: out.append(v.as_bool() ? "True" : "False"); break;
    case json::Type::Integer: append_integer(out, v); break;
    case json::Type::Double: append_number_text(out, v.as_double()); break;
    case json::Type::String: out.append(v.as_string()); break;
    case json::Type::Array:
    case json::Type::Object: append_nested(out, v); break;
  }
}


// ------------------------------------------------------------ CSV to JSON

// Writes one row of the indented array: the columns in header order, then
// the surplus fields under "null".
void append_row(std::string& out, const csv::Columns& columns,
                const std::vector<std::string>& quoted_keys,
                const std::vector<std::string_view>& fields) {
  out.append("  {");
  bool first = true;
  // A header may have millions of columns: a look at the stop flag every 64 Ki.
  for (std::size_t k = 0; k < columns.names.size(); ++k) {
    if ((k & 0xFFFF) == 0xFFFF) check_stop();
    out.append(first ? "\n    " : ",\n    ");
    first = false;
    out.append(quoted_keys[k]);
    const std::size_t at = columns.positions[k];
    // A row may be shorter than the header, and the columns it does not reach are null: header a,b
    // with the row 1 gives "a": "1" and "b": null.
    if (at < fields.size()) {
      json::append_quoted(out, fields[at], true);
    } else {
      out.append("null");
    }
  }
  // Surplus is measured against the header's own width: with header a,b the row 1,2,3 ends in
  // "null": ["3"].
  if (fields.size() > columns.header_size) {
    out.append(first ? "\n    \"null\": [" : ",\n    \"null\": [");
    first = false;
    for (std::size_t k = columns.header_size; k < fields.size(); ++k) {
      if ((k & 0xFFFF) == 0xFFFF) check_stop();
      out.append(k == columns.header_size ? "\n      " : ",\n      ");
      json::append_quoted(out, fields[k], true);
    }
    out.append("\n    ]");
  }
  // `first` still true means that nothing was written, and the braces close on the same line as
  // {}.
  out.append(first ? "}" : "\n  }");
}

// A close upper estimate of the output of CSV to JSON, so that the output
// is reserved once: the fields escaped (every byte of the text counted as a
// field byte), plus for each field its key and layout, and for each record
// its braces. Growing the output instead would touch up to twice its size
// in fresh memory.
std::size_t estimate_json_size(std::string_view text, const std::vector<std::string>& quoted_keys) {
  static const auto escaped_size = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      if (b < 0x20) t[b] = (b == '\b' || b == '\f' || b == '\n' || b == '\r' || b == '\t') ? 2 : 6;
      else if (b == '"' || b == '\\') t[b] = 2;
      else if (b < 0x7F) t[b] = 1;
      else if (b == 0x7F) t[b] = 6;
      else if (b < 0xC0) t[b] = 0;   // continuation bytes: counted with their lead
      else if (b < 0xF0) t[b] = 6;   // one \uXXXX
      else t[b] = 12;                // a surrogate pair
    }
    return t;
  }();
  std::size_t escaped = 0, separators = 0, lines = 0;
  Pass pass = Pass::quiet();  // the reading of the records shows the progress
  for (std::size_t i = 0; i < text.size(); i += kCheckBlock) {
    for (unsigned char b : text.substr(i, kCheckBlock)) {
      escaped += escaped_size[b];
      separators += b == ',';
      lines += b == '\n';
    }
    pass.at(i);
  }
  std::size_t keys = 0;
  for (const auto& k : quoted_keys) keys += k.size();
  // The 8 covers a comma, a line break, four spaces and two quotes; the rest is the average key
  // length plus one. For the lines "a,b" and "1,2" the estimate is 8 escaped bytes + 4 fields x 14
  // + 2 lines x 12 + 16 = 104 bytes, for an output of 38.
  const std::size_t per_field = 8 + (quoted_keys.empty() ? 0 : keys / quoted_keys.size() + 1);
  const std::size_t estimate = escaped + (separators + lines + 1) * per_field + (lines + 1) * 12 + 16;
  // Never more than a generous multiple of the text: past that, let it grow.
  return std::min(estimate, text.size() * 12 + 4096);
}

}  // namespace

std::string field_text(const json::Value& value) {
  std::string out;
  append_field_text(out, value);
  return out;
}

std::string json_pretty_print(std::string_view text) {
  auto result = json::read(text);
  // A syntax error becomes a refusal; the digit limit goes to throw_read_failure, which throws a
  // type of its own.
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax) throw refusal<RefusalKind::InvalidJson>();
    throw_read_failure(result.error());
  }
  return json::write(result.value(), json::kPretty4);
}

std::string json_minify(std::string_view text) {
  auto result = json::read(text);
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax) throw refusal<RefusalKind::InvalidJson>();
    throw_read_failure(result.error());
  }
  return json::write(result.value(), json::kCompact);
}

std::string csv_to_json(std::string_view text) {
  // The test counts text lines, not records.
  if (strip_ws(text).find('\n') == std::string_view::npos)
    throw refusal<RefusalKind::TooFewCsvRows>();
  try {
    csv::Reader reader(text);
    std::vector<std::string_view> fields;
    // The first record is the header. A quoted line break inside it passes the test above even if
    // no row follows; the result is then [].
    reader.next(fields);
    const csv::Columns columns = csv::columns_of(fields);
    std::vector<std::string> quoted_keys;
    quoted_keys.reserve(columns.names.size());
    // The keys are the same in each row, so they are quoted once here, with their colon and space,
    // and copied from then on.
    for (const auto& name : columns.names) {
      std::string key;
      json::append_quoted(key, name, true);
      key.append(": ");
      quoted_keys.push_back(std::move(key));
    }
    std::string out;
    out.reserve(estimate_json_size(text, quoted_keys));
    out.push_back('[');
    bool any = false;
    while (reader.next(fields)) {
      // A record without fields gives no element; it is skipped before the comma is written, so
      // none is left over.
      if (fields.empty()) continue;
      out.append(any ? ",\n" : "\n");
      any = true;
      append_row(out, columns, quoted_keys, fields);
    }
    out.append(any ? "\n]" : "]");
    return out;
  } catch (const csv::Error& e) {
    throw refusal<RefusalKind::CsvToJson>(e.what());
  }
}

std::string json_to_csv(std::string_view text) {
  auto result = json::read(text);
  if (!result.ok()) {
    if (result.error().kind == json::ReadErrorKind::Syntax) throw refusal<RefusalKind::InvalidJsonFormat>();
    // Unlike in the two printing functions, the digit limit too ends as a refusal here, with the
    // reader's message.
    throw refusal<RefusalKind::JsonToCsv>(result.error().message());
  }
  const json::Value& root = result.value();
  if (!root.is_array() || root.as_array().empty())
    throw refusal<RefusalKind::NotAnArrayOfObjects>();
  const json::Array& elements = root.as_array();
  if (!elements.front().is_object()) throw refusal<RefusalKind::ArrayWithoutObjects>();
  const json::Object& first = elements.front().as_object();

  std::string out;
  out.reserve(text.size() + 16);
  std::vector<std::string_view> header;
  header.reserve(first.size());
  // The first element alone sets the columns and their order; later elements may lack some of them
  // but may not add any.
  for (const auto& member : first) header.push_back(member.first);
  csv::append_record(out, header);

  std::vector<std::string> fields(first.size());
  // The reading showed the progress; the rows only check for a stop.
  Pass pass = Pass::quiet(64u << 10);
  for (std::size_t e = 0; e < elements.size(); ++e) {
    pass.at(out.size());
    const json::Value& element = elements[e];
    if (!element.is_object()) {
      throw refusal<RefusalKind::JsonToCsv>("element " + std::to_string(e + 1) + " is " +
                                            std::string(json::describe(element.type())) + ", not an object");
    }
    const json::Object& object = element.as_object();
    std::size_t found = 0;
    for (std::size_t k = 0; k < header.size(); ++k) {
      if ((k & 0xFFFF) == 0xFFFF) check_stop();
      // The strings are reused from row to row; without the clearing, a missing key would show the
      // previous row's value instead of an empty field.
      fields[k].clear();
      if (const json::Value* v = object.find(header[k])) {
        ++found;
        append_field_text(fields[k], *v);
      }
    }
    // Fewer hits than members means that some key has no column. With columns a and b, {"a": 1,
    // "c": 2} has one hit and two members, and the message names 'c'.
    if (found < object.size()) {
      std::string reason = "element " + std::to_string(e + 1) + " has keys that are not columns: ";
      bool first_key = true;
      for (const auto& member : object) {
        if (first.contains(member.first)) continue;
        if (!first_key) reason.append(", ");
        first_key = false;
        append_quoted_string(reason, member.first);
      }
      throw refusal<RefusalKind::JsonToCsv>(reason);
    }
    csv::append_record(out, fields);
  }
  return out;
}

std::string extract_csv_column(std::string_view text, std::string_view column_name) {
  // The whole text is read before any row is looked at, so that an error of
  // the reader anywhere wins over what the rows would say.
  std::string out;
  std::optional<Refusal> refused;
  try {
    csv::Reader reader(text);
    std::vector<std::string_view> fields;
    // Text without any record gives an empty result, not a refusal.
    if (!reader.next(fields)) return out;
    const csv::Columns columns = csv::columns_of(fields);
    const std::size_t column = columns.find(column_name);
    std::size_t row = 0;
    while (reader.next(fields)) {
      if (fields.empty()) continue;
      ++row;
      if (refused) continue;
      // Tested inside the loop, so an unknown column is refused only if there is a data row; a
      // header alone gives an empty result.
      if (column == std::string_view::npos) {
        refused = refusal<RefusalKind::ColumnNotFound>(column_name);
        continue;
      }
      const std::size_t at = columns.positions[column];
      if (at >= fields.size()) {
        refused = refusal<RefusalKind::ExtractCsvColumn>("data row " + std::to_string(row) +
                                                         " is too short to have a value in the column");
        continue;
      }
      // Testing the row number and not `out` keeps empty values in place: an empty value followed
      // by "x" gives an empty line and then x.
      if (row > 1) out.push_back('\n');
      out.append(fields[at]);
    }
  } catch (const csv::Error& e) {
    throw refusal<RefusalKind::ExtractCsvColumn>(e.what());
  }
  if (refused) throw *refused;
  return out;
}

std::string run_json_pretty_print(std::string_view input, const Options&) { return json_pretty_print(input); }
std::string run_json_minify(std::string_view input, const Options&) { return json_minify(input); }
std::string run_csv_to_json(std::string_view input, const Options&) { return csv_to_json(input); }
std::string run_json_to_csv(std::string_view input, const Options&) { return json_to_csv(input); }

std::string run_extract_csv_column(std::string_view input, const Options& options) {
  auto name = options.text("column_entry");
  // Only a missing name is refused here; an empty one is looked up like any other.
  if (!name) throw refusal<RefusalKind::NoColumnName>();
  return extract_csv_column(input, *name);
}

}  // namespace gw::data_formats
