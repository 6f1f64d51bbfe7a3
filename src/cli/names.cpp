/*
 * Looks the name up first and composes a message only on a miss, so `error` is left untouched on
 * success.
 */
#include "cli/names.hpp"

#include <vector>

#include "core/operations/search.hpp"

namespace gw::cli {

const Operation* find_operation_or_explain(std::string_view name, std::string& error) {
  if (const Operation* op = find_operation(name)) return op;
  error = "unknown operation '" + std::string(name) + "'";
  const std::vector<const Operation*> similar = suggest_operations(name);
  if (similar.empty()) {
    error += " (see --list for the names)";
    return nullptr;
  }
  error += "; did you mean ";
  for (std::size_t i = 0; i < similar.size(); ++i) {
    // Only the last gap gets " or ": three suggestions read 'a', 'b' or 'c'.
    if (i > 0) error += i + 1 == similar.size() ? " or " : ", ";
    error.append("'").append(similar[i]->name).append("'");
  }
  error += "?";
  return nullptr;
}

}  // namespace gw::cli
