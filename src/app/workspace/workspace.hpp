// What the window works on, apart from any widget that shows it: the input
// and output documents, which input the output was made from, the rules of
// opening and saving them (FileActions) and the processor that makes
// results. Panels are handed documents from here, never another panel's
// views.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/workspace/file_actions.hpp"
#include "app/workspace/processor.hpp"
#include "app/workspace/text_document.hpp"
#include "core/operations/cycle.hpp"
#include "core/text/text_store.hpp"

class QWidget;

namespace gw {
class ConfigManager;
}

namespace gw::app {

class Dialogs;
class StatusBar;
class TaskController;

class Workspace : public QObject {
  Q_OBJECT

 public:
  // `window` is where the file actions' questions and dialogs stand.
  Workspace(QWidget* window, Dialogs& dialogs, ConfigManager& config, TaskController& tasks, StatusBar& status);

  TextDocument& input() { return *input_; }
  const TextDocument& input() const { return *input_; }
  TextDocument& output() { return *output_; }
  const TextDocument& output() const { return *output_; }
  FileActions& files() { return *files_; }
  const FileActions& files() const { return *files_; }
  Processor& processor() { return *processor_; }

  // The input as it is now, as the origin of what is made from it.
  TextDocument::Origin input_origin() const;
  // A preview of the input as it was at `origin` in place of the output;
  // previews in a row are one undo step.
  void preview(const TextStore& output, const TextDocument::Origin& origin);
  // The output becomes the input, edited, and the output is emptied.
  void output_to_input();

 signals:
  // A run's result is in the output: its status, and where its refusal
  // found the fault.
  void made(const QString& status, bool failed, const std::optional<gw::Fault>& fault,
            const gw::app::TextDocument::Origin& origin);

 private:
  TextDocument* input_;
  TextDocument* output_;
  FileActions* files_;
  Processor* processor_;
};

}  // namespace gw::app
