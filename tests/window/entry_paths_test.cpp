// Every way text enters an entry box, through Qt's own event paths: the
// keypad's decimal key, Shift+Insert, the context menu, a drop and an input
// method. (The X primary selection, which needs a real X server, is checked
// on the real program by accessibility_read.py.)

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

void KeypadDecimal(QLineEdit* box, const QString& typed) {
  QKeyEvent press(QEvent::KeyPress, typed == "." ? Qt::Key_Period : Qt::Key_Comma, Qt::KeypadModifier, typed);
  QApplication::sendEvent(box, &press);
}

// The keypad's decimal key types the separator whatever its layout gives;
// on the main keyboard the other mark is dropped, as a thousands mark typed
// from habit ("1.000" under a comma locale stays 1000).
TEST_F(EntryPathsTest, TheKeypadsDecimalKeyTypesTheSeparator) {
  for (const char separator : {',', '.'}) {
    Open(NumberFormat{separator});
    for (const QString keypad : {".", ","}) {
      QLineEdit* box = edit("EditEuro");
      box->clear();
      QTest::keyClick(box, '1');
      KeypadDecimal(box, keypad);
      QTest::keyClick(box, '5');
      KeypadDecimal(box, keypad);  // a second separator is refused, as typed
      EXPECT_EQ(box->text(), QString("1") + separator + "5") << separator << " keypad " << keypad.toStdString();
      EXPECT_EQ(text("LabelResultat2"), QString("9") + separator + "84 Francs");
    }
  }
  Open(NumberFormat{','});  // de_DE, fr_FR
  QTest::keyClicks(edit("EditDevise"), "1.000,5");
  EXPECT_EQ(edit("EditDevise")->text(), "1000,5");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EntryPathsTest, APasteIsTakenUpToItsFirstLineBreak) {
  for (const char* copied : {"12\n", "12\r\n", "12\rmore", "12\n\n34"}) {
    Paste(edit("EditEuro"), copied);
    EXPECT_EQ(edit("EditEuro")->text(), "12");
    EXPECT_EQ(text("LabelResultat2"), "78,71 Francs");
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EntryPathsTest, APasteTooLongForTheBoxIsRefusedWhole) {
  QLineEdit* box = edit("EditDevise");
  const QString zeros(32763, u'0');
  Paste(box, zeros + "1234");  // exactly the limit: taken
  EXPECT_EQ(box->text().size(), 32767);
  EXPECT_EQ(text("LabelResultat1"), "188,12 Euros");
  box->end(false);
  QApplication::clipboard()->setText("5");
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);  // one more character: refused
  EXPECT_EQ(box->text(), zeros + "1234");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, kTooLong.arg(1));
  Paste(box, "0" + zeros + "1234");  // replacing the whole text: one too many
  EXPECT_EQ(box->text(), zeros + "1234");
  EXPECT_EQ(boxes.size(), 2U);
}

// The context menu's Paste takes the same path; the menu shows no shortcut
// that the boxes would drop.
TEST_F(EntryPathsTest, TheContextMenuPastesTheSameWayAndShowsNoShortcuts) {
  QLineEdit* box = edit("EditEuro");
  QApplication::clipboard()->setText("2,5\nmore lines");
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      texts << action->text();
      if (action->text() == QLineEdit::tr("&Paste")) paste = action;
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
  EXPECT_FALSE(texts.isEmpty());
  for (const QString& shown : texts) EXPECT_FALSE(shown.contains(u'\t')) << shown.toStdString();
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

}  // namespace
}  // namespace kalto
