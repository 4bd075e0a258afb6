#pragma once
// Whether a program's window, or one of its children that show, still has
// an area to paint; asked from another process.

#include <windows.h>

inline bool PaintPending(HWND main) {
  if (GetUpdateRect(main, nullptr, FALSE)) return true;
  bool pending = false;
  EnumChildWindows(
      main,
      [](HWND child, LPARAM data) -> BOOL {
        if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE)) return TRUE;
        *reinterpret_cast<bool*>(data) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&pending));
  return pending;
}
