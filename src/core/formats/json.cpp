/*
 * Holds JSON values in memory, reads them from text and writes them back. A Value keeps small
 * scalars inline and puts strings, containers and oversized integers in blocks from block_pool; an
 * Object keeps members in insertion order and adds a hash index once it grows. Text comes in
 * through read or parse, which run a Reader that stages finished elements on shared lists until
 * their container closes. Text goes out through write, which walks the value twice, first to
 * measure it and then to fill a buffer of that size. Nested arrays and objects are handled with
 * explicit lists rather than recursion, so depth costs heap, not stack.
 */
#include "core/formats/json.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "core/formats/block_pool.hpp"
#include "core/job.hpp"
#include "core/text/text.hpp"

namespace gw::json {

// ================================================================ Value

namespace {

bool is_container(const Value& v) { return v.is_array() || v.is_object(); }

// Empty containers don't count: destroying one goes no deeper, so destroy() can leave them where
// they are.
bool is_nonempty_container(const Value& v) {
  return (v.is_array() && !v.as_array().empty()) || (v.is_object() && !v.as_object().empty());
}

}  // namespace

Value::Value(unsigned long i) : Value(static_cast<unsigned long long>(i)) {}

// Numbers up to 9223372036854775807 stay inline and 9223372036854775808 is the first to go to a
// block. The split has to stay strict, because operator== calls an inline and a big integer
// different without looking at their numbers.
Value::Value(unsigned long long i) : type_(Type::Integer), big_(false) {
  if (i <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
    u_.i = static_cast<std::int64_t>(i);
  } else {
    Integer big;
    // One word of sizeof i bytes, in native byte order and with no unused bits, so the full
    // unsigned long long arrives even where unsigned long is narrower.
    mpz_import(big.get_mpz_t(), 1, 1, sizeof i, 0, 0, &i);
    big_ = true;
    u_.big = block_pool::make<Integer>(std::move(big));
  }
}

// get_si() returns a long, so the inline form is chosen only where a long has 64 bits and the
// number fits in it.
Value::Value(const Integer& i) : type_(Type::Integer), big_(false) {
  if (i.fits_slong_p() && sizeof(long) == sizeof(std::int64_t)) {
    u_.i = i.get_si();
  } else {
    big_ = true;
    u_.big = block_pool::make<Integer>(i);
  }
}

// Also brings a number back inline after a detour through GMP: the reader builds the 19-digit
// 1000000000000000000 as an Integer, and it ends up in u_.i here.
Value::Value(Integer&& i) : type_(Type::Integer), big_(false) {
  if (i.fits_slong_p() && sizeof(long) == sizeof(std::int64_t)) {
    u_.i = i.get_si();
  } else {
    big_ = true;
    u_.big = block_pool::make<Integer>(std::move(i));
  }
}

// The string moves into a block that this value owns. Blocks come from block_pool::make and
// destroy() returns them with block_pool::destroy; the two must stay paired.
Value::Value(std::string s) : type_(Type::String), big_(false) {
  u_.s = block_pool::make<std::string>(std::move(s));
}

Value::Value(Array a) : type_(Type::Array), big_(false) { u_.a = block_pool::make<Array>(std::move(a)); }

Value::Value(Object o) : type_(Type::Object), big_(false) { u_.o = block_pool::make<Object>(std::move(o)); }

// Copies level by level with an explicit list of pending (source, target)
// pairs: every container of the target is sized before its children are
// filled in, so the addresses on the list stay valid.
Value::Value(const Value& other) : type_(Type::Null), big_(false) {
  // Starts as a plain null, the same state as the fresh elements further down, so the loop can
  // treat this value and nested targets alike.
  u_.i = 0;
  std::vector<std::pair<const Value*, Value*>> pending;
  const Value* src = &other;
  Value* dst = this;
  for (;;) {
    switch (src->type_) {
      case Type::Null:
      case Type::Bool:
      case Type::Double:
        dst->type_ = src->type_;
        dst->u_ = src->u_;
        break;
      case Type::Integer:
        dst->type_ = Type::Integer;
        // For a big integer the union holds a pointer, so copying the union would leave two values
        // owning one block; the number itself is copied instead.
        if (src->big_) {
          dst->u_.big = block_pool::make<Integer>(*src->u_.big);
          dst->big_ = true;
        } else {
          dst->u_ = src->u_;
        }
        break;
      case Type::String:
        dst->u_.s = block_pool::make<std::string>(*src->u_.s);
        dst->type_ = Type::String;
        break;
      case Type::Array: {
        const Array& from = *src->u_.a;
        dst->u_.a = block_pool::make<Array>(from.size());
        dst->type_ = Type::Array;
        Array& to = *dst->u_.a;
        // Runs backwards because the list is taken from its end, so nested containers are then
        // filled front to back. Anything that isn't a container is copied on the spot; that
        // assignment comes back to this constructor but goes no deeper.
        for (std::size_t i = from.size(); i-- > 0;) {
          if (is_container(from[i]))
            pending.emplace_back(&from[i], &to[i]);
          else
            to[i] = from[i];
        }
        break;
      }
      case Type::Object: {
        const Object& from = *src->u_.o;
        // Brings over the keys and the index with null values, so no key is looked up or hashed
        // again and position i means the same member on both sides.
        dst->u_.o = block_pool::make<Object>(from.shape_copy());
        dst->type_ = Type::Object;
        Object& to = *dst->u_.o;
        for (std::size_t i = from.size(); i-- > 0;) {
          if (is_container(from.value_at(i)))
            pending.emplace_back(&from.value_at(i), &to.value_at(i));
          else
            to.value_at(i) = from.value_at(i);
        }
        break;
      }
    }
    if (pending.empty()) break;
    std::tie(src, dst) = pending.back();
    pending.pop_back();
  }
}

// The copy is complete before the old content is touched. If copying throws, this value is
// unchanged, and assigning a value from somewhere inside itself, such as an array's own element,
// still reads intact data.
Value& Value::operator=(const Value& other) {
  if (this != &other) {
    Value copy(other);
    swap(*this, copy);
  }
  return *this;
}

// The earlier content moves to `old`, which frees it at the end of the block, after this value has
// taken over the new content.
Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    Value old(std::move(*this));
    swap(*this, other);
  }
  return *this;
}

