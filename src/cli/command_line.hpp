// glyphwise-cli's own flags, in one table that parsing, --help, the manual
// page and completion all read.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "help/help_page.hpp"

namespace gw::cli {

enum class FlagId {
  Option,
  Input,
  Encoding,
  Exact,
  Diff,
  Seed,
  MemoryLimit,
  Progress,
  NoProgress,
  Then,
  Recipe,
  PrintRecipe,
  List,
  ListOptions,
  Verbose,
  Version,
  Help,
  Complete,
  Manual,
};

struct CliFlag {
  FlagId id;
  help::Flag doc;
};

std::span<const CliFlag> flags();

// The flag spelt `word` (its name or alias), or nullptr.
const CliFlag* find_flag(std::string_view word);

// A word of the command line read as a flag: "--name=value" names the flag
// "--name" and carries its value, as GNU long options do; any other word is
// the flag it spells, if any. `name` is what names the flag either way.
struct FlagWord {
  const CliFlag* flag = nullptr;
  std::string_view name;
  std::optional<std::string_view> value;
};
FlagWord read_flag(std::string_view word);

const help::Page& page();

// The manual page: the help page with every operation and its options.
std::string manual();

}  // namespace gw::cli
