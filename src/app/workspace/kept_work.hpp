// The work kept for the next start while the Restore Texts switch is on:
// the texts (an unchanged opened file too big to keep by its path), the
// operation with its options and the recipe, written at close and brought
// back once the window shows; turning the switch off removes what was kept.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

#include "app/panels/status_bar.hpp"

namespace gw {
class ConfigManager;
}

namespace gw::app {

class FileActions;
class OptionsArea;
class RecipeEditor;
class TextBox;
class ToggleSwitch;

class KeptWork : public QObject {
  Q_OBJECT

 public:
  // What is kept, and where it comes back.
  struct Window {
    TextBox& input;
    TextBox& output;
    FileActions& files;
    OptionsArea& options;
    RecipeEditor& recipe;
    std::function<void(std::string_view)> go_to_operation;
  };
  // Sets `restore_switch` as stored and follows it.
  KeptWork(ConfigManager& config, ToggleSwitch& restore_switch, const Window& window, QObject* parent);

  void keep();
  void restore();

 signals:
  void message(const QString& message, StatusKind kind);

 private:
  ConfigManager& config_;
  TextBox& input_;
  TextBox& output_;
  FileActions& files_;
  OptionsArea& options_;
  RecipeEditor& recipe_;
  std::function<void(std::string_view)> go_to_operation_;
};

}  // namespace gw::app
