// JSON values, the reader and the writers.
//
// The reader takes exactly one value as RFC 8259 defines it, plus the bare
// words NaN, Infinity and -Infinity; integers (numbers without fraction or
// exponent) are exact and of unlimited size up to 4300 digits, other numbers
// are doubles. Escaped lone surrogates are kept as code points, in their
// generalized three-byte UTF-8 form. A key that occurs twice keeps the place
// of its first occurrence and takes the last value.
//
// Nothing here recurses over the nesting of a value: reading, writing,
// copying, comparing and destroying all use explicit stacks, so the depth of
// a document is limited only by memory. Code that walks values should do the
// same, or set its own limit.
//
// While a job is current (core/job.hpp), reading publishes its progress as
// bytes of the text read; reading and writing throw gw::Cancelled when the
// job is asked to stop (read() too: a stop is not a ReadError).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/formats/integer.hpp"

namespace gw::json {

class Value;
class Object;
using Array = std::vector<Value>;

enum class Type : std::uint8_t { Null, Bool, Integer, Double, String, Array, Object };

// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object":
// for messages that say what a value is.
std::string_view describe(Type type);

// A value was used as a type it does not have.
class TypeError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Value {
 public:
  Value() noexcept : type_(Type::Null), big_(false) { u_.i = 0; }
  Value(std::nullptr_t) noexcept : Value() {}
  Value(bool b) noexcept : type_(Type::Bool), big_(false) { u_.b = b; }
  Value(int i) noexcept : Value(static_cast<long long>(i)) {}
  Value(long i) noexcept : Value(static_cast<long long>(i)) {}
  Value(long long i) noexcept : type_(Type::Integer), big_(false) { u_.i = i; }
  Value(unsigned i) noexcept : Value(static_cast<long long>(i)) {}
  Value(unsigned long i);
  Value(unsigned long long i);
  Value(const Integer& i);
  Value(Integer&& i);
  Value(double d) noexcept : type_(Type::Double), big_(false) { u_.d = d; }
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::string_view s) : Value(std::string(s)) {}
  Value(std::string s);
  Value(Array a);
  Value(Object o);

  Value(const Value& other);
  Value(Value&& other) noexcept : type_(other.type_), big_(other.big_), u_(other.u_) {
    other.type_ = Type::Null;
    other.big_ = false;
  }
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value() {
    if (type_ >= Type::String || big_) destroy();
  }

  Type type() const noexcept { return type_; }
  bool is_null() const noexcept { return type_ == Type::Null; }
  bool is_bool() const noexcept { return type_ == Type::Bool; }
  bool is_integer() const noexcept { return type_ == Type::Integer; }
  bool is_double() const noexcept { return type_ == Type::Double; }
  bool is_number() const noexcept { return is_integer() || is_double(); }
  bool is_string() const noexcept { return type_ == Type::String; }
  bool is_array() const noexcept { return type_ == Type::Array; }
  bool is_object() const noexcept { return type_ == Type::Object; }

  // Each throws TypeError when the value has another type.
  bool as_bool() const;
  Integer as_integer() const;
  // The integer when it fits in 64 bits; nothing for other integers and types.
  std::optional<std::int64_t> as_int64() const noexcept;
  double as_double() const;
  const std::string& as_string() const;
  std::string& as_string();
  const Array& as_array() const;
  Array& as_array();
  const Object& as_object() const;
  Object& as_object();

  // Same type and same content; doubles compare by ==, so NaN is unequal
  // to itself. Integers never equal doubles.
  friend bool operator==(const Value& a, const Value& b);

 private:
  friend class Writer;
  friend void swap(Value& a, Value& b) noexcept {
    std::swap(a.type_, b.type_);
    std::swap(a.big_, b.big_);
    std::swap(a.u_, b.u_);
  }
  void destroy() noexcept;
  bool is_big_integer() const noexcept { return big_; }
  const Integer& big_integer() const noexcept { return *u_.big; }
  std::int64_t small_integer() const noexcept { return u_.i; }

  Type type_;
  // Integers that don't fit in 64 bits are held in a separate Integer.
  bool big_;
  union Payload {
    bool b;
    std::int64_t i;
    double d;
    std::string* s;
    Integer* big;
    Array* a;
    Object* o;
  } u_;
};

// Members in insertion order; each key at most once. Large objects keep a
// hash index of their keys so that lookups and duplicate checks stay fast.
class Object {
 public:
  using Member = std::pair<std::string, Value>;
  using const_iterator = std::vector<Member>::const_iterator;

