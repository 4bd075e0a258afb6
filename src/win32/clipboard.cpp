/*
 * Reads and writes the clipboard as NUL-terminated UTF-16, opening it just for the transfer and
 * closing it again on each path that opened it.
 */
#include "win32/clipboard.h"

#include <algorithm>

namespace kalto::win32 {

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Up to the first NUL, within the block whatever it holds.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      text.assign(chars, std::find(chars, chars + room, L'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool SetClipboardText(HWND owner, const std::wstring& text) {
  // The clipboard takes movable memory only. One unit more holds the closing NUL: "12" needs three
  // units, 6 bytes. The block is filled before the clipboard is opened, so a failure up to there
  // leaves the old content in place.
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (data == nullptr) return false;
  auto* chars = static_cast<wchar_t*>(GlobalLock(data));
  if (chars == nullptr) {
    GlobalFree(data);
    return false;
  }
  std::copy_n(text.c_str(), text.size() + 1, chars);
  GlobalUnlock(data);
  if (!OpenClipboard(owner)) {
    GlobalFree(data);
    return false;
  }
  EmptyClipboard();
  const bool taken = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
  if (!taken) GlobalFree(data);  // the clipboard owns it only once taken
  CloseClipboard();
  return taken;
}

}  // namespace kalto::win32
