#pragma once
// How the window looks at one DPI. The surface (the plain colour or the
// background picture, the shapes, the borders of the list and the boxes) is
// drawn once into a bitmap of the window's size, from which the window and
// every label copy the part they cover; the fonts, brushes and pen the
// controls are drawn with are made once per DPI.

#include <windows.h>

#include <array>

#include "form/layout.h"
#include "win32/gdi.h"
#include "win32/picture.h"

namespace kalto::win32 {

// A label's text as the painter draws it, measured by the same call (with
// the DPI's advances, as wide as drawn: no letter cut, none spread).
SIZE LineExtent(HDC dc, const std::wstring& text);

class WindowPainter {
 public:
  explicit WindowPainter(HINSTANCE instance);

  // The fonts, the pen and the pictures made for `dpi` (the background
  // kept if applied); called before anything is drawn, and on a DPI change.
  void SetDpi(int dpi);
  int dpi() const { return dpi_; }

  // The background picture in place of the plain colour. Loads it on first
  // use; throws EResNotFound when the program carries none.
  void ApplyBackground();
  void ReleaseBackground();
  bool HasBackground() const { return static_cast<bool>(background_); }

  // The surface under `area`, in client coordinates.
  void PaintSurface(HDC dc, const RECT& area);
  // A label or the close picture, of `control` with window text `text`, over
  // the surface beneath it.
  void DrawControl(const DRAWITEMSTRUCT& item, const form::Control& control, HWND window, const std::wstring& text);

  HFONT font(form::ControlId id) const { return fonts_[Index(id)].get(); }
  // A control's own background (the boxes', an opaque label's).
  HBRUSH fill(form::ControlId id) const { return fills_[Index(id)].get(); }

 private:
  static std::size_t Index(form::ControlId id) { return static_cast<std::size_t>(id); }
  void DrawSurface(HDC like);
  void DrawOutlines(HDC dc) const;

  HINSTANCE instance_;
  int dpi_ = 96;
  Picture background_;  // once applied
  Picture close_;
  std::array<Gdi<HFONT>, form::kControlCount> fonts_;
  std::array<Gdi<HBRUSH>, form::kControlCount> fills_;
  Gdi<HBRUSH> surfaceColour_, border_;
  Gdi<HPEN> outline_;
  Gdi<HBITMAP> surface_;  // the whole surface, drawn when first needed
};

}  // namespace kalto::win32
