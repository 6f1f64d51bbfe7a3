#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/operation_options.hpp"

namespace {

using gw::OptionValues;

const std::string kSuccess = "Operation 'Sort Lines' completed successfully";
const std::string kLongNumber(4301, '7');

TEST(Cycle, BlankInputRunsNothing) {
  for (std::string blank : {"", "   \n", "\t\u3000\u00A0"}) {
    for (std::string op : {"Sort Lines", "Lorem Ipsum", "no such operation"}) {
      auto r = gw::run_cycle(op, {}, blank);
      EXPECT_EQ(r.output, "");
      EXPECT_EQ(r.status, "No input text to process");
      EXPECT_FALSE(r.failed);
    }
  }
}

TEST(Cycle, InputReachesTheOperationWithItsWhitespace) {
  OptionValues o{{"prefix_entry", std::string("[")}, {"suffix_entry", std::string("]")}};
  auto r = gw::run_cycle("Add Prefix/Suffix", o, "  a\n");
  EXPECT_EQ(r.output, "[  a]\n[]");
  EXPECT_EQ(r.status, "Operation 'Add Prefix/Suffix' completed successfully");
  // Zero-width spaces are not whitespace: the operation runs.
  EXPECT_EQ(gw::run_cycle("Sort Lines", {}, "\u200B").status, kSuccess);
}

TEST(Cycle, UnknownNamesPassTheInputThrough) {
  auto r = gw::run_cycle("Frobnicate", {}, "b\na");
  EXPECT_EQ(r.output, "b\na");
  EXPECT_EQ(r.status, "Operation 'Frobnicate' completed successfully");
  EXPECT_EQ(gw::run_cycle("sort lines", {}, "b\na").output, "b\na");  // names are case-sensitive
}

TEST(Cycle, FailuresEndInTheFailurePath) {
  OptionValues natural{{"natural_var", true}};
  auto r = gw::run_cycle("Sort Lines", natural, std::string(4301, '1') + "\nx");
  EXPECT_TRUE(r.failed);
  EXPECT_FALSE(r.refused);
  ASSERT_EQ(r.output.rfind("Error: ", 0), 0u);
  EXPECT_EQ(r.status, "Error processing text: " + r.output.substr(7));
  EXPECT_NE(r.output.find("4300"), std::string::npos);
}

TEST(Cycle, AbsentOptionsTakeTheirFallbacks) {
  // Search & Replace without its entries leaves the text unchanged.
  EXPECT_EQ(gw::run_cycle("Search & Replace", {}, "a.b").output, "a.b");
  // Word List to Phrase without its entry joins with one space; an empty entry with nothing.
  EXPECT_EQ(gw::run_cycle("Word List to Phrase", {}, "a\nb").output, "a b");
  EXPECT_EQ(gw::run_cycle("Word List to Phrase", {{"separator_entry", std::string()}}, "a\nb").output, "ab");
  EXPECT_EQ(gw::run_cycle("Merge Lines", {}, " a \n b ").output, "a b");
  EXPECT_EQ(gw::run_cycle("Split Text", {{"delimiter_entry", std::string()}}, "a, b").output, "a\nb");
  EXPECT_EQ(gw::run_cycle("Split Text", {{"delimiter_entry", std::string(";")}}, "a;b,c").output, "a\nb,c");
  EXPECT_EQ(gw::run_cycle("Remove Lines Containing", {{"remove_pattern_entry", std::string()}}, "a\nb").output,
            "a\nb");
  EXPECT_EQ(gw::run_cycle("Remove Lines Containing",
                          {{"remove_pattern_entry", std::string("^a")}, {"remove_regex_var", true}}, "a\nb")
                .output,
            "b");
}

TEST(DigitField, ReadsDecimalDigitsOfAnyScriptElseTheDefault) {
  const gw::Integer d = 42;
  struct Case {
    std::optional<std::string_view> text;
    long expected;
  };
  const Case cases[] = {
      {std::nullopt, 42}, {"", 42}, {"12", 12}, {"007", 7}, {"\u0663", 3}, {"\uFF11\uFF12", 12},
      {" 12", 42}, {"12 ", 42}, {"+3", 42}, {"-3", 42}, {"\u00B2", 42}, {"\u2460", 42},
      {"1_0", 42}, {"1.5", 42}, {"x", 42},
  };
  for (const auto& c : cases) EXPECT_EQ(gw::digit_field(c.text, d), c.expected) << c.text.value_or("<absent>");
  EXPECT_EQ(gw::digit_field(std::string(4300, '9'), d).get_str().size(), 4300u);
  EXPECT_THROW(gw::digit_field(std::string(4301, '9'), d), gw::Failure);
  EXPECT_THROW(gw::digit_field(std::string(4301, '0'), d), gw::Failure);
}

TEST(DigitField, SignedFormAcceptsOneLeadingMinus) {
  const gw::Integer d = 1;
  struct Case {
    std::string_view text;
    long expected;
  };
  const Case cases[] = {{"-5", -5}, {"-0", 0}, {"-000", 0}, {"--5", 1}, {"-", 1}, {"+5", 1}, {"5-", 1},
                        {"", 1},    {"17", 17}, {"-\u0663", -3}};
  for (const auto& c : cases) EXPECT_EQ(gw::signed_digit_field(c.text, d), c.expected) << c.text;
  EXPECT_NO_THROW(gw::signed_digit_field("-" + std::string(4300, '9'), d));
  EXPECT_THROW(gw::signed_digit_field("-" + std::string(4301, '9'), d), gw::Failure);
}

TEST(Catalogue, NineCategoriesAndSixtyEightDistinctOperations) {
  auto cats = gw::categories();
  ASSERT_EQ(cats.size(), 9u);
  const char* keys[] = {"basic", "stats", "cleaning", "encoding", "lines",
                        "sorting", "format", "generators", "special"};
  const std::size_t counts[] = {11, 4, 8, 15, 4, 4, 12, 6, 4};
  std::set<std::string_view> names;
  std::size_t dynamic = 0, with_widgets = 0;
  for (std::size_t k = 0; k < cats.size(); ++k) {
    EXPECT_EQ(cats[k].key, keys[k]);
    EXPECT_EQ(cats[k].operations.size(), counts[k]) << keys[k];
    // Statistics and Encoding are the two categories without options.
    bool options = false;
    for (const auto& op : cats[k].operations) options = options || !op.widgets.empty();
    dynamic += options;
    EXPECT_EQ(options, cats[k].key != "stats" && cats[k].key != "encoding") << keys[k];
    for (const auto& op : cats[k].operations) {
      names.insert(op.name);
      with_widgets += !op.widgets.empty();
      EXPECT_EQ(gw::category_of(op.name), &cats[k]);
    }
    // Every label: one pictographic code point, one space, the name.
    std::string_view label = cats[k].label;
    EXPECT_GE(label.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(label[0]), 0xF0u) << label;
    EXPECT_EQ(label[4], ' ') << label;
  }
  EXPECT_EQ(names.size(), 68u);
  EXPECT_EQ(dynamic, 7u);
  // The nineteen operations of the Parts, plus Split Text and Remove Lines Containing.
  EXPECT_EQ(with_widgets, 21u);
  EXPECT_EQ(cats[0].operations[0].name, "Add Prefix/Suffix");
  EXPECT_EQ(cats[3].operations[7].name, "Decimal to Hex");
  EXPECT_EQ(cats[6].operations[4].name, "JSON Pretty Print");
}

TEST(Catalogue, InitialValuesAreThoseOfAFreshPanel) {
  auto values = gw::initial_option_values(*gw::find_operation("Random String"));
  EXPECT_EQ(std::get<std::string>(values.at("length_entry")), "");
  EXPECT_TRUE(std::get<bool>(values.at("uppercase_var")));
  EXPECT_FALSE(std::get<bool>(values.at("symbols_var")));
  auto trim = gw::initial_option_values(*gw::find_operation("Trim Lines"));
  EXPECT_EQ(std::get<std::string>(trim.at("trim_mode")), "both");
  auto filter = gw::initial_option_values(*gw::find_operation("Filter Lines (Pattern)"));
  EXPECT_EQ(std::get<std::string>(filter.at("filter_type")), "contains");
  EXPECT_TRUE(std::get<bool>(filter.at("keep_matching")));
  EXPECT_TRUE(gw::initial_option_values(*gw::find_operation("Reverse Lines")).empty());
}

// An attribute name or initial value is written twice, in the catalogue row
// and in the operation's reads; a typo in either silently takes the
// fallback. So every read must name an option of the row, and what stands
// in for an absent option must be what a fresh panel shows: a check box's
// tick, a radio group's choice, an integer entry's default (its
// placeholder), a text entry's empty text or its placeholder. And an entry
// is read as the form its row declares, which the command line and recipe
// files hold values to.
void expect_declared(const gw::Operation& op, const gw::OptionRead& read) {
  using As = gw::OptionRead::As;
  using Form = gw::EntryForm::Kind;
  const gw::Widget* widget = nullptr;
  std::string chosen;  // a radio group's initial value
  for (const auto& w : op.widgets) {
    if (w.attribute != read.attribute) continue;
    if (!widget) widget = &w;
    if (w.kind == gw::WidgetKind::RadioButton && w.initially_on) chosen = w.value;
  }
  ASSERT_NE(widget, nullptr) << "reads an option its row does not declare";
  const auto* text = read.fallback ? std::get_if<std::string>(&*read.fallback) : nullptr;
  switch (read.as) {
    case As::Flag:
      ASSERT_EQ(widget->kind, gw::WidgetKind::CheckBox);
      EXPECT_EQ(std::get<bool>(*read.fallback), widget->initially_on);
      break;
    case As::Digits:
    case As::SignedDigits:
      ASSERT_EQ(widget->kind, gw::WidgetKind::Entry);
      EXPECT_EQ(*text, widget->placeholder);
      EXPECT_EQ(widget->form.kind, read.as == As::Digits ? Form::WholeNumber : Form::SignedWholeNumber);
      break;
    case As::Text:
      if (widget->kind == gw::WidgetKind::Entry) {
        EXPECT_EQ(widget->form.kind, Form::Text);
      }
      if (!text) break;
      if (widget->kind == gw::WidgetKind::RadioButton) {
        EXPECT_EQ(*text, chosen);
      } else {
        ASSERT_EQ(widget->kind, gw::WidgetKind::Entry);
        EXPECT_TRUE(text->empty() || *text == widget->placeholder) << *text;
      }
      break;
  }
}

TEST(Catalogue, EveryOptionReadIsDeclaredInItsRowWithItsInitialValue) {
  for (const auto& category : gw::categories()) {
    for (const auto& op : category.operations) {
      if (!op.run) continue;
      SCOPED_TRACE(std::string(op.name));
      // Some reads happen only when other options are present or filled in
      // (Search & Replace stops early without its entries), so the
      // operation runs without options, as a fresh panel, and with every
      // empty entry filled in.
      const OptionValues none;
      const OptionValues fresh = gw::initial_option_values(op);
      OptionValues filled = fresh;
      for (auto& [attribute, value] : filled)
        if (auto* text = std::get_if<std::string>(&value); text && text->empty()) *text = "2";
      gw::OptionReads reads;
      for (const OptionValues* values : {&none, &fresh, static_cast<const OptionValues*>(&filled)}) {
        try {
          op.run("b 1\na 2\n", gw::Options(*values, &reads));
        } catch (const std::exception&) {
          // A refusal or failure is still a run whose reads count.
        }
      }
      std::set<std::string_view> read_names;
      for (const auto& read : reads) {
        SCOPED_TRACE(read.attribute);
        expect_declared(op, read);
        read_names.insert(read.attribute);
      }
      // And no option of the row is left unread: a typo on the row's side.
      for (const auto& w : op.widgets) {
        if (w.kind == gw::WidgetKind::Label) continue;
        EXPECT_TRUE(read_names.count(w.attribute)) << w.attribute;
      }
    }
  }
}

// The smallest value a number entry declares is one its operation takes, and
// the one below it one the operation fails on: the range the command line
// enforces is the operation's own.
TEST(Catalogue, ANumberEntryRunsFromItsSmallestValueAndFailsBelowIt) {
  std::size_t entries = 0;
  for (const auto& category : gw::categories()) {
    for (const auto& op : category.operations) {
      for (const auto& w : op.widgets) {
        if (w.form.kind != gw::EntryForm::Kind::WholeNumber) continue;
        SCOPED_TRACE(std::string(op.name) + " " + std::string(w.attribute));
        ++entries;
        OptionValues values = gw::initial_option_values(op);
        values[std::string(w.attribute)] = std::to_string(w.form.from);
        EXPECT_FALSE(gw::run_cycle(op, values, "b 1\na 2\n").failed);
        if (w.form.from == 0) continue;
        values[std::string(w.attribute)] = std::to_string(w.form.from - 1);
        const gw::CycleResult below = gw::run_cycle(op, values, "b 1\na 2\n");
        EXPECT_TRUE(below.failed && !below.refused) << below.output;
      }
    }
  }
  EXPECT_EQ(entries, 9u);
}

TEST(EntryValues, TheCommandLineRefusesWhatTheOperationWouldReplaceAndTheWindowIsTold) {
  struct Case {
    std::string_view operation, attribute, text;
    std::string error;  // from option_error; empty: accepted
    std::string note;   // from entry_fallback_note; empty: none
  };
  const Case cases[] = {
      {"Extract Every Nth Line", "nth_entry", "3", "", ""},
      {"Extract Every Nth Line", "nth_entry", "", "", ""},  // the default, as a fresh panel
      {"Extract Every Nth Line", "nth_entry", "\u0663", "", ""},
      {"Extract Every Nth Line", "nth_entry", "007", "", ""},
      {"Extract Every Nth Line", "nth_entry", "-1", "option 'nth_entry' takes a whole number from 1 (not '-1')",
       "not a whole number: 2 is used instead"},
      {"Extract Every Nth Line", "nth_entry", "abc", "option 'nth_entry' takes a whole number from 1 (not 'abc')",
       "not a whole number: 2 is used instead"},
      {"Extract Every Nth Line", "nth_entry", "1e30", "option 'nth_entry' takes a whole number from 1 (not '1e30')",
       "not a whole number: 2 is used instead"},
      {"Extract Every Nth Line", "nth_entry", " 2", "option 'nth_entry' takes a whole number from 1 (not ' 2')",
       "not a whole number: 2 is used instead"},
      // Used as typed, and the operation fails: no fallback to tell of.
      {"Extract Every Nth Line", "nth_entry", "0", "option 'nth_entry' takes a whole number from 1 (not '0')", ""},
      {"Extract Every Nth Line", "nth_entry", "000", "option 'nth_entry' takes a whole number from 1 (not '000')", ""},
      // Too long to read: the operation fails, naming the limit.
      {"Extract Every Nth Line", "nth_entry", std::string_view(kLongNumber), "", ""},
      {"Random String", "length_entry", "0", "", ""},
      {"Random String", "length_entry", "-5", "option 'length_entry' takes a whole number from 0 (not '-5')",
       "not a whole number: 10 is used instead"},
      {"Remove Line Ranges", "start_line_entry", "abc",
       "option 'start_line_entry' takes a whole number from 0 (not 'abc')", "not a whole number: 1 is used instead"},
      {"Number Sequence", "step_entry", "-4", "", ""},
      {"Number Sequence", "step_entry", "0", "", ""},  // refused by the operation itself
      {"Number Sequence", "start_entry", "--4",
       "option 'start_entry' takes a whole number, which may be negative (not '--4')",
       "not a whole number: 1 is used instead"},
      {"Add Prefix/Suffix", "prefix_entry", "-1", "", ""},
      {"Split Text", "delimiter_entry", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " " + std::string(c.attribute) + "=" + std::string(c.text));
    const gw::Operation& op = *gw::find_operation(c.operation);
    EXPECT_EQ(gw::option_error(op, c.attribute, std::string(c.text)).value_or(""), c.error);
    EXPECT_EQ(gw::entry_fallback_note(op, c.attribute, c.text).value_or(""), c.note);
  }
}

TEST(EntryValues, ListedFormsSayWhatAnEntryTakesAndWhatEmptyMeans) {
  const auto kind_of = [](std::string_view operation, std::string_view attribute) {
    for (const auto& option : gw::options_of(*gw::find_operation(operation)))
      if (option.attribute == attribute) return gw::kind_text(option);
    return std::string("absent");
  };
  EXPECT_EQ(kind_of("Extract Every Nth Line", "nth_entry"), "entry (a whole number from 1; empty means 2)");
  EXPECT_EQ(kind_of("Lorem Ipsum", "words_entry"), "entry (a whole number from 0; empty means 50)");
  EXPECT_EQ(kind_of("Number Sequence", "end_entry"), "entry (a whole number, which may be negative; empty means 100)");
  EXPECT_EQ(kind_of("Search & Replace", "search_entry"), "entry (any text)");
}

}  // namespace
