// The catalogue: the nine categories and their 68 operations, in sidebar and
// menu order, with each operation's option widgets and how the processing
// cycle runs it. The window builds its panels from it, the cycle dispatches
// through it and the command-line filter checks names and options against it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/operations/definition.hpp"
#include "core/operations/options.hpp"

namespace gw {

struct Category {
  std::string_view key;
  std::string_view label;        // sidebar button: icon, one space, name
  std::string_view panel_title;
  std::vector<Operation> operations;
};

// The nine categories in sidebar order.
std::span<const Category> categories();

const Category* find_category(std::string_view key);
const Operation* find_operation(std::string_view name);
const Category* category_of(std::string_view operation_name);

// The option values of a freshly built panel: entries empty, check boxes and
// radio groups at their initial state.
OptionValues initial_option_values(const Operation& operation);

}  // namespace gw