  Object();
  Object(std::initializer_list<Member> members);
  Object(const Object& other);
  Object(Object&& other) noexcept;
  Object& operator=(const Object& other);
  Object& operator=(Object&& other) noexcept;
  ~Object();

  std::size_t size() const noexcept { return members_.size(); }
  bool empty() const noexcept { return members_.empty(); }
  void reserve(std::size_t n) { members_.reserve(n); }
  const_iterator begin() const noexcept { return members_.begin(); }
  const_iterator end() const noexcept { return members_.end(); }
  const Member& operator[](std::size_t index) const { return members_[index]; }
  const std::string& key_at(std::size_t index) const { return members_[index].first; }
  Value& value_at(std::size_t index) { return members_[index].second; }
  const Value& value_at(std::size_t index) const { return members_[index].second; }

  bool contains(std::string_view key) const { return find(key) != nullptr; }
  Value* find(std::string_view key);
  const Value* find(std::string_view key) const;
  // Position of the key, or nothing.
  std::optional<std::size_t> index_of(std::string_view key) const;

  // Stores the value under the key: a key already present keeps its place,
  // a new key goes at the end. Returns the stored value.
  Value& set(std::string_view key, Value value);
  Value& set(std::string&& key, Value value);
  Value& set(const char* key, Value value) { return set(std::string_view(key), std::move(value)); }
  // The value under the key, a null appended at the end when it is absent.
  Value& operator[](std::string_view key);

  friend bool operator==(const Object& a, const Object& b);

 private:
  friend class Value;
  struct Index;
  // The same keys (and index) with null values.
  Object shape_copy() const;
  std::size_t lookup(std::string_view key) const;  // size() when absent
  void index_add(std::size_t position);

  std::vector<Member> members_;
  std::unique_ptr<Index> index_;
};

// ---------------------------------------------------------------- reading

// Why a text could not be read.
enum class ReadErrorKind {
  Syntax,      // not a JSON text by the rules above
  DigitLimit,  // an integer of more than 4300 digits
};

struct ReadError {
  ReadErrorKind kind = ReadErrorKind::Syntax;
  std::size_t offset = 0;  // byte offset in the text where reading stopped
  std::string message() const;
};

// A value or the reason there is none.
class ReadResult {
 public:
  ReadResult(Value v) : value_(std::move(v)) {}
  ReadResult(ReadError e) : error_(e) {}
  bool ok() const noexcept { return value_.has_value(); }
  explicit operator bool() const noexcept { return ok(); }
  Value& value() & { return *value_; }
  Value&& value() && { return std::move(*value_); }
  const ReadError& error() const noexcept { return error_; }

 private:
  std::optional<Value> value_;
  ReadError error_;
};

// Reads one JSON text. `text` is text in the program's sense (UTF-8 with
// possibly generalized surrogates); bytes inside strings are not validated.
ReadResult read(std::string_view text);

// The text is not valid JSON.
class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(std::size_t offset);
  std::size_t offset() const noexcept { return offset_; }

 private:
  std::size_t offset_;
};

// Like read(), but throws SyntaxError, or DigitLimitExceeded (a gw::Failure)
// for an integer of more than 4300 digits.
Value parse(std::string_view text);

// ---------------------------------------------------------------- writing

struct WriteOptions {
  // Spaces per nesting level; 0 writes the compact layout (one line, no spaces).
  int indent = 4;
  // Write every character from U+007F up as \uXXXX (surrogate pairs above
  // U+FFFF), so that the text is pure ASCII.
  bool escape_non_ascii = false;
};

// The writer's styles: JSON Pretty Print, JSON Minify, CSV to JSON, and the
// settings file.
inline constexpr WriteOptions kPretty4{4, false};
inline constexpr WriteOptions kCompact{0, true};
inline constexpr WriteOptions kPretty2{2, true};
inline constexpr WriteOptions kPretty4Ascii{4, true};

// The text of a value, with LF line ends and no final line end. Throws
// DigitLimitExceeded for an integer whose decimal form has more than 4300
// digits.
std::string write(const Value& value, const WriteOptions& options = kPretty4);
// The same, appended to `out`.
void write(const Value& value, const WriteOptions& options, std::string& out);

// A double as the writer lays it out: the shortest digits that read back,
// positional for decimal exponents -4..15 with at least one digit after the
// point, else scientific with a sign and at least two exponent digits;
// -0.0, NaN, Infinity, -Infinity.
std::string format_double(double d);
void append_double(std::string& out, double d);

// A string in double quotes with the writer's escapes.
void append_quoted(std::string& out, std::string_view s, bool escape_non_ascii);

}  // namespace gw::json
