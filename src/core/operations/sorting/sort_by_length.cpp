/*
 * Defines the sort by line length, in code points or words, with a whole-text run and a streamed
 * form that read the same two options.
 */
#include "core/operations/sorting.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr CheckOption kSortByWords{"sort_by_words", "Sort by word count (not character count)", false};
constexpr CheckOption kReverse{"reverse_var", "Reverse order", false};

const Streaming kStreaming{
    Pieces::Lines,
    [](const Options& o, const WorkLimits& limits) {
      return sorting::sort_by_length_work(kSortByWords(o), kReverse(o), limits);
    },
    true,
};

}  // namespace

Operation sort_by_length() {
  return {
      .name = "Sort by Length",
      .keywords = "order length shortest longest",
      .description = "Sorts the lines by their length in characters or words.",
      .widgets = {
          kSortByWords.widget(),
          kReverse.widget(),
      },
      .run = [](std::string_view input, const Options& o) -> std::string {
        // Sorts the whole input in one go; it must order lines as sort_by_length_work does, so an
        // option added here is needed in kStreaming too.
        return sorting::sort_by_length(input, kSortByWords(o), kReverse(o));
      },
      .streaming = &kStreaming,
  };
}

}  // namespace gw::operations
