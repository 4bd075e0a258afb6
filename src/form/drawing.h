#pragma once
// How every front end draws what the layout table (form/layout.h) holds:
// the shapes' outline and corners, the list's lines, how wide a line is on
// a dense screen, which drawing of a picture a screen shows and which of
// its colours is transparent.

#include "form/layout.h"

namespace kalto::form {

// The shapes' outline and the country list's tree lines.
inline constexpr Rgb kShapeOutline{0, 0, 0};
inline constexpr Rgb kTreeLines{128, 128, 128};

// A rounded rectangle's corners follow an ellipse whose width and height
// are a quarter of its smaller side, rounded down (the same for all four
// corners, mirrored).
//   275 x 27 -> 6    254 x 3 -> 0
int CornerDiameter(const Rect& rect);

// The list and the entry boxes sit inside a flat frame a line wide.
constexpr bool HasFrame(ControlKind kind) { return kind == ControlKind::Tree || kind == ControlKind::Edit; }

// A frame or outline, 1 px in the layout, at `scale` device pixels per
// pixel: the scale rounded half up, never less than 1, so that every side
// of a frame is the same whole number of device pixels.
//   1 -> 1    1.25 -> 1    1.5 -> 2    2 -> 2    3 -> 3
int LineWidth(double scale);

// Every picture is drawn at its size and at 2 and 3 times it. A screen
// shows the nearest drawing at or above its scale, scaled down smoothly in
// between; never a smaller one scaled up, but the largest above 3.
//   1 -> 1    1.25 -> 2    2 -> 2    2.5 -> 3    4 -> 3
inline constexpr int kLargestDrawing = 3;
int PictureDrawing(double scale);

// A picture with a transparent colour (the close disc) leaves out every
// pixel of the colour of its bottom-left pixel.
struct Pixel {
  int x, y;
  friend constexpr bool operator==(Pixel, Pixel) = default;
};
constexpr Pixel TransparentColourPixel(int pictureHeight) { return {0, pictureHeight - 1}; }

}  // namespace kalto::form
