// The row of file buttons above the options. Where the window leaves it
// too little room for their icons and words (a narrow window with the
// recipe beside the main area, long translations), the buttons drop their
// icons, two of which are the same anyway, and keep their words at the
// width these need: nothing stands on its neighbour.
#pragma once

#include <QFrame>
#include <QString>
#include <vector>

class QAbstractButton;

namespace gw::app {

class Toolbar : public QFrame {
  Q_OBJECT

 public:
  explicit Toolbar(QWidget* parent = nullptr);
  // Fixes `button`'s width at `width`, or at what its text needs, and lets
  // it drop its icon when room is short. Its text and font are set first.
  void fit(QAbstractButton* button, int width);
  bool without_icons() const { return without_icons_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Fitted {
    QAbstractButton* button;
    QString text;  // with its icon
    int width;     // the least width asked for
    int full;      // the width with its icon
  };
  std::vector<Fitted> buttons_;
  bool without_icons_ = false;
  int full_spacing_ = 0;  // between the buttons while they show their icons

  void show_icons(bool shown);
};

// `text` without the pictographs (and the space) it starts with; mnemonic
// marks stay.
QString without_leading_icon(const QString& text);

}  // namespace gw::app
