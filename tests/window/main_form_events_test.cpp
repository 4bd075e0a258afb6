/*
 * Sends key, clipboard and mouse events to a shown main window and checks what the labels, error
 * boxes, background picture, window position and opened addresses become. The fixture gives each
 * test a new form with the comma as separator, and the French rate of 6,55957 applies until a row
 * is selected. Error boxes collect in one list for the length of a test, so later counts include
 * the earlier boxes unless the list is cleared. Typed text goes through the keystroke filter,
 * while pasted text reaches the box unfiltered and is judged by the conversion.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

#include "form_fixture.h"

namespace kalto {
namespace {

using testing::FormTest;
using EventsTest = FormTest;

// Receives the addresses that the program asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // While this object lives, it stands in for the desktop's browser for both web schemes. Qt calls
  // the handler by its slot name, so the string has to match the slot below.
  UrlRecorder() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("http", this, "open");
  }
  // The handlers belong to the whole process, so they are withdrawn here and later tests do not
  // inherit them.
  ~UrlRecorder() override {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
  }
  // Kept in the order of arrival, so a test can check both the count and the address.
  std::vector<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

// Replaces the whole content of the box, because the selection is made before the paste. It uses
// the real clipboard, whose text stays there afterwards.
void Paste(QLineEdit* edit, const QString& text) {
  QApplication::clipboard()->setText(text);
  edit->selectAll();
  edit->paste();
}

TEST_F(EventsTest, TypingConvertsAfterEachKeystroke) {
  // One franc is 1 / 6,55957 = 0,152 euros, shown as 0,15; each added zero multiplies the amount
  // by ten before rounding, hence 1,52 and not 1,50.
  const char* expected[] = {"0,15 Euros", "1,52 Euros", "15,24 Euros", "152,45 Euros"};
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(form->EditDevise, i == 0 ? '1' : '0');
    EXPECT_EQ(form->LabelResultat1->text(), expected[i]);
  }
  // Four backspaces empty the box again. An empty box gives a bare 0 without a unit and is not an
  // error.
  for (int i = 0; i < 4; ++i) QTest::keyClick(form->EditDevise, Qt::Key_Backspace);
  EXPECT_EQ(form->LabelResultat1->text(), "0");
  QTest::keyClicks(form->EditEuro, "100");
  EXPECT_EQ(form->LabelResultat2->text(), "655,96 Francs");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EventsTest, OnlyDigitsOneSeparatorAndBackspaceGetIn) {
  // Only 1, 2, the first comma and 5 pass: the point is not the separator here, and the second
  // comma comes too late.
  QTest::keyClicks(form->EditDevise, "1a.2 -,5,x");
  EXPECT_EQ(form->EditDevise->text(), "12,5");
  QTest::keyClick(form->EditDevise, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(form->EditDevise, Qt::Key_Return);
  for (const char* text : {"é", "€", "\x16", "\x1b"}) {  // beyond ASCII; Ctrl+V and Escape as X11 types them
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(form->EditDevise, &key);
  }
  EXPECT_EQ(form->EditDevise->text(), "12,5");
  // A selected separator still counts: typing another one is refused.
  form->EditDevise->selectAll();
  QTest::keyClick(form->EditDevise, ',');
  EXPECT_EQ(form->EditDevise->text(), "12,5");
  // Keys that type nothing keep working.
  QTest::keyClick(form->EditDevise, Qt::Key_End);
  // End and Left put the caret before the 5, so Delete leaves "12,". The trailing separator is
  // accepted and the text reads as 12: 12 / 6,55957 = 1,83.
  QTest::keyClick(form->EditDevise, Qt::Key_Left);
  QTest::keyClick(form->EditDevise, Qt::Key_Delete);
  EXPECT_EQ(form->EditDevise->text(), "12,");
  EXPECT_EQ(form->LabelResultat1->text(), "1,83 Euros");
}

TEST_F(EventsTest, UnderAPointLocaleThePointIsTheSeparator) {
  // The separator changes after the form is built, so the filter and the result text must both
  // follow the current setting. The comma is dropped, the first point is kept and the last one
  // refused: 15.5 * 6,55957 = 101.67.
  SetDecimalSeparator('.');
  QTest::keyClicks(form->EditEuro, "1,5.5.");
  EXPECT_EQ(form->EditEuro->text(), "15.5");
  EXPECT_EQ(form->LabelResultat2->text(), "101.67 Francs");
}

TEST_F(EventsTest, PastedTextThatIsNoNumberShowsOneBoxAndKeepsTheResult) {
  QTest::keyClicks(form->EditDevise, "1000");
  // The letter gets in because a paste skips the keystroke filter; the conversion then fails and
  // leaves the result of 1000 francs in place.
  Paste(form->EditDevise, "12a");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].caption, "https://www.tarnovelle.example");
  EXPECT_EQ(boxes[0].text, "'12a' is not a valid floating point value.");
  EXPECT_EQ(form->LabelResultat1->text(), "152,45 Euros");
  EXPECT_EQ(form->EditDevise->text(), "12a");
  EXPECT_NE(form->Fond(), nullptr);  // applied before the box was read

  QTest::keyClick(form->EditDevise, '3');  // still no number: the box again
  EXPECT_EQ(boxes.size(), 2U);
  form->EditDevise->clear();
  EXPECT_EQ(form->LabelResultat1->text(), "0");
  EXPECT_EQ(boxes.size(), 2U);

  // Markup must come back in the message exactly as pasted. The euro box had no earlier result, so
  // its label keeps the initial 0.
  Paste(form->EditEuro, "<b>1,2,3</b>");
  ASSERT_EQ(boxes.size(), 3U);
  EXPECT_EQ(boxes[2].text, "'<b>1,2,3</b>' is not a valid floating point value.");
  EXPECT_EQ(form->LabelResultat2->text(), "0");
}

TEST_F(EventsTest, OverflowIsReportedAndNothingAfterItIsDone) {
  // This is 1e305. Times 6,55957 it still fits a double, whose limit is about 1,8e308, but the
  // lira rate of 1936,27 at row 10 takes it to about 1,9e308.
  QTest::keyClicks(form->EditEuro, "1" + QString(305, u'0'));
  EXPECT_TRUE(boxes.empty());  // fine at row 0
  Select(10);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "Floating point overflow.");
  EXPECT_EQ(form->LabelPays->text(), "Italie");
  EXPECT_EQ(form->LabelResultat1->text(), "0");  // the currency box was not converted
}

TEST_F(EventsTest, SelectionRewritesLabelsAndRefreshesBothResults) {
  QTest::keyClicks(form->EditDevise, "1000");
  QTest::keyClicks(form->EditEuro, "1000");
  Select(3);
  EXPECT_EQ(form->LabelPays->text(), "Espagne");
  EXPECT_EQ(form->LabelDevise->text(), "Pesetas  >  Euros");
  EXPECT_EQ(form->LabelEuro->text(), "Euros  >  Pesetas");
  EXPECT_EQ(form->LabelMonnaie->text(), "Pesetas");
  EXPECT_EQ(form->LabelTaux->text(), "1 Euros  =  166,386 Pesetas");
  EXPECT_EQ(form->LabelResultat1->text(), "6,01 Euros");
  EXPECT_EQ(form->LabelResultat2->text(), "166386,00 Pesetas");
  // The state holds the rate as a number, compared exactly because both sides come from the same
  // decimal value.
  EXPECT_EQ(form->State().Taux, 166.386);

  // Arrow keys move the selection one row at a time.
  form->TreeView1->setFocus();
  QTest::keyClick(form->TreeView1, Qt::Key_Down);
  EXPECT_EQ(form->LabelPays->text(), "Portugal");
  EXPECT_EQ(form->LabelResultat2->text(), "200482,00 Escudo");
}

TEST_F(EventsTest, SelectionWithAFailingEuroBoxShowsOneBoxAndKeepsBothResults) {
  QTest::keyClicks(form->EditDevise, "1000");
  Paste(form->EditEuro, "abc");
  // Drops the box that the paste itself raised, so the count below belongs to the selection alone.
  boxes.clear();
  Select(1);
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "'abc' is not a valid floating point value.");
  // The labels are rewritten before the amounts are converted, so the new currency name shows
  // although the conversion fails. The euro box goes first, and its failure leaves the franc
  // result standing.
  EXPECT_EQ(form->LabelMonnaie->text(), "Deutshe Mark");
  EXPECT_EQ(form->LabelResultat1->text(), "152,45 Euros");
}

TEST_F(EventsTest, BackgroundIsLoadedOnceAndReleasedAtClose) {
  QTest::keyClicks(form->EditEuro, "12");
  EXPECT_EQ(form->Fond(), nullptr);  // the euro box alone never applies it
  EXPECT_EQ(form->grab().toImage().pixelColor(200, 60), QColor(84, 41, 41));

  QTest::keyClick(form->EditDevise, '5');
  const QImage* fond = form->Fond();
  ASSERT_NE(fond, nullptr);
  // The cache key identifies the image's data, so an equal key after many keystrokes and
  // selections shows that the picture was not loaded again.
  const qint64 key = fond->cacheKey();
  for (int i = 0; i < 30; ++i) QTest::keyClick(form->EditDevise, '5');
  for (int row = 0; row < 12; ++row) Select(row);
  EXPECT_EQ(form->Fond()->cacheKey(), key);
  EXPECT_NE(form->grab().toImage().pixelColor(200, 60), QColor(84, 41, 41));  // the picture shows

  Click(form->Image3->geometry().center());
  EXPECT_EQ(form->Fond(), nullptr);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->palette().brush(QPalette::Window), QBrush(QColor(84, 41, 41)));  // detached
}

TEST_F(EventsTest, AMissingBackgroundIsReportedAndTriedAgain) {
  // The path is swapped before the first keystroke because the picture is loaded on the first
  // conversion of the currency box and then kept.
  form->SetBackgroundResource(":/missing");
  QTest::keyClick(form->EditDevise, '1');
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "Resource FOND not found.");
  EXPECT_EQ(form->LabelResultat1->text(), "0");  // the conversion did not run
  form->SetBackgroundResource(":/FOND");
  // The 1 stayed in the box despite the failure, so the text is now 12 and the result 1,83, not
  // the 0,30 of a lone 2.
  QTest::keyClick(form->EditDevise, '2');
  EXPECT_NE(form->Fond(), nullptr);
  EXPECT_EQ(form->LabelResultat1->text(), "1,83 Euros");
}

TEST_F(EventsTest, APressOnTheBareSurfaceMovesTheWindowAPressOnAControlDoesNot) {
  // The offscreen platform has no window manager: the program moves the window itself.
  const QPoint start = form->pos();
  const QPoint pressedOn[] = {
      form->Label1->geometry().center(), form->LabelPays->geometry().center(),
      form->Shape6->geometry().topLeft(),  // outside its rounded corner, still the shape
      QPoint(371, 5),                      // a transparent pixel of the close disc
  };
  // Each point belongs to a control by its rectangle, even where nothing is drawn, so the drag
  // must leave the window where it was.
  for (const QPoint at : pressedOn) {
    Press(at);
    QTest::mouseMove(form->windowHandle(), at + QPoint(30, 20));
    Release(at + QPoint(30, 20));
    EXPECT_EQ(form->pos(), start) << at.x() << "," << at.y();
  }
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    const QPoint before = form->pos();
    Press(QPoint(200, 60), button);
    QTest::mouseMove(form->windowHandle(), QPoint(230, 80));
    // Client coordinates move with the window: after a shift of (30, 20), the pointer that was at
    // (230, 80) is over (200, 60) again.
    Release(QPoint(200, 60), button);  // the window has followed the pointer
    EXPECT_EQ(form->pos(), before + QPoint(30, 20)) << button;
  }
}

TEST_F(EventsTest, TheLinkOpensTheAuthorsAddressOncePerClick) {
  UrlRecorder urls;
  const QPoint link = form->Label2->geometry().center();
  Click(link);
  ASSERT_EQ(urls.opened.size(), 1U);
  EXPECT_EQ(urls.opened[0], QUrl("https://www.tarnovelle.example"));
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, link);
  EXPECT_EQ(urls.opened.size(), 2U);  // a double click acts once
  // A click needs press and release on the link with the left button, so neither the drag nor the
  // right click adds to the two addresses.
  Press(link);
  Release(QPoint(200, 60));  // dragged off before the release
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, link);
  EXPECT_EQ(urls.opened.size(), 2U);
}

TEST_F(EventsTest, ThePressDraggedOffTheCloseDiscKeepsTheWindowOpen) {
  Press(QPoint(377, 11));
  Release(QPoint(360, 40));
  EXPECT_TRUE(form->isVisible());
  // The disc covers x 371 to 384 and y 5 to 18, so this is its last pixel; the rectangle takes the
  // click, not the visible circle.
  Click(QPoint(384, 18));  // its transparent bottom-right corner
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace kalto

#include "main_form_events_test.moc"
