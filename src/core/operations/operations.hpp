// Every operation's definition, by the function its own file defines: for
// code that means one operation in particular (a picture of its panel)
// without spelling its name, which lives in that file alone.
#pragma once

#include "core/operations/definition.hpp"

namespace gw::operations {

#define GW_CATEGORY(key, label, panel_title)
#define GW_OPERATION(function) Operation function();
#include "core/operations/operation_list.inc"
#undef GW_CATEGORY
#undef GW_OPERATION

}  // namespace gw::operations
