// The settings store: config.json in the working directory.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json.hpp"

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
  // directory). Throws ConfigError for the failures that don't give the
  // defaults.
  explicit ConfigManager(std::string config_file = "config.json");

  // The settings file read and merged with the defaults: the defaults when the
  // file is absent or not valid JSON. Throws ConfigError.
  json::Object load_config();

  // Writes the settings, replacing the file whole. Never throws: a failure
  // prints "Error saving config: " and its description to standard output.
  void save_config();

  // The value under `key`, or `fallback` when the key is absent.
  json::Value get(std::string_view key, json::Value fallback = {}) const;
  // Stores the value (a new key goes at the end) and saves at once.
  void set(std::string_view key, json::Value value);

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

 private:
  std::string config_file_;
  json::Object default_config_;
  json::Object config_;
};

}  // namespace gw
