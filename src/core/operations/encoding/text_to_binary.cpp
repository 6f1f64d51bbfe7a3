#include "core/operations/encoding.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation text_to_binary() {
  return {
      .name = "Text to Binary",
      .keywords = "bits binary encode",
      .description = "Writes each character's code in binary digits.",
      .run = run_streamed<encoding::kTextToBinary>,
      .streaming = &encoding::kTextToBinary,
  };
}

}  // namespace gw::operations
