/*
 * Checks the drawing arithmetic against worked values: line widths, picture choice, corner
 * diameters and the transparent colour's pixel.
 */
#include "form/drawing.h"

#include <gtest/gtest.h>

namespace kalto::form {
namespace {

TEST(Drawing, LinesAreTheScaleRoundedHalfUp) {
  // The ties matter: 0.5 gives 1 and 2.5 gives 3, where rounding half to even would give 0 and 2.
  const std::pair<double, int> cases[] = {{0.5, 1},  {1, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2},
                                          {1.75, 2}, {2, 2}, {2.5, 3},  {3, 3}};
  for (const auto& [scale, width] : cases) EXPECT_EQ(LineWidth(scale), width) << scale;
}

TEST(Drawing, APictureIsTheNearestDrawingAtOrAboveTheScale) {
  const std::pair<double, int> cases[] = {
      {0.75, 1}, {1, 1},   {1.0000001, 1},  // a DPI division's hair above 1 is 1
      {1.25, 2}, {1.5, 2}, {2, 2},          // scaled down from 2x, never 1x scaled up
      {2.5, 3},  {3, 3},   {4, 3},          // the largest drawing above 3
  };
  for (const auto& [scale, drawing] : cases) EXPECT_EQ(PictureDrawing(scale), drawing) << scale;
  // The divisor is a double because integer division would make both ratios 1, which selects
  // drawing 1.
  EXPECT_EQ(PictureDrawing(144 / 96.0), 2);
  EXPECT_EQ(PictureDrawing(120 / 96.0), 2);
}

TEST(Drawing, CornersAreAQuarterOfTheSmallerSide) {
  // The quarter drops its fraction: 27 / 4 is 6.75, so 6, and 3 / 4 gives 0.
  EXPECT_EQ(CornerDiameter(ControlOf(ControlId::Shape6).rect), 6);  // 275 x 27
  EXPECT_EQ(CornerDiameter(ControlOf(ControlId::Shape1).rect), 0);  // 254 x 3
  EXPECT_EQ(CornerDiameter({0, 0, 8, 100}), 2);
}

TEST(Drawing, TheTransparentColourIsTheBottomLeftPixels) {
  EXPECT_EQ(TransparentColourPixel(14), (Pixel{0, 13}));
  EXPECT_EQ(TransparentColourPixel(42), (Pixel{0, 41}));
}

}  // namespace
}  // namespace kalto::form
