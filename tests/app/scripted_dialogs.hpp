// Answers the window's dialogs from a script instead of a person, and keeps
// a record of what was asked.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/shell/dialogs.hpp"

namespace gw::app::test {

class ScriptedDialogs final : public Dialogs {
 public:
  struct Asked {
    QString kind;  // "open", "save", "error", "question", "ask"
    QString title;
    QString message;  // error and question boxes
    std::vector<FileFilter> filters;
    QString default_extension;
    QStringList answers;  // "ask": the buttons offered
    int default_answer = -1;
  };

  // The answers, in order; nothing means the user cancelled.
  std::deque<std::optional<QString>> file_answers;
  std::deque<Answer> question_answers;
  // Answers to ask(): the index of a button, or nothing for Esc.
  std::deque<std::optional<int>> choices;
  std::vector<Asked> asked;
  // Runs while the next question is open, as events that
  // arrive while a person reads it.
  std::function<void()> while_asking;

  std::optional<QString> open_filename(QWidget*, const QString& title,
                                       const std::vector<FileFilter>& filters) override {
    asked.push_back({QStringLiteral("open"), title, {}, filters, {}, {}, -1});
    return next_file();
  }
  std::optional<QString> save_filename(QWidget*, const QString& title,
                                       const std::vector<FileFilter>& filters,
                                       const QString& default_extension) override {
    asked.push_back({QStringLiteral("save"), title, {}, filters, default_extension, {}, -1});
    return next_file();
  }
  void show_error(QWidget*, const QString& title, const QString& message) override {
    asked.push_back({QStringLiteral("error"), title, message, {}, {}, {}, -1});
  }
  Answer ask_yes_no_cancel(QWidget*, const QString& title, const QString& message) override {
    asked.push_back({QStringLiteral("question"), title, message, {}, {}, {}, -1});
    if (auto during = std::exchange(while_asking, nullptr)) during();
    if (question_answers.empty()) throw std::logic_error("unexpected question: " + message.toStdString());
    Answer a = question_answers.front();
    question_answers.pop_front();
    return a;
  }

  std::optional<int> ask(QWidget*, const QString& title, const QString& message, const QStringList& answers,
                         int default_answer) override {
    asked.push_back({QStringLiteral("ask"), title, message, {}, {}, answers, default_answer});
    if (auto during = std::exchange(while_asking, nullptr)) during();
    if (choices.empty()) throw std::logic_error("unexpected question: " + message.toStdString());
    auto a = choices.front();
    choices.pop_front();
    return a;
  }

  QStringList kinds() const {
    QStringList out;
    for (const Asked& a : asked) out << a.kind;
    return out;
  }

 private:
  std::optional<QString> next_file() {
    if (file_answers.empty()) throw std::logic_error("unexpected file dialog");
    auto a = file_answers.front();
    file_answers.pop_front();
    return a;
  }
};

}  // namespace gw::app::test
