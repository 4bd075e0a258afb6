// The floor for the Windows keystroke bench: the least a program can do
// for a keystroke. The system's edit boxes and plain labels at the places
// and in the fonts of Kalto's two boxes and their result labels, each
// label showing its box's length on every change; nothing else (96 dpi).

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "form/layout.h"
#include "win32/control_ids.h"
#include "win32/form_win32.h"
#include "win32/wide_text.h"

namespace {

using kalto::form::ControlId;
constexpr ControlId kBoxes[] = {ControlId::EditDevise, ControlId::EditEuro};

HWND Child(HWND parent, const wchar_t* windowClass, DWORD style, ControlId id) {
  const kalto::form::Control& entry = kalto::form::ControlOf(id);
  const RECT at = kalto::win32::Scaled(entry.rect, 96);
  HWND child = CreateWindowExW(
      0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left, at.bottom - at.top,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kalto::win32::ControlIdentifier(id))), nullptr, nullptr);
  HFONT font = CreateFontW(-entry.font.pixelSize, 0, 0, 0, entry.font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                           kalto::win32::Wide(entry.font.family).c_str());
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    for (ControlId box : kBoxes) {
      if (LOWORD(wParam) != kalto::win32::ControlIdentifier(box)) continue;
      const std::wstring length = std::to_wstring(GetWindowTextLengthW(reinterpret_cast<HWND>(lParam)));
      SetDlgItemTextW(window, kalto::win32::ControlIdentifier(kalto::form::ResultOf(box)), length.c_str());
    }
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"KaltoBareBoxes";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"bare boxes", WS_POPUP, 100, 100, kalto::form::kWindow.width,
                      kalto::form::kWindow.height, nullptr, nullptr, instance, nullptr);
  for (ControlId box : kBoxes) {
    Child(window, WC_EDITW, ES_AUTOHSCROLL | WS_BORDER, box);
    Child(window, WC_STATICW, SS_LEFT, kalto::form::ResultOf(box));
  }
  ShowWindow(window, SW_SHOW);  // once whole, as Kalto's
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
