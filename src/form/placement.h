#pragma once
// Where the window first shows (centred on the primary screen), and where
// an entry box's dropped-key hint shows.

#include "form/layout.h"

namespace kalto::form {

struct Point {
  int x, y;
  friend constexpr bool operator==(Point, Point) = default;
};

// The top-left corner that centres a window of `width` by `height` in the
// screen area whose top-left corner is (screenLeft, screenTop): half the
// spare room each way, rounded down, never less than none.
//   screen 0,0 1024x768, window 390x307 -> (317, 230)
//   screen 0,0 1025x769                  -> (317, 231)
//   screen 0,0 300x200                   -> (0, 0)
Point CentredPosition(int screenLeft, int screenTop, int screenWidth, int screenHeight, int width, int height);

// The top-left corner, in the window's coordinates, of the hint that says
// why a key typed into the box at `box` was dropped, `hintHeight` tall:
// above the box, its left edge on the box's, over the box's title, so that
// the amount, the unit and the result below the box stay in sight.
//   box {137, 183, 152, 15}, hint 20 tall -> (137, 161)
inline constexpr int kKeyHintGap = 2;
Point KeyHintPosition(Rect box, int hintHeight);

}  // namespace kalto::form
