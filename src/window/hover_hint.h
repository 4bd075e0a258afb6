#pragma once
// A control's hint: shown in a tooltip once the pointer has rested on the
// control for 500 ms, hidden after 2500 ms, and not shown again until the
// pointer has left the control and come back. Qt's own tooltip handling
// (other delays, shown again on every rest) is switched off for the control.

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace kalto {

class HoverHint : public QObject {
  Q_OBJECT

 public:
  static constexpr int kShowDelayMs = 500;
  static constexpr int kShowTimeMs = 2500;

  HoverHint(QWidget* control, const QString& text);
  const QString& Text() const { return text_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  QWidget* control_;
  QString text_;
  QTimer delay_;
};

}  // namespace kalto
