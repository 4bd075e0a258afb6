// The ways text enters an entry box that are Qt's own: the context menu, a
// drop and an input method (typed keys, the keypad and Shift+Insert are
// played by the scenario table; the X primary selection, which needs a real
// X server, is checked on the real program by accessibility_read.py).

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTimer>

#include "window_fixture.h"

namespace kalto {
namespace {

using EntryPathsTest = tests::WindowTest;

const QString kTooLong = "The text is too long for an amount: %1 characters, at most 32767.";

// The context menu's Paste takes the same path; the menu shows the
// shortcuts, which work, in the desktop's font, not the window's.
TEST_F(EntryPathsTest, TheContextMenuPastesTheSameWayAndShowsTheShortcuts) {
  QLineEdit* box = edit("EditEuro");
  QApplication::clipboard()->setText("2,5\nmore lines");
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->font(), window->font());
    EXPECT_EQ(menu->font().family(), QMenu().font().family());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      texts << action->text();
      if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    }
    menu->close();
    ASSERT_NE(paste, nullptr);
    paste->trigger();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &event);
  QTest::qWait(20);
  EXPECT_EQ(box->text(), "2,5");
  EXPECT_EQ(text("LabelResultat2"), "16,40 Francs");
  EXPECT_TRUE(texts.contains(QLineEdit::tr("&Paste") + u'\t' +
                             QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
      << texts.join(" | ").toStdString();
}

TEST_F(EntryPathsTest, ADropFollowsTheSameRules) {
  QLineEdit* box = edit("EditEuro");
  const auto drop = [box](const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    box->event(&event);  // as a drag in progress delivers it
    return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
  };
  EXPECT_TRUE(drop("12\n34"));
  EXPECT_EQ(box->text(), "12");
  EXPECT_FALSE(drop(QString(40000, u'9')));
  EXPECT_EQ(box->text(), "12");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, kTooLong.arg(40000));
}

// Text an input method commits (an on-screen keyboard, a compose key) passes
// the keystroke filter as typed keys do.
TEST_F(EntryPathsTest, InputMethodTextPassesTheKeystrokeFilter) {
  QLineEdit* box = edit("EditDevise");
  box->setFocus();
  const auto commit = [box](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
  };
  commit("12");
  commit("q");
  commit("3,4,5 x");
  EXPECT_EQ(box->text(), "123,45");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(text("LabelResultat1"), "18,82 Euros");
}

// A commit over a selection, or over the range it names, is judged against
// the text it leaves: ",7" over the selected ",45" keeps its separator.
TEST_F(EntryPathsTest, InputMethodTextIsJudgedOverWhatItReplaces) {
  QLineEdit* box = edit("EditDevise");
  box->setFocus();
  const auto commit = [box](const QString& text, int start = 0, int length = 0) {
    QInputMethodEvent event;
    event.setCommitString(text, start, length);
    QApplication::sendEvent(box, &event);
  };
  box->setText("123,45");
  box->setSelection(3, 3);
  commit(",7");
  EXPECT_EQ(box->text(), "123,7");
  box->setCursorPosition(5);
  commit(",9", -2, 2);  // the ",7" before the caret
  EXPECT_EQ(box->text(), "123,9");
  EXPECT_EQ(text("LabelResultat1"), "18,89 Euros");
}

// Two texts set over the accessibility bus in a row both arrive, the second
// once the error box the first brought has closed.
TEST_F(EntryPathsTest, TextsSetByAssistiveTechnologyWaitForTheErrorBox) {
  SetErrorBoxPresenter({});  // the real box, which shows and returns at once
  const auto set = [this](const char* name, const QString& text) {
    QAccessible::queryAccessibleInterface(edit(name))->setText(QAccessible::Value, text);
  };
  edit("EditDevise")->setText("100");
  set("EditEuro", "x");
  set("EditDevise", "5");
  ASSERT_TRUE(QTest::qWaitFor([] { return ErrorBoxShowing(); }));
  EXPECT_EQ(edit("EditEuro")->text(), "x");
  EXPECT_EQ(edit("EditDevise")->text(), "100");  // not while the box shows
  QApplication::activeModalWidget()->close();
  EXPECT_TRUE(QTest::qWaitFor([this] { return edit("EditDevise")->text() == "5"; }))
      << edit("EditDevise")->text().toStdString();
  EXPECT_EQ(text("LabelResultat1"), "0,76 Euros");
}

// The keypad's decimal key types the separator on layouts whose key sends
// a plain "." or "," with no keypad symbol (fr(bepo), kpdl:dotoss): told
// by its key code. The same character from the main keyboard is the other
// mark, dropped.
TEST_F(EntryPathsTest, TheKeypadKeyIsToldByItsPlace) {
  QLineEdit* box = edit("EditDevise");
  box->setFocus();
  const auto press = [box](quint32 code) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, code, 0, 0, ".");
    QApplication::sendEvent(box, &event);
  };
  QTest::keyClicks(box, "1");
  press(91);  // KPDL
  QTest::keyClicks(box, "4");
  EXPECT_EQ(box->text(), "1,4");
  box->clear();
  QTest::keyClicks(box, "1");
  press(60);  // the main keyboard's period key
  QTest::keyClicks(box, "4");
  EXPECT_EQ(box->text(), "14");
}

// One dropped-key hint at a time: Tab to the other box takes the first away.
TEST_F(EntryPathsTest, OneHintAtATime) {
  QLineEdit* currency = edit("EditDevise");
  currency->setFocus();
  QTest::keyClicks(currency, "1.");
  const auto* first = currency->findChild<QLabel*>("separatorHint");
  ASSERT_TRUE(first != nullptr && first->isVisible());
  QTest::keyClick(currency, Qt::Key_Tab);
  ASSERT_TRUE(edit("EditEuro")->hasFocus());
  QTest::keyClicks(edit("EditEuro"), "2.");
  const auto* second = edit("EditEuro")->findChild<QLabel*>("separatorHint");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(first->isVisible());
}

// Ctrl+Z undoes; Ctrl+Shift+Z, as the menu names it, and Ctrl+Y redo.
TEST_F(EntryPathsTest, UndoAndRedoAsTheMenuSays) {
  QLineEdit* box = edit("EditDevise");
  box->setFocus();
  const auto press = [box](Qt::Key key, Qt::KeyboardModifiers modifiers, char16_t character) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(QChar(character)));
    QApplication::sendEvent(box, &event);
  };
  QTest::keyClicks(box, "12");
  press(Qt::Key_Z, Qt::ControlModifier, 0x1A);
  EXPECT_EQ(box->text(), "");
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0x1A);
  EXPECT_EQ(box->text(), "12");
  press(Qt::Key_Z, Qt::ControlModifier, 0x1A);
  press(Qt::Key_Y, Qt::ControlModifier, 0x19);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(text("LabelResultat1"), "1,83 Euros");
}

}  // namespace
}  // namespace kalto
