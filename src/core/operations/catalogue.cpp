/*
 * Expands operation_list.inc into a table of categories, each holding its operations, on the first
 * lookup and keeps it for the rest of the program. The lookups scan that table front to back and
 * hand out pointers into it, which stay good because nothing changes the vectors once they are
 * built.
 */
#include "core/operations/catalogue.hpp"

#include "core/operations/operations.hpp"

namespace gw {

namespace {

std::vector<Category> build() {
  std::vector<Category> c;
#define GW_CATEGORY(key, label, panel_title) c.push_back({key, label, panel_title, {}});
// Goes into the category pushed last, so the list must open with a GW_CATEGORY line: back() on an
// empty vector is undefined.
#define GW_OPERATION(function) c.back().operations.push_back(operations::function());
#include "core/operations/operation_list.inc"
#undef GW_CATEGORY
#undef GW_OPERATION
  return c;
}

const std::vector<Category>& table() {
  static const std::vector<Category> t = build();
  return t;
}

}  // namespace

std::span<const Category> categories() { return table(); }

const Category* find_category(std::string_view key) {
  for (const auto& c : table())
    if (c.key == key) return &c;
  return nullptr;
}

const Operation* find_operation(std::string_view name) {
  for (const auto& c : table())
    for (const auto& op : c.operations)
      if (op.name == name) return &op;
  return nullptr;
}

const Category* category_of(std::string_view operation_name) {
  for (const auto& c : table())
    for (const auto& op : c.operations)
      if (op.name == operation_name) return &c;
  return nullptr;
}

OptionValues initial_option_values(const Operation& operation) {
  OptionValues values;
  for (const auto& w : operation.widgets) {
    switch (w.kind) {
      case WidgetKind::Label: break;
      case WidgetKind::Entry: values[std::string(w.attribute)] = std::string(); break;
      case WidgetKind::CheckBox: values[std::string(w.attribute)] = w.initially_on; break;
      case WidgetKind::RadioButton:
        // Buttons under one attribute compete for one entry, so a button that starts off must not
        // write its value.
        if (w.initially_on) values[std::string(w.attribute)] = std::string(w.value);
        break;
    }
  }
  return values;
}

}  // namespace gw
