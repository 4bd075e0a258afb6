#pragma once
// The form's plain values (form/layout.h) as Windows': colours, and pixel
// sizes of the layout (96 pixels per inch) at a window's DPI.

#include <windows.h>

#include "form/layout.h"

namespace kalto::win32 {

inline COLORREF Colour(form::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

inline int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

// A layout rectangle on the screen: its edges scaled, so that neighbours
// stay edge to edge at any DPI.
inline RECT Scaled(const form::Rect& rect, int dpi) {
  return {Scaled(rect.left, dpi), Scaled(rect.top, dpi), Scaled(rect.left + rect.width, dpi),
          Scaled(rect.top + rect.height, dpi)};
}

inline double Scale(int dpi) { return dpi / 96.0; }

}  // namespace kalto::win32
