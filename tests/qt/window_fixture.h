#pragma once
// A shown main window under the comma separator, with error boxes recorded
// instead of shown, and the ways a user drives it: mouse input on the
// window, pastes, selections. Controls are found by their object names.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "qt/error_box.h"
#include "qt/main_window.h"

namespace kalto::tests {

struct ErrorBox {
  QString caption;
  QString text;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetErrorBoxPresenter([this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); });
    Open(NumberFormat{','});
  }
  void TearDown() override {
    window.reset();
    SetErrorBoxPresenter({});
  }

  // A new window in place of the present one, reading and writing `format`.
  void Open(const NumberFormat& format) {
    window.reset();
    window = std::make_unique<MainWindow>(format);
    window->move(100, 100);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename Control = QWidget>
  Control* control(const char* name) const {
    auto* found = window->findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* label) const { return control<QLabel>(label)->text(); }
  QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
  QRect rectOf(const char* name) const { return control(name)->geometry(); }

  // Mouse input delivered to the window at a point of its client area, so
  // that the window finds the control under the point as it would for a user.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window->windowHandle(), button, {}, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window->windowHandle(), button, {}, at);
  }
  void Click(QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }

  void Select(int position) {
    auto* list = control<QTreeWidget>("TreeView1");
    list->setCurrentItem(list->topLevelItem(position));
  }

  // Replaces the box's text by `text` as a user does: select all, then
  // Shift+Insert.
  static void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    PasteClipboard(box);
  }
  // The same with raw bytes offered as UTF-8 text.
  static void PasteBytes(QLineEdit* box, const QByteArray& utf8) {
    auto* data = new QMimeData;
    data->setData("text/plain;charset=utf-8", utf8);
    QApplication::clipboard()->setMimeData(data);
    PasteClipboard(box);
  }
  static void PasteClipboard(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  }

  QColor pixel(QPoint at) const { return window->grab().toImage().pixelColor(at); }

  std::unique_ptr<MainWindow> window;
  std::vector<ErrorBox> boxes;
};

}  // namespace kalto::tests
