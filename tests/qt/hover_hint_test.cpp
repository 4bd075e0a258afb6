// The hover hints on the desktop, at their real pace: its own test, whose
// seconds of waiting run beside the others.

#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>

#include "form/hints.h"
#include "window_fixture.h"

namespace kalto {
namespace {

// At the desktop's own pace: shown after the form's rest, never sooner (Qt's
// coarse timers may fire up to 5 % early). Two tests, which ctest runs side
// by side.
class HoverHintTest : public tests::WindowTest {
 protected:
  bool shown() const {
    const QLabel* hint = control("Image3")->findChild<QLabel*>("hint");
    return hint != nullptr && hint->isVisible();
  }
  void Enter() {
    QCursor::setPos(control("Image3")->mapToGlobal(QPoint(5, 5)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), control("Image3")->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(control("Image3"), &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control("Image3"), &leave);
  }
  bool ShowsAfterItsRest() {
    QElapsedTimer rest;
    rest.start();
    Enter();
    const bool came = QTest::qWaitFor([this] { return shown(); }, 10 * form::kHintDelayMs);
    EXPECT_GE(rest.elapsed(), form::kHintDelayMs * 95 / 100) << "the hint showed before the pointer had rested";
    return came;
  }
};

TEST_F(HoverHintTest, ShowsAfterARestAndGoesAtALeaveOrAKey) {
  EXPECT_TRUE(ShowsAfterItsRest());
  EXPECT_EQ(control("Image3")->findChild<QLabel*>("hint")->text(), "Fermer...");
  Leave();
  EXPECT_FALSE(shown());
  EXPECT_TRUE(ShowsAfterItsRest());  // back when the pointer comes again
  QTest::keyClick(edit("EditDevise"), '1');
  EXPECT_FALSE(shown());
}

TEST_F(HoverHintTest, GoesByTimeAndNotAgainUntilThePointerComesBack) {
  EXPECT_TRUE(ShowsAfterItsRest());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !shown(); }, 10 * form::kHintShownMs));
  QTest::qWait(form::kHintDelayMs + 100);
  EXPECT_FALSE(shown());  // it stays gone while the pointer rests
}

}  // namespace
}  // namespace kalto
