/*
 * Defines the palindrome filter; its plain run and its streamed form name the same Streamed kind
 * and have to stay in step.
 */
#include "core/operations/special.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation filter_palindromes() {
  return {
      .name = "Filter Palindromes",
      .keywords = "palindromes",
      .description = "Keeps the lines that read the same backwards.",
      .run = run_streamed<special::streaming, special::Streamed::FilterPalindromes>,
      .streaming = &special::streaming(special::Streamed::FilterPalindromes),
  };
}

}  // namespace gw::operations
