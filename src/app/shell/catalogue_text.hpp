// Where the catalogue's texts stand for the translation tools: the context
// each kind of text is translated in, and the part of a sidebar label that
// is words. Free of the toolkit, so that the program that lists these texts
// for the translation tools needs only the core.
#pragma once

#include <string_view>

namespace gw::app {

inline constexpr char kOperationContext[] = "Operation";
inline constexpr char kDescriptionContext[] = "Description";
inline constexpr char kOptionContext[] = "Option";  // labels, check boxes, radio buttons, placeholders
inline constexpr char kCategoryContext[] = "Category";
inline constexpr char kAboutContext[] = "gw::app::About";  // the program's description

// A sidebar label is its icon, one space, then its name.
inline std::string_view label_icon(std::string_view label) { return label.substr(0, label.find(' ')); }
inline std::string_view label_name(std::string_view label) {
  const auto space = label.find(' ');
  return space == std::string_view::npos ? label : label.substr(space + 1);
}

}  // namespace gw::app
