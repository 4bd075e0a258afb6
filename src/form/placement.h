#pragma once
// Where the window first shows: centred on the primary screen.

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

}  // namespace kalto::form
