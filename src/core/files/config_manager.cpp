#include "core/files/config_manager.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "core/files/file_utils.hpp"
#include "core/text/text.hpp"

namespace gw {

namespace {

constexpr std::size_t kRecentFilesKept = 10;

std::string errno_text(int err) { return std::strerror(err); }

// No file is there: a missing one, a link to nowhere, a path under a file.
bool is_absent(int err) { return err == ENOENT || err == ENOTDIR; }

// Makes the missing folders on the way to `folder`, each for the user
// alone (they will hold the recent files and maybe the texts); the reason
// when that fails. Folders that are there stay as they are.
std::optional<std::string> make_private_folders(const std::filesystem::path& folder) {
  std::filesystem::path so_far;
  for (const std::filesystem::path& part : folder) {
    so_far /= part;
    if (::mkdir(so_far.c_str(), 0700) == 0) {
      // Whatever the umask took away, the user needs to get in.
      if (::chmod(so_far.c_str(), 0700) != 0) return so_far.string() + ": " + errno_text(errno);
    } else if (errno != EEXIST) {
      return so_far.string() + ": " + errno_text(errno);
    }
  }
  return std::nullopt;
}

// A settings file that is not valid JSON is kept under its name with this
// after it.
constexpr std::string_view kInvalidSuffix = ".bad";

// The file that the settings file's name leads to: a link is followed, so
// that the invalid file is kept beside the file it names and the link
// stays.
std::string file_behind(const std::string& config_file) {
  std::string reason;
  // When the links can't be resolved, the name itself is used and the reason is dropped.
  return file_utils::resolve_links(config_file, reason).value_or(config_file);
}

// The file's text: 4-space indents, ASCII only, the platform's line ends.
std::string settings_text(const json::Object& config) {
  std::string text = json::write(json::Value(config), json::kPretty4Ascii);
#ifdef _WIN32
  std::string crlf;
  // Leaves room for one line end in every eight characters: 800 bytes reserve 900. With more line
  // ends the string just grows.
  crlf.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') crlf.push_back('\r');
    crlf.push_back(c);
  }
  text = std::move(crlf);
#endif
  return text;
}

}  // namespace

ConfigManager::ConfigManager(std::string config_file)
    : config_file_(std::move(config_file)), default_config_(defaults()) {
  // Called in the body, not the initializer list: config_ is declared before chosen_keys_ and
  // load_notice_, which load_config() writes to, so they must be constructed first.
  config_ = load_config();
}

json::Object ConfigManager::defaults() {
  return json::Object{
      {"theme", "dark"},
      {"window_size", "1200x800"},
      {"auto_save", true},
      {"recent_files", json::Array{}},
      {"default_encoding", "utf-8"},
      {"font_size", 12},
      {"font_family", "Consolas"},
  };
}

bool ConfigManager::is_own_key(std::string_view key) {
  static const json::Object kDefaults = defaults();
  return kDefaults.contains(key) || key == kLivePreview || key == kRestoreTexts;
}

ConfigManager::Candidate ConfigManager::examine_candidate(const std::string& path) {
  std::string bytes;
  if (const auto failure = file_utils::read_whole_file(path, bytes, {.refuse_links = true, .own_only = true})) {
    if (failure->not_regular) return Candidate::NotRegular;
    if (failure->other_owner) return Candidate::OtherOwner;
    return is_absent(failure->error) ? Candidate::Absent : Candidate::Unreadable;
  }
  if (!is_valid_utf8(bytes)) return Candidate::NotOurs;
  json::ReadResult parsed = json::read(bytes);
  if (!parsed || !parsed.value().is_object() || parsed.value().as_object().empty()) return Candidate::NotOurs;
  for (const auto& member : parsed.value().as_object())
    if (!is_own_key(member.first)) return Candidate::NotOurs;
  return Candidate::Ours;
}

