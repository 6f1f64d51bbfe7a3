// Operation names as the user types them: the one meant, or those the user
// may have meant.
#pragma once

#include <string>
#include <string_view>

#include "core/operations/catalogue.hpp"

namespace gw::cli {

// The operation named `name`, or nullptr with a usage error in `error` that
// suggests what was meant.
const Operation* find_operation_or_explain(std::string_view name, std::string& error);

}  // namespace gw::cli
