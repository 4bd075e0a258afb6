/*
 * Paints the window's surface and its labels from resources prepared beforehand. SetDpi makes what
 * depends on the DPI, while the brushes last as long as the painter. The surface bitmap is a
 * cache: SetDpi and a change of background drop it, and the next PaintSurface draws it again
 * through DrawSurface. DrawControl copies its part of that surface into a buffer, adds the text or
 * the close picture, and puts the result on the screen in one step. SetDpi has to come before any
 * drawing, since the pen, the fonts and the close picture don't exist until then.
 */
#include "win32/window_painter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "form/drawing.h"
#include "form/texts.h"
#include "form/window_errors.h"
#include "win32/form_win32.h"
#include "win32/wide_text.h"

namespace kalto::win32 {
namespace {

using form::ControlKind;

bool IsShape(ControlKind kind) { return kind == ControlKind::Rectangle || kind == ControlKind::RoundRect; }

// A label's one line: at the top, tabs expanded, no prefix character,
// centred or from the left, cut at the label's edges.
UINT LineFormat(bool centred) {
  return DT_SINGLELINE | DT_TOP | DT_EXPANDTABS | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT);
}

}  // namespace

SIZE LineExtent(HDC dc, const std::wstring& text) {
  RECT area{};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, LineFormat(false) | DT_CALCRECT);
  // Drawn, a bold face's hinted letters may reach past the measure (under
  // wine at 120 dpi, by up to 3 pixels in Tahoma 11): the extent takes in
  // the last column the drawing inks, looked for in room of a line height.
  const int width = area.right + area.bottom, height = area.bottom;
  if (width <= 0 || height <= 0) return {area.right, area.bottom};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const Gdi<HBITMAP> canvas(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (canvas == nullptr) return {area.right, area.bottom};
  const MemoryDc drawn(dc, canvas.get());
  // The caller's current font, so that the trial drawing inks what the real one will.
  const HGDIOBJ oldFont = SelectObject(drawn.get(), GetCurrentObject(dc, OBJ_FONT));
  SetBkMode(drawn.get(), TRANSPARENT);
  SetTextColor(drawn.get(), RGB(255, 255, 255));
  RECT room{0, 0, width, height};
  FillRect(drawn.get(), &room, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DrawTextW(drawn.get(), text.c_str(), static_cast<int>(text.size()), &room, LineFormat(false));
  // GDI may still hold drawing calls in a batch; they must be finished before the bitmap's memory
  // is read directly.
  GdiFlush();
  SelectObject(drawn.get(), oldFont);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  int inked = 0;
  for (int y = 0; y < height; ++y) {
    // Each row is searched from the right and only as far as the widest ink found so far. White on
    // black makes every inked pixel non-zero, smoothed edges included. If the last ink is in
    // column 81, inked becomes 82, a width, and a measure of 80 grows to 82.
    for (int x = width - 1; x >= inked; --x) {
      if ((pixels[y * width + x] & 0xFFFFFF) != 0) {
        inked = x + 1;
        break;
      }
    }
  }
  return {std::max<LONG>(area.right, inked), area.bottom};
}

// The brushes, once: no colour depends on the DPI.
WindowPainter::WindowPainter(HINSTANCE instance)
    : instance_(instance),
      surfaceColour_(CreateSolidBrush(Colour(form::kWindow.surface))),
      border_(CreateSolidBrush(Colour(form::kEditBorder))) {
  // Control ids serve directly as array indexes, so each must stay below form::kControlCount.
  for (const form::Control& entry : form::Controls())
    fills_[Index(entry.id)].reset(CreateSolidBrush(Colour(entry.fill)));
}

void WindowPainter::SetDpi(int dpi) {
  dpi_ = dpi;
  // The cached surface has the old DPI's size and line widths.
  surface_.reset();
  close_ = Picture(instance_, L"CLOSE", dpi_);
  // Loaded again because another DPI may call for another drawing; a background not applied stays
  // unloaded.
  if (background_) background_ = Picture(instance_, L"FOND", dpi_);
  outline_.reset(CreatePen(PS_INSIDEFRAME, form::LineWidth(Scale(dpi_)), Colour(form::kShapeOutline)));
  for (const form::Control& entry : form::Controls()) {
    const std::size_t index = Index(entry.id);
    // Cleared first, so that a control with no font size has a null font.
    fonts_[index].reset();
    if (entry.font.pixelSize > 0) {
      // A negative height asks for the height of the characters rather than of the whole line
      // cell.
      fonts_[index].reset(CreateFontW(-Scaled(entry.font.pixelSize, dpi_), 0, 0, 0,
                                      entry.font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                                      Wide(entry.font.family).c_str()));
    }
  }
}

void WindowPainter::ApplyBackground() {
  if (background_) return;
  background_ = Picture(instance_, L"FOND", dpi_);
  // Thrown before the cached surface is dropped: after a failed load the painter still has its
  // plain surface, and a later call tries again.
  if (!background_) throw EResNotFound(std::string(form::kBackgroundMissing));
  surface_.reset();
}

void WindowPainter::ReleaseBackground() {
  // An empty picture draws nothing, so the next surface shows the plain colour.
  background_ = Picture();
  surface_.reset();
}

// The borders and the shapes, every line as wide as form/drawing.h has it,
// inside what it outlines.
void WindowPainter::DrawOutlines(HDC dc) const {
  const int line = form::LineWidth(Scale(dpi_));
  const HGDIOBJ oldPen = SelectObject(dc, outline_.get());
  for (const form::Control& entry : form::Controls()) {
    RECT area = Scaled(entry.rect, dpi_);
    if (form::HasFrame(entry.kind)) {
      // FrameRect draws a border one pixel wide, so a line of 2 takes two frames, the second one
      // pixel further in.
      for (int i = 0; i < line; ++i) {
        FrameRect(dc, &area, border_.get());
        InflateRect(&area, -1, -1);
      }
    }
    if (!IsShape(entry.kind)) continue;
    // The selected brush fills the shape in the same call that outlines it with the pen.
    const HGDIOBJ oldBrush = SelectObject(dc, fill(entry.id));
    const auto [left, top, right, bottom] = Scaled(entry.rect, dpi_);
    if (entry.kind == ControlKind::RoundRect) {
      const int corner = Scaled(form::CornerDiameter(entry.rect), dpi_);
      RoundRect(dc, left, top, right, bottom, corner, corner);
    } else {
      Rectangle(dc, left, top, right, bottom);
    }
    SelectObject(dc, oldBrush);
  }
  SelectObject(dc, oldPen);
}

// The background or the plain colour, then the outlines.
void WindowPainter::DrawSurface(HDC like) {
  const RECT whole{0, 0, Scaled(form::kWindow.width, dpi_), Scaled(form::kWindow.height, dpi_)};
  Gdi<HBITMAP> pixels(CreateCompatibleBitmap(like, whole.right, whole.bottom));
  {
    // The inner block ends this DC before the bitmap is kept: a bitmap can be selected into only
    // one DC at a time, and PaintSurface selects it into its own.
    const MemoryDc buffer(like, pixels.get());
    FillRect(buffer.get(), &whole, surfaceColour_.get());
    background_.Draw(buffer.get(), {0, 0}, dpi_);
    DrawOutlines(buffer.get());
  }
  surface_ = std::move(pixels);
}

void WindowPainter::PaintSurface(HDC dc, const RECT& area) {
  if (surface_ == nullptr) DrawSurface(dc);
  const MemoryDc source(dc, surface_.get());
  // Source and target use the same coordinates, those of the window's client area. A caller
  // drawing into a smaller buffer has to shift its origin first, as DrawControl does.
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(), area.left, area.top,
         SRCCOPY);
}

