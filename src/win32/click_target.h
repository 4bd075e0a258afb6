#pragma once
// A static control that is clicked as a button is: a press and a release
// over it, the press dragged off cancels, and a double click is one click;
// the click notifies the parent with STN_CLICKED (the static's own notice
// comes at the press).

#include <windows.h>

#include "win32/subclass.h"

namespace kalto::win32 {

class ClickTarget {
 public:
  // Subclasses `control`, which outlives nothing of this object's.
  explicit ClickTarget(HWND control);

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND control_;
  bool pressed_ = false;
  Subclass subclass_;
};

}  // namespace kalto::win32
