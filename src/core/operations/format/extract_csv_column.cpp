/*
 * Builds an entry that lists one CSV column, chosen by a header name that the user types.
 */
#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

namespace {

// Used both to make the widget and to read its value in run, so the two keep the same key.
constexpr TextOption kColumn{"column_entry", "column_name"};

}  // namespace

Operation extract_csv_column() {
  return {
      .name = "Extract CSV Column",
      .keywords = "cut column field",
      .description = "Lists the values of the CSV column with a given header.",
      .widgets = {
          label("Column name:"),
          kColumn.widget(),
      },
      .run = [](std::string_view input, const Options& options) -> std::string {
        auto name = kColumn(options);
        // Must come before the dereference below; without a name the input is never parsed.
        if (!name) throw refusal<RefusalKind::NoColumnName>();
        return case_format::extract_csv_column(input, *name);
      },
  };
}

}  // namespace gw::operations
