/*
 * Turns a Session into one JSON object on a single line and back again. Writing makes sure the
 * file is private before handing the text to an atomic replacement, and reports a reason on
 * failure. Reading is lenient: a file that isn't a JSON object gives no session, while a field
 * that is missing or of the wrong type is left at its default and the rest is still used.
 */
#include "app/session.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/file_utils.hpp"
#include "core/formats/json.hpp"

namespace gw::app {

namespace {

// One line of JSON, its characters as they are.
constexpr json::WriteOptions kSessionLayout{0, false};

}  // namespace

// Only the last part of the path changes: "conf/config.json" gives "conf/session.json".
std::string session_file(const std::string& config_file) {
  return (std::filesystem::path(config_file).parent_path() / "session.json").string();
}

std::optional<std::string> write_session(const std::string& path, const Session& session) {
  json::Object o;
  o.set("session", 1);
  // An unset text gets no key at all, so reading can tell it from an empty one.
  if (session.input) o.set("input", *session.input);
  if (session.input_file) o.set("input_file", *session.input_file);
  if (session.output) o.set("output", *session.output);
  o.set("operation", session.operation);
  json::Object options;
  for (const auto& [attribute, value] : session.options) {
    if (const auto* text = std::get_if<std::string>(&value)) options.set(attribute, *text);
    else options.set(attribute, std::get<bool>(value));
  }
  o.set("options", std::move(options));
  // Parsed first so that the recipe is nested as an object, not stored as an escaped string;
  // read_session turns it back into text for read_recipe.
  o.set("recipe", json::parse(write_recipe(session.recipe)));
  // The file exists, for the owner only, before the text goes in: the
  // atomic replacement keeps its permissions.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // The open doesn't truncate, so an earlier session stays whole if a later step fails.
  if (fd < 0) return path + ": " + std::strerror(errno);
  // The mode given to open counts only when it creates the file; one that already exists would
  // keep wider permissions without this.
  const bool private_file = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!private_file) return path + ": can't make it private";
  return file_utils::replace_file_atomically(path, json::write(json::Value(std::move(o)), kSessionLayout));
}

std::optional<Session> read_session(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  json::ReadResult parsed = json::read(bytes);
  if (!parsed || !parsed.value().is_object()) return std::nullopt;
  // A reference into `parsed`, which therefore has to live as long as `o` and the lambda below are
  // used.
  const json::Object& o = parsed.value().as_object();
  const auto text = [&o](std::string_view key) -> std::optional<std::string> {
    const json::Value* v = o.find(key);
    return v != nullptr && v->is_string() ? std::optional(v->as_string()) : std::nullopt;
  };
  Session session;
  session.input = text("input");
  session.input_file = text("input_file");
  session.output = text("output");
  session.operation = text("operation").value_or("");
  if (const json::Value* options = o.find("options"); options != nullptr && options->is_object()) {
    // Options are strings or booleans; a value of another type is skipped and the others are kept.
    for (const auto& [attribute, value] : options->as_object()) {
      if (value.is_string()) session.options[attribute] = value.as_string();
      else if (value.is_bool()) session.options[attribute] = value.as_bool();
    }
  }
  if (const json::Value* recipe = o.find("recipe"); recipe != nullptr && recipe->is_object()) {
    try {
      session.recipe = read_recipe(json::write(*recipe, json::kCompact));
    } catch (const std::exception&) {
      // A recipe that no longer reads (an operation renamed) is left out.
    }
  }
  return session;
}

}  // namespace gw::app