// Dismantles nested containers from a list instead of recursing, so that
// destroying a deeply nested value can't exhaust the stack: every nested
// container that still has children is moved onto the list before its
// parent goes, and each item on the list is stripped the same way.
void Value::destroy() noexcept {
  // Must be called only on a value that owns a block: whatever is not a big integer, a string or
  // an array is freed as an object at the end, so a null, boolean, double or inline integer must
  // not get here.
  if (big_) {
    block_pool::destroy(u_.big);
  } else if (type_ == Type::String) {
    block_pool::destroy(u_.s);
  } else {
    std::vector<Value> pending;
    auto strip = [&pending](Value& v) {
      if (v.type_ == Type::Array) {
        for (Value& child : *v.u_.a)
          if (is_nonempty_container(child)) pending.push_back(std::move(child));
      } else if (v.type_ == Type::Object) {
        for (std::size_t i = 0; i < v.u_.o->size(); ++i) {
          Value& child = v.u_.o->value_at(i);
          if (is_nonempty_container(child)) pending.push_back(std::move(child));
        }
      }
    };
    try {
      strip(*this);
      while (!pending.empty()) {
        // Taken off the list before stripping, since strip() appends to the same list and could
        // move its items. When v goes out of scope its children with content have already left, so
        // its own destruction stops one level down.
        Value v = std::move(pending.back());
        pending.pop_back();
        strip(v);
      }
    } catch (...) {
      // Only the list itself can fail to grow; whatever is left is freed
      // the ordinary way.
    }
    if (type_ == Type::Array)
      block_pool::destroy(u_.a);
    else
      block_pool::destroy(u_.o);
  }
  // Back to a null that owns nothing, so a later destruction or assignment doesn't free the block
  // a second time.
  type_ = Type::Null;
  big_ = false;
}

namespace {
[[noreturn]] void wrong_type(const char* wanted) {
  throw TypeError(std::string("JSON value is not ") + wanted);
}
}  // namespace

bool Value::as_bool() const {
  if (type_ != Type::Bool) wrong_type("a boolean");
  return u_.b;
}

Integer Value::as_integer() const {
  if (type_ != Type::Integer) wrong_type("an integer");
  if (big_) return *u_.big;
  return Integer(static_cast<long>(u_.i));
}

// Reports both a wrong type and a number beyond 64 bits as nullopt instead of throwing;
// as_integer() gives the number at any size.
std::optional<std::int64_t> Value::as_int64() const noexcept {
  if (type_ != Type::Integer || big_) return std::nullopt;
  return u_.i;
}

double Value::as_double() const {
  if (type_ != Type::Double) wrong_type("a double");
  return u_.d;
}

const std::string& Value::as_string() const {
  if (type_ != Type::String) wrong_type("a string");
  return *u_.s;
}

std::string& Value::as_string() {
  if (type_ != Type::String) wrong_type("a string");
  return *u_.s;
}

const Array& Value::as_array() const {
  if (type_ != Type::Array) wrong_type("an array");
  return *u_.a;
}

Array& Value::as_array() {
  if (type_ != Type::Array) wrong_type("an array");
  return *u_.a;
}

const Object& Value::as_object() const {
  if (type_ != Type::Object) wrong_type("an object");
  return *u_.o;
}

Object& Value::as_object() {
  if (type_ != Type::Object) wrong_type("an object");
  return *u_.o;
}

// Compares strictly by type, so the integer 1 and the double 1.0 differ. Pairs still to be
// compared wait on a list, and the first mismatch ends the search. Only pointers into the two
// operands are stored, so nothing is copied.
bool operator==(const Value& a, const Value& b) {
  std::vector<std::pair<const Value*, const Value*>> pending;
  pending.emplace_back(&a, &b);
  while (!pending.empty()) {
    auto [x, y] = pending.back();
    pending.pop_back();
    if (x->type_ != y->type_) return false;
    switch (x->type_) {
      case Type::Null:
        break;
      case Type::Bool:
        if (x->u_.b != y->u_.b) return false;
        break;
      case Type::Integer:
        // A number has one form, inline if it fits and big otherwise, so differing flags already
        // mean differing numbers.
        if (x->big_ != y->big_) return false;
        if (x->big_ ? *x->u_.big != *y->u_.big : x->u_.i != y->u_.i) return false;
        break;
      case Type::Double:
        // Follows floating-point equality: 0.0 equals -0.0, and NaN equals nothing, so a value
        // that contains a NaN is not even equal to itself.
        if (!(x->u_.d == y->u_.d)) return false;
        break;
      case Type::String:
        if (*x->u_.s != *y->u_.s) return false;
        break;
      case Type::Array: {
        const Array& p = *x->u_.a;
        const Array& q = *y->u_.a;
        if (p.size() != q.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i) pending.emplace_back(&p[i], &q[i]);
        break;
      }
      case Type::Object: {
        const Object& p = *x->u_.o;
        const Object& q = *y->u_.o;
        if (p.size() != q.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i) {
          // Members are paired by position, so {"a":1,"b":2} and {"b":2,"a":1} are not equal.
          if (p.key_at(i) != q.key_at(i)) return false;
          pending.emplace_back(&p.value_at(i), &q.value_at(i));
        }
        break;
      }
    }
  }
  return true;
}

