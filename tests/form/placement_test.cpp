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

}  // namespace
}  // namespace kalto::form
