/*
 * Turns a Session into one JSON object in a file and back again. Writing leaves out the texts the
 * session doesn't have. Reading takes each key on its own, so one that is missing or of the wrong
 * type leaves its field at the default and the rest still comes back. Of the failures to read,
 * only the two refusals are passed on; the others give a result with nothing set.
 */
#include "app/workspace/session.hpp"

#include <filesystem>

#include "core/files/file_utils.hpp"
#include "core/formats/json.hpp"

namespace gw::app {

namespace {

// One line of JSON, its characters as they are.
constexpr json::WriteOptions kSessionLayout{0, false};

}  // namespace

std::string session_file(const std::string& config_file) {
  if (config_file.empty()) return {};
  return (std::filesystem::path(config_file).parent_path() / "session.json").string();
}

std::optional<std::string> write_session(const std::string& path, const Session& session) {
  json::Object o;
  o.set("session", 1);
  if (session.input) o.set("input", *session.input);
  if (session.input_file) o.set("input_file", *session.input_file);
  if (session.output) o.set("output", *session.output);
  o.set("operation", session.operation);
  json::Object options;
  for (const auto& [attribute, value] : session.options) {
    // Text or a bool: std::get would throw for a value that is neither.
    if (const auto* text = std::get_if<std::string>(&value)) options.set(attribute, *text);
    else options.set(attribute, std::get<bool>(value));
  }
  o.set("options", std::move(options));
  // write_recipe() gives JSON text, which is parsed so that the recipe nests as an object instead
  // of a quoted string; read_session() turns that object back into text for read_recipe().
  o.set("recipe", json::parse(write_recipe(session.recipe)));
  if (path.empty()) return "there is no home folder to keep the texts in";
  return file_utils::replace_file_atomically(path, json::write(json::Value(std::move(o)), kSessionLayout), true);
}

SessionRead read_session(const std::string& path) {
  SessionRead read;
  std::string bytes;
  if (path.empty()) return read;
  if (const auto failure = file_utils::read_whole_file(path, bytes, {.own_only = true})) {
    read.not_regular = failure->not_regular;
    read.other_owner = failure->other_owner;
    return read;
  }
  json::ReadResult parsed = json::read(bytes);
  if (!parsed || !parsed.value().is_object()) return read;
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
  // An entry that is neither text nor a bool is skipped without losing its neighbours.
  if (const json::Value* options = o.find("options"); options != nullptr && options->is_object()) {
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
  read.session = std::move(session);
  return read;
}

}  // namespace gw::app
