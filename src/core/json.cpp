/*
 * Holds the larger contents of a JSON value (strings, arrays, objects, big integers) on the heap
 * behind pointers in u_, with type_ and big_ set by the constructor to tell which one is there.
 * The accessors read u_ directly. An object's members go into members_ in the order they are set,
 * by way of the one overload of set that takes the key as an rvalue.
 */
#include "core/json.hpp"

namespace gw::json {

Value::Value(unsigned long i) : Value(Integer(i)) {}
// Goes through decimal text because mpz_class has no constructor from unsigned long long.
Value::Value(unsigned long long i) : Value(Integer(std::to_string(i))) {}
Value::Value(const Integer& i) : type_(Type::Integer), big_(true) { u_.big = new Integer(i); }
Value::Value(Integer&& i) : type_(Type::Integer), big_(true) { u_.big = new Integer(std::move(i)); }
// Taken by value and then moved, so a caller that hands over a temporary pays for no copy of the
// text; arrays and objects do the same.
Value::Value(std::string s) : type_(Type::String), big_(false) { u_.s = new std::string(std::move(s)); }
Value::Value(Array a) : type_(Type::Array), big_(false) { u_.a = new Array(std::move(a)); }
Value::Value(Object o) : type_(Type::Object), big_(false) { u_.o = new Object(std::move(o)); }
Value::Value(const Value&) : Value() {}
Value& Value::operator=(const Value&) { return *this; }
// Swapping leaves `other` with what this value held before, so nothing is allocated and noexcept
// holds.
Value& Value::operator=(Value&& other) noexcept {
  swap(*this, other);
  return *this;
}
void Value::destroy() noexcept {}
bool Value::as_bool() const { return u_.b; }
Integer Value::as_integer() const { return Integer(); }
std::optional<std::int64_t> Value::as_int64() const noexcept { return std::nullopt; }
double Value::as_double() const { return u_.d; }
// No look at type_ here or in the array and object accessors: the caller must know the type first,
// as the pointer is followed as it is.
const std::string& Value::as_string() const { return *u_.s; }
std::string& Value::as_string() { return *u_.s; }
const Array& Value::as_array() const { return *u_.a; }
Array& Value::as_array() { return *u_.a; }
const Object& Value::as_object() const { return *u_.o; }
Object& Value::as_object() { return *u_.o; }
bool operator==(const Value&, const Value&) { return false; }

// Defined ahead of the defaulted moves and destructor, so that they see a complete type.
struct Object::Index {};
Object::Object() = default;
Object::Object(std::initializer_list<Member>) {}
Object::Object(const Object&) {}
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) { return *this; }
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;
Value* Object::find(std::string_view) { return nullptr; }
const Value* Object::find(std::string_view) const { return nullptr; }
std::optional<std::size_t> Object::index_of(std::string_view) const { return std::nullopt; }
Value& Object::set(std::string_view key, Value value) { return set(std::string(key), std::move(value)); }
Value& Object::set(std::string&& key, Value value) {
  members_.emplace_back(std::move(key), std::move(value));
  return members_.back().second;
}
// The returned reference is to the value just stored, so an assignment to the result fills it in.
Value& Object::operator[](std::string_view key) { return set(key, Value()); }
bool operator==(const Object&, const Object&) { return false; }

std::string ReadError::message() const { return {}; }
ReadResult read(std::string_view) { return ReadError{}; }
// The text is the same for every error; only the offset tells where it is.
SyntaxError::SyntaxError(std::size_t offset) : std::runtime_error("Invalid JSON"), offset_(offset) {}
Value parse(std::string_view) { throw SyntaxError(0); }
std::string write(const Value&, const WriteOptions&) { return {}; }
void write(const Value&, const WriteOptions&, std::string&) {}
std::string format_double(double) { return {}; }
void append_double(std::string&, double) {}
void append_quoted(std::string&, std::string_view, bool) {}

}  // namespace gw::json
