#pragma once
// A control's messages seen first by a handler of ours (SetWindowSubclass)
// for as long as this object lives; what the handler leaves it passes to
// Default, the control's own procedure. Declared after the members its
// handler uses, so that it goes first.

#include <windows.h>

#include <functional>

namespace kalto::win32 {

class Subclass {
 public:
  using Handler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

  Subclass(HWND control, Handler handler);
  Subclass(const Subclass&) = delete;
  Subclass& operator=(const Subclass&) = delete;
  ~Subclass();

  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self);

  HWND control_;
  Handler handler_;
};

}  // namespace kalto::win32
