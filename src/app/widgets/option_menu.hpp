// A drop-down menu drawn as an accent-coloured button with a chevron.
#pragma once

#include <QComboBox>

namespace gw::app {

class OptionMenu : public QComboBox {
  Q_OBJECT

 public:
  explicit OptionMenu(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // The list as wide as its longest name, however narrow the button.
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool hovered_ = false;
};

}  // namespace gw::app
