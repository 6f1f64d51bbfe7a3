// JSON: a text the reader accepts is written in each of the writer's styles,
// read back and written again; the two writings must be identical, and
// each must be program text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/formats/json.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::program_text(data, size);
  auto read = gw::json::read(text);
  if (!read.ok()) return 0;
  for (const auto& style :
       {gw::json::kPretty4, gw::json::kCompact, gw::json::kPretty2, gw::json::kPretty4Ascii}) {
    const std::string first = gw::json::write(read.value(), style);
    fuzz::require(fuzz::is_program_text(first), "writing gave text that is not well-formed");
    auto again = gw::json::read(first);
    fuzz::require(again.ok(), "the writer's text does not read back");
    fuzz::require(gw::json::write(again.value(), style) == first, "a second writing differs from the first");
  }
  return 0;
}
