// Shows JSON values in test failures as their compact text.
#pragma once

#include <ostream>

#include "core/formats/json.hpp"

namespace gw::json {
inline void PrintTo(const Value& v, std::ostream* os) {
  try {
    *os << write(v, kCompact);
  } catch (const std::exception& e) {
    *os << "<" << e.what() << ">";
  }
}
inline void PrintTo(const Object& o, std::ostream* os) { PrintTo(Value(o), os); }
}  // namespace gw::json
