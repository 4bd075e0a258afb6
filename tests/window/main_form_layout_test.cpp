/*
 * Checks how the main window looks and behaves before any conversion: geometry, fonts, colours,
 * the country list, hints, focus order and a few pixels of a rendered picture. Most tests read the
 * widgets of a freshly shown form from the fixture; the placement test needs no window and calls
 * the centring function directly. Positions are in client pixels of a 390 by 307 window, and
 * several tests lean on the same rectangles, so moving a control means changing its geometry here
 * and the points probed inside it. The hint test waits in real time and depends on the delays that
 * the hint class publishes.
 */
#include <QFontInfo>
#include <QImage>
#include <QToolTip>
#include <QTreeWidgetItem>

#include "form_fixture.h"
#include "window/hover_hint.h"

namespace kalto {
namespace {

using testing::FormTest;
using LayoutTest = FormTest;

// Reads the palette role in which a label's text is drawn, whether the label sets it or inherits
// it.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

TEST_F(LayoutTest, WindowIsBorderlessFixedAndMaroon) {
  EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form->size(), QSize(390, 307));
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(84, 41, 41));
  EXPECT_EQ(form->accessibleName(), "Kalto  v 1.2");
  EXPECT_EQ(form->window()->windowTitle(), QString());  // the desktop shows the application title
}

TEST_F(LayoutTest, LabelsStartWithTheirTextsFontsAndColours) {
  // Labels without a colour of their own must follow the form, so the expected value is read from
  // it and does not depend on the desktop's theme.
  const QColor windowText = form->palette().color(QPalette::WindowText);
  struct Case {
    FormLabel* label;
    QPoint topLeft;
    const char* text;
    int pixels;
    bool bold;
    QColor colour;
  };
  const Case cases[] = {
      {form->Label1, {39, 0}, "Tarnovelle", 11, true, Qt::white},
      {form->LabelTaux, {112, 262}, "1 Euros  =  6,55957 Francs", 11, false, windowText},
      {form->LabelDevise, {142, 85}, "Francs  >  Euros", 11, true, Qt::yellow},
      {form->LabelResultat1, {139, 130}, "0", 16, true, Qt::white},
      {form->LabelPays, {258, 237}, "France", 11, true, windowText},
      {form->LabelMonnaie, {292, 109}, "Francs", 11, false, Qt::yellow},
      {form->LabelEuro, {142, 160}, "Euros  >  Francs", 11, true, Qt::yellow},
      {form->Euros, {293, 184}, "Euros", 11, false, Qt::yellow},
      {form->LabelResultat2, {139, 205}, "0", 16, true, Qt::white},
      {form->Label2, {136, 289}, "https://www.tarnovelle.example", 13, false, Qt::cyan},
  };
  for (const auto& c : cases) {
    // Names the label in a failure message, which would otherwise show only the shared line of the
    // loop.
    SCOPED_TRACE(c.label->objectName().toStdString());
    EXPECT_EQ(c.label->pos(), c.topLeft);
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    // This is the family asked for, not the one the system substitutes, so the check also holds
    // where the font is not installed.
    EXPECT_EQ(c.label->font().family(), "Tahoma");
    EXPECT_EQ(c.label->font().pixelSize(), c.pixels);
    EXPECT_EQ(c.label->font().bold(), c.bold);
    EXPECT_EQ(TextColour(c.label), c.colour);
  }
  // Fixed labels keep their rectangles; auto-sized ones take their text's extent.
  EXPECT_EQ(form->LabelTaux->geometry(), QRect(112, 262, 269, 16));
  // This label lies inside Shape5 and fills its own background, whereas LabelDevise lets the
  // surface behind it show through.
  EXPECT_EQ(form->LabelPays->geometry(), QRect(258, 237, 122, 13));
  EXPECT_EQ(form->LabelDevise->size(), form->LabelDevise->sizeHint());
  EXPECT_TRUE(form->LabelPays->autoFillBackground());
  EXPECT_FALSE(form->LabelDevise->autoFillBackground());
}