json::Object ConfigManager::load_config() {
  load_notice_.reset();
  invalid_file_to_keep_ = false;
  std::string bytes;
  if (const auto failure = file_utils::read_whole_file(config_file_, bytes)) {
    if (is_absent(failure->error)) return default_config_;
    // Waiting on a FIFO would keep the window from ever coming up.
    if (failure->not_regular)
      throw ConfigError(config_file_ + " is " + std::string(file_utils::describe(*failure->not_regular)) +
                        ", not a settings file");
    throw ConfigError("Can't read " + failure->reason);
  }

  if (!is_valid_utf8(bytes))
    throw ConfigError(config_file_ + " is not valid UTF-8 text");

  json::ReadResult parsed = json::read(bytes);
  if (!parsed) {
    if (parsed.error().kind == json::ReadErrorKind::Syntax) {
      invalid_file_to_keep_ = true;
      load_notice_ = config_file_ + " is not valid JSON (at byte " + std::to_string(parsed.error().offset) +
                     "): the default settings are used, and the file will be kept as " +
                     file_behind(config_file_) + std::string(kInvalidSuffix) + " when a setting changes";
      return default_config_;
    }
    throw ConfigError(config_file_ + ": " + parsed.error().message());
  }
  json::Value& value = parsed.value();
  if (!value.is_object())
    throw ConfigError(config_file_ + " holds " + std::string(json::describe(value.type())) + ", not a JSON object");

  json::Object config = std::move(value.as_object());
  for (const auto& member : config) chosen_keys_.push_back(member.first);
  for (const auto& [key, fallback] : default_config_)
    if (!config.contains(key)) config.set(key, fallback);
  return config;
}

std::optional<std::string> ConfigManager::keep_invalid_file_aside() {
  const std::string file = file_behind(config_file_);
  const std::string kept = file + std::string(kInvalidSuffix);
  if (::rename(file.c_str(), kept.c_str()) != 0) {
    const int err = errno;
    // A file gone since it was read leaves nothing to keep.
    if (err != ENOENT) return "can't keep " + file + " as " + kept + ": " + errno_text(err);
  }
  // Reached also when the file was already gone. After any other failure the flag stays set, so
  // the next save tries again.
  invalid_file_to_keep_ = false;
  return std::nullopt;
}

bool ConfigManager::save_config() {
  std::optional<std::string> failure;
  try {
    if (config_file_.empty()) failure = "there is no home folder to keep the settings in";
    if (!failure && invalid_file_to_keep_) failure = keep_invalid_file_aside();
    // The settings' folder (~/.config/glyphwise) comes with the first setting.
    const std::filesystem::path folder = std::filesystem::path(config_file_).parent_path();
    if (!failure && !folder.empty()) failure = make_private_folders(folder);
    // The recent files tell what the user works on: theirs alone to read,
    // also when an older version left the file open to others.
    if (!failure) failure = file_utils::replace_file_atomically(config_file_, settings_text(config_), true);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  last_save_error_ = failure;
  if (!failure) return true;
  std::cout << "Error saving config: " << *failure << std::endl;
  if (save_error_handler_) save_error_handler_(*failure);
  return false;
}

json::Value ConfigManager::get(std::string_view key, json::Value fallback) const {
  // The stored value comes back whatever its JSON type, so callers must check the type themselves.
  if (const json::Value* v = config_.find(key)) return *v;
  return fallback;
}

void ConfigManager::set(std::string_view key, json::Value value) {
  config_.set(key, std::move(value));
  if (!chosen(key)) chosen_keys_.emplace_back(key);
  // The result is dropped: after a failed save the new value stays in memory, and the next save
  // writes it.
  save_config();
}

bool ConfigManager::chosen(std::string_view key) const {
  return std::find(chosen_keys_.begin(), chosen_keys_.end(), key) != chosen_keys_.end();
}

// Leaves chosen_keys_ alone, so chosen() answers as it did before.
void ConfigManager::assume(std::string_view key, json::Value value) { config_.set(key, std::move(value)); }

json::Value ConfigManager::get_theme() const { return get("theme", "dark"); }

void ConfigManager::set_theme(json::Value theme) { set("theme", std::move(theme)); }

void ConfigManager::add_recent_file(std::string_view filepath) {
  json::Array recent;
  // A stored value that is not an array is ignored, and the list starts afresh.
  if (const json::Value* stored = config_.find("recent_files"); stored && stored->is_array())
    recent = stored->as_array();
  const json::Value path{std::string(filepath)};
  for (auto it = recent.begin(); it != recent.end(); ++it) {
    if (*it == path) {
      recent.erase(it);
      // Erasing invalidates the iterator, so the loop must end here.
      break;
    }
  }
  recent.insert(recent.begin(), path);
  // A new path on a full list makes 11 entries and the last one drops off; a path already listed
  // goes from 10 to 9 and back to 10, losing nothing.
  if (recent.size() > kRecentFilesKept) recent.resize(kRecentFilesKept);
  set("recent_files", std::move(recent));
}

json::Value ConfigManager::get_recent_files() const { return get("recent_files", json::Array{}); }

}  // namespace gw