// ================================================================ Object

namespace {
// Small objects are searched from the front; an index pays off beyond this.
constexpr std::size_t kIndexThreshold = 12;

std::size_t hash_key(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

// Open addressing over member positions (+1, so that 0 marks a free slot).
struct Object::Index {
  std::vector<std::uint32_t> slots;
  std::size_t mask = 0;
};

Object::Object() = default;

// Goes through set(), so a repeated key keeps its first position and takes its last value.
Object::Object(std::initializer_list<Member> members) {
  members_.reserve(members.size());
  for (const Member& m : members) set(m.first, m.second);
}

Object::Object(const Object& other) : Object(other.shape_copy()) {
  for (std::size_t i = 0; i < members_.size(); ++i) members_[i].second = other.members_[i].second;
}

Object::Object(Object&& other) noexcept = default;

// Copies first and then moves the copy in, so a failure while copying leaves this object as it
// was.
Object& Object::operator=(const Object& other) {
  if (this != &other) {
    Object copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Object& Object::operator=(Object&& other) noexcept = default;

// The special members are defaulted here rather than at the declaration because destroying or
// moving index_ needs the complete Index type defined above.
Object::~Object() = default;

// Gives the same keys in the same order with null values. The index can be copied as it is because
// it holds positions, which are the same in the copy. Callers then fill in the values by position.
Object Object::shape_copy() const {
  Object copy;
  copy.members_.reserve(members_.size());
  for (const Member& m : members_) copy.members_.emplace_back(m.first, Value());
  if (index_) copy.index_ = std::make_unique<Index>(*index_);
  return copy;
}

// Returns the member's position, or members_.size() if the key is absent, which is what the
// callers test for. With an index, it probes slot by slot from the key's hash until it meets the
// key or a free slot. That loop ends only because index_add() keeps at least half the slots free.
std::size_t Object::lookup(std::string_view key) const {
  const std::size_t n = members_.size();
  if (!index_) {
    for (std::size_t i = 0; i < n; ++i)
      if (members_[i].first == key) return i;
    return n;
  }
  std::size_t slot = hash_key(key) & index_->mask;
  for (;;) {
    std::uint32_t entry = index_->slots[slot];
    if (entry == 0) return n;
    if (members_[entry - 1].first == key) return entry - 1;
    slot = (slot + 1) & index_->mask;
  }
}

// Must run right after a member has been appended: it counts that member in members_.size(), and a
// rebuild enters it together with the others. Up to twelve members there is nothing to do.
void Object::index_add(std::size_t position) {
  const std::size_t n = members_.size();
  if (!index_) {
    if (n <= kIndexThreshold) return;
    index_ = std::make_unique<Index>();
  }
  // The 13th member finds no slots, so capacity grows from 16 to 64, the first power of two not
  // below 52. Those 64 slots last up to 32 members; the 33rd needs 66 and triggers a rebuild with
  // 256.
  if (index_->slots.size() < 2 * n) {
    // Rebuild at four times the member count, keeping the load under a half.
    std::size_t capacity = 16;
    while (capacity < 4 * n) capacity *= 2;
    index_->slots.assign(capacity, 0);
    index_->mask = capacity - 1;
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t slot = hash_key(members_[i].first) & index_->mask;
      while (index_->slots[slot] != 0) slot = (slot + 1) & index_->mask;
      // Entries are one more than the position, so the member at position 0 isn't mistaken for a
      // free slot.
      index_->slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return;
  }
  std::size_t slot = hash_key(members_[position].first) & index_->mask;
  while (index_->slots[slot] != 0) slot = (slot + 1) & index_->mask;
  index_->slots[slot] = static_cast<std::uint32_t>(position + 1);
}

Value* Object::find(std::string_view key) {
  std::size_t i = lookup(key);
  return i < members_.size() ? &members_[i].second : nullptr;
}

const Value* Object::find(std::string_view key) const {
  std::size_t i = lookup(key);
  return i < members_.size() ? &members_[i].second : nullptr;
}

std::optional<std::size_t> Object::index_of(std::string_view key) const {
  std::size_t i = lookup(key);
  if (i < members_.size()) return i;
  return std::nullopt;
}

// Replaces the value where the key exists, keeping its position, and appends otherwise. The index
// needs an update only for an append, since a replacement changes neither key nor position.
Value& Object::set(std::string_view key, Value value) {
  std::size_t i = lookup(key);
  if (i < members_.size()) {
    members_[i].second = std::move(value);
    return members_[i].second;
  }
  members_.emplace_back(std::string(key), std::move(value));
  index_add(members_.size() - 1);
  return members_.back().second;
}

// Saves copying the key when the member is new. If the key already exists, the caller's string is
// left untouched.
Value& Object::set(std::string&& key, Value value) {
  std::size_t i = lookup(key);
  if (i < members_.size()) {
    members_[i].second = std::move(value);
    return members_[i].second;
  }
  members_.emplace_back(std::move(key), std::move(value));
  index_add(members_.size() - 1);
  return members_.back().second;
}

// Adds a null member when the key is absent, so even reading through it can change the object;
// find() looks without adding.
Value& Object::operator[](std::string_view key) {
  std::size_t i = lookup(key);
  if (i < members_.size()) return members_[i].second;
  members_.emplace_back(std::string(key), Value());
  index_add(members_.size() - 1);
  return members_.back().second;
}

// Depends on member order, as the comparison of values does. The keys are checked first, so a
// differing key is found before any value is compared.
bool operator==(const Object& a, const Object& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a.key_at(i) != b.key_at(i)) return false;
  // Compare the values as arrays of values, which is iterative.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a.value_at(i) == b.value_at(i))) return false;
  return true;
}

// ================================================================ reading

std::string ReadError::message() const {
  if (kind == ReadErrorKind::DigitLimit) return digit_limit_message();
  return "Invalid JSON at byte " + std::to_string(offset);
}

SyntaxError::SyntaxError(std::size_t offset)
    : std::runtime_error("Invalid JSON at byte " + std::to_string(offset)), offset_(offset) {}

namespace {

constexpr bool is_json_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Gives -1 for anything that is not a hexadecimal digit; read_hex4() relies on that to find the
// bad character.
int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether any of the eight bytes of `w` is a quote, a backslash or below
// U+0020: the bytes a string scan has to stop at.
inline bool has_special_byte(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  constexpr std::uint64_t highs = 0x8080808080808080ull;
  auto has_zero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
  // Subtracting 0x20 from a byte below it borrows and sets the top bit: 0x1F becomes 0xFF, while
  // 0x20 becomes 0. `& ~w` drops bytes from 0x80 up, whose top bit was set before. A borrow can
  // also mark the byte above a real match, so the result tells whether there is a stop byte, not
  // where.
  std::uint64_t below_space = (w - ones * 0x20) & ~w & highs;
  // XOR with a repeated character turns the bytes equal to it into zero, so the zero test finds
  // quotes and backslashes.
  return (below_space | has_zero(w ^ (ones * '"')) | has_zero(w ^ (ones * '\\'))) != 0;
}

// Thrown inside Reader to leave from any depth of calls; read() catches it and turns it into a
// ReadError, so it never reaches callers of this namespace.
struct Failed {
  ReadErrorKind kind;
  std::size_t offset;
};

// Reads one JSON text in a single forward pass. p_ moves from begin_ to end_, and the helpers
// leave it just behind what they consumed. It points into the caller's text, which must outlive
// the reader.
class Reader {
 public:
  explicit Reader(std::string_view text)
      : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()),
        pass_(text.size(), 256u << 10) {}

  // The outer loop reads a scalar or opens a container; the inner loop puts a finished value into
  // its parent and closes containers for as long as they end. For [1,[2]] the 2 is staged, the
  // inner array closes and becomes the finished value, and the next round of the inner loop stages
  // it in the outer array, which closes in turn.
  Value run() {
    // A container under construction: where its elements start on the
    // staging lists.
    struct Frame {
      std::size_t start;
      bool object;
    };
    std::vector<Frame> frames;
    skip_space();
    Value v;
    for (;;) {
      pass_.at(static_cast<std::size_t>(p_ - begin_));
      // Read one value, or open a container and go round for its first element.
      if (p_ == end_) fail();
      const char c = *p_;
      if (c == '[' || c == '{') {
        const bool object = c == '{';
        ++p_;
        skip_space();
        // Empty containers are finished here, so a frame is pushed only if a first element must
        // follow.
        if (p_ < end_ && *p_ == (object ? '}' : ']')) {
          ++p_;
          v = object ? Value(Object()) : Value(Array());
        } else {
          if (object) {
            // The start has to be noted before read_key(), which appends the first member to the
            // list.
            frames.push_back({members_.size(), true});
            read_key();
          } else {
            frames.push_back({values_.size(), false});
          }
          continue;
        }
      } else {
        v = read_scalar();
      }
      // Place the finished value in its container; close every container
      // that ends here.
      for (;;) {
        if (frames.empty()) {
          skip_space();
          // Only space may follow the top-level value, so "1 2" fails at byte 2.
          if (p_ != end_) fail();
          return v;
        }
        Frame& f = frames.back();
        // The key was staged with a null value by read_key(). An object nested in this one has
        // taken its own members off the list by now, so the last member is the one waiting for its
        // value.
        if (f.object)
          members_.back().second = std::move(v);
        else
          values_.push_back(std::move(v));
        skip_space();
        if (p_ == end_) fail();
        const char d = *p_++;
        // After a comma the outer loop insists on another value or key, so [1,] fails at the
        // bracket and {"a":1,} at the brace.
        if (d == ',') {
          skip_space();
          if (f.object) read_key();
          break;
        }
        if (f.object ? d != '}' : d != ']') fail(p_ - 1);
        v = f.object ? close_object(f.start) : close_array(f.start);
        frames.pop_back();
      }
    }
  }

 private:
  [[noreturn]] void fail() { fail(p_); }
  [[noreturn]] void fail(const char* at) {
    throw Failed{ReadErrorKind::Syntax, static_cast<std::size_t>(at - begin_)};
  }

  void skip_space() {
    while (p_ < end_ && is_json_space(static_cast<unsigned char>(*p_))) ++p_;
  }

  // Checks the remaining length first, so a text that ends inside the word fails cleanly. What
  // follows the word is left to the caller: for "nullx" the word is accepted and run() then fails
  // at the x.
  void expect_word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() ||
        std::string_view(p_, word.size()) != word)
      fail();
    p_ += word.size();
  }

  // A key, the colon after it and the space before the value.
  void read_key() {
    if (p_ == end_ || *p_ != '"') fail();
    members_.emplace_back(read_string(), Value());
    skip_space();
    if (p_ == end_ || *p_ != ':') fail();
    ++p_;
    skip_space();
  }

  Value close_array(std::size_t start) {
    // Holds for the outermost array and also for a nested one that opened before anything was
    // staged. In [[1,2],3] both start at 0: the inner array takes 1 and 2 with the whole list and
    // is then staged itself as the first element of the outer one.
    if (start == 0) {
      // The staging list holds exactly this array's elements: hand it over
      // whole rather than copy it, which halves the peak for a long array.
      Array a;
      a.swap(values_);
      return Value(std::move(a));
    }
    Array a;
    a.reserve(values_.size() - start);
    std::move(values_.begin() + static_cast<std::ptrdiff_t>(start), values_.end(),
              std::back_inserter(a));
    // Drops the moved-out elements, so that the enclosing array's elements are again the last on
    // the list.
    values_.resize(start);
    return Value(std::move(a));
  }

  Value close_object(std::size_t start) {
    Object o;
    o.reserve(members_.size() - start);
    // An object of millions of members takes a while to index.
    for (std::size_t i = start; i < members_.size(); ++i) {
      // First true at the 65,536th member and then once every 65,536.
      if (((i - start) & 0xFFFF) == 0xFFFF) check_stop();
      // Duplicate keys meet here: {"a":1,"b":2,"a":3} becomes a:3, b:2, with the last value at the
      // first position.
      o.set(std::move(members_[i].first), std::move(members_[i].second));
    }
    members_.resize(start);
    return Value(std::move(o));
  }

  Value read_scalar() {
    switch (*p_) {
      case '"':
        return Value(read_string());
      case 't':
        expect_word("true");
        return Value(true);
      case 'f':
        expect_word("false");
        return Value(false);
      case 'n':
        expect_word("null");
        return Value();
      // NaN, Infinity and -Infinity go beyond standard JSON; they are the spellings put_double()
      // writes, so such values can be read back.
      case 'N':
        expect_word("NaN");
        return Value(std::numeric_limits<double>::quiet_NaN());
      case 'I':
        expect_word("Infinity");
        return Value(std::numeric_limits<double>::infinity());
      case '-':
        if (p_ + 1 < end_ && p_[1] == 'I') {
          expect_word("-Infinity");
          return Value(-std::numeric_limits<double>::infinity());
        }
        return read_number();
      default:
        if (is_digit(static_cast<unsigned char>(*p_))) return read_number();
        fail();
    }
  }

  // Scans the JSON number grammar first and converts afterwards. A fraction or an exponent makes
  // the number a double, so 1e2 is the double 100.0 and not an integer.
  Value read_number() {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    const char* int_start = p_;
    if (p_ == end_ || !is_digit(static_cast<unsigned char>(*p_))) fail();
    // A leading zero ends the integer part. In "01" the number is 0, and the caller fails on the 1
    // left over.
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
    }
    const char* int_end = p_;
    bool fraction = false, exponent = false;
    if (p_ < end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !is_digit(static_cast<unsigned char>(*p_))) fail();
      while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
      fraction = true;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !is_digit(static_cast<unsigned char>(*p_))) fail();
      while (p_ < end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
      exponent = true;
    }
    if (!fraction && !exponent) return make_integer(start, int_start, int_end);
    return make_double(start, p_);
  }

  Value make_integer(const char* start, const char* digits, const char* end) {
    const std::size_t n = static_cast<std::size_t>(end - digits);
    const bool negative = digits != start;
    // Eighteen digits are at most 999999999999999999, so neither the sum nor its negation can
    // overflow. Longer runs go through GMP, and the Value constructor brings those that fit back
    // inline.
    if (n <= 18) {
      std::int64_t v = 0;
      for (const char* q = digits; q < end; ++q) v = v * 10 + (*q - '0');
      return Value(static_cast<long long>(negative ? -v : v));
    }
    if (n > kMaxDecimalDigits) throw Failed{ReadErrorKind::DigitLimit, static_cast<std::size_t>(start - begin_)};
    // A member rather than a local string, so its memory is reused from one long integer to the
    // next.
    scratch_.assign(start, end);
    return Value(Integer(scratch_, 10));
  }

  Value make_double(const char* start, const char* end) {
    double d = 0;
    auto [ptr, ec] = std::from_chars(start, end, d);
    // from_chars reports too large and too small with the same code and leaves d alone, so the
    // size is worked out from the digits. 1e400 gives 400 and becomes infinity; -1e-400 gives -400
    // and becomes -0.0.
    if (ec == std::errc::result_out_of_range) {
      d = decimal_exponent(start, end) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
      if (*start == '-') d = -d;
    } else if (ec != std::errc() || ptr != end) {
      fail(start);
    }
    return Value(d);
  }

  // The decimal exponent of the first significant digit of a number that is
  // not zero, saturated far beyond the range of doubles.
  static long long decimal_exponent(const char* p, const char* end) {
    constexpr long long kFar = 1'000'000'000'000LL;
    if (*p == '-') ++p;
    long long int_digits = 0, index = 0, first = -1;
    bool in_fraction = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
      if (*p == '.') {
        in_fraction = true;
        continue;
      }
      if (!in_fraction) ++int_digits;
      if (first < 0 && *p != '0') first = index;
      ++index;
    }
    long long exponent = 0;
    if (p < end) {
      ++p;
      const bool negative = *p == '-';
      if (*p == '+' || *p == '-') ++p;
      for (; p < end; ++p) exponent = std::min(kFar, exponent * 10 + (*p - '0'));
      if (negative) exponent = -exponent;
    }
    // For 0.0001e-400 there is one integer digit and the first nonzero digit has index 4, so the
    // result is 1 - 1 - 4 - 400 = -404. For 123e5 it is 3 - 1 - 0 + 5 = 7.
    return int_digits - 1 - first + exponent;
  }

  // A string without escapes is found by scanning alone and built in one copy. At the first
  // backslash it starts the result with what was scanned so far and goes on piece by piece. Raw
  // characters below U+0020 are refused on both paths, and bytes from 0x80 up are copied as they
  // are.
  std::string read_string() {
    ++p_;  // the opening quote
    const char* run = p_;
    // Fast path: no escapes.
    for (;;) {
      while (end_ - p_ >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p_, 8);
        // A stop byte is somewhere in these eight. The steps below then advance one byte at a time
        // and try the wide test again after each, until that byte is reached.
        if (has_special_byte(w)) break;
        p_ += 8;
      }
      if (p_ == end_) fail();
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        std::string s(run, p_);
        ++p_;
        return s;
      }
      if (c == '\\') break;
      if (c < 0x20) fail();
      ++p_;
    }
    std::string s(run, p_);
    for (;;) {
      if (p_ == end_) fail();
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return s;
      }
      if (c < 0x20) fail();
      pass_.at(static_cast<std::size_t>(p_ - begin_));  // a string may be the whole text
      if (c != '\\') {
        const char* from = p_;
        while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20)
          ++p_;
        s.append(from, p_);
        continue;
      }
      ++p_;
      if (p_ == end_) fail();
      const char e = *p_++;
      switch (e) {
        case '"': s.push_back('"'); break;
        case '\\': s.push_back('\\'); break;
        case '/': s.push_back('/'); break;
        case 'b': s.push_back('\b'); break;
        case 'f': s.push_back('\f'); break;
        case 'n': s.push_back('\n'); break;
        case 'r': s.push_back('\r'); break;
        case 't': s.push_back('\t'); break;
        case 'u': {
          char32_t cp = read_hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char* save = p_;
            p_ += 2;
            char32_t low = read_hex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else
              p_ = save;  // the next escape stands on its own
          }
          append_utf8(s, cp);
          break;
        }
        default:
          fail(p_ - 1);
      }
    }
  }

  char32_t read_hex4() {
    if (end_ - p_ < 4) fail();
    char32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hex_value(static_cast<unsigned char>(p_[i]));
      // The offset points at the bad digit itself, not at the start of the escape.
      if (h < 0) fail(p_ + i);
      v = v * 16 + static_cast<char32_t>(h);
    }
    p_ += 4;
    return v;
  }

  const char* p_;
  const char* begin_;
  const char* end_;
  Pass pass_;
  // Elements of the open arrays and members of the open objects, innermost
  // last; a container takes its own when it closes, at its exact size.
  std::vector<Value> values_;
  std::vector<Object::Member> members_;
  std::string scratch_;
};

}  // namespace

