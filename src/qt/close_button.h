#pragma once
// The close disc in the window's top-right corner: a picture drawn at its
// natural size with one transparent colour, the colour of its bottom-left
// pixel. The whole square takes clicks, transparent pixels included; it
// never takes the keyboard focus, and a double click acts once.

#include <QAbstractButton>
#include <QPixmap>

namespace kalto {

class CloseButton : public QAbstractButton {
  Q_OBJECT

 public:
  // `pictureResource` is a PNG picture, drawn at 2x too (qt/picture.h).
  explicit CloseButton(const QString& pictureResource, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace kalto