TEST_F(LayoutTest, AutoSizedLabelGrowsAndShrinksWithItsText) {
  const int narrow = form->LabelResultat2->width();
  form->LabelResultat2->SetCaption("1936270,00 Lire Italienne");
  // The caption goes from one character to 25, so three times the width is a bound that holds for
  // differing font metrics. The label grows to the right, as its top left corner must stay put.
  EXPECT_GT(form->LabelResultat2->width(), 3 * narrow);
  EXPECT_EQ(form->LabelResultat2->pos(), QPoint(139, 205));
  form->LabelResultat2->SetCaption("0");
  EXPECT_EQ(form->LabelResultat2->width(), narrow);
  // A fixed label keeps its rectangle even for a longer text than the one it started with.
  form->LabelTaux->SetCaption("1 Euros  =  0,787564 Livre Irlandaise");
  EXPECT_EQ(form->LabelTaux->geometry(), QRect(112, 262, 269, 16));
}

TEST_F(LayoutTest, ShapesImageListAndBoxesSitWhereTheyShould) {
  EXPECT_EQ(form->Shape6->geometry(), QRect(109, 257, 275, 27));
  EXPECT_EQ(form->Shape6->CornerSize(), 6);
  EXPECT_EQ(form->Shape5->geometry(), QRect(256, 234, 127, 21));
  EXPECT_EQ(form->Shape5->CornerSize(), 0);
  EXPECT_EQ(form->Shape1->geometry(), QRect(116, 152, 254, 3));
  EXPECT_EQ(form->Shape1->CornerSize(), 0);
  // Covers x 371 to 384 and y 5 to 18; the clicks and pixel probes at the disc's corners rely on
  // these bounds.
  EXPECT_EQ(form->Image3->geometry(), QRect(371, 5, 14, 14));
  EXPECT_EQ(form->TreeView1->geometry(), QRect(11, 85, 92, 198));
  EXPECT_EQ(form->EditDevise->geometry(), QRect(139, 107, 149, 16));
  EXPECT_EQ(form->EditEuro->geometry(), QRect(137, 183, 152, 15));
  for (AmountEdit* edit : {form->EditDevise, form->EditEuro}) {
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->font().pixelSize(), 13);
    EXPECT_EQ(edit->maxLength(), AmountEdit::kMaxLength);
    // Unlike the family name, this asks about the font really matched, so a fixed-pitch font has
    // to be available where the test runs.
    EXPECT_EQ(QFontInfo(edit->font()).fixedPitch(), true);
  }
}

TEST_F(LayoutTest, CountryListHoldsTheTwelveCountriesWithNoneSelected) {
  // The order matters: rows are selected by position, so row 3 has to be Espagne and row 10
  // Italie.
  const char* countries[] = {"France",   "Allemagne", "Pays-Bas", "Espagne",    "Portugal", "Autriche",
                             "Belgique", "Finlande",  "Irlande",  "Luxembourg", "Italie",   "Grèce"};
  CountryList* list = form->TreeView1;
  ASSERT_EQ(list->topLevelItemCount(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(list->topLevelItem(i)->text(0), QString::fromUtf8(countries[i]));
    EXPECT_EQ(list->topLevelItem(i)->childCount(), 0);
  }
  // No row is selected at start, although the labels already show France and its rate.
  EXPECT_EQ(list->SelectedPosition(), -1);
  EXPECT_EQ(list->indentation(), 19);
  EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  // All twelve rows fit in the list's inner height.
  const QRect last = list->visualItemRect(list->topLevelItem(11));
  // The list is 198 pixels high, so twelve rows leave at most 16 pixels for each; a taller row
  // would push Grèce out of view.
  EXPECT_LE(last.bottom(), list->viewport()->height());
  EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 213, 213));
}

