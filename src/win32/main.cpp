// Kalto for Windows: builds the window and runs the message loop.

#include <windows.h>

#include <commctrl.h>

#include "win32/main_window.h"
#include "win32/user_number_format.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  kalto::win32::MainWindow window(instance, kalto::win32::UserNumberFormat());
  window.Show(show);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab go round the list and the two boxes.
    if (IsDialogMessageW(window.handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
