/*
 * Builds the sentence-casing entry; run covers a whole text and streaming lets Flow feed it in
 * pieces, both through the same Streamed value.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation sentence_case() {
  return {
      .name = "Sentence Case",
      .keywords = "capitalize sentences",
      .description = "Capitalises the first letter of every sentence; the rest lower case.",
      .run = run_streamed<case_format::streaming, case_format::Streamed::SentenceCase>,
      .streaming = &case_format::streaming(case_format::Streamed::SentenceCase),
  };
}

}  // namespace gw::operations