TEST_F(LayoutTest, HintsAndCursors) {
  std::map<QString, QString> hints;
  // A hint is a child of the control it serves, so the parent's name tells where it belongs.
  // Comparing whole maps also catches a hint on a control that should have none.
  for (const HoverHint* hint : form->findChildren<HoverHint*>()) hints[hint->parent()->objectName()] = hint->Text();
  const std::map<QString, QString> expected = {{"Label1", "Clickez pour aller sur mon site..."},
                                               {"Label2", "Clickez pour aller sur mon site..."},
                                               {"Image3", "Fermer..."}};
  EXPECT_EQ(hints, expected);
  EXPECT_EQ(form->Label2->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form->Image3->cursor().shape(), Qt::PointingHandCursor);
  // This label has a hint like the link but keeps the ordinary arrow.
  EXPECT_EQ(form->Label1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LayoutTest, HintShowsAfterARestAndNotAgainUntilThePointerComesBack) {
  QWidget* disc = form->Image3;
  // The enter event is sent straight to the disc, so the test does not depend on where the real
  // pointer is.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), disc->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(disc, &enter);
  EXPECT_FALSE(QToolTip::isVisible());
  QTest::qWait(HoverHint::kShowDelayMs / 2);
  EXPECT_FALSE(QToolTip::isVisible());
  // The second half of the delay plus 200 ms of slack for a late timer. That slack also counts
  // towards the showing time, so the wait for the hint to vanish ends about 200 ms after it is
  // due.
  QTest::qWait(HoverHint::kShowDelayMs / 2 + 200);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Fermer...");
  QTest::qWait(HoverHint::kShowTimeMs);
  EXPECT_FALSE(QToolTip::isVisible());  // gone by time, and it stays gone
  // A further full delay with the pointer still inside must not start the hint again; only the
  // leave event below makes it ready.
  QTest::qWait(HoverHint::kShowDelayMs + 200);
  EXPECT_FALSE(QToolTip::isVisible());

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(disc, &leave);
  QApplication::sendEvent(disc, &enter);
  QTest::qWait(HoverHint::kShowDelayMs + 200);
  EXPECT_TRUE(QToolTip::isVisible());  // back after leaving and coming again
}

TEST_F(LayoutTest, TabGoesRoundTheListAndTheTwoBoxes) {
  // The list holds the focus at start, which fixes where the round begins.
  EXPECT_EQ(QApplication::focusWidget(), form->TreeView1);
  const QWidget* forward[] = {form->EditDevise, form->EditEuro, form->TreeView1};
  for (const QWidget* next : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  // Going backwards from the list wraps round to the last box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->EditEuro);
}

TEST_F(LayoutTest, TabSelectsTheWholeBoxAClickOnlyPlacesTheCaret) {
  // Keys are sent directly to the box and do not move the focus, so it is still on the list and
  // the next Tab really enters the box.
  QTest::keyClicks(form->EditDevise, "123");
  ASSERT_EQ(QApplication::focusWidget(), form->TreeView1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from the list into EditDevise
  EXPECT_EQ(form->EditDevise->selectedText(), "123");
  // Moves on to the euro box, so that the click below brings the focus back by mouse, not by
  // keyboard.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::mouseClick(form->EditDevise, Qt::LeftButton, {}, QPoint(3, 8));
  EXPECT_EQ(form->EditDevise->selectedText(), "");
}

TEST(Placement, CentredOnThePrimaryScreenNeverOffIt) {
  // Half of the space left over, rounded down: (1024 - 390) / 2 = 317 and (768 - 307) / 2 = 230,5,
  // so 230.
  EXPECT_EQ(CentredPosition(QRect(0, 0, 1024, 768), QSize(390, 307)), QPoint(317, 230));
  EXPECT_EQ(CentredPosition(QRect(0, 0, 1920, 1080), QSize(390, 307)), QPoint(765, 386));
  // The window is larger than this screen, which would give negative coordinates; they are held at
  // 0 so that the top left corner stays visible.
  EXPECT_EQ(CentredPosition(QRect(0, 0, 300, 200), QSize(390, 307)), QPoint(0, 0));
}

// The window as a user sees it at start, pixel by pixel where it is fixed.
TEST_F(LayoutTest, StartScreenshot) {
  // Renders the form with its children into an image. No conversion has run yet, so the background
  // picture is not loaded and the bare surface is plain maroon.
  const QImage shot = form->grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 60), QColor(84, 41, 41));    // bare surface
  // Just inside the outline and below LabelPays, which ends at y 249, so the colour is the shape's
  // own fill and not the label's.
  EXPECT_EQ(shot.pixelColor(257, 252), QColor(192, 220, 192)); // the green box
  EXPECT_EQ(shot.pixelColor(256, 245), QColor(Qt::black));     // its outline
  // LabelTaux ends at y 277, so this point shows the shape beneath it.
  EXPECT_EQ(shot.pixelColor(115, 280), QColor(240, 251, 255)); // the pale rate box
  EXPECT_EQ(shot.pixelColor(377, 12), QColor(255, 0, 0));      // the red disc
  EXPECT_EQ(shot.pixelColor(371, 5), QColor(84, 41, 41));      // its silver corner never shows
  EXPECT_EQ(shot.pixelColor(384, 18), QColor(84, 41, 41));
}

}  // namespace
}  // namespace kalto
