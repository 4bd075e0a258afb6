#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <string>
#include <utility>

#include "app_info.h"
#include "conversion/exceptions.h"
#include "form/decimal_mark.h"
#include "form/placement.h"
#include "form/texts.h"
#include "win32/clipboard.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/form_win32.h"
#include "win32/wide_text.h"

namespace kalto::win32 {

using form::ControlId;

MainWindow::MainWindow(HINSTANCE instance)
    : instance_(instance),
      format_(form::SystemNumberFormat()),
      painter_(instance),
      view_(
          controls_, [this](ControlId id, const std::wstring& text) { ShowText(id, text); },
          [this] { ApplyBackground(); }),
      converter_(view_, format_) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 16, 16, 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kMainWindowClass;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw Exception(std::string(form::kWindowNotCreated));
  }
  // The taskbar shows the application title, the maker's address.
  if (CreateWindowExW(WS_EX_APPWINDOW, kMainWindowClass, Wide(kMakerUrl).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                      form::kWindow.width, form::kWindow.height, nullptr, nullptr, instance, this) == nullptr) {
    throw Exception(std::string(form::kWindowNotCreated));
  }
  painter_.SetDpi(static_cast<int>(GetDpiForWindow(window_)));
  CreateControls();
  Layout();
}

MainWindow::WindowOwner::~WindowOwner() {
  if (window == nullptr) return;
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

void MainWindow::Show(int how) {
  RECT window{};
  GetWindowRect(window_, &window);
  const form::Point at = form::CentredPosition(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                               window.right - window.left, window.bottom - window.top);
  SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window_, how);
  SetFocus(FirstInTabOrder());
}