// Only the reader's own failures become an error result; other exceptions, such as a failed
// allocation, pass through to the caller.
ReadResult read(std::string_view text) {
  try {
    Reader reader(text);
    return ReadResult(reader.run());
  } catch (const Failed& f) {
    return ReadResult(ReadError{f.kind, f.offset});
  }
}

// The throwing form of read(): the digit limit and bad syntax arrive as different exception types.
Value parse(std::string_view text) {
  ReadResult r = read(text);
  if (r.ok()) return std::move(r).value();
  if (r.error().kind == ReadErrorKind::DigitLimit) throw DigitLimitExceeded();
  throw SyntaxError(r.error().offset);
}

// ================================================================ writing

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Bytes a string needs no escape for, in the unescaped style.
inline bool plain_byte(unsigned char c, bool escape_non_ascii) {
  return c >= 0x20 && c != '"' && c != '\\' && (!escape_non_ascii || c < 0x7F);
}

// The end of the run of plain bytes that starts at `i`.
inline std::size_t skip_plain(const char* data, std::size_t i, std::size_t len,
                              bool escape_non_ascii) {
  constexpr std::uint64_t ones = 0x0101010101010101ull;
  constexpr std::uint64_t highs = 0x8080808080808080ull;
  // The subtraction is unsigned, so i must not be beyond len.
  while (len - i >= 8) {
    std::uint64_t w;
    std::memcpy(&w, data + i, 8);
    if (has_special_byte(w)) break;
    if (escape_non_ascii) {
      // Turns bytes equal to 0x7F into zero for the same zero test as above. When escaping, DEL
      // and bytes from 0x80 up also end the run.
      const std::uint64_t del = w ^ (ones * 0x7F);
      if ((w & highs) || ((del - ones) & ~del & highs)) break;
    }
    i += 8;
  }
  while (i < len && plain_byte(static_cast<unsigned char>(data[i]), escape_non_ascii)) ++i;
  return i;
}

