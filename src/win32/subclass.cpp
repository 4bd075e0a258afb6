/*
 * Puts a handler in front of a control's window procedure from construction to destruction.
 * Windows holds this object's address meanwhile, so it must not move.
 */
#include "win32/subclass.h"

#include <commctrl.h>

#include <utility>

namespace kalto::win32 {

Subclass::Subclass(HWND control, Handler handler) : control_(control), handler_(std::move(handler)) {
  // The address is also the subclass id, so several objects can share one control.
  SetWindowSubclass(control_, Procedure, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

Subclass::~Subclass() {
  // The control may already be destroyed.
  if (IsWindow(control_)) RemoveWindowSubclass(control_, Procedure, reinterpret_cast<UINT_PTR>(this));
}

LRESULT Subclass::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
  return DefSubclassProc(control_, message, wParam, lParam);
}

LRESULT CALLBACK Subclass::Procedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<Subclass*>(self)->handler_(message, wParam, lParam);
}

}  // namespace kalto::win32
