// Kalto for Windows: builds the window and runs the message loop. A failure
// before the loop runs shows the application's error box and ends the
// program with exit code 1.

#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "app_info.h"
#include "form/failures.h"
#include "form/texts.h"
#include "win32/main_window.h"
#include "win32/wide_text.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  try {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    kalto::win32::MainWindow window(instance);
    window.Show(show);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      // Tab and Shift+Tab go round the controls that take the focus.
      if (IsDialogMessageW(window.handle(), &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  } catch (const std::exception& failure) {
    using kalto::win32::Wide;
    MessageBoxW(nullptr, Wide(kalto::form::ApplicationErrorText(failure, kalto::kProgramName)).c_str(),
                Wide(kalto::form::kApplicationErrorCaption).c_str(), MB_OK | MB_ICONERROR);
    return 1;
  }
}
