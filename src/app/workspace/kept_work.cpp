/*
 * Saves the two texts, the operation with its options and the recipe to a session file whose path
 * derives from the configuration file's, and puts them back from there. The constructor ties the
 * switch to the stored setting and removes the session file when the switch goes off. Neither keep
 * nor restore looks at that setting, so the caller must decide whether they run.
 */
#include "app/workspace/kept_work.hpp"

#include <QFile>
#include <cstdio>
#include <filesystem>

#include "app/panels/options_area.hpp"
#include "app/panels/recipe_editor.hpp"
#include "app/widgets/text_box.hpp"
#include "app/widgets/toggle_switch.hpp"
#include "app/workspace/file_actions.hpp"
#include "app/workspace/session.hpp"
#include "core/files/config_manager.hpp"
#include "core/formats/json.hpp"
#include "core/operations/catalogue.hpp"

namespace gw::app {

KeptWork::KeptWork(ConfigManager& config, ToggleSwitch& restore_switch, const Window& window, QObject* parent)
    : QObject(parent),
      config_(config),
      input_(window.input),
      output_(window.output),
      files_(window.files),
      options_(window.options),
      recipe_(window.recipe),
      go_to_operation_(window.go_to_operation) {
  // A missing setting, or one that isn't a boolean, counts as off. The switch is set before the
  // signal is connected, so this neither writes the setting back nor shows a message.
  const json::Value restore = config_.get(ConfigManager::kRestoreTexts);
  restore_switch.setChecked(restore.is_bool() && restore.as_bool());
  connect(&restore_switch, &ToggleSwitch::toggled, this, [this](bool on) {
    config_.set(ConfigManager::kRestoreTexts, json::Value(on));
    if (!on) {
      // Nothing stays behind once the user says no.
      std::error_code ignored;
      // With the error code, a file that was never written or can't be removed doesn't throw.
      std::filesystem::remove(session_file(config_.config_file()), ignored);
    }
    emit message(on ? tr("The texts, the operation and the recipe will come back at the next start")
                   : tr("The texts will not be kept at close"),
                 StatusKind::Info);
  });
}

void KeptWork::keep() {
  Session session;
  // A text of exactly the limit is still kept; a longer one is left out whole, not cut.
  const auto kept = [](const TextBox& box) -> std::optional<std::string> {
    if (box.store().size() > Session::kTextLimit) return std::nullopt;
    return box.text();
  };
  session.input = kept(input_);
  // Only an unmodified file can stand in for its text, as reading it again would lose the edits. A
  // modified input over the limit is therefore not kept at all.
  if (!session.input && input_.document()->path() && !files_.modified())
    session.input_file = QFile::encodeName(*input_.document()->path()).toStdString();
  session.output = kept(output_);
  session.operation = options_.operation();
  session.options = options_.values();
  session.recipe = recipe_.recipe();
  // A failure is only printed, so it doesn't hold up the caller.
  if (const auto failure = write_session(session_file(config_.config_file()), session))
    std::printf("Error keeping the texts: %s\n", failure->c_str());
}

void KeptWork::restore() {
  const std::string path = session_file(config_.config_file());
  const SessionRead read = read_session(path);
  const QString shown_path = QFile::decodeName(QByteArray::fromStdString(path));
  // Either case ends the restore before anything in the window has changed.
  if (read.not_regular || read.other_owner) {
    const QString why =
        read.not_regular ? not_a_file(shown_path, *read.not_regular) : tr("%1 belongs to another user.").arg(shown_path);
    emit message(tr("The texts were not brought back: %1").arg(why), StatusKind::Warning);
    return;
  }
  const std::optional<Session>& session = read.session;
  if (!session) return;
  // An operation the catalogue no longer knows is skipped along with its options, while the recipe
  // and the texts still come back. The operation is chosen first because the values belong to it.
  if (!session->operation.empty() && find_operation(session->operation) != nullptr) {
    go_to_operation_(session->operation);
    options_.set_values(session->options);
  }
  recipe_.set_recipe(session->recipe);
  if (session->output) output_.set_text(*session->output);
  if (session->input) {
    input_.set_text(*session->input);
    input_.set_cursor_position(0);
  } else if (session->input_file) {
    // Opening through FileActions also brings back the current file and its form, which setting
    // the text alone would not.
    files_.open_path(QFile::decodeName(QByteArray::fromStdString(*session->input_file)));
  }
}

}  // namespace gw::app
