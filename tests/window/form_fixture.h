#pragma once
// A shown main window under the comma separator, with error boxes recorded
// instead of shown.

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "conversion/decimal_text.h"
#include "window/TMainForm.h"
#include "window/amount_edit.h"
#include "window/close_picture.h"
#include "window/country_list.h"
#include "window/error_box.h"
#include "window/form_label.h"
#include "window/shape.h"

namespace kalto::testing {

struct ErrorBox {
  QString caption;
  QString text;
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(',');
    SetErrorBoxPresenter([this](const QString& caption, const QString& text) { boxes.push_back({caption, text}); });
    form = std::make_unique<TMainForm>();
    form->move(100, 100);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::setActiveWindow(form.get());
  }
  void TearDown() override {
    form.reset();
    SetErrorBoxPresenter({});
    SetDecimalSeparator('.');
  }

  // Mouse input delivered to the window at a point of its client area, so
  // that the window finds the control under the point as it would for a user.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(form->windowHandle(), button, {}, at);
  }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(form->windowHandle(), button, {}, at);
  }
  void Click(QPoint at) { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at); }
  void Select(int position) { form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(position)); }

  std::unique_ptr<TMainForm> form;
  std::vector<ErrorBox> boxes;
};

}  // namespace kalto::testing
