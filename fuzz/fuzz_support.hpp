// What the fuzz targets share: turning bytes into text as the program holds
// it, the check that a text is well-formed, and a check that stops the run
// so that libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/codec/latin1.hpp"
#include "core/text/text.hpp"

namespace fuzz {

// Aborts with a message: libFuzzer reports a deadly signal and saves the input.
inline void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// Text as the program holds it: well-formed UTF-8, except that a lone
// surrogate may stand in its generalized three-byte form (ED A0..BF 80..BF).
// Written here from the definition rather than taken from the core, being
// the oracle the core is checked against.
inline bool is_program_text(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto cont = [&](std::size_t k) { return i + k < n && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
  while (i < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    const auto b1 = i + 1 < n ? static_cast<unsigned char>(s[i + 1]) : 0;
    if (b < 0x80) {
      i += 1;
    } else if (b >= 0xC2 && b <= 0xDF && cont(1)) {
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2) && (b != 0xE0 || b1 >= 0xA0)) {
      i += 3;  // ED A0..BF, a surrogate, is allowed
    } else if (b >= 0xF0 && b <= 0xF4 && cont(1) && cont(2) && cont(3) && (b != 0xF0 || b1 >= 0x90) &&
               (b != 0xF4 || b1 < 0x90)) {
      i += 4;
    } else {
      return false;
    }
  }
  return true;
}

// Bytes that already are program text stay as they are (so lone surrogates,
// which the window's boxes can hold, reach the code); others are read the
// way the program reads a file, as UTF-8 or else Latin-1.
inline std::string program_text(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (is_program_text(bytes)) return bytes;
  return gw::codec::decode_utf8_or_latin1(std::move(bytes));
}

}  // namespace fuzz
