#include "core/operations/case_format.hpp"
#include "core/operations/definition.hpp"

namespace gw::operations {

Operation extract_csv_column() {
  return {
      .name = "Extract CSV Column",
      .keywords = "cut column field",
      .description = "Lists the values of the CSV column with a given header.",
      .widgets = {
          label("Column name:"),
          entry("column_entry", "column_name"),
      },
      .run = [](std::string_view input, const Options& options) -> std::string {
        auto name = options.text("column_entry");
        if (!name) throw refusal<RefusalKind::NoColumnName>();
        return case_format::extract_csv_column(input, *name);
      },
  };
}

}  // namespace gw::operations
