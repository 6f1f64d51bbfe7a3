// An on/off switch with a text beside it: a checkable button drawn as a
// rounded track with a knob.
#pragma once

#include <QAbstractButton>

namespace gw::app {

class ToggleSwitch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kTrackWidth = 36;
  static constexpr int kTrackHeight = 18;
  static constexpr int kGap = 8;
  static constexpr int kFocusRoom = 4;  // around the switch, for the focus mark
};

}  // namespace gw::app
