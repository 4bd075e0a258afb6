#pragma once
// One of the program's pictures (kalto.rc, PNG), each drawn at 1, 2 and 3
// times its size ("FOND", "FOND_2X", "FOND_3X"): the drawing that suits a
// DPI by form/drawing.h's rule, or the first where that one is missing.

#include <windows.h>

#include "win32/gdi.h"

namespace kalto::win32 {

class Picture {
 public:
  Picture() = default;
  // Empty when the program carries no such picture.
  Picture(HINSTANCE instance, const wchar_t* name, int dpi);

  explicit operator bool() const { return bitmap_ != nullptr; }
  HBITMAP bitmap() const { return bitmap_.get(); }
  // Its size on a screen of `dpi`: its pixels over its drawing's scale,
  // scaled to the DPI.
  SIZE SizeAt(int dpi) const;

  // Draws it at `at`, at its size for `dpi`, scaled smoothly where the
  // drawing is not of that scale.
  void Draw(HDC dc, POINT at, int dpi) const;
  // The same, leaving out its transparent colour (form/drawing.h).
  void DrawTransparent(HDC dc, POINT at, int dpi) const;

 private:
  Gdi<HBITMAP> bitmap_;
  SIZE pixels_{};
  int drawing_ = 1;
};

}  // namespace kalto::win32
