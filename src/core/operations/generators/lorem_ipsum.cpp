/*
 * Describes the placeholder text operation, whose two entries set the size of the result while the
 * input text is ignored.
 */
#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

constexpr NumberOption kParagraphs{"paragraphs_entry", "3"};
constexpr NumberOption kWords{"words_entry", "50"};

}  // namespace

Operation lorem_ipsum() {
  return {
      .name = "Lorem Ipsum",
      .keywords = "placeholder dummy filler text",
      .description = "Generates placeholder paragraphs.",
      .widgets = {
          label("Paragraphs:"),
          kParagraphs.widget(),
          label("Words per paragraph:"),
          kWords.widget(),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        // Both arguments are Integers, so swapping them would still compile. The defaults ask for
        // 3 paragraphs of 50 words, 150 in total.
        return generators::generate_lorem_ipsum(kParagraphs(o), kWords(o));
      },
  };
}

}  // namespace gw::operations
