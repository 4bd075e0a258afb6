#include "win32/window_painter.h"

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

// One line of text, its characters at the places GetTextExtentExPointW
// gives them: the measure an auto-sized label takes its width from.
// DrawText may set them wider (under wine at 120 dpi, by up to 3 pixels in
// Tahoma 11), and the label would cut its last letters.
void DrawLine(HDC dc, const std::wstring& text, const RECT& area, bool centred) {
  const int count = static_cast<int>(text.size());
  std::vector<int> advances(text.size());
  SIZE extent{};
  GetTextExtentExPointW(dc, text.c_str(), count, 0, nullptr, advances.data(), &extent);
  for (std::size_t i = advances.size(); i-- > 1;) advances[i] -= advances[i - 1];
  const int x = centred ? area.left + (area.right - area.left - extent.cx) / 2 : area.left;
  ExtTextOutW(dc, x, area.top, ETO_CLIPPED, &area, text.c_str(), static_cast<UINT>(count), advances.data());
}

}  // namespace

// The brushes, once: no colour depends on the DPI.
WindowPainter::WindowPainter(HINSTANCE instance)
    : instance_(instance),
      surfaceColour_(CreateSolidBrush(Colour(form::kWindow.surface))),
      border_(CreateSolidBrush(Colour(form::kEditBorder))) {
  for (const form::Control& entry : form::Controls())
    fills_[Index(entry.id)].reset(CreateSolidBrush(Colour(entry.fill)));
}

void WindowPainter::SetDpi(int dpi) {
  dpi_ = dpi;
  surface_.reset();
  close_ = Picture(instance_, L"CLOSE", dpi_);
  if (background_) background_ = Picture(instance_, L"FOND", dpi_);
  outline_.reset(CreatePen(PS_INSIDEFRAME, form::LineWidth(Scale(dpi_)), Colour(form::kShapeOutline)));
  for (const form::Control& entry : form::Controls()) {
    const std::size_t index = Index(entry.id);
    fonts_[index].reset();
    if (entry.font.pixelSize > 0) {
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
  if (!background_) throw EResNotFound(std::string(form::kBackgroundMissing));
  surface_.reset();
}

void WindowPainter::ReleaseBackground() {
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
      for (int i = 0; i < line; ++i) {
        FrameRect(dc, &area, border_.get());
        InflateRect(&area, -1, -1);
      }
    }
    if (!IsShape(entry.kind)) continue;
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
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source.get(), area.left, area.top,
         SRCCOPY);
}

// Drawn in a buffer, so that the letters never flicker over the surface.
void WindowPainter::DrawControl(const DRAWITEMSTRUCT& item, const form::Control& control, HWND window,
                                const std::wstring& text) {
  RECT inWindow = item.rcItem;
  MapWindowPoints(item.hwndItem, window, reinterpret_cast<POINT*>(&inWindow), 2);
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  const Gdi<HBITMAP> pixels(CreateCompatibleBitmap(item.hDC, width, height));
  const MemoryDc buffer(item.hDC, pixels.get());
  HDC dc = buffer.get();
  SetViewportOrgEx(dc, -inWindow.left, -inWindow.top, nullptr);
  PaintSurface(dc, inWindow);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  RECT whole{0, 0, width, height};
  if (control.kind == ControlKind::Image) {
    close_.DrawTransparent(dc, {0, 0}, dpi_);
  } else {
    if (!control.transparent) FillRect(dc, &whole, fill(control.id));
    const HGDIOBJ oldFont = SelectObject(dc, font(control.id));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(control.text));
    DrawLine(dc, text, whole, control.kind == ControlKind::FixedLabel);
    SelectObject(dc, oldFont);
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, dc, 0, 0, SRCCOPY);
}

}  // namespace kalto::win32
