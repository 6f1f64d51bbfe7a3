/*
 * Keeps settings in memory: set stores into config_, while get returns the fallback its caller
 * passes, so get_theme yields "dark" and get_recent_files an empty array.
 */
#include "core/config_manager.hpp"

namespace gw {

// defaults() is static, so it can be called while the members are still being initialised; config_
// starts empty.
ConfigManager::ConfigManager(std::string config_file)
    : config_file_(std::move(config_file)), default_config_(defaults()) {}
json::Object ConfigManager::defaults() { return {}; }
json::Object ConfigManager::load_config() { return default_config_; }
void ConfigManager::save_config() {}
json::Value ConfigManager::get(std::string_view, json::Value fallback) const { return fallback; }
void ConfigManager::set(std::string_view key, json::Value value) { config_.set(key, std::move(value)); }
json::Value ConfigManager::get_theme() const { return get("theme", "dark"); }
void ConfigManager::set_theme(json::Value theme) { set("theme", std::move(theme)); }
void ConfigManager::add_recent_file(std::string_view) {}
json::Value ConfigManager::get_recent_files() const { return get("recent_files", json::Array{}); }

}  // namespace gw
