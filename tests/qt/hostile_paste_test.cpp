// Text pasted with Shift+Insert, which the keystroke filter never sees:
// every paste ends in a result or in one clear error box.

#include "window_fixture.h"

namespace kalto {
namespace {

using HostilePasteTest = tests::WindowTest;

const QString kNotANumber = "' is not a valid floating point value.";

TEST_F(HostilePasteTest, EverythingElseShowsOneBoxWithThePastedTextLiterally) {
  const QString cases[] = {
      "<b>1</b><a href=\"https://x.example\">2</a>",  // markup: shown as it is
      "1E400",                                        // a number, but no double
      QString(5000, u'9'),                            // digits past the extended range
      QString::fromUtf8("\u0661\u0662\u0663"),        // Arabic-Indic digits
      QString(30000, u'x'),                           // as much text as a box takes
  };
  for (const QString& pasted : cases) {
    boxes.clear();
    Paste(edit("EditEuro"), pasted);
    ASSERT_EQ(boxes.size(), 1U) << pasted.left(40).toStdString();
    QString shown = boxes[0].text.section(u'\n', 0, boxes[0].text.contains("\n(Shortened") ? -2 : -1);
    shown.remove(u'\n');
    if (pasted == "1E400") {
      EXPECT_EQ(shown, "Floating point overflow.");
    } else {
      EXPECT_TRUE(shown.startsWith("'" + pasted.left(50))) << shown.left(80).toStdString();
      EXPECT_TRUE(shown.endsWith(pasted.right(10) + kNotANumber)) << shown.right(80).toStdString();
    }
    EXPECT_EQ(text("LabelResultat2"), "0");
  }
}

// A paste too long to show whole says where its stray character is,
// whatever it is: a letter, the other mark, a second separator, a sign.
TEST_F(HostilePasteTest, AShortenedMessageNamesTheFirstStrayCharacter) {
  const struct {
    QString pasted, stray;
    int position;
  } cases[] = {
      {QString(500, u'7') + "x" + QString(500, u'7'), "x", 501},
      {QString(500, u'7') + "." + QString(500, u'7'), ".", 501},
      {"1" + QString(",000").repeated(300), ",", 6},
      {QString(500, u'7') + "E5-" + QString(500, u'7'), "-", 503},
  };
  for (const auto& c : cases) {
    boxes.clear();
    Paste(edit("EditEuro"), c.pasted);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(boxes[0].text.endsWith(QString("\n(Shortened: the amount has %1 characters; the first that is no part "
                                               "of a number is '%2', at position %3.)")
                                           .arg(c.pasted.size())
                                           .arg(c.stray)
                                           .arg(c.position)))
        << boxes[0].text.right(120).toStdString();
  }
}

TEST_F(HostilePasteTest, TenMegabytesAreRefusedWholeAndReported) {
  QTest::keyClicks(edit("EditDevise"), "1000");
  Paste(edit("EditDevise"), QString(10 << 20, u'7'));
  EXPECT_EQ(edit("EditDevise")->text(), "1000");  // kept, not cut to a different number
  EXPECT_EQ(text("LabelResultat1"), "152,45 Euros");
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, "The text is too long for an amount: 10485760 characters, at most 32767.");
}

TEST_F(HostilePasteTest, InvalidUtf8ArrivesAsReplacementCharacters) {
  PasteBytes(edit("EditDevise"), QByteArray("12\xff\xfe", 4));
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_TRUE(boxes[0].text.startsWith("'12"));
  EXPECT_TRUE(boxes[0].text.contains(QChar(0xfffd)));
}

}  // namespace
}  // namespace kalto
