// The processing cycle on any operation, with fuzzed option values and
// input. The output and status must be well-formed text, and a refusal or
// failure must take its form.
//
// Input layout, front to back:
//   one byte       the operation: its index in menu order over all
//                  categories, modulo their number
//   per option     each attribute of the operation's row once, in row order:
//                  a byte b. b % 4 == 0: as a fresh panel has it; 1: absent;
//                  2: for a check box the tick (b & 4), else the entry of
//                  the table of hard values that the next byte picks; 3: for
//                  a check box the tick (b & 4), else raw text: the next
//                  byte is its length in bytes, then those bytes
//   the rest       the input text
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/text/text.hpp"
#include "core/text/text_position.hpp"
#include "fuzz_support.hpp"

namespace {

std::vector<const gw::Operation*> all_operations() {
  std::vector<const gw::Operation*> ops;
  for (const auto& category : gw::categories())
    for (const auto& op : category.operations) ops.push_back(&op);
  return ops;
}

// Values that have broken text tools before: numbers at and past every
// limit, digits that are not ASCII, pattern syntax, templates, the radio
// groups' values and odd characters.
std::vector<std::string> hard_values() {
  const std::string nines(4300, '9');
  return {
      "", "0", "1", "2", "3", "007", "10", "100", "-1", "-5", "-0", "--5", "+3", " 12", "12 ", "1.5",
      "1e3", "9223372036854775807", "-9223372036854775809", "18446744073709551616", "268435457",
      nines, nines + "9", "-" + nines, "-" + nines + "9", "1" + std::string(4299, '0'),
      "\u0663", "\u0967\u0968", "\uFF11\uFF10", "\u00B2", "\u2460", "\U0001D7D8",
      "(\\w+)=(\\w+)", "(?P<w>\\w+)", "(?P=w)", "(a|b)*c", "(a+)+$", "x*", "^", "$", ".*", "[", "(",
      "\\", "(?i)stra\u00DFe", "\\N{LATIN SMALL LETTER E WITH ACUTE}", "\\b\\w", "(?<=a)b",
      "\\uD800", "(?x) a # b", "{,3}", "a{2,1}",
      "\\2=\\1", "\\g<0>", "\\g<w>", "\\g<99>", "\\0", "\\n", "[\\1]", "\\q",
      "contains", "starts_with", "ends_with", "both", "left", "right", "middle",
      ",", " ", "\t", "\n", "\r\n", "\u00E9", "e\u0301", "\U0001F600", "\xED\xA0\x80", "\u2028",
      "null", "a,b", "\"", "&amp;", "--- SEPARATOR ---",
  };
}

// Reads the layout above, never past its end.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string take(std::size_t n) {
    n = std::min(n, size_ - pos_);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  std::string rest() { return take(size_ - pos_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::string as_text(const std::string& bytes) {
  return fuzz::program_text(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<const gw::Operation*> ops = all_operations();
  static const std::vector<std::string> table = hard_values();
  Bytes bytes(data, size);
  const gw::Operation& op = *ops[bytes.next() % ops.size()];

  gw::OptionValues values = gw::initial_option_values(op);
  std::vector<std::string_view> seen;
  for (const auto& widget : op.widgets) {
    if (widget.kind == gw::WidgetKind::Label) continue;
    if (std::find(seen.begin(), seen.end(), widget.attribute) != seen.end()) continue;
    seen.push_back(widget.attribute);
    const std::string attribute(widget.attribute);
    const std::uint8_t how = bytes.next();
    switch (how % 4) {
      case 0: break;
      case 1: values.erase(attribute); break;
      default:
        if (widget.kind == gw::WidgetKind::CheckBox)
          values[attribute] = (how & 4) != 0;
        else if (how % 4 == 2)
          values[attribute] = table[bytes.next() % table.size()];
        else
          values[attribute] = as_text(bytes.take(bytes.next()));
    }
  }
  const std::string input = as_text(bytes.rest());

  // Random String and Randomize Lines draw from the one generator: the
  // same input must give the same run.
  gw::seed_random_generator(1);
  const gw::CycleResult r = gw::run_cycle(op, values, input);

  fuzz::require(!r.cancelled, "cancelled without a job");
  fuzz::require(fuzz::is_program_text(r.output), "output that is not well-formed text");
  fuzz::require(fuzz::is_program_text(r.status), "status that is not well-formed text");
  if (r.refused) {
    fuzz::require(r.failed, "a refusal not reported as failed");
    const std::string_view reason = std::string_view(r.output).starts_with("Error: ")
                                        ? std::string_view(r.output).substr(7)
                                        : std::string_view(r.output);
    // A spot in the input ends the status with its position.
    std::string note;
    if (r.fault) {
      std::string_view text = input;
      if (!r.fault->option.empty()) {
        const auto it = values.find(r.fault->option);
        fuzz::require(it != values.end() && std::holds_alternative<std::string>(it->second),
                      "a fault in an option the run did not have");
        text = std::get<std::string>(it->second);
      } else {
        note = gw::position_note(r.fault->position);
      }
      fuzz::require(r.fault->position == gw::text_position(text, r.fault->position.offset) &&
                        r.fault->position.offset <= text.size(),
                    "a fault outside its text");
      fuzz::require(r.fault->position.offset == text.size() ||
                        (static_cast<unsigned char>(text[r.fault->position.offset]) & 0xC0) != 0x80,
                    "a fault inside a character");
    }
    fuzz::require(r.status == "Operation '" + std::string(op.name) + "' failed: " + std::string(reason) + note,
                  "a refusal whose status and output disagree");
  } else if (r.failed) {
    fuzz::require(r.output.rfind("Error: ", 0) == 0, "a failure without \"Error: \"");
    fuzz::require(r.status == "Error processing text: " + r.output.substr(7),
                  "a failure whose status and output disagree");
  } else if (gw::is_blank(input)) {
    fuzz::require(r.output.empty() && r.status == "No input text to process", "blank input ran");
  } else {
    fuzz::require(r.status == "Operation '" + std::string(op.name) + "' completed successfully",
                  "a success without its status");
  }
  return 0;
}
