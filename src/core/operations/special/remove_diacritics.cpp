/*
 * Defines the removal of nonspacing marks; its plain run and its streamed form name the same
 * Streamed kind and must be changed together.
 */
#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation remove_diacritics() {
  return {
      .name = "Remove Diacritics",
      .keywords = "accents strip normalize ascii",
      .description = "Removes accents and other marks from letters (é becomes e).",
      .run = run_streamed<special::streaming, special::Streamed::RemoveDiacritics>,
      .streaming = &special::streaming(special::Streamed::RemoveDiacritics),
  };
}

}  // namespace gw::operations