// Drawn in a buffer, so that the letters never flicker over the surface.
void WindowPainter::DrawControl(const DRAWITEMSTRUCT& item, const form::Control& control, HWND window,
                                const std::wstring& text) {
  RECT inWindow = item.rcItem;
  // The item's rectangle is in the control's own coordinates; the surface beneath it has to be
  // found in the window's. A RECT is passed as its two corner points.
  MapWindowPoints(item.hwndItem, window, reinterpret_cast<POINT*>(&inWindow), 2);
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  const Gdi<HBITMAP> pixels(CreateCompatibleBitmap(item.hDC, width, height));
  const MemoryDc buffer(item.hDC, pixels.get());
  HDC dc = buffer.get();
  // For a control at (20, 250) the origin becomes (-20, -250), so the surface copied to (20, 250)
  // lands on the buffer's corner. It is set back afterwards because the text and the picture are
  // placed from (0, 0).
  SetViewportOrgEx(dc, -inWindow.left, -inWindow.top, nullptr);
  PaintSurface(dc, inWindow);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  RECT whole{0, 0, width, height};
  if (control.kind == ControlKind::Image) {
    close_.DrawTransparent(dc, {0, 0}, dpi_);
  } else {
    // A transparent label keeps the copied surface behind its letters.
    if (!control.transparent) FillRect(dc, &whole, fill(control.id));
    const HGDIOBJ oldFont = SelectObject(dc, font(control.id));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(control.text));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &whole,
              LineFormat(control.kind == ControlKind::FixedLabel));
    // The font belongs to fonts_, so it is taken out of the buffer's DC before that DC goes.
    SelectObject(dc, oldFont);
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, dc, 0, 0, SRCCOPY);
}

}  // namespace kalto::win32
