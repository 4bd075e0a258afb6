/*
 * Checks how a failure becomes an error box: its message gets a closing full stop and, when huge,
 * is shortened and broken into lines, then goes with a caption to a presenter or into a
 * QMessageBox. Text, caption and dialog are tested directly, and the dialog is built but not
 * opened. Guarded and ShowApplicationError are tested through a presenter that records what would
 * be displayed. The presenter and the application's display name outlive a test, so a test that
 * changes one resets it before it ends.
 */
#include "qt/error_box.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "app_info.h"
#include "conversion/exceptions.h"
#include "form/layout.h"
#include "qt/form_qt.h"

namespace kalto {
namespace {

TEST(ErrorBoxText, KeepsBothEndsOfAHugeMessageInLinesThatFit) {
  const std::string pasted = "<b>" + std::string(1'000'000, '7') + "</b>";
  const QString text = ErrorBoxText("'" + pasted + "' is not a valid floating point value");
  EXPECT_LT(text.size(), 2000);
  QString joined = text.section(u'\n', 0, -2);  // the last line says it was shortened
  joined.remove(u'\n');
  EXPECT_TRUE(joined.startsWith("'<b>777"));
  EXPECT_TRUE(joined.endsWith("</b>' is not a valid floating point value."));
  EXPECT_TRUE(text.contains(QChar(0x2026)));
  for (const QString& line : text.split(u'\n')) {
    // The limit of 60 holds for runs between spaces: a million digits offer no space to wrap at,
    // so line breaks have to fall inside them.
    for (const QString& run : line.split(u' ')) EXPECT_LE(run.size(), 60);
  }
}

TEST(ErrorBoxCaption, IsTheApplicationTitleCutAt255) {
  const QString title = QGuiApplication::applicationDisplayName();
  EXPECT_EQ(ErrorBoxCaption(), QString::fromUtf8(kMakerUrl));
  QGuiApplication::setApplicationDisplayName(QString(300, u'x'));
  EXPECT_EQ(ErrorBoxCaption(), QString(255, u'x'));
  QGuiApplication::setApplicationDisplayName(title);
}

TEST(NewErrorBox, ShowsPlainTextWithTheErrorIconAndOneOkButtonInAClosableDialog) {
  const auto box = NewErrorBox("caption", "'<a href=\"x\">1</a>' is not a valid floating point value.", nullptr);
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->windowTitle(), "caption");
  const Qt::WindowFlags flags = box->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_NE(box->font(), ToQFont(form::kWindow.font));  // the desktop's font, not the window's
  // Wide enough for a long caption in a title bar of the program's own.
  const QString address = "https://www.tarnovelle.example/kalto";
  const auto titled = NewErrorBox(address, "Floating point overflow.", nullptr);
  QFont bold = titled->font();
  bold.setBold(true);
  EXPECT_GT(titled->sizeHint().width(), QFontMetrics(bold).horizontalAdvance(address) + 100);
  EXPECT_EQ(box->text(), "'<a href=\"x\">1</a>' is not a valid floating point value.");
}

TEST(ReportFailure, ShowsEachFailureInTheBox) {
  std::vector<QString> shown;
  SetErrorBoxPresenter([&](const QString&, const QString& text) { shown.push_back(text); });
  Guarded([] { throw EConvertError("'x' is not a valid floating point value"); });
  Guarded([] { throw EOverflow("Floating point overflow"); });
  // The presenter holds a reference to the local vector, so it is cleared before that vector goes
  // out of scope.
  SetErrorBoxPresenter({});
  // Neither thrown text ends in a full stop: both gain one on the way to the box.
  const std::vector<QString> expected = {"'x' is not a valid floating point value.", "Floating point overflow."};
  EXPECT_EQ(shown, expected);
}

TEST(ShowApplicationError, NamesTheKindAndTheModule) {
  QString caption, text;
  SetErrorBoxPresenter([&](const QString& c, const QString& t) { caption = c, text = t; });
  ShowApplicationError(EConvertError("bad"));
  SetErrorBoxPresenter({});
  EXPECT_EQ(caption, "Application Error");
  EXPECT_EQ(text, "Exception EConvertError in module kalto.\nbad.");
}

}  // namespace
}  // namespace kalto
