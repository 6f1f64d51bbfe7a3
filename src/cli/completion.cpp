#include "cli/completion.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/input.hpp"
#include "core/operations/operation_options.hpp"
#include "core/operations/catalogue.hpp"

namespace gw::cli {

namespace {

// A word as the program would receive it: quotes removed, backslash escapes
// resolved. An unclosed quote runs to the end, as it does while being typed.
std::string shell_unquote(std::string_view word) {
  std::string out;
  char quote = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (quote == '\'') {
      if (c == '\'') quote = 0;
      else out += c;
    } else if (c == '\\' && i + 1 < word.size() &&
               (quote == 0 || std::string_view("\"\\$`").find(word[i + 1]) != std::string_view::npos)) {
      out += word[++i];
    } else if (quote == '"' && c == '"') {
      quote = 0;
    } else if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else {
      out += c;
    }
  }
  return out;
}

bool shell_safe(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || std::string_view("_-+=/.,:@%").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// The candidates as the shell inserts them in place of `typed`. After an
// opening quote the shell keeps that quote and closes it itself, so only
// what the quote does not protect is escaped; an unquoted word gets single
// quotes for every candidate when any needs them, so that a common start of
// several candidates can still be inserted.
std::string quote_all(const std::vector<std::string>& candidates, std::string_view typed) {
  char quote = typed.empty() ? 0 : typed.front();
  bool single_quotes = quote == '\'' ||
                       (quote != '"' && !std::all_of(candidates.begin(), candidates.end(), shell_safe));
  std::string out = "words\n";
  for (const std::string& candidate : candidates) {
    std::string line;
    for (char c : candidate) {
      if (single_quotes && c == '\'') line += "'\\''";
      else if (quote == '"' && std::string_view("\"\\$`").find(c) != std::string_view::npos) line.append("\\").append(1, c);
      else line += c;
    }
    if (single_quotes && quote != '\'') line = "'" + line + "'";
    out += line + "\n";
  }
  return out;
}

void add_if_prefixed(std::vector<std::string>& candidates, std::string_view candidate, std::string_view prefix) {
  if (candidate.substr(0, prefix.size()) != prefix) return;
  if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end())
    candidates.emplace_back(candidate);
}

// The options -o may set: those of `operation`, or of every operation while
// the line names none.
std::vector<OperationOption> settable_options(const Operation* operation) {
  if (operation) return options_of(*operation);
  std::vector<OperationOption> all;
  for (const Category& category : categories())
    for (const Operation& op : category.operations)
      for (OperationOption& option : options_of(op)) all.push_back(std::move(option));
  return all;
}

std::string complete_option(const Operation* operation, std::string_view typed) {
  std::string text = shell_unquote(typed);
  std::vector<std::string> candidates;
  std::size_t eq = text.find('=');
  if (eq == std::string::npos) {
    for (const OperationOption& option : settable_options(operation))
      add_if_prefixed(candidates, std::string(option.attribute) + "=", text);
    return quote_all(candidates, typed);
  }
  // The shell breaks words at "=", so the candidates are values alone.
  std::string_view attribute = std::string_view(text).substr(0, eq);
  std::string_view value = std::string_view(text).substr(eq + 1);
  for (const OperationOption& option : settable_options(operation)) {
    if (option.attribute != attribute) continue;
    for (std::string_view v : option.values) add_if_prefixed(candidates, v, value);
    break;
  }
  return quote_all(candidates, typed.substr(typed.find('=') + 1));
}

std::string complete_operation(std::string_view typed) {
  std::string text = shell_unquote(typed);
  std::vector<std::string> candidates;
  for (const Category& category : categories())
    for (const Operation& op : category.operations) add_if_prefixed(candidates, op.name, text);
  return quote_all(candidates, typed);
}

std::string complete_encoding(std::string_view typed) {
  const std::string text = shell_unquote(typed);
  std::vector<std::string> candidates;
  for (std::string_view name : kEncodingNames) add_if_prefixed(candidates, name, text);
  return quote_all(candidates, typed);
}

std::string complete_flag(std::string_view typed) {
  std::vector<std::string> candidates;
  for (const CliFlag& flag : flags()) {
    if (flag.doc.hidden) continue;
    if (!flag.doc.alias.empty()) add_if_prefixed(candidates, flag.doc.alias, typed);
    add_if_prefixed(candidates, flag.doc.name, typed);
  }
  return quote_all(candidates, typed);
}

}  // namespace

std::string complete(std::string_view index_text, std::span<const std::string_view> words) {
  std::size_t index = 0;
  auto [end, error] = std::from_chars(index_text.data(), index_text.data() + index_text.size(), index);
  if (error != std::errc() || end != index_text.data() + index_text.size() || index == 0 ||
      index > words.size())
    return "words\n";
  std::string_view typed = index < words.size() ? words[index] : std::string_view();

  // Read the rest of the line, before and after the word being completed, as
  // the program would: which flag the word is the argument of, whether it
  // follows "--", and which operation is named.
  const Operation* operation = nullptr;
  bool names_an_operation = false;
  const CliFlag* pending = nullptr;
  const CliFlag* owner = nullptr;
  bool after_dashes = false, typed_after_dashes = false;
  for (std::size_t i = 1; i < words.size() || i == index; ++i) {
    if (i == index) {
      owner = pending;
      typed_after_dashes = after_dashes;
      pending = nullptr;
      continue;
    }
    std::string word = shell_unquote(words[i]);
    if (!pending && !after_dashes && word == "--then") {
      // Each step of a chain names its own operation.
      if (i > index) break;
      operation = nullptr;
      names_an_operation = false;
      continue;
    }
    if (pending) {
      if (pending->id == FlagId::ListOptions && !operation) operation = find_operation(word);
      pending = nullptr;
    } else if (!after_dashes && word == "--") {
      after_dashes = true;
    } else if (const FlagWord flag = after_dashes ? FlagWord{} : read_flag(word); flag.flag) {
      if (flag.flag->doc.argument.empty()) continue;
      if (!flag.value) {
        pending = flag.flag;
      } else if (flag.flag->id == FlagId::ListOptions && !operation) {
        operation = find_operation(*flag.value);
      }
    } else if (after_dashes || word.size() < 2 || word[0] != '-') {
      names_an_operation = true;
      if (const Operation* found = find_operation(word)) operation = found;
    }
  }

  // "--encoding=u": the value of the flag, which the shell completes apart
  // from what comes before the "=".
  if (!owner && !typed_after_dashes) {
    const FlagWord flag = read_flag(typed);
    if (flag.flag && flag.value && !flag.flag->doc.argument.empty()) {
      owner = flag.flag;
      typed = typed.substr(flag.name.size() + 1);
    }
  }
  if (owner) {
    switch (owner->id) {
      case FlagId::Option: return complete_option(operation, typed);
      case FlagId::Input:
      case FlagId::Recipe: return "files\n";
      case FlagId::ListOptions: return complete_operation(typed);
      case FlagId::Encoding: return complete_encoding(typed);
      default: return "words\n";
    }
  }
  if (!typed_after_dashes && typed.substr(0, 1) == "-") return complete_flag(typed);
  if (!names_an_operation) return complete_operation(typed);
  return "words\n";
}

}  // namespace gw::cli
