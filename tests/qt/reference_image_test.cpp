// The whole window, pixel for pixel, against reference pictures made by
// this program on Qt's offscreen platform at scale 1: at start, and after a
// country and an amount (with the background picture). One moved label, one
// changed letter or colour anywhere fails it. The references depend on the
// Qt, FreeType and font versions that drew them; each is named after its Qt
// version, and a Qt without one skips the test. Make them again, after a
// change meant to show, with KALTO_WRITE_REFERENCES=1 and look at them.
// The link shows the build's own author address: the references hold the
// test builds' one, so any other build leaves the link's rows out.

#include <unistd.h>
#include <QDir>
#include <QImage>
#include <string_view>

#include "app_info.h"
#include "window_fixture.h"

namespace kalto {
namespace {

// The address the references were drawn with (the Makefile's test builds).
constexpr std::string_view kReferenceAuthorUrl = "https://author.tarnovelle.example";

class ReferenceImageTest : public tests::WindowTest {
 protected:
  void SetUp() override {
    QApplication::setCursorFlashTime(0);  // the text cursor always shows: no blink to catch
    WindowTest::SetUp();
  }

  static QString ReferencePath(const char* name) {
    return QDir(KALTO_REFERENCE_DIR).filePath(QString("%1-qt%2.png").arg(name, qVersion()));
  }

  // Where the window first differs from the reference, or nothing.
  void ExpectLooksAsReference(const char* name) {
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = ReferencePath(name);
    if (qEnvironmentVariableIsSet("KALTO_WRITE_REFERENCES")) {
      ASSERT_TRUE(shown.save(path, "PNG")) << path.toStdString();
      return;
    }
    const QImage reference(path, "PNG");
    if (reference.isNull()) GTEST_SKIP() << "no reference for Qt " << qVersion() << ": " << path.toStdString();
    ASSERT_EQ(shown.size(), reference.size());
    const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
    const QRect link = rectOf("Label2");
    const bool sameLink = kAuthorUrl == kReferenceAuthorUrl;
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
      if (!sameLink && y >= link.top() && y <= link.bottom()) continue;
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = {x, y};
      }
    }
    if (differing > 0) {
      const QString seen = QDir(QDir::tempPath()).filePath(QString("kalto-%1-%2.png").arg(name).arg(getpid()));
      shown.save(seen, "PNG");
      ADD_FAILURE() << differing << " pixels differ from " << path.toStdString() << ", the first at " << first.x()
                    << "," << first.y() << "; the window as shown: " << seen.toStdString();
    }
  }
};

TEST_F(ReferenceImageTest, AtStart) { ExpectLooksAsReference("start"); }

TEST_F(ReferenceImageTest, AfterACountryAndAnAmount) {
  Select(3);  // Espagne
  QTest::keyClicks(edit("EditDevise"), "1000,5");
  QTest::keyClicks(edit("EditEuro"), "12");
  ExpectLooksAsReference("converted");
}

}  // namespace
}  // namespace kalto
