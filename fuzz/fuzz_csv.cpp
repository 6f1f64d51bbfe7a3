// CSV: the records read from a text are written back and read again; the
// records must be the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/formats/csv.hpp"
#include "fuzz_support.hpp"

namespace {

using Records = std::vector<std::vector<std::string>>;

// False when the reader refuses the text.
bool read_all(std::string_view text, Records& records) {
  gw::csv::Reader reader(text);
  std::vector<std::string_view> fields;
  try {
    while (reader.next(fields)) records.emplace_back(fields.begin(), fields.end());
  } catch (const gw::csv::Error&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::program_text(data, size);
  Records records;
  if (!read_all(text, records)) return 0;
  std::string written;
  for (const auto& record : records) gw::csv::append_record(written, record);
  Records again;
  fuzz::require(read_all(written, again), "the writer's text does not read back");
  fuzz::require(again == records, "records read back differ from those written");
  return 0;
}