// The written length of a string, in bytes.
std::size_t quoted_size(std::string_view s, bool escape_non_ascii) {
  std::size_t n = 2 + s.size();
  const std::size_t len = s.size();
  std::size_t i = 0;
  for (;;) {
    i = skip_plain(s.data(), i, len, escape_non_ascii);
    if (i == len) break;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': case '\\': case '\b': case '\f': case '\n': case '\r': case '\t':
          n += 1;
          break;
        default:
          n += 5;  // \u00XX
      }
      ++i;
      continue;
    }
    // Reached only when non-ASCII text is escaped. A character of two bytes becomes one escape of
    // six, four more; one beyond U+FFFF with four bytes becomes a surrogate pair of twelve, eight
    // more.
    std::size_t before = i;
    char32_t cp = next_code_point(s, i);
    std::size_t bytes = i - before;
    n += (cp > 0xFFFF ? 12 : 6) - bytes;
  }
  return n;
}

// Writes into a buffer whose size has been worked out beforehand.
inline char* put_quoted(char* out, std::string_view s, bool escape_non_ascii) {
  *out++ = '"';
  const std::size_t len = s.size();
  const char* data = s.data();
  std::size_t i = 0;
  while (i < len) {
    std::size_t run = i;
    i = skip_plain(data, i, len, escape_non_ascii);
    if (i > run) {
      std::memcpy(out, data + run, i - run);
      out += i - run;
    }
    if (i == len) break;
    const unsigned char c = static_cast<unsigned char>(data[i]);
    auto put_u = [&out](char32_t u) {
      *out++ = '\\';
      *out++ = 'u';
      *out++ = kHex[(u >> 12) & 0xF];
      *out++ = kHex[(u >> 8) & 0xF];
      *out++ = kHex[(u >> 4) & 0xF];
      *out++ = kHex[u & 0xF];
    };
    if (c < 0x80) {
      *out++ = '\\';
      switch (c) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\b': *out++ = 'b'; break;
        case '\f': *out++ = 'f'; break;
        case '\n': *out++ = 'n'; break;
        case '\r': *out++ = 'r'; break;
        case '\t': *out++ = 't'; break;
        default:
          // put_u() writes its own backslash, so the one already written is taken back.
          --out;
          put_u(c);
      }
      ++i;
      continue;
    }
    char32_t cp = next_code_point(s, i);
    if (cp > 0xFFFF) {
      // The reverse of the reader's joining: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
      // give D83D and lower ten DE00.
      cp -= 0x10000;
      put_u(0xD800 + (cp >> 10));
      put_u(0xDC00 + (cp & 0x3FF));
    } else {
      put_u(cp);
    }
  }
  *out++ = '"';
  return out;
}

}  // namespace

