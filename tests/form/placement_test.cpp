#include "form/placement.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(CentredPosition, HalfTheSpareRoomRoundedDownNeverOffTheScreen) {
  struct Case {
    int left, top, width, height;
    Point expected;
  };
  const Case cases[] = {
      {0, 0, 1024, 768, {317, 230}},       {0, 0, 1025, 769, {317, 231}},  // odd spare room: rounded down
      {1920, 0, 1280, 1024, {2365, 358}},                                  // a second screen to the right
      {-1280, 0, 1280, 1024, {-835, 358}}, {0, 0, 300, 200, {0, 0}},       // a screen smaller than the window
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredPosition(c.left, c.top, c.width, c.height, 390, 307), c.expected) << c.width << "x" << c.height;
  }
}

// The hint of either box, at any height a tooltip takes (one line of up to
// 24 px at twice the size), covers neither box, the units right of them nor
// either result label.
TEST(KeyHintPosition, LeavesTheAmountsUnitsAndResultsInSight) {
  const auto overlaps = [](Rect a, Rect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  for (const ControlId box : {ControlId::EditDevise, ControlId::EditEuro}) {
    for (const int height : {14, 20, 24}) {
      const Rect boxRect = ControlOf(box).rect;
      const Point at = KeyHintPosition(boxRect, height);
      const Rect hint{at.x, at.y, 240, height};
      EXPECT_EQ(at.x, boxRect.left);
      for (const ControlId kept : {ControlId::EditDevise, ControlId::EditEuro, ControlId::LabelMonnaie,
                                   ControlId::Euros, ControlId::LabelResultat1, ControlId::LabelResultat2}) {
        EXPECT_FALSE(overlaps(hint, ControlOf(kept).rect))
            << ControlOf(box).objectName << " hint " << height << " px covers " << ControlOf(kept).objectName;
      }
    }
  }
}

}  // namespace
}  // namespace kalto::form
