// glyphwise-cli's own flags, in one table that parsing, --help, the manual
// page and completion all read.
#pragma once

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

const help::Page& page();

// The manual page: the help page with every operation and its options.
std::string manual();

}  // namespace gw::cli
