#pragma once
// The country list: the system's tree view, subclassed so that it picks no
// country by itself when it first takes the focus (the user or an
// assistive tool picks one, by any means), the arrows, Home, End and Space
// pick one while none is picked, and Alt+F4 closes the window from it too.

#include <windows.h>

#include "win32/subclass.h"

namespace kalto::win32 {

class CountryList {
 public:
  // Subclasses `tree`, which outlives nothing of this object's.
  explicit CountryList(HWND tree);

  // Whether the selection changing now is the tree's own pick as it takes
  // the focus, which the window refuses.
  bool PickingOnFocus() const { return pickingOnFocus_; }

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND tree_;
  bool pickingOnFocus_ = false;
  Subclass subclass_;
};

}  // namespace kalto::win32
