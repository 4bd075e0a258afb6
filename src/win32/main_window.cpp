#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "app_info.h"
#include "conversion/currency_table.h"
#include "form/placement.h"
#include "form/texts.h"
#include "win32/control_ids.h"
#include "win32/error_box.h"
#include "win32/user_number_format.h"
#include "win32/wide_text.h"

namespace kalto::win32 {
namespace {

using form::ControlId;
using form::ControlKind;

COLORREF Colour(form::Rgb rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

bool IsLabel(ControlKind kind) {
  return kind == ControlKind::AutoLabel || kind == ControlKind::FixedLabel || kind == ControlKind::Link;
}

bool IsShape(ControlKind kind) { return kind == ControlKind::Rectangle || kind == ControlKind::RoundRect; }

// The list and the boxes have a flat 1 px border in the window-frame colour.
bool HasBorder(ControlKind kind) { return kind == ControlKind::Tree || kind == ControlKind::Edit; }

// A bitmap of the program's resources, drawn at twice its size for screens
// above 150 %.
HBITMAP LoadPicture(HINSTANCE instance, const wchar_t* name, int dpi) {
  if (dpi > 144) {
    const std::wstring large = std::wstring(name) + L"_2X";
    if (auto* picture =
            static_cast<HBITMAP>(LoadImageW(instance, large.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
      return picture;
    }
  }
  return static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// Draws `bitmap` stretched into `target`, leaving out the pixels of its
// bottom-left pixel's colour when `transparent`.
void DrawPicture(HDC dc, HBITMAP bitmap, const RECT& target, bool transparent) {
  const SIZE size = BitmapSize(bitmap);
  HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ old = SelectObject(source, bitmap);
  const int width = target.right - target.left, height = target.bottom - target.top;
  if (transparent) {
    TransparentBlt(dc, target.left, target.top, width, height, source, 0, 0, size.cx, size.cy,
                   GetPixel(source, 0, size.cy - 1));
  } else {
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, target.left, target.top, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, const NumberFormat& format)
    : instance_(instance),
      format_(format),
      view_(
          controls_, [this](ControlId id, const std::wstring& text) { ShowText(id, text); },
          [this] { ApplyBackground(); }),
      converter_(view_, format) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 16, 16, 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kMainWindowClass;
  RegisterClassExW(&windowClass);
  // The taskbar shows the application title, the maker's address.
  window_ = CreateWindowExW(WS_EX_APPWINDOW, kMainWindowClass, Wide(kMakerUrl).c_str(), WS_POPUP | WS_CLIPCHILDREN, 0,
                            0, form::kWindow.width, form::kWindow.height, nullptr, nullptr, instance, this);
  dpi_ = static_cast<int>(GetDpiForWindow(window_));
  CreateControls();
  Layout();
}

MainWindow::~MainWindow() {
  for (HFONT font : fonts_) DeleteObject(font);
  if (closePicture_ != nullptr) DeleteObject(closePicture_);
  if (editBrush_ != nullptr) DeleteObject(editBrush_);
  ReleaseBackground();
}

void MainWindow::Show(int how) {
  RECT window{};
  GetWindowRect(window_, &window);
  const form::Point at = form::CentredPosition(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                               window.right - window.left, window.bottom - window.top);
  SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window_, how);
  SetFocus(control(ControlId::TreeView1));  // the first in tab order
}

void MainWindow::CreateControls() {
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                           window_, nullptr, instance_, nullptr);
  SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, 500);
  SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 2500);
  editBrush_ = CreateSolidBrush(RGB(255, 255, 255));

  for (const form::Control& entry : form::Controls()) {
    const auto identifier = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdentifier(entry.id)));
    HWND child = nullptr;
    if (IsLabel(entry.kind) || entry.kind == ControlKind::Image) {
      // Owner-drawn, and notified of clicks: a press on a label stays there
      // and does not move the window.
      const std::wstring text =
          entry.kind == ControlKind::Image ? Wide(form::kCloseName) : Wide(form::StartText(entry, format_));
      child = CreateWindowExW(0, WC_STATICW, text.c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, 0, 0, 0, 0,
                              window_, identifier, instance_, nullptr);
    } else if (entry.kind == ControlKind::Tree) {
      child = CreateWindowExW(0, WC_TREEVIEWW, L"",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS |
                                  TVS_DISABLEDRAGDROP | TVS_NOHSCROLL,
                              0, 0, 0, 0, window_, identifier, instance_, nullptr);
      SendMessageW(child, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(Colour(entry.fill.rgb)));
      SendMessageW(child, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(Colour(entry.text.rgb)));
      SendMessageW(child, TVM_SETLINECOLOR, 0, static_cast<LPARAM>(RGB(128, 128, 128)));
      for (std::size_t row = 0; row < kCurrencies.size(); ++row) {
        const std::wstring country = Wide(kCurrencies[row].country);
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<wchar_t*>(country.c_str());
        insert.item.lParam = static_cast<LPARAM>(row);
        SendMessageW(child, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
      }
    } else if (entry.kind == ControlKind::Edit) {
      child = CreateWindowExW(0, WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                              window_, identifier, instance_, nullptr);
      auto refused = [this](const std::string& message) { ReportError(window_, message); };
      (entry.id == ControlId::EditDevise ? currencyEdit_ : euroEdit_) =
          std::make_unique<AmountEdit>(child, format_, refused);
    }
    if (child != nullptr && !entry.hint.empty()) {
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof tool;
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = window_;
      tool.uId = reinterpret_cast<UINT_PTR>(child);
      const std::wstring hint = Wide(entry.hint);
      tool.lpszText = const_cast<wchar_t*>(hint.c_str());
      SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    controls_[static_cast<std::size_t>(entry.id)] = child;
  }
  closePicture_ = LoadPicture(instance_, L"CLOSE", dpi_);
}

void MainWindow::Layout() {
  SetWindowPos(window_, nullptr, 0, 0, Scaled(form::kWindow.width), Scaled(form::kWindow.height),
               SWP_NOMOVE | SWP_NOZORDER);
  for (const form::Control& entry : form::Controls()) {
    const std::size_t index = static_cast<std::size_t>(entry.id);
    if (fonts_[index] != nullptr) DeleteObject(fonts_[index]);
    fonts_[index] = nullptr;
    if (entry.font.pixelSize > 0) {
      fonts_[index] = CreateFontW(-Scaled(entry.font.pixelSize), 0, 0, 0, entry.font.bold ? FW_BOLD : FW_NORMAL, FALSE,
                                  FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  CLEARTYPE_QUALITY, DEFAULT_PITCH, Wide(entry.font.family).c_str());
    }
    HWND child = controls_[index];
    if (child == nullptr) continue;
    if (fonts_[index] != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[index]), FALSE);
    // The list and the boxes sit inside the flat border the window draws.
    const int border = HasBorder(entry.kind) ? Scaled(1) : 0;
    const RECT area = Scaled(entry.rect);
    SetWindowPos(child, nullptr, area.left + border, area.top + border, area.right - area.left - 2 * border,
                 area.bottom - area.top - 2 * border, SWP_NOZORDER | SWP_NOACTIVATE);
    if (entry.kind == ControlKind::AutoLabel || entry.kind == ControlKind::Link) ShowText(entry.id, WindowText(child));
    if (entry.kind == ControlKind::Edit) SendMessageW(child, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (entry.kind == ControlKind::Tree)
      SendMessageW(child, TVM_SETINDENT, static_cast<WPARAM>(Scaled(form::kTreeIndent)), 0);
  }
}

const form::Control* MainWindow::EntryOf(HWND window) const {
  for (const form::Control& entry : form::Controls()) {
    if (controls_[static_cast<std::size_t>(entry.id)] == window) return &entry;
  }
  return nullptr;
}

// The surface under `area` (client coordinates): the background picture or
// the plain colour, then the shapes.
void MainWindow::PaintSurface(HDC dc, const RECT& area) const {
  if (background_ != nullptr) {
    const SIZE size = BitmapSize(background_);
    const int ratio = size.cx > form::kWindow.width + 1 ? 2 : 1;  // the @2x picture
    const RECT target{0, 0, Scaled(size.cx / ratio), Scaled(size.cy / ratio)};
    DrawPicture(dc, background_, target, false);
  } else {
    HBRUSH surface = CreateSolidBrush(Colour(form::kWindow.surface));
    FillRect(dc, &area, surface);
    DeleteObject(surface);
  }
  // Every line as wide as the scale rounded, inside the shape or control it
  // outlines: 1 pixel at 96 dpi, 2 at 144 and 192.
  const int line = Scaled(1);
  HPEN pen = CreatePen(PS_INSIDEFRAME, line, RGB(0, 0, 0));
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  HBRUSH frame = CreateSolidBrush(Colour(form::kEditBorder.rgb));
  for (const form::Control& entry : form::Controls()) {
    if (HasBorder(entry.kind)) {
      RECT outside = Scaled(entry.rect);
      for (int i = 0; i < line; ++i) {
        FrameRect(dc, &outside, frame);
        InflateRect(&outside, -1, -1);
      }
    }
    if (!IsShape(entry.kind)) continue;
    HBRUSH fill = CreateSolidBrush(Colour(entry.fill.rgb));
    const HGDIOBJ oldBrush = SelectObject(dc, fill);
    const auto [left, top, right, bottom] = Scaled(entry.rect);
    if (entry.kind == ControlKind::RoundRect) {
      // Corners of a quarter of the smaller side, as the layout has them.
      const int corner = Scaled(std::min(entry.rect.width, entry.rect.height) / 4);
      RoundRect(dc, left, top, right, bottom, corner, corner);
    } else {
      Rectangle(dc, left, top, right, bottom);
    }
    SelectObject(dc, oldBrush);
    DeleteObject(fill);
  }
  DeleteObject(frame);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// A label or the close picture: the surface beneath it first, so that only
// the letters (or the disc) cover it; an opaque label's own colour instead.
void MainWindow::DrawControl(const DRAWITEMSTRUCT& item) const {
  const form::Control* entry = EntryOf(item.hwndItem);
  if (entry == nullptr) return;
  RECT inParent = item.rcItem;
  MapWindowPoints(item.hwndItem, window_, reinterpret_cast<POINT*>(&inParent), 2);
  const int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  HDC buffer = CreateCompatibleDC(item.hDC);
  HBITMAP pixels = CreateCompatibleBitmap(item.hDC, width, height);
  const HGDIOBJ oldBitmap = SelectObject(buffer, pixels);
  SetViewportOrgEx(buffer, -inParent.left, -inParent.top, nullptr);
  PaintSurface(buffer, inParent);
  SetViewportOrgEx(buffer, 0, 0, nullptr);
  RECT whole{0, 0, width, height};
  if (entry->kind == ControlKind::Image) {
    if (closePicture_ != nullptr) {
      const SIZE size = BitmapSize(closePicture_);
      const int ratio = size.cx > entry->rect.width ? 2 : 1;
      const RECT target{0, 0, Scaled(size.cx / ratio), Scaled(size.cy / ratio)};
      DrawPicture(buffer, closePicture_, target, true);
    }
  } else {
    if (!entry->transparent) {
      HBRUSH fill = CreateSolidBrush(Colour(entry->fill.rgb));
      FillRect(buffer, &whole, fill);
      DeleteObject(fill);
    }
    const HGDIOBJ oldFont = SelectObject(buffer, fonts_[static_cast<std::size_t>(entry->id)]);
    SetBkMode(buffer, TRANSPARENT);
    SetTextColor(buffer, Colour(entry->text.rgb));
    std::wstring text = WindowText(item.hwndItem);
    const UINT alignment = entry->kind == ControlKind::FixedLabel ? DT_CENTER : DT_LEFT;
    DrawTextW(buffer, text.data(), static_cast<int>(text.size()), &whole,
              alignment | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(buffer, oldFont);
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, oldBitmap);
  DeleteObject(pixels);
  DeleteDC(buffer);
}

// A label's new text; an auto-sized label takes its text's width and its
// font's line height before this returns.
void MainWindow::ShowText(ControlId id, const std::wstring& text) {
  HWND label = control(id);
  SetWindowTextW(label, text.c_str());
  const form::Control& entry = form::ControlOf(id);
  if (entry.kind == ControlKind::AutoLabel || entry.kind == ControlKind::Link) {
    HDC dc = GetDC(label);
    const HGDIOBJ old = SelectObject(dc, fonts_[static_cast<std::size_t>(id)]);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, extent.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(label, nullptr, FALSE);
}

// Loads the picture on first use only; later calls find it already set.
void MainWindow::ApplyBackground() {
  if (background_ != nullptr) return;
  background_ = LoadPicture(instance_, L"FOND", dpi_);
  if (background_ == nullptr) throw Exception(std::string(form::kBackgroundMissing));
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void MainWindow::ReleaseBackground() {
  if (background_ == nullptr) return;
  DeleteObject(background_);
  background_ = nullptr;
}

// A box's text changed: its conversion runs once per new text (the edit
// control may notify again for the same text, as wine's does when it
// repaints behind an error box).
bool MainWindow::TextChanged(HWND box) {
  std::wstring& last = converted_[box == control(ControlId::EditDevise) ? 0 : 1];
  std::wstring now = WindowText(box);
  if (now == last) return false;
  last = std::move(now);
  return true;
}

void MainWindow::Command(HWND from, WORD code) {
  if (from == control(ControlId::EditDevise) && code == EN_CHANGE) {
    if (TextChanged(from)) Guarded(window_, [this] { converter_.ConvertCurrencyAmount(); });
  } else if (from == control(ControlId::EditEuro) && code == EN_CHANGE) {
    if (TextChanged(from)) Guarded(window_, [this] { converter_.ConvertEuroAmount(); });
  } else if (from == control(ControlId::Label2) && code == STN_CLICKED) {
    ShellExecuteW(window_, L"open", Wide(kAuthorUrl).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  } else if (from == control(ControlId::Image3) && code == STN_CLICKED) {
    PostMessageW(window_, WM_CLOSE, 0, 0);
  }
}

bool MainWindow::Notify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != control(ControlId::TreeView1)) return false;
  if (header.code == TVN_SELCHANGINGW) {
    // The tree selects its first item when it first takes the focus; no
    // country is selected until the user chooses one.
    const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
    result = change.itemOld.hItem == nullptr && change.action == TVC_UNKNOWN ? TRUE : FALSE;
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
  AppendMenuW(menu, MF_STRING, 1, L"&Copy");
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
  DestroyMenu(menu);
  if (chosen != 1 || !OpenClipboard(window_)) return;
  const std::wstring amount = Wide(form::CopiedAmount(Utf8(WindowText(label))));
  EmptyClipboard();
  if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (amount.size() + 1) * sizeof(wchar_t))) {
    std::copy_n(amount.c_str(), amount.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
  }
  CloseClipboard();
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

void MainWindow::SettingsChanged() {
  format_ = UserNumberFormat();
  converter_.SetNumberFormat(format_);
  currencyEdit_->SetNumberFormat(format_);
  euroEdit_->SetNumberFormat(format_);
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
      PaintSurface(dc, paint.rcPaint);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_DRAWITEM: DrawControl(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLOREDIT:
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(editBrush_);
    case WM_COMMAND: Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (Notify(*reinterpret_cast<const NMHDR*>(lParam), result)) return result;
      break;
    }
    case WM_SETCURSOR: {
      const auto over = reinterpret_cast<HWND>(wParam);
      const form::Control* entry = EntryOf(over);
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
      if (lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl") SettingsChanged();
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      if (closePicture_ != nullptr) DeleteObject(closePicture_);
      closePicture_ = LoadPicture(instance_, L"CLOSE", dpi_);
      if (background_ != nullptr) {
        ReleaseBackground();
        background_ = LoadPicture(instance_, L"FOND", dpi_);
      }
      Layout();
      RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      return 0;
    }
    case WM_CLOSE: DestroyWindow(window_); return 0;
    case WM_DESTROY:
      ReleaseBackground();
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace kalto::win32
