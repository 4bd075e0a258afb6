#pragma once
// The clipboard's text, as UTF-16.

#include <windows.h>

#include <string>

namespace kalto::win32 {

// The clipboard's text, or nothing when it holds none or cannot be read.
std::wstring ClipboardText(HWND owner);

// Puts `text` on the clipboard; false when the clipboard could not take it.
bool SetClipboardText(HWND owner, const std::wstring& text);

}  // namespace kalto::win32
