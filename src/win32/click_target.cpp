/*
 * Turns a static control's mouse messages into one click notice for its parent. A press captures
 * the mouse, so the release comes here even from outside, and the release notifies only when it
 * falls inside the control.
 */
#include "win32/click_target.h"

#include <commctrl.h>
#include <windowsx.h>

namespace kalto::win32 {

ClickTarget::ClickTarget(HWND control)
    : control_(control), subclass_(control, [this](UINT m, WPARAM w, LPARAM l) { return Handle(m, w, l); }) {}

LRESULT ClickTarget::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(control_);
      return 0;
    case WM_LBUTTONDBLCLK: return 0;  // the second press of a double click: its first click has acted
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
    // Capture lost before the release, as when an error box opens, drops the press.
    case WM_CAPTURECHANGED: pressed_ = false; break;
    default: break;
  }
  return subclass_.Default(message, wParam, lParam);
}

}  // namespace kalto::win32
