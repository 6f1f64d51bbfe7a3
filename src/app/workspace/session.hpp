// Restored work: what the window holds (the texts, the operation with its
// options, the recipe), kept at close in a file beside the settings that
// only the user can read, and brought back at the next start. Only while
// the user asks for it: people paste tokens and passwords into such a tool.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/files/file_utils.hpp"
#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"

namespace gw::app {

struct Session {
  // A text is kept up to this size; a bigger input is reopened from its file.
  static constexpr std::size_t kTextLimit = std::size_t{16} << 20;

  std::optional<std::string> input;
  std::optional<std::string> input_file;  // an input too big to keep, from this file
  std::optional<std::string> output;
  std::string operation;
  OptionValues options;
  Recipe recipe;
};

// The session's file, beside the settings file `config_file`; empty when
// the settings have no file.
std::string session_file(const std::string& config_file);

// Writes `session` to `path` (readable by its owner only); the reason when
// that fails.
std::optional<std::string> write_session(const std::string& path, const Session& session);

struct SessionRead {
  // Nothing when there is none or it can't be read (a session is a
  // convenience: a damaged one is left out, not reported).
  std::optional<Session> session;
  // Refused, to be reported: what the path holds when it is not a regular
  // file (never waited on), or that the file is another user's, whose texts
  // are not ours to take in.
  std::optional<file_utils::NotRegular> not_regular;
  bool other_owner = false;
};

// The session in `path`.
SessionRead read_session(const std::string& path);

}  // namespace gw::app
