#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QUrl>

#include "app_info.h"
#include "window_fixture.h"

// The program's pictures taken away and given back, as a build without them
// would run.
void RemoveArtwork() { Q_CLEANUP_RESOURCE(artwork); }
void RestoreArtwork() { Q_INIT_RESOURCE(artwork); }

namespace kalto {
namespace {

using EventsTest = tests::WindowTest;

const QColor kMaroon(84, 41, 41);

// Receives the addresses that the program asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("http", this, "open");
  }
  ~UrlRecorder() override {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
  }
  std::vector<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

// Keys as Qt delivers them: beyond ASCII, or typing nothing.
TEST_F(EventsTest, KeysBeyondAsciiAreDroppedKeysThatTypeNothing) {
  QTest::keyClicks(edit("EditDevise"), "12,5");
  for (const char* text : {"é", "€", "😀"}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(edit("EditDevise"), &key);
  }
  EXPECT_EQ(edit("EditDevise")->text(), "12,5");
  QTest::keyClick(edit("EditDevise"), Qt::Key_End);
  QTest::keyClick(edit("EditDevise"), Qt::Key_Left);
  QTest::keyClick(edit("EditDevise"), Qt::Key_Delete);
  EXPECT_EQ(edit("EditDevise")->text(), "12,");
  EXPECT_EQ(text("LabelResultat1"), "1,83 Euros");
  // A separator typed over a selection that holds the separator replaces
  // it; one typed beside a selection without it is refused.
  edit("EditDevise")->setSelection(1, 2);  // "2,"
  QTest::keyClick(edit("EditDevise"), ',');
  EXPECT_EQ(edit("EditDevise")->text(), "1,");
  edit("EditDevise")->setSelection(0, 1);  // "1"
  QTest::keyClick(edit("EditDevise"), ',');
  EXPECT_EQ(edit("EditDevise")->text(), "1,");
}

TEST_F(EventsTest, TextThatIsNoNumberStillAppliesTheBackgroundFirst) {
  Paste(edit("EditDevise"), "12a");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].caption, QString::fromUtf8(kMakerUrl));
  EXPECT_NE(pixel({200, 60}), kMaroon);  // applied before the box was read
}

TEST_F(EventsTest, ArrowKeysMoveTheSelectionOneRowAtATime) {
  QTest::keyClicks(edit("EditEuro"), "1000");
  Select(3);
  control("TreeView1")->setFocus();
  QTest::keyClick(control("TreeView1"), Qt::Key_Down);
  EXPECT_EQ(text("LabelPays"), "Portugal");
  EXPECT_EQ(text("LabelResultat2"), "200482,00 Escudo");
}

// Nothing is selected at start; the first Down, Home or click selects what
// the user points at, and from then on a country always stays selected.
TEST_F(EventsTest, TheFirstKeyOrClickSelectsAndASelectionNeverGoes) {
  auto* list = control<QTreeWidget>("TreeView1");
  const auto selected = [&list] {
    return list->selectedItems().size() == 1 ? list->selectedItems().front()->text(0) : "";
  };
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(selected(), "France");
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(selected(), "Allemagne");
  Open(NumberFormat{','});
  list = control<QTreeWidget>("TreeView1");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(selected(), "France");
  Open(NumberFormat{','});
  list = control<QTreeWidget>("TreeView1");
  QWidget* rows = list->viewport();
  const QPoint spain = list->visualItemRect(list->topLevelItem(3)).center();
  QTest::mouseClick(rows, Qt::LeftButton, {}, spain);
  EXPECT_EQ(selected(), "Espagne");
  EXPECT_EQ(text("LabelPays"), "Espagne");

  QSignalSpy changes(list, &QTreeWidget::itemSelectionChanged);
  QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, spain);
  QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
  QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(20, rows->height() - 3));  // below the last item
  EXPECT_EQ(selected(), "Espagne");
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(text("LabelPays"), "Espagne");
}

qint64 BackgroundKey(const QWidget& window) {
  return window.palette().brush(QPalette::Window).textureImage().cacheKey();
}

