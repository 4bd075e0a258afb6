/*
 * Loads a bitmap resource in the drawing chosen for a DPI and stretches it to its size on screen.
 * The constructor settles the bitmap, its pixel size and its scale together, and SizeAt and both
 * draw methods depend on these agreeing. A picture that failed to load has size zero and draws
 * nothing.
 */
#include "win32/picture.h"

#include <string>

#include "form/drawing.h"
#include "win32/form_win32.h"

namespace kalto::win32 {
namespace {

HBITMAP LoadBitmapResource(HINSTANCE instance, const std::wstring& name) {
  return static_cast<HBITMAP>(LoadImageW(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

Picture::Picture(HINSTANCE instance, const wchar_t* name, int dpi) {
  drawing_ = form::PictureDrawing(Scale(dpi));
  if (drawing_ > 1)
    bitmap_.reset(LoadBitmapResource(instance, std::wstring(name) + L"_" + std::to_wstring(drawing_) + L"X"));
  // Reached for scale 1 and for a missing larger drawing; resetting the scale keeps SizeAt right
  // for the bitmap really loaded.
  if (bitmap_ == nullptr) {
    drawing_ = 1;
    bitmap_.reset(LoadBitmapResource(instance, name));
  }
  BITMAP info{};
  if (bitmap_ != nullptr && GetObjectW(bitmap_.get(), sizeof info, &info) != 0) pixels_ = {info.bmWidth, info.bmHeight};
}

SIZE Picture::SizeAt(int dpi) const {
  // A scale 2 drawing 200 pixels wide gives 200 * 144 / 192 = 150 at 144 DPI.
  return {MulDiv(pixels_.cx, dpi, 96 * drawing_), MulDiv(pixels_.cy, dpi, 96 * drawing_)};
}

void Picture::Draw(HDC dc, POINT at, int dpi) const {
  if (bitmap_ == nullptr) return;
  const MemoryDc source(dc, bitmap_.get());
  const SIZE size = SizeAt(dpi);
  SetStretchBltMode(dc, HALFTONE);
  // HALFTONE requires the brush origin to be set again afterwards.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, pixels_.cx, pixels_.cy, SRCCOPY);
}

void Picture::DrawTransparent(HDC dc, POINT at, int dpi) const {
  if (bitmap_ == nullptr) return;
  const MemoryDc source(dc, bitmap_.get());
  const SIZE size = SizeAt(dpi);
  const form::Pixel key = form::TransparentColourPixel(pixels_.cy);
  TransparentBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, pixels_.cx, pixels_.cy,
                 GetPixel(source.get(), key.x, key.y));
}

}  // namespace kalto::win32
