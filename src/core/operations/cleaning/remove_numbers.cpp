#include "core/operations/cleaning.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_numbers() {
  return {
      .name = "Remove Numbers",
      .keywords = "digits strip",
      .description = "Removes the digits.",
      .run = run_streamed<cleaning::kRemoveNumbers>,
      .streaming = &cleaning::kRemoveNumbers,
  };
}

}  // namespace gw::operations
