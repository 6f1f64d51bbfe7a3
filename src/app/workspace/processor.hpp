// Process, a recipe and Run to Here: the input document's text, or the part
// of it selected, run beside the window, the rest of the input going to the
// output as it is. What comes out is handed back as a text with its status
// and the input it was made from; showing it is the window's.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/text_document.hpp"
#include "core/operations/cycle.hpp"
#include "core/operations/options.hpp"
#include "core/operations/recipe.hpp"
#include "core/text/text_store.hpp"

namespace gw {
class Job;
}

namespace gw::app {

class TaskController;

class Processor : public QObject {
  Q_OBJECT

 public:
  // The part worked on, as bytes of the input: all of it, or the selection
  // (none when `start` == `end`).
  struct Part {
    std::size_t start = 0, end = 0;
    bool whole = true;
  };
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
  // What a run on the input gives: the output, the status, and whether it
  // failed or was cancelled.
  struct Outcome {
    std::string output;
    std::string status;
    bool failed = false;
    bool cancelled = false;
    std::optional<Fault> fault{};
  };
  // Runs `run` on the input's text, or its selection, beside the window.
  // The whole input goes to `run_in_pieces` where there is one, as the
  // pieces it is held in (an edited big text is then not copied into one
  // stretch first).
  void run_on_input(const QString& label, Part part, std::function<Outcome(std::string_view, Job&)> run,
                    std::function<Outcome(const TextStore&, Job&)> run_in_pieces = {});

  TaskController& tasks_;
  const TextDocument& input_;
  std::function<void(Made)> made_;
};

}  // namespace gw::app
