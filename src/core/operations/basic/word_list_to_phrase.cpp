#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr TextOption kSeparator{"separator_entry", " "};

}  // namespace

Operation word_list_to_phrase() {
  return {
      .name = "Word List to Phrase",
      .keywords = "join words sentence",
      .description = "Joins a list, one item a line, into one line with a separator.",
      .widgets = {
          label("Separator:"),
          kSeparator.widget(),
      },
      .run = run_streamed<basic::kWordListToPhrase>,
      .streaming = &basic::kWordListToPhrase,
  };
}

}  // namespace gw::operations
