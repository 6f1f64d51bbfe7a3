// Process, a recipe and Run to Here: the input document's text, or the part
// of it selected, run beside the window, the rest of the input going to the
// output as it is. What comes out is handed back as a text with its status
// and the input it was made from; showing it is the window's.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/text_document.hpp"
#include "core/operations/run.hpp"
#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"
#include "core/text/text_store.hpp"

namespace gw::app {

class TaskController;

class Processor : public QObject {
  Q_OBJECT

 public:
  // The part worked on, as bytes of the input: all of it, or the selection
  // (none when `start` == `end`).
  using Part = RunRequest::Part;
  static Part whole() { return {}; }
  static Part selection(std::size_t start, std::size_t end) { return {start, end, false}; }

  // A run's result, for the output box and the status bar.
  struct Made {
    TextStore output;
    QString status;
    bool failed = false;
    std::optional<Fault> fault;  // in the text the run was given, or in an option entry
    TextDocument::Origin origin;  // the input it was made from
  };

  // `made` shows a result that was not cancelled.
  Processor(TaskController& tasks, const TextDocument& input, std::function<void(Made)> made, QObject* parent);

  void process(const std::string& operation, const OptionValues& values, Part part);
  void run_recipe(const Recipe& recipe, Part part);

 signals:
  // A run is about to start: nothing else should write the output meanwhile.
  void starting();
  void message(const QString& message);

 private:
  // Runs `request` on the input's text, or its selection, beside the window.
  void run_on_input(const QString& label, Part part, RunRequest request, std::shared_ptr<const Recipe> recipe = {});

  TaskController& tasks_;
  const TextDocument& input_;
  std::function<void(Made)> made_;
};

}  // namespace gw::app