// A label's new text; an auto-sized label takes its text's width and its
// font's line height before this returns. The text is set as the system
// keeps every window's text (screen readers are told of it), without the
// static control's own handling, which draws the label at once, at its old
// size, before it is resized and drawn again: it is drawn once, with the
// next paint.
void MainWindow::ShowText(ControlId id, const std::wstring& text) {
  HWND label = control(id);
  DefWindowProcW(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  const form::Control& entry = form::ControlOf(id);
  if (entry.kind == form::ControlKind::AutoLabel || entry.kind == form::ControlKind::Link) {
    HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, painter_.font(id));
    const SIZE extent = LineExtent(dc, text);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    RECT now{};
    GetClientRect(label, &now);
    if (extent.cx != now.right || metrics.tmHeight != now.bottom) {
      SetWindowPos(label, nullptr, 0, 0, extent.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  InvalidateRect(label, nullptr, FALSE);
}

// Loads the picture on first use only; later calls find it already set.
void MainWindow::ApplyBackground() {
  if (painter_.HasBackground()) return;
  painter_.ApplyBackground();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Every change of a box's text converts it, the same text pasted again
// too. Wine's edit control notifies its change once more when it repaints
// behind the error box that the conversion opened: a box's notice while its
// own conversion is still running (the window is disabled under the box,
// nothing else can change it then) is that repeat.
void MainWindow::Convert(form::ControlId box) {
  bool& running = converting_[box == ControlId::EditDevise ? 0 : 1];
  if (running) return;
  running = true;
  Guarded(window_, [this, box] {
    box == ControlId::EditDevise ? converter_.ConvertCurrencyAmount() : converter_.ConvertEuroAmount();
  });
  running = false;
}

void MainWindow::Command(HWND from, WORD code) {
  if (ErrorBoxShowing() && code == STN_CLICKED) return;
  if ((from == control(ControlId::EditDevise) || from == control(ControlId::EditEuro)) && code == EN_CHANGE) {
    AmountEdit& box = *(from == control(ControlId::EditDevise) ? currencyEdit_ : euroEdit_);
    if (!box.Editing()) return;
    box.TextChanged();
    Convert(EntryOf(from)->id);
  } else if (from == control(ControlId::Label2) && code == STN_CLICKED) {
    // Maximised, owned by no window, as the original opened it.
    ShellExecuteW(nullptr, L"open", Wide(kAuthorUrl).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
  } else if (from == control(ControlId::Image3) && code == STN_CLICKED) {
    PostMessageW(window_, WM_CLOSE, 0, 0);
  }
}

bool MainWindow::Notify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != control(ControlId::TreeView1)) return false;
  if (header.code == TVN_SELCHANGINGW) {
    // No country is selected until the user or an assistive tool chooses
    // one (not by the tree's own pick as it takes the focus), and none
    // while the error box shows.
    result = (countryList_ && countryList_->PickingOnFocus()) || ErrorBoxShowing() ? TRUE : FALSE;
    return true;
  }
  if (header.code == TVN_SELCHANGEDW) {
    Guarded(window_, [this] { converter_.SelectCountry(); });
    result = 0;
    return true;
  }
  return false;
}

void MainWindow::CopyResult(HWND label, POINT at) {
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return;
  AppendMenuW(menu, MF_STRING, 1, Wide(form::kCopyAction).c_str());
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
  DestroyMenu(menu);
  if (chosen == 1) SetClipboardText(window_, Wide(form::CopiedAmount(Utf8(WindowText(label)))));
}

// The left button hands the move to the system, as a title bar would; the
// others are followed here until released.
void MainWindow::StartMove(UINT button, POINT at) {
  if (button == WM_LBUTTONDOWN) {
    ReleaseCapture();
    SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    return;
  }
  RECT window{};
  GetWindowRect(window_, &window);
  ClientToScreen(window_, &at);
  drag_ = Drag{button == WM_RBUTTONDOWN ? static_cast<UINT>(WM_RBUTTONUP) : static_cast<UINT>(WM_MBUTTONUP),
               {at.x - window.left, at.y - window.top}};
  SetCapture(window_);
}

void MainWindow::DpiChanged(int dpi, const RECT& suggested) {
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  painter_.SetDpi(dpi);
  Layout();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self != nullptr ? self->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window_, &paint);
      painter_.PaintSurface(dc, paint.rcPaint);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (const form::Control* entry = EntryOf(item.hwndItem)) {
        painter_.DrawControl(item, *entry, window_, WindowText(item.hwndItem));
      }
      return TRUE;
    }
    case WM_CTLCOLOREDIT: {
      const form::Control* entry = EntryOf(reinterpret_cast<HWND>(lParam));
      if (entry == nullptr) break;
      SetTextColor(reinterpret_cast<HDC>(wParam), Colour(entry->text));
      SetBkColor(reinterpret_cast<HDC>(wParam), Colour(entry->fill));
      return reinterpret_cast<LRESULT>(painter_.fill(entry->id));
    }
    case WM_COMMAND: Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (Notify(*reinterpret_cast<const NMHDR*>(lParam), result)) return result;
      break;
    }
    case WM_SETCURSOR: {
      const form::Control* entry = EntryOf(reinterpret_cast<HWND>(wParam));
      if (entry != nullptr && entry->cursor == form::Cursor::PointingHand) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_CONTEXTMENU: {
      const auto over = reinterpret_cast<HWND>(wParam);
      const form::Control* entry = EntryOf(over);
      if (entry != nullptr && form::OffersCopy(entry->id)) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
        CopyResult(over, at);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: StartMove(message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_MOUSEMOVE:
      if (drag_) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window_, &at);
        SetWindowPos(window_, nullptr, at.x - drag_->offset.x, at.y - drag_->offset.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (drag_ && drag_->upMessage == message) {
        drag_.reset();
        ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED: drag_.reset(); return 0;
    case WM_SETTINGCHANGE:
      // The regional settings: the boxes read the window's format, the
      // converter keeps its own.
      if (lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl") {
        format_ = form::SystemNumberFormat();
        converter_.SetNumberFormat(format_);
      }
      return 0;
    case WM_DPICHANGED: DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_MOVE:
      for (AmountEdit* edit : {currencyEdit_.get(), euroEdit_.get()}) {
        if (edit != nullptr) edit->WindowMoved();
      }
      return 0;
    case WM_ACTIVATE:
      // Back in the window, the keys go to the control they went to.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused != nullptr && IsChild(window_, focused)) lastFocus_ = focused;
      } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_CLOSE: DestroyWindow(window_); return 0;
    case WM_DESTROY:
      painter_.ReleaseBackground();
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {  // the last message: the object is no longer its window's
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      return DefWindowProcW(std::exchange(window_, nullptr), message, wParam, lParam);
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kalto::win32
