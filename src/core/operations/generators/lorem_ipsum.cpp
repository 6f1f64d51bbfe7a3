#include "core/operations/generators.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation lorem_ipsum() {
  return {
      .name = "Lorem Ipsum",
      .keywords = "placeholder dummy filler text",
      .description = "Generates placeholder paragraphs.",
      .widgets = {
          label("Paragraphs:"),
          number_entry("paragraphs_entry", "3"),
          label("Words per paragraph:"),
          number_entry("words_entry", "50"),
      },
      .follows_typing = false,
      .run = [](std::string_view, const Options& o) -> std::string {
        return generators::generate_lorem_ipsum(o.digits("paragraphs_entry", 3), o.digits("words_entry", 50));
      },
  };
}

}  // namespace gw::operations
