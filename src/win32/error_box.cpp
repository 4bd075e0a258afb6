#include "win32/error_box.h"

#include "app_info.h"
#include "form/texts.h"
#include "win32/wide_text.h"

namespace kalto::win32 {

namespace {

bool showing = false;

void ShowErrorText(HWND owner, const std::string& text) {
  if (GetCapture() != nullptr) SendMessageW(GetCapture(), WM_CANCELMODE, 0, 0);
  // The keys go back where they went once the box closes (wine leaves the
  // focus nowhere).
  HWND focused = GetFocus();
  showing = true;
  MessageBoxW(owner, Wide(text).c_str(), Wide(kMakerUrl).c_str(), MB_OK | MB_ICONERROR);
  showing = false;
  if (focused != nullptr && IsWindow(focused)) SetFocus(focused);
}

}  // namespace

void ReportError(HWND owner, const std::string& message) { ShowErrorText(owner, form::DisplayedErrorText(message)); }

void ReportFailure(HWND owner, const std::exception& failure) {
  ShowErrorText(owner, form::DisplayedFailureText(failure));  // NUL bytes and all
}

bool ErrorBoxShowing() { return showing; }

}  // namespace kalto::win32