TEST_F(EventsTest, BackgroundIsLoadedOnceAndReleasedAtClose) {
  QTest::keyClicks(edit("EditEuro"), "12");
  EXPECT_EQ(pixel({200, 60}), kMaroon);  // the euro box alone never applies it

  QTest::keyClick(edit("EditDevise"), '5');
  EXPECT_NE(pixel({200, 60}), kMaroon);  // the picture shows
  const qint64 key = BackgroundKey(*window);
  EXPECT_NE(key, 0);
  for (int i = 0; i < 30; ++i) QTest::keyClick(edit("EditDevise"), '5');
  for (int row = 0; row < 12; ++row) Select(row);
  EXPECT_EQ(BackgroundKey(*window), key);  // the same picture, loaded once

  Click(rectOf("Image3").center());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->palette().brush(QPalette::Window), QBrush(kMaroon));  // detached
}

TEST_F(EventsTest, AMissingBackgroundIsReportedAndTriedAgain) {
  RemoveArtwork();
  QTest::keyClick(edit("EditDevise"), '1');
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "Resource FOND not found.");
  EXPECT_EQ(text("LabelResultat1"), "0");  // the conversion did not run
  RestoreArtwork();
  QTest::keyClick(edit("EditDevise"), '2');
  EXPECT_EQ(boxes.size(), 1U);
  EXPECT_NE(pixel({200, 60}), kMaroon);
  EXPECT_EQ(text("LabelResultat1"), "1,83 Euros");
}

TEST_F(EventsTest, APressOnTheBareSurfaceMovesTheWindowAPressOnAControlDoesNot) {
  // The offscreen platform has no window manager: the program moves the window itself.
  const QPoint start = window->pos();
  const QPoint pressedOn[] = {
      rectOf("Label1").center(),
      rectOf("LabelPays").center(),
      rectOf("Shape6").topLeft(),          // outside its rounded corner, still the shape
      QPoint(371, 5),                      // a transparent pixel of the close disc
      rectOf("LabelDevise").bottomLeft(),  // a label's last line, under its letters
  };
  for (const QPoint at : pressedOn) {
    Press(at);
    QTest::mouseMove(window->windowHandle(), at + QPoint(30, 20));
    Release(at + QPoint(30, 20));
    EXPECT_EQ(window->pos(), start) << at.x() << "," << at.y();
  }
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    const QPoint before = window->pos();
    Press(QPoint(200, 60), button);
    QTest::mouseMove(window->windowHandle(), QPoint(230, 80));
    Release(QPoint(200, 60), button);  // the window has followed the pointer
    EXPECT_EQ(window->pos(), before + QPoint(30, 20)) << button;
  }
}

TEST_F(EventsTest, TheLinkOpensTheAuthorsAddressOncePerClick) {
  UrlRecorder urls;
  const QPoint link = rectOf("Label2").center();
  Click(link);
  ASSERT_EQ(urls.opened.size(), 1U);
  EXPECT_EQ(urls.opened[0], QUrl(QString::fromUtf8(kAuthorUrl)));
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, link);
  EXPECT_EQ(urls.opened.size(), 2U);  // a double click acts once
  Press(link);
  Release(QPoint(200, 60));  // dragged off before the release
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, link);
  EXPECT_EQ(urls.opened.size(), 2U);
}

TEST_F(EventsTest, ThePressDraggedOffTheCloseDiscKeepsTheWindowOpen) {
  Press(QPoint(377, 11));
  Release(QPoint(360, 40));
  EXPECT_TRUE(window->isVisible());
  Click(QPoint(384, 18));  // its transparent bottom-right corner
  EXPECT_FALSE(window->isVisible());
}

// Each box's menu offers its own result first: the amount its result label
// shows, copied without the unit.
TEST_F(EventsTest, EachBoxsMenuCopiesItsOwnResult) {
  QTest::keyClicks(edit("EditDevise"), "1000");
  QTest::keyClicks(edit("EditEuro"), "2");
  for (const auto& [box, amount] : {std::pair{"EditDevise", "152,45"}, std::pair{"EditEuro", "13,12"}}) {
    QApplication::clipboard()->clear();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), edit(box)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit(box), &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << box;
    QAction* first = menu->actions().value(0);
    ASSERT_NE(first, nullptr) << box;
    EXPECT_EQ(first->objectName(), "copyResult") << box;
    first->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), amount) << box;
  }
}

}  // namespace
}  // namespace kalto

#include "main_window_events_test.moc"
