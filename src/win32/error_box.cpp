#include "win32/error_box.h"

#include <utility>
#include <vector>

#include "app_info.h"
#include "form/texts.h"
#include "win32/wide_text.h"

namespace kalto::win32 {

namespace {

bool showing = false;

std::vector<std::function<void()>>& Waiting() {
  static std::vector<std::function<void()>> waiting;
  return waiting;
}

// Each waiting action in turn, until one shows an error box: the rest
// then wait for that one.
void RunWaiting() {
  while (!showing && !Waiting().empty()) {
    const std::function<void()> action = std::move(Waiting().front());
    Waiting().erase(Waiting().begin());
    action();
  }
}

void ShowErrorText(HWND owner, const std::string& text) {
  if (GetCapture() != nullptr) SendMessageW(GetCapture(), WM_CANCELMODE, 0, 0);
  // The keys go back where they went once the box closes, as after any
  // time away: the main window's WM_ACTIVATE gives the focus back.
  showing = true;
  MessageBoxW(owner, Wide(text).c_str(), Wide(kMakerUrl).c_str(), MB_OK | MB_ICONERROR);
  showing = false;
  RunWaiting();
}

}  // namespace

void ReportError(HWND owner, const std::string& message) { ShowErrorText(owner, form::DisplayedErrorText(message)); }

void ReportFailure(HWND owner, const std::exception& failure) {
  ShowErrorText(owner, form::DisplayedFailureText(failure));  // NUL bytes and all
}

bool ErrorBoxShowing() { return showing; }

void AfterErrorBox(std::function<void()> action) {
  Waiting().push_back(std::move(action));
  RunWaiting();
}

}  // namespace kalto::win32
