#pragma once
// Kalto's one window: a borderless 390 x 307 form with a country list, two
// entry boxes that convert as the user types, the labels that show the
// selected currency and the results, a link and a close disc.
//
// The window is built from the form's layout table (form/layout.h) and
// owns its controls and the background picture; the converter
// (conversion/converter.h) holds the selected currency and does the work
// behind each control's signal, reading and writing the controls through a
// WindowView. Each handler runs inside Guarded (error_box.h), which shows
// any failure in the error box. Every control keeps its name from the
// original form as its objectName() ("TreeView1", "EditDevise" ...).

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "conversion/converter.h"
#include "form/layout.h"
#include "qt/window_view.h"

class QScreen;

namespace kalto {

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(const NumberFormat& format, QWidget* parent = nullptr);

  // Places the window at the centre of `screen`, never left of or above it.
  void centreOn(const QScreen& screen);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls(const NumberFormat& format);
  void connectControls();
  void startMove(QMouseEvent* event);
  void applyBackground();
  void releaseBackground();
  // The control built for `id`, as the class its kind is made of.
  template <typename T>
  T* control(form::ControlId id) const {
    return qobject_cast<T*>(controls[static_cast<std::size_t>(id)]);
  }

  WindowView::Controls controls{};  // indexed by form::ControlId
  WindowView view;
  Converter converter;
  QImage background;

  // A move of the window that this program follows itself.
  struct Drag {
    Qt::MouseButton button;
    QPoint offset;  // pointer position relative to the window's corner
  };
  std::optional<Drag> drag;
};

}  // namespace kalto