void append_quoted(std::string& out, std::string_view s, bool escape_non_ascii) {
  const std::size_t old = out.size();
  out.resize(old + quoted_size(s, escape_non_ascii));
  char* end = put_quoted(out.data() + old, s, escape_non_ascii);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

namespace {

// The longest text of a double: a sign, 17 digits, a point and "e-308".
constexpr std::size_t kMaxDoubleSize = 32;

// Writes the shortest digits that read back as the same double, rearranged into plain or exponent
// form. The result has a point, an exponent or a word in it, so the reader never takes it for an
// integer. No NUL is written; the end is returned.
char* put_double(char* out, double d) {
  if (std::isnan(d)) {
    std::memcpy(out, "NaN", 3);
    return out + 3;
  }
  if (std::isinf(d)) {
    if (d < 0) *out++ = '-';
    std::memcpy(out, "Infinity", 8);
    return out + 8;
  }
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  // buf holds [-]D[.DDD]e(+|-)XX
  const char* p = buf;
  if (*p == '-') *out++ = *p++;
  char digits[20];
  int nd = 0;
  while (*p != 'e') {
    if (*p != '.') digits[nd++] = *p;
    ++p;
  }
  ++p;  // 'e'
  int exponent = 0;
  // from_chars accepts a minus but not a plus, so the plus is skipped.
  std::from_chars(*p == '+' ? p + 1 : p, r.ptr, exponent);
  // 1e15 is still written out as 1000000000000000.0, while 1e16 stays 1e+16; at the other end
  // 0.0001 is plain and 0.00001 becomes 1e-05.
  if (exponent >= -4 && exponent <= 15) {
    if (exponent >= 0) {
      const int int_digits = exponent + 1;
      // 1234.5 arrives as digits 12345 with exponent 3: four digits go before the point and the 5
      // after it. 100 arrives as the single digit 1 with exponent 2, is padded with zeros and ends
      // in ".0".
      for (int k = 0; k < int_digits; ++k) *out++ = k < nd ? digits[k] : '0';
      *out++ = '.';
      if (nd > int_digits) {
        for (int k = int_digits; k < nd; ++k) *out++ = digits[k];
      } else {
        *out++ = '0';
      }
    } else {
      *out++ = '0';
      *out++ = '.';
      // 0.00012 has exponent -4, so three zeros come between the point and the digits 12.
      for (int k = 0; k < -exponent - 1; ++k) *out++ = '0';
      for (int k = 0; k < nd; ++k) *out++ = digits[k];
    }
    return out;
  }
  *out++ = digits[0];
  if (nd > 1) {
    *out++ = '.';
    for (int k = 1; k < nd; ++k) *out++ = digits[k];
  }
  *out++ = 'e';
  const char* exp_text = p;  // sign and at least two digits, as to_chars gives them
  std::memcpy(out, exp_text, static_cast<std::size_t>(r.ptr - exp_text));
  return out + (r.ptr - exp_text);
}

}  // namespace

void append_double(std::string& out, double d) {
  char buf[kMaxDoubleSize];
  char* end = put_double(buf, d);
  out.append(buf, end);
}

std::string format_double(double d) {
  std::string s;
  append_double(s, d);
  return s;
}

namespace {

// The most a writer will produce; deep nesting in the indented styles grows
// the text with the square of the depth, and this stops it with a clear
// failure long before memory runs out.
constexpr std::size_t kMaxOutputSize = std::size_t{1} << 31;

}  // namespace

// Walks a value without recursion, calling the emitter for each piece of
// text; the same walk first measures the text and then writes it.
class Writer {
 public:
  template <typename Emit>
  static void walk(const Value& root, const WriteOptions& options, Emit& emit) {
    // `next` is the position of the child to write next, so a container can be resumed after a
    // nested one has been finished.
    struct Frame {
      const Value* container;
      std::size_t next;
    };
    std::vector<Frame> stack;
    const bool pretty = options.indent > 0;
    const std::size_t indent = pretty ? static_cast<std::size_t>(options.indent) : 0;
    StopPoll poll(1u << 14);
    const Value* v = &root;
    for (;;) {
      poll.tick();
      // Write v, or open it.
      switch (v->type_) {
        case Type::Null: emit.raw("null", 4); break;
        case Type::Bool: v->u_.b ? emit.raw("true", 4) : emit.raw("false", 5); break;
        case Type::Integer:
          if (v->big_)
            emit.big_integer(*v->u_.big);
          else
            emit.integer(v->u_.i);
          break;
        case Type::Double: emit.floating(v->u_.d); break;
        case Type::String: emit.string(*v->u_.s); break;
        case Type::Array:
          if (v->u_.a->empty()) {
            emit.raw("[]", 2);
          } else {
            emit.raw("[", 1);
            stack.push_back({v, 0});
          }
          break;
        case Type::Object:
          if (v->u_.o->empty()) {
            emit.raw("{}", 2);
          } else {
            emit.raw("{", 1);
            stack.push_back({v, 0});
          }
          break;
      }
      // Find the next value to write, closing finished containers.
      for (;;) {
        if (stack.empty()) return;
        Frame& f = stack.back();
        const bool object = f.container->type_ == Type::Object;
        const std::size_t size = object ? f.container->u_.o->size() : f.container->u_.a->size();
        if (f.next < size) {
          if (f.next > 0) emit.raw(",", 1);
          // The depth counts the open containers including this one. With an indent of 2, the
          // elements of a top-level array get two spaces and its closing bracket none, because the
          // frame is popped before that line is written.
          if (pretty) emit.line(stack.size() * indent);
          if (object) {
            emit.string(f.container->u_.o->key_at(f.next));
            pretty ? emit.raw(": ", 2) : emit.raw(":", 1);
            v = &f.container->u_.o->value_at(f.next);
          } else {
            v = &(*f.container->u_.a)[f.next];
          }
          // Must be advanced before leaving, because opening a nested container pushes onto the
          // stack and may move this frame.
          ++f.next;
          break;
        }
        stack.pop_back();
        if (pretty) emit.line(stack.size() * indent);
        // `object` was copied out of the frame earlier, as the frame no longer exists here.
        emit.raw(object ? "}" : "]", 1);
      }
    }
  }
};

namespace {

// The emitter for the first walk: it only adds up lengths. Its methods mirror those of Put and may
// overstate a piece but never understate it.
struct Measure {
  bool escape;
  std::size_t size = 0;
  void raw(const char*, std::size_t n) { size += n; }
  void line(std::size_t spaces) { size += 1 + spaces; }
  void integer(std::int64_t v) {
    char buf[24];
    size += static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf);
  }
  void big_integer(const Integer& v) {
    // Checked in this walk, so that too long a number is refused before the output string has been
    // touched.
    if (exceeds_decimal_limit(v)) throw DigitLimitExceeded();
    size += mpz_sizeinbase(v.get_mpz_t(), 10) + 1;  // may overstate by one, plus a sign
  }
  void floating(double d) {
    // Exact, so that no slack of the text is ever touched.
    char buf[kMaxDoubleSize];
    size += static_cast<std::size_t>(put_double(buf, d) - buf);
  }
  void string(const std::string& s) { size += quoted_size(s, escape); }
};

// The emitter for the second walk. It doesn't check for room; it relies on Measure having counted
// the same value with the same options.
struct Put {
  bool escape;
  char* out;
  void raw(const char* s, std::size_t n) {
    std::memcpy(out, s, n);
    out += n;
  }
  void line(std::size_t spaces) {
    *out++ = '\n';
    std::memset(out, ' ', spaces);
    out += spaces;
  }
  void integer(std::int64_t v) { out = std::to_chars(out, out + 24, v).ptr; }
  void big_integer(const Integer& v) {
    // Also writes a closing NUL, which the next piece overwrites or the final resize cuts off.
    mpz_get_str(out, 10, v.get_mpz_t());
    out += std::strlen(out);
  }
  void floating(double d) { out = put_double(out, d); }
  void string(const std::string& s) { out = put_quoted(out, s, escape); }
};

}  // namespace

