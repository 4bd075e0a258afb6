#include "win32/click_target.h"

#include <commctrl.h>
#include <windowsx.h>

namespace kalto::win32 {
namespace {

constexpr UINT_PTR kSubclass = 3;

}  // namespace

ClickTarget::ClickTarget(HWND control) : control_(control) {
  SetWindowSubclass(control_, Procedure, kSubclass, reinterpret_cast<DWORD_PTR>(this));
}

ClickTarget::~ClickTarget() {
  if (IsWindow(control_)) RemoveWindowSubclass(control_, Procedure, kSubclass);
}

LRESULT CALLBACK ClickTarget::Procedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<ClickTarget*>(self)->Handle(message, wParam, lParam);
}

LRESULT ClickTarget::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      SetCapture(control_);
      return 0;
    case WM_LBUTTONUP: {
      if (!pressed_) return 0;
      pressed_ = false;
      ReleaseCapture();
      RECT area{};
      GetClientRect(control_, &area);
      if (PtInRect(&area, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        SendMessageW(GetParent(control_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control_), STN_CLICKED),
                     reinterpret_cast<LPARAM>(control_));
      }
      return 0;
    }
    case WM_CAPTURECHANGED: pressed_ = false; break;
    default: break;
  }
  return DefSubclassProc(control_, message, wParam, lParam);
}

}  // namespace kalto::win32
