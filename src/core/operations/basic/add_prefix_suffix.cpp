#include "core/operations/basic.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation add_prefix_suffix() {
  return {
      .name = "Add Prefix/Suffix",
      .keywords = "prepend append wrap quote each line",
      .description = "Adds a text before and after every line.",
      .widgets = {
          label("Prefix:"),
          entry("prefix_entry", "Text to add before each line"),
          label("Suffix:"),
          entry("suffix_entry", "Text to add after each line"),
      },
      .run = run_streamed<basic::kAddPrefixSuffix>,
      .streaming = &basic::kAddPrefixSuffix,
  };
}

}  // namespace gw::operations