// Appends to `out` and keeps what is already there. The size limit is tested between the two
// walks, so a text that is too large fails before memory is taken for it.
void write(const Value& value, const WriteOptions& options, std::string& out) {
  Measure measure{options.escape_non_ascii};
  Writer::walk(value, options, measure);
  if (measure.size > kMaxOutputSize)
    throw Failure("JSON text too large to write (" + std::to_string(measure.size) + " bytes)");
  const std::size_t old = out.size();
  // One extra byte: the text of a big integer is written with its NUL.
  out.resize(old + measure.size + 1);
  Put put{options.escape_non_ascii, out.data() + old};
  Writer::walk(value, options, put);
  // Cuts off the extra byte and whatever the estimates for big integers left over.
  out.resize(static_cast<std::size_t>(put.out - out.data()));
}

std::string write(const Value& value, const WriteOptions& options) {
  std::string out;
  write(value, options, out);
  return out;
}

std::string_view describe(Type type) {
  switch (type) {
    case Type::Null: return "null";
    case Type::Bool: return "a boolean";
    case Type::Integer: return "an integer";
    case Type::Double: return "a number";
    case Type::String: return "a string";
    case Type::Array: return "an array";
    case Type::Object: return "an object";
  }
  // Reached only by a Type outside the listed ones; with no default in the switch, a compiler can
  // warn when a new type lacks a case.
  return "a value";
}

}  // namespace gw::json
