#pragma once
// Kalto's one window on Windows: a borderless popup built from the form's
// layout table (form/layout.h). Labels and the close picture are owner-drawn
// static controls whose window text is their text, so that screen readers
// and test drivers read them (WM_GETTEXT); the shapes and the background
// are painted on the window's surface; the country list is the system's
// tree view and the entry boxes its edit controls (AmountEdit). The
// converter (conversion/converter.h) does the work behind each
// notification, each run inside Guarded (error_box.h).

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "conversion/converter.h"
#include "form/layout.h"
#include "win32/amount_edit.h"
#include "win32/window_view.h"

namespace kalto::win32 {

class MainWindow {
 public:
  MainWindow(HINSTANCE instance, const NumberFormat& format);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  HWND handle() const { return window_; }
  // Centres the window on the primary screen and shows it.
  void Show(int how);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  void Layout();  // positions and fonts for the window's DPI
  HWND control(form::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }
  const form::Control* EntryOf(HWND window) const;
  int Scaled(int pixels) const { return MulDiv(pixels, dpi_, 96); }
  // A layout rectangle on the screen: its edges scaled, so that neighbours
  // stay edge to edge at any DPI.
  RECT Scaled(const form::Rect& rect) const {
    return {Scaled(rect.left), Scaled(rect.top), Scaled(rect.left + rect.width), Scaled(rect.top + rect.height)};
  }

  void PaintSurface(HDC dc, const RECT& area) const;
  void DrawControl(const DRAWITEMSTRUCT& item) const;
  void ShowText(form::ControlId id, const std::wstring& text);
  void ApplyBackground();
  void ReleaseBackground();
  bool TextChanged(HWND box);
  void Command(HWND from, WORD code);
  bool Notify(const NMHDR& header, LRESULT& result);
  void CopyResult(HWND label, POINT at);
  void StartMove(UINT button, POINT at);
  void SettingsChanged();

  HINSTANCE instance_;
  NumberFormat format_;
  HWND window_ = nullptr;
  std::array<HWND, form::kControlCount> controls_{};
  std::array<HFONT, form::kControlCount> fonts_{};
  HWND hints_ = nullptr;  // the tooltip control of the hover hints
  std::unique_ptr<AmountEdit> currencyEdit_, euroEdit_;
  HBITMAP background_ = nullptr;  // once applied
  HBITMAP closePicture_ = nullptr;
  HBRUSH editBrush_ = nullptr;
  int dpi_ = 96;
  std::array<std::wstring, 2> converted_;  // each box's text at its last conversion

  // A move of the window followed by the program (right and middle buttons).
  struct Drag {
    UINT upMessage;
    POINT offset;
  };
  std::optional<Drag> drag_;

  WindowView view_;
  Converter converter_;
};

}  // namespace kalto::win32
