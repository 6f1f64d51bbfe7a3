// The catalogue as everything built from it sees it, against a saved copy:
// the order, names, keywords and descriptions, the option widgets a panel is
// built from, the initial values, what --list and --list-options print and
// what a recipe step or -o is told of each value, the recipe --print-recipe
// writes, the manual page's operations and what the shell completion offers.
// Moving where an operation is defined must leave every line of it as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/operation_options.hpp"
#include "run_cli.hpp"

namespace {

const char* kind_name(gw::WidgetKind kind) {
  switch (kind) {
    case gw::WidgetKind::Label: return "label";
    case gw::WidgetKind::Entry: return "entry";
    case gw::WidgetKind::CheckBox: return "check";
    case gw::WidgetKind::RadioButton: return "radio";
  }
  return "?";
}

const char* form_name(gw::EntryForm::Kind kind) {
  switch (kind) {
    case gw::EntryForm::Kind::Text: return "text";
    case gw::EntryForm::Kind::WholeNumber: return "whole";
    case gw::EntryForm::Kind::SignedWholeNumber: return "signed";
  }
  return "?";
}

std::string shown(const gw::OptionValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "(true)" : "(false)";
  return "'" + std::get<std::string>(value) + "'";
}

// Values a recipe step or -o may give an option: the wrong kind, out of
// range, not a number, each of a radio group's values and one it lacks.
const gw::OptionValue kProbes[] = {std::string(), std::string("x"), std::string("-1"), std::string("0"),
                                   std::string("1"), std::string("12"), std::string("true"), std::string("false"),
                                   std::string("both"), std::string("contains"), true, false};

// The manual page's part from its list of operations up to the next section.
std::string manual_operations() {
  const std::string page = run_cli({"--manpage"}, "").out;
  const std::size_t from = page.find(".SH OPERATIONS\n");
  if (from == std::string::npos) return "(no operations section)\n";
  const std::size_t to = page.find("\n.SH ", from + 1);
  return page.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

// Each option given the value a panel starts with, as -o spells it.
std::vector<std::string> initial_values_as_flags(const gw::Operation& op) {
  std::vector<std::string> args;
  for (const auto& [attribute, value] : gw::initial_option_values(op)) {
    const bool* b = std::get_if<bool>(&value);
    args.push_back("-o");
    args.push_back(std::string(attribute) + "=" + (b ? (*b ? "true" : "false") : std::get<std::string>(value)));
  }
  return args;
}

std::string catalogue_as_seen() {
  std::ostringstream out;
  out << "--list\n" << run_cli({"--list"}, "").out;
  out << "manual page\n" << manual_operations();
  out << "completion of an operation\n"
      << run_cli({"--complete", "2", "glyphwise-cli", "--list-options", ""}, "").out;
  out << "completion of an option of any operation\n"
      << run_cli({"--complete", "2", "glyphwise-cli", "-o", ""}, "").out;
  out << "--print-recipe of a chain\n"
      << run_cli({"Trim Lines", "--then", "-o", "reverse_var=true", "Sort Lines", "--print-recipe"}, "").out;
  for (const gw::Category& category : gw::categories()) {
    out << "category " << category.key << " | " << category.label << " | " << category.panel_title << "\n";
    for (const gw::Operation& op : category.operations) {
      out << "operation " << op.name << "\n";
      out << "  category of: " << gw::category_of(op.name)->key << "\n";
      out << "  keywords: " << op.keywords << "\n";
      out << "  description: " << op.description << "\n";
      out << "  runs: " << (op.run ? "yes" : "no");
      if (op.streaming) {
        out << ", in " << (op.streaming->pieces == gw::Pieces::Lines ? "lines" : "blocks")
            << (op.streaming->output_at_end ? ", output at end" : "")
            << (op.streaming->needs_whole_input ? ", may need the whole input" : "");
      }
      out << "\n";
      for (const gw::Widget& w : op.widgets) {
        out << "  widget " << kind_name(w.kind) << " text='" << w.text << "' attribute='" << w.attribute
            << "' placeholder='" << w.placeholder << "' on=" << w.initially_on << " value='" << w.value
            << "' form=" << form_name(w.form.kind) << " from=" << w.form.from << "\n";
      }
      for (const auto& [attribute, value] : gw::initial_option_values(op))
        out << "  initial " << attribute << " = " << shown(value) << "\n";
      out << "  --list-options\n" << run_cli({"--list-options", std::string(op.name)}, "").out;
      for (const gw::OperationOption& option : gw::options_of(op)) {
        for (const gw::OptionValue& probe : kProbes) {
          const auto error = gw::option_error(op, option.attribute, probe);
          out << "  check " << option.attribute << "=" << shown(probe) << ": " << error.value_or("ok") << "\n";
          if (const std::string* text = std::get_if<std::string>(&probe)) {
            if (const auto note = gw::entry_fallback_note(op, option.attribute, *text))
              out << "  note " << option.attribute << "=" << shown(probe) << ": " << *note << "\n";
          }
        }
      }
      out << "  check unknown_attribute: " << gw::option_error(op, "unknown_attribute", true).value_or("ok") << "\n";
      out << "  completion of its options\n"
          << run_cli({"--complete", "3", "glyphwise-cli", std::string(op.name), "-o", ""}, "").out;
      out << "  --print-recipe\n" << run_cli({std::string(op.name), "--print-recipe"}, "").out;
      std::vector<std::string> with_initial = initial_values_as_flags(op);
      if (!with_initial.empty()) {
        with_initial.push_back(std::string(op.name));
        with_initial.push_back("--print-recipe");
        const CliRun run = run_cli(with_initial, "");
        out << "  --print-recipe with its initial values (exit " << run.exit_code << ")\n" << run.out << run.err;
      }
    }
  }
  return out.str();
}

TEST(CatalogueFixture, EverythingBuiltFromTheCatalogueIsAsSaved) {
  const std::filesystem::path saved = std::filesystem::path(GLYPHWISE_TEST_DATA) / "catalogue_as_seen.txt";
  std::ifstream in(saved, std::ios::binary);
  ASSERT_TRUE(in) << "can't read " << saved;
  std::stringstream expected;
  expected << in.rdbuf();
  const std::string actual = catalogue_as_seen();
  if (actual != expected.str()) {
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "catalogue_as_seen.actual.txt";
    std::ofstream(written, std::ios::binary) << actual;
    std::istringstream a(actual), e(expected.str());
    std::string a_line, e_line;
    for (int line = 1; std::getline(e, e_line); ++line) {
      if (!std::getline(a, a_line) || a_line != e_line) {
        FAIL() << "line " << line << " differs: saved '" << e_line << "', now '" << a_line << "' (all of it in "
               << written << ")";
      }
    }
    FAIL() << "more lines than saved (all of it in " << written << ")";
  }
}

}  // namespace
