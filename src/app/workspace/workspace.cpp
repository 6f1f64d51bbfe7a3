/*
 * Ties the input and output documents to the processor and the file actions: whatever puts a text
 * into the output here then records which input it was made from, or clears that record.
 */
#include "app/workspace/workspace.hpp"

#include <QWidget>

#include "app/workspace/file_actions.hpp"

namespace gw::app {

// files_ and processor_ dereference input_ and output_ here, so the header must go on declaring
// those two first, which sets the order of initialisation.
Workspace::Workspace(QWidget* window, Dialogs& dialogs, ConfigManager& config, TaskController& tasks,
                     StatusBar& status)
    : QObject(window),
      input_(new TextDocument(this)),
      output_(new TextDocument(this)),
      files_(new FileActions(window, dialogs, config, tasks, status, *input_, *output_)),
      processor_(new Processor(
          tasks, *input_,
          [this](Processor::Made made) {
            output_->set_store(std::move(made.output), output_->shown_selection());
            output_->set_origin(TextDocument::Origin{made.origin.generation, made.origin.revision, made.failed});
            emit this->made(made.status, made.failed, made.fault, made.origin);
          },
          this)) {}

TextDocument::Origin Workspace::input_origin() const { return {input_->generation(), input_->revision(), false}; }

void Workspace::preview(const TextStore& output, const TextDocument::Origin& origin) {
  output_->preview(output);
  output_->set_origin(origin);
}

void Workspace::output_to_input() {
  // Has to come before the output is emptied, or the input would take the empty text.
  input_->set_store(output_->store(), input_->shown_selection());
  output_->set_store(TextStore(), output_->shown_selection());
  output_->set_origin(std::nullopt);
  files_->set_modified(true);
}

}  // namespace gw::app
