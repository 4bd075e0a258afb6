#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <cmath>

#include "app_info.h"
#include "form/drawing.h"
#include "form/layout.h"
#include "qt/form_qt.h"
#include "window_fixture.h"

namespace kalto {
namespace {

using LayoutTest = tests::WindowTest;

const QColor kMaroon(84, 41, 41);

// Whether some pixel of `area` is close to `colour`: the text's ink, give or
// take the smoothing of its edges.
bool HasInk(const QImage& image, const QRect& area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int distance = std::max(
          {std::abs(c.red() - colour.red()), std::abs(c.green() - colour.green()), std::abs(c.blue() - colour.blue())});
      if (distance <= 64) return true;
    }
  }
  return false;
}

TEST_F(LayoutTest, WindowIsBorderlessFixedAndNamedByItsCaption) {
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->size(), QSize(390, 307));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->accessibleName(), "Kalto  v 1.2");
  EXPECT_EQ(window->windowTitle(), QString());  // the desktop shows the application title
}

// The start texts are the scenario table's; the author's address is a
// build setting.
TEST_F(LayoutTest, TheLinkShowsTheAuthorsAddress) { EXPECT_EQ(text("Label2"), QString::fromUtf8(kAuthorUrl)); }

// The window as a user sees it at start, pixel by pixel where it is fixed.
TEST_F(LayoutTest, StartScreenshot) {
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.pixelColor(200, 60), kMaroon);                 // bare surface
  EXPECT_EQ(shot.pixelColor(257, 252), QColor(192, 220, 192));  // the green box
  EXPECT_EQ(shot.pixelColor(256, 245), QColor(Qt::black));      // its outline
  EXPECT_EQ(shot.pixelColor(115, 280), QColor(240, 251, 255));  // the pale rate box
  EXPECT_EQ(shot.pixelColor(109, 257), kMaroon);                // outside its rounded corner
  EXPECT_EQ(shot.pixelColor(200, 153), QColor(240, 251, 255));  // the line under the euro result
  EXPECT_EQ(shot.pixelColor(377, 12), QColor(255, 0, 0));       // the red disc
  EXPECT_EQ(shot.pixelColor(371, 5), kMaroon);                  // its silver corners never show
  EXPECT_EQ(shot.pixelColor(384, 18), kMaroon);
  EXPECT_EQ(shot.pixelColor(50, 280), kMaroon);  // the list's ground

  const QColor yellow(255, 255, 0), white(255, 255, 255), aqua(0, 255, 255), black(0, 0, 0);
  const std::pair<const char*, QColor> inks[] = {
      {"Label1", white},     {"LabelDevise", yellow}, {"LabelResultat1", white}, {"LabelMonnaie", yellow},
      {"LabelEuro", yellow}, {"Euros", yellow},       {"LabelResultat2", white}, {"Label2", aqua},
      {"LabelTaux", black},  {"LabelPays", black},
  };
  for (const auto& [name, ink] : inks) EXPECT_TRUE(HasInk(shot, rectOf(name), ink)) << name;
  EXPECT_TRUE(HasInk(shot, rectOf("TreeView1"), QColor(0, 213, 213)));

  // The list's colours to the unit, whatever the Qt, where HasInk allows
  // for smoothing: its ground and lines are drawn in the table's colours
  // exactly. (Its letters are not: Qt 6.10 smooths every pixel of them.)
  const auto exactly = [&](const QRect& area, form::Rgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) count += shot.pixelColor(x, y) == ToQColor(colour);
    }
    return count;
  };
  const form::Control& list = form::ControlOf(form::ControlId::TreeView1);
  const QRect inside = rectOf("TreeView1").adjusted(1, 1, -1, -1);
  EXPECT_GE(exactly(inside, list.fill), inside.width() * inside.height() / 2) << "the list's ground";
  EXPECT_GE(exactly(inside, form::kTreeLines), 50) << "the tree's lines";
}

TEST_F(LayoutTest, AutoSizedLabelsFollowTheirTextFixedOnesKeepTheirRectangle) {
  const QRect start = rectOf("LabelResultat2");
  const QRect rateLine = rectOf("LabelTaux");
  Select(10);
  QTest::keyClicks(edit("EditEuro"), "1000");
  ASSERT_EQ(text("LabelResultat2"), "1936270,00 Lire Italienne");
  EXPECT_GT(rectOf("LabelResultat2").width(), 3 * start.width());
  EXPECT_EQ(rectOf("LabelResultat2").topLeft(), start.topLeft());
  edit("EditEuro")->clear();
  EXPECT_EQ(rectOf("LabelResultat2"), start);
  Select(8);
  EXPECT_EQ(text("LabelTaux"), "1 Euros  =  0,787564 Livre Irlandaise");
  EXPECT_EQ(rectOf("LabelTaux"), rateLine);
}

