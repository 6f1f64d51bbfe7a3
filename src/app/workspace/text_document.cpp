#include "app/workspace/text_document.hpp"

#include <algorithm>

namespace gw::app {

namespace {
// Typed text comes a key or an input method's word at a time; anything
// bigger (a paste by the input method) is an undo step of its own.
constexpr std::size_t kTypedChunk = 64;
}  // namespace

TextDocument::TextDocument(QObject* parent) : QObject(parent) {}

void TextDocument::replace(std::size_t begin, std::size_t end, TextStore inserted, Kind kind, Selection before) {
  preview_open_ = false;
  begin = std::min(begin, store_.size());
  end = std::clamp(end, begin, store_.size());
  TextStore removed = store_.sub(begin, end);
  const bool typing = kind == Kind::Typing && begin == end && inserted.size() < kTypedChunk;
  if (end - begin > kUndoLimit) {
    clear_history();
  } else if (typing && typing_open_ && !undo_.empty() && undo_.back().typing &&
             undo_.back().at + undo_.back().inserted.size() == begin) {
    Step& last = undo_.back();
    last.inserted.replace(last.inserted.size(), last.inserted.size(), inserted);
    redo_.clear();
  } else {
    record(Step{begin, removed, inserted, before, typing});
  }
  typing_open_ = typing;
  apply(begin, std::move(removed), std::move(inserted), kind);
  if (kind != Kind::Program) emit edited();
}

void TextDocument::set_store(TextStore store, Selection before) {
  replace(0, store_.size(), std::move(store), Kind::Program, before);
}

void TextDocument::start_over(TextStore store, Selection before, const FileState& after) {
  const Over was{generation_, file_};
  const Over becomes{++generations_given_, after};
  const std::uint64_t recorded = steps_recorded_;
  set_store(std::move(store), before);
  // No step is recorded for a text too big to keep.
  if (steps_recorded_ != recorded) undo_.back().over = std::pair{was, becomes};
  take_over(becomes);
}

void TextDocument::start_over(TextStore store, Selection before) {
  start_over(std::move(store), before, file_);
}

void TextDocument::take_over(const Over& over) {
  generation_ = over.generation;
  const bool was_modified = file_.modified;
  file_ = over.file;
  if (was_modified != file_.modified) emit modified_changed(file_.modified);
  emit file_state_changed();
}

void TextDocument::preview(TextStore store) {
  if (!preview_open_ || undo_.empty()) {
    set_store(std::move(store));
    preview_open_ = !undo_.empty();
    return;
  }
  undo_.back().inserted = store;
  redo_.clear();
  apply(0, store_, std::move(store), Kind::Program);
}

void TextDocument::apply(std::size_t at, TextStore removed, TextStore inserted, Kind kind) {
  store_.replace(at, at + removed.size(), inserted);
  ++revision_;
  emit changed(Change{at, std::move(removed), std::move(inserted), kind});
}

void TextDocument::record(Step step) {
  undo_.push_back(std::move(step));
  ++steps_recorded_;
  redo_.clear();
  typing_open_ = false;
  // Keep the history's own memory bounded: what only the history holds
  // goes first, oldest steps first.
  std::size_t held = 0;
  for (const Step& s : undo_) held += s.removed.size();
  while (undo_.size() > 1 && (undo_.size() > kUndoSteps || held > kUndoLimit)) {
    held -= undo_.front().removed.size();
    undo_.erase(undo_.begin());
  }
}

void TextDocument::clear_history() {
  undo_.clear();
  redo_.clear();
  typing_open_ = false;
}

std::optional<TextDocument::Selection> TextDocument::undo() {
  preview_open_ = false;
  if (undo_.empty()) return std::nullopt;
  Step step = std::move(undo_.back());
  undo_.pop_back();
  typing_open_ = false;
  apply(step.at, step.inserted, step.removed, Kind::User);
  Selection selection = step.before;
  // The selection of a view that has since shown a shorter text.
  if (selection.cursor > store_.size() || selection.anchor > store_.size())
    selection.cursor = selection.anchor = step.at + step.removed.size();
  const std::optional<std::pair<Over, Over>> over = step.over;
  redo_.push_back(std::move(step));
  emit edited();
  // After edited(), which marks the text modified: the state put back says
  // whether it is.
  if (over) take_over(over->first);
  return selection;
}

std::optional<TextDocument::Selection> TextDocument::redo() {
  preview_open_ = false;
  if (redo_.empty()) return std::nullopt;
  Step step = std::move(redo_.back());
  redo_.pop_back();
  typing_open_ = false;
  apply(step.at, step.removed, step.inserted, Kind::User);
  const std::size_t after = step.at + step.inserted.size();
  const std::optional<std::pair<Over, Over>> over = step.over;
  undo_.push_back(std::move(step));
  emit edited();
  if (over) take_over(over->second);
  return Selection{after, after};
}

void TextDocument::set_modified(bool modified) {
  if (file_.modified == modified) return;
  file_.modified = modified;
  emit modified_changed(modified);
}

}  // namespace gw::app
