/*
 * Decodes a PNG held in the program's resources into a GDI bitmap, then paints it at the size a
 * DPI calls for. The constructor picks a drawing, loads it and records its size in pixels together
 * with its scale. SizeAt turns these two into a size on the screen, which both drawing methods
 * stretch the bitmap to. Where nothing could be loaded, the bitmap stays null and both methods
 * return without drawing.
 */
#include "win32/picture.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstddef>
#include <string>

#include "form/drawing.h"
#include "win32/form_win32.h"

namespace kalto::win32 {
namespace {

// A COM interface, released when it goes.
template <typename Interface>
class Com {
 public:
  Com() = default;
  // Two copies would each release the same reference.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  // For calls that store a new reference here. Use it on an empty holder: a pointer already held
  // would be overwritten without its Release.
  Interface** out() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// A PNG picture of the resources (kept compressed in the program), decoded
// by the system's imaging component into a top-down 32-bit bitmap whose
// fourth bytes are 0, as GDI's own; none when it is missing or does not
// decode.
HBITMAP LoadPngResource(HINSTANCE instance, const std::wstring& name) {
  HRSRC found = FindResourceW(instance, name.c_str(), RT_RCDATA);
  const DWORD size = found != nullptr ? SizeofResource(instance, found) : 0;
  HGLOBAL loaded = size != 0 ? LoadResource(instance, found) : nullptr;
  // Resource memory stays mapped as long as its module, so the stream below can read it in place
  // and nothing is freed here.
  auto* bytes = static_cast<BYTE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
  if (bytes == nullptr) return nullptr;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // once is enough; a second call only counts
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // The order matters: each step uses an interface that an earlier one filled in, and || stops at
  // the first failure, before an empty pointer is used. Whatever was obtained by then is released
  // on return.
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.out()))) ||
      FAILED(factory->CreateStream(stream.out())) || FAILED(stream->InitializeFromMemory(bytes, size)) ||
      FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) ||
      FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) {
    return nullptr;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  // A negative height puts the top row first in memory, the order in which CopyPixels writes.
  info.bmiHeader.biHeight = -static_cast<LONG>(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // Four bytes a pixel already end each row on a 32-bit boundary, so the bitmap's rows have no
  // padding: 390 pixels take 1560 bytes.
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)))) {
    DeleteObject(bitmap);
    return nullptr;
  }
  // The decoder fills the unused byte with 255, which a copy of the screen
  // would read as opaque alpha where the rest of it has none.
  auto* drawn = static_cast<BYTE*>(pixels);
  // Bytes lie as blue, green, red, unused, so the loop clears offsets 3, 7, 11 and so on.
  for (std::size_t at = 3; at < std::size_t{stride} * height; at += 4) drawn[at] = 0;
  return bitmap;
}

}  // namespace

Picture::Picture(HINSTANCE instance, const wchar_t* name, int dpi) {
  drawing_ = form::PictureDrawing(Scale(dpi));
  if (drawing_ > 1)
    bitmap_.reset(LoadPngResource(instance, std::wstring(name) + L"_" + std::to_wstring(drawing_) + L"X"));
  // Reached for scale 1 as well as for a larger drawing that failed to load. The scale must go
  // back to 1 with it, or SizeAt would divide the small drawing's pixels by 2 or 3.
  if (bitmap_ == nullptr) {
    drawing_ = 1;
    bitmap_.reset(LoadPngResource(instance, name));
  }
  BITMAP info{};
  if (bitmap_ != nullptr && GetObjectW(bitmap_.get(), sizeof info, &info) != 0) pixels_ = {info.bmWidth, info.bmHeight};
}

// At scale 2, a drawing 780 pixels wide gives 780 * 144 / 192 = 585 at 144 DPI, which is 390 at 96
// DPI.
SIZE Picture::SizeAt(int dpi) const {
  return {MulDiv(pixels_.cx, dpi, 96 * drawing_), MulDiv(pixels_.cy, dpi, 96 * drawing_)};
}

void Picture::Draw(HDC dc, POINT at, int dpi) const {
  if (bitmap_ == nullptr) return;
  const MemoryDc source(dc, bitmap_.get());
  const SIZE size = SizeAt(dpi);
  SetStretchBltMode(dc, HALFTONE);
  // HALFTONE asks for the brush origin to be set again after it, or the brush pattern may be
  // misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, pixels_.cx, pixels_.cy, SRCCOPY);
}

void Picture::DrawTransparent(HDC dc, POINT at, int dpi) const {
  if (bitmap_ == nullptr) return;
  const MemoryDc source(dc, bitmap_.get());
  const SIZE size = SizeAt(dpi);
  // The key's place is found from the bitmap's own height and read from the unstretched source, so
  // it doesn't move with the DPI.
  const form::Pixel key = form::TransparentColourPixel(pixels_.cy);
  TransparentBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, pixels_.cx, pixels_.cy,
                 GetPixel(source.get(), key.x, key.y));
}

}  // namespace kalto::win32