// A dark desktop scheme, as GNOME's Adwaita dark or KDE's Breeze Dark give it.
QPalette DarkScheme() {
  QPalette dark(QColor(60, 60, 60), QColor(30, 30, 30));
  for (const auto& [role, colour] : {std::pair{QPalette::WindowText, QColor(238, 238, 236)},
                                     {QPalette::Text, QColor(238, 238, 236)},
                                     {QPalette::Base, QColor(45, 45, 45)},
                                     {QPalette::Highlight, QColor(53, 132, 228)},
                                     {QPalette::HighlightedText, QColor(255, 255, 255)},
                                     {QPalette::Shadow, QColor(255, 255, 255)}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// The window's pixels are its own: the same under a light and a dark
// desktop scheme, a selected country and a selection in a box included,
// whether the scheme is there at start or changes while the window shows.
TEST_F(LayoutTest, LooksTheSameUnderADarkScheme) {
  const auto shot = [this] {
    Select(3);
    control("TreeView1")->setFocus();
    QTest::keyClicks(edit("EditEuro"), "12");
    edit("EditEuro")->selectAll();
    return window->grab().toImage();
  };
  const QImage light = shot();
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(DarkScheme());
  const QImage switched = window->grab().toImage();
  Open(NumberFormat{','});
  const QImage dark = shot();
  QApplication::setPalette(desktop);
  EXPECT_TRUE(switched == light);
  EXPECT_TRUE(dark == light);
}

// A right-to-left desktop language (Hebrew, Arabic, or -reverse) leaves the
// window as it is: the same pixels, the rate line and the list read left to
// right, and the dropped-key hint too.
TEST_F(LayoutTest, LooksTheSameUnderARightToLeftDesktop) {
  const auto shot = [this] {
    Select(1);
    QTest::keyClicks(edit("EditEuro"), "12");
    return window->grab().toImage();
  };
  const QImage leftToRight = shot();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  Open(NumberFormat{','});
  const QImage rightToLeft = shot();
  QTest::keyClicks(edit("EditEuro"), ".");
  const auto* hint = edit("EditEuro")->findChild<QLabel*>("separatorHint");
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EXPECT_TRUE(rightToLeft == leftToRight);
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isLeftToRight());
}

// An auto-sized label is as tall as its font's line: 13, 16 and 19 px for
// 11, 13 and 16 px Tahoma.
TEST_F(LayoutTest, AutoSizedLabelsTakeTheirFontsLineHeight) {
  EXPECT_EQ(rectOf("LabelDevise").height(), 13);
  EXPECT_EQ(rectOf("Label2").height(), 16);
  EXPECT_EQ(rectOf("LabelResultat1").height(), 19);
}

// WCAG's relative luminance of a colour.
double Luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The maker's name, white, stays readable on the background picture: a
// contrast of 3:1 at least with every pixel under it.
TEST_F(LayoutTest, TheMakersNameStandsOutFromTheBackground) {
  const QImage background(":/FOND");
  const QRect name = rectOf("Label1");
  double worst = 21;
  for (int y = name.top(); y <= name.bottom(); ++y) {
    for (int x = name.left(); x <= name.right(); ++x) {
      worst = std::min(worst, 1.05 / (Luminance(background.pixel(x, y)) + 0.05));
    }
  }
  EXPECT_GE(worst, 3.0);
}

// The four rounded corners of the rate box are mirror images, pixel for pixel.
TEST_F(LayoutTest, TheRateBoxHasFourEqualCorners) {
  const QImage shot = window->grab().toImage();
  const QRect box = rectOf("Shape6");
  for (int dy = 0; dy < 4; ++dy) {
    for (int dx = 0; dx < 4; ++dx) {
      const QColor topLeft = shot.pixelColor(box.left() + dx, box.top() + dy);
      EXPECT_EQ(shot.pixelColor(box.right() - dx, box.top() + dy), topLeft) << dx << "," << dy;
      EXPECT_EQ(shot.pixelColor(box.left() + dx, box.bottom() - dy), topLeft) << dx << "," << dy;
      EXPECT_EQ(shot.pixelColor(box.right() - dx, box.bottom() - dy), topLeft) << dx << "," << dy;
    }
  }
  EXPECT_EQ(shot.pixelColor(box.topLeft()), kMaroon);  // rounded off
  EXPECT_EQ(shot.pixelColor(box.left(), box.center().y()), QColor(Qt::black));
}

// The text starts right inside the box's 1 px border.
TEST_F(LayoutTest, EntryBoxesHaveNoInnerMargin) {
  QLineEdit* box = edit("EditEuro");
  QTest::keyClicks(box, "8");
  box->deselect();
  const QImage shot = box->grab().toImage();
  int firstInk = box->width();
  for (int x = 1; x < box->width() && firstInk == box->width(); ++x) {
    for (int y = 1; y < box->height() - 1; ++y) {
      if (shot.pixelColor(x, y).lightness() < 128) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_LE(firstInk, 2);  // the border, then at most the glyph's own bearing
}

TEST_F(LayoutTest, CountryListHoldsTheTwelveCountriesWithNoneSelected) {
  const char* countries[] = {"France",   "Allemagne", "Pays-Bas", "Espagne",    "Portugal", "Autriche",
                             "Belgique", "Finlande",  "Irlande",  "Luxembourg", "Italie",   "Grèce"};
  auto* list = control<QTreeWidget>("TreeView1");
  ASSERT_EQ(list->topLevelItemCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(list->topLevelItem(i)->text(0), QString::fromUtf8(countries[i]));
  EXPECT_TRUE(list->selectedItems().isEmpty());
  // Rows 16 px apart: the twelve fill the list's inner height.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(list->visualItemRect(list->topLevelItem(i)).top(), 16 * i) << i;
  EXPECT_LE(list->visualItemRect(list->topLevelItem(11)).bottom(), list->viewport()->height());
}

// The lowest row of a label's ink: its text's baseline, for text with no
// descender.
int LowestInkRow(const QImage& shot, const QRect& area, const QColor& ink) {
  for (int y = area.bottom(); y >= area.top(); --y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60) {
        return y;
      }
    }
  }
  return -1;
}

// Text stands where Windows puts it: its baseline at the label's top plus
// the font's ascent (11 px for 11 px Tahoma, 16 for 16 px), not 2 to 3 px
// higher as Qt's own layout has it.
TEST_F(LayoutTest, TextSitsOnTheFontsWindowsBaseline) {
  const QImage shot = window->grab().toImage();
  EXPECT_NEAR(LowestInkRow(shot, rectOf("LabelPays"), QColor(0, 0, 0)), 237 + 11 - 1, 1);
  EXPECT_NEAR(LowestInkRow(shot, rectOf("LabelResultat1"), QColor(255, 255, 255)), 130 + 16 - 1, 1);
  EXPECT_NEAR(LowestInkRow(shot, rectOf("LabelDevise"), QColor(255, 255, 0)), 85 + 11 - 1, 1);
}

// At start the list has the focus but no country is selected: nothing in
// France's row may look like a selection or a focus mark.
TEST_F(LayoutTest, NoCountryLooksSelectedAtStart) {
  auto* list = control<QTreeWidget>("TreeView1");
  list->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));
  const auto rowBackground = [&](int row) {
    const QImage shot = list->viewport()->grab().toImage();
    const QRect cell = list->visualItemRect(list->topLevelItem(row));
    QSet<QRgb> colours;
    const int end = static_cast<int>(cell.left() + list->fontMetrics().horizontalAdvance("Luxembourg")) + 4;
    for (int x = end; x < shot.width() - 1; ++x) colours.insert(shot.pixel(x, cell.center().y()));
    return colours;
  };
  EXPECT_EQ(rowBackground(0), QSet<QRgb>{kMaroon.rgb()});
  QTest::keyClick(list, Qt::Key_Down);  // the first key selects France
  EXPECT_NE(rowBackground(0), QSet<QRgb>{kMaroon.rgb()});
}

TEST_F(LayoutTest, TheLinksHintsAndCursors) {
  EXPECT_EQ(control("Label1")->toolTip(), "Clickez pour aller sur mon site...");
  EXPECT_EQ(control("Label2")->toolTip(), "Clickez pour aller sur mon site...");
  EXPECT_EQ(control("Label2")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(control("Image3")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(control("Label1")->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LayoutTest, TabGoesRoundTheListAndTheTwoBoxes) {
  EXPECT_EQ(QApplication::focusWidget(), control("TreeView1"));
  const QWidget* forward[] = {control("EditDevise"), control("EditEuro"), control("TreeView1")};
  for (const QWidget* next : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), control("EditEuro"));
}

TEST_F(LayoutTest, TabSelectsTheWholeBoxAClickOnlyPlacesTheCaret) {
  QLineEdit* box = edit("EditDevise");
  QTest::keyClicks(box, "123");
  ASSERT_EQ(QApplication::focusWidget(), control("TreeView1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from the list into the box
  EXPECT_EQ(box->selectedText(), "123");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 8));
  EXPECT_EQ(box->selectedText(), "");
}

TEST_F(LayoutTest, CentresOnTheScreenRoundingDown) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  window->centreOn(*screen);
  const QRect area = screen->geometry();
  EXPECT_EQ(window->pos(), area.topLeft() + QPoint((area.width() - 390) / 2, (area.height() - 307) / 2));
}

}  // namespace
}  // namespace kalto
