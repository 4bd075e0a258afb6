#pragma once
// Reporting failures: every handler that the window system calls runs
// inside Guarded, which shows whatever leaves it in the system's message
// box (the error icon, one OK button, the maker's address as caption),
// owned by the main window; the program then goes on with the next event.

#include <exception>
#include <functional>
#include <string>

#include <windows.h>

#include "form/failures.h"

namespace kalto::win32 {

void ReportError(HWND owner, const std::string& message);
void ReportFailure(HWND owner, const std::exception& failure);

// Whether the error box shows. The window is disabled under it, but
// messages sent to its controls (a screen reader sets a box's text or
// selects a country) still arrive: they are refused until it closes, or
// wait for it (AfterErrorBox), so one box shows at a time.
bool ErrorBoxShowing();

// Runs `action` now, or once no error box shows, in the order given.
void AfterErrorBox(std::function<void()> action);

template <typename Handler>
void Guarded(HWND owner, Handler&& handler) {
  form::Guarded(handler, [owner](const std::exception& failure) { ReportFailure(owner, failure); });
}

}  // namespace kalto::win32
