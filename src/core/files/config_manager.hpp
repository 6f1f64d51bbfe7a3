// The settings store: a config.json, in the settings folder or where the
// caller names it, private to the user.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <string_view>

#include "core/formats/json.hpp"

namespace gw {

// Loading met a failure that falls back to no defaults: the file is not
// UTF-8, can't be opened, or holds a JSON value that is not an object.
// It leaves the constructor, and start-up reports it.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigManager {
 public:
  // Loads `config_file` (relative names are taken from the working
  // directory; an empty name keeps the settings in memory alone, every
  // write failing with its reason). Throws ConfigError for the failures
  // that don't give the defaults, among them a settings file that is not a
  // regular file (a FIFO is refused, never waited on).
  explicit ConfigManager(std::string config_file = "config.json");

  // The settings file read and merged with the defaults: the defaults when the
  // file is absent or not valid JSON. A file that is not valid JSON is kept
  // aside at the first write, and load_notice() tells so. Throws ConfigError.
  json::Object load_config();

  // Why the defaults stand in for the settings file, for the user to see at
  // start-up: nothing when the file loaded or there was none.
  const std::optional<std::string>& load_notice() const noexcept { return load_notice_; }

  // Writes the settings, replacing the file whole, readable by the user
  // alone (the folders it needs are made for the user alone too); whether
  // that worked. A file that did not load as JSON is first renamed to its
  // name with ".bad" after it (replacing an older one; beside the file a
  // link leads to), and nothing is written when that fails. Never throws:
  // a failure prints "Error saving config: " and its description to
  // standard output, is kept as last_save_error() and is handed to the
  // save-error handler.
  bool save_config();

  // The description of the last write's failure; nothing when the last
  // write worked or there was none yet.
  const std::optional<std::string>& last_save_error() const noexcept { return last_save_error_; }

  // Called with the description of each failed write (`set` and the others
  // write at once and return nothing).
  void set_save_error_handler(std::function<void(const std::string&)> handler) {
    save_error_handler_ = std::move(handler);
  }

  // The value under `key`, or `fallback` when the key is absent.
  json::Value get(std::string_view key, json::Value fallback = {}) const;
  // Stores the value (a new key goes at the end) and saves at once.
  void set(std::string_view key, json::Value value);

  // Whether the file held `key` when it was read, or a value was set under
  // it since: a choice the user made, not a default.
  bool chosen(std::string_view key) const;
  // Takes `value` under `key` as a default would be taken: not written now,
  // but with the next write.
  void assume(std::string_view key, json::Value value);

  // The stored `theme`, or "dark" when the key is absent.
  json::Value get_theme() const;
  void set_theme(json::Value theme);

  // Puts the path at the front of `recent_files` (moving the first equal
  // entry), keeps 10 entries and saves.
  void add_recent_file(std::string_view filepath);
  // The stored `recent_files`, or an empty array when the key is absent.
  json::Value get_recent_files() const;

  const std::string& config_file() const noexcept { return config_file_; }
  const json::Object& default_config() const noexcept { return default_config_; }
  const json::Object& config() const noexcept { return config_; }

  // The seven defaults, in their order.
  static json::Object defaults();

  // The keys the window keeps beside the defaults.
  static constexpr std::string_view kLivePreview = "live_preview";
  static constexpr std::string_view kRestoreTexts = "restore_texts";
  // Whether `key` is one of this application's settings: a default or one
  // the window keeps.
  static bool is_own_key(std::string_view key);

  // What a config.json found in the folder the application was started
  // from is. Earlier versions kept the settings there, but a file of that
  // name may as well be another program's, or be put there by another user
  // to catch the recent files and the texts: only Ours is to be used.
  enum class Candidate {
    Absent,
    Ours,        // a regular file of the effective user holding an object, every key one of ours
    NotRegular,  // a link, a directory, a FIFO, a device, ...
    OtherOwner,  // another user's file
    Unreadable,  // ours, but reading it failed
    NotOurs,     // not a JSON object of our settings (another program's, an array, not JSON, empty)
  };
  // Reads the file without waiting on what is not a regular file, and
  // writes nothing.
  static Candidate examine_candidate(const std::string& path);

 private:
  // Renames the file that did not load to keep it from the first write; the
  // reason when that fails.
  std::optional<std::string> keep_invalid_file_aside();

  std::string config_file_;
  json::Object default_config_;
  json::Object config_;
  std::vector<std::string> chosen_keys_;
  std::optional<std::string> load_notice_;
  bool invalid_file_to_keep_ = false;
  std::optional<std::string> last_save_error_;
  std::function<void(const std::string&)> save_error_handler_;
};

}  // namespace gw
