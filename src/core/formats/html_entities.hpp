// The named character references of HTML: every name as a document spells
// it (with its ";", and the legacy names a second time without), each
// standing for one or two code points.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace gw::html {

struct NamedReference {
  std::string_view name;  // without the leading "&"
  char32_t first;
  char32_t second;        // 0 when the name stands for one code point
};

// The whole table, sorted by the bytes of the name (generated file).
std::span<const NamedReference> named_references();

// The length of the longest name, ";" included.
std::size_t longest_reference_name();

}  // namespace gw::html
