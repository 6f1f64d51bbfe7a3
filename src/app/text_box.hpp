// The two multi-line text boxes. A box gives back exactly the text it was
// given or that the user typed, pasted or dropped, code point for code point.
//
// Qt's document can't hold every text as it is: it turns CR LF, a lone CR,
// LF and U+2029 alike into block breaks (and U+FDD0/U+FDD1, its own frame
// marks, too). So a small codec sits at the box's edge: while a text is in
// the document a CR stands as U+FDD2, a real U+2029 as U+FDD3, and the
// noncharacters U+FDD0..U+FDD4 themselves as U+FDD4 followed by U+FDE0..U+FDE4,
// and U+FDD4 U+FDE5 keeps a lone high surrogate apart from a lone low one
// after it. Each block break reads back as LF. The parked characters are drawn as
// visible marks.
#pragma once

#include "core/text.hpp"

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace gw::app {

// Internal text (UTF-8, lone surrogates in their generalized form) to UTF-16
// and back, code point for code point: a lone surrogate stays a lone
// surrogate. Not to be used for text that leaves the program.
QString to_qstring(std::string_view text);
std::string from_qstring(QStringView text);

// Internal text to the form a document holds (LF still to be made a block
// break by the document), and a document's raw text (block breaks as U+2029)
// back to internal text.
QString to_document_text(std::string_view text);
QString to_document_text(QStringView text);
std::string from_document_text(QStringView raw);

// The live statistics of a text: lines by split_lines, words by split_words,
// characters as code points.
struct TextStats {
  std::size_t lines = 1;
  std::size_t words = 0;
  std::size_t chars = 0;
  bool in_word = false;

  void add(char32_t cp) {
    ++chars;
    if (cp == U'\n') ++lines;
    if (gw::is_space(cp)) {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++words;
    }
  }
};
TextStats text_stats(std::string_view text);
// The same for a document's raw text, without converting it first.
TextStats document_stats(QStringView raw);

class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  // The contents. The box adds no line feed of its own after them, so this is
  // the whole document and a final line feed in it is the user's.
  std::string text() const;
  void set_text(std::string_view text);
  bool is_empty() const;
  // The live statistics of the contents.
  TextStats stats() const;

 signals:
  // Every key release, whatever the key.
  void key_released();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace gw::app
