// glyphwise-catalogue-strings: writes the catalogue's texts that the window
// shows (categories, operation names, descriptions, option texts) and the
// program's description as a C++
// source of QT_TRANSLATE_NOOP lines, which the translation tools read
// beside the window's own sources. The core stays free of the toolkit and
// the texts keep one home: the catalogue.
//
//   glyphwise-catalogue-strings OUTPUT.cpp
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/shell/catalogue_text.hpp"
#include "core/operations/catalogue.hpp"
#include "version.hpp"

namespace {

// A C++ string literal for `text`, as the translation tools read it back.
std::string literal(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

bool has_letter(std::string_view text) {
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: glyphwise-catalogue-strings OUTPUT.cpp\n", stderr);
    return 2;
  }
  using gw::app::kAboutContext, gw::app::kCategoryContext, gw::app::kDescriptionContext, gw::app::kOperationContext,
      gw::app::kOptionContext;
  // Each text once per context, in catalogue order.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  std::string out =
      "// Written by glyphwise-catalogue-strings from the catalogue: read by the\n"
      "// translation tools only, never compiled.\n"
      "static const char* const kCatalogueTexts[] = {\n";
  const auto add = [&](const char* context, std::string_view text) {
    if (text.empty() || !seen.emplace(context, text).second) return;
    out += "    QT_TRANSLATE_NOOP(" + literal(context) + ", " + literal(text) + "),\n";
  };
  for (const gw::Category& category : gw::categories()) {
    add(kCategoryContext, gw::app::label_name(category.label));
    add(kCategoryContext, category.panel_title);
    for (const gw::Operation& op : category.operations) {
      add(kOperationContext, op.name);
      add(kDescriptionContext, op.description);
      for (const gw::Widget& w : op.widgets) {
        add(kOptionContext, w.text);
        if (w.form.kind == gw::EntryForm::Kind::Text && has_letter(w.placeholder)) add(kOptionContext, w.placeholder);
      }
    }
  }
  add(kAboutContext, gw::kDescription);
  out += "};\n";
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file) {
    std::fprintf(stderr, "glyphwise-catalogue-strings: can't write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
