/*
 * Builds the HTML escaping entry; run and streaming name the same Streamed value, so whole-text
 * and piecewise runs rest on one definition.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation html_escape() {
  return {
      .name = "HTML Escape",
      .keywords = "escape entities encode html",
      .description = "Writes & < > \" ' as HTML character references.",
      .run = run_streamed<case_format::streaming, case_format::Streamed::HtmlEscape>,
      .streaming = &case_format::streaming(case_format::Streamed::HtmlEscape),
  };
}

}  // namespace gw::operations
