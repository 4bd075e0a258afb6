#pragma once
// Kalto's one window on Windows: a borderless popup built from the form's
// layout table (form/layout.h). Labels and the close picture are owner-drawn
// static controls whose window text is their text, so that screen readers
// and test drivers read them (WM_GETTEXT); the shapes and the background
// are painted on the window's surface (WindowPainter); the country list is
// the system's tree view and the entry boxes its edit controls
// (AmountEdit). The converter (conversion/converter.h) does the work behind
// each notification, each run inside Guarded (error_box.h).

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "conversion/converter.h"
#include "form/layout.h"
#include "win32/amount_edit.h"
#include "win32/click_target.h"
#include "win32/country_list.h"
#include "win32/window_painter.h"
#include "win32/window_view.h"

namespace kalto::win32 {

class MainWindow {
 public:
  // Throws when the window or one of its controls cannot be made.
  explicit MainWindow(HINSTANCE instance);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  HWND handle() const { return window_; }
  // Centres the window on the primary screen, shows it and gives the
  // focus to the first control in tab order.
  void Show(int how);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  // main_window_layout.cpp: the controls from the layout table, and their
  // places and fonts at the window's DPI.
  void CreateControls();
  void Layout();
  HWND control(form::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
  const form::Control* EntryOf(HWND window) const;
  HWND FirstInTabOrder() const;

  void ShowText(form::ControlId id, const std::wstring& text);
  void ApplyBackground();
  void Convert(form::ControlId box);
  void Command(HWND from, WORD code);
  bool Notify(const NMHDR& header, LRESULT& result);
  void CopyResult(HWND label, POINT at);
  void StartMove(UINT button, POINT at);
  void DpiChanged(int dpi, const RECT& suggested);

  HINSTANCE instance_;
  NumberFormat format_;  // the user's decimal mark, which the boxes read too
  HWND window_ = nullptr;
  std::array<HWND, form::kControlCount> controls_{};
  HWND hints_ = nullptr;      // the tooltip control of the hover hints
  HWND lastFocus_ = nullptr;  // the control that had the focus when the window was left
  std::unique_ptr<AmountEdit> currencyEdit_, euroEdit_;
  std::unique_ptr<CountryList> countryList_;
  std::unique_ptr<ClickTarget> link_, closePicture_;
  WindowPainter painter_;
  std::array<bool, 2> converting_{};  // each box's conversion, while it runs

  // A move of the window followed by the program (right and middle buttons).
  struct Drag {
    UINT upMessage;
    POINT offset;
  };
  std::optional<Drag> drag_;

  WindowView view_;
  Converter converter_;

  // Destroys a window still there when this object goes, one whose
  // constructor failed included, first of all its members: unhooked from
  // the object, so that no message reaches it half gone and no quit message
  // ends the error box that says why.
  struct WindowOwner {
    HWND& window;
    ~WindowOwner();
  } owner_{window_};
};

}  // namespace kalto::win32
